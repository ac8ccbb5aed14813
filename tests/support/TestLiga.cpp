#include "support/TestLiga.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/Bytes.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/LigaRoutinen.h"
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
#include "core/TrainerDatei.h"

namespace {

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
const std::vector<std::string> Nationalitaeten{"BRD", "BRD", "BRD", "BRD", "BRD", "AUT", "SUI", "NED", "DEN", "POL"};
const std::vector<QString> Verbaende{QStringLiteral("Bayern"), QStringLiteral("Westfalen"),
                                     QStringLiteral("Niedersachsen"), QStringLiteral("Baden")};

QString datumText(const QDate& d) { return d.toString(QStringLiteral("ddMMyyyy")); }

QString saisonName(int jahr) { return QStringLiteral("%1/%2").arg(jahr).arg((jahr + 1) % 100, 2, 10, QChar(u'0')); }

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

class Generator {
public:
    Generator(const QString& verzeichnis, const TestLiga::Optionen& o) : o_(o), zufall_(o.seed) {
        pruefeOptionen();
        daten_.programmPfad = pfad(verzeichnis);
        daten_.ligaName = o.ligaName;
        daten_.ligaExt = o.ligaExt;
    }

    TestLiga::Daten erzeuge() {
        schreibeLigaIndex();
        WaehleLiga(o_.ligaName);
        daten_.datenPfad = LigaControl.DatenPfad;
        schreibeVereine();
        schreibeSpieler();
        schreibeSchiedsrichter();
        schreibeTrainer();
        for (int s = 0; s < o_.saisons; ++s) schreibeSaison(o_.ersteSaison + s);
        SchliesseSaison();
        sammleDateien();
        return daten_;
    }

private:
    static QString pfad(const QString& verzeichnis) {
        QString p = QDir::cleanPath(verzeichnis);
        if (!p.endsWith(u'/')) p += u'/';
        return p;
    }

    void pruefeOptionen() const {
        if (o_.saisons < 1 || o_.saisons > 40) throw std::invalid_argument("saisons: 1 to 40");
        if (o_.vereine < 4 || o_.vereine > 24 || o_.vereine % 2 != 0) {
            throw std::invalid_argument("vereine: even, 4 to 24");
        }
        if (o_.spielerProVerein < 16 || o_.spielerProVerein > 40) {
            throw std::invalid_argument("spielerProVerein: 16 to 40");
        }
        if (o_.vereine * o_.spielerProVerein > 750) throw std::invalid_argument("more squad entries than 750");
        if (o_.schiedsrichter < 4) throw std::invalid_argument("schiedsrichter: at least 4");
        if (o_.ligaExt.empty() || o_.ligaExt.size() > 3 || o_.ligaName.empty() || o_.ligaName.size() > 44) {
            throw std::invalid_argument("ligaName or ligaExt too long or empty");
        }
        if (o_.ersteSaison < 1900 || o_.ersteSaison + o_.saisons > 2098) throw std::invalid_argument("ersteSaison");
        const int anzahlSpieltage = 2 * (o_.vereine - 1);
        if (o_.gespielteSpieltage > anzahlSpieltage) throw std::invalid_argument("gespielteSpieltage");
    }

    void schreibeLigaIndex() {
        SetzeBasisPfad(daten_.programmPfad);
        if (!QFileInfo::exists(daten_.programmPfad + QStringLiteral("LIGA.DAT")) || !LadeLigaDat()) {
            LigaListe.assign(1, TLiga{});
            nullen(LigaListe[0]);
            AnzahlLigen = 0;
            nullen(LigaDatKopf);
        }
        LigaListe.resize(LigenInListe() + 1);
        AnzahlLigen = static_cast<std::uint16_t>(LigenInListe());
        for (std::size_t i = 1; i <= LigenInListe(); ++i) {
            if (LigaListe[i].LigaName == o_.ligaName || LigaListe[i].LigaExt == o_.ligaExt) {
                throw std::invalid_argument("a league of that name or extension is already in the index");
            }
        }

        const std::string verzeichnis = "DATEN\\L" + o_.ligaExt + "\\";
        TLiga liga;
        nullen(liga);
        liga.LigaName = o_.ligaName;
        liga.LigaExt = o_.ligaExt;
        liga.LandKuerzel = "BRD";
        liga.SaisonendeModus = 'M';
        liga.DatenPfad = "Z:\\" + verzeichnis;
        liga.StammExt = o_.ligaExt;
        liga.SpielerBilderPfad = "Z:\\BILDER\\SPIELER\\";
        liga.SchiedsrichterBilderPfad = "Z:\\BILDER\\SCHIRI\\";
        liga.TrainerBilderPfad = "Z:\\BILDER\\TRAINER\\";
        liga.ChampionBilderPfad = "Z:\\BILDER\\CHAMPION\\";
        liga.JuniorenKlasse = ' ';
        liga.MeisterpokalBitmap = "NONE";
        liga.PokalsiegerpokalBitmap = "NONE";
        LigaListe.push_back(liga);
        ++AnzahlLigen;

        QDir basis(daten_.programmPfad);
        for (const char* unter : {"BILDER/SPIELER", "BILDER/SCHIRI", "BILDER/TRAINER", "BILDER/CHAMPION"}) {
            basis.mkpath(QString::fromLatin1(unter));
        }
        basis.mkpath(QStringLiteral("DATEN/L") + QString::fromStdString(o_.ligaExt));
        SpeichereLigaDat();
    }

