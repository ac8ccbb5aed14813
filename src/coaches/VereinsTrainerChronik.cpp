/*
 * Gathers the coaching terms at one club from the coach files of several leagues and turns them
 * into grid text. Ermittle drives the work: SucheLigen collects the leagues, ErmittleStationen
 * appends rows to zeilen_ league by league, SortiereZeilen orders them, and WendeModusAn derives
 * eintraege_, from which the cells and flags are read. Reading a league goes through the global
 * LigaControl and Mannschaften, so Ermittle holds a context guard around both reading steps.
 * Folding and the blanking of repeated cells compare neighbours only and therefore depend on the
 * sort.
 */
#include "coaches/VereinsTrainerChronik.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "coaches/SaisonTitelText.h"
#include "coaches/TrainerAnzeige.h"
#include "coaches/TrainerStationen.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/Dateinamen.h"
#include "core/DatumRoutinen.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaRoutinen.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/RecordDatei.h"
#include "core/Programmpfade.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"
#include "players/SpielerChronik.h"

namespace {

// Head coach, interim coach, team manager, youth coach, player-coach.
bool zaehltFuerVerein(std::uint8_t funktion) {
    return funktion == 1 || funktion == 3 || funktion == 4 || funktion == 7 || funktion == 8;
}

// Texts compared as the files hold them: by their Windows-1252 character codes.
std::string codes(const QString& text) { return cp1252::vonQString(text); }

// Carries just the three name fields, which is what the cell builder hands to TrainerNamensText;
// every other field stays zeroed.
TTrainer alsTrainer(const TTrainerChronikZeile& z) {
    TTrainer t{};
    t.Nachname = codes(z.Nachname);
    t.Vorname = codes(z.Vorname);
    t.Spitzname = codes(z.Spitzname);
    return t;
}

}  // namespace

QStringList VereinsTrainerChronik::VereinsListe() { return SpielerChronik::VereinsListe(); }

int VereinsTrainerChronik::VorgabeIndex(const QStringList& liste, std::uint16_t verein) {
    // The club under its current name: itself, or the last of its successors.
    const int index = VereinsIndex(verein);
    // VereinsIndex yields 0 for an unknown number, so index 0 is tested before the club table is
    // consulted.
    const bool aktuell = index != 0 && IstAktuellerVerein(Mannschaften, Mannschaften[static_cast<std::size_t>(index)]);
    const QString name = VereinsName(aktuell ? verein : AktuelleVereinsNummer(verein));
    if (name.isEmpty()) return -1;
    // An entry is the name alone or the name followed by its former names in brackets.
    for (int i = 0; i < liste.size(); ++i) {
        // The blank and bracket belong to the test: a bare prefix match would let a club "Alpha"
        // pick the entry "Alpha Nord".
        if (liste[i] == name || liste[i].startsWith(name + QStringLiteral(" ("))) return i;
    }
    return -1;
}

// Walks the club table from slot 1 and moves on to the next record with the same number whenever
// one gives no existing file, so a single unusable record does not end the search.
QString VereinsTrainerChronik::WappenDatei(std::uint16_t verein) {
    for (std::size_t i = 1; i <= MaxMannschaften; ++i) {
        const TMannschaft& m = Mannschaften[i];
        if (m.VereinsNummer != verein || m.Name.q().isEmpty()) continue;
        QString wappen = m.Wappen.q();
        if (wappen.isEmpty() || wappen == u"NONE") continue;
        // Both seasons are compared as Windows-1252 bytes. A crest whose first season equals the
        // open one already counts as valid, since only a strictly later season falls back to the
        // former crest.
        if (!m.WappenAbSaison.q().isEmpty() && codes(m.WappenAbSaison.q()) > codes(LigaControl.Saison.q()))
            wappen = m.AltesWappen.q();
        // The name comes from a data file and is joined to a folder below, so anything but a plain
        // file name is passed over.
        if (!IstEinfacherDateiname(wappen)) continue;
        const QString datei = pfad::datei(WappenPfad, wappen + QStringLiteral(".BMP"));
        if (pfad::istDatei(datei)) return datei;
    }
    return {};
}

