/*
 * Gathers one coach's career across the leagues of the league list and formats it as two tables.
 * Ermittle first finds him in each coach file (ligen_), then turns his stations into one row per
 * season or year (zeilen_), adds related leagues, and sorts both lists. Reading a league means
 * making it the current one, so the steps that do this hold a guard for the league context. The
 * cell methods only read the finished lists, and the history table leaves out values repeated from
 * the row above, so it depends on the sorting.
 */
#include "coaches/TrainerHistorie.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "coaches/SaisonTitelText.h"
#include "coaches/TrainerAnzeige.h"
#include "coaches/TrainerStationen.h"
#include "core/Cp1252.h"
#include "core/Dateinamen.h"
#include "core/DatumRoutinen.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaRoutinen.h"
#include "core/MannschaftDatei.h"
#include "core/PersonenLookups.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/TLiga.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"

namespace {

constexpr int NationalerVerband = 9;  // the function "DFB-Bundestrainer", a post without a club

// The year of a date whose first four characters are digits; none otherwise.
std::optional<int> jahrVon(const QString& datum) {
    // The year is expected first: "19740701" gives 1974, while an empty text or "74" gives none.
    const QString jahr = datum.left(4);
    if (jahr.size() != 4 || !std::all_of(jahr.begin(), jahr.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    return jahr.toInt();
}

// Texts compared as the files hold them: by their Windows-1252 character codes.
std::string codes(const QString& text) { return cp1252::vonQString(text); }

// Sorts `liste` by the key `schluessel` gives each element (computed once per element); elements
// of equal keys keep their order.
template <typename T, typename Schluessel>
void stabilSortiert(std::vector<T>& liste, Schluessel schluessel) {
    using Key = std::invoke_result_t<Schluessel, const T&>;
    // Keys and places are filled in one loop over vectors of full size, so Key must be
    // default-constructible. Sorting places leaves the elements untouched until the order is
    // known.
    std::vector<Key> schluesselVon(liste.size());
    std::vector<std::size_t> reihe(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        schluesselVon[i] = schluessel(liste[i]);
        reihe[i] = i;
    }
    std::stable_sort(reihe.begin(), reihe.end(),
                     [&schluesselVon](std::size_t a, std::size_t b) { return schluesselVon[a] < schluesselVon[b]; });
    std::vector<T> sortiert;
    sortiert.reserve(liste.size());
    for (const std::size_t i : reihe) sortiert.push_back(std::move(liste[i]));
    liste = std::move(sortiert);
}

bool hatTrainerdatei(const TLiga& liga) {
    const std::optional<QString> datei =
        dateiImVerzeichnis(VonZPfad(liga.DatenPfad.q()), Stammdateiname("Trainer", liga.LigaExt.sv()));
    // A directory entry of the right name is not enough; it has to be a file.
    return datei && pfad::istDatei(*datei);
}

}  // namespace

TrainerHistorie::TrainerHistorie(const TTrainer& trainer) : trainer_(trainer) {}

// The order is fixed: the stations are read for the leagues found, and the related leagues must be
// in ligen_ before it is sorted. The first two steps clear their lists, so a repeated call starts
// afresh.
void TrainerHistorie::Ermittle() {
    SucheLigen();
    ErmittleStationen();
    SortiereLigen();
    SortiereZeilen();
}

void TrainerHistorie::SucheLigen() {
    ligen_.clear();
    // Kept because LigaControl changes with each league chosen; ErmittleLiga later compares
    // against this copy to tell whether a row comes from another person file.
    gesucht_ = LigaControl;
    const LigaControlSicherung zurueck;
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga liga = LigaListe[i];
        // One league is one operation of the file layer: each of its directories is looked at once.
        const pfad::Vorgang vorgang;
        // Only a league that is its own StammExt is searched; otherwise a coach file shared by
        // several leagues would be read, and the coach listed, more than once. The look at the
        // disk comes last, after the cheap tests.
        if (liga.LigaName.q().trimmed().isEmpty() || !(liga.StammExt == liga.LigaExt) || !hatTrainerdatei(liga))
            continue;
        WaehleLigaNachExt(liga.LigaExt.sv());
        std::uint16_t anzahl = 0;
        std::vector<TTrainer> trainer(1);
        std::vector<TTrainerStationen> stationen(1);
        std::vector<TTrainerErfolge> erfolge(1);
        TrainerAbfrage(trainer_.Nachname.q(), "SearchName", anzahl, trainer, stationen, erfolge);
        // Element 0 is not a result; the records found start at 1. The second condition keeps k
        // inside the vector whatever anzahl says.
        for (std::size_t k = 1; k <= anzahl && k < trainer.size(); ++k) {
            const TTrainer& t = trainer[k];
            // The number is kept per league, so surname, first name and birth date together
            // identify the coach across files. All three must agree exactly as stored.
            if (t.Nachname.sv() != trainer_.Nachname.sv() || t.Vorname.sv() != trainer_.Vorname.sv() ||
                t.Geburtsdatum.sv() != trainer_.Geburtsdatum.sv())
                continue;
            TTrainerHistorienLiga eintrag;
            // The cut to 35 characters is repeated in ErgaenzeVerwandteLigen; the names compared
            // there match only if both sides are cut alike.
            eintrag.LigaName = liga.LigaName.q().left(35);
            eintrag.DatenPfad = VonZPfad(liga.DatenPfad.q());
            eintrag.LigaExt = liga.LigaExt.q();
            // Equal to the league's own extension means that no related league is known yet;
            // ErmittleLiga and ErgaenzeVerwandteLigen both test for this.
            eintrag.VerwandteExt = eintrag.LigaExt;
            eintrag.TrainerNummer = t.TrainerNummer;
            eintrag.Spiele = t.Spiele;
            ligen_.push_back(eintrag);
        }
    }
}

void TrainerHistorie::ErmittleStationen() {
    zeilen_.clear();
    KontextWache wache;
    const std::size_t anzahl = ligen_.size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        // One league is one operation of the file layer: each of its directories is looked at once.
        const pfad::Vorgang vorgang;
        ErmittleLiga(ligen_[i]);
    }
    ErgaenzeVerwandteLigen();
    wache.beende();
}

