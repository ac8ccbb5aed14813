// Writes the seed corpus of every fuzz target from a small generated league:
//   FuzzSaatgut <directory>   makes <directory>/<target>/ with one or more seed inputs each.
// The inputs have the form each target expects (some begin with a few control bytes).

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "support/GrabberSaetze.h"
#include "support/TestLiga.h"

namespace {

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first `saetze` records of `groesse` bytes: a seed small enough for many inputs a second.
QByteArray anfang(const QByteArray& bytes, qsizetype saetze, qsizetype groesse) { return bytes.left(saetze * groesse); }

void schreibe(const QString& verzeichnis, const QString& ziel, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(verzeichnis + "/" + ziel);
    QFile f(verzeichnis + "/" + ziel + "/" + name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: FuzzSaatgut <directory>\n");
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir tmp;
    TestLiga::Optionen optionen;
    optionen.saisons = 1;
    optionen.vereine = 6;
    optionen.ersteSaison = 2000;
    optionen.spielerProVerein = 16;
    optionen.schiedsrichter = 4;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), optionen);
    const auto datei = [&](const char* name) { return lies(liga.datenPfad + QString::fromLatin1(name)); };

    schreibe(ziel, "LigaDatFuzz", "liga", lies(liga.programmPfad + "LIGA.DAT"));
    for (const char* name : {"2000-01C.001", "2000-01E.001", "Mannschaft.001"}) {
        schreibe(ziel, "SaisonDateienFuzz", name, datei(name));
    }
    // Person files, after two bytes naming the person looked for: the first few records of each.
    const QByteArray person = QByteArray("\x01\x00", 2);
    const QByteArray schiedsrichter = anfang(datei("Schiedsrichter.001"), 4, 500);
    const QByteArray trainer = anfang(datei("Trainer.001"), 3, 1200);
    const QByteArray spieler = anfang(datei("Spieler.001"), 12, 256);
    schreibe(ziel, "PersonenDateienFuzz", "Schiedsrichter.001", person + schiedsrichter);
    schreibe(ziel, "PersonenDateienFuzz", "Trainer.001", person + trainer);
    schreibe(ziel, "PersonenGanzFuzz", "Schiedsrichter.001", person + schiedsrichter);
    schreibe(ziel, "PersonenGanzFuzz", "Trainer.001", person + trainer);
    schreibe(ziel, "PersonenGanzFuzz", "Spieler.001", person + spieler);
    // Season files, after two bytes of a match number and one of a matchday: the first records
    // of each, as many as make a small seed.
    const QByteArray spiel = QByteArray("\x01\x00\x01", 3);
    const QByteArray index = anfang(datei("2000-01I.001"), 16, 12);
    const QByteArray details = anfang(datei("2000-01D.001"), 40, 54);
    schreibe(ziel, "SaisonStatistikFuzz", "Spieler.001", spiel + spieler);
    schreibe(ziel, "SaisonStatistikFuzz", "2000-01N.001", spiel + anfang(datei("2000-01N.001"), 24, 70));
    schreibe(ziel, "SaisonStatistikFuzz", "2000-01I.001", spiel + index);
    schreibe(ziel, "SaisonStatistikFuzz", "2000-01D.001", spiel + details);
    // The detail files, after two bytes of a match number.
    schreibe(ziel, "DetailLeserFuzz", "2000-01I.001", person + index);
    schreibe(ziel, "DetailLeserFuzz", "2000-01D.001", person + details);
    schreibe(ziel, "SeitenspeicherFuzz", "2000-01F.001", datei("2000-01F.001"));
    // Import files of a generated match: one valid record of every kind, and one of each kind
    // with a problem code.
    const TestLiga::Spiel& s = liga.spiele.front();
    QByteArray gueltig;
    gueltig += satzA(0, s.heim, 1, 5, "Spieler").bytes();
    gueltig += satzE(0, s.heim, 60, 2, "Ein", 1, "Aus").bytes();
    gueltig += satzT(0, s.gast, 3, 12, 1, "Torsch\xfctze").bytes();
    gueltig += satzV(0, s.gast, 3, 40, 3, 1, "Karte").bytes();
    gueltig += satzS('S', 0, 1, "Schiri").bytes() + satzS('L', 0, 2, "Eins").bytes() + satzS('A', 0, 0, "Zwei").bytes();
    gueltig += satzC(s.heim, "Hans Meier", 'W').bytes();
    gueltig += satzI(0, 12345, "Stadion", "01.02.2001", "15:30").bytes();
    gueltig += satzB(0, "Bemerkung").bytes();
    gueltig += satzArt('F').bytes();
    schreibe(ziel, "ImportDateiFuzz", "gueltig", gueltig);
    QByteArray probleme;
    probleme += satzA(1, s.heim, 9, 5, "Unbekannt").bytes();
    probleme += satzE(3, s.gast, 70, 4, "Ein", 5, "Aus").bytes();
    probleme += satzT(26, s.gast, 3, 12, 99, "Eigentor").bytes();
    probleme += satzV(22, s.gast, 3, 40, 3, 1, "Eigene Nachricht").bytes();
    probleme += satzS('A', 8, 0, "Unbekannt").bytes() + satzS('L', 25, 2, "Inaktiv").bytes();
    probleme += satzC(s.gast, "Schulz", 'K').bytes();
    probleme += satzI(5, 0, "", "", "").bytes();
    probleme += satzB(22, "Hinweis").bytes();
    probleme += satzArt('F').u8(1, 9).bytes();
    schreibe(ziel, "ImportDateiFuzz", "probleme", probleme);
    return 0;
}
