#include "core/SpielDetailsPflege.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/KaderStatistik.h"
#include "core/LigaRoutinen.h"
#include "core/OffeneSaisonDatei.h"
#include "core/PersonenDatei.h"
#include "core/PersonenStatistik.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonDateien.h"
#include "core/SaisonStatistikAufbau.h"
#include "core/TLigaControl.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerDatei.h"
#include "core/SpielerSaisonBilanz.h"
#include "core/StatistikZaehler.h"
#include "core/TKaderEintrag.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "core/TVerwarnungenVereinClass.h"

using namespace statistik;

namespace {

// League matches count in the first counter group of the squad entries.
constexpr int LigaGruppe = 1;

// The players of both clubs' squad entries that are not removed, each once (also one who
// stands in the squads of both), as the player file holds them (players deleted there are left
// out). The season players are used for reading and given back as they were.
std::vector<TSpieler> spielerDesSpiels(std::uint16_t heim, std::uint16_t gast) {
    std::vector<std::uint16_t> nummern;
    for (const TKaderEintrag& k : Kader) {
        const bool entfernt = k.KaderStatus == 'D' || k.KaderStatus == ' ' || k.KaderStatus == '\0';
        const bool imSpiel = k.VereinsNummer != 0 && (k.VereinsNummer == heim || k.VereinsNummer == gast);
        if (!imSpiel || entfernt || k.SpielerNummer == 0) continue;
        if (std::find(nummern.begin(), nummern.end(), k.SpielerNummer) == nummern.end()) {
            nummern.push_back(k.SpielerNummer);
        }
    }
    std::vector<TSpieler> spieler;
    if (nummern.empty()) return spieler;

    using Liste = Arr1<TSpieler, MaxSaisonSpieler>;
    struct SaisonSpielerZurueck {
        std::unique_ptr<Liste> kopie = std::make_unique<Liste>(SaisonSpieler);
        ~SaisonSpielerZurueck() { SaisonSpieler = *kopie; }
    } zurueck;
    ClearSaisonSpieler();
    for (std::size_t i = 0; i < nummern.size() && i < MaxSaisonSpieler; ++i) {
        SaisonSpieler[static_cast<long long>(i + 1)].SpielerNummer = nummern[i];
    }
    LadeSaisonSpieler();
    for (const TSpieler& s : SaisonSpieler) {
        if (s.SpielerNummer != 0) spieler.push_back(s);
    }
    return spieler;
}

// The records of the referee team of the loaded match: referee, assistants and fourth official
// in that order, each with his continuation records, from element 1. A referee who holds two
// roles is taken once, so that writing the list back cannot overwrite one role's counts with
// an older copy.
std::vector<TSchiedsrichter> schiedsrichterDesSpiels() {
    std::vector<TSchiedsrichter> liste(1);
    nullen(liste[0]);
    const TSchiedsrichterDaten& team = SpielSchiedsrichter.Schiedsrichter;
    for (const std::uint16_t nummer :
         {team.Schiedsrichter, team.Assistent1, team.Assistent2, team.VierterOffizieller}) {
        if (nummer == 0) continue;
        std::vector<TSchiedsrichter> gefunden(2);
        for (TSchiedsrichter& s : gefunden) nullen(s);
        gefunden[0].SchiedsrichterNummer = nummer;
        std::uint16_t anzahl = 0;
        SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, gefunden);
        for (std::size_t i = 1; i <= anzahl && i < gefunden.size(); ++i) {
            const bool bekannt = std::any_of(liste.begin() + 1, liste.end(), [&](const TSchiedsrichter& s) {
                return s.Satznummer == gefunden[i].Satznummer;
            });
            if (!bekannt) liste.push_back(gefunden[i]);
        }
    }
    return liste;
}

char ergebnisBuchstabe(const QString& kennung, qsizetype stelle) {
    return stelle < kennung.size() ? cp1252::vonQChar(kennung.at(stelle)) : ' ';
}

