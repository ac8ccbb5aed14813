/*
 * Builds a complete league directory from a set of options and a seed, for tests that need
 * realistic data. A Generator fills the program's global buffers (SpielerPuffer, SaisonDaten,
 * Spieltage, Kader and others) and calls the program's own save functions, so the files have the
 * form the program writes. Alongside, it notes in a TestLiga::Daten what it has written, for tests
 * to compare with. Index, clubs and persons come first, then the seasons one after the other, then
 * titles and coach careers, which need the results. As the buffers and the selected league are
 * global, generators must run one after another.
 */
#include "support/TestLiga.h"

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

namespace {

// splitmix64: the same numbers for the same seed on every platform.
class Zufall {
public:
    // The seed is the state itself and needs no warming up: the first call adds the increment
    // before mixing, so seed 0 works like any other.
    explicit Zufall(std::uint64_t seed) : zustand_(seed) {}

    std::uint64_t naechste() {
        // The unsigned addition wraps around by definition. The state depends only on the seed and
        // the number of calls so far, so a draw added or left out somewhere shifts all later draws
        // of the same stream.
        std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from `von` to `bis`.
    int zahl(int von, int bis) {
        // Both ends are included: zahl(1, 12) takes a remainder from 0 to 11 and adds 1. `bis`
        // must not be below `von`, as bis = von - 1 would divide by zero. The standard library's
        // distributions are avoided because their results differ between implementations.
        return von + static_cast<int>(naechste() % static_cast<std::uint64_t>(bis - von + 1));
    }
    // An index chosen by weights.
    template <std::size_t N>
    int gewichtet(const std::array<int, N>& gewichte) {
        int summe = 0;
        for (const int g : gewichte) summe += g;
        // The throw is worn down weight by weight. With the weights 55, 20, 17, 8 a throw of 60
        // fails against 55, becomes 5 and falls below 20, so index 1 is returned. An index with
        // weight 0 cannot be hit.
        int wurf = zahl(0, summe - 1);
        for (std::size_t i = 0; i < N; ++i) {
            if (wurf < gewichte[i]) return static_cast<int>(i);
            wurf -= gewichte[i];
        }
        // The throw is below the sum of the weights, so the loop has returned before this point;
        // the line only gives the function an end.
        return static_cast<int>(N) - 1;
    }
    template <typename T>
    const T& eines(const std::vector<T>& liste) {
        // The list must not be empty, since zahl(0, -1) would divide by zero. The result is a
        // reference into the list: a caller that passes a temporary vector has to copy the element
        // within the same expression.
        return liste[static_cast<std::size_t>(zahl(0, static_cast<int>(liste.size()) - 1))];
    }

private:
    std::uint64_t zustand_;
};

// The name lists are drawn from by a remainder of their length. Adding, removing or reordering an
// entry therefore changes the generated files for the same seed.
const std::vector<std::string> Vereinspraefixe{"FC", "SV", "TSV", "VfB", "SC", "VfL", "SpVgg", "TuS"};
const std::vector<QString> Orte{
    QStringLiteral("Altenburg"), QStringLiteral("Bergheim"),   QStringLiteral("Dürrenberg"),
    QStringLiteral("Eichstätt"), QStringLiteral("Falkenau"),   QStringLiteral("Grünwald"),
    QStringLiteral("Hohenfels"), QStringLiteral("Isarmünd"),   QStringLiteral("Kaltental"),
    QStringLiteral("Lindenau"),  QStringLiteral("Mühlbach"),   QStringLiteral("Neustadt"),
    QStringLiteral("Oberau"),    QStringLiteral("Rabenstein"), QStringLiteral("Schönfeld"),
    QStringLiteral("Talheim"),   QStringLiteral("Ulmenhof"),   QStringLiteral("Waldkirch"),
    QStringLiteral("Zellerau"),  QStringLiteral("Brückstadt"), QStringLiteral("Eschenbach"),
    QStringLiteral("Großweil"),  QStringLiteral("Heidenau"),   QStringLiteral("Kirchdorf")};
const std::vector<QString> Nachnamen{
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
const std::vector<QString> Vornamen{
    QStringLiteral("Thomas"), QStringLiteral("Michael"), QStringLiteral("Andreas"), QStringLiteral("Stefan"),
    QStringLiteral("Jürgen"), QStringLiteral("Frank"),   QStringLiteral("Uwe"),     QStringLiteral("Björn"),
    QStringLiteral("Jörg"),   QStringLiteral("Dirk"),    QStringLiteral("Lars"),    QStringLiteral("Sven"),
    QStringLiteral("Marco"),  QStringLiteral("René"),    QStringLiteral("Kai"),     QStringLiteral("Timo"),
    QStringLiteral("Holger"), QStringLiteral("Rüdiger"), QStringLiteral("Jens"),    QStringLiteral("Oliver")};
// Repeated entries act as weights: five of the ten are "BRD", so half of the draws give it.
const std::vector<std::string> Nationalitaeten{"BRD", "BRD", "BRD", "BRD", "BRD", "AUT", "SUI", "NED", "DEN", "POL"};
const std::vector<QString> Verbaende{QStringLiteral("Bayern"), QStringLiteral("Westfalen"),
                                     QStringLiteral("Niedersachsen"), QStringLiteral("Baden")};

// Day first, as in the date fields of matches and persons. The stations of coaches store the year
// first instead, see tagText.
QString datumText(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

// The place of a club: one of the towns, by club number.
const QString& ortVon(std::uint16_t nummer) { return Orte[static_cast<std::size_t>(nummer - 1) % Orte.size()]; }

// Club names by club number, different for the first 192 numbers of a club file.
QString vereinsnameVon(std::uint16_t nummer) {
    // Club numbers start at 1. The term i / Orte.size() shifts the prefix by one after each pass
    // through the 24 towns; as 24 is a multiple of the 8 prefixes, a town would otherwise keep one
    // prefix and names would repeat after 24 clubs. Number 1 is "FC Altenburg", number 25 has i =
    // 24, prefix (24 + 1) % 8 = 1, and becomes "SV Altenburg".
    const std::size_t i = static_cast<std::size_t>(nummer - 1);
    return QString::fromStdString(Vereinspraefixe[(i + i / Orte.size()) % Vereinspraefixe.size()]) + u' ' +
           ortVon(nummer);
}

// The second year is padded to two digits, so 1999 gives "1999/00". Other methods cut the first
// year out of the first four characters.
QString saisonName(int jahr) { return QStringLiteral("%1/%2").arg(jahr).arg((jahr + 1) % 100, 2, 10, QChar(u'0')); }

// Takes the place in the squad, counted from 0. Places 0 and 1 are the two keepers, and
// aufstellung and feldspieler rely on finding them there.
char positionVon(int index) {
    if (index < 2) return 'T';
    if (index < 8) return 'A';
    if (index < 14) return 'M';
    return 'S';
}

// One side of a generated match.
struct Seite {
    std::uint16_t verein = 0;
    std::vector<std::uint16_t> startelf;  // keeper first
    // Place 1 is the second keeper; the field players who did not start follow.
    std::vector<std::uint16_t> bank;
    struct Wechsel {
        int positionRaus;  // 1 to 11
        int bankNummer;    // 1 to bank size
        int minute;
    };
    std::vector<Wechsel> wechsel;

    // The players on the pitch at `minute`, without the keeper.
    std::vector<std::uint16_t> feldspielerBei(int minute) const {
        // Leaves out the first of the eleven, the keeper, so goals and cards built on this list go
        // to field players.
        std::vector<std::uint16_t> spieler(startelf.begin() + 1, startelf.end());
        for (const Wechsel& w : wechsel) {
            // A substitution counts only from the minute after it. With one at minute 60, an event
            // in minute 60 can still fall to the player going off, one in minute 61 to his
            // substitute.
            if (w.minute >= minute) continue;
            const std::uint16_t raus = startelf[static_cast<std::size_t>(w.positionRaus - 1)];
            // Replacing in place keeps the list at ten players. Each substitution names a
            // different starting position, so the order in which they are applied makes no
            // difference.
            std::replace(spieler.begin(), spieler.end(), raus, bank[static_cast<std::size_t>(w.bankNummer - 1)]);
        }
        return spieler;
    }
};

// A station of a planned coach career, with the exact days it covers.
struct PlanStation {
    // The exact days decide which matches fall to the coach; the texts `beginn` and `ende` may be
    // shortened to a month or a year and are only for the file.
    QDate von;
    QDate bis;  // invalid: still in office
    std::uint16_t basisVerein = 0;  // the club as the league lists it; 0: a post without a club
    std::uint16_t verein = 0;       // the club number stored with the station
    std::uint8_t funktion = 1;
    std::uint8_t abgang = 0;
    QString beginn;  // as stored
    QString ende;
    bool benannt = false;  // the match details name the coach during it (head and interim coaches)
    // These three counts are filled by benenneTrainer, one match at a time, and stay 0 for
    // stations that matches do not name.
    int siege = 0;
    int unentschieden = 0;
    int niederlagen = 0;

    // Both end days belong to the station, and a station without an end covers each day from its
    // start on.
    bool deckt(const QDate& tag) const { return von <= tag && (!bis.isValid() || tag <= bis); }
};

// A coach while he is being planned. Coaches are passed around as their index in plan_, since that
// vector grows during planning and references into it would not last.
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
    // 0 until planeKarrieren has planned all stations and hands out the record numbers.
    std::uint16_t nummer = 0;
    int spiele = 0;

    // Free to start a station on `tag`: every station of his has ended before.
    bool frei(const QDate& tag) const {
        // An open station has no valid end and so blocks the coach, as does a station that ends on
        // `tag` itself. Fewer than 30 stations are required so that the new one makes at most 30.
        return !vergeben && stationen.size() < 30 &&
               std::all_of(stationen.begin(), stationen.end(),
                           [&tag](const PlanStation& s) { return s.bis.isValid() && s.bis < tag; });
    }
};

// Half of the twelve entries are "BRD"; the empty one produces coaches without a nationality.
const std::vector<std::string> TrainerNationen{"BRD", "BRD", "BRD", "BRD", "BRD", "BRD", "AUT",
                                               "SUI", "NED", "ITA", "CRO", ""};
const std::vector<QString> Spitznamen{QStringLiteral("Kaiser"), QStringLiteral("Bomber"), QStringLiteral("Tiger"),
                                      QStringLiteral("Don"), QStringLiteral("Ente")};

// Writes one league. erzeuge makes a league of the given options, erzeugeRunde a round that
// borrows clubs and persons from a finished league; an object is used for one of the two, once,
// because its maps, counters and daten_ only fill up.
class Generator {
public:
    // Each stream is an object of its own, so a draw from one does not shift the others. That
    // keeps the files of the basic options the same when a further option is switched on.
    // karriere_ and trainerKarriere_ start from the same state but advance apart.
    Generator(const QString& verzeichnis, const TestLiga::Optionen& o)
        : o_(o), zufall_(o.seed), extra_(o.seed ^ 0x5851F42D4C957F2Dull), karriere_(o.seed ^ 0x2545F4914F6CDD1Dull),
          trainerKarriere_(o.seed ^ 0x2545F4914F6CDD1Dull) {
        // Runs before anything touches the disk, so options that contradict each other throw
        // without leaving half a league behind.
        pruefeOptionen();
        daten_.programmPfad = pfad(verzeichnis);
        daten_.ligaName = o.ligaName;
        daten_.ligaExt = o.ligaExt;
    }

    // The order matters. The index must be saved before WaehleLiga can find the league by its
    // name, and only then is the data path known. Persons come before the seasons, whose squads
    // and matches refer to their numbers. Coach careers are planned before the seasons, because
    // matches name the coaches, but written after them, because titles are won in them.
    TestLiga::Daten erzeuge() {
        schreibeLigaIndex();
        WaehleLiga(o_.ligaName);
        daten_.datenPfad = LigaControl.DatenPfad;
        schreibeVereine();
        schreibeSpieler();
        schreibeSchiedsrichter();
        schreibeTrainer();
        if (o_.trainerKarrieren) planeKarrieren();
        for (int s = 0; s < o_.saisons; ++s) schreibeSaison(s);
        // The champions are known only once each season has been written and its final table
        // computed.
        if (o_.meister) schreibeTitel();
        if (o_.trainerKarrieren) schreibeKarrieren();
        SchliesseSaison();
        // Must run before schreibeRunden. The rounds put their files into this same directory, and
        // for an ordinary league all files of the directory are collected, so a later call would
        // count the rounds' files as this league's.
        sammleDateien();
        schreibeRunden();
        return daten_;
    }

    // A promotion or relegation round of the split season: a league linked to `basis`, whose
    // clubs, players, coaches and referees it takes over, playing 1991/92 with `vereine`.
    TestLiga::Daten erzeugeRunde(const TestLiga::Daten& basis, const std::vector<std::uint16_t>& vereine) {
        // Makes schreibeSaison leave out the squads and sammleDateien keep only the files with the
        // round's own extension.
        runde_ = true;
        schreibeLigaIndex();
        WaehleLiga(o_.ligaName);
        daten_.datenPfad = LigaControl.DatenPfad;
        for (const std::uint16_t verein : vereine) {
            const TestLiga::Namensaenderung& n = basis.namensaenderung;
            // The clubs handed in carry the numbers they play under in 1991/92, but basis.vereine
            // lists the numbers of the first season. A renamed club's new number is therefore not
            // found there, and its name comes from the name change instead.
            const bool umbenannt = n.alt != 0 && verein == n.neu;
            const auto stelle = std::find(basis.vereine.begin(), basis.vereine.end(), verein) - basis.vereine.begin();
            daten_.vereine.push_back(verein);
            daten_.vereinsNamen.push_back(umbenannt ? n.neuerName : basis.vereinsNamen[static_cast<std::size_t>(stelle)]);
            daten_.spielerDesVereins[verein] = basis.spielerDesVereins.at(verein);
            daten_.trainerDesVereins[verein] = basis.trainerDesVereins.at(verein);
            // The place stays that of the old number: ortVon applied to the new number would name
            // another town.
            ortDesVereins_[verein] = ortVon(umbenannt ? n.alt : verein);
        }
        // Only the count is needed, as the referees of a match are drawn as numbers from 1 to this
        // count.
        daten_.schiedsrichter = basis.schiedsrichter;
        schreibeSaison(0);
        SchliesseSaison();
        sammleDateien();
        return daten_;
    }

private:
    static QString pfad(const QString& verzeichnis) {
        // cleanPath drops a slash at the end, except for the root, so the result has exactly one.
        // File names are appended to it directly.
        QString p = QDir::cleanPath(verzeichnis);
        if (!p.endsWith(u'/')) p += u'/';
        return p;
    }

    // Matchdays of a double round robin: an odd count gives every club a matchday without a match.
    static int spieltageBei(int vereine) { return vereine % 2 == 0 ? 2 * (vereine - 1) : 2 * vereine; }

    // True when the league uses the club, player, referee and coach files of another league. An
    // extension that names the league itself counts as having files of its own, which is also how
    // the index marks it.
    bool verknuepft() const { return !o_.stammExt.empty() && o_.stammExt != o_.ligaExt; }

    // Checks what can be judged from the options alone; whether named leagues exist is checked in
    // schreibeLigaIndex, once the index is loaded.
    void pruefeOptionen() const {
        if (o_.saisons < 1 || o_.saisons > 60) throw std::invalid_argument("saisons: 1 to 60");
        if (o_.vereine < 4 || o_.vereine > 24) throw std::invalid_argument("vereine: 4 to 24");
        // The lower limit serves aufstellung. Of 16 players 2 are keepers and 14 field players;
        // ten of these start, and the three substitutes come from the remaining four.
        if (o_.spielerProVerein < 16 || o_.spielerProVerein > 40) {
            throw std::invalid_argument("spielerProVerein: 16 to 40");
        }
        // The squads of all clubs share one list. 24 clubs with 31 players make 744 entries and
        // pass, with 32 they make 768 and are refused.
        if (o_.vereine * o_.spielerProVerein > 750) throw std::invalid_argument("more squad entries than 750");
        // schreibeSpielDetails draws until it has four different referees and would not come to an
        // end with fewer.
        if (o_.schiedsrichter < 4) throw std::invalid_argument("schiedsrichter: at least 4");
        if (o_.ligaExt.empty() || o_.ligaExt.size() > 3 || o_.ligaName.empty() || o_.ligaName.size() > 44) {
            throw std::invalid_argument("ligaName or ligaExt too long or empty");
        }
        if (o_.ersteSaison < 1900 || o_.ersteSaison + o_.saisons > 2098) throw std::invalid_argument("ersteSaison");
        const int anzahlSpieltage = spieltageBei(o_.vereine);
        // A negative value passes and means that all matchdays are played.
        if (o_.gespielteSpieltage > anzahlSpieltage) throw std::invalid_argument("gespielteSpieltage");
        // -1 stands for no running season. 0 is a running season in which no match has been played
        // yet.
        if (o_.laufendeSaison < -1 || o_.laufendeSaison > anzahlSpieltage) {
            throw std::invalid_argument("laufendeSaison: -1 to the number of matchdays");
        }
        // The option counts seasons from 1. It starts at 2 so that the club plays at least one
        // season under its old name.
        if (o_.namensaenderung != 0 && (o_.namensaenderung < 2 || o_.namensaenderung > o_.saisons)) {
            throw std::invalid_argument("namensaenderung: 0 or 2 to saisons");
        }
        if (o_.rueckzug < 0 || o_.rueckzug > o_.saisons) throw std::invalid_argument("rueckzug: 0 to saisons");
        if (o_.relegationGegen == o_.ligaExt) throw std::invalid_argument("relegationGegen: another league");
        // The squad file keeps the entry of a player who leaves in mid-season and adds another at
        // his new club, so careers need more entries than the plain squads. Two per club is the
        // allowance.
        if (o_.karrieren && o_.vereine * (o_.spielerProVerein + 2) > 750) {
            throw std::invalid_argument("karrieren: more squad entries than 750");
        }
        // The persons are read from the player file of the other league, so this league must not
        // share a file already and cannot borrow from itself.
        if (!o_.personenAus.empty() && (verknuepft() || o_.personenAus == o_.ligaExt)) {
            throw std::invalid_argument("personenAus: a league with files of its own, another than this one");
        }
        pruefeRunden();
    }

    bool mitRunden() const { return !o_.aufstiegsrundeExt.empty() || !o_.abstiegsrundeExt.empty(); }

    // The index of season 1991/92 among the seasons; -1 when the league does not play it.
    int geteilteSaison() const {
        // With the first season 1989 and five seasons the index is 2. A league that starts in 1992
        // gets a negative difference and so -1.
        const int index = 1991 - o_.ersteSaison;
        return index >= 0 && index < o_.saisons ? index : -1;
    }

    void pruefeRunden() const {
        if (!mitRunden()) return;
        // The comparison below expects a lower-case "ü" among capitals, because only the ASCII
        // letters have been raised.
        const QString name = GrossAscii(QString::fromStdString(o_.ligaName));
        if (!name.contains(QStringLiteral("BUNDESLIGA")) ||
            !(name.contains(QStringLiteral("NORD")) || name.contains(QStringLiteral(u"SüD"))) ||
            name.contains(QStringLiteral("AUFSTIEGSR")) || name.contains(QStringLiteral("ABSTIEGSR"))) {
            throw std::invalid_argument("rounds: a league named \"Bundesliga\" with \"Nord\" or \"Süd\"");
        }
        // The longer of the two suffixes, " Aufstiegsrunde", has 15 characters with its space, and
        // the full name must keep to the same 44 as any league name.
        if (o_.ligaName.size() + 15 > 44) throw std::invalid_argument("rounds: the league's name is too long");
        if (geteilteSaison() < 0) throw std::invalid_argument("rounds: the league plays 1991/92");
        // A club that withdraws in exactly this season cannot play a round. With 12 clubs and such
        // a withdrawal 11 are left, which is refused; the option counts seasons from 1, hence the
        // + 1.
        const int aktive = o_.vereine - (o_.rueckzug == geteilteSaison() + 1 ? 1 : 0);
        if (aktive < 12) throw std::invalid_argument("rounds: 12 active clubs in 1991/92");
        if (verknuepft()) throw std::invalid_argument("rounds: the league has files of its own");
        for (const std::string& ext : {o_.aufstiegsrundeExt, o_.abstiegsrundeExt}) {
            if (!ext.empty() && (ext.size() > 3 || ext == o_.ligaExt))
                throw std::invalid_argument("rounds: an extension of its own");
        }
        // At least one extension is set when this line is reached, so equality means both are set
        // to the same one.
        if (o_.aufstiegsrundeExt == o_.abstiegsrundeExt) throw std::invalid_argument("rounds: two extensions");
    }

    // The rounds after the group season 1991/92: the first six active clubs play the promotion
    // round, the next six the relegation round.
    void schreibeRunden() {
        if (!mitRunden()) return;
        // The clubs stand in the order of their slots in the season, not of the table; the rounds
        // are filled in that order.
        const TestLiga::Saison& gruppe = daten_.saisonInhalte[static_cast<std::size_t>(geteilteSaison())];
        std::vector<std::uint16_t> aktive;
        for (const std::uint16_t verein : gruppe.vereine) {
            if (verein != gruppe.zurueckgezogen) aktive.push_back(verein);
        }
        const std::pair<std::string, const char*> runden[] = {{o_.aufstiegsrundeExt, " Aufstiegsrunde"},
                                                             {o_.abstiegsrundeExt, " Abstiegsrunde"}};
        for (std::size_t r = 0; r < 2; ++r) {
            const auto& [ext, wort] = runden[r];
            if (ext.empty()) continue;
            TestLiga::Optionen runde;
            runde.saisons = 1;
            runde.vereine = 6;
            // The factor r + 1 gives the two rounds different seeds, so they do not repeat each
            // other's results.
            runde.seed = o_.seed ^ (0xA5A5A5A5ull * (r + 1));
            runde.ersteSaison = 1991;
            runde.ligaName = o_.ligaName + wort;
            runde.ligaExt = ext;
            runde.spielerProVerein = o_.spielerProVerein;
            runde.schiedsrichter = o_.schiedsrichter;
            runde.details = o_.details;
            // Linking the round to this league makes it use the league's person files, and the
            // next line puts its own files into the league's directory.
            runde.stammExt = o_.ligaExt;
            runde.datenVerzeichnisVon = o_.ligaExt;
            // Clubs 0 to 5 go to the first round and 6 to 11 to the second, also when only the
            // second is asked for. pruefeRunden has made sure that there are twelve.
            const auto von = aktive.begin() + static_cast<std::ptrdiff_t>(6 * r);
            // The inner generator selects its own league and overwrites the global buffers. That
            // is harmless only because it runs as the last step of erzeuge.
            daten_.runden.push_back(
                Generator(daten_.programmPfad, runde).erzeugeRunde(daten_, std::vector<std::uint16_t>(von, von + 6)));
        }
    }

    // Leagues are counted from 1; entry 0 of the list is a blank. The pointer is valid only until
    // the list grows, so callers read what they need before schreibeLigaIndex appends the new
    // league.
    static const TLiga* ligaMitExt(const std::string& ext) {
        for (std::size_t i = 1; i <= LigenInListe(); ++i) {
            if (LigaListe[i].LigaExt == ext) return &LigaListe[i];
        }
        return nullptr;
    }

    // Adds the league to the index in the directory, or starts an index when there is none.
    // Several leagues can thus be generated one after another into the same directory. All checks
    // come before the first write.
    void schreibeLigaIndex() {
        SetzeBasisPfad(daten_.programmPfad);
        if (!QFileInfo::exists(daten_.programmPfad + QStringLiteral("LIGA.DAT")) || !LadeLigaDat()) {
            // A fresh list consists of the blank entry 0 alone, so that the first league gets
            // position 1.
            LigaListe.assign(1, TLiga{});
            nullen(LigaListe[0]);
            AnzahlLigen = 0;
            nullen(LigaDatKopf);
        }
        // Cuts the list to entry 0 and the leagues in use; push_back then puts the new one right
        // behind the last of them.
        LigaListe.resize(LigenInListe() + 1);
        AnzahlLigen = static_cast<std::uint16_t>(LigenInListe());
        for (std::size_t i = 1; i <= LigenInListe(); ++i) {
            if (LigaListe[i].LigaName == o_.ligaName || LigaListe[i].LigaExt == o_.ligaExt) {
                throw std::invalid_argument("a league of that name or extension is already in the index");
            }
        }
        if (verknuepft()) {
            const TLiga* stamm = ligaMitExt(o_.stammExt);
            // Links go one step only: the league linked to must own its files and not be linked
            // itself.
            if (!stamm || stamm->StammExt.sv() != stamm->LigaExt.sv()) {
                throw std::invalid_argument("stammExt: a league of the index with files of its own");
            }
        }
        if (!o_.personenAus.empty()) {
            const TLiga* andere = ligaMitExt(o_.personenAus);
            if (!andere || andere->StammExt.sv() != andere->LigaExt.sv()) {
                throw std::invalid_argument("personenAus: a league of the index with files of its own");
            }
        }
        if (!o_.relegationGegen.empty()) {
            const TLiga* andere = ligaMitExt(o_.relegationGegen);
            if (!andere) throw std::invalid_argument("relegationGegen: a league of the index");
            // Keeps the name and not the pointer, because OeffneSaison wants a name and the list
            // is about to grow.
            relegationsLiga_ = andere->LigaName.str();
        }

        const std::string verzeichnisExt = o_.datenVerzeichnisVon.empty() ? o_.ligaExt : o_.datenVerzeichnisVon;
        if (!o_.datenVerzeichnisVon.empty() && !ligaMitExt(o_.datenVerzeichnisVon)) {
            throw std::invalid_argument("datenVerzeichnisVon: a league of the index");
        }
        // The index stores a path with drive letter and backslashes, while the directory itself is
        // created below the program path further down. For the extension "B1" these are
        // "Z:\DATEN\LB1\" and DATEN/LB1. The two must name the same place.
        const std::string verzeichnis = "DATEN\\L" + verzeichnisExt + "\\";
        TLiga liga;
        nullen(liga);
        liga.LigaName = o_.ligaName;
        liga.LigaExt = o_.ligaExt;
        liga.LandKuerzel = "BRD";
        liga.SaisonendeModus = 'M';
        liga.DatenPfad = "Z:\\" + verzeichnis;
        // The league's own extension here marks it as one with files of its own; the checks above
        // look for exactly that.
        liga.StammExt = verknuepft() ? o_.stammExt : o_.ligaExt;
        liga.SpielerBilderPfad = "Z:\\BILDER\\SPIELER\\";
        liga.SchiedsrichterBilderPfad = "Z:\\BILDER\\SCHIRI\\";
        liga.TrainerBilderPfad = "Z:\\BILDER\\TRAINER\\";
        liga.ChampionBilderPfad = "Z:\\BILDER\\CHAMPION\\";
        liga.JuniorenKlasse = ' ';
        liga.FrauenLiga = o_.frauenLiga ? 1 : 0;
        liga.MeisterpokalBitmap = "NONE";
        liga.PokalsiegerpokalBitmap = "NONE";
        LigaListe.push_back(liga);
        ++AnzahlLigen;

        QDir basis(daten_.programmPfad);
        for (const char* unter : {"BILDER/SPIELER", "BILDER/SCHIRI", "BILDER/TRAINER", "BILDER/CHAMPION"}) {
            basis.mkpath(QString::fromLatin1(unter));
        }
        basis.mkpath(QStringLiteral("DATEN/L") + QString::fromStdString(verzeichnisExt));
        // WaehleLiga runs right after this method and needs the league to be in the index.
        SpeichereLigaDat();
    }

    // The club's number in season `index` (from 0): the successor from the season of the name change on.
    std::uint16_t vereinInSaison(std::uint16_t verein, int index) const {
        const TestLiga::Namensaenderung& n = daten_.namensaenderung;
        // `index` counts from 0 and the option from 1. With namensaenderung = 3 the seasons of
        // index 0 and 1 have the old number and index 2 is the first with the new one.
        return (n.alt != 0 && verein == n.alt && index + 1 >= o_.namensaenderung) ? n.neu : verein;
    }
    std::uint16_t vereinZuletzt(std::uint16_t verein) const { return vereinInSaison(verein, o_.saisons - 1); }

    // Clubs are appended to a shared club file behind those already there, with numbers going on
    // from its highest. daten_.vereine gets only the numbers of the first season; the successor of
    // a renamed club is not in it and is reached through vereinInSaison.
    void schreibeVereine() {
        ClearMannschaften();
        int belegt = 0;  // records of a shared club file already in use
        std::uint16_t hoechste = 0;
        if (verknuepft()) {
            belegt = LadeMannschaften();
            for (int i = 1; i <= belegt; ++i) hoechste = std::max(hoechste, Mannschaften[i].VereinsNummer);
        }
        // The successor record of a name change needs a place too, so it is counted in before
        // anything is filled.
        if (belegt + o_.vereine + (o_.namensaenderung > 0 ? 1 : 0) > static_cast<int>(MaxMannschaften)) {
            throw std::invalid_argument("the club file holds no more clubs");
        }
        for (int i = 1; i <= o_.vereine; ++i) {
            TMannschaft& m = Mannschaften[belegt + i];
            // Position and number are kept apart: the position goes on from the records in use,
            // the number from the highest number found.
            const auto nummer = static_cast<std::uint16_t>(hoechste + i);
            const QString name = vereinsnameVon(nummer);
            m.VereinsNummer = nummer;
            m.Name.setQ(name);
            m.Wappen = "NONE";
            m.AltesWappen = "NONE";
            daten_.vereine.push_back(m.VereinsNummer);
            daten_.vereinsNamen.push_back(name);
            ortDesVereins_[nummer] = ortVon(nummer);
        }
        if (o_.namensaenderung > 0) {
            // As the name-change dialog leaves it: a successor record with the highest number
            // plus one, linked both ways, its crest empty.
            TMannschaft& alt = Mannschaften[belegt + 1];
            // The club renamed is the first of this league, and its successor takes the record
            // behind the league's last club.
            TMannschaft& neu = Mannschaften[belegt + o_.vereine + 1];
            TestLiga::Namensaenderung& n = daten_.namensaenderung;
            n.alt = alt.VereinsNummer;
            n.neu = static_cast<std::uint16_t>(hoechste + o_.vereine + 1);
            // The first season under the new name: with the first season 1990 and namensaenderung
            // = 3 it is "1992/93".
            n.saison = saisonName(o_.ersteSaison + o_.namensaenderung - 1).toStdString();
            n.neuerName = QStringLiteral("Union ") + ortVon(n.alt);
            neu.VereinsNummer = n.neu;
            neu.Name.setQ(n.neuerName);
            neu.Vorgaenger = n.alt;
            neu.NamensaenderungSaison = n.saison;
            alt.Nachfolger = n.neu;
            ortDesVereins_[n.neu] = ortVon(n.alt);
        }
        // Saves the whole list, including the clubs of a shared file that were loaded at the
        // start. Without that loading they would be lost here.
        SpeichereMannschaften();
    }

    QString geburtsdatum(int vonJahr, int bisJahr) {
        // The day ends at 28 so that it exists in each month.
        return datumText(QDate(zufall_.zahl(vonJahr, bisJahr), zufall_.zahl(1, 12), zufall_.zahl(1, 28)));
    }

    // Player numbers are record numbers: a shared file's players come first.
    static std::uint16_t spielerImFile() {
        std::uint16_t anzahl = 0;
        // The count comes back through `anzahl`. As numbers and records run in step, it is also
        // the number of the last player, and callers add 1 for the next.
        SucheSpieler("", "", "", 'A', anzahl);
        return anzahl;
    }

    void schreibeSpieler() {
        // The numbers go on from the players of a shared file, or start at 1, and each club gets
        // an unbroken run of them.
        std::uint16_t nummer = verknuepft() ? spielerImFile() : 0;
        const std::string ersteSaison = saisonName(o_.ersteSaison).toStdString();
        const std::string letzteSaison = saisonName(o_.ersteSaison + o_.saisons - 1).toStdString();
        // Has to come before the loop, since gestalteNamen takes the shared persons from the list
        // filled here.
        if (!o_.personenAus.empty()) ladePersonen();
        for (const std::uint16_t verein : daten_.vereine) {
            for (int k = 0; k < o_.spielerProVerein; ++k) {
                ++nummer;
                ClearSpielerPuffer();
                TSpieler& s = SpielerPuffer;
                s.SpielerStatus = 'A';
                s.Reserviert1 = ' ';
                s.SpielerNummer = nummer;
                s.Spielerposition = positionVon(k);
                s.Reserviert5 = ' ';
                s.Nachname.setQ(zufall_.eines(Nachnamen));
                s.Vorname.setQ(zufall_.eines(Vornamen));
                s.Bild = "NONE";
                s.Geburtsdatum.setQ(geburtsdatum(o_.ersteSaison - 35, o_.ersteSaison - 18));
                s.Nationalitaet1 = zufall_.eines(Nationalitaeten);
                // The club as it stands after the last season, so a player of a renamed club
                // carries its new number.
                s.LetzterVerein = vereinZuletzt(verein);
                s.ImVereinSeit = ersteSaison;
                s.LetzteSaison = letzteSaison;
                // Comes after the names and birth dates have been drawn and only overwrites them.
                // The main stream therefore makes the same draws with and without the naming
                // options.
                gestalteNamen(s);
                SchreibeSpieler("Neu");
                // The order of the numbers is the order of the squad places, so each club's first
                // two are its keepers.
                daten_.spielerDesVereins[verein].push_back(nummer);
                ++daten_.spieler;
            }
        }
        ClearSpielerPuffer();
        // kader_ starts as a copy and changes with the careers, while spielerDesVereins keeps the
        // squads of the beginning.
        for (const std::uint16_t verein : daten_.vereine) kader_[verein] = daten_.spielerDesVereins[verein];
    }

    // The persons of the league `personenAus`, in an order of this league's own.
    void ladePersonen() {
        // Reading needs the other league selected; this league is selected again below, before
        // anything of its own is written.
        WaehleLigaNachExt(o_.personenAus);
        std::uint16_t anzahl = 0;
        SucheSpieler("", "", "", 'A', anzahl);
        for (std::uint16_t n = 1; n <= anzahl; ++n) {
            if (const std::optional<TSpieler> p = LeseSpieler(n)) personen_.push_back(*p);
        }
        WaehleLiga(o_.ligaName);
        // Shuffles from the back, swapping each place with one at or before it. Without this the
        // persons would arrive club by club, in the order of the other league's file.
        for (std::size_t i = personen_.size(); i > 1; --i) {
            std::swap(personen_[i - 1], personen_[static_cast<std::size_t>(karriere_.zahl(0, static_cast<int>(i) - 1))]);
        }
    }

    // The names of the `spielerIndex_`-th player of the league (counted from 0) as the options
    // for names and shared persons want them.
    void gestalteNamen(TSpieler& s) {
        const int k = spielerIndex_++;
        // Every second player takes over a person: k = 1 gets person 0, k = 3 person 1, and so on.
        // When the persons run out, the drawn names stay.
        if (!o_.personenAus.empty() && k % 2 == 1 && static_cast<std::size_t>(k / 2) < personen_.size()) {
            const TSpieler& p = personen_[static_cast<std::size_t>(k / 2)];
            s.Nachname = p.Nachname;
            s.Vorname = p.Vorname;
            s.Kuenstlername = p.Kuenstlername;
            s.Geburtsdatum = p.Geburtsdatum;
            s.NeuerName = p.NeuerName;
            s.NeuerNameAb = p.NeuerNameAb;
            s.Nationalitaet1 = p.Nationalitaet1;
            s.Nationalitaet2 = p.Nationalitaet2;
            // Of the shared persons with a later name, the first, third and so on are stored as if
            // the change had already happened: the new name is the surname and no change is
            // pending. The same person thus has different surnames in the two leagues.
            if (!p.NeuerName.empty() && (geteilteNeueNamen_++ % 2) == 0) {
                s.Nachname = p.NeuerName;
                s.NeuerName.clear();
                s.NeuerNameAb.clear();
            }
            // Shared persons skip the variations below, which would make their names or birth
            // dates differ from the other league.
            return;
        }
        if (!o_.namensvielfalt) return;
        const int n = k + 1;
        // The new name joins a surname from the list to the old one. For n = 7 that is entry 7,
        // "Becker", followed by a hyphen and the player's surname.
        if (n % 7 == 0) {
            s.NeuerName.setQ(Nachnamen[static_cast<std::size_t>(n) % Nachnamen.size()] + QStringLiteral("-") +
                             s.Nachname.q());
            // The change falls on January 1 of the middle year: a first season 1990 and five
            // seasons give "19920101".
            s.NeuerNameAb.setQ(QString::number(o_.ersteSaison + o_.saisons / 2) + QStringLiteral("0101"));
        }
        // Must stand before the line that clears first names. Player 187 is a multiple of 11 and
        // of 17, and gets a name built from the first name he then loses.
        if (n % 11 == 0) s.Kuenstlername.setQ(s.Vorname.q() + QStringLiteral("inho"));
        if (n % 13 == 0) s.Geburtsdatum.clear();
        if (n % 17 == 0) s.Vorname.clear();
    }

    // A new player of club `verein` joining in season `index`.
    std::uint16_t neuerSpieler(std::uint16_t verein, int index) {
        // The number is read from the file, so each new player must be written before the next one
        // is made. All draws here come from karriere_ and leave the main stream alone.
        const std::uint16_t nummer = static_cast<std::uint16_t>(spielerImFile() + 1);
        ClearSpielerPuffer();
        TSpieler& s = SpielerPuffer;
        s.SpielerStatus = 'A';
        s.Reserviert1 = ' ';
        s.SpielerNummer = nummer;
        s.Spielerposition = 'M';
        s.Reserviert5 = ' ';
        s.Nachname.setQ(karriere_.eines(Nachnamen));
        s.Vorname.setQ(karriere_.eines(Vornamen));
        s.Bild = "NONE";
        // The age is reckoned from the season he joins, not from the league's first: 18 to 22
        // years, by calendar year.
        s.Geburtsdatum.setQ(datumText(QDate(o_.ersteSaison + index - karriere_.zahl(18, 22), karriere_.zahl(1, 12),
                                            karriere_.zahl(1, 28))));
        s.Nationalitaet1 = karriere_.eines(Nationalitaeten);
        s.LetzterVerein = vereinZuletzt(verein);
        s.ImVereinSeit.setQ(saisonName(o_.ersteSaison + index));
        s.LetzteSaison = saisonName(o_.ersteSaison + o_.saisons - 1).toStdString();
        // New players count on in spielerIndex_, so shared persons and name variations also reach
        // those who join later.
        gestalteNamen(s);
        SchreibeSpieler("Neu");
        ClearSpielerPuffer();
        ++daten_.spieler;
        return nummer;
    }

    // Deletes a player's record as the player deletion leaves it: status "D", his number, zeros.
    static void loescheSpieler(std::uint16_t nummer) {
        // The buffer is emptied first so that nothing of another player survives in the record;
        // then only status and number are set, the number telling which record is replaced.
        ClearSpielerPuffer();
        SpielerPuffer.SpielerStatus = 'D';
        SpielerPuffer.SpielerNummer = nummer;
        SchreibeSpieler("Update");
        ClearSpielerPuffer();
    }

    // A field player (not one of the two keepers) of the squad, not `ausser`.
    std::uint16_t feldspieler(const std::vector<std::uint16_t>& kader, std::uint16_t ausser = 0) {
        std::vector<std::uint16_t> kandidaten;
        // Starts behind the two keepers. This holds over the seasons because only field players
        // are taken out of a squad, the rest keep their order, and newcomers are put at the end.
        // The squad needs at least one field player other than `ausser`.
        for (std::size_t i = 2; i < kader.size(); ++i) {
            if (kader[i] != ausser) kandidaten.push_back(kader[i]);
        }
        return kandidaten[static_cast<std::size_t>(karriere_.zahl(0, static_cast<int>(kandidaten.size()) - 1))];
    }

    static void entferne(std::vector<std::uint16_t>& kader, std::uint16_t spieler) {
        // Keeps the order of the remaining players, on which the places of the keepers depend. A
        // player who is not in the squad changes nothing.
        kader.erase(std::remove(kader.begin(), kader.end(), spieler), kader.end());
    }

    // Between season index - 1 and season index: one player moves on (or back), one leaves the
    // league, one new player joins, at every club.
    void wechsleZwischenSaisons(int index) {
        // The new season starts from the squads as they stood after last season's mid-season
        // swaps.
        kader_ = kaderNach_;
        const std::vector<std::uint16_t>& vereine = daten_.vereine;
        const std::size_t n = vereine.size();
        // The direction alternates. In the season of index 1 a player of each club moves to the
        // next club in the ring, in that of index 2 he moves back to the one before, so some
        // players return to a former club.
        const bool zurueck = index % 2 == 0;
        std::map<std::uint16_t, std::uint16_t> neueAnkunft;  // player -> the club he came from
        std::vector<std::pair<std::uint16_t, std::uint16_t>> zugaenge;  // club, player
        std::vector<std::pair<std::uint16_t, std::uint16_t>> abgaenge;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint16_t verein = vereine[i];
            const std::vector<std::uint16_t>& kader = kader_[verein];
            std::uint16_t wechsler = 0;
            std::uint16_t ziel = vereine[(i + 1) % n];
            if (zurueck) {
                ziel = vereine[(i + n - 1) % n];
                // Looks for the player who came from the target club a season ago and is still in
                // this squad. If he was swapped away in the meantime, `wechsler` stays 0 and
                // another field player goes instead.
                for (const auto& [spieler, von] : ankunft_) {
                    if (von == ziel && std::find(kader.begin() + 2, kader.end(), spieler) != kader.end()) wechsler = spieler;
                }
            }
            if (wechsler == 0) wechsler = feldspieler(kader);
            // Only moves forward are remembered. After a season of returns the list is empty, and
            // the next one starts a new round of moves.
            if (!zurueck) neueAnkunft[wechsler] = verein;
            abgaenge.emplace_back(verein, wechsler);
            zugaenge.emplace_back(ziel, wechsler);
            const std::uint16_t aufhoerer = feldspieler(kader, wechsler);
            abgaenge.emplace_back(verein, aufhoerer);
            // Every third player who stops is marked for deletion, counted over all clubs and
            // seasons. Seasons already written go on naming his number, which then belongs to a
            // deleted record.
            if (++aufhoerer_ % 3 == 0) loeschen_.push_back(aufhoerer);
        }
        // The squads are changed only when all clubs have chosen. Otherwise a player who has just
        // arrived could be picked again by the next club and move twice in one summer.
        for (const auto& [verein, spieler] : abgaenge) entferne(kader_[verein], spieler);
        for (const auto& [verein, spieler] : zugaenge) {
            kader_[verein].push_back(spieler);
            // Remembers the season of joining for the squad entry; players without a note have
            // been there since the first season.
            seit_[spieler] = index;
        }
        for (const std::uint16_t verein : vereine) {
            const std::uint16_t neu = neuerSpieler(verein, index);
            kader_[verein].push_back(neu);
            seit_[neu] = index;
        }
        for (const std::uint16_t spieler : loeschen_) loescheSpieler(spieler);
        loeschen_.clear();
        ankunft_ = neueAnkunft;
    }

    // The swaps at the middle matchday of season `index` between pairs of active clubs.
    void planeWechselInDerSaison(const TestLiga::Saison& inhalt, int index) {
        // Leaves kader_ as it is and works the swaps into the copy kaderNach_. Both are needed, as
        // the squad file and the line-ups tell apart the time before and after the middle
        // matchday.
        wechsel_.clear();
        kaderNach_ = kader_;
        // The last matchday with the old squads: of 34 matchdays, 1 to 17 use kader_ and 18 to 34
        // use kaderNach_.
        wechselTag_ = inhalt.anzahlSpieltage / 2;
        std::vector<std::uint16_t> aktive;
        for (const std::uint16_t verein : daten_.vereine) {
            // The withdrawn club is given by its number in this season, so the first-season number
            // is translated before the comparison.
            if (vereinInSaison(verein, index) != inhalt.zurueckgezogen) aktive.push_back(verein);
        }
        for (std::size_t i = aktive.size(); i > 1; --i) {
            std::swap(aktive[i - 1], aktive[static_cast<std::size_t>(karriere_.zahl(0, static_cast<int>(i) - 1))]);
        }
        static constexpr char Status[] = {'T', 'G', 'V'};
        // The shuffled clubs 0 and 1 form the first pair, 2 and 3 the second. With only three
        // active clubs the second pair is left out. A club is in one pair at most, so it gains and
        // loses one player.
        for (std::size_t paar = 0; paar < 2 && 2 * paar + 1 < aktive.size(); ++paar) {
            const std::uint16_t a = aktive[2 * paar];
            const std::uint16_t b = aktive[2 * paar + 1];
            // The leaving status moves on with season and pair: the first season has 'T' and 'G',
            // the second 'G' and 'V', the third 'V' and 'T', and so all three occur.
            const char status = Status[(static_cast<std::size_t>(index) + paar) % 3];
            const std::uint16_t x = feldspieler(kader_[a]);
            const std::uint16_t y = feldspieler(kader_[b]);
            wechsel_.push_back({x, a, b, status});
            wechsel_.push_back({y, b, a, status});
        }
        for (const Wechsel& w : wechsel_) {
            entferne(kaderNach_[w.von], w.spieler);
            kaderNach_[w.nach].push_back(w.spieler);
        }
    }

    // The club of the first season a club number stands for (a renamed club's new number).
    std::uint16_t basisVerein(std::uint16_t verein) const {
        // The way back from vereinInSaison. The career maps are keyed by the first number, so a
        // number taken from a match has to pass through here.
        const TestLiga::Namensaenderung& n = daten_.namensaenderung;
        return n.alt != 0 && verein == n.neu ? n.alt : verein;
    }

    // The squad a club plays with on a matchday of the season being written.
    const std::vector<std::uint16_t>& kaderImSpiel(std::uint16_t verein, int tag) {
        // Without careers the squads are looked up under the number the club plays with, with
        // careers under its first number. Callers that change the result must copy it, since it
        // refers to the stored squad.
        if (!o_.karrieren) return daten_.spielerDesVereins[verein];
        return (tag > wechselTag_ ? kaderNach_ : kader_)[basisVerein(verein)];
    }

    void schreibeSchiedsrichter() {
        if (verknuepft()) {
            std::vector<TSchiedsrichter> liste;
            std::uint16_t anzahl = 0;
            // A linked league writes no referees; it only learns how many there are.
            SchiedsrichterAbfrage(QString(), "Anzahl", anzahl, liste);
            if (anzahl < 4) throw std::invalid_argument("the shared referee file holds fewer than 4 referees");
            daten_.schiedsrichter = anzahl;
            return;
        }
        // Entry 0 stays unused, so position, record number and referee number are the same. The
        // match details draw a number from 1 to the count and depend on this.
        std::vector<TSchiedsrichter> liste(static_cast<std::size_t>(o_.schiedsrichter) + 1);
        ClearSchiedsrichterListe(liste);
        for (int k = 1; k <= o_.schiedsrichter; ++k) {
            TSchiedsrichter& s = liste[static_cast<std::size_t>(k)];
            s.Satznummer = static_cast<std::uint16_t>(k);
            s.SchiedsrichterStatus = 'A';
            s.SchiedsrichterFunktion = 'S';
            s.SchiedsrichterNummer = static_cast<std::uint16_t>(k);
            s.Name.setQ(zufall_.eines(Nachnamen));
            s.Vorname.setQ(zufall_.eines(Vornamen));
            s.Geburtsdatum.setQ(geburtsdatum(o_.ersteSaison - 50, o_.ersteSaison - 28));
            s.Wohnort.setQ(zufall_.eines(Orte));
            s.Verband.setQ(zufall_.eines(Verbaende));
            s.Bild = "NONE";
        }
        SchreibeSchiedsrichter("Neu", liste);
        daten_.schiedsrichter = o_.schiedsrichter;
    }

    // One coach a club; with coach careers only the draws are made, so that the other files
    // keep their bytes.
    void schreibeTrainer() {
        if (o_.trainerKarrieren) {
            for (std::size_t i = 0; i < daten_.vereine.size(); ++i) {
                zufall_.eines(Nachnamen);
                zufall_.eines(Vornamen);
                geburtsdatum(o_.ersteSaison - 60, o_.ersteSaison - 35);
            }
            return;
        }
        // Counts the records in use. A coach takes two, his own and the one with his stations, and
        // his number is one above the record number of the first. In an empty file the first coach
        // has records 0 and 1 and number 1, the second has records 2 and 3 and number 3.
        std::uint16_t satz = 0;
        if (verknuepft()) {
            std::vector<TTrainer> t;
            std::vector<TTrainerStationen> st;
            std::vector<TTrainerErfolge> e;
            TrainerAbfrage(QString(), "Anzahl", satz, t, st, e);
        }
        for (const std::uint16_t verein : daten_.vereine) {
            TTrainer trainer;
            TTrainerStationen stationen;
            TTrainerErfolge erfolge;
            nullen(trainer);
            nullen(stationen);
            nullen(erfolge);
            trainer.Datensatzart = 'T';
            trainer.Satznummer = satz;
            trainer.TrainerStatus = 'A';
            trainer.TrainerNummer = static_cast<std::uint16_t>(satz + 1);
            trainer.Nachname.setQ(zufall_.eines(Nachnamen));
            trainer.Vorname.setQ(zufall_.eines(Vornamen));
            trainer.Geburtsdatum.setQ(geburtsdatum(o_.ersteSaison - 60, o_.ersteSaison - 35));
            trainer.Bild = "NONE";
            trainer.Nationalitaet = "BRD";
            trainer.StationenSatz = static_cast<std::uint16_t>(satz + 1);
            stationen.Datensatzart = 'S';
            stationen.Satznummer = static_cast<std::uint16_t>(satz + 1);
            stationen.TrainerNummer = trainer.TrainerNummer;
            // One station from July 1 of the first season, without an end, so the coach stays
            // through all seasons.
            stationen.Stationen[1].Beginn.setQ(QString::number(o_.ersteSaison) + QStringLiteral("0701"));
            // A station still open moves to the new number of a renamed club.
            stationen.Stationen[1].VereinsNummer = vereinZuletzt(verein);
            stationen.Stationen[1].Trainerfunktion = 1;
            SchreibeTrainer("Neu", 0, trainer, stationen, erfolge);
            daten_.trainerDesVereins[verein] = trainer.TrainerNummer;
            satz = static_cast<std::uint16_t>(satz + 2);
        }
        // Later seasons look the club up under its new number, so squad and coach are entered
        // there too.
        if (const TestLiga::Namensaenderung& n = daten_.namensaenderung; n.alt != 0) {
            daten_.spielerDesVereins[n.neu] = daten_.spielerDesVereins[n.alt];
            daten_.trainerDesVereins[n.neu] = daten_.trainerDesVereins[n.alt];
        }
    }

    // ---- coach careers ----

    static QString tagText(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
    // A start on July 1 or an end on June 30 also in the month form.
    QString beginnText(const QDate& d) {
        // January 1 is written as the year alone, such as "1994". Another first of a month becomes
        // "199407" or "19940701" by the toss of a coin. The coin is only tossed on a first of a
        // month, so the dates decide how many draws are made.
        if (d.month() == 1 && d.day() == 1) return QString::number(d.year());
        if (d.day() == 1 && trainerKarriere_.zahl(0, 1) == 0) return d.toString(QStringLiteral("yyyyMM"));
        return tagText(d);
    }
    QString endeText(const QDate& d) {
        if (d.month() == 12 && d.day() == 31) return QString::number(d.year());
        // daysInMonth makes this right for months of any length, leap years included. As with the
        // start, the coin is tossed only when the day allows the short form.
        if (d.day() == d.daysInMonth() && trainerKarriere_.zahl(0, 1) == 0) return d.toString(QStringLiteral("yyyyMM"));
        return tagText(d);
    }

    // Matchdays are a week apart from August 1: matchday 3 of 1990 is August 15. schreibeSpieltage
    // reckons its dates the same way, and the two must agree, or matches would fall to the wrong
    // coach.
    static QDate spieltagsDatum(int jahr, int spieltag) { return QDate(jahr, 8, 1).addDays(7LL * (spieltag - 1)); }

    // The season (from 0, within the league's seasons) a day falls in.
    int saisonIndex(const QDate& tag) const {
        // The season changes on July 1, so May 1992 belongs to 1991/92. The result is held within
        // the league's seasons because first stations can begin up to three years before them.
        const int jahr = tag.month() >= 7 ? tag.year() : tag.year() - 1;
        return std::clamp(jahr - o_.ersteSaison, 0, o_.saisons - 1);
    }

    // Returns the position in plan_ rather than a reference, since adding a coach can move the
    // others.
    int neuerTrainer() {
        PlanTrainer t;
        t.nachname = trainerKarriere_.eines(Nachnamen);
        t.vorname = trainerKarriere_.eines(Vornamen);
        if (trainerKarriere_.zahl(1, 8) == 1) t.spitzname = trainerKarriere_.eines(Spitznamen);
        t.geburtsdatum = datumText(QDate(trainerKarriere_.zahl(o_.ersteSaison - 65, o_.ersteSaison - 32),
                                         trainerKarriere_.zahl(1, 12), trainerKarriere_.zahl(1, 28)));
        t.nationalitaet = QString::fromStdString(trainerKarriere_.eines(TrainerNationen));
        plan_.push_back(std::move(t));
        return static_cast<int>(plan_.size()) - 1;
    }

    // A coach free on `ab` other than `ausser` (the one who just left), preferring those of
    // another league; more often a new one.
    int freierOderNeuerTrainer(const QDate& ab, int ausser) {
        std::vector<int> frei;
        std::vector<int> fremd;
        for (std::size_t i = 0; i < plan_.size(); ++i) {
            if (static_cast<int>(i) == ausser || !plan_[i].frei(ab)) continue;
            frei.push_back(static_cast<int>(i));
            if (plan_[i].ausAndererLiga) fremd.push_back(static_cast<int>(i));
        }
        // A free coach from another league goes first and without a draw, so that the shared
        // persons get used.
        if (!fremd.empty()) return fremd.front();
        // The percentage is drawn only when somebody is free. A coach is then taken again on a
        // throw of up to 55, otherwise a new one is made.
        if (!frei.empty() && trainerKarriere_.zahl(1, 100) <= 55) return trainerKarriere_.eines(frei);
        return neuerTrainer();
    }

    PlanStation& beginne(int trainer, std::size_t vereinsIndex, const QDate& von, std::uint8_t funktion) {
        PlanStation st;
        st.von = von;
        st.basisVerein = daten_.vereine[vereinsIndex];
        st.funktion = funktion;
        st.beginn = beginnText(von);
        // Matches name coaches of function 1 and 3 only. Assistants with function 2 work at the
        // club at the same time and must not be taken for its coach.
        st.benannt = funktion == 1 || funktion == 3;
        std::vector<PlanStation>& stationen = plan_[static_cast<std::size_t>(trainer)].stationen;
        stationen.push_back(st);
        // The reference lasts until this coach gets another station, as his list may then move.
        // Callers use it at once.
        return stationen.back();
    }

    void beende(PlanStation& st, const QDate& bis, std::uint8_t abgang) {
        st.bis = bis;
        // Day and text are set together so that the planned and the stored end cannot drift apart.
        st.ende = endeText(bis);
        st.abgang = abgang;
    }

    // The station of club `vereinsIndex` in which its coach `trainer` is in charge now.
    PlanStation& offeneStation(int trainer, std::size_t vereinsIndex) {
        for (PlanStation& st : plan_[static_cast<std::size_t>(trainer)].stationen) {
            // Asks for `benannt` because a club can also have an assistant whose station is open.
            // Planning keeps one open, named station per club; the exception below shows that this
            // rule was broken.
            if (st.basisVerein == daten_.vereine[vereinsIndex] && !st.bis.isValid() && st.benannt) return st;
        }
        throw std::logic_error("a club without its coach");
    }

    // The coaches of another league with files of its own that have the most stations: the same
    // persons then coach in this league too.
    std::vector<PlanTrainer> trainerAndererLiga(std::size_t anzahl) {
        std::vector<PlanTrainer> gefunden;
        // A linked league shares the coach file already and needs no copies of persons.
        if (verknuepft()) return gefunden;
        for (std::size_t i = 1; i <= LigenInListe() && gefunden.empty(); ++i) {
            const TLiga liga = LigaListe[i];
            if (liga.LigaExt == o_.ligaExt || !(liga.StammExt == liga.LigaExt)) continue;
            WaehleLigaNachExt(liga.LigaExt.sv());
            std::uint16_t n = 0;
            std::vector<TTrainer> trainer(1);
            std::vector<TTrainerStationen> stationen(1);
            std::vector<TTrainerErfolge> erfolge(1);
            TrainerAbfrage(QString(), "AlleTrainer", n, trainer, stationen, erfolge);
            // Back to this league before the data are evaluated; the lists read are local and stay
            // as they are.
            WaehleLiga(o_.ligaName);
            std::vector<std::pair<int, std::size_t>> rang;  // stations, position
            for (std::size_t k = 1; k <= n; ++k) {
                int belegt = 0;
                for (std::size_t j = 1; j < stationen.size(); ++j) {
                    if (stationen[j].TrainerNummer != trainer[k].TrainerNummer) continue;
                    // Counts the stations with a start. The coaches with the longest careers are
                    // wanted, since they make the fullest case of one person in two leagues.
                    for (const TTrainerStation& st : stationen[j].Stationen) belegt += st.Beginn.empty() ? 0 : 1;
                    break;
                }
                rang.emplace_back(belegt, k);
            }
            // A stable sort leaves coaches with equally many stations in the order of the file,
            // which keeps the result the same on each run.
            std::stable_sort(rang.begin(), rang.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            for (std::size_t k = 0; k < rang.size() && k < anzahl; ++k) {
                const TTrainer& t = trainer[rang[k].second];
                // Only the personal data are taken over. Number and stations are planned afresh
                // for this league.
                PlanTrainer p;
                p.nachname = t.Nachname.q();
                p.vorname = t.Vorname.q();
                p.spitzname = t.Spitzname.q();
                p.geburtsdatum = t.Geburtsdatum.q();
                p.nationalitaet = t.Nationalitaet.q();
                p.ausAndererLiga = true;
                gefunden.push_back(std::move(p));
            }
        }
        return gefunden;
    }

    // Plans every club's coaches over the seasons and gives the coaches their numbers; the
    // coach file is written after the seasons (schreibeKarrieren).
    void planeKarrieren() {
        if (verknuepft()) {
            std::vector<TTrainer> t;
            std::vector<TTrainerStationen> st;
            std::vector<TTrainerErfolge> e;
            TrainerAbfrage(QString(), "Anzahl", trainerBasis_, t, st, e);
        }
        // These coaches must be the first in plan_: further down, club i gets the coach at
        // position i if he comes from another league.
        for (PlanTrainer& p : trainerAndererLiga(3)) plan_.push_back(std::move(p));
        const std::size_t vereine = daten_.vereine.size();
        const int spieltage = spieltageBei(o_.vereine);
        std::vector<int> chef(vereine);
        for (std::size_t i = 0; i < vereine; ++i) {
            // The first stations begin 0 to 3 years before the first season, depending on the
            // position of the club, so not all careers start on the same day.
            const QDate start(o_.ersteSaison - static_cast<int>(i % 4), 7, 1);
            chef[i] = i < plan_.size() && plan_[i].ausAndererLiga ? static_cast<int>(i) : neuerTrainer();
            beginne(chef[i], i, start, 1);
            // About half of the clubs get an assistant. Two in three of them leave on June 30 two
            // years later, the others stay without an end.
            if (trainerKarriere_.zahl(0, 1) == 0) {
                const int co = neuerTrainer();
                const QDate von(o_.ersteSaison + trainerKarriere_.zahl(0, o_.saisons - 1), 7, 1);
                PlanStation& st = beginne(co, i, von, 2);
                if (trainerKarriere_.zahl(0, 2) != 0) beende(st, QDate(von.year() + 2, 6, 30), 0);
            }
        }
        enum Ereignis { Keines, Sommer, Mitte, Winter };
        for (int s = 0; s < o_.saisons; ++s) {
            const int jahr = o_.ersteSaison + s;
            for (std::size_t i = 0; i < vereine; ++i) {
                // The draw is made for each club and season, even where the lines below replace
                // its result, so the forced changes do not shift the stream.
                int ereignis = trainerKarriere_.gewichtet(std::array<int, 4>{55, 20, 17, 8});
                // Every league shows each kind of change at least once.
                if (s == 0 && i == 0) ereignis = Winter;
                if (s == 0 && i == 1 % vereine) ereignis = Mitte;
                // With a single season the summer change falls into that one, as min gives 0.
                if (s == std::min(1, o_.saisons - 1) && i == 2 % vereine) ereignis = Sommer;
                PlanStation& alt = offeneStation(chef[i], i);
                QDate ende;
                QDate neu;
                std::uint8_t abgang = 0;
                // A summer change ends the old station on the day before the season and starts the
                // next on its first day, so no match is without a coach.
                if (ereignis == Sommer) {
                    ende = QDate(jahr, 6, 30);
                    neu = QDate(jahr, 7, 1);
                    abgang = static_cast<std::uint8_t>(trainerKarriere_.eines(std::vector<int>{0, 3, 7, 2}));
                } else if (ereignis == Winter) {
                    ende = QDate(jahr, 12, 31);
                    neu = QDate(jahr + 1, 1, 1);
                    abgang = static_cast<std::uint8_t>(trainerKarriere_.eines(std::vector<int>{2, 3, 5}));
                } else if (ereignis == Mitte) {
                    // Say the chosen matchday is on day 0. The old coach ends on day 1, the
                    // interim coach serves from day 2 to 15 and has the matchdays of day 7 and 14,
                    // and the successor starts on day 16. Stopping three matchdays before the last
                    // leaves the successor at least one match.
                    const QDate tag = spieltagsDatum(jahr, trainerKarriere_.zahl(2, spieltage - 3));
                    ende = tag.addDays(1);
                    neu = tag.addDays(16);
                    abgang = static_cast<std::uint8_t>(trainerKarriere_.eines(std::vector<int>{1, 1, 1, 6, 3}));
                }
                // A station that would end on or before the day it began is left alone. So a club
                // whose coach starts on July 1 of the first season has no summer change in that
                // season.
                if (ereignis == Keines || !(alt.von < ende)) continue;
                // Closes the old station before a successor is sought: finding one can enlarge
                // plan_, after which `alt` must not be used.
                beende(alt, ende, abgang);
                const int bisher = chef[i];
                if (ereignis == Mitte) {
                    const int interim = freierOderNeuerTrainer(ende.addDays(1), bisher);
                    beende(beginne(interim, i, ende.addDays(1), 3), neu.addDays(-1), 7);
                }
                // Only the coach who has just left is excluded. The interim coach ended the day
                // before and is free again, so he may be given the post for good.
                chef[i] = freierOderNeuerTrainer(neu, bisher);
                beginne(chef[i], i, neu, 1);
            }
        }
        planeVerbandsposten();
        for (std::size_t i = 0; i < vereine; ++i) daten_.trainerDesVereins[daten_.vereine[i]] = 0;
        for (std::size_t k = 0; k < plan_.size(); ++k) {
            PlanTrainer& t = plan_[k];
            // Two records per coach, as in schreibeTrainer: without a shared file the numbers are
            // 1, 3, 5 and so on. Coaches must later be written in the order of plan_ for these
            // numbers to be right.
            t.nummer = static_cast<std::uint16_t>(trainerBasis_ + 2 * k + 1);
            for (PlanStation& st : t.stationen) {
                if (st.basisVerein == 0) continue;
                // A station still open moves to the new number of a renamed club.
                st.verein = st.bis.isValid() ? vereinInSaison(st.basisVerein, saisonIndex(st.von))
                                             : vereinZuletzt(st.basisVerein);
                // The club's coach is the one whose named station has no end. The entries were set
                // to 0 before, so none is left over from elsewhere.
                if (st.benannt && !st.bis.isValid()) daten_.trainerDesVereins[st.basisVerein] = t.nummer;
            }
        }
        if (const TestLiga::Namensaenderung& n = daten_.namensaenderung; n.alt != 0) {
            daten_.trainerDesVereins[n.neu] = daten_.trainerDesVereins[n.alt];
        }
    }

    // A national-association post as one coach's latest post and as another's earlier one, and a
    // post abroad with a title won there.
    void planeVerbandsposten() {
        const auto ersteVon = [this](std::size_t k) { return plan_[k].stationen.front().von; };
        std::optional<std::size_t> letzter;
        for (std::size_t k = 0; k < plan_.size(); ++k) {
            const PlanTrainer& t = plan_[k];
            // Asking for a day in the far future finds the coaches whose stations have all ended.
            // Those with one station or from another league are left out.
            if (t.stationen.size() < 2 || t.ausAndererLiga || !t.frei(QDate(9999, 1, 1))) continue;
            if (!letzter || plan_[*letzter].stationen.back().bis < t.stationen.back().bis) letzter = k;
        }
        if (letzter) {
            PlanTrainer& t = plan_[*letzter];
            PlanStation st;
            // Starts on January 1 after the last station ended, so the two cannot overlap. No club
            // is set, and the station stays open.
            st.von = QDate(t.stationen.back().bis.year() + 1, 1, 1);
            st.beginn = QString::number(st.von.year());
            st.funktion = 9;
            t.stationen.push_back(st);
            t.vergeben = true;
        }
        std::vector<std::size_t> andere;
        for (std::size_t k = 0; k < plan_.size(); ++k) {
            // Comparing with an empty `letzter` counts as unequal, so without such a coach nobody
            // is left out.
            if (k != letzter && !plan_[k].stationen.empty() && !plan_[k].ausAndererLiga) andere.push_back(k);
        }
        // Coaches who started last come first. The starts are read before stations are put in
        // front of them, which would change the value compared.
        std::stable_sort(andere.begin(), andere.end(), [&](std::size_t a, std::size_t b) { return ersteVon(a) > ersteVon(b); });
        if (!andere.empty()) {
            PlanTrainer& t = plan_[andere[0]];
            const int erstes = ersteVon(andere[0]).year();
            PlanStation st;
            // For a first station in 1990 the post lasts from 1984 to 1988 and so ends before it.
            // Inserted at the front, it keeps the stations in order of time.
            st.von = QDate(erstes - 6, 1, 1);
            st.bis = QDate(erstes - 2, 12, 31);
            st.beginn = QString::number(erstes - 6);
            st.ende = QString::number(erstes - 2);
            st.funktion = 9;
            st.abgang = 2;
            t.stationen.insert(t.stationen.begin(), st);
        }
        if (andere.size() >= 2) {
            PlanTrainer& t = plan_[andere[1]];
            const int erstes = ersteVon(andere[1]).year();
            PlanStation st;
            // For a first station in 1990 this gives "198607" to "198906", and the title below
            // gets the year 1989, within the station.
            st.von = QDate(erstes - 4, 7, 1);
            st.bis = QDate(erstes - 1, 6, 30);
            st.beginn = st.von.toString(QStringLiteral("yyyyMM"));
            st.ende = st.bis.toString(QStringLiteral("yyyyMM"));
            st.funktion = 99;
            t.stationen.insert(t.stationen.begin(), st);
            TTrainerErfolg erfolg;
            nullen(erfolg);
            erfolg.Jahr.setQ(QString::number(erstes - 1));
            erfolg.Ausland = 1;
            erfolg.Titel[0] = 1;
            t.erfolge.push_back(erfolg);
        }
    }

    // The coach in charge of the club `verein` (as the match names it) on the match's day, who
    // gets the match in the station's record; 0 when none is.
    std::uint16_t benenneTrainer(const TSpielpaarung& p, bool heim) {
        const std::uint16_t verein = heim ? p.HeimVerein : p.GastVerein;
        const TestLiga::Namensaenderung& n = daten_.namensaenderung;
        const std::uint16_t basis = (n.alt != 0 && verein == n.neu) ? n.alt : verein;
        // The match's own date decides, not the matchday, so the plan and the fixture list meet in
        // the calendar.
        const QDate tag = QDate::fromString(p.Datum.q(), QStringLiteral("ddMMyyyy"));
        for (PlanTrainer& t : plan_) {
            for (PlanStation& st : t.stationen) {
                // Interim and head coach do not overlap, so the first station that fits is the
                // only one. The match is counted here as well: a second call for the same match
                // and side would enter it twice.
                if (!st.benannt || st.basisVerein != basis || !st.deckt(tag)) continue;
                const int eigene = heim ? p.HeimTore : p.GastTore;
                const int andere = heim ? p.GastTore : p.HeimTore;
                (eigene > andere ? st.siege : eigene == andere ? st.unentschieden : st.niederlagen)++;
                ++t.spiele;
                return t.nummer;
            }
        }
        return 0;
    }

    // The champion's title for the coach in charge at the last matchday of season `index`.
    void vergibMeistertitel(int index, std::uint16_t meister) {
        const TestLiga::Namensaenderung& n = daten_.namensaenderung;
        const std::uint16_t basis = (n.alt != 0 && meister == n.neu) ? n.alt : meister;
        const int jahr = o_.ersteSaison + index;
        // The title belongs to whoever is in charge on the last matchday, even if he came during
        // the season.
        const QDate tag = spieltagsDatum(jahr, spieltageBei(o_.vereine));
        for (PlanTrainer& t : plan_) {
            for (const PlanStation& st : t.stationen) {
                if (!st.benannt || st.basisVerein != basis || !st.deckt(tag)) continue;
                TTrainerErfolg erfolg;
                nullen(erfolg);
                erfolg.Jahr.setQ(QString::number(jahr + 1));
                // The title keeps the number the club had in that season, while the search uses
                // its first number.
                erfolg.VereinsNummer = meister;
                erfolg.Titel[0] = 1;
                t.erfolge.push_back(erfolg);
                return;
            }
        }
    }

    // The planned coaches as the coach editors store them: coach and stations record, the
    // latest station first; then the successes records of those with titles, the latest year
    // first.
    void schreibeKarrieren() {
        std::vector<TTrainer> trainer(plan_.size());
        std::vector<TTrainerStationen> stationen(plan_.size());
        for (std::size_t k = 0; k < plan_.size(); ++k) {
            PlanTrainer& p = plan_[k];
            // Turns the order of time around. The planning methods expect the earliest station
            // first, so this must come after all of them.
            std::stable_sort(p.stationen.begin(), p.stationen.end(),
                             [](const PlanStation& a, const PlanStation& b) { return a.von > b.von; });
            std::stable_sort(p.erfolge.begin(), p.erfolge.end(), [](const TTrainerErfolg& a, const TTrainerErfolg& b) {
                return a.Jahr.sv() > b.Jahr.sv();
            });
            TTrainer& t = trainer[k];
            nullen(t);
            t.Datensatzart = 'T';
            // The coach's record is one below his number and the stations' record equal to it,
            // which matches the numbers handed out in planeKarrieren.
            t.Satznummer = static_cast<std::uint16_t>(p.nummer - 1);
            t.TrainerStatus = 'A';
            t.TrainerNummer = p.nummer;
            t.Nachname.setQ(p.nachname);
            t.Vorname.setQ(p.vorname);
            t.Spitzname.setQ(p.spitzname);
            t.Geburtsdatum.setQ(p.geburtsdatum);
            t.Bild = "NONE";
            t.Nationalitaet.setQ(p.nationalitaet);
            t.StationenSatz = p.nummer;
            TTrainerStationen& s = stationen[k];
            nullen(s);
            s.Datensatzart = 'S';
            s.Satznummer = p.nummer;
            s.TrainerNummer = p.nummer;
            for (std::size_t j = 0; j < p.stationen.size(); ++j) {
                const PlanStation& ps = p.stationen[j];
                TTrainerStation& st = s.Stationen[static_cast<long long>(j) + 1];
                st.Beginn.setQ(ps.beginn);
                st.Ende.setQ(ps.ende);
                st.VereinsNummer = ps.verein;
                st.Trainerfunktion = ps.funktion;
                st.Trainerabgang = ps.abgang;
            }
            TTrainerErfolge keine;
            nullen(keine);
            // All coaches are written without successes at first. This keeps the pairs of records
            // together without gaps; a successes record in between would shift the numbers of the
            // coaches behind it.
            SchreibeTrainer("Neu", 0, t, s, keine);
        }
        // The first record behind the pairs. Three coaches in an empty file use records 0 to 5, so
        // the successes begin at 6.
        std::uint16_t naechster = static_cast<std::uint16_t>(trainerBasis_ + 2 * plan_.size());
        for (std::size_t k = 0; k < plan_.size(); ++k) {
            const PlanTrainer& p = plan_[k];
            if (p.erfolge.empty()) continue;
            TTrainerErfolge e;
            nullen(e);
            e.Datensatzart = 'E';
            e.Satznummer = naechster;
            e.TrainerNummer = p.nummer;
            // At most 30 titles fit in; with the latest first, it would be the oldest that are
            // left out.
            for (std::size_t j = 0; j < p.erfolge.size() && j < 30; ++j) e.Erfolge[static_cast<long long>(j) + 1] = p.erfolge[j];
            // The link must be in the stations record before the update below saves it.
            stationen[k].ErfolgeSatz = naechster++;
            SchreibeTrainer("Update", 0, trainer[k], stationen[k], e);
        }
        // What tests compare with comes from the plan and not from the files, so it does not hide
        // errors of the writing code. The stations are in the stored order by now.
        for (const PlanTrainer& p : plan_) {
            TestLiga::TrainerKarriere k;
            k.nummer = p.nummer;
            k.nachname = p.nachname;
            k.vorname = p.vorname;
            k.spitzname = p.spitzname;
            k.geburtsdatum = p.geburtsdatum;
            k.nationalitaet = p.nationalitaet;
            k.ausAndererLiga = p.ausAndererLiga;
            for (const PlanStation& ps : p.stationen) {
                k.stationen.push_back({ps.beginn, ps.ende, ps.verein, ps.funktion, ps.abgang, ps.siege, ps.unentschieden,
                                       ps.niederlagen});
            }
            k.erfolge = p.erfolge;
            k.spiele = p.spiele;
            daten_.trainerKarrieren.push_back(std::move(k));
        }
    }

    // The final standard table of the open season with its rulings and bonus points, rows 1 to n.
    static std::vector<TTabellenZeile> endtabelle(bool entscheidungsspiele) {
        // Works on the season that is open, so the caller has to open it first. With
        // `entscheidungsspiele` the matches of the relegation file are counted in, without them
        // the table is that of the matchdays alone.
        TabellenQuellen quellen;
        TTabellenStand stand = TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Standard, SaisonDaten.AnzahlSpieltage, quellen);
        if (entscheidungsspiele) ZaehleRelegationsspiele(stand.Tabelle);
        return stand.Tabelle;
    }

    static void oeffne(const std::string& liga, const std::string& saison) {
        // A season just written has to open; if not, the data are useless for the test and
        // generating stops.
        if (!OeffneSaison(liga, saison)) throw std::runtime_error("a generated season does not open");
    }

    // The club on third place of the other league's final table of `saison`; 0 unless that
    // season is there and complete.
    std::uint16_t relegationsgegner(const std::string& saison) const {
        if (relegationsLiga_.empty()) return 0;
        std::uint16_t gegner = 0;
        // Each condition guards the next step: the season must open, have a third place and be
        // played to its end.
        if (OeffneSaison(relegationsLiga_, saison) && SaisonDaten.AnzahlVereine >= 3 &&
            SaisonDaten.AktuellerSpieltag == SaisonDaten.AnzahlSpieltage && SaisonDaten.AnzahlSpieltage > 0) {
            gegner = endtabelle(true)[3].VereinsNummer;
        }
        // Opening the other league has replaced the season in the global buffers. The method must
        // therefore run before schreibeSaison fills them, and it selects this league again.
        SchliesseSaison();
        WaehleLiga(o_.ligaName);
        return gegner;
    }

    void schreibeSaison(int index) {
        // Squads change between seasons, so there is nothing to do before the first one.
        if (o_.karrieren && index > 0) wechsleZwischenSaisons(index);
        const int jahr = o_.ersteSaison + index;
        const std::string saison = saisonName(jahr).toStdString();
        daten_.saisons.push_back(saison);
        const int n = o_.vereine;
        const int anzahlSpieltage = spieltageBei(n);
        // Only the last season can be a running one; those before it follow gespielteSpieltage.
        const bool laufend = index == o_.saisons - 1 && o_.laufendeSaison >= 0;
        const int gespielt = laufend ? o_.laufendeSaison
                                     : (o_.gespielteSpieltage < 0 ? anzahlSpieltage : o_.gespielteSpieltage);

        TestLiga::Saison inhalt;
        inhalt.name = saison;
        for (const std::uint16_t verein : daten_.vereine) inhalt.vereine.push_back(vereinInSaison(verein, index));
        inhalt.aktiveVereine = n;
        if (o_.rueckzug == index + 1) {
            // The club in the last slot withdraws. It keeps slot and fixtures, but its matches are
            // annulled and it gets no squad.
            inhalt.zurueckgezogen = inhalt.vereine.back();
            inhalt.aktiveVereine = n - 1;
        }
        inhalt.anzahlSpieltage = anzahlSpieltage;
        inhalt.aktuellerSpieltag = gespielt;
        // A running season does not count as complete even when all its matchdays are played, so
        // it has no champion and no relegation matches.
        inhalt.abgeschlossen = gespielt == anzahlSpieltage && !laufend;
        // Comes before SaisonDaten is filled below, because it opens a season of another league in
        // the same buffers.
        const std::uint16_t gegner = inhalt.abgeschlossen ? relegationsgegner(saison) : 0;
        if (o_.karrieren) planeWechselInDerSaison(inhalt, index);

        nullen(SaisonDaten);
        ClearSaisonDaten();
        TSaisonDaten& sd = SaisonDaten;
        sd.LigaExt = o_.ligaExt;
        sd.Saison = saison;
        // Counts the active clubs only. After a withdrawal the full count is kept in
        // ZweiteVereinsanzahl, and the last slot is marked 'R'.
        sd.AnzahlVereine = static_cast<std::uint8_t>(inhalt.aktiveVereine);
        sd.AnzahlAbsteiger = 2;
        sd.UEFACupPlaetze = 2;
        sd.ChampionsLeaguePlaetze = 2;
        sd.SaisonendeModus = 'M';
        sd.Punktesystem = "310";
        sd.Doppelrunde = 'N';
        sd.AnzahlSpieltage = static_cast<std::uint8_t>(anzahlSpieltage);
        sd.AktuellerSpieltag = static_cast<std::uint8_t>(gespielt);
        // Rounded up, as an odd number of clubs has one more row for the idle club: five clubs
        // give 3 rows.
        sd.SpieleProSpieltag = static_cast<std::uint8_t>((n + 1) / 2);
        sd.AuswechslungenProSpiel = 3;
        for (int slot = 1; slot <= n; ++slot) {
            sd.VereinsNummern[slot] = inhalt.vereine[static_cast<std::size_t>(slot - 1)];
        }
        if (inhalt.zurueckgezogen != 0) {
            sd.ZweiteVereinsanzahl = static_cast<std::uint8_t>(n);
            sd.VereinsStatus[n] = 'R';
        }
        int paarungen = 0;
        if (gegner != 0) {
            // The place is the third from the bottom: with 18 active clubs it is 16, just above
            // the two that go down. schreibeRelegation picks the club by the same formula, so both
            // have to change together.
            sd.Relegation[++paarungen] = {static_cast<std::uint8_t>(inhalt.aktiveVereine - 2), {}, 3};
            sd.Relegation[paarungen].AndereLigaExt = o_.relegationGegen;
        }
        if (inhalt.abgeschlossen && o_.entscheidungsspiel) {
            sd.Relegation[++paarungen] = {1, {}, 2};
            sd.Relegation[paarungen].AndereLigaExt = o_.ligaExt;
        }
        // The save functions get no season as argument; it is set here before the first of them
        // runs.
        LigaControl.Saison = saison;
        SpeichereSaisonDaten();

        // A round plays with the squad of the league it belongs to.
        if (!runde_ && o_.karrieren) {
            schreibeKarrierenKader(inhalt, index);
        } else if (!runde_) {
            schreibeKader(inhalt);
        }
        // Fixtures and results first: kick-off times, match details, rulings, bonus points and
        // cautions are all taken from the matches in Spieltage.
        schreibeSpieltage(inhalt, jahr, gespielt, laufend);
        schreibeAnstosszeiten(saison);
        if (o_.details) schreibeDetails(saison);
        if (o_.urteile) schreibeUrteile(inhalt);
        if (o_.bonuspunkte) schreibeBonuspunkte(inhalt);
        if (o_.vereinsVerwarnungen) schreibeVereinsVerwarnungen(inhalt);
        if (paarungen > 0 || (inhalt.abgeschlossen && (o_.meister || o_.trainerKarrieren))) {
            // The final table depends on rulings and bonus points as well. The season is therefore
            // opened again from its files and the program computes the table itself.
            oeffne(o_.ligaName, saison);
            if (paarungen > 0) schreibeRelegation(inhalt, gegner);
            // Computed after the relegation file is written, so a decider between the first two
            // can settle the title.
            inhalt.meister = inhalt.abgeschlossen ? endtabelle(true)[1].VereinsNummer : 0;
            SchliesseSaison();
            WaehleLiga(o_.ligaName);
        }
        // Must come before `inhalt` is moved away in the next line.
        if (o_.trainerKarrieren && inhalt.meister != 0) vergibMeistertitel(index, inhalt.meister);
        daten_.saisonInhalte.push_back(std::move(inhalt));
    }

    void schreibeKader(const TestLiga::Saison& inhalt) {
        for (TKaderEintrag& e : Kader) nullen(e);
        ClearKader();
        long long eintrag = 0;
        const std::string ersteSaison = saisonName(o_.ersteSaison).toStdString();
        for (const std::uint16_t verein : inhalt.vereine) {
            // A withdrawn club has no entries; `eintrag` is not raised for it, so the list stays
            // without gaps.
            if (verein == inhalt.zurueckgezogen) continue;
            const std::vector<std::uint16_t>& spieler = daten_.spielerDesVereins[verein];
            for (std::size_t k = 0; k < spieler.size(); ++k) {
                TKaderEintrag& e = Kader[++eintrag];
                e.KaderStatus = 'A';
                // A blank in the league's first season, 'M' in those after it, where the players
                // were in the squad before.
                e.KaderKennung = inhalt.name == ersteSaison ? ' ' : 'M';
                e.VereinsNummer = verein;
                e.SpielerNummer = spieler[k];
                e.ImVereinSeit = ersteSaison;
                e.Trikotnummer = static_cast<std::uint8_t>(k + 1);
                e.Spielerposition = positionVon(static_cast<int>(k));
            }
        }
        SpeichereKader();
    }

    // The squads of a season with careers: per club its players before the middle matchday
    // (status "A", or the leaving status of a player it gives away then), then the players it
    // gets then ("A" joined during the season, "R").
    void schreibeKarrierenKader(const TestLiga::Saison& inhalt, int index) {
        for (TKaderEintrag& e : Kader) nullen(e);
        ClearKader();
        long long eintrag = 0;
        const bool ersteSaison = index == 0;
        const auto neuerEintrag = [&](std::uint16_t verein, std::uint16_t spieler, char status, char kennung, int platz) {
            TKaderEintrag& e = Kader[++eintrag];
            e.KaderStatus = status;
            e.KaderKennung = kennung;
            e.VereinsNummer = verein;
            e.SpielerNummer = spieler;
            const auto seit = seit_.find(spieler);
            // A player without a note in seit_ has been at his club since the first season.
            e.ImVereinSeit.setQ(saisonName(o_.ersteSaison + (seit == seit_.end() ? 0 : seit->second)));
            e.Trikotnummer = static_cast<std::uint8_t>(platz + 1);
            e.Spielerposition = positionVon(platz);
        };
        for (const std::uint16_t basis : daten_.vereine) {
            // Squads are found under the first number and stored under the number of this season.
            const std::uint16_t verein = vereinInSaison(basis, index);
            if (verein == inhalt.zurueckgezogen) continue;
            const std::vector<std::uint16_t>& kader = kader_[basis];
            for (std::size_t k = 0; k < kader.size(); ++k) {
                char status = 'A';
                for (const Wechsel& w : wechsel_) {
                    // Checks the club as well as the player, so that only the entry at the club he
                    // leaves gets the leaving status.
                    if (w.spieler == kader[k] && w.von == basis) status = w.status;
                }
                neuerEintrag(verein, kader[k], status, ersteSaison ? ' ' : 'M', static_cast<int>(k));
            }
            // Those who join go on with the shirt numbers behind the squad: with 20 players the
            // newcomer gets 21.
            int platz = static_cast<int>(kader.size());
            for (const Wechsel& w : wechsel_) {
                if (w.nach == basis) neuerEintrag(verein, w.spieler, 'A', 'R', platz++);
            }
        }
        SpeichereKader();
    }

    void schreibeSpieltage(const TestLiga::Saison& inhalt, int jahr, int gespielt, bool laufend) {
        const int zeilen = (o_.vereine + 1) / 2;
        for (TSpieltag& st : Spieltage) nullen(st);
        ClearSpieltage();
        // An odd count plays the circle with a blank: the club paired with it is idle that
        // matchday and takes the last slot without an away club.
        std::vector<std::uint16_t> reihe = inhalt.vereine;
        // The 0 makes the count even, so the scheme below works for any number of clubs.
        if (reihe.size() % 2 == 1) reihe.push_back(0);
        const int m = static_cast<int>(reihe.size());
        const int hinrunde = m - 1;
        std::uint16_t spielnummer = 0;
        const QDate start(jahr, 8, 1);
        for (int runde = 0; runde < hinrunde; ++runde) {
            for (int halb = 0; halb < 2; ++halb) {
                // Each round of the circle fills two matchdays at once, one in each half. With 18
                // clubs round 0 gives matchdays 1 and 18.
                const int tag = runde + 1 + halb * hinrunde;
                TSpieltag& st = Spieltage[tag];
                const QString datum = datumText(start.addDays(7LL * (tag - 1)));
                st.Spieltagnummer = static_cast<std::uint8_t>(tag);
                st.Datum.setQ(datum);
                int zeile = 0;
                std::uint16_t spielfrei = 0;
                for (int j = 0; j < m / 2; ++j) {
                    std::uint16_t heim = reihe[static_cast<std::size_t>(j)];
                    std::uint16_t gast = reihe[static_cast<std::size_t>(m - 1 - j)];
                    if (heim == 0 || gast == 0) {
                        // One of the two is 0, so the sum is the number of the idle club.
                        spielfrei = static_cast<std::uint16_t>(heim + gast);
                        continue;
                    }
                    // Alternates home and away by round and row; otherwise the club fixed in first
                    // place would play at home all through the first half. The next line turns the
                    // match round for the second half.
                    if ((runde + j) % 2 == 1) std::swap(heim, gast);
                    if (halb == 1) std::swap(heim, gast);
                    TSpielpaarung& p = st.Paarungen[++zeile];
                    p.HeimVerein = heim;
                    p.GastVerein = gast;
                    p.Datum.setQ(datum);
                }
                // Put behind the real matches, so loops over half the number of clubs do not meet
                // the idle row.
                if (spielfrei != 0) {
                    TSpielpaarung& p = st.Paarungen[++zeile];
                    p.HeimVerein = spielfrei;
                    p.Datum.setQ(datum);
                }
            }
            // The first club stays and the others move on by one: 1 2 3 4 becomes 1 4 2 3, then 1
            // 3 4 2. Pairing the outer places inwards then brings each pair together once in a
            // half.
            std::rotate(reihe.begin() + 1, reihe.end() - 1, reihe.end());
        }
        // The weights add up to 100 and can be read as percentages: no goal in 24, one in 33, six
        // in 1 of 100.
        static constexpr std::array<int, 7> torGewichte{24, 33, 22, 12, 5, 3, 1};
        // A second pass, since the first fills the two halves side by side. Going through the
        // matchdays in order makes match numbers and goal draws follow the calendar.
        for (int tag = 1; tag <= spieltageBei(o_.vereine); ++tag) {
            // In a season still running, the first match of every third matchday before the
            // current one is postponed.
            bool verlegen = laufend && tag < gespielt && tag % 3 == 0;
            for (int j = 1; j <= zeilen; ++j) {
                TSpielpaarung& p = Spieltage[tag].Paarungen[j];
                // Idle rows and annulled matches get a number too, so the numbers depend on the
                // fixtures alone and not on what was played.
                p.Spielnummer = ++spielnummer;
                const bool spielfrei = p.GastVerein == 0;
                const bool annulliert = inhalt.zurueckgezogen != 0 && (p.HeimVerein == inhalt.zurueckgezogen ||
                                                                       p.GastVerein == inhalt.zurueckgezogen);
                const bool verlegt = verlegen && !spielfrei && !annulliert;
                // Clears the flag so that only one match of the matchday is postponed.
                if (verlegt) verlegen = false;
                if (annulliert) {
                    // Annulled matches take status 2 and draw no goals. Played ones take status 1,
                    // and all others keep 0 from the clearing of the buffer.
                    p.Spielstatus = 2;
                } else if (tag <= gespielt && !spielfrei && !verlegt) {
                    p.HeimTore = static_cast<std::uint8_t>(zufall_.gewichtet(torGewichte));
                    p.GastTore = static_cast<std::uint8_t>(zufall_.gewichtet(torGewichte));
                    p.Spielstatus = 1;
                }
                // The attendance is still 0 here; schreibeDetails enters it when details are
                // written.
                daten_.spiele.push_back({inhalt.name, tag, p.Spielnummer, p.HeimVerein, p.GastVerein, p.HeimTore,
                                         p.GastTore, 0, p.Spielstatus == 1, p.Spielstatus});
            }
        }
        SpeichereSpieltage();
    }

    void schreibeAnstosszeiten(const std::string& saison) {
        TSpielplanZusatz zusatz;
        zusatz.Oeffnen(saison, o_.ligaExt, LigaControl.DatenPfad);
        // Only the first matchday gets entries, and halving rounds down, so the row of an idle
        // club is not reached.
        for (int j = 1; j <= o_.vereine / 2; ++j) {
            const TSpielpaarung& p = Spieltage[1].Paarungen[j];
            TSpielplanZusatzEintrag e = TSpielplanZusatz::LeererEintrag();
            e.SpielNummer = p.Spielnummer;
            e.Spieltag = 1;
            e.HeimVerein = p.HeimVerein;
            e.AnstossStunde = j == 1 ? "18" : "15";
            e.AnstossMinute = "30";
            // The map also knows the new number of a renamed club. at() throws for an unknown
            // number instead of inventing an empty place.
            e.Spielort.setQ(QStringLiteral("Stadion ") + ortDesVereins_.at(p.HeimVerein));
            e.IstStandardOrt = 1;
            zusatz.Speichern(e);
        }
    }

    // The `nr`-th played match (from 1) of the matchday; none when it has fewer.
    static const TSpielpaarung* gespieltesSpiel(int tag, int nr) {
        for (int j = 1; j <= SaisonDaten.SpieleProSpieltag; ++j) {
            const TSpielpaarung& p = Spieltage[tag].Paarungen[j];
            // `nr` goes down only for played matches, as the second condition is not reached for
            // the others. The pointer leads into the global fixture list and is valid until that
            // is filled again.
            if (p.Spielstatus == 1 && --nr == 0) return &p;
        }
        return nullptr;
    }

    // Rulings of six kinds: points and goals deducted, a forced relegation, and three matches
    // counted otherwise; none about a withdrawn club.
    void schreibeUrteile(TestLiga::Saison& inhalt) {
        const int bis = inhalt.aktuellerSpieltag;
        if (bis < 1) return;
        TSportgericht urteile;
        urteile.Oeffnen(inhalt.name, o_.ligaExt, LigaControl.DatenPfad);
        // Writes the ruling and notes it for the tests in one step, so the two lists stay the
        // same.
        const auto hinzu = [&](const TUrteil& u) {
            if (!urteile.Hinzufuegen(u)) throw std::runtime_error("a ruling was refused");
            inhalt.urteile.push_back(u);
        };
        const auto vereinsUrteil = [&](std::uint8_t art, int tag, std::size_t slot) {
            TUrteil u = TSportgericht::LeererEintrag();
            u.Urteilsart = art;
            u.Spieltag = static_cast<std::uint8_t>(tag);
            u.Verein1 = inhalt.vereine[slot];
            return u;
        };
        std::set<std::uint16_t> spiele;
        const auto spielUrteil = [&](std::uint8_t art, int tag, int nr) -> std::optional<TUrteil> {
            const TSpielpaarung* p = gespieltesSpiel(std::min(tag, bis), nr);
            // Gives nothing when the matchday has too few played matches or the match already has
            // a ruling. Early in a season the wished matchday is replaced by the last one played.
            if (!p || !spiele.insert(p->Spielnummer).second) return std::nullopt;
            TUrteil u = TSportgericht::LeererEintrag();
            u.Urteilsart = art;
            u.Spieltag = static_cast<std::uint8_t>(std::min(tag, bis));
            u.Verein1 = p->HeimVerein;
            u.Verein2 = p->GastVerein;
            u.SpielNummer = p->Spielnummer;
            u.Tore1 = p->HeimTore;
            u.Tore2 = p->GastTore;
            return u;
        };

        if (inhalt.vereine[1] != inhalt.zurueckgezogen) {
            // With only 4 matchdays played the ruling falls on matchday 4 instead of 10. The clubs
            // are counted from 0 here, so 1 is the second slot.
            TUrteil u = vereinsUrteil(Urteilsart::Punktabzug, std::min(10, bis), 1);
            u.Punktabzug = 2;
            hinzu(u);
        }
        if (auto u = spielUrteil(Urteilsart::Ergebniswertung, 5, 1)) {
            u->Tore1 = 0;
            u->Tore2 = 2;
            hinzu(*u);
        }
        if (auto u = spielUrteil(Urteilsart::Punktwertung, 7, 2)) {
            u->Tore1 = 0;
            u->Tore2 = 0;
            u->Wertung.set("X0");
            hinzu(*u);
        }
        if (auto u = spielUrteil(Urteilsart::NullPunkte, 9, 3)) hinzu(*u);
        if (inhalt.vereine[2] != inhalt.zurueckgezogen) {
            TUrteil u = vereinsUrteil(Urteilsart::Torabzug, std::min(12, bis), 2);
            u.Torabzug = 3;
            hinzu(u);
        }
        // A forced relegation is entered on the last matchday, so it needs a completed season.
        // With four clubs the fourth can be the withdrawn one, hence the check.
        if (inhalt.abgeschlossen && inhalt.vereine[3] != inhalt.zurueckgezogen) {
            hinzu(vereinsUrteil(Urteilsart::Zwangsabstieg, inhalt.anzahlSpieltage, 3));
        }
    }

    // On every fourth matchday the winner of the first played match gets a point; a draw costs
    // both clubs one.
    void schreibeBonuspunkte(TestLiga::Saison& inhalt) {
        TBonuspunkte bonus(inhalt.name, o_.ligaExt, LigaControl.DatenPfad);
        for (int tag = 4; tag <= inhalt.aktuellerSpieltag; tag += 4) {
            const TSpielpaarung* p = gespieltesSpiel(tag, 1);
            if (!p) continue;
            TBonuspunkteEintrag b{};
            b.Spieltag = static_cast<std::uint8_t>(tag);
            b.SpielNummer = p->Spielnummer;
            b.HeimVerein = p->HeimVerein;
            b.GastVerein = p->GastVerein;
            const int unterschied = p->HeimTore - p->GastTore;
            // A 2:1 gives the home side 1 and the away side 0, a 1:1 gives both -1.
            b.BonusHeim = static_cast<std::int8_t>(unterschied > 0 ? 1 : unterschied == 0 ? -1 : 0);
            b.BonusGast = static_cast<std::int8_t>(unterschied < 0 ? 1 : unterschied == 0 ? -1 : 0);
            if (!bonus.Hinzufuegen(b)) throw std::runtime_error("bonus points were refused");
            inhalt.bonuspunkte.push_back(b);
        }
    }

    // Cards booked against the clubs of the first played match of every fifth matchday.
    void schreibeVereinsVerwarnungen(TestLiga::Saison& inhalt) {
        TVerwarnungenVerein verwarnungen(inhalt.name, o_.ligaExt, LigaControl.DatenPfad);
        for (int tag = 5; tag <= inhalt.aktuellerSpieltag; tag += 5) {
            const TSpielpaarung* p = gespieltesSpiel(tag, 1);
            if (!p) continue;
            TVereinsVerwarnung v{};
            v.Spieltag = static_cast<std::uint8_t>(tag);
            v.SpielNummer = p->Spielnummer;
            v.HeimVerein = p->HeimVerein;
            v.GastVerein = p->GastVerein;
            // Drawn from extra_, so this option leaves results and line-ups as they are.
            v.GelbHeim = static_cast<std::uint8_t>(extra_.zahl(1, 3));
            v.GelbGast = static_cast<std::uint8_t>(extra_.zahl(0, 3));
            v.GelbRotHeim = static_cast<std::uint8_t>(extra_.zahl(0, 1));
            v.RotGast = static_cast<std::uint8_t>(extra_.zahl(0, 1));
            if (!verwarnungen.Hinzufuegen(v)) throw std::runtime_error("club cautions were refused");
            inhalt.verwarnungen.push_back(v);
        }
    }

    TRelegationsHauptsatz relegationsspiel(std::uint16_t nummer, int tageNachSaison, std::uint16_t heim,
                                           const std::string& heimExt, std::uint16_t gast,
                                           const std::string& gastExt) {
        TRelegationsHauptsatz s;
        nullen(s);
        s.Satzart = 'P';
        s.Spielnummer = nummer;
        // Dates count from the last matchday, taken from the global fixture list, so the season
        // has to be open.
        const QDate ende = QDate::fromString(Spieltage[SaisonDaten.AnzahlSpieltage].Datum.q(), QStringLiteral("ddMMyyyy"));
        s.Datum.setQ(datumText(ende.addDays(tageNachSaison)));
        s.HeimTore = static_cast<std::uint8_t>(extra_.zahl(0, 3));
        s.GastTore = static_cast<std::uint8_t>(extra_.zahl(0, 3));
        s.HeimVerein = heim;
        s.GastVerein = gast;
        s.HeimLigaExt = heimExt;
        s.GastLigaExt = gastExt;
        s.ErgebnisKennung = 1;
        return s;
    }

    // A decider ends with a winner, after extra time when level.
    void entscheide(TRelegationsHauptsatz& s) {
        // A level score gets one more goal for a side chosen by chance: 2:2 becomes 3:2 or 2:3.
        if (s.HeimTore != s.GastTore) return;
        s.Verlaengerung = 1;
        (extra_.zahl(0, 1) == 0 ? s.HeimTore : s.GastTore)++;
    }

    // Into the open season's relegation file: the legs against the other league's club (and a
    // decider when level on aggregate), then the decider of the first two.
    void schreibeRelegation(TestLiga::Saison& inhalt, std::uint16_t gegner) {
        // The table without relegation matches decides who plays them, as they are only being made
        // here.
        const std::vector<TTabellenZeile> tabelle = endtabelle(false);
        // Entry 0 is a blank; the matches are counted from 1.
        std::vector<TRelegationsHauptsatz> saetze(1);
        nullen(saetze[0]);
        std::uint16_t erste = 1001;
        if (gegner != 0) {
            const std::uint16_t verein = tabelle[static_cast<std::size_t>(inhalt.aktiveVereine - 2)].VereinsNummer;
            const TRelegationsHauptsatz hin = relegationsspiel(erste, 4, verein, o_.ligaExt, gegner, o_.relegationGegen);
            const TRelegationsHauptsatz rueck =
                relegationsspiel(erste + 1, 7, gegner, o_.relegationGegen, verein, o_.ligaExt);
            saetze.push_back(hin);
            saetze.push_back(rueck);
            // Adds up the goals of each club over both legs, with the places swapped in the
            // second. A 2:1 and a 1:0 in return make 2 goals each, so a third match follows.
            if (hin.HeimTore + rueck.GastTore == hin.GastTore + rueck.HeimTore) {
                TRelegationsHauptsatz entscheidung =
                    relegationsspiel(erste + 2, 10, verein, o_.ligaExt, gegner, o_.relegationGegen);
                entscheide(entscheidung);
                saetze.push_back(entscheidung);
            }
            erste = 1004;
        }
        if (o_.entscheidungsspiel) {
            TRelegationsHauptsatz entscheidung =
                relegationsspiel(erste + 2, 4, tabelle[1].VereinsNummer, o_.ligaExt, tabelle[2].VereinsNummer, o_.ligaExt);
            entscheide(entscheidung);
            saetze.push_back(entscheidung);
        }
        DetailAnzahlen anzahlen{};
        // Counted while the list has only the blank in front; the second blank is added afterwards
        // and must not be included.
        anzahlen[6] = static_cast<std::uint8_t>(saetze.size() - 1);
        // One longer than the list is now, so that both have the same length once the closing
        // blank is added.
        const std::vector<std::uint16_t> positionen(saetze.size() + 1, 0);
        saetze.emplace_back();
        nullen(saetze.back());
        const DetailSatznummern satznummern{};
        SpeichereRelegationsDaten(anzahlen, saetze, satznummern, positionen);
        // Takes what the program holds after saving, so tests compare with the stored form of the
        // matches.
        inhalt.relegation = RelegationsHauptsaetze();
    }

    // The champion of every completed season, as the champions list computes it, and a cup
    // winner entered by hand.
    void schreibeTitel() {
        TNationaleChampion titel(o_.ligaExt, daten_.datenPfad);
        for (const TestLiga::Saison& inhalt : daten_.saisonInhalte) {
            if (!inhalt.abgeschlossen) continue;
            // A title belongs to the year in which the season ends: "1990/91" gives 1991.
            const std::string jahr = std::to_string(std::stoi(inhalt.name.substr(0, 4)) + 1);
            TChampionEintrag meister = TNationaleChampion::LeererEintrag();
            meister.Satzart = 'S';
            meister.Titelart = TNationaleChampion::Meister;
            meister.Jahr = jahr;
            meister.Verein = inhalt.meister;
            TChampionEintrag pokal = meister;
            pokal.Titelart = TNationaleChampion::Pokalsieger;
            pokal.VonHand = 1;
            // The withdrawn club stands last, so drawing among the first aktiveVereine clubs
            // leaves it out.
            pokal.Verein = inhalt.vereine[static_cast<std::size_t>(extra_.zahl(0, inhalt.aktiveVereine - 1))];
            pokal.Double = pokal.Verein == meister.Verein ? 1 : 0;
            for (const TChampionEintrag& t : {meister, pokal}) {
                if (!titel.Hinzufuegen(t)) throw std::runtime_error("a title was refused");
                daten_.titel.push_back(t);
            }
        }
    }

    Seite aufstellung(std::uint16_t verein, int tag) {
        Seite seite;
        seite.verein = verein;
        // A copy, so that the squad itself keeps its order.
        std::vector<std::uint16_t> kader = kaderImSpiel(verein, tag);
        // Either of the two keepers may start; 1 - torwart is the other, who becomes the first on
        // the bench.
        const std::size_t torwart = static_cast<std::size_t>(zufall_.zahl(0, 1));
        seite.startelf.push_back(kader[torwart]);
        std::vector<std::uint16_t> feld(kader.begin() + 2, kader.end());
        for (std::size_t i = feld.size(); i > 1; --i) {
            std::swap(feld[i - 1], feld[static_cast<std::size_t>(zufall_.zahl(0, static_cast<int>(i) - 1))]);
        }
        // Takes ten field players from the shuffled list and leaves the rest for the bench. The
        // least squad size makes sure that there are enough.
        seite.startelf.insert(seite.startelf.end(), feld.begin(), feld.begin() + 10);
        seite.bank.push_back(kader[1 - torwart]);
        seite.bank.insert(seite.bank.end(), feld.begin() + 10, feld.end());
        std::vector<int> minuten{zufall_.zahl(46, 89), zufall_.zahl(46, 89), zufall_.zahl(46, 89)};
        // Sorted, so the substitutions are in order of time when they are stored and numbered.
        std::sort(minuten.begin(), minuten.end());
        std::vector<int> raus{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        for (int w = 0; w < 3; ++w) {
            const std::size_t r = static_cast<std::size_t>(zufall_.zahl(0, static_cast<int>(raus.size()) - 1));
            // Bench places 2 to 4 come on, as place 1 is the keeper. Positions 2 to 11 go off, so
            // the starting keeper plays to the end.
            seite.wechsel.push_back({raus[r], w + 2, minuten[static_cast<std::size_t>(w)]});
            // Takes the position off the list, or the same player could be sent off the pitch
            // twice.
            raus.erase(raus.begin() + static_cast<std::ptrdiff_t>(r));
        }
        return seite;
    }

    // The pitch tags of the home side are 1 to 47 and its bench places 51 to 54; the away
    // side's are the same plus 100.
    static int tagBasis(bool gast) { return gast ? 100 : 0; }

    static void fuelleAufstellung(TDetailDatensatz& satz, const Seite& seite, bool gast) {
        satz.Detailart = 'A';
        TAufstellungDaten& a = satz.Aufstellung;
        a.Kennzeichen = ' ';
        a.VereinsNummer = seite.verein;
        for (int i = 1; i <= 11; ++i) {
            a.SpielerNummern[i] = seite.startelf[static_cast<std::size_t>(i - 1)];
            a.SpielerZeichen[i] = ' ';
            // The tags are 1 to 11 for the home side and 101 to 111 for the away side;
            // fuelleWechsel refers to the same tags.
            a.Positionen[i] = static_cast<std::uint8_t>(tagBasis(gast) + i);
        }
    }

    static void fuelleWechsel(TDetailDatensatz& satz, const Seite& seite, bool gast) {
        satz.Detailart = 'U';
        TAuswechslungDaten& u = satz.Auswechslung;
        for (std::size_t w = 0; w < seite.wechsel.size(); ++w) {
            const Seite::Wechsel& x = seite.wechsel[w];
            const long long i = static_cast<long long>(w) + 1;
            u.VereinsNummern[i] = seite.verein;
            u.SpielerRaus[i] = seite.startelf[static_cast<std::size_t>(x.positionRaus - 1)];
            u.PositionenRaus[i] = static_cast<std::uint16_t>(tagBasis(gast) + x.positionRaus);
            // The player comes from his place on the drawn bench, while the tag below simply
            // counts the substitutions. The first one in has place 2 on the bench and yet tag 51.
            u.SpielerRein[i] = seite.bank[static_cast<std::size_t>(x.bankNummer - 1)];
            // The substitutions are in order of the minute: bench places 51, 52, ... (151, ...).
            u.Banknummern[i] = static_cast<std::uint16_t>(tagBasis(gast) + 50 + i);
            u.Minuten[i] = static_cast<std::uint8_t>(x.minute);
        }
    }

    struct Ereignis {
        TSpielEreignis daten;
        char art;  // "T" goal, "V" caution
    };

    std::vector<Ereignis> tore(const TSpielpaarung& p, const Seite& heim, const Seite& gast) {
        static constexpr std::array<int, 6> artGewichte{30, 35, 18, 7, 5, 5};
        static constexpr std::array<std::uint8_t, 6> arten{1, 2, 6, 3, 5, 14};
        std::vector<std::pair<int, bool>> treffer;  // minute, for the home side
        // The final score is given by the match; only the minutes are drawn here. The result so
        // has exactly the goals that the fixture list shows.
        for (int i = 0; i < p.HeimTore; ++i) treffer.emplace_back(zufall_.zahl(1, 90), true);
        for (int i = 0; i < p.GastTore; ++i) treffer.emplace_back(zufall_.zahl(1, 90), false);
        // In order of time, because each goal stores the score reached with it. The last goal
        // therefore shows the final score.
        std::stable_sort(treffer.begin(), treffer.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Ereignis> ereignisse;
        std::uint8_t standHeim = 0;
        std::uint8_t standGast = 0;
        for (const auto& [minute, fuerHeim] : treffer) {
            (fuerHeim ? standHeim : standGast)++;
            const bool eigentor = zufall_.zahl(1, 100) <= 4;
            // An own goal counts for one side but is scored by the other: for a home goal that is
            // an own goal the two flags are equal, and the scorer comes from the away side.
            const Seite& schuetze = (fuerHeim != eigentor) ? heim : gast;
            TSpielEreignis e{};
            e.VereinsNummer = schuetze.verein;
            e.HeimTore = standHeim;
            e.GastTore = standGast;
            // Chooses among those on the pitch in that minute, so nobody scores before coming on
            // or after going off.
            e.SpielerNummer = zufall_.eines(schuetze.feldspielerBei(minute));
            // Own goals have kind 99 and make no draw for the kind. `arten` and `artGewichte`
            // belong together by position.
            e.Art = eigentor ? 99 : arten[static_cast<std::size_t>(zufall_.gewichtet(artGewichte))];
            e.Minute = static_cast<std::uint8_t>(minute);
            e.Kennzeichen = 1;
            ereignisse.push_back({e, 'T'});
        }
        return ereignisse;
    }

    std::vector<Ereignis> karten(const Seite& heim, const Seite& gast) {
        static constexpr std::array<int, 6> anzahlGewichte{15, 25, 25, 18, 10, 7};
        static constexpr std::array<int, 3> artGewichte{85, 8, 7};
        static constexpr std::array<std::uint8_t, 3> arten{3, 2, 1};
        std::vector<Ereignis> ereignisse;
        // The index drawn is the number of cards itself, 0 to 5.
        const int anzahl = zufall_.gewichtet(anzahlGewichte);
        std::vector<int> minuten;
        for (int i = 0; i < anzahl; ++i) minuten.push_back(zufall_.zahl(1, 90));
        std::sort(minuten.begin(), minuten.end());
        for (const int minute : minuten) {
            const Seite& seite = zufall_.zahl(0, 1) == 0 ? heim : gast;
            TSpielEreignis e{};
            e.VereinsNummer = seite.verein;
            e.SpielerNummer = zufall_.eines(seite.feldspielerBei(minute));
            e.Art = arten[static_cast<std::size_t>(zufall_.gewichtet(artGewichte))];
            e.Minute = static_cast<std::uint8_t>(minute);
            // Counts the cards of this kind for the player since the season began. It is a running
            // number because schreibeDetails visits the matches in order of the matchdays.
            std::uint8_t& zaehler = kartenZaehler_[{e.SpielerNummer, e.Art}];
            // Stops at 255 rather than wrapping round to 0.
            if (zaehler < 255) ++zaehler;
            e.LaufendeZahl = zaehler;
            ereignisse.push_back({e, 'V'});
        }
        return ereignisse;
    }

    // Goals first, five to a record; the cautions begin a record of their own.
    static void fuelleEreignisse(const std::vector<Ereignis>& ereignisse) {
        long long satz = 0;
        // Starting with a full record makes the first event open record 1. Seven goals and two
        // cautions fill record 1 with five goals, record 2 with two, and record 3 with the
        // cautions.
        int imSatz = 5;
        char art = ' ';
        for (const Ereignis& e : ereignisse) {
            if (imSatz == 5 || e.art != art) {
                ++satz;
                imSatz = 0;
                art = e.art;
                Ereignisse[satz].Detailart = art;
            }
            Ereignisse[satz].Ereignis.Eintrag[++imSatz] = e.daten;
        }
    }

    void schreibeDetails(const std::string& saison) {
        // The card counts begin anew with each season.
        kartenZaehler_.clear();
        for (int tag = 1; tag <= SaisonDaten.AnzahlSpieltage; ++tag) {
            for (int j = 1; j <= SaisonDaten.SpieleProSpieltag; ++j) {
                const TSpielpaarung& p = Spieltage[tag].Paarungen[j];
                // Annulled, idle, postponed and future matches have no details.
                if (p.Spielstatus != 1) continue;
                schreibeSpielDetails(p, tag);
            }
        }
        for (TestLiga::Spiel& s : daten_.spiele) {
            // Match numbers start at 1 in each season, so the season has to be compared too. at()
            // would throw if a played match had been left without details.
            if (s.saison == saison && s.gespielt) s.zuschauer = zuschauer_.at(s.spielnummer);
        }
        zuschauer_.clear();
    }

    void schreibeSpielDetails(const TSpielpaarung& p, int tag) {
        // The buffers still hold the match before. Without clearing, its surplus events, for
        // instance, would be saved with this one.
        nullen(SpielIndex);
        for (TDetailDatensatz& d : Aufstellungen) nullen(d);
        for (TDetailDatensatz& d : Auswechslungen) nullen(d);
        for (TDetailDatensatz& d : Ereignisse) nullen(d);
        for (TDetailDatensatz& d : BemerkungsZeilen) nullen(d);
        nullen(VerschosseneElfmeter);
        nullen(SpielSchiedsrichter);
        nullen(SpielTrainer);

        // Line-ups come first because goals and cards choose from them. The order of the draws is
        // part of the result: changing it gives other files for the same seed.
        const Seite heim = aufstellung(p.HeimVerein, tag);
        const Seite gast = aufstellung(p.GastVerein, tag);
        fuelleAufstellung(Aufstellungen[1], heim, false);
        fuelleAufstellung(Aufstellungen[2], gast, true);
        fuelleWechsel(Auswechslungen[1], heim, false);
        fuelleWechsel(Auswechslungen[2], gast, true);
        std::vector<Ereignis> ereignisse = tore(p, heim, gast);
        const std::vector<Ereignis> verwarnungen = karten(heim, gast);
        ereignisse.insert(ereignisse.end(), verwarnungen.begin(), verwarnungen.end());
        fuelleEreignisse(ereignisse);

        std::vector<int> schiris;
        // Draws again when a number has come up already, so the four officials are different
        // persons.
        while (schiris.size() < 4) {
            const int s = zufall_.zahl(1, daten_.schiedsrichter);
            if (std::find(schiris.begin(), schiris.end(), s) == schiris.end()) schiris.push_back(s);
        }
        SpielSchiedsrichter.Detailart = 'S';
        SpielSchiedsrichter.Schiedsrichter.Schiedsrichter = static_cast<std::uint16_t>(schiris[0]);
        SpielSchiedsrichter.Schiedsrichter.Assistent1 = static_cast<std::uint16_t>(schiris[1]);
        SpielSchiedsrichter.Schiedsrichter.Assistent2 = static_cast<std::uint16_t>(schiris[2]);
        SpielSchiedsrichter.Schiedsrichter.VierterOffizieller = static_cast<std::uint16_t>(schiris[3]);

        SpielTrainer.Detailart = 'I';
        TTrainerDaten& t = SpielTrainer.Trainer;
        if (o_.trainerKarrieren) {
            // Besides finding the coach, each call enters the result in his record, so there is
            // exactly one per side and played match.
            t.HeimTrainer = benenneTrainer(p, true);
            t.GastTrainer = benenneTrainer(p, false);
        } else {
            t.HeimTrainer = daten_.trainerDesVereins[p.HeimVerein];
            t.GastTrainer = daten_.trainerDesVereins[p.GastVerein];
        }
        t.HeimVerein = p.HeimVerein;
        t.GastVerein = p.GastVerein;
        t.HeimLigaExt = o_.ligaExt;
        t.GastLigaExt = o_.ligaExt;

        SpielIndex.IndexStatus = 'A';
        SpielIndex.Spielnummer = p.Spielnummer;
        // Gives between 5,000 and 60,999 spectators.
        SpielIndex.Zuschauer = zufall_.zahl(5, 60) * 1000 + zufall_.zahl(0, 999);
        zuschauer_[p.Spielnummer] = SpielIndex.Zuschauer;

        DetailAnzahlen anzahlen{};
        // Counts what has been put into the buffers, so it must follow the last of them to be
        // filled.
        ZaehleSpielDetails(anzahlen);
        DetailSatznummern satznummern{};
        SpeichereSpielDetails(anzahlen, satznummern);
        int position = 0;
        SchreibeSpielIndex(position);
    }

    void sammleDateien() {
        daten_.dateien.push_back(daten_.programmPfad + QStringLiteral("LIGA.DAT"));
        QStringList dateien;
        QDirIterator it(daten_.datenPfad, QDir::Files);
        // A round's directory is its league's: only the files of its extension are its own.
        const QString eigene = QStringLiteral(".") + QString::fromStdString(o_.ligaExt);
        while (it.hasNext()) {
            const QString datei = it.next();
            if (!runde_ || datei.endsWith(eigene, Qt::CaseInsensitive)) dateien.push_back(datei);
        }
        // A directory is listed in no fixed order; sorting makes the list the same on each run.
        // LIGA.DAT stays in front of it.
        dateien.sort();
        for (const QString& d : dateien) daten_.dateien.push_back(d);
    }

    TestLiga::Optionen o_;
    // Draws persons, results, line-ups and events. A new draw for a new option belongs in one of
    // the other streams, or existing seeds give other files.
    Zufall zufall_;
    Zufall extra_;  // draws of the further options, so that they leave the others' draws alone
    Zufall karriere_;  // draws of the careers and the shared persons
    Zufall trainerKarriere_;  // draws of the coach careers

    struct Wechsel {
        std::uint16_t spieler;
        std::uint16_t von;  // clubs of the first season
        std::uint16_t nach;
        char status;        // the entry at the club he leaves
    };
    // With careers: the squads of the season being written before and after its middle matchday,
    // by club of the first season.
    std::map<std::uint16_t, std::vector<std::uint16_t>> kader_;
    // Becomes kader_ when the next season begins.
    std::map<std::uint16_t, std::vector<std::uint16_t>> kaderNach_;
    std::vector<Wechsel> wechsel_;
    // The last matchday on which the squads of kader_ still play.
    int wechselTag_ = 0;
    std::map<std::uint16_t, std::uint16_t> ankunft_;  // moved on after the last season: player -> club left
    std::map<std::uint16_t, int> seit_;               // player -> index of the season he joined his club
    // Filled and emptied within one call of wechsleZwischenSaisons.
    std::vector<std::uint16_t> loeschen_;
    int aufhoerer_ = 0;
    std::vector<TSpieler> personen_;
    // Runs over all seasons, so the rules for every n-th player go on with those who join later.
    int spielerIndex_ = 0;
    int geteilteNeueNamen_ = 0;
    // The position in this list fixes a coach's number, so coaches are only added at the end.
    std::vector<PlanTrainer> plan_;
    std::uint16_t trainerBasis_ = 0;  // the records of a shared coach file before this league's
    TestLiga::Daten daten_;
    std::string relegationsLiga_;  // the name of the league of `relegationGegen`
    // Has an entry for the old and the new number of a renamed club, both with the same place.
    std::map<std::uint16_t, QString> ortDesVereins_;
    // Keyed by player and kind of card, for one season.
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t> kartenZaehler_;
    // Keyed by match number. It holds one season at a time, because the numbers repeat in the
    // next.
    std::map<std::uint16_t, std::int32_t> zuschauer_;
    bool runde_ = false;  // a promotion or relegation round of the split season
};

}  // namespace

// Each call works with a fresh generator. Calls with the same directory add further leagues to its
// index, so their names and extensions must differ, and a league referred to by an option must
// have been generated before.
TestLiga::Daten TestLiga::erzeuge(const QString& verzeichnis, const Optionen& optionen) {
    return Generator(verzeichnis, optionen).erzeuge();
}

TestLiga::Daten TestLiga::erzeuge(const QString& verzeichnis) { return erzeuge(verzeichnis, Optionen{}); }