void VereinsTrainerChronik::Ermittle(const QString& vereinsText) {
    vereinsText_ = vereinsText;
    // The number is looked up while the open league's clubs are still loaded; SucheLigen replaces
    // them. An unknown name gives 0 and an empty vereine_, yet the other leagues are still
    // searched by the text.
    verein_ = VereinsNummerVonName(NameVorKlammer(vereinsText));
    vereine_ = verein_ != 0 ? VereinsNummernBisher(verein_) : std::vector<std::uint16_t>{};
    ligen_.clear();
    zeilen_.clear();
    eintraege_.clear();
    // Spans both reading steps, because each selects other leagues and reloads the clubs. Sorting
    // and folding need nothing but the rows and run after it has ended. If reading throws,
    // eintraege_ stays empty, as it is filled last.
    KontextWache wache;
    SucheLigen();
    ErmittleStationen();
    wache.beende();
    SortiereZeilen();
    WendeModusAn(modus_);
}

void VereinsTrainerChronik::SucheLigen() {
    ligen_.clear();
    gesuchtStammExt_ = LigaControl.StammExt.q();
    // A copy taken before the loop, since WaehleLiga changes the selected league and the women's
    // flag and junior class must be compared with those of the starting one.
    const TLigaControl gesucht = LigaControl;
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga liga = LigaListe[i];
        // One league is one operation of the file layer: each of its directories is looked at once.
        const pfad::Vorgang vorgang;
        // A league whose own extension differs from its family's is left out, so just the one that
        // gives the family its files is considered.
        if (!(liga.StammExt == liga.LigaExt) || liga.FrauenLiga != gesucht.FrauenLiga ||
            liga.JuniorenKlasse != gesucht.JuniorenKlasse || liga.LigaName.q().isEmpty())
            continue;
        const QString verzeichnis = VonZPfad(liga.DatenPfad.q());
        if (!pfad::istVerzeichnis(verzeichnis)) continue;
        WaehleLiga(liga.LigaName.sv());
        ClearMannschaften();
        // The clubs must be loaded before the name lookup below, because a club's number is
        // resolved anew in each league's own table.
        LadeMannschaften();
        // The club by its current name in that league, with its former names there.
        const std::uint16_t verein = VereinsNummerVonName(NameVorKlammer(vereinsText_));
        if (verein == 0) continue;
        const std::optional<QString> trainerDatei =
            dateiImVerzeichnis(verzeichnis, Stammdateiname("Trainer", liga.LigaExt.sv()));
        if (!trainerDatei || !pfad::istDatei(*trainerDatei)) continue;
        ligen_.push_back({liga.LigaName.q().left(35), verzeichnis, liga.LigaExt.q(), VereinsNummernBisher(verein)});
    }
}

void VereinsTrainerChronik::ErmittleStationen() {
    zeilen_.clear();
    for (const TTrainerChronikLiga& liga : ligen_) {
        const pfad::Vorgang vorgang;
        ErmittleLiga(liga);
    }
}

