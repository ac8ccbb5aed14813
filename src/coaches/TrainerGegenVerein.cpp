/*
 * Finds the matches in which one coach stood against a chosen club and turns them into table
 * cells, totals and a text export. A coach is set first, with his stations; the search then
 * derives the years from the stations, goes through the seasons found and keeps one line per
 * match. Lines, totals and export read only that stored list, so they are empty until a search has
 * run, and setting another coach empties them. The search loads seasons into the global season and
 * match-day data and guards the open context meanwhile.
 */
#include "coaches/TrainerGegenVerein.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonDetailLeser.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int ExportBreite = 130;  // the width a head line is centred in

// The 41-character sort key of a coach, as stored bytes.
std::string sortierSchluessel(const TTrainerKurz& t) {
    // The surname is padded to 25 bytes so that the first name begins at a fixed place and a
    // shorter surname sorts before a longer one that starts with it. A surname beyond 25 is not
    // cut, it pushes the first name back.
    std::string schluessel(t.Nachname.sv());
    if (schluessel.size() < 25) schluessel.append(25 - schluessel.size(), ' ');
    schluessel.append(t.Vorname.sv());
    if (schluessel.size() > 41) schluessel.resize(41);
    return schluessel;
}

// "JJJJMMTT" of a stored "TTMMJJJJ".
QString datumSchluessel(const QString& datum) { return datum.mid(4, 4) + datum.mid(2, 2) + datum.left(2); }

// A station's end widened to the last day it names.
QString stationsEnde(const QString& ende) {
    // The result only has to compare correctly as text: "1998" becomes "19983112", which is no
    // calendar day but sorts after each day of 1998 and before 1999. In the same way "199806"
    // becomes "19980631", after the last day of June and before July.
    if (ende.size() == 4) return ende + QStringLiteral("3112");
    if (ende.size() == 6) return ende + QStringLiteral("31");
    return ende;
}

QString punktDatum(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
}

bool spieltInSaison(std::uint16_t verein) {
    // The club numbers are counted from 1, and the cap keeps a larger count in the season data
    // from leading the loop beyond entry 24.
    const int anzahl = std::min<int>(SaisonDaten.AnzahlVereine, 24);
    for (int i = 1; i <= anzahl; ++i) {
        if (SaisonDaten.VereinsNummern[i] == verein) return true;
    }
    return false;
}

QString ergebnisWort(char ergebnis) {
    switch (ergebnis) {
    case 'G': return QStringLiteral("Gewonnen");
    case 'U': return QStringLiteral("Unentschieden");
    case 'V': return QStringLiteral("Verloren");
    default: return QString();
    }
}

TSeitenFormat exportFormat() {
    TSeitenFormat f;
    f.Breite = AusgabeZeile::maxLaenge;
    f.Schnittbreite = 131;
    f.Kopfzeilen = 17;
    // Further pages open with the league and title lines, a blank line and the column heads.
    f.Wiederholung = {1, 2, 3, 4, 7, 16, 17};
    f.LetzteEintragszeile = 44;             // 27 rows on the first page
    f.LetzteEintragszeileFolgeseiten = 45;  // 38 rows below the seven header lines
    f.RegelLaenge = 160;
    f.SeitenSpalte = 125;
    return f;
}

void zentriert(AusgabeZeile& zeile, const QString& text) {
    // Positions count from 1: a text of 30 characters starts at (130 - 30) / 2 + 1 = 51.
    zeile.einfuegen((ExportBreite - static_cast<int>(text.size())) / 2 + 1, text);
}

}  // namespace

void TrainerGegenVerein::SortiereTrainer(std::vector<TTrainerKurz>& trainer) {
    // The stable sort leaves coaches with equal keys in the order they were read.
    std::stable_sort(trainer.begin(), trainer.end(), [](const TTrainerKurz& a, const TTrainerKurz& b) {
        return sortierSchluessel(a) < sortierSchluessel(b);
    });
}

