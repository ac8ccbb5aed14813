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

class TTrainerAndereLiga : public TAndereLigaUebernahmeMit<TTrainer, TrainerUebernahmeListe> {
    Q_OBJECT

public:
    static constexpr int HilfeKontext = 7010;

    explicit TTrainerAndereLiga(QWidget* eltern = nullptr);
    ~TTrainerAndereLiga() override;

private:
    void Suche(const QString& text) override;
    const TTrainer* GefundenePerson(int zeile) const override;
    void LeereSuche() override;
    void ZeigeInfo(const TTrainer& trainer) override;
    void SchreibeUebernahme() override;
    void FuelleListe();

    TrainerNamensuche<TTrainer> suche_;
};
