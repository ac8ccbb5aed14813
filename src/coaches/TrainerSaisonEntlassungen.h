#pragma once
// "Trainer Entlassungen und Rücktritte": the terms at clubs of the open season that ended inside
// the season with a reason (interim coaches left out), each with the matchday after which the
// coach left, counted by the club's dated matches up to the end of his term (0: before the first
// of them). Ordered by that matchday; shown in a grid, printed and written as a text file.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "coaches/TrainerSaisonListe.h"

// Runde: the match of Spieltag came from a promotion or relegation round.
struct TTrainerEntlassungEintrag : TTrainerSaisonAmt {
    std::uint8_t Spieltag = 0;  // 0: before the club's first match
};

class TrainerSaisonEntlassungen : public TrainerSaisonListe<TTrainerEntlassungEintrag> {
public:
    TrainerSaisonEntlassungen() : TrainerSaisonListe(TrainerSaisonScan::TerminArt::Spiele) {}

    // By matchday, "Vor Saisonbeginn" first.
    void SortiereNachSpieltag();

    QString RundenHinweis() const;

    // Row r (1-based): number, name, club, matchday, reason.
    QStringList Zellen(int r) const;
    static QStringList Titel();

    // The text file into AusgabeZeilen (50 entries a page); returns the number of lines to write.
    int SchreibeTextExport(const QString& saison) const;

protected:
    // A term with a reason, interim coaches left out, that ended inside the season's window.
    bool NimmStation(const TTrainerStation& station, std::string_view von, std::string_view bis) const override;
    std::uint8_t Abgang(const TTrainerStation& station, const TSaisonPlatz& platz) const override;
    // The club's matches counted up to the end of the term.
    void SetzeSpieltage(TTrainerEntlassungEintrag& e, const std::vector<TSpieltermin>& termine) const override;
};

// The grid's matchday cell: "Vor Saisonbeginn", fourteen or twelve blanks and "n.".
QString NachSpieltagText(int spieltag);
