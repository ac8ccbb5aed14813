#pragma once
// "Trainer Entlassungen und Rücktritte": the terms at clubs of the open season that ended inside
// the season with a reason (interim coaches left out), each with the matchday after which the
// coach left, counted by the club's dated matches up to the end of his term (0: before the first
// of them). Ordered by that matchday; shown in a grid, printed and written as a text file.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/TTrainer.h"

struct TTrainerEntlassungEintrag {
    std::uint16_t TrainerNummer = 0;
    QString Nachname;
    QString Vorname;
    QString Bild;
    QString Ende;  // as stored
    std::uint16_t VereinsNummer = 0;
    QString VereinsName;
    std::uint8_t Funktion = 0;
    std::uint8_t Spieltag = 0;  // 0: before the club's first match
    std::uint8_t Runde = 0;     // 1: that match came from a promotion or relegation round
    std::uint8_t Abgang = 0;
};

class TrainerSaisonEntlassungen {
public:
    // The scan of the open season of LigaControl. The context is pushed while it reads and the
    // open season given back, also when a file cannot be read (IoFehler).
    void Ermittle();
    // By matchday, "Vor Saisonbeginn" first.
    void SortiereNachSpieltag();

    const std::vector<TTrainerEntlassungEintrag>& Eintraege() const { return eintraege_; }
    int Anzahl() const { return static_cast<int>(eintraege_.size()); }
    const TTrainerEntlassungEintrag& Eintrag(int r) const { return eintraege_.at(static_cast<std::size_t>(r - 1)); }

    QString LigaName() const { return ligaName_; }
    bool MitRunde() const;
    QString RundenHinweis() const;

    // Row r (1-based): number, name, club, matchday, reason.
    QStringList Zellen(int r) const;
    static QStringList Titel();

    const TTrainer* TrainerMitNummer(std::uint16_t nummer) const;

    // The text file into AusgabeZeilen (50 entries a page); returns the number of lines to write.
    int SchreibeTextExport(const QString& saison) const;

private:
    QString ligaName_;
    std::vector<TTrainerEntlassungEintrag> eintraege_;
    std::vector<TTrainer> trainer_;
};

// The grid's matchday cell: "Vor Saisonbeginn", fourteen or twelve blanks and "n.".
QString NachSpieltagText(int spieltag);