void TrainerGegenVerein::LiesTrainer() {
    trainer_.clear();
    std::vector<TTrainerKurz> kurz;
    std::vector<TTrainerStationKurz> stationen;
    const std::uint16_t anzahl = TrainerKurzAbfrage("AlleTrainer", {}, kurz, stationen);
    // The records start at index 1. Resizing to the count plus one keeps the unused slot 0 in
    // place, so begin() + 1 is valid even when no coach was found.
    kurz.resize(static_cast<std::size_t>(anzahl) + 1);
    std::vector<TTrainerKurz> liste(kurz.begin() + 1, kurz.end());
    SortiereTrainer(liste);
    for (const TTrainerKurz& t : liste) {
        // Records with number 0 name no coach and are dropped.
        if (t.TrainerNummer != 0) trainer_.push_back(t);
    }
}

QString TrainerGegenVerein::TrainerListenText(const TTrainerKurz& t) {
    QString text = t.Nachname.q();
    if (!t.Vorname.q().isEmpty()) text += QStringLiteral(", ") + t.Vorname.q();
    return text;
}

QStringList TrainerGegenVerein::Vereinsliste() {
    QStringList namen;
    for (std::size_t i = 1; i <= MaxMannschaften; ++i) {
        // The club table is counted from 1. The names are enough as a result, since ErmittleSpiele
        // takes the club by name and looks its number up again.
        const TMannschaft& m = Mannschaften[i];
        if (!m.Name.q().isEmpty() && IstAktuellerVerein(Mannschaften, m)) namen << m.Name.q();
    }
    SortiereNamen(namen);
    return namen;
}

// Loads one coach by number and makes him the current one. When he is not found, the coach set
// before and his lines remain untouched.
bool TrainerGegenVerein::WaehleTrainer(std::uint16_t nummer) {
    std::vector<TTrainer> trainer(2);
    std::vector<TTrainerStationen> stationen(2);
    std::vector<TTrainerErfolge> erfolge(2);
    // Slot 0 carries the number to search for into the query, and the record found comes back in
    // slot 1; hence the vectors of two.
    trainer[0].TrainerNummer = nummer;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, trainer, stationen, erfolge);
    if (anzahl == 0) return false;
    // Only the record found is handed over, without the search slot.
    TrainerBilderSetzen(std::span<TTrainer>(trainer).subspan(1, 1));
    SetzeTrainer(trainer[1], stationen[1]);
    return true;
}

void TrainerGegenVerein::SetzeTrainer(const TTrainer& trainer, const TTrainerStationen& stationen) {
    trainer_1_ = trainer;
    stationen_1_ = stationen;
    // The old lines belong to the previous coach. A new search has to follow before there are
    // lines again.
    zeilen_.clear();
}

QString TrainerGegenVerein::NamensText(const TTrainer& t) {
    QString text = t.Nachname.q();
    if (!t.Vorname.q().isEmpty()) text += QStringLiteral(", ") + t.Vorname.q();
    if (!t.Spitzname.q().isEmpty()) text += QStringLiteral(" (") + t.Spitzname.q() + QStringLiteral(")");
    return text;
}

QString TrainerGegenVerein::TrainerText(const TTrainer& t) {
    QString text = t.Nachname.q();
    if (!t.Vorname.q().isEmpty()) text += QStringLiteral(", ") + t.Vorname.q();
    if (!t.Geburtsdatum.q().isEmpty()) {
        // The birth date is stored as "TTMMJJJJ" and shown with dots.
        text += QStringLiteral(" (") + punktDatum(t.Geburtsdatum.q()) + QStringLiteral(")");
    }
    return text;
}

