/*
 * Builds the scorer list of the open season in one of three modes and hands it out as texts for
 * the grid, the printout and a text export. Ordinary goals come from queries on the scorer file,
 * own goals and penalties from the stored details of each match. A calculation empties the lists,
 * adds the other leagues when the open one is a round league, adds the open season, then sorts and
 * loads the players; the getters are of use only after that. It works through shared globals such
 * as SaisonDaten, Spieltage, Ereignisse and SaisonSpieler, so it must not run while other code
 * relies on the last two. List entries start at 1.
 */
#include "results/Torschuetzenliste.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <optional>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/OffeneSaisonDatei.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDateien.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerDatei.h"
#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

constexpr std::uint8_t Eigentor = 99;
constexpr std::size_t SpieltagsGrundkapazitaet = 75;
// Ends in mid-sentence: addiereRundenligen appends the name of the parent league and the full
// stop.
const QString RundenHinweisText =
    QStringLiteral("Die angezeigten Daten beinhalten die Daten der Haupt-, Auf- und Abstiegsrunde der");

// An unknown mode counts as Tore, which keeps the table lookups by mode within their bounds.
std::uint8_t gueltigerModus(std::uint8_t modus) {
    return modus == TorschuetzenModus::Eigentore || modus == TorschuetzenModus::Elfmetertore ? modus
                                                                                              : TorschuetzenModus::Tore;
}

// Modes count from 1 and the texts from 0, hence the minus 1; a table passed in needs its texts in
// the order of the mode numbers.
template <std::size_t N>
QString proModus(std::uint8_t modus, const char* const (&texte)[N]) {
    return QString::fromUtf8(texte[gueltigerModus(modus) - 1]);
}

// Reached only through the match details, so in practice the second return serves the penalty
// mode; ordinary goals are never counted here.
bool zaehlt(std::uint8_t modus, std::uint8_t torart) {
    if (modus == TorschuetzenModus::Eigentore) return torart == Eigentor;
    return torart == 3 || torart == 4 || torart == 7;
}

// The number of records of the open season's scorer file: no query adds more players than that.
int torschuetzenSaetze() {
    const std::optional<QString> pfad = OffeneSaisonDatei('X');
    if (!pfad) return 0;
    const QFileInfo info(*pfad);
    // Whole records only: the division drops an incomplete one at the end of the file.
    return info.isFile() ? static_cast<int>(info.size() / static_cast<qint64>(sizeof(TTorschuetzenEintrag))) : 0;
}

// One slot more than asked for, because slot 0 stays unused and entries start at 1.
std::vector<TTorschuetzenEintrag> leereListe(std::size_t slots) {
    std::vector<TTorschuetzenEintrag> liste(slots + 1);
    ClearTorschuetzenListe(liste);
    return liste;
}

// Puts the season record (and, when asked, the matchdays) of the open season back when the
// other leagues of a round league have been read, also after an error.
class SaisonZurueck {
public:
    explicit SaisonZurueck(bool mitSpieltagen) : mitSpieltagen_(mitSpieltagen) {
        SichereSaisonDaten();
        if (mitSpieltagen_) spieltage_ = Spieltage;
    }
    // Runs on every way out of addiereRundenligen, so the steps after it, such as the choice of
    // the limit in BerechneTorschuetzen, see the open season again.
    ~SaisonZurueck() {
        StelleSaisonDatenWiederHer();
        if (mitSpieltagen_) Spieltage = spieltage_;
    }
    SaisonZurueck(const SaisonZurueck&) = delete;
    SaisonZurueck& operator=(const SaisonZurueck&) = delete;

private:
    bool mitSpieltagen_;
    Arr1<TSpieltag, 46> spieltage_{};
};

}  // namespace

QString TorschuetzenFenstertitel(std::uint8_t modus) {
    static const char* const t[] = {"Torschützenstatistik", "Schützen der Eigentore einer Saison",
                                    "Elfmetertorschützen der Saison"};
    return proModus(modus, t);
}

