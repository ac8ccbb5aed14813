/*
 * Picks the terms that ended inside the season with a reason and works out after how many of the
 * club's matches each one ended. The filter on stations comes first, and the counting relies on it
 * for an end date that is not empty. Spieltag is a position in the list of matches, not a matchday
 * number from the schedule; 0 means no match up to the end of the term, and grid and export give
 * it a wording of its own.
 */
#include "coaches/TrainerSaisonEntlassungen.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/PersonenLookups.h"

namespace {

constexpr int NameLaenge = 65;
constexpr int EintraegeProSeite = 50;
constexpr std::uint8_t Interimstrainer = 3;

}  // namespace

QString NachSpieltagText(int spieltag) {
    if (spieltag == 0) return QStringLiteral("Vor Saisonbeginn");
    if (spieltag <= 9) return QString(14, u' ') + QString::number(spieltag) + u'.';
    if (spieltag <= 99) return QString(12, u' ') + QString::number(spieltag) + u'.';
    return QStringLiteral(" ");
}

bool TrainerSaisonEntlassungen::NimmStation(const TTrainerStation& s, std::string_view von,
                                            std::string_view bis) const {
    if (s.Trainerfunktion == Interimstrainer || s.Trainerabgang == 0) return false;
    const std::string_view ende = s.Ende.sv();
    // Both limits are exclusive, and an open term drops out because an empty end is never greater
    // than `von`.
    return von < ende && ende < bis;
}

std::uint8_t TrainerSaisonEntlassungen::Abgang(const TTrainerStation& s, const TSaisonPlatz&) const {
    // The place need not be looked at: NimmStation lets through only stations with a reason.
    return s.Trainerabgang;
}

void TrainerSaisonEntlassungen::SetzeSpieltage(TTrainerEntlassungEintrag& e,
                                               const std::vector<TSpieltermin>& termine) const {
    // The matches are counted one after the other, over every season-list entry.
    for (std::size_t p = 0; p < termine.size(); ++p) {
        if (termine[p].Datum <= e.Ende) {
            // Each match up to and including the last day overwrites the one before, so the last
            // hit stays: if the first three of five matches qualify, Spieltag is 3. The cap keeps
            // match 256 from wrapping to 0, which would read as before the season.
            e.Spieltag = static_cast<std::uint8_t>(std::min<std::size_t>(p + 1, 255));
            e.Runde = termine[p].Runde;
        }
    }
}

void TrainerSaisonEntlassungen::SortiereNachSpieltag() {
    auswahlSortiere(eintraege_, [](const TTrainerEntlassungEintrag& a, const TTrainerEntlassungEintrag& b) {
        return a.Spieltag < b.Spieltag;
    });
}

QString TrainerSaisonEntlassungen::RundenHinweis() const {
    return QStringLiteral("Die angezeigten Trainer Entlassungen sind die Entlassungen der Haupt- sowie der Auf- "
                          "und Abstiegsrunde der ") +
           LigaName() + u'.';
}

QStringList TrainerSaisonEntlassungen::Zellen(int r) const {
    const TTrainerEntlassungEintrag& e = Eintrag(r);
    return {LaufendeNummer(r), TrainerAnzeigename(e.Nachname, e.Vorname, NameLaenge), e.VereinsName,
            NachSpieltagText(e.Spieltag), TrainerAbgangText(e.Abgang)};
}

QStringList TrainerSaisonEntlassungen::Titel() {
    return {QStringLiteral(" "), QStringLiteral("Name"), QStringLiteral("Verein"), QStringLiteral("  Nach Spieltag"),
            QStringLiteral("Bemerkung")};
}

int TrainerSaisonEntlassungen::SchreibeTextExport(const QString& saison) const {
    return SchreibeExport({.breite = 80, .schnitt = 100, .seitenSpalte = 93, .eintraege = EintraegeProSeite},
                          QStringLiteral("Trainer Entlassungen in der Saison ") + saison,
                          {{61, QStringLiteral("Spieltag")}, {72, QStringLiteral("Bemerkung")}},
                          [](AusgabeZeile& z, const TTrainerEntlassungEintrag& e) {
                              if (e.Spieltag == 0) {
                                  z.einfuegen(59, QStringLiteral("Saisonbeginn"));
                              } else {
                                  // One-digit numbers start one column further right, which puts
                                  // the dot of "5." and of "17." alike in column 66.
                                  z.einfuegen(e.Spieltag <= 9 ? 65 : 64, QString::number(e.Spieltag) + u'.');
                              }
                              z.einfuegen(72, TrainerAbgangText(e.Abgang));
                          });
}