// The coach statistics of the loaded match at the stations of `datum`: each coach gets the
// result of the club stored with him.
void bucheTrainer(std::string_view modus, const TDetailSpiel& spiel, const QString& datum) {
    const TTrainerDaten& t = SpielTrainer.Trainer;
    const QString kennung = TrainerErgebnisKennung(SpielBilanzKennung(spiel.HeimVerein, spiel.GastVerein),
                                                   spiel.HeimVerein, spiel.GastVerein, t.HeimVerein, t.GastVerein);
    AktualisiereTrainerStatistik(modus, datum, ergebnisBuchstabe(kennung, 0), t.HeimTrainer);
    AktualisiereTrainerStatistik(modus, datum, ergebnisBuchstabe(kennung, 1), t.GastTrainer);
}

// The referee statistics of the loaded match: the appearances of its referee team and, when a
// club caution record of the season belongs to the match, its cards on the match referee, as
// the statistics rebuild counts them for a match with details.
void bucheSchiedsrichter(std::string_view modus, std::uint16_t spielnummer) {
    std::vector<TSchiedsrichter> schiedsrichter = schiedsrichterDesSpiels();
    const std::size_t anzahl = schiedsrichter.size() - 1;
    AktualisiereSchiedsrichterEinsatz(modus, schiedsrichter, anzahl, true);
    const TVerwarnungenVerein verwarnungen(SaisonDaten.Saison.sv(), SaisonDaten.LigaExt.sv(), LigaControl.DatenPfad);
    TVereinsVerwarnung v{};
    if (anzahl == 0 || !verwarnungen.SucheSpiel(spielnummer, v)) return;
    AktualisiereSchiedsrichterKarten(modus, schiedsrichter, anzahl, static_cast<std::uint16_t>(v.RotHeim + v.RotGast),
                                     static_cast<std::uint16_t>(v.GelbRotHeim + v.GelbRotGast),
                                     static_cast<std::uint16_t>(v.GelbHeim + v.GelbGast));
}

// The referee, squad, player and coach statistics of the loaded match, in the editor's order;
// the coaches at the stations of `datum`.
void buchePersonen(std::string_view modus, const TDetailSpiel& spiel, const QString& datum,
                   std::vector<TSpieler>& spieler) {
    bucheSchiedsrichter(modus, spiel.Spielnummer);
    AktualisiereKaderStatistik(modus, LigaGruppe, spiel.HeimVerein, spiel.GastVerein);
    AktualisiereSpielerStatistik(modus, spiel.HeimVerein, spiel.GastVerein, spieler);
    bucheTrainer(modus, spiel, datum);
}

// Adds the players of the club's caution events of the loaded match to the list, each once.
void sammleVerwarnte(std::uint16_t verein, std::vector<TSpielerKartenbilanz>& spieler) {
    fuerJedesEreignis(VerwarnungsSatz, [&](const TSpielEreignis& e) {
        if (e.VereinsNummer != verein) return;
        const bool bekannt = std::any_of(spieler.begin(), spieler.end(), [&](const TSpielerKartenbilanz& b) {
            return b.SpielerNummer == e.SpielerNummer;
        });
        if (!bekannt) spieler.push_back({e.SpielerNummer, 0, 0, 0, 0});
    });
}

// Renumbers the running caution counts of every match of each club's season in date order, the
// match itself included, so that a card entered in an earlier match also moves the counts of
// the later ones.
void nummeriereVerwarnungen(const TDetailSpiel& spiel, std::array<std::vector<TSpielerKartenbilanz>, 2>& spieler) {
    const QString datum = QStringLiteral("99999999");  // after every date of the season
    const std::array<std::uint16_t, 2> vereine{spiel.HeimVerein, spiel.GastVerein};
    for (std::size_t seite = 0; seite < 2; ++seite) {
        if (!spieler[seite].empty())
            SpielerSaisonBilanz(spieler[seite], true, datum, spiel.Spielnummer, vereine[seite]);
    }
}