// Appends one league's rows to zeilen_ in two passes: first the rows from the stations, then
// pictures and titles for the coaches that turned up. The position in trainer, kept per row, links
// the passes.
void VereinsTrainerChronik::ErmittleLiga(const TTrainerChronikLiga& liga) {
    WaehleLigaNachExt(codes(liga.LigaExt));
    // Its clubs, whose name changes lead a station's club to its number in each season.
    ClearMannschaften();
    LadeMannschaften();
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer;
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
    // Slot 0 of these vectors is unused, so a vector of 8 holds at most 7 coaches: a reported
    // count of 10 is cut to 7. The test for an empty vector keeps size() - 1 from wrapping round.
    const std::size_t anzahlTrainer = std::min<std::size_t>(anzahl, trainer.empty() ? 0 : trainer.size() - 1);
    // The first coach of each number and the first stations record of each record number, as
    // the file's links find them.
    std::unordered_map<std::uint16_t, std::size_t> trainerNachNummer;
    for (std::size_t k = 1; k <= anzahlTrainer; ++k) trainerNachNummer.try_emplace(trainer[k].TrainerNummer, k);
    std::unordered_map<std::uint16_t, std::size_t> stationenNachSatz;
    for (std::size_t s = 1; s < stationen.size(); ++s) stationenNachSatz.try_emplace(stationen[s].Satznummer, s);

    // Must follow WaehleLigaNachExt, as it compares the family of the league now selected with the
    // one remembered by SucheLigen.
    const bool andereDatei = LigaControl.StammExt.q() != gesuchtStammExt_;
    // zeilen_ already holds the rows of earlier leagues while trainerDerZeile starts at 0. With 40
    // rows before this league, its row 2 is zeilen_[42].
    const std::size_t ersteZeile = zeilen_.size();
    std::vector<std::size_t> trainerDerZeile;  // per row of this league: its coach in `trainer`, 0: none
    const std::vector<std::uint16_t>& vereine = liga.Vereine;
    VereinsSaisons saisons;
    for (std::size_t s = 1; s < stationen.size(); ++s) {
        const TTrainerStationen& st = stationen[s];
        const auto gefunden = trainerNachNummer.find(st.TrainerNummer);
        // Index 0 stands for a station without a coach record. Its row is still added, with empty
        // personal fields, and gets neither picture nor titles later.
        const std::size_t k = gefunden == trainerNachNummer.end() ? 0 : gefunden->second;
        for (const TBelegteStation& belegt : BelegteStationen(st, vereine)) {
            const TTrainerStation& station = *belegt.Station;
            if (!zaehltFuerVerein(station.Trainerfunktion)) continue;
            const QString beginn = station.Beginn.q();
            const QString ende = station.Ende.q();
            // Worked out once per station, so each of its season rows carries the length of the
            // whole term, not of that season.
            const TAmtsdauer dauer = Amtsdauer(beginn, ende, heute_);
            // Its club's seasons under whichever of its names it then had.
            for (const TVereinsSaison& saison : saisons.SaisonsDesVereins(beginn, ende, station.VereinsNummer)) {
                TTrainerChronikZeile z;
                if (k != 0) {
                    const TTrainer& t = trainer[k];
                    z.TrainerNummer = t.TrainerNummer;
                    z.Nachname = t.Nachname.q();
                    z.Vorname = t.Vorname.q();
                    z.Spitzname = t.Spitzname.q();
                    z.Geburtsdatum = t.Geburtsdatum.q();
                    z.Nationalitaet = t.Nationalitaet.q();
                    z.Bild = t.Bild.q();
                }
                z.Beginn = beginn;
                z.Ende = ende;
                z.Saison = saison.Saison.q();
                z.LigaName = saison.LigaName.q();
                z.Dauer = dauer;
                z.Funktion = station.Trainerfunktion;
                z.AndereDatei = andereDatei ? 1 : 0;
                z.Siege = station.Siege;
                z.Unentschieden = station.Unentschieden;
                z.Niederlagen = station.Niederlagen;
                zeilen_.push_back(std::move(z));
                // Pushed together with the row, so both lists keep the same length and order for
                // the title pass.
                trainerDerZeile.push_back(k);
            }
        }
    }
    if (trainerDerZeile.empty()) return;

    // The picture names of the coaches listed, from the league's picture stores.
    std::vector<std::size_t> gelistet(trainerDerZeile);
    std::sort(gelistet.begin(), gelistet.end());
    gelistet.erase(std::unique(gelistet.begin(), gelistet.end()), gelistet.end());
    // After sorting, a 0 can stand only in front, and the duplicates are gone: rows of coaches 5,
    // 0, 5, 2 leave 2 and 5.
    if (!gelistet.empty() && gelistet.front() == 0) gelistet.erase(gelistet.begin());
    std::vector<TTrainer> mitBild;
    mitBild.reserve(gelistet.size());
    for (const std::size_t k : gelistet) mitBild.push_back(trainer[k]);
    TrainerBilderSetzen(mitBild);
    std::unordered_map<std::size_t, QString> bildVon;
    for (std::size_t i = 0; i < gelistet.size(); ++i) bildVon.emplace(gelistet[i], mitBild[i].Bild.q());

    // The titles: the successes record each coach's stations record links to, all read at once.
    std::uint16_t anzahlErfolge = 0;
    // The maps built above and the positions in trainerDerZeile are still used after this call, so
    // the query has to leave trainer and stationen in the same order.
    TrainerAbfrage(QString(), "AlleTrainerErfolge", anzahlErfolge, trainer, stationen, erfolge);
    std::unordered_map<std::uint16_t, std::size_t> erfolgeNachSatz;
    for (std::size_t e = 1; e <= anzahlErfolge && e < erfolge.size(); ++e)
        erfolgeNachSatz.try_emplace(erfolge[e].Satznummer, e);
    for (std::size_t i = 0; i < trainerDerZeile.size(); ++i) {
        const std::size_t k = trainerDerZeile[i];
        if (k == 0) continue;
        TTrainerChronikZeile& z = zeilen_[ersteZeile + i];
        z.Bild = bildVon[k];
        const auto st = stationenNachSatz.find(trainer[k].StationenSatz);
        // A link of 0 means no record, even if a record numbered 0 should be in the map. The
        // titles follow the coach's own link, not the stations record the row came from.
        if (trainer[k].StationenSatz == 0 || st == stationenNachSatz.end()) continue;
        const std::uint16_t erfolgeSatz = stationen[st->second].ErfolgeSatz;
        const auto er = erfolgeNachSatz.find(erfolgeSatz);
        if (erfolgeSatz == 0 || er == erfolgeNachSatz.end()) continue;
        // Runs over all the club's numbers in this league, so a title filed under a former name
        // counts as well.
        for (const std::uint16_t verein : vereine) UebernimmTitelDerSaison(erfolge[er->second], verein, z.Saison, z.Titel);
    }
}

