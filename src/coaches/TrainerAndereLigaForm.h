#pragma once
// The window "Trainer aus einer anderen Liga übernehmen": the user chooses a league that keeps
// coach files of its own, finds its coaches by the beginning of their surname, drags the wanted
// ones into the take-over list (and from there onto "Löschen" to remove them) and saves them
// into the coach file of the current league. The league context is saved when the window
// opens and given back however it closes.

#include "coaches/TrainerNamensuche.h"
#include "coaches/TrainerUebernahme.h"
#include "core/TTrainer.h"
#include "shell/AndereLigaUebernahme.h"

class KaderZiehListen;
class QListWidget;

class TTrainerAndereLiga : public TAndereLigaUebernahme {
    Q_OBJECT

public:
    static constexpr int HilfeKontext = 7010;

    explicit TTrainerAndereLiga(QWidget* eltern = nullptr);
    ~TTrainerAndereLiga() override;

    const TrainerUebernahmeListe& Uebernahmeliste() const { return uebernahme_; }

protected:
    TLigaControl QuellKontext(const TLiga& liga) override;
    void LeereAuswahl() override;
    QStringList Uebernahmezeilen() const override;
    void EntferneUebernahme(int zeile) override;
    QString EntferntText(const QString& text) const override;
    void SchreibeUebernahme() override;

private:
    void Edit1Change(const QString& text);
    void FuelleListe();
    void ListBox2DragDrop();
    void TrainerInfoButtonClick();

    TrainerNamensuche<TTrainer> suche_;
    TrainerUebernahmeListe uebernahme_;
    QListWidget* zuletzt_ = nullptr;  // the list pressed last
    KaderZiehListen* ziehen_;
};