// The counts of the groups to write. The referee team record is always written (with its
// kind letter), also for a team of a fourth official alone.
DetailAnzahlen anzahlenZumSpeichern() {
    SpielSchiedsrichter.Detailart = 'S';
    DetailAnzahlen anzahlen{};
    ZaehleSpielDetails(anzahlen);
    anzahlen[5] = 1;
    anzahlen[8] = static_cast<std::uint8_t>(anzahlen[0] + anzahlen[1] + anzahlen[2] + anzahlen[3] + anzahlen[4] +
                                            anzahlen[5] + anzahlen[7]);
    return anzahlen;
}

// Loads the stored details of the match into the cleared detail groups; false when it has
// none (SpielIndex is then cleared).
bool ladeGespeicherteDetails(std::uint16_t spielnummer, int& position, DetailAnzahlen& anzahlen,
                             DetailSatznummern& nummern) {
    ClearSpielDetails();
    position = 0;
    if (!SucheSpielIndex(spielnummer, position)) {
        ClearSpielIndex();
        return false;
    }
    LadeSpielDetails(anzahlen, nummern);
    return true;
}

// Refuses with IoFehler, before anything is written, when one of the files the upkeep writes
// exists and cannot be opened for writing: the season files of the kinds `arten` and the
// player, referee and coach files.
void pruefeSchreibbar(std::initializer_list<char> arten) {
    std::vector<QString> dateien;
    for (const char art : arten) {
        if (std::optional<QString> pfad = OffeneSaisonDatei(art)) dateien.push_back(*pfad);
    }
    for (const std::string_view praefix : {"Spieler", "Schiedsrichter", "Trainer"}) {
        if (std::optional<QString> pfad = personendatei::stammDatei(praefix)) dateien.push_back(*pfad);
    }
    for (const QString& pfad : dateien) {
        if (!QFileInfo::exists(pfad)) continue;
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadWrite)) throw IoFehler(pfad, datei.errorString());
    }
}

// Relegation and decider matches count in the second counter group.
constexpr int RelegationsGruppe = 2;

// The stored main record and chain of a relegation match, read into the cleared detail groups.
struct RelegationsStand {
    DetailAnzahlen anzahlen{};
    std::array<TRelegationsHauptsatz, 2> haupt{};
    DetailSatznummern nummern{};
    std::array<std::uint16_t, 7> positionen{};

    bool hatHauptsatz() const { return positionen[1] != 0; }
    bool hatKette() const { return hatHauptsatz() && haupt[1].ErsterDetailsatz != 0; }
};

RelegationsStand ladeRelegationsspiel(std::uint16_t spielnummer) {
    RelegationsStand stand;
    nullen(stand.haupt);
    ClearSpielDetails();
    RelegationsAbfrage("Detaildaten", spielnummer, stand.anzahlen, stand.haupt, std::span(stand.nummern).first(31),
                       stand.positionen);
    return stand;
}

// The relegation counters of the sides of the open league and the referees' appearances of the
// loaded match.
void bucheRelegation(std::string_view modus, const TRelegationsDetailSpiel& spiel) {
    const std::string_view offen = LigaControl.LigaExt.sv();
    AktualisiereKaderStatistik(modus, RelegationsGruppe, spiel.HeimVerein, spiel.GastVerein,
                               {spiel.HeimLigaExt == offen, spiel.GastLigaExt == offen});
    std::vector<TSchiedsrichter> schiedsrichter = schiedsrichterDesSpiels();
    AktualisiereSchiedsrichterEinsatz(modus, schiedsrichter, schiedsrichter.size() - 1, true);
}

// The date the match's details are added under when saved: the date the editor shows, else
// the match's date in the fixture list.
QString datumZumHinzufuegen(const TDetailSpiel& spiel) {
    if (!spiel.Datum.trimmed().isEmpty()) return spiel.Datum;
    return SpieldatumImSpielplan(spiel.Spieltag, spiel.Spielnummer);
}