QString TorschuetzenSpaltentitel(std::uint8_t modus) {
    static const char* const t[] = {"    Tore", "Eigentore", "Elfm.-Tore"};
    return proModus(modus, t);
}

QString TorschuetzenExporttitel(std::uint8_t modus) {
    static const char* const t[] = {"Tore", "Eigentore", "Elfm.-Tore"};
    return proModus(modus, t);
}

QString TorschuetzenDrucktitel(std::uint8_t modus) {
    static const char* const t[] = {"Torschützenstatistik", "Schützen der Eigentore einer Saison  ",
                                    "Schützen der Elfmetertore einer Saison  "};
    return proModus(modus, t);
}

QString TorschuetzenDruckspalte(std::uint8_t modus) {
    static const char* const t[] = {"Tore", "Eigentore", "Elfmetertore"};
    return proModus(modus, t);
}

QString TorschuetzenAusgabetitel(std::uint8_t modus) {
    static const char* const t[] = {"Torschützenliste ausgeben", "Schützen der Eigentore ausgeben",
                                    "Elfmetertorschützen ausgeben"};
    return proModus(modus, t);
}

int TorschuetzenHilfeKontext(std::uint8_t modus) {
    static constexpr int k[] = {6310, 6280, 6210};
    return k[gueltigerModus(modus) - 1];
}

// More goals come first, and on equal goals the lower club number. For example 5 goals for club
// 12, 7 for club 30 and 5 for club 3 end up as 7/30, 5/3, 5/12. Entries equal in both have no
// defined order.
void SortiereListe(std::span<TTorschuetzenEintrag> plaetze) {
    auswahlSortiere(plaetze, [](const TTorschuetzenEintrag& spaeter, const TTorschuetzenEintrag& bisher) {
        return spaeter.Tore > bisher.Tore ||
               (spaeter.Tore == bisher.Tore && spaeter.VereinsNummer < bisher.VereinsNummer);
    });
}

void Torschuetzenliste::Berechne() {
    switch (modus_) {
        case TorschuetzenModus::Eigentore: BerechneEigentore(); break;
        case TorschuetzenModus::Elfmetertore: BerechneElfmetertore(); break;
        default: BerechneTorschuetzen(); break;
    }
}

// Both queries and fuegeHinzu add to what the lists already hold, so without this a second
// calculation would count everything twice.
void Torschuetzenliste::beginne() {
    gesamt_ = leereListe(Grundkapazitaet);
    anzahl_ = 0;
    spieltagsListe_ = leereListe(SpieltagsGrundkapazitaet);
    spieltagAnzahl_ = 0;
    spieler_.clear();
    rundenHinweis_.clear();
}

// Continues a list rather than starting one: the count goes into the query with the entries
// already there and comes back as the new total. With 200 entries and 300 records in the file the
// list gets at least 502 slots. The upper bound is there because the query counts in 16 bits.
void Torschuetzenliste::abfrage(char modus, std::uint8_t spieltag, std::vector<TTorschuetzenEintrag>& liste,
                                int& anzahl) const {
    // Room for every record of the file as a player of its own: the query never drops one.
    const std::size_t noetig =
        std::min<std::size_t>(static_cast<std::size_t>(anzahl) + static_cast<std::size_t>(torschuetzenSaetze()) + 2,
                              std::numeric_limits<std::uint16_t>::max());
    if (liste.size() < noetig) {
        const std::size_t alt = liste.size();
        liste.resize(noetig);
        // Only the new slots are cleared; the entries gathered from earlier leagues have to
        // survive.
        ClearTorschuetzenListe(std::span(liste).subspan(alt));
    }
    std::uint16_t n = static_cast<std::uint16_t>(anzahl);
    TorschuetzenAbfrage(modus, spieltag, 0, n, liste, {});
    anzahl = n;
}

