#pragma once
// The window "Alle Trainer einer Saison": every term of a coach at a club of the open season,
// sorted by club or by the coach's name ("Sortieren nach ..."), printable and written as a text
// file ("&Drucken").

#include "coaches/TrainerSaison.h"
#include "coaches/TrainerSaisonAnsicht.h"

class RadioGruppe;

class TTrainerSaison : public TrainerSaisonAnsicht {
    Q_OBJECT

public:
    explicit TTrainerSaison(QWidget* eltern = nullptr);

    // The list as the scan found it, in the order shown (for the tests).
    const TrainerSaison& Daten() const { return daten_; }

    static constexpr int HilfeKontext = 7120;

protected:
    void Ermittle() override;
    int Anzahl() const override { return daten_.Anzahl(); }
    QStringList Zellen(int r) const override { return daten_.Zellen(r); }
    std::uint16_t TrainerNummer(int r) const override { return daten_.Eintrag(r).TrainerNummer; }
    std::uint16_t VereinsNummer(int r) const override { return daten_.Eintrag(r).VereinsNummer; }
    QString Bild(int r) const override { return daten_.Eintrag(r).Bild; }
    const TTrainer* TrainerMitNummer(std::uint16_t nummer) const override { return daten_.TrainerMitNummer(nummer); }
    bool MitRunde() const override { return daten_.MitRunde(); }
    QString RundenHinweis() const override { return daten_.RundenHinweis(); }
    QString LigaName() const override;
    void DruckenButtonClick() override;

private:
    void RadioGroupSortClick();

    TrainerSaison daten_;
    RadioGruppe* sortierung_;
};