void TrainerHistorie::ErmittleLiga(TTrainerHistorienLiga& liga) {
    WaehleLigaNachExt(codes(liga.LigaExt));
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer(2);
    std::vector<TTrainerStationen> stationen(2);
    std::vector<TTrainerErfolge> erfolge(2);
    // Element 0 carries the number asked for into the query, element 1 brings back the record
    // found.
    trainer[0].TrainerNummer = liga.TrainerNummer;
    TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, trainer, stationen, erfolge);
    // If the number is no longer found, the league stays in the list but gets no counts and no
    // rows.
    if (anzahl == 0) return;
    // Overwritten by each league, so in the end it holds the record from the last league in which
    // the coach was read.
    zuletzt_ = trainer[1];
    const TTrainerStationen& st = stationen[1];
    const TTrainerErfolge& er = erfolge[1];

    ClearMannschaften();
    LadeMannschaften();
    for (std::size_t i = 1; i <= st.Stationen.groesse; ++i) {
        // These totals come from the stations, while the number of matches was taken from the
        // coach record in SucheLigen.
        liga.Siege += st.Stationen[i].Siege;
        liga.Unentschieden += st.Stationen[i].Unentschieden;
        liga.Niederlagen += st.Stationen[i].Niederlagen;
    }

    // By now LigaControl describes the league being read, and gesucht_ the one that was open at
    // the start.
    const bool andereDatei = !(LigaControl.StammExt == gesucht_.StammExt.sv());
    const bool bundesl2 = liga.DatenPfad.toUpper().contains(QStringLiteral("BUNDESL2"));
    // The league's seasons, listed once when a club station first needs them.
    std::optional<VereinsSaisons> saisons;
    for (const TBelegteStation& belegt : BelegteStationen(st)) {
        const TTrainerStation& station = *belegt.Station;
        if (station.VereinsNummer != 0) {
            if (!saisons) saisons.emplace();
            const QString beginn = station.Beginn.q();
            const QString ende = station.Ende.q();
            bool erste = true;
            for (const TVereinsSaison& s : saisons->SaisonsDesVereins(beginn, ende, station.VereinsNummer)) {
                TTrainerHistorienZeile z;
                z.LigaName = s.LigaName.q();
                z.LigaExt = s.LigaExt.q();
                // The club under its name of that season.
                z.Verein = VereinsName(s.Verein).left(30);
                z.Beginn = beginn;
                z.Ende = ende;
                z.Saison = s.Saison.q();
                z.Funktion = station.Trainerfunktion;
                // The counts belong to the whole station, so only its first season row carries
                // them. A station of three seasons with 20 wins would otherwise appear to have 60.
                if (erste) {
                    z.Siege = station.Siege;
                    z.Unentschieden = station.Unentschieden;
                    z.Niederlagen = station.Niederlagen;
                    erste = false;
                }
                z.AndereDatei = andereDatei ? 1 : 0;
                // Titles are looked up under the station's club number and, if the club had
                // another number in that season, under that one as well.
                UebernimmTitelDerSaison(er, station.VereinsNummer, z.Saison, z.Titel);
                if (s.Verein != station.VereinsNummer) UebernimmTitelDerSaison(er, s.Verein, z.Saison, z.Titel);
                // The first season found under a different extension sets the related league.
                // After that the first condition fails, so later seasons do not replace it.
                // Leagues with BUNDESL2 in their path are left out of this.
                if (liga.VerwandteExt == liga.LigaExt && z.LigaExt != liga.LigaExt && !bundesl2)
                    liga.VerwandteExt = z.LigaExt;
                zeilen_.push_back(std::move(z));
            }
        } else if (station.Trainerfunktion == NationalerVerband) {
            // A start without a year places the post in no year.
            const std::optional<int> erstes = jahrVon(station.Beginn.q());
            if (!erstes) continue;
            const QString ende = station.Ende.q();
            // An empty end counts as still in office and runs to the current year; an end without
            // a readable year falls back to the year of the start.
            int letztes = ende.trimmed().isEmpty() ? heute_.year() : jahrVon(ende).value_or(*erstes);
            // An end before the start still leaves one row, that of the starting year.
            letztes = std::max(letztes, *erstes);
            const QString verband = LigaControl.LandKuerzel == "BRD" ? QStringLiteral("Deutscher Fußball Bund")
                                                                     : QStringLiteral("Nationaler Fußball Verband");
            // From "19910101" to "19930630" this makes the rows 1991, 1992 and 1993. Unlike club
            // rows they carry no league and no counts.
            for (int jahr = *erstes; jahr <= letztes; ++jahr) {
                TTrainerHistorienZeile z;
                z.Verein = verband;
                z.Beginn = station.Beginn.q();
                z.Ende = ende;
                z.Saison = QString::number(jahr);
                z.Funktion = station.Trainerfunktion;
                UebernimmTitelDesJahres(er, jahr, z.Titel);
                zeilen_.push_back(std::move(z));
            }
        }
    }
}