// Keeps one entry per player number. A known player only gains goals, so someone who scored for
// two clubs stays under the club of the first entry added.
void Torschuetzenliste::fuegeHinzu(std::vector<TTorschuetzenEintrag>& liste, int& anzahl,
                                   const TTorschuetzenEintrag& e) {
    for (int i = 1; i <= anzahl; ++i) {
        TTorschuetzenEintrag& vorhanden = liste[static_cast<std::size_t>(i)];
        if (vorhanden.SpielerNummer == e.SpielerNummer) {
            vorhanden.Tore = static_cast<std::uint8_t>(vorhanden.Tore + e.Tore);
            return;
        }
    }
    ++anzahl;
    // Slot number anzahl must exist, so the size has to be greater than the count. The matchday
    // list starts with 76 slots, 0 to 75; its 76th entry finds 76 <= 76 and doubles it to 152.
    // Doubling relies on beginne having made the list non-empty.
    if (liste.size() <= static_cast<std::size_t>(anzahl)) {
        const std::size_t alt = liste.size();
        liste.resize(alt * 2);
        ClearTorschuetzenListe(std::span(liste).subspan(alt));
    }
    liste[static_cast<std::size_t>(anzahl)] = e;
}

void Torschuetzenliste::BerechneTorschuetzen() {
    beginne();
    if (LigaControl.IstRundenliga) addiereRundenligen(nullptr);
    abfrage('G', spieltag_, spieltagsListe_, spieltagAnzahl_);
    // For the current matchday the total runs on to the season's last one, so goals entered for
    // later matchdays count too. With 34 matchdays and the 20th current, choosing 20 gives the
    // limit 34, while choosing 19 gives 19.
    const std::uint8_t grenze = spieltag_ == SaisonDaten.AktuellerSpieltag ? SaisonDaten.AnzahlSpieltage : spieltag_;
    abfrage('T', grenze, gesamt_, anzahl_);
    sortiereUndLadeSpieler();
}

void Torschuetzenliste::BerechneEigentore() {
    // Sets the mode itself, since zaehlt picks the events by modus_ and the titles follow it; a
    // direct call then works as well as one through Berechne.
    modus_ = TorschuetzenModus::Eigentore;
    berechneAusDetails();
}

void Torschuetzenliste::BerechneElfmetertore() {
    modus_ = TorschuetzenModus::Elfmetertore;
    berechneAusDetails();
}

void Torschuetzenliste::berechneAusDetails() {
    beginne();
    std::vector<Ereignis> ereignisse;
    // Reads other leagues into Spieltage but has put the open season's matchdays back on return,
    // which the next call depends on.
    if (LigaControl.IstRundenliga) addiereRundenligen(&ereignisse);
    sammleEreignisse(spieltag_, false, true, ereignisse);
    for (const Ereignis& e : ereignisse) {
        fuegeHinzu(gesamt_, anzahl_, e.eintrag);
        // Matchday numbers repeat between leagues: matchday 3 of a main round is not matchday 3 of
        // the round shown. The flag keeps such events out of the matchday list, though they count
        // in the total.
        if (e.spieltagsliste && e.eintrag.Spieltag == spieltag_) {
            fuegeHinzu(spieltagsListe_, spieltagAnzahl_, e.eintrag);
        }
    }
    sortiereUndLadeSpieler();
}

