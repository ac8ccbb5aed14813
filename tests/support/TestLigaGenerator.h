#pragma once
// The generator behind TestLiga (TestLiga.h), for its own units: the draws, names and places it
// makes leagues from, the plans of a match's sides and of coach careers, and the generator itself,
// whose parts lie in TestLigaGenerator.cpp (the league index, the options, the rounds of the split
// season, the clubs, the list of files, and TestLiga::erzeuge), TestLigaSpieler.cpp (players,
// their careers and the referees), TestLigaTrainer.cpp (coaches and coach careers),
// TestLigaSaison.cpp (the seasons: matchdays, squads, rulings, bonus points, cautions, relegation
// and titles) and TestLigaDetails.cpp (the match details).

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>

#include "core/Bytes.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/LigaRoutinen.h"
#include "core/RelegationsDatei.h"
#include "core/MannschaftDatei.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSchiedsrichter.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TTrainer.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "results/TSpieltagTabelleNeu.h"
#include "support/TestLiga.h"

namespace testliga {

// splitmix64: the same numbers for the same seed on every platform.
class Zufall {
public:
    explicit Zufall(std::uint64_t seed) : zustand_(seed) {}

    std::uint64_t naechste() {
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from `von` to `bis`.
    int zahl(int von, int bis) {
        return von + static_cast<int>(naechste() % static_cast<std::uint64_t>(bis - von + 1));
    }
    // An index chosen by weights.
    template <std::size_t N>
    int gewichtet(const std::array<int, N>& gewichte) {
        int summe = 0;
        for (const int g : gewichte) summe += g;
        int wurf = zahl(0, summe - 1);
        for (std::size_t i = 0; i < N; ++i) {
            if (wurf < gewichte[i]) return static_cast<int>(i);
            wurf -= gewichte[i];
        }
        return static_cast<int>(N) - 1;
    }
    template <typename T>
    const T& eines(const std::vector<T>& liste) {
        return liste[static_cast<std::size_t>(zahl(0, static_cast<int>(liste.size()) - 1))];
    }

private:
    std::uint64_t zustand_;
};

inline const std::vector<std::string> Vereinspraefixe{"FC", "SV", "TSV", "VfB", "SC", "VfL", "SpVgg", "TuS"};
inline const std::vector<QString> Orte{
    QStringLiteral("Altenburg"), QStringLiteral("Bergheim"),   QStringLiteral("Dürrenberg"),
    QStringLiteral("Eichstätt"), QStringLiteral("Falkenau"),   QStringLiteral("Grünwald"),
    QStringLiteral("Hohenfels"), QStringLiteral("Isarmünd"),   QStringLiteral("Kaltental"),
    QStringLiteral("Lindenau"),  QStringLiteral("Mühlbach"),   QStringLiteral("Neustadt"),
    QStringLiteral("Oberau"),    QStringLiteral("Rabenstein"), QStringLiteral("Schönfeld"),
    QStringLiteral("Talheim"),   QStringLiteral("Ulmenhof"),   QStringLiteral("Waldkirch"),
    QStringLiteral("Zellerau"),  QStringLiteral("Brückstadt"), QStringLiteral("Eschenbach"),
    QStringLiteral("Großweil"),  QStringLiteral("Heidenau"),   QStringLiteral("Kirchdorf")};
inline const std::vector<QString> Nachnamen{
    QStringLiteral("Müller"),  QStringLiteral("Schmidt"),   QStringLiteral("Schneider"), QStringLiteral("Fischer"),
    QStringLiteral("Weber"),   QStringLiteral("Meyer"),     QStringLiteral("Wagner"),    QStringLiteral("Becker"),
    QStringLiteral("Schulz"),  QStringLiteral("Hoffmann"),  QStringLiteral("Schäfer"),   QStringLiteral("Koch"),
    QStringLiteral("Bauer"),   QStringLiteral("Richter"),   QStringLiteral("Klein"),     QStringLiteral("Wolf"),
    QStringLiteral("Schröder"), QStringLiteral("Neumann"),  QStringLiteral("Schwarz"),   QStringLiteral("Zimmermann"),
    QStringLiteral("Braun"),   QStringLiteral("Krüger"),    QStringLiteral("Hofmann"),   QStringLiteral("Hartmann"),
    QStringLiteral("Lange"),   QStringLiteral("Werner"),    QStringLiteral("Krause"),    QStringLiteral("Lehmann"),
    QStringLiteral("Köhler"),  QStringLiteral("Maier"),     QStringLiteral("Jäger"),     QStringLiteral("Vogel"),
    QStringLiteral("Günther"), QStringLiteral("Roth"),      QStringLiteral("Beck"),      QStringLiteral("Lorenz"),
    QStringLiteral("Haas"),    QStringLiteral("Sommer"),    QStringLiteral("Voß"),       QStringLiteral("Brandt")};
inline const std::vector<QString> Vornamen{
    QStringLiteral("Thomas"), QStringLiteral("Michael"), QStringLiteral("Andreas"), QStringLiteral("Stefan"),
    QStringLiteral("Jürgen"), QStringLiteral("Frank"),   QStringLiteral("Uwe"),     QStringLiteral("Björn"),
    QStringLiteral("Jörg"),   QStringLiteral("Dirk"),    QStringLiteral("Lars"),    QStringLiteral("Sven"),
    QStringLiteral("Marco"),  QStringLiteral("René"),    QStringLiteral("Kai"),     QStringLiteral("Timo"),
    QStringLiteral("Holger"), QStringLiteral("Rüdiger"), QStringLiteral("Jens"),    QStringLiteral("Oliver")};
inline const std::vector<std::string> Nationalitaeten{"BRD", "BRD", "BRD", "BRD", "BRD", "AUT", "SUI", "NED", "DEN", "POL"};
inline const std::vector<QString> Verbaende{QStringLiteral("Bayern"), QStringLiteral("Westfalen"),
                                     QStringLiteral("Niedersachsen"), QStringLiteral("Baden")};

inline QString datumText(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

// The place of a club: one of the towns, by club number.
inline const QString& ortVon(std::uint16_t nummer) { return Orte[static_cast<std::size_t>(nummer - 1) % Orte.size()]; }

// Club names by club number, different for the first 192 numbers of a club file.
inline QString vereinsnameVon(std::uint16_t nummer) {
    const std::size_t i = static_cast<std::size_t>(nummer - 1);
    return QString::fromStdString(Vereinspraefixe[(i + i / Orte.size()) % Vereinspraefixe.size()]) + u' ' +
           ortVon(nummer);
}

inline QString saisonName(int jahr) { return QStringLiteral("%1/%2").arg(jahr).arg((jahr + 1) % 100, 2, 10, QChar(u'0')); }

inline char positionVon(int index) {
    if (index < 2) return 'T';
    if (index < 8) return 'A';
    if (index < 14) return 'M';
    return 'S';
}

// One side of a generated match.
struct Seite {
    std::uint16_t verein = 0;
    std::vector<std::uint16_t> startelf;  // keeper first
    std::vector<std::uint16_t> bank;
    struct Wechsel {
        int positionRaus;  // 1 to 11
        int bankNummer;    // 1 to bank size
        int minute;
    };
    std::vector<Wechsel> wechsel;

    // The players on the pitch at `minute`, without the keeper.
    std::vector<std::uint16_t> feldspielerBei(int minute) const {
        std::vector<std::uint16_t> spieler(startelf.begin() + 1, startelf.end());
        for (const Wechsel& w : wechsel) {
            if (w.minute >= minute) continue;
            const std::uint16_t raus = startelf[static_cast<std::size_t>(w.positionRaus - 1)];
            std::replace(spieler.begin(), spieler.end(), raus, bank[static_cast<std::size_t>(w.bankNummer - 1)]);
        }
        return spieler;
    }
};

// A station of a planned coach career, with the exact days it covers.
struct PlanStation {
    QDate von;
    QDate bis;  // invalid: still in office
    std::uint16_t basisVerein = 0;  // the club as the league lists it; 0: a post without a club
    std::uint16_t verein = 0;       // the club number stored with the station
    std::uint8_t funktion = 1;
    std::uint8_t abgang = 0;
    QString beginn;  // as stored
    QString ende;
    bool benannt = false;  // the match details name the coach during it (head and interim coaches)
    int siege = 0;
    int unentschieden = 0;
    int niederlagen = 0;

    bool deckt(const QDate& tag) const { return von <= tag && (!bis.isValid() || tag <= bis); }
};

struct PlanTrainer {
    QString nachname;
    QString vorname;
    QString spitzname;
    QString geburtsdatum;
    QString nationalitaet;
    bool ausAndererLiga = false;
    bool vergeben = false;  // holds a post he keeps: takes no club any more
    std::vector<PlanStation> stationen;  // in order of time
    std::vector<TTrainerErfolg> erfolge;
    std::uint16_t nummer = 0;
    int spiele = 0;

    // Free to start a station on `tag`: every station of his has ended before.
    bool frei(const QDate& tag) const {
        return !vergeben && stationen.size() < 30 &&
               std::all_of(stationen.begin(), stationen.end(),
                           [&tag](const PlanStation& s) { return s.bis.isValid() && s.bis < tag; });
    }
};

inline const std::vector<std::string> TrainerNationen{"BRD", "BRD", "BRD", "BRD", "BRD", "BRD", "AUT",
                                               "SUI", "NED", "ITA", "CRO", ""};
inline const std::vector<QString> Spitznamen{QStringLiteral("Kaiser"), QStringLiteral("Bomber"), QStringLiteral("Tiger"),
                                      QStringLiteral("Don"), QStringLiteral("Ente")};

class Generator {
public:
    Generator(const QString& verzeichnis, const TestLiga::Optionen& o);

    TestLiga::Daten erzeuge();

    // A promotion or relegation round of the split season: a league linked to `basis`, whose
    // clubs, players, coaches and referees it takes over, playing 1991/92 with `vereine`.
    TestLiga::Daten erzeugeRunde(const TestLiga::Daten& basis, const std::vector<std::uint16_t>& vereine);

private:
    static QString pfad(const QString& verzeichnis);

    // Matchdays of a double round robin: an odd count gives every club a matchday without a match.
    static int spieltageBei(int vereine) { return vereine % 2 == 0 ? 2 * (vereine - 1) : 2 * vereine; }

    bool verknuepft() const { return !o_.stammExt.empty() && o_.stammExt != o_.ligaExt; }

    void pruefeOptionen() const;

    bool mitRunden() const { return !o_.aufstiegsrundeExt.empty() || !o_.abstiegsrundeExt.empty(); }

    // The index of season 1991/92 among the seasons; -1 when the league does not play it.
    int geteilteSaison() const;

    void pruefeRunden() const;

    // The rounds after the group season 1991/92: the first six active clubs play the promotion
    // round, the next six the relegation round.
    void schreibeRunden();

    static const TLiga* ligaMitExt(const std::string& ext);

    void schreibeLigaIndex();

    // The club's number in season `index` (from 0): the successor from the season of the name change on.
    std::uint16_t vereinInSaison(std::uint16_t verein, int index) const;
    std::uint16_t vereinZuletzt(std::uint16_t verein) const { return vereinInSaison(verein, o_.saisons - 1); }

    void schreibeVereine();

    QString geburtsdatum(int vonJahr, int bisJahr);

    // Player numbers are record numbers: a shared file's players come first.
    static std::uint16_t spielerImFile();

    void schreibeSpieler();

    // The persons of the league `personenAus`, in an order of this league's own.
    void ladePersonen();

    // The names of the `spielerIndex_`-th player of the league (counted from 0) as the options
    // for names and shared persons want them.
    void gestalteNamen(TSpieler& s);

    // A new player of club `verein` joining in season `index`.
    std::uint16_t neuerSpieler(std::uint16_t verein, int index);

    // Deletes a player's record as the player deletion leaves it: status "D", his number, zeros.
    static void loescheSpieler(std::uint16_t nummer);

    // With careers, after the last season: for every third player who left the league, a record
    // entered by mistake and deleted again, at the end of the player file. The player deletion
    // takes only players no squad holds, so no player who played is ever deleted.
    void schreibeGeloeschteSpieler();

    // A field player (not one of the two keepers) of the squad, not `ausser`.
    std::uint16_t feldspieler(const std::vector<std::uint16_t>& kader, std::uint16_t ausser = 0);

    static void entferne(std::vector<std::uint16_t>& kader, std::uint16_t spieler);

    // Between season index - 1 and season index: one player moves on (or back), one leaves the
    // league, one new player joins, at every club.
    void wechsleZwischenSaisons(int index);

    // The swaps at the middle matchday of season `index` between pairs of active clubs.
    void planeWechselInDerSaison(const TestLiga::Saison& inhalt, int index);

    // The club of the first season a club number stands for (a renamed club's new number).
    std::uint16_t basisVerein(std::uint16_t verein) const;

    // The squad a club plays with on a matchday of the season being written.
    const std::vector<std::uint16_t>& kaderImSpiel(std::uint16_t verein, int tag);

    void schreibeSchiedsrichter();

    // One coach a club; with coach careers only the draws are made, so that the other files
    // keep their bytes.
    void schreibeTrainer();

    // ---- coach careers ----

    static QString tagText(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
    // A start on July 1 or an end on June 30 also in the month form.
    QString beginnText(const QDate& d);
    QString endeText(const QDate& d);

    static QDate spieltagsDatum(int jahr, int spieltag) { return QDate(jahr, 8, 1).addDays(7LL * (spieltag - 1)); }

    // The season (from 0, within the league's seasons) a day falls in.
    int saisonIndex(const QDate& tag) const;

    int neuerTrainer();

    // A coach free on `ab` other than `ausser` (the one who just left), preferring those of
    // another league; more often a new one.
    int freierOderNeuerTrainer(const QDate& ab, int ausser);

    PlanStation& beginne(int trainer, std::size_t vereinsIndex, const QDate& von, std::uint8_t funktion);

    void beende(PlanStation& st, const QDate& bis, std::uint8_t abgang);

    // The station of club `vereinsIndex` in which its coach `trainer` is in charge now.
    PlanStation& offeneStation(int trainer, std::size_t vereinsIndex);

    // The coaches of another league with files of its own that have the most stations: the same
    // persons then coach in this league too.
    std::vector<PlanTrainer> trainerAndererLiga(std::size_t anzahl);

    // Plans every club's coaches over the seasons and gives the coaches their numbers; the
    // coach file is written after the seasons (schreibeKarrieren).
    void planeKarrieren();

    // A national-association post as one coach's latest post and as another's earlier one, and a
    // post abroad with a title won there.
    void planeVerbandsposten();

    // The coach in charge of the club `verein` (as the match names it) on the match's day, who
    // gets the match in the station's record; 0 when none is.
    std::uint16_t benenneTrainer(const TSpielpaarung& p, bool heim);

    // The champion's title for the coach in charge at the last matchday of season `index`.
    void vergibMeistertitel(int index, std::uint16_t meister);

    // The planned coaches as the coach editors store them: coach and stations record, the
    // latest station first; then the successes records of those with titles, the latest year
    // first.
    void schreibeKarrieren();

    // The final standard table of the open season with its rulings and bonus points, rows 1 to n.
    static std::vector<TTabellenZeile> endtabelle(bool entscheidungsspiele);

    static void oeffne(const std::string& liga, const std::string& saison);

    // The club on third place of the other league's final table of `saison`; 0 unless that
    // season is there and complete.
    std::uint16_t relegationsgegner(const std::string& saison) const;

    void schreibeSaison(int index);

    void schreibeKader(const TestLiga::Saison& inhalt);

    // The squads of a season with careers: per club its players before the middle matchday
    // (status "A", or the leaving status of a player it gives away then), then the players it
    // gets then ("A" joined during the season, "R").
    void schreibeKarrierenKader(const TestLiga::Saison& inhalt, int index);

    void schreibeSpieltage(const TestLiga::Saison& inhalt, int jahr, int gespielt, bool laufend);

    void schreibeAnstosszeiten(const std::string& saison);

    // The `nr`-th played match (from 1) of the matchday; none when it has fewer.
    static const TSpielpaarung* gespieltesSpiel(int tag, int nr);

    // Rulings of six kinds: points and goals deducted, a forced relegation, and three matches
    // counted otherwise; none about a withdrawn club.
    void schreibeUrteile(TestLiga::Saison& inhalt);

    // On every fourth matchday the winner of the first played match gets a point; a draw costs
    // both clubs one.
    void schreibeBonuspunkte(TestLiga::Saison& inhalt);

    // Cards booked against the clubs of the first played match of every fifth matchday.
    void schreibeVereinsVerwarnungen(TestLiga::Saison& inhalt);

    TRelegationsHauptsatz relegationsspiel(std::uint16_t nummer, int tageNachSaison, std::uint16_t heim,
                                           const std::string& heimExt, std::uint16_t gast,
                                           const std::string& gastExt);

    // A decider ends with a winner, after extra time when level.
    void entscheide(TRelegationsHauptsatz& s);

    // Into the open season's relegation file: the legs against the other league's club (and a
    // decider when level on aggregate), then the decider of the first two.
    void schreibeRelegation(TestLiga::Saison& inhalt, std::uint16_t gegner);

    // With relegationMitDetails: this league's participant and the other league's club of the
    // same number with its place, from the two standard tables as the relegation window computes
    // them; the open season's pairing takes that place. Leaves `gegner` (the other league's
    // third) when that club does not play the season there.
    std::uint16_t gleicheNummer(const TestLiga::Saison& inhalt, std::uint16_t& gegner);

    // The squad of the other league's club `verein` in `saison` at the season's end: its players
    // of status "A", the keepers first.
    std::vector<std::uint16_t> kaderDerAnderenLiga(const std::string& saison, std::uint16_t verein) const;

    // The details of a relegation match between the two leagues, written as the chain of its
    // main record in the open season's relegation file (without statistics): its coaches
    // `trainer`, its officials the referees both leagues hold (GemeinsameSchiedsrichter), where
    // they do.
    void schreibeRelegationsDetails(const TRelegationsHauptsatz& satz, const Seite& heim, const Seite& gast,
                                    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t>& kartenZaehler,
                                    const TTrainerDaten& trainer);

    // With trainerKarrieren, the coaches of the matches `spiele` between the two leagues, in their
    // order. The other league's side: the first coach at its club on the first match's day (head
    // coaches first, each in the order of its coach file) whose number names a coach of this
    // league free on the days of the matches; that coach of this league is engaged as interim coach of this league's side
    // for the matches (a station of function 3 at its club from the first match's day to the
    // last's), so that one number names a coach of each side. Without such a coach, each side's
    // coach at the match's day (the head coach first). Without trainerKarrieren none.
    std::vector<TTrainerDaten> relegationsTrainer(const std::vector<TRelegationsHauptsatz>& spiele);

    // The other league's season names this league in a pairing of its own (places swapped).
    void schreibeAnderePaarung(const std::string& saison);

    // With europapokal: the participants of every season from the second on.
    void schreibeEuropapokal();

    // The champion of every completed season, as the champions list computes it, and a cup
    // winner entered by hand.
    void schreibeTitel();

    Seite aufstellung(std::uint16_t verein, int tag);
    // A side of club `verein` from its squad `kader` (the two keepers first), drawn by `zufall`.
    static Seite aufstellungAus(std::uint16_t verein, std::vector<std::uint16_t> kader, Zufall& zufall);

    // The pitch tags of the home side are 1 to 47 and its bench places 51 to 54; the away
    // side's are the same plus 100.
    static int tagBasis(bool gast) { return gast ? 100 : 0; }

    static void fuelleAufstellung(TDetailDatensatz& satz, const Seite& seite, bool gast);

    static void fuelleWechsel(TDetailDatensatz& satz, const Seite& seite, bool gast);

    struct Ereignis {
        TSpielEreignis daten;
        char art;  // "T" goal, "V" caution
    };

    static std::vector<Ereignis> tore(const TSpielpaarung& p, const Seite& heim, const Seite& gast, Zufall& zufall);

    // The running counts of the cautions go on from `zaehler` (player and card kind).
    static std::vector<Ereignis> karten(const Seite& heim, const Seite& gast, Zufall& zufall,
                                        std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t>& kartenZaehler);

    // With fehlelfmeter: the missed penalty of a match, if any, into the global "E" record.
    void fehlelfmeter(const Seite& heim, const Seite& gast);

    // Goals first, five to a record; the cautions begin a record of their own.
    static void fuelleEreignisse(const std::vector<Ereignis>& ereignisse);

    // The detail groups of a match of the sides `heim` and `gast` with the goals of `p`: line-ups,
    // substitutions, goals, cautions (their running counts going on from `kartenZaehler`) and a
    // referee team of four, drawn by `zufall`; no missed penalty, no coaches.
    void fuelleSpiel(const TSpielpaarung& p, const Seite& heim, const Seite& gast, Zufall& zufall,
                     std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t>& kartenZaehler) const;

    void schreibeDetails(const std::string& saison);

    void schreibeSpielDetails(const TSpielpaarung& p, int tag);

    void sammleDateien();

    TestLiga::Optionen o_;
    Zufall zufall_;
    Zufall extra_;  // draws of the further options, so that they leave the others' draws alone
    Zufall karriere_;  // draws of the careers and the shared persons
    Zufall trainerKarriere_;  // draws of the coach careers
    Zufall elfmeter_;  // draws of the missed penalties
    Zufall relegation_;  // draws of the relegation matches' details
    Zufall europa_;  // draws of the European competitions

    struct Wechsel {
        std::uint16_t spieler;
        std::uint16_t von;  // clubs of the first season
        std::uint16_t nach;
        char status;        // the entry at the club he leaves
    };
    // With careers: the squads of the season being written before and after its middle matchday,
    // by club of the first season.
    std::map<std::uint16_t, std::vector<std::uint16_t>> kader_;
    std::map<std::uint16_t, std::vector<std::uint16_t>> kaderNach_;
    std::vector<Wechsel> wechsel_;
    int wechselTag_ = 0;
    std::map<std::uint16_t, std::uint16_t> ankunft_;  // moved on after the last season: player -> club left
    std::map<std::uint16_t, int> seit_;               // player -> index of the season he joined his club
    int geloeschte_ = 0;  // records to enter and delete again after the last season
    int aufhoerer_ = 0;
    std::vector<TSpieler> personen_;
    int spielerIndex_ = 0;
    int geteilteNeueNamen_ = 0;
    std::vector<PlanTrainer> plan_;
    std::uint16_t trainerBasis_ = 0;  // the records of a shared coach file before this league's
    TestLiga::Daten daten_;
    std::string relegationsLiga_;  // the name of the league of `relegationGegen`
    QString relegationsPfad_;      // its data directory (with relegationMitDetails)
    // With relegationMitDetails, when the other league has 8 referees: referees 1 to
    // GemeinsameSchiedsrichter of this league are persons of the other league's referee file (its
    // referees 5 to 8), the officials of the relegation matches with details.
    static constexpr int GemeinsameSchiedsrichter = 4;
    bool gemeinsameSchiedsrichter_ = false;
    // With relegationMitDetails: the pairing the other league's season gets, by season name:
    // its place, this league's place.
    std::map<std::string, std::pair<int, int>> anderePaarungen_;
    std::map<std::uint16_t, QString> ortDesVereins_;
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t> kartenZaehler_;
    std::map<std::uint16_t, std::int32_t> zuschauer_;
    bool runde_ = false;  // a promotion or relegation round of the split season
};

}  // namespace testliga
