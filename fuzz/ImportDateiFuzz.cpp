// Match import files: reading one, listing its problems and applying it to the working copy of
// a fixed match.
#include <QDir>
#include <QFile>
#include <cstdint>
#include <vector>

#include "FuzzUmgebung.h"
#include "core/IoFehler.h"
#include "core/TGrabberDatenClass.h"
#include "core/TSpielplanZusatzClass.h"
#include "matchdetails/GrabberImport.h"

namespace {

// This one number names the file written, builds the reader and goes into the working copy, so
// that the three refer to the same match.
constexpr std::uint16_t Spiel = 1;

// A match of clubs 1 and 2 with three squad players a side. The player numbers are seite * 10 + k,
// so 11 to 13 and 21 to 23, and none occurs on both sides; the surname is the same throughout, so
// a name alone cannot tell the players apart.
TDetailpuffer arbeitskopie() {
    TDetailpuffer p;
    p.SpielNummer = Spiel;
    p.Spieltag = 1;
    p.Vereinsnummern[1] = 1;
    p.Vereinsnummern[2] = 2;
    for (int seite = 1; seite <= 2; ++seite) {
        for (int k = 1; k <= 3; ++k) {
            p.Kaderlisten[seite][k].SpielerNummer = static_cast<std::uint16_t>(seite * 10 + k);
            p.Kaderlisten[seite][k].Nachname.set("Spieler");
        }
    }
    TTrainerKandidat k;
    k.Nachname = QStringLiteral("Meier");
    k.Vorname = QStringLiteral("Hans");
    p.TrainerKandidaten.push_back(k);
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    auto& u = FuzzUmgebung::get();
    u.leere();
    // QFile creates no directories, so the subdirectory has to exist before the file is opened for
    // writing.
    QDir(u.verzeichnis()).mkpath(QStringLiteral("GrabberDaten"));
    QFile datei(TGrabberDaten::ImportDatei(Spiel));
    if (!datei.open(QIODevice::WriteOnly)) return 0;
    datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    // Closing writes out the buffered bytes; the reader below opens the file by its number.
    datei.close();
    try {
        const TGrabberDaten grabber(Spiel);
        TDetailpuffer puffer = arbeitskopie();
        std::vector<TGrabberMeldung> liste = GrabberProbleme(grabber, puffer);
        // Built by the first input that gets this far and kept for the later ones.
        static const TSpielplanZusatz zusatz;
        ImportiereAlles(puffer, grabber, zusatz, liste);
    } catch (const ImportDateiBeschaedigt&) {
    } catch (const IoFehler&) {
    }
    datei.remove();
    u.setzeLigaZurueck();
    return 0;
}