// Collects the stations at which the coach could have met the club, so those at the club itself,
// under any number in verein, are left out. It also yields the span of years to search. With
// stations from 1995 to 1998 and from 2001 without an end, in the year 2020, vonJahr is 1995 and
// bisJahr 2020. Without a usable station the list is empty, vonJahr is the current year and
// bisJahr 0.
std::vector<TTrainerStationArbeit> TrainerGegenVerein::Stationsliste(const TTrainerStationen& stationen,
                                                                    const std::vector<std::uint16_t>& verein,
                                                                    const QDate& heute, int& vonJahr, int& bisJahr) {
    std::vector<TTrainerStationArbeit> liste;
    const QString jahr = QStringLiteral("%1").arg(heute.year(), 4, 10, QLatin1Char('0'));
    QString von = jahr;
    // Years are compared as text, and "0" sorts before years such as "1998", so the first end
    // found replaces it.
    QString bis = QStringLiteral("0");
    for (std::size_t slot = 1; slot <= 35; ++slot) {
        const TTrainerStation& s = stationen.Stationen[slot];
        // Number 0 marks an unused slot.
        if (s.VereinsNummer == 0 || std::find(verein.begin(), verein.end(), s.VereinsNummer) != verein.end()) continue;
        // A station without a start cannot be placed in time.
        if (s.Beginn.q().trimmed().isEmpty()) continue;
        TTrainerStationArbeit a;
        a.VereinsNummer = s.VereinsNummer;
        a.Beginn = s.Beginn.q();
        // A station without an end is still running and is taken to last until today.
        a.Ende = s.Ende.q().isEmpty() ? heute.toString(QStringLiteral("yyyyMMdd")) : s.Ende.q();
        if (a.Beginn.left(4) < von) von = a.Beginn.left(4);
        if (s.Ende.q().isEmpty()) {
            bis = jahr;
        } else if (s.Ende.q().left(4) > bis) {
            bis = s.Ende.q().left(4);
        }
        liste.push_back(a);
    }
    bool gut = false;
    vonJahr = von.toInt(&gut);
    if (!gut) vonJahr = heute.year();
    bisJahr = bis.toInt(&gut);
    if (!gut) bisJahr = 0;
    return liste;
}

// Gives the club the coach worked for on a day, or 0 for none. When stations overlap, the
// preferred club wins if it covers the day, otherwise the first match in the list.
std::uint16_t TrainerGegenVerein::StationsVerein(const std::vector<TTrainerStationArbeit>& stationen,
                                                 const QString& datum, std::uint16_t bevorzugt) {
    if (bevorzugt != 0) {
        for (const TTrainerStationArbeit& s : stationen) {
            // The comparison is one of texts in the order year, month, day. The start needs no
            // widening as the end does: "1998" is the beginning of "19980701" and so already sorts
            // before it.
            if (s.VereinsNummer == bevorzugt && s.Beginn <= datum && datum <= stationsEnde(s.Ende)) return bevorzugt;
        }
    }
    for (const TTrainerStationArbeit& s : stationen) {
        if (s.Beginn <= datum && datum <= stationsEnde(s.Ende)) return s.VereinsNummer;
    }
    return 0;
}