    void schreibeVereine() {
        ClearMannschaften();
        for (int i = 1; i <= o_.vereine; ++i) {
            TMannschaft& m = Mannschaften[i];
            const QString name = QString::fromStdString(Vereinspraefixe[static_cast<std::size_t>(i - 1) % 8]) + u' ' +
                                 Orte[static_cast<std::size_t>(i - 1)];
            m.VereinsNummer = static_cast<std::uint16_t>(i);
            m.Name.setQ(name);
            m.Wappen = "NONE";
            m.AltesWappen = "NONE";
            daten_.vereine.push_back(m.VereinsNummer);
            daten_.vereinsNamen.push_back(name);
        }
        SpeichereMannschaften();
    }

    QString geburtsdatum(int vonJahr, int bisJahr) {
        return datumText(QDate(zufall_.zahl(vonJahr, bisJahr), zufall_.zahl(1, 12), zufall_.zahl(1, 28)));
    }

    void schreibeSpieler() {
        std::uint16_t nummer = 0;
        const std::string ersteSaison = saisonName(o_.ersteSaison).toStdString();
        const std::string letzteSaison = saisonName(o_.ersteSaison + o_.saisons - 1).toStdString();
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
                s.LetzterVerein = verein;
                s.ImVereinSeit = ersteSaison;
                s.LetzteSaison = letzteSaison;
                SchreibeSpieler("Neu");
                daten_.spielerDesVereins[verein].push_back(nummer);
            }
        }
        daten_.spieler = nummer;
        ClearSpielerPuffer();
    }

    void schreibeSchiedsrichter() {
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

    void schreibeTrainer() {
        std::uint16_t satz = 0;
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
            stationen.Stationen[1].Beginn.setQ(QString::number(o_.ersteSaison) + QStringLiteral("0701"));
            stationen.Stationen[1].VereinsNummer = verein;
            stationen.Stationen[1].Trainerfunktion = 1;
            SchreibeTrainer("Neu", 0, trainer, stationen, erfolge);
            daten_.trainerDesVereins[verein] = trainer.TrainerNummer;
            satz = static_cast<std::uint16_t>(satz + 2);
        }
    }

    void schreibeSaison(int jahr) {
        const std::string saison = saisonName(jahr).toStdString();
        daten_.saisons.push_back(saison);
        const int n = o_.vereine;
        const int anzahlSpieltage = 2 * (n - 1);
        const int gespielt = o_.gespielteSpieltage < 0 ? anzahlSpieltage : o_.gespielteSpieltage;

        nullen(SaisonDaten);
        ClearSaisonDaten();
        TSaisonDaten& sd = SaisonDaten;
        sd.LigaExt = o_.ligaExt;
        sd.Saison = saison;
        sd.AnzahlVereine = static_cast<std::uint8_t>(n);
        sd.AnzahlAbsteiger = 2;
        sd.UEFACupPlaetze = 2;
        sd.ChampionsLeaguePlaetze = 2;
        sd.SaisonendeModus = 'M';
        sd.Punktesystem = "310";
        sd.Doppelrunde = 'N';
        sd.AnzahlSpieltage = static_cast<std::uint8_t>(anzahlSpieltage);
        sd.AktuellerSpieltag = static_cast<std::uint8_t>(gespielt);
        sd.SpieleProSpieltag = static_cast<std::uint8_t>(n / 2);
        sd.AuswechslungenProSpiel = 3;
        for (int slot = 1; slot <= n; ++slot) {
            sd.VereinsNummern[slot] = daten_.vereine[static_cast<std::size_t>(slot - 1)];
        }
        LigaControl.Saison = saison;
        SpeichereSaisonDaten();

        schreibeKader(saison);
        schreibeSpieltage(saison, jahr, gespielt);
        schreibeAnstosszeiten(saison);
        if (o_.details) schreibeDetails(saison);
    }

    void schreibeKader(const std::string& saison) {
        for (TKaderEintrag& e : Kader) nullen(e);
        ClearKader();
        long long eintrag = 0;
        const std::string ersteSaison = saisonName(o_.ersteSaison).toStdString();
        for (const std::uint16_t verein : daten_.vereine) {
            const std::vector<std::uint16_t>& spieler = daten_.spielerDesVereins[verein];
            for (std::size_t k = 0; k < spieler.size(); ++k) {
                TKaderEintrag& e = Kader[++eintrag];
                e.KaderStatus = 'A';
                e.KaderKennung = saison == ersteSaison ? ' ' : 'M';
                e.VereinsNummer = verein;
                e.SpielerNummer = spieler[k];
                e.ImVereinSeit = ersteSaison;
                e.Trikotnummer = static_cast<std::uint8_t>(k + 1);
                e.Spielerposition = positionVon(static_cast<int>(k));
            }
        }
        SpeichereKader();
    }

    void schreibeSpieltage(const std::string& saison, int jahr, int gespielt) {
        const int n = o_.vereine;
        for (TSpieltag& st : Spieltage) nullen(st);
        ClearSpieltage();
        std::vector<std::uint16_t> reihe = daten_.vereine;
        std::uint16_t spielnummer = 0;
        const QDate start(jahr, 8, 1);
        for (int runde = 0; runde < n - 1; ++runde) {
            for (int halb = 0; halb < 2; ++halb) {
                const int tag = runde + 1 + halb * (n - 1);
                TSpieltag& st = Spieltage[tag];
                const QString datum = datumText(start.addDays(7LL * (tag - 1)));
                st.Spieltagnummer = static_cast<std::uint8_t>(tag);
                st.Datum.setQ(datum);
                for (int j = 0; j < n / 2; ++j) {
                    std::uint16_t heim = reihe[static_cast<std::size_t>(j)];
                    std::uint16_t gast = reihe[static_cast<std::size_t>(n - 1 - j)];
                    if ((runde + j) % 2 == 1) std::swap(heim, gast);
                    if (halb == 1) std::swap(heim, gast);
                    TSpielpaarung& p = st.Paarungen[j + 1];
                    p.HeimVerein = heim;
                    p.GastVerein = gast;
                    p.Datum.setQ(datum);
                }
            }
            std::rotate(reihe.begin() + 1, reihe.end() - 1, reihe.end());
        }
        static constexpr std::array<int, 7> torGewichte{24, 33, 22, 12, 5, 3, 1};
        for (int tag = 1; tag <= 2 * (n - 1); ++tag) {
            for (int j = 1; j <= n / 2; ++j) {
                TSpielpaarung& p = Spieltage[tag].Paarungen[j];
                p.Spielnummer = ++spielnummer;
                const bool istGespielt = tag <= gespielt;
                if (istGespielt) {
                    p.HeimTore = static_cast<std::uint8_t>(zufall_.gewichtet(torGewichte));
                    p.GastTore = static_cast<std::uint8_t>(zufall_.gewichtet(torGewichte));
                    p.Spielstatus = 1;
                }
                daten_.spiele.push_back(
                    {saison, tag, p.Spielnummer, p.HeimVerein, p.GastVerein, p.HeimTore, p.GastTore, 0, istGespielt});
            }
        }
        SpeichereSpieltage();
    }

    void schreibeAnstosszeiten(const std::string& saison) {
        TSpielplanZusatz zusatz;
        zusatz.Oeffnen(saison, o_.ligaExt, LigaControl.DatenPfad);
        for (int j = 1; j <= o_.vereine / 2; ++j) {
            const TSpielpaarung& p = Spieltage[1].Paarungen[j];
            TSpielplanZusatzEintrag e = TSpielplanZusatz::LeererEintrag();
            e.SpielNummer = p.Spielnummer;
            e.Spieltag = 1;
            e.HeimVerein = p.HeimVerein;
            e.AnstossStunde = j == 1 ? "18" : "15";
            e.AnstossMinute = "30";
            e.Spielort.setQ(QStringLiteral("Stadion ") + Orte[static_cast<std::size_t>(p.HeimVerein - 1)]);
            e.IstStandardOrt = 1;
            zusatz.Speichern(e);
        }
    }

    Seite aufstellung(std::uint16_t verein) {
        Seite seite;
        seite.verein = verein;
        std::vector<std::uint16_t> kader = daten_.spielerDesVereins[verein];
        const std::size_t torwart = static_cast<std::size_t>(zufall_.zahl(0, 1));
        seite.startelf.push_back(kader[torwart]);
        std::vector<std::uint16_t> feld(kader.begin() + 2, kader.end());
        for (std::size_t i = feld.size(); i > 1; --i) {
            std::swap(feld[i - 1], feld[static_cast<std::size_t>(zufall_.zahl(0, static_cast<int>(i) - 1))]);
        }
        seite.startelf.insert(seite.startelf.end(), feld.begin(), feld.begin() + 10);
        seite.bank.push_back(kader[1 - torwart]);
        seite.bank.insert(seite.bank.end(), feld.begin() + 10, feld.end());
        std::vector<int> minuten{zufall_.zahl(46, 89), zufall_.zahl(46, 89), zufall_.zahl(46, 89)};
        std::sort(minuten.begin(), minuten.end());
        std::vector<int> raus{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        for (int w = 0; w < 3; ++w) {
            const std::size_t r = static_cast<std::size_t>(zufall_.zahl(0, static_cast<int>(raus.size()) - 1));
            seite.wechsel.push_back({raus[r], w + 2, minuten[static_cast<std::size_t>(w)]});
            raus.erase(raus.begin() + static_cast<std::ptrdiff_t>(r));
        }
        return seite;
    }

    static void fuelleAufstellung(TDetailDatensatz& satz, const Seite& seite) {
        satz.Detailart = 'A';
        TAufstellungDaten& a = satz.Aufstellung;
        a.Kennzeichen = ' ';
        a.VereinsNummer = seite.verein;
        for (int i = 1; i <= 11; ++i) {
            a.SpielerNummern[i] = seite.startelf[static_cast<std::size_t>(i - 1)];
            a.SpielerZeichen[i] = ' ';
            a.Positionen[i] = static_cast<std::uint8_t>(i);
        }
    }

    static void fuelleWechsel(TDetailDatensatz& satz, const Seite& seite) {
        satz.Detailart = 'U';
        TAuswechslungDaten& u = satz.Auswechslung;
        for (std::size_t w = 0; w < seite.wechsel.size(); ++w) {
            const Seite::Wechsel& x = seite.wechsel[w];
            const long long i = static_cast<long long>(w) + 1;
            u.VereinsNummern[i] = seite.verein;
            u.SpielerRaus[i] = seite.startelf[static_cast<std::size_t>(x.positionRaus - 1)];
            u.PositionenRaus[i] = static_cast<std::uint16_t>(x.positionRaus);
            u.SpielerRein[i] = seite.bank[static_cast<std::size_t>(x.bankNummer - 1)];
            u.Banknummern[i] = static_cast<std::uint16_t>(x.bankNummer);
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
        for (int i = 0; i < p.HeimTore; ++i) treffer.emplace_back(zufall_.zahl(1, 90), true);
        for (int i = 0; i < p.GastTore; ++i) treffer.emplace_back(zufall_.zahl(1, 90), false);
        std::stable_sort(treffer.begin(), treffer.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Ereignis> ereignisse;
        std::uint8_t standHeim = 0;
        std::uint8_t standGast = 0;
        for (const auto& [minute, fuerHeim] : treffer) {
            (fuerHeim ? standHeim : standGast)++;
            const bool eigentor = zufall_.zahl(1, 100) <= 4;
            const Seite& schuetze = (fuerHeim != eigentor) ? heim : gast;
            TSpielEreignis e{};
            e.VereinsNummer = schuetze.verein;
            e.HeimTore = standHeim;
            e.GastTore = standGast;
            e.SpielerNummer = zufall_.eines(schuetze.feldspielerBei(minute));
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
            std::uint8_t& zaehler = kartenZaehler_[{e.SpielerNummer, e.Art}];
            if (zaehler < 255) ++zaehler;
            e.LaufendeZahl = zaehler;
            ereignisse.push_back({e, 'V'});
        }
        return ereignisse;
    }

    // Goals first, five to a record; the cautions begin a record of their own.
    static void fuelleEreignisse(const std::vector<Ereignis>& ereignisse) {
        long long satz = 0;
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
        kartenZaehler_.clear();
        const int n = o_.vereine;
        for (int tag = 1; tag <= 2 * (n - 1); ++tag) {
            for (int j = 1; j <= n / 2; ++j) {
                const TSpielpaarung& p = Spieltage[tag].Paarungen[j];
                if (p.Spielstatus != 1) continue;
                schreibeSpielDetails(p);
            }
        }
        for (TestLiga::Spiel& s : daten_.spiele) {
            if (s.saison == saison && s.gespielt) s.zuschauer = zuschauer_.at(s.spielnummer);
        }
        zuschauer_.clear();
    }

    void schreibeSpielDetails(const TSpielpaarung& p) {
        nullen(SpielIndex);
        for (TDetailDatensatz& d : Aufstellungen) nullen(d);
        for (TDetailDatensatz& d : Auswechslungen) nullen(d);
        for (TDetailDatensatz& d : Ereignisse) nullen(d);
        for (TDetailDatensatz& d : BemerkungsZeilen) nullen(d);
        nullen(VerschosseneElfmeter);
        nullen(SpielSchiedsrichter);
        nullen(SpielTrainer);

        const Seite heim = aufstellung(p.HeimVerein);
        const Seite gast = aufstellung(p.GastVerein);
        fuelleAufstellung(Aufstellungen[1], heim);
        fuelleAufstellung(Aufstellungen[2], gast);
        fuelleWechsel(Auswechslungen[1], heim);
        fuelleWechsel(Auswechslungen[2], gast);
        std::vector<Ereignis> ereignisse = tore(p, heim, gast);
        const std::vector<Ereignis> verwarnungen = karten(heim, gast);
        ereignisse.insert(ereignisse.end(), verwarnungen.begin(), verwarnungen.end());
        fuelleEreignisse(ereignisse);

        std::vector<int> schiris;
        while (schiris.size() < 4) {
            const int s = zufall_.zahl(1, o_.schiedsrichter);
            if (std::find(schiris.begin(), schiris.end(), s) == schiris.end()) schiris.push_back(s);
        }
        SpielSchiedsrichter.Detailart = 'S';
        SpielSchiedsrichter.Schiedsrichter.Schiedsrichter = static_cast<std::uint16_t>(schiris[0]);
        SpielSchiedsrichter.Schiedsrichter.Assistent1 = static_cast<std::uint16_t>(schiris[1]);
        SpielSchiedsrichter.Schiedsrichter.Assistent2 = static_cast<std::uint16_t>(schiris[2]);
        SpielSchiedsrichter.Schiedsrichter.VierterOffizieller = static_cast<std::uint16_t>(schiris[3]);

        SpielTrainer.Detailart = 'I';
        TTrainerDaten& t = SpielTrainer.Trainer;
        t.HeimTrainer = daten_.trainerDesVereins[p.HeimVerein];
        t.GastTrainer = daten_.trainerDesVereins[p.GastVerein];
        t.HeimVerein = p.HeimVerein;
        t.GastVerein = p.GastVerein;
        t.HeimLigaExt = o_.ligaExt;
        t.GastLigaExt = o_.ligaExt;

        SpielIndex.IndexStatus = 'A';
        SpielIndex.Spielnummer = p.Spielnummer;
        SpielIndex.Zuschauer = zufall_.zahl(5, 60) * 1000 + zufall_.zahl(0, 999);
        zuschauer_[p.Spielnummer] = SpielIndex.Zuschauer;

        DetailAnzahlen anzahlen{};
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
        while (it.hasNext()) dateien.push_back(it.next());
        dateien.sort();
        for (const QString& d : dateien) daten_.dateien.push_back(d);
    }

    TestLiga::Optionen o_;
    Zufall zufall_;
    TestLiga::Daten daten_;
    std::map<std::pair<std::uint16_t, std::uint8_t>, std::uint8_t> kartenZaehler_;
    std::map<std::uint16_t, std::int32_t> zuschauer_;
};

}  // namespace

TestLiga::Daten TestLiga::erzeuge(const QString& verzeichnis, const Optionen& optionen) {
    return Generator(verzeichnis, optionen).erzeuge();
}

TestLiga::Daten TestLiga::erzeuge(const QString& verzeichnis) { return erzeuge(verzeichnis, Optionen{}); }