// Reads whichever league Spieltage and SaisonDaten hold at the moment and appends one event per
// counted goal. Nothing is merged here; berechneAusDetails does that with fuegeHinzu.
void Torschuetzenliste::sammleEreignisse(int bisSpieltag, bool nurGespielteMitToren, bool spieltagslisteZaehlt,
                                         std::vector<Ereignis>& ereignisse) const {
    const int letzter = std::min<int>(bisSpieltag, 46);
    for (int d = 1; d <= letzter; ++d) {
        for (const TSpielpaarung& s : Spieltage[d].Paarungen) {
            // For the other leagues only matches with status 1 and at least one goal are opened,
            // so a 0:0 costs no file access. In the open season status 1 or 2 is enough, whatever
            // the score.
            if (nurGespielteMitToren ? s.Spielstatus != 1 || s.HeimTore + s.GastTore == 0
                                     : s.Spielstatus != 1 && s.Spielstatus != 2) {
                continue;
            }
            int position = 0;
            if (s.Spielnummer == 0 || !SucheSpielIndex(s.Spielnummer, position)) continue;
            // Ereignisse is shared by all matches; emptying it first keeps goals of the previous
            // match from being counted again.
            ClearEreignisse();
            if (modus_ == TorschuetzenModus::Elfmetertore) ClearVerschosseneElfmeter();
            DetailAnzahlen anzahlen{};
            DetailSatznummern satznummern{};
            LadeSpielDetails(anzahlen, satznummern);
            for (const TDetailDatensatz& satz : Ereignisse) {
                if (satz.Detailart != 'T') continue;
                for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
                    if (!zaehlt(modus_, ev.Art)) continue;
                    Ereignis neu{};
                    neu.eintrag.EintragStatus = 'A';
                    neu.eintrag.Spieltag = static_cast<std::uint8_t>(d);
                    neu.eintrag.SpielerNummer = ev.SpielerNummer;
                    neu.eintrag.VereinsNummer = ev.VereinsNummer;
                    neu.eintrag.Tore = 1;
                    neu.spieltagsliste = spieltagslisteZaehlt;
                    ereignisse.push_back(neu);
                }
            }
        }
    }
}

// Without a vector the scorer files are queried straight into the lists; with one, the goal events
// are collected for the caller to merge. Either way each league is loaded over the open season's
// globals, which zurueck restores at the end.
void Torschuetzenliste::addiereRundenligen(std::vector<Ereignis>* ereignisse) {
    const SaisonZurueck zurueck(ereignisse != nullptr);
    // Copied before the loop, because loading a league overwrites SaisonDaten.
    const std::string saison = SaisonDaten.Saison.str();
    QString stamm = SaisonDaten.Saison.q();
    // Builds the start of the file name: "2021/2022" becomes "2021-2022", and a season without a
    // slash keeps its first four characters. With "X." added this searches for the scorer files of
    // the season.
    stamm = stamm.contains(u'/') ? stamm.replace(u'/', u'-') : stamm.left(4);
    TLigaSaisonList liste(LigaControl);
    liste.SuchPfad = LigaControl.DatenPfad;
    liste.Suchen(stamm + QStringLiteral("X."));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        // The open league is left out because the callers add it themselves; otherwise its goals
        // would count twice.
        if (e.LigaExt == LigaControl.LigaExt) continue;
        if (ereignisse) {
            ClearSpieltage();
            ClearSaisonDaten();
        }
        if (!LadeSaisonDaten(saison, e.LigaExt.sv(), LigaControl.DatenPfad)) continue;
        const bool runde = IstAufAbstiegsrunde(e.LigaName.sv()).has_value();
        // A parallel round is counted up to the matchday shown, any other league up to its own
        // current one, as SaisonDaten now holds that league. Showing matchday 3 with a main round
        // at its 22nd takes 3 matchdays of the rounds and 22 of the main round.
        const std::uint8_t grenze = runde ? spieltag_ : SaisonDaten.AktuellerSpieltag;
        if (ereignisse) {
            LadeSpieltage(saison, e.LigaExt.sv(), LigaControl.DatenPfad);
            sammleEreignisse(grenze, true, runde, *ereignisse);
        } else {
            if (runde) abfrage('G', spieltag_, spieltagsListe_, spieltagAnzahl_);
            abfrage('T', grenze, gesamt_, anzahl_);
        }
    }
    const std::string stammLiga = LigaNameVonExt(LigaControl.RundenStammExt.sv());
    rundenHinweis_ = RundenHinweisText + u' ' + cp1252::zuQString(stammLiga) + u'.';
}