// The date the stored details were added under, at whose stations they come off again: as
// the caller names it, else the match's date in the fixture list, which every save keeps
// equal to the date it added under (SpeichereDetailDatumImSpielplan).
QString datumZumAbziehen(const TDetailSpiel& spiel) {
    if (!spiel.GespeichertesDatum.trimmed().isEmpty()) return spiel.GespeichertesDatum;
    return SpieldatumImSpielplan(spiel.Spieltag, spiel.Spielnummer);
}

}  // namespace

std::string_view GespeichertesSpieldatumBytes(std::uint8_t spieltag, std::uint16_t spielnummer) {
    if (spielnummer == 0 || !Arr1<TSpieltag, 46>::gueltig(spieltag)) return {};
    const TSpieltag& tag = Spieltage[spieltag];
    for (const TSpielpaarung& p : tag.Paarungen) {
        if (p.Spielnummer == spielnummer) return !p.Datum.empty() ? p.Datum.sv() : tag.Datum.sv();
    }
    return {};
}

QString GespeichertesSpieldatum(std::uint8_t spieltag, std::uint16_t spielnummer) {
    QString datum = cp1252::zuQString(GespeichertesSpieldatumBytes(spieltag, spielnummer));
    if (datum.trimmed().isEmpty()) return {};
    return datum;
}

QString SpieldatumImSpielplan(std::uint8_t spieltag, std::uint16_t spielnummer) {
    const QString datum = GespeichertesSpieldatum(spieltag, spielnummer);
    if (datum.isEmpty()) return {};
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
}

QString SpeichereDetailDatumImSpielplan(std::uint8_t spieltag, std::uint16_t spielnummer, const QString& datum) {
    const QString neu = DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), datum.trimmed());
    if (!neu.isEmpty() && Arr1<TSpieltag, 46>::gueltig(spieltag) && spielnummer != 0) {
        for (TSpielpaarung& p : Spieltage[spieltag].Paarungen) {
            if (p.Spielnummer != spielnummer) continue;
            if (p.Datum.q() != neu) {
                p.Datum.setQ(neu);
                GespeichertOderFehler(SpeichereSpieltage(), LigaControl.DatenPfad);
            }
            break;
        }
    }
    return SpieldatumImSpielplan(spieltag, spielnummer);
}

QString TrainerErgebnisKennung(const QString& vereine, std::uint16_t heim, std::uint16_t gast,
                               std::uint16_t ersterTrainerVerein, std::uint16_t zweiterTrainerVerein) {
    const char heimErgebnis = ergebnisBuchstabe(vereine, 0);
    if (heimErgebnis == 'U') return QStringLiteral("UU");
    if (heimErgebnis == 'G') {
        if (ersterTrainerVerein == heim) return QStringLiteral("GV");
        if (ersterTrainerVerein == gast) return QStringLiteral("VG");
    }
    if (heimErgebnis == 'V') {
        if (zweiterTrainerVerein == gast) return QStringLiteral("VG");
        if (ersterTrainerVerein == gast) return QStringLiteral("GV");
        if (ersterTrainerVerein == heim) return QStringLiteral("VG");
    }
    return QStringLiteral("  ");
}