void VereinsTrainerChronik::SortiereZeilen() {
    // Season, then start; std::stable_sort keeps rows equal in both in the order they were found.
    std::stable_sort(zeilen_.begin(), zeilen_.end(), [](const TTrainerChronikZeile& a, const TTrainerChronikZeile& b) {
        const std::string sa = codes(a.Saison);
        const std::string sb = codes(b.Saison);
        if (sa != sb) return sa < sb;
        return codes(a.Beginn) < codes(b.Beginn);
    });
}

void VereinsTrainerChronik::WendeModusAn(Modus modus) {
    modus_ = modus;
    eintraege_.clear();
    if (modus == Detail) {
        eintraege_ = zeilen_;
        return;
    }
    // The flags merged into a folded entry; a flag not in this list keeps the value of the entry's
    // first row.
    static constexpr int gefaltet[] = {
        trainertitel::Ligapokal,       trainertitel::Supercup,       trainertitel::Meister,
        trainertitel::Pokalsieger,     trainertitel::ChampionsLeague, trainertitel::UEFACup,
        trainertitel::EuropaLeague,    trainertitel::Weltpokal,      trainertitel::Landesmeisterpokal,
        trainertitel::Pokalsiegerpokal,
    };
    QString name;
    QString beginn;
    for (const TTrainerChronikZeile& z : zeilen_) {
        // A new entry begins when surname or start differs from the row before. Three neighbouring
        // rows of one term become one entry with the first row's season. The counters are not
        // added, because each row already holds the station's totals: 20 wins stay 20, not 60.
        if (eintraege_.empty() || z.Nachname != name || z.Beginn != beginn) {
            eintraege_.push_back(z);
            name = z.Nachname;
            beginn = z.Beginn;
            continue;
        }
        TTrainerChronikZeile& letzte = eintraege_.back();
        for (const int t : gefaltet) {
            if (z.Titel[static_cast<std::size_t>(t)]) letzte.Titel[static_cast<std::size_t>(t)] = 1;
        }
    }
}

