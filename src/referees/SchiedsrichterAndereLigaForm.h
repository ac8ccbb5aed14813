#pragma once
// The window "Schiedsrichter aus einer anderen Liga übernehmen": the user chooses another
// league that keeps its own referee file, finds its referees by the beginning of their name,
// drags the wanted ones into the take-over list (and from there onto "Löschen" to remove
// them) and saves them into the referee file of the current league. The league context is
// saved when the window opens and given back when it closes.

#include <QDialog>
#include <QStringList>
#include <memory>
#include <vector>

#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "referees/SchiedsrichterNamenssuche.h"
#include "referees/SchiedsrichterUebernahme.h"

class KontextWache;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;

class TSchiedsrichterAndereLiga : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterAndereLiga(QWidget* eltern = nullptr);
    ~TSchiedsrichterAndereLiga() override;

    // What a drag from the list `quelle` ("ListBox1" or "ListBox2") carries.
    static std::unique_ptr<QMimeData> ZiehDaten(const QString& quelle);

    const SchiedsrichterUebernahmeListe& Uebernahmeliste() const { return uebernahme_; }

public slots:
    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ComboBox1Click();
    void Edit1Change(const QString& text);
    void FuelleListe();
    void ListBox2DragDrop();
    void LoeschButtonDragDrop();
    void ZeigeUebernahmeliste();
    void SpeichernButtonClick();
    void SchiriInfoButtonClick();
    void Grundzustand();
    void ZeigeListen(bool sichtbar);

    std::unique_ptr<KontextWache> wache_;
    TLigaControl eigen_;
    TLigaControl andere_;
    std::vector<TLiga> ligen_;
    SchiedsrichterNamenssuche suche_{SchiedsrichterNamenssuche::Abfrage::Name};
    SchiedsrichterUebernahmeListe uebernahme_;
    QString zuletzt_ = QStringLiteral("ListBox1");  // the list pressed last
    QPoint druckPunkt_;
    QListWidget* gedrueckt_ = nullptr;

    QComboBox* ligaBox_;
    QLineEdit* suchFeld_;
    QLabel* label5_;
    QLabel* label6_;
    QListWidget* liste1_;
    QListWidget* liste2_;
    QPushButton* loeschen_;
    QPushButton* speichern_;
    QPushButton* info_;
};
