// demoliga: writes the two demo leagues into a program directory (scripts/demo-league.sh).
//
//     demoliga VERZEICHNIS

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>
#include <string>

#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "support/DemoLigen.h"

// Writes the demo leagues into the directory given and prints a summary line for each on standard
// output, while progress and errors go to standard error. The exit code is 0 on success, 1 after
// an exception and 2 for a wrong number of arguments.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList argumente = QCoreApplication::arguments();
    // The program name counts as the first argument, so 2 means exactly one directory.
    if (argumente.size() != 2) {
        std::fputs("demoliga: genau ein Programmverzeichnis angeben\n", stderr);
        return 2;
    }
    try {
        const auto fortschritt = [](const QString& schritt) {
            std::fprintf(stderr, "  %s\n", qPrintable(schritt));
            std::fflush(stderr);
        };
        // SchreibeLigen returns before the first summary line is printed, so if it throws, no
        // league is listed.
        for (const TestLiga::Daten& d : demo::SchreibeLigen(argumente[1], demo::Ligen(), fortschritt)) {
            std::printf("%s (%s): %zu Saisons von %s bis %s, %zu Vereine, in %s\n",
                        qPrintable(cp1252::zuQString(d.ligaName)), d.ligaExt.c_str(), d.saisons.size(),
                        d.saisons.front().c_str(), d.saisons.back().c_str(), d.vereine.size(),
                        qPrintable(QDir::toNativeSeparators(d.datenPfad)));
        }
        return 0;
    } catch (const IoFehler& e) {
        std::fprintf(stderr, "demoliga: %s\n", qPrintable(e.meldung()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demoliga: %s\n", e.what());
    }
    return 1;
}