TTrainerChronikZeile VereinsTrainerChronik::HoleZeile(int n) const {
    if (n < 1 || n > static_cast<int>(eintraege_.size())) return {};
    return eintraege_[static_cast<std::size_t>(n - 1)];
}

QStringList VereinsTrainerChronik::Titel() const {
    if (modus_ == Detail) {
        return {QStringLiteral("Trainer"), QStringLiteral("Nat."), QStringLiteral("Zwischen"), QString(), QString(),
                QString(), QStringLiteral("Tätigkeit"), QStringLiteral("Saison"), QStringLiteral("Liga"),
                QStringLiteral("Erfolge")};
    }
    // The three blank headings cover won, drawn and lost. They start at column 5 here and at
    // column 3 in the detail list, and must agree with ErsteBilanzSpalte and the cell order in
    // VereinsTrainerChronikZellen.
    return {QStringLiteral("Trainer"), QStringLiteral("Nat."),   QStringLiteral("Zwischen"),
            QStringLiteral("Tätigkeit"), QStringLiteral("Zeitraum"), QString(),
            QString(),                 QString(),                QStringLiteral("Erfolge")};
}

bool VereinsTrainerChronik::MitFlagge(int n) const {
    if (n < 1 || n > static_cast<int>(eintraege_.size())) return false;
    const TTrainerChronikZeile& z = eintraege_[static_cast<std::size_t>(n - 1)];
    if (n == 1) return true;
    // Entry n lies at index n - 1, so its predecessor is at n - 2; entry 1 has none and was
    // answered above.
    const TTrainerChronikZeile& vorher = eintraege_[static_cast<std::size_t>(n - 2)];
    if (modus_ == Detail) return z.Nachname != vorher.Nachname;
    return z.Nachname != vorher.Nachname || z.Beginn != vorher.Beginn;
}

std::vector<QStringList> VereinsTrainerChronik::Zellen() const { return VereinsTrainerChronikZellen(eintraege_, modus_); }

std::vector<QStringList> VereinsTrainerChronikZellen(const std::vector<TTrainerChronikZeile>& eintraege_,
                                                     VereinsTrainerChronik::Modus modus_) {
    std::vector<QStringList> zellen;
    zellen.reserve(eintraege_.size());
    QString name;
    QString beginn;
    bool erste = true;
    for (const TTrainerChronikZeile& z : eintraege_) {
        // The flag erste is needed because name and beginn start out empty: a first row with an
        // empty surname, from a station without a coach, would otherwise pass for a repetition.
        const bool neuerName = erste || z.Nachname != name;
        const bool neuerBeginn = erste || z.Beginn != beginn;
        erste = false;
        name = z.Nachname;
        beginn = z.Beginn;
        const QString namensText = neuerName ? TrainerNamensText(alsTrainer(z)) : QString();
        const QString zeitraum = neuerBeginn ? ZeitraumText(z.Beginn, z.Ende) : QString();
        if (modus_ == VereinsTrainerChronik::Detail) {
            // The counters belong to the station, so they are printed where a name or start
            // changes and left blank on the following season rows.
            const bool neu = neuerName || neuerBeginn;
            zellen.push_back({namensText, QString(), zeitraum, neu ? TrainerZaehlerText(z.Siege) : QString(),
                              neu ? TrainerZaehlerText(z.Unentschieden) : QString(),
                              neu ? TrainerZaehlerText(z.Niederlagen) : QString(), TrainerFunktionText(z.Funktion),
                              z.Saison, z.LigaName, SaisonTitelText(z.Titel, TitelSchreibung::ChronikDetail)});
        } else {
            zellen.push_back({namensText, QString(), zeitraum, TrainerFunktionText(z.Funktion), AmtsdauerText(z.Dauer),
                              TrainerZaehlerText(z.Siege), TrainerZaehlerText(z.Unentschieden),
                              TrainerZaehlerText(z.Niederlagen), SaisonTitelText(z.Titel, TitelSchreibung::ChronikUeberblick)});
        }
    }
    return zellen;
}
