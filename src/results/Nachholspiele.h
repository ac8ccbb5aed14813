#pragma once
// The overdue matches of the open season: the list, its two sorts, the grid texts, the text
// export and the save of one catch-up match. Works on SaisonDaten, Spieltage, LigaControl,
// SpielplanZusatz and Sportgericht; no window.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct TNachholspiel {
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
    QString Datum;    // "TTMMJJJJ", the match's own date
    QString Anstoss;  // the kick-off text of the match number when the list was built
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    QString HeimTore;  // as typed for the entry being edited
    QString GastTore;
};

// The open matches with an away club and no sports-court ruling of matchdays 1 to
// AktuellerSpieltag: those of an earlier matchday always, those of the current matchday when
// `heute` lies more than 3 days after its date.
std::vector<TNachholspiel> ErmittleNachholspiele(const QDate& heute);

// By matchday, then date; by date only. Selection sorts in which a later entry takes the
// place only when strictly smaller.
void SortiereNachholspieleNachSpieltag(std::vector<TNachholspiel>& liste);
void SortiereNachholspieleNachDatum(std::vector<TNachholspiel>& liste);

// "   5." for 1 to 9, " 12." above.
QString SpieltagSpalte(int spieltag);
// The three cells of a grid row: matchday, date "TT.MM.JJJJ", "home - away".
QStringList NachholspielZellen(const TNachholspiel& spiel);

// The export of the list into AusgabeZeilen (80 columns, 7 header lines and 51 entries a page,
// the page's rule on line 59 and "Seite n" at column 74 on line 60); `ligaText` is the
// league label, `titel` the window caption. Returns the number of lines to write.
int NachholspieleExport(const std::vector<TNachholspiel>& liste, const QString& ligaText, const QString& titel);

// Whether a catch-up entry may be saved.
enum class NachholspielPruefung {
    InOrdnung,
    HalbesErgebnis,  // "Bitte geben Sie das Ergebnis ein !"
    KeinDatum,       // "Bitte geben Sie ein Datum für das Nachholspiel ein !"
};
NachholspielPruefung PruefeNachholspiel(const TNachholspiel& eintrag);

// Stores the entry into its slot of its matchday (date; goals and status 1 when both goal
// texts are given, else only the date) and writes the matchday file; a match with details keeps
// its statistics at its new date (BucheVerlegteSpiele). Call after a check that passed.
void SpeichereNachholspiel(const TNachholspiel& eintrag);
