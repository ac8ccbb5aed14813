#pragma once
// The open matches of the season of the open season's name in every league of the index:
// the scan through the leagues, its two sorts, the grid texts and the text export. The scan
// loads other leagues into the season model between PushLigaControl and PopLigaControl; the
// open season is always given back, also when a league's files cannot be read.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct TOffenesSpiel {
    QString LigaName;
    std::uint16_t Spieltag = 0;
    QString Datum;  // "TTMMJJJJ"
    QString HeimName;
    QString GastName;
};

struct TOffeneSpieleScan {
    std::vector<TOffenesSpiel> spiele;
    // Leagues whose season files could not be read (skipped), with the file layer's reason.
    QStringList fehlerhafteLigen;
};

// For every league of LigaListe that has the matchday file of the open season's name: the
// matches of matchdays 1 to AktuellerSpieltag - 1 that are open, have an away club and no
// sports-court ruling in that league's season. A league without that file is skipped.
TOffeneSpieleScan ScanneOffeneSpiele();

// By league name (bytes), then matchday, then date; by date only. Selection sorts in which a
// later entry takes the place only when strictly smaller.
void SortiereOffeneSpieleNachLiga(std::vector<TOffenesSpiel>& liste);
void SortiereOffeneSpieleNachDatum(std::vector<TOffenesSpiel>& liste);

// The four cells of grid row `zeile` (0-based): the league name only when it differs from the
// row above, matchday, date "TT.MM.JJJJ", "home - away".
QStringList OffenesSpielZellen(const std::vector<TOffenesSpiel>& liste, std::size_t zeile);

// The export into AusgabeZeilen (100 columns, 8 header lines and 50 entries a page, "Seite n"
// at column 94); `titel` is the window caption, `saisonText` "Saison " and the season.
// Returns the number of lines to write.
int OffeneSpieleExport(const std::vector<TOffenesSpiel>& liste, const QString& titel, const QString& saisonText);

// The message after a scan that had to skip leagues; empty when none was skipped.
QString FehlerhafteLigenText(const QStringList& ligen);
