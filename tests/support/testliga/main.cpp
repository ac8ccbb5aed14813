// testliga: writes a generated program directory (the league index "LIGA.DAT", the leagues'
// data directories and the picture directories) for trying the program and for measurements.
//
//     testliga [Optionen] VERZEICHNIS
//
// With --ligen 2 or more, league k (extension "00k") is generated after league 1 with the same
// options and the seed plus k - 1; it uses the club and person files of league 1 and plays
// relegation matches against the league above it. --alles turns on every further option of the
// generator (rulings, bonus points, club cautions, deciders, champions, a name change, a
// withdrawal and a newest season still running). --runden gives league 1 the promotion and
// relegation rounds of the split season 1991/92, as leagues of the next two extensions.
// --karrieren moves players between clubs after and during each season and varies their names;
// with --eigene-familien the further leagues keep files of their own and share persons with
// league 1 instead; --frauen makes women's leagues; --statistiken builds the derived statistics
// from the match details. --trainer gives every league coach careers (changes of coach, interim
// and co-trainers, posts with the national association and abroad, titles); with --getrennt the
// further leagues keep files of their own instead of sharing league 1's, and each takes a few of
// league 1's coaches into its own coach file:
//
//     testliga --name "2. Bundesliga Nord" --erste-saison 1989 --saisons 4 --vereine 12 --runden DIR

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>
#include <string>

#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "support/DemoLigen.h"
#include "support/TestLiga.h"