// Rebuilds the list of matches for the coach set before. The old lines are dropped first, so an
// unknown club or a coach without usable stations leaves an empty list. An error thrown during the
// search leaves the matches found up to then.
void TrainerGegenVerein::ErmittleSpiele(const QString& verein, const QDate& heute) {
    verein_ = verein;
    zeilen_.clear();
    const std::uint16_t nummer = VereinsNummerVonName(verein);
    if (nummer == 0) return;
    int vonJahr = 0;
    int bisJahr = 0;
    const std::vector<TTrainerStationArbeit> stationen =
        Stationsliste(stationen_1_, VereinsNummernBisher(nummer), heute, vonJahr, bisJahr);
    if (stationen.empty()) return;
    const std::uint16_t trainer = trainer_1_.TrainerNummer;

    const pfad::Vorgang vorgang;
    // The loop below points LigaControl at the directories of other seasons, so the open context
    // has to be guarded before it starts.
    KontextWache wache;
    TLigaSaisonList liste(LigaControl);
    // A season can run over the turn of the year: a station that began in March 1998 falls into
    // the season begun in 1997, so the search starts one year earlier.
    liste.VonJahr = QString::number(vonJahr - 1);
    liste.BisJahr = QString::number(bisJahr);
    liste.Suchen(QStringLiteral("*E."));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        // Both are emptied before each load, so nothing of the previous season can be taken for
        // this one.
        ClearSaisonDaten();
        ClearSpieltage();
        if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) continue;
        // A club can have another number in an older season. From here on the matches are compared
        // with the number of that season, not the present one.
        const std::uint16_t vereinDerSaison = VereinsNummerZurSaison(e.Saison.sv(), nummer);
        // Tested before the match days are loaded, which spares that reading for seasons without
        // the club.
        if (!spieltInSaison(vereinDerSaison)) continue;
        const int tage = LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
        // The details are read in the entry's own directory, once, at the first match that needs them.
        LigaControl.DatenPfad = e.DatenPfad;
        // Starts empty for each season, since a reader belongs to one season's directory, and is
        // created only when a match gets past the date test.
        std::optional<SaisonDetailLeser> details;
        // The smallest of the match days the season states, those actually read and the size of
        // the array, so the loop stays within filled entries.
        const int bis =
            std::min<int>({SaisonDaten.AnzahlSpieltage, tage, static_cast<int>(decltype(Spieltage)::groesse)});
        for (int tag = 1; tag <= bis; ++tag) {
            const TSpielpaarung* spiel = nullptr;
            for (const TSpielpaarung& p : Spieltage[tag].Paarungen) {
                // Only matches with status 1 count, and the first one of the club on a match day
                // is taken.
                if (p.Spielstatus == 1 && (p.HeimVerein == vereinDerSaison || p.GastVerein == vereinDerSaison)) {
                    spiel = &p;
                    break;
                }
            }
            if (spiel == nullptr) continue;
            const QString datum = datumSchluessel(spiel->Datum.q());
            // A day on which the coach had no counted station rules the match out before its
            // details have to be read.
            if (StationsVerein(stationen, datum) == 0) continue;
            if (!details) details.emplace();
            if (!details->LadeSpiel(spiel->Spielnummer)) continue;
            const TTrainerDaten& t = SpielTrainer.Trainer;
            // The coach numbers in the match details decide on which side he stood; a match led by
            // someone else is skipped.
            const bool heim = t.HeimTrainer == trainer;
            if (!heim && t.GastTrainer != trainer) continue;
            // Named as the chosen club's own coach (a station there overlapping another one).
            if ((heim ? spiel->HeimVerein : spiel->GastVerein) == vereinDerSaison) continue;
            // With overlapping stations the club he led in this match is preferred. The result
            // cannot be 0, because the test above already found a station for this day.
            const std::uint16_t trainerVerein =
                StationsVerein(stationen, datum, heim ? spiel->HeimVerein : spiel->GastVerein);
            TGegenVereinSpiel z;
            z.Saison = e.Saison;
            z.Datum = spiel->Datum;
            z.Spieltag = static_cast<std::uint16_t>(tag);
            z.TrainerVerein = trainerVerein;
            z.TrainerVereinName = cp1252::vonQString(VereinsName(trainerVerein));
            z.SpielNummer = spiel->Spielnummer;
            z.HeimVerein = spiel->HeimVerein;
            z.GastVerein = spiel->GastVerein;
            z.HeimTore = spiel->HeimTore;
            z.GastTore = spiel->GastTore;
            // The score is turned to the coach's side: a 1:2 with him as the visitors' coach gives
            // 2 against 1 and counts as won, 'G'.
            const int eigene = heim ? z.HeimTore : z.GastTore;
            const int andere = heim ? z.GastTore : z.HeimTore;
            z.Ergebnis = eigene > andere ? 'G' : (eigene < andere ? 'V' : 'U');
            z.LigaExt = e.LigaExt;
            z.DatenPfad = e.DatenPfad;
            zeilen_.push_back(z);
        }
    }
    // Reached only after all seasons are through; on an exception the guard is left to its
    // destructor.
    wache.beende();
}

