#pragma once
// The window "Trainer Entlassungen und Rücktritte": the terms at clubs of the open season that
// ended inside it with a reason, by the matchday after which the coach left, printable and
// written as a text file ("&Drucken").

#include "coaches/TrainerSaisonAnsicht.h"
#include "coaches/TrainerSaisonEntlassungen.h"

class TTrainerSaisonEntlassungen : public TrainerSaisonAnsicht {
    Q_OBJECT

public:
    explicit TTrainerSaisonEntlassungen(QWidget* eltern = nullptr);

    const TrainerSaisonEntlassungen& Daten() const { return daten_; }

    static constexpr int HilfeKontext = 7030;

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
    TrainerSaisonEntlassungen daten_;
};