namespace {

int zahl(const QCommandLineParser& p, const QString& name, int vorgabe) {
    if (!p.isSet(name)) return vorgabe;
    bool ok = false;
    const int wert = p.value(name).toInt(&ok);
    if (!ok) throw std::invalid_argument("--" + name.toStdString() + " needs a number");
    return wert;
}

// A league extension: three digits.
std::string erweiterung(int nummer) { return QStringLiteral("%1").arg(nummer, 3, 10, QChar(u'0')).toStdString(); }

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("testliga"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Schreibt ein Programmverzeichnis mit erzeugten Ligen."));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("verzeichnis"), QStringLiteral("Programmverzeichnis (wird angelegt)"));
    const auto option = [&](const char* name, const char* text, const char* wert = nullptr) {
        p.addOption(wert ? QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(text), QString::fromLatin1(wert))
                         : QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(text)));
    };
    option("saisons", "Saisons je Liga, 1 bis 60 (2)", "n");
    option("vereine", "Vereine je Saison, 4 bis 24 (6)", "n");
    option("seed", "Startwert des Zufalls (1)", "n");
    option("erste-saison", "Jahr der ersten Saison (2001)", "jahr");
    option("spieler", "Spieler je Verein, 16 bis 40 (18)", "n");
    option("ligen", "Anzahl der Ligen, 1 bis 9 (1); jede weitere nutzt die Vereins- und Personendateien der "
                    "ersten und spielt Relegation gegen die Liga darüber", "n");
    option("name", "Name der ersten Liga (Testliga)", "name");
    option("laufend", "Die neueste Saison ist bis zu diesem Spieltag gespielt", "spieltag");
    option("ohne-details", "Keine Spieldetails");
    option("karrieren", "Spielerwechsel zwischen und in den Saisons, neue und gelöschte Spieler, "
                        "spätere Namen, Künstlernamen, fehlende Geburtsdaten und Vornamen");
    option("eigene-familien", "Jede weitere Liga hat eigene Vereins- und Personendateien und teilt Personen "
                              "mit der ersten (statt Relegation gegen die Liga darüber)");
    option("frauen", "Frauenligen");
    option("statistiken", "Die Statistiken aus den Spieldetails aufbauen");
    option("runden", "Die erste Liga (Name mit \"Bundesliga\" und \"Nord\" oder \"Süd\", mit der Saison 1991/92) "
                     "bekommt die Auf- und die Abstiegsrunde der geteilten Saison 1991/92 als eigene Ligen");
    option("trainer", "Trainer-Laufbahnen: Trainerwechsel, Interims- und Co-Trainer, Verbandsposten, Titel");
    option("getrennt", "Weitere Ligen mit eigenen Vereins- und Personendateien, ohne Relegation");
    option("alles", "Alle weiteren Inhalte: Urteile, Bonuspunkte, Verwarnungen, Entscheidungsspiele, "
                    "Meister, Namensänderung, Rückzug, laufende Saison");
    p.process(app);

    if (p.positionalArguments().size() != 1) {
        std::fputs("testliga: genau ein Verzeichnis angeben (--help)\n", stderr);
        return 2;
    }
    try {
        const QString verzeichnis = p.positionalArguments().front();
        if (!QDir().mkpath(verzeichnis)) throw std::runtime_error("cannot create the directory");

        TestLiga::Optionen o;
        o.saisons = zahl(p, QStringLiteral("saisons"), o.saisons);
        o.vereine = zahl(p, QStringLiteral("vereine"), o.vereine);
        o.seed = static_cast<std::uint64_t>(zahl(p, QStringLiteral("seed"), static_cast<int>(o.seed)));
        o.ersteSaison = zahl(p, QStringLiteral("erste-saison"), o.ersteSaison);
        o.spielerProVerein = zahl(p, QStringLiteral("spieler"), o.spielerProVerein);
        o.details = !p.isSet(QStringLiteral("ohne-details"));
        o.trainerKarrieren = p.isSet(QStringLiteral("trainer"));
        const bool getrennt = p.isSet(QStringLiteral("getrennt"));
        if (p.isSet(QStringLiteral("name"))) o.ligaName = cp1252::vonQString(p.value(QStringLiteral("name")));
        if (p.isSet(QStringLiteral("alles"))) {
            o.urteile = o.bonuspunkte = o.vereinsVerwarnungen = o.entscheidungsspiel = o.meister = true;
            o.namensaenderung = o.saisons >= 2 ? 2 : 0;
            o.rueckzug = o.saisons >= 2 ? o.saisons - 1 : 0;
            o.laufendeSaison = o.vereine;
        }
        o.laufendeSaison = zahl(p, QStringLiteral("laufend"), o.laufendeSaison);
        o.karrieren = o.namensvielfalt = p.isSet(QStringLiteral("karrieren"));
        o.frauenLiga = p.isSet(QStringLiteral("frauen"));
        const bool eigeneFamilien = p.isSet(QStringLiteral("eigene-familien"));
        const int ligen = zahl(p, QStringLiteral("ligen"), 1);
        if (ligen < 1 || ligen > 9) throw std::invalid_argument("--ligen: 1 to 9");

        const std::string name = o.ligaName;
        for (int k = 1; k <= ligen; ++k) {
            TestLiga::Optionen liga = o;
            liga.ligaExt = erweiterung(k);
            if (k == 1 && p.isSet(QStringLiteral("runden"))) {
                liga.aufstiegsrundeExt = erweiterung(ligen + 1);
                liga.abstiegsrundeExt = erweiterung(ligen + 2);
            }
            if (k > 1) {
                liga.ligaName = name + ' ' + std::to_string(k);
                liga.seed = o.seed + static_cast<std::uint64_t>(k - 1);
                if (eigeneFamilien) {
                    liga.personenAus = "001";
                } else if (!getrennt) {
                    liga.stammExt = "001";
                    liga.relegationGegen = erweiterung(k - 1);
                }
            }
            const TestLiga::Daten d = TestLiga::erzeuge(verzeichnis, liga);
            if (p.isSet(QStringLiteral("statistiken"))) demo::BaueStatistikenAuf(d);
            std::printf("%s (%s): %zu Saisons, %zu Vereine, %d Spieler, in %s\n",
                        qPrintable(cp1252::zuQString(d.ligaName)), d.ligaExt.c_str(), d.saisons.size(),
                        d.vereine.size(), d.spieler, qPrintable(QDir::toNativeSeparators(d.datenPfad)));
            for (const TestLiga::Daten& runde : d.runden) {
                std::printf("%s (%s): Saison 1991/92, %zu Vereine\n", qPrintable(cp1252::zuQString(runde.ligaName)),
                            runde.ligaExt.c_str(), runde.vereine.size());
            }
        }
        return 0;
    } catch (const IoFehler& e) {
        std::fprintf(stderr, "testliga: %s\n", qPrintable(e.meldung()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "testliga: %s\n", e.what());
    }
    return 1;
}