void TrainerHistorie::ErgaenzeVerwandteLigen() {
    const auto zeileMitExt = [this](const QString& ext) {
        return std::find_if(zeilen_.begin(), zeilen_.end(),
                            [&ext](const TTrainerHistorienZeile& z) { return z.LigaExt == ext; });
    };
    // A league without rows of its own takes the name of its related league, provided that one has
    // rows. This must come before the next loop, which compares names to decide what is still
    // absent.
    for (TTrainerHistorienLiga& liga : ligen_) {
        if (liga.VerwandteExt == liga.LigaExt || zeileMitExt(liga.LigaExt) != zeilen_.end()) continue;
        const auto verwandt = zeileMitExt(liga.VerwandteExt);
        if (verwandt != zeilen_.end()) liga.LigaName = verwandt->LigaName.left(35);
    }
    for (const TTrainerHistorienZeile& z : zeilen_) {
        const QString name = z.LigaName.left(35);
        const bool bekannt = std::any_of(ligen_.begin(), ligen_.end(),
                                         [&name](const TTrainerHistorienLiga& l) { return l.LigaName == name; });
        const bool verwandt = std::any_of(ligen_.begin(), ligen_.end(),
                                          [&z](const TTrainerHistorienLiga& l) { return l.VerwandteExt == z.LigaExt; });
        // A row's league is added only if no entry has its name and some entry names it as
        // related. Once added, its name is known, so further rows of that league add nothing.
        if (bekannt || !verwandt) continue;
        TTrainerHistorienLiga eintrag;
        eintrag.LigaName = name;
        eintrag.LigaExt = z.LigaExt;
        eintrag.VerwandteExt = z.LigaExt;
        // Marks an entry without a coach record behind it: it is shown although its match count is
        // not set, with "*" in place of the number.
        eintrag.Verwandt = 1;
        ligen_.push_back(eintrag);
    }
}