TGegenVereinSpiel TrainerGegenVerein::HoleZeile(int k) const {
    // A row outside 1 to Zeilenanzahl yields a default entry, so callers need no range test of
    // their own.
    if (k < 1 || k > Zeilenanzahl()) return {};
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

TGegenVereinSummen TrainerGegenVerein::HoleSummen() const {
    TGegenVereinSummen s;
    s.Spiele = Zeilenanzahl();
    for (const TGegenVereinSpiel& z : zeilen_) {
        // ErmittleSpiele sets one of these three letters for each line, so the three counts add up
        // to Spiele.
        if (z.Ergebnis == 'G') ++s.Gewonnen;
        else if (z.Ergebnis == 'U') ++s.Unentschieden;
        else if (z.Ergebnis == 'V') ++s.Verloren;
    }
    return s;
}

QStringList TrainerGegenVerein::Ueberschriften() {
    // Six entries, matching the six cells of Zellen; the first and the last column have no heading
    // text.
    return {QString(), QStringLiteral("Saison"), QStringLiteral("Trainer des Vereins"), QStringLiteral("Datum"),
            QStringLiteral("Spielpaarung"), QString()};
}

QString TrainerGegenVerein::Paarung(const TGegenVereinSpiel& z) {
    // The names are looked up when the text is needed, whereas the name of the coach's own club
    // was stored with the line during the search.
    return VereinsName(z.HeimVerein) + QStringLiteral(" - ") + VereinsName(z.GastVerein);
}

QString TrainerGegenVerein::Ergebnis(const TGegenVereinSpiel& z) {
    return QString::number(z.HeimTore) + u':' + QString::number(z.GastTore);
}

QStringList TrainerGegenVerein::Zellen(int k) const {
    const TGegenVereinSpiel z = HoleZeile(k);
    // Six empty cells rather than an empty list, so that a table row is still filled completely.
    if (k < 1 || k > Zeilenanzahl()) return QStringList(6, QString());
    return {QString(), z.Saison.q(), z.TrainerVereinName.q(), punktDatum(z.Datum.q()), Paarung(z), Ergebnis(z)};
}

// Fills the 17 head lines, then one line per match, and returns what the paged output reports at
// its end. The columns are fixed positions counted from 1, so widening one means moving those to
// its right.
int TrainerGegenVerein::FuelleExport(const QString& ligaName) const {
    SeitenweiseAusgabe aus(exportFormat());
    aus.kopf(1).einfuegen(1, ligaName);
    aus.kopf(2).einfuegen(1, QStringLiteral("Persönliche Trainer Statistik gegen einen Verein"));
    aus.kopf(3).einfuegen(1, QString(160, u'_'));
    zentriert(aus.kopf(5), TrainerText(trainer_1_));
    const QString kuerzel = trainer_1_.Nationalitaet.q().trimmed();
    if (!kuerzel.isEmpty()) {
        const QString land = Laender ? Laender->NameVonKuerzel(kuerzel) : QString();
        zentriert(aus.kopf(6), QStringLiteral("(") + land + QStringLiteral(")"));
    }
    zentriert(aus.kopf(9), GruppenText(verein_));
    aus.kopf(11).einfuegen(56, QStringLiteral("Spiele"));
    aus.kopf(11).einfuegen(64, QStringLiteral("Ge"));
    aus.kopf(11).einfuegen(68, QStringLiteral("Un"));
    aus.kopf(11).einfuegen(72, QStringLiteral("Ve"));
    aus.kopf(12).einfuegen(56, QString(18, u'-'));
    const TGegenVereinSummen s = HoleSummen();
    // The counts end under their headings: "Ge" covers 64 and 65 and its number ends at 65, and
    // "Un" and "Ve" follow the same way at 69 and 73, where the dashed line also ends.
    aus.kopf(13).rechtsbuendig(59, QString::number(s.Spiele));
    aus.kopf(13).rechtsbuendig(65, QString::number(s.Gewonnen));
    aus.kopf(13).rechtsbuendig(69, QString::number(s.Unentschieden));
    aus.kopf(13).rechtsbuendig(73, QString::number(s.Verloren));
    aus.kopf(16).einfuegen(16, QStringLiteral("Saison"));
    aus.kopf(16).einfuegen(25, QStringLiteral("Trainer des Vereins"));
    aus.kopf(16).einfuegen(54, QStringLiteral("Datum"));
    aus.kopf(16).einfuegen(66, QStringLiteral("Spielpaarung"));
    aus.kopf(16).einfuegen(126, QStringLiteral("Ergeb."));
    aus.kopf(17).einfuegen(1, QString(200, u'_'));
    for (const TGegenVereinSpiel& z : zeilen_) {
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(1, ergebnisWort(z.Ergebnis));
        zeile.einfuegen(16, z.Saison);
        // Cut to 28 characters, the name reaches column 52 at most and leaves a blank before the
        // date at 54.
        zeile.einfuegen(25, z.TrainerVereinName.q().left(28));
        zeile.einfuegen(54, punktDatum(z.Datum.q()));
        zeile.einfuegen(66, Paarung(z));
        zeile.einfuegen(127, Ergebnis(z));
    }
    return aus.abschliessen();
}