bool SpeichereSpielDetailsMitStatistik(const TDetailSpiel& spiel, const TSpielDetailGruppen& details,
                                       std::int32_t zuschauer) {
    pruefeSchreibbar({'I', 'D', 'N', 'S', 'X', 'E'});
    const TSpielDetailGruppen vorher = GeladeneSpielDetails();
    SetzeSpielDetails(details);
    DetailAnzahlen anzahlen = anzahlenZumSpeichern();
    if (!DetailAnzahlenZulaessig(anzahlen)) {
        SetzeSpielDetails(vorher);
        return false;
    }
    const TSpielDetailGruppen neu = GeladeneSpielDetails();

    std::vector<TSpieler> spieler = spielerDesSpiels(spiel.HeimVerein, spiel.GastVerein);
    std::array<std::vector<TSpielerKartenbilanz>, 2> verwarnte;

    int position = 0;
    DetailAnzahlen alt{};
    DetailSatznummern nummern{};
    if (ladeGespeicherteDetails(spiel.Spielnummer, position, alt, nummern)) {
        sammleVerwarnte(spiel.HeimVerein, verwarnte[0]);
        sammleVerwarnte(spiel.GastVerein, verwarnte[1]);
        buchePersonen("MINUS", spiel, datumZumAbziehen(spiel), spieler);
    }

    SetzeSpielDetails(neu);
    SpielIndex.IndexStatus = 'A';
    SpielIndex.Spielnummer = spiel.Spielnummer;
    SpielIndex.Zuschauer = zuschauer;
    anzahlen[9] = alt[9];
    // The chain and the index record that hooks it in: the match changes in one write.
    SpeichereSpielMitIndex(anzahlen, nummern, position);

    // What is added is what the chain now holds, so that a later subtraction takes off the same.
    ClearSpielDetails();
    DetailAnzahlen gespeichert{};
    DetailSatznummern gespeicherteNummern{};
    LadeSpielDetails(gespeichert, gespeicherteNummern);
    buchePersonen("PLUS", spiel, datumZumHinzufuegen(spiel), spieler);
    SpeichereKader();
    BaueSaisonStatistikNeu();
    // The match stands in the fixture at the date it was added under, and its cards are counted
    // at that place of the club's season.
    SpeichereDetailDatumImSpielplan(spiel.Spieltag, spiel.Spielnummer, spiel.Datum);

    sammleVerwarnte(spiel.HeimVerein, verwarnte[0]);
    sammleVerwarnte(spiel.GastVerein, verwarnte[1]);
    nummeriereVerwarnungen(spiel, verwarnte);
    return true;
}

bool LoescheSpielDetailsMitStatistik(const TDetailSpiel& spiel) {
    int position = 0;
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    if (!ladeGespeicherteDetails(spiel.Spielnummer, position, anzahlen, nummern)) return false;
    pruefeSchreibbar({'I', 'D', 'N', 'S', 'X'});

    std::vector<TSpieler> spieler = spielerDesSpiels(spiel.HeimVerein, spiel.GastVerein);
    bucheSchiedsrichter("MINUS", spiel.Spielnummer);
    AktualisiereKaderStatistik("MINUS", LigaGruppe, spiel.HeimVerein, spiel.GastVerein);
    AktualisiereSpielerStatistik("MINUS", spiel.HeimVerein, spiel.GastVerein, spieler);
    SpeichereKader();
    bucheTrainer("MINUS", spiel, datumZumAbziehen(spiel));

    std::array<std::vector<TSpielerKartenbilanz>, 2> verwarnte;
    sammleVerwarnte(spiel.HeimVerein, verwarnte[0]);
    sammleVerwarnte(spiel.GastVerein, verwarnte[1]);
    LoescheSpielDetails(position, nummern);
    nummeriereVerwarnungen(spiel, verwarnte);

    ClearSpielIndex();
    ClearSpielDetails();
    BaueSaisonStatistikNeu();
    return true;
}

