#pragma once
// The window "Trainer aus einer anderen Liga übernehmen": the user chooses a league that keeps
// coach files of its own, finds its coaches by the beginning of their surname, drags the wanted
// ones into the take-over list (and from there onto "Löschen" to remove them) and saves them
// into the coach file of the current league. The league context is saved when the window
// opens and given back however it closes.

#include <QDialog>
#include <memory>
#include <vector>

#include "coaches/TrainerNamensuche.h"
#include "coaches/TrainerUebernahme.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TTrainer.h"

class KontextWache;
class KaderZiehListen;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TTrainerAndereLiga : public QDialog {
    Q_OBJECT

public:
    static constexpr int HilfeKontext = 7010;

    explicit TTrainerAndereLiga(QWidget* eltern = nullptr);
    ~TTrainerAndereLiga() override;

    const TrainerUebernahmeListe& Uebernahmeliste() const { return uebernahme_; }

public slots:
    void done(int ergebnis) override;

private:
    void ComboBox1Click();
    void Edit1Change(const QString& text);
    void FuelleListe();
    void ListBox2DragDrop();
    void LoeschButtonDragDrop();
    void ZeigeUebernahmeliste();
    void SpeichernButtonClick();
    void TrainerInfoButtonClick();
    void Grundzustand();
    void ZeigeListen(bool sichtbar);

    std::unique_ptr<KontextWache> wache_;
    TLigaControl ziel_;
    TLigaControl quelle_;
    std::vector<TLiga> ligen_;
    TrainerNamensuche<TTrainer> suche_;
    TrainerUebernahmeListe uebernahme_;
    QListWidget* zuletzt_ = nullptr;  // the list pressed last

    QComboBox* ligaBox_;
    QLineEdit* suchFeld_;
    QLabel* label5_;
    QLabel* label6_;
    QListWidget* liste1_;
    QListWidget* liste2_;
    QPushButton* loeschen_;
    QPushButton* speichern_;
    QPushButton* info_;
    KaderZiehListen* ziehen_;
};