void Torschuetzenliste::sortiereUndLadeSpieler() {
    SortiereListe(std::span(gesamt_).subspan(1));
    // The player file is read in blocks of what SaisonSpieler holds; the first block is read
    // last, so that SaisonSpieler ends up holding the list's first players.
    spieler_.assign(static_cast<std::size_t>(anzahl_) + 1, TSpieler{});
    for (TSpieler& s : spieler_) nullen(s);
    // Rounds up, so a last block that is only partly filled is read too. If a block held 100, 250
    // entries would give 349 / 100 = 3 blocks, read as 201 to 250, 101 to 200 and 1 to 100.
    const int bloecke = (anzahl_ + static_cast<int>(MaxSaisonSpieler) - 1) / static_cast<int>(MaxSaisonSpieler);
    // Needed for an empty list: the loop does not run then, and players from earlier would stay in
    // SaisonSpieler.
    ClearSaisonSpieler();
    for (int b = bloecke - 1; b >= 0; --b) {
        const int von = b * static_cast<int>(MaxSaisonSpieler) + 1;
        const int bis = std::min(anzahl_, von + static_cast<int>(MaxSaisonSpieler) - 1);
        ClearSaisonSpieler();
        std::size_t n = 0;
        for (int i = von; i <= bis; ++i) {
            const std::uint16_t nummer = gesamt_[static_cast<std::size_t>(i)].SpielerNummer;
            // Numbers are packed without gaps, because the count after loading stops at the first
            // 0.
            if (nummer != 0) SaisonSpieler[static_cast<long long>(++n)].SpielerNummer = nummer;
        }
        LadeSaisonSpieler();
        std::size_t geladen = 0;
        while (geladen < MaxSaisonSpieler && SaisonSpieler[static_cast<long long>(geladen + 1)].SpielerNummer != 0) {
            ++geladen;
        }
        SpielerBilderSetzen(std::span<TSpieler>(&SaisonSpieler[1], geladen));
        for (std::size_t k = 1; k <= geladen; ++k) {
            const TSpieler& s = SaisonSpieler[static_cast<long long>(k)];
            // Players are matched by number, not by place, so the order after loading does not
            // matter. An entry whose player is not found keeps its zeroed record, and SpielerName
            // gives an empty text for it.
            for (int i = von; i <= bis; ++i) {
                if (gesamt_[static_cast<std::size_t>(i)].SpielerNummer == s.SpielerNummer) {
                    spieler_[static_cast<std::size_t>(i)] = s;
                }
            }
        }
    }
}

TTorschuetzenEintrag Torschuetzenliste::HoleTorschuetze(int i) const {
    if (i >= 1 && i <= anzahl_) return gesamt_[static_cast<std::size_t>(i)];
    TTorschuetzenEintrag leer{};
    ClearTorschuetzenListe(std::span(&leer, 1));
    return leer;
}

std::uint8_t Torschuetzenliste::SpieltagTore(std::uint16_t spieler) const {
    std::uint8_t tore = 0;
    for (int i = 1; i <= spieltagAnzahl_; ++i) {
        if (spieltagsListe_[static_cast<std::size_t>(i)].SpielerNummer == spieler) {
            tore = spieltagsListe_[static_cast<std::size_t>(i)].Tore;
        }
    }
    return tore;
}

// The reference stays valid until the next calculation, which refills spieler_. An index out of
// range, or a call before any calculation, gives the shared empty player.
const TSpieler& Torschuetzenliste::Spieler(int i) const {
    static const TSpieler leer = [] {
        TSpieler s;
        nullen(s);
        return s;
    }();
    if (i >= 1 && static_cast<std::size_t>(i) < spieler_.size()) return spieler_[static_cast<std::size_t>(i)];
    return leer;
}

// The day for which SpielerName asks for a player's name, as year, month, day: "05032022" becomes
// "20220305". Without a current matchday or a valid chosen one, today stands in.
QString Torschuetzenliste::Referenzdatum() const {
    if (SaisonDaten.AktuellerSpieltag == 0 || !Arr1<TSpieltag, 46>::gueltig(spieltag_)) {
        return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    }
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), Spieltage[spieltag_].Datum.q());
}

QString Torschuetzenliste::LigaText() const {
    return LigaControl.LigaName.q() + QStringLiteral(" Saison ") + LigaControl.Saison.q();
}

QString Torschuetzenliste::SpieltagText() const { return QString::number(spieltag_) + QStringLiteral(". Spieltag"); }

QString Torschuetzenliste::DatumText() const {
    if (!Arr1<TSpieltag, 46>::gueltig(spieltag_)) return {};
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), Spieltage[spieltag_].Datum.q());
}