void BucheVerlegteSpiele(const Arr1<TSpieltag, 46>& vorher) {
    // The date a match's stored date bytes give it in the fixture list, "TT.MM.JJJJ".
    const auto anzeige = [](std::string_view bytes) {
        const QString datum = cp1252::zuQString(bytes);
        if (datum.trimmed().isEmpty()) return QString();
        return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
    };
    for (int alterTag = 1; alterTag <= 46; ++alterTag) {
        for (const TSpielpaarung& alt : vorher[alterTag].Paarungen) {
            if (alt.Spielnummer == 0) continue;
            const std::string_view altesDatum = !alt.Datum.empty() ? alt.Datum.sv() : vorher[alterTag].Datum.sv();
            int neuerTag = 0;
            for (int t = 1; t <= 46 && neuerTag == 0; ++t) {
                for (const TSpielpaarung& p : Spieltage[t].Paarungen) {
                    if (p.Spielnummer == alt.Spielnummer) neuerTag = t;
                }
            }
            if (neuerTag == 0) continue;
            const auto tag = static_cast<std::uint8_t>(neuerTag);
            if (GespeichertesSpieldatumBytes(tag, alt.Spielnummer) == altesDatum) continue;
            int position = 0;
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            if (!ladeGespeicherteDetails(alt.Spielnummer, position, anzahlen, nummern)) continue;
            TDetailSpiel spiel{tag, alt.Spielnummer, alt.HeimVerein, alt.GastVerein,
                               SpieldatumImSpielplan(tag, alt.Spielnummer), anzeige(altesDatum)};
            bucheTrainer("MINUS", spiel, spiel.GespeichertesDatum);
            bucheTrainer("PLUS", spiel, spiel.Datum);
            std::array<std::vector<TSpielerKartenbilanz>, 2> verwarnte;
            sammleVerwarnte(spiel.HeimVerein, verwarnte[0]);
            sammleVerwarnte(spiel.GastVerein, verwarnte[1]);
            nummeriereVerwarnungen(spiel, verwarnte);
        }
    }
    ClearSpielIndex();
    ClearSpielDetails();
}

bool SpeichereRelegationsDetailsMitStatistik(const TRelegationsDetailSpiel& spiel, const TRelegationsHauptsatz& haupt,
                                             const TSpielDetailGruppen& details) {
    pruefeSchreibbar({'R', 'N'});
    const TSpielDetailGruppen vorher = GeladeneSpielDetails();
    SetzeSpielDetails(details);
    DetailAnzahlen anzahlen = anzahlenZumSpeichern();
    if (!DetailAnzahlenZulaessig(anzahlen) || anzahlen[8] > 31) {
        SetzeSpielDetails(vorher);
        return false;
    }
    const TSpielDetailGruppen neu = GeladeneSpielDetails();

    RelegationsStand stand = ladeRelegationsspiel(spiel.Spielnummer);
    if (stand.hatKette()) bucheRelegation("MINUS", spiel);

    SetzeSpielDetails(neu);
    stand.haupt[1] = haupt;
    stand.haupt[1].Satzart = 'P';
    stand.haupt[1].Spielnummer = spiel.Spielnummer;
    anzahlen[6] = 1;
    anzahlen[9] = stand.hatKette() ? stand.anzahlen[9] : 0;
    SpeichereRelegationsDaten(anzahlen, stand.haupt, std::span(stand.nummern).first(31), stand.positionen);

    // What is added is what the chain now holds, so that a later subtraction takes off the same.
    ladeRelegationsspiel(spiel.Spielnummer);
    bucheRelegation("PLUS", spiel);
    SpeichereKader();
    return true;
}

bool LoescheRelegationsDetailsMitStatistik(const TRelegationsDetailSpiel& spiel) {
    RelegationsStand stand = ladeRelegationsspiel(spiel.Spielnummer);
    if (!stand.hatKette()) {
        ClearSpielDetails();
        return false;
    }
    pruefeSchreibbar({'R', 'N'});
    bucheRelegation("MINUS", spiel);
    SpeichereKader();
    // The main record lets go of the chain before its records are freed.
    stand.haupt[1].ErsterDetailsatz = 0;
    DetailAnzahlen nurHauptsatz{};
    nurHauptsatz[6] = 1;
    SpeichereRelegationsDaten(nurHauptsatz, stand.haupt, std::span(stand.nummern).first(31), stand.positionen);
    LoescheRelegationsDatensaetze(std::span(stand.nummern).first(31));
    ClearSpielDetails();
    return true;
}
