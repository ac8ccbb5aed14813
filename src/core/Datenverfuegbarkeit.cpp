/*
 * Looks on disk for the files of a league and turns each finding into a flag byte.
 * ErmittleDatenVerfuegbarkeit works from the context it is given and returns a fresh array;
 * PruefeDatenVerfuegbarkeit feeds it the global LigaControl and a search of LigaListe, then
 * replaces the global array. Season and person files are looked up by exact name, the league-wide
 * flags by a pattern over the data directory.
 */
#include "core/Datenverfuegbarkeit.h"

#include <QDir>
#include <QDirIterator>

#include "core/Dateinamen.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "core/TLiga.h"

TDatenVerfuegbarkeit DatenVerfuegbarkeit{};

namespace {

std::uint8_t alsFlag(bool b) { return b ? 1 : 0; }

bool dateiVorhanden(const QString& verzeichnis, const QString& name) {
    // The look-up may find nothing, and what it finds must also be a file: a directory of that
    // name does not count here, whereas eintragPasst accepts one.
    const std::optional<QString> pfad = dateiImVerzeichnis(verzeichnis, name);
    return pfad && pfad::istDatei(*pfad);
}

bool saisonDateiVorhanden(const TLigaControl& lc, char art) {
    const std::string name = Saisondateiname(lc.Saison.sv(), art, lc.LigaExt.sv());
    return dateiVorhanden(lc.DatenPfad, cp1252::zuQString(name));
}

// Any entry of the directory (file or directory, hidden ones too) whose name matches the
// pattern without regard to case.
bool eintragPasst(const QString& verzeichnis, const QString& muster) {
    const QString dir = pfad::finde(verzeichnis);
    if (!QFileInfo(dir).isDir()) return false;
    // Name filters of QDirIterator ignore case unless QDir::CaseSensitive is given. One hit is
    // enough, so the directory is not read to its end once a match turns up.
    QDirIterator it(dir, {muster}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return it.hasNext();
}

bool personenDateiVorhanden(const TLigaControl& lc, const char* stamm) {
    return dateiVorhanden(lc.StammPfad, Stammdateiname(stamm, lc.StammExt.sv()));
}

}  // namespace

TDatenVerfuegbarkeit ErmittleDatenVerfuegbarkeit(const TLigaControl& lc, bool meisterLigaImLand) {
    // The braces set all bytes to 0; flags not assigned below, such as the one of the match view,
    // therefore come back as 0.
    TDatenVerfuegbarkeit f{};
    // Without a current league no directory is searched, and meisterLigaImLand is disregarded as
    // well.
    if (lc.LigaName.empty()) return f;

    f[VerfuegbarTorschuetzen] = alsFlag(saisonDateiVorhanden(lc, 'X'));
    f[VerfuegbarSpieltagStatistik] = alsFlag(saisonDateiVorhanden(lc, 'S'));
    f[VerfuegbarDetails] = alsFlag(saisonDateiVorhanden(lc, 'D'));
    f[VerfuegbarKader] = alsFlag(saisonDateiVorhanden(lc, 'N'));
    f[VerfuegbarRelegation] = alsFlag(saisonDateiVorhanden(lc, 'R'));
    f[VerfuegbarBonuspunkte] = alsFlag(saisonDateiVorhanden(lc, 'B'));
    f[VerfuegbarVerwarnungen] = alsFlag(saisonDateiVorhanden(lc, 'V'));

    // The pattern asks for an S directly before a dot, whatever the season, so this flag can be 1
    // while the one for the open season is 0.
    f[VerfuegbarStatistikLiga] = alsFlag(eintragPasst(lc.DatenPfad, QStringLiteral("*S.*")));
    f[VerfuegbarTorschuetzenLiga] = alsFlag(eintragPasst(lc.DatenPfad, QStringLiteral("*X.*")));
    f[VerfuegbarSpieltageLiga] = alsFlag(eintragPasst(lc.DatenPfad, QStringLiteral("*E.*")));
    f[VerfuegbarKaderLiga] = alsFlag(eintragPasst(lc.DatenPfad, QStringLiteral("*N.*")));
    f[VerfuegbarSportgerichtLiga] = alsFlag(eintragPasst(lc.DatenPfad, QStringLiteral("*G.*")));
    f[VerfuegbarUefaLiga] = alsFlag(eintragPasst(lc.DatenPfad, QStringLiteral("*U.*")));

    f[VerfuegbarSpieler] = alsFlag(personenDateiVorhanden(lc, "Spieler"));
    f[VerfuegbarSchiedsrichter] = alsFlag(personenDateiVorhanden(lc, "Schiedsrichter"));
    f[VerfuegbarTrainer] = alsFlag(personenDateiVorhanden(lc, "Trainer"));
    f[VerfuegbarZusatzInfo] = alsFlag(personenDateiVorhanden(lc, "ZusatzInfo"));

    f[VerfuegbarMeisterLigaImLand] = alsFlag(meisterLigaImLand);
    return f;
}

void PruefeDatenVerfuegbarkeit() {
    bool meisterLiga = false;
    // The list counts from 1 up to and including LigenInListe(). The search ends at the first
    // league that matches both country and mode; without that condition a later league would
    // overwrite the hit.
    for (std::size_t i = 1; i <= LigenInListe() && !meisterLiga; ++i) {
        const TLiga& liga = LigaListe[i];
        meisterLiga = liga.LandKuerzel == LigaControl.LandKuerzel && liga.SaisonendeModus == 'M';
    }
    // The match view's flag is the view's own: it stays as the view set it, so that a view
    // opened from the player history cannot open a second one.
    const std::uint8_t ansichtOffen = DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen];
    DatenVerfuegbarkeit = ErmittleDatenVerfuegbarkeit(LigaControl, meisterLiga);
    // Has to follow the assignment of the whole array, which has just set this byte to 0.
    DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen] = ansichtOffen;
}