QString Torschuetzenliste::SpielerName(int i) const {
    const TSpieler& s = Spieler(i);
    return s.SpielerNummer == 0 ? QString() : SpielerAnzeigeName(s, true, Referenzdatum());
}

QStringList Torschuetzenliste::GridZeile(int i) const {
    const TTorschuetzenEintrag e = HoleTorschuetze(i);
    // One-digit numbers get two blanks more than longer ones to line the column up. With 7 goals,
    // 2 of them on the matchday, the cell is four blanks, "7", four blanks, "(2)"; when not opened
    // from the table it is eight blanks and "7".
    QString tore = e.Tore == 0 ? QStringLiteral("  ")
                   : e.Tore < 10 ? QStringLiteral("    ") + QString::number(e.Tore)
                                 : QStringLiteral("  ") + QString::number(e.Tore);
    if (ausTabelle_) {
        const std::uint8_t amSpieltag = SpieltagTore(e.SpielerNummer);
        if (amSpieltag > 0) tore += QStringLiteral("    (") + QString::number(amSpieltag) + u')';
    } else {
        tore.prepend(QStringLiteral("    "));
    }
    return {tore, SpielerName(i), VereinsName(e.VereinsNummer)};
}

QString Torschuetzenliste::LeerText() const {
    if (modus_ != TorschuetzenModus::Eigentore && modus_ != TorschuetzenModus::Elfmetertore) return {};
    const QString was = modus_ == TorschuetzenModus::Eigentore ? QStringLiteral("Eigentore")
                                                               : QStringLiteral("Elfmetertore");
    if (spieltag_ == 1) return QStringLiteral("Am 1. Spieltag sind keine %1 gefallen!").arg(was);
    return QStringLiteral("Bis zum ") + QString::number(spieltag_) + QStringLiteral(". Spieltag ") +
           QStringLiteral("sind keine %1 gefallen!").arg(was);
}

int Torschuetzenliste::Export(const QString& ligaText, const QString& spieltagText, const QString& datumText) const {
    SeitenweiseAusgabe aus({.Breite = 80,
                            .Kopfzeilen = 8,
                            .LetzteEintragszeile = 58,
                            .RegelLaenge = 70,
                            .RegelSpalte = 6,
                            .SeitenSpalte = 69});
    aus.kopf(1).einfuegen(6, ligaText);
    aus.kopf(2).einfuegen(6, spieltagText);
    // A ten-character date from column 66 ends in column 75, as does the rule of 70 characters
    // from column 6.
    aus.kopf(2).einfuegen(66, datumText);
    aus.kopf(3).einfuegen(6, QString(70, u'_'));
    const QString titel = TorschuetzenFenstertitel(modus_);
    aus.kopf(5).einfuegen(ZentrierteSpalte(5, 74, static_cast<int>(titel.size())), titel);
    aus.kopf(7).einfuegen(6, TorschuetzenExporttitel(modus_));
    aus.kopf(7).einfuegen(18, QStringLiteral("Spielername"));
    aus.kopf(7).einfuegen(50, QStringLiteral("Mannschaft"));
    aus.kopf(8).einfuegen(6, QString(70, u'_'));
    for (int i = 1; i <= anzahl_; ++i) {
        const TTorschuetzenEintrag e = HoleTorschuetze(i);
        AusgabeZeile& zeile = aus.neueZeile();
        const QString tore = QString::number(e.Tore);
        zeile.einfuegen(RechtsbuendigeSpalte(8, static_cast<int>(tore.size())), tore);
        const std::uint8_t amSpieltag = SpieltagTore(e.SpielerNummer);
        if (amSpieltag > 0) zeile.einfuegen(11, u'(' + QString::number(amSpieltag) + u')');
        // Cut to 31 characters, the name fills columns 18 to 48 at most and leaves one free before
        // the club at 50.
        zeile.einfuegen(18, SpielerName(i).left(31));
        zeile.einfuegen(50, VereinsName(e.VereinsNummer));
    }
    return aus.abschliessen();
}