void TrainerHistorie::SortiereLigen() {
    stabilSortiert(ligen_, [](const TTrainerHistorienLiga& l) { return codes(l.LigaName); });
}

void TrainerHistorie::SortiereZeilen() {
    // Season, then start, as one key: the season filled up with the lowest character code to the
    // length of the longest, so that a season sorts before a longer one it begins.
    qsizetype breite = 0;
    for (const TTrainerHistorienZeile& z : zeilen_) breite = std::max(breite, z.Saison.size());
    stabilSortiert(zeilen_, [breite](const TTrainerHistorienZeile& z) {
        std::string schluessel = codes(z.Saison);
        // With breite 7, "1998" gets three zero characters and sorts before "1998/99", as '\0' is
        // lower than '/'. Without the filling, the start date would follow directly, and its first
        // digit is higher than '/', so the order would be reversed.
        schluessel.resize(static_cast<std::size_t>(breite), '\0');
        return schluessel + codes(z.Beginn);
    });
}

std::vector<const TTrainerHistorienLiga*> TrainerHistorie::GezeigteLigen() const {
    std::vector<const TTrainerHistorienLiga*> gezeigt;
    for (const TTrainerHistorienLiga& l : ligen_) {
        // A league in which the coach record counts no matches is left out, unless it was added as
        // a related one. The pointers refer into ligen_ and hold only until that list changes.
        if (l.Spiele != 0 || l.Verwandt == 1) gezeigt.push_back(&l);
    }
    return gezeigt;
}

std::vector<QStringList> TrainerHistorie::LigenZellen() const {
    std::vector<QStringList> zellen;
    for (const TTrainerHistorienLiga* l : GezeigteLigen()) {
        const QString spiele =
            l->Verwandt == 1 ? QStringLiteral("      *") : NachStellenEingerueckt(l->Spiele, {7, 5, 3});
        zellen.push_back({l->LigaName, spiele, TrainerZaehlerText(l->Siege), TrainerZaehlerText(l->Unentschieden),
                          TrainerZaehlerText(l->Niederlagen)});
    }
    return zellen;
}

bool TrainerHistorie::MitVerwandterLiga() const {
    return std::any_of(ligen_.begin(), ligen_.end(), [](const TTrainerHistorienLiga& l) { return l.Verwandt == 1; });
}

std::vector<QStringList> TrainerHistorie::HistorieZellen() const {
    std::vector<QStringList> zellen;
    QString verein;
    QString ext;
    QString beginn;
    for (const TTrainerHistorienZeile& z : zeilen_) {
        QStringList c(10, QString());
        // A station over three seasons writes club, period, function and counts in its first row;
        // the next two show only season, league and titles if no other station sorts between them.
        if (z.Verein != verein || z.LigaExt != ext || z.Beginn != beginn) {
            if (z.Verein != verein) {
                c[0] = z.Verein;
                verein = z.Verein;
                // Forgetting the start makes a new club write its period and function even when it
                // began on the same date as the club above.
                beginn.clear();
                ext.clear();
            }
            if (z.Beginn != beginn) {
                c[1] = ZeitraumText(z.Beginn, z.Ende);
                c[2] = TrainerFunktionText(z.Funktion);
                beginn = z.Beginn;
            }
            // If only the league changes, the counts are written again while club, period and
            // function stay blank. Cell 6 is left empty in all rows.
            ext = z.LigaExt;
            c[3] = TrainerZaehlerText(z.Siege);
            c[4] = TrainerZaehlerText(z.Unentschieden);
            c[5] = TrainerZaehlerText(z.Niederlagen);
        }
        c[7] = z.Saison;
        c[8] = z.LigaName;
        c[9] = TitelText(z.Titel);
        zellen.push_back(c);
    }
    return zellen;
}

QString TitelText(const TTitelFlags& titel) { return SaisonTitelText(titel, TitelSchreibung::Historie); }
