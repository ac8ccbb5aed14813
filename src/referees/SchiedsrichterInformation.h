#pragma once
// A referee's information without the window: his card from the referee file and, from the match
// details of every season of the league family within his years, one row per season with his
// appearances as referee, assistant and fourth official and the cards and penalties of the
// matches he refereed, and the list of all his matches. The scan walks the season list one entry
// per step (ScanSchritt), so that the window "Schiedsrichter Information" shows each season's row
// as soon as the season is complete. The grid's cell texts and the text file are built here too.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TSchiedsrichter.h"
#include "referees/SchiedsrichterEinsaetze.h"

// Selection sort of the matches by season, then by date (texts, ascending); equal keys keep the
// earlier entry in front as the program's selection sort leaves them. A relegation match, whose
// entry keeps the date of its main record ("TTMMJJJJ"), sorts by the day it names.
void SortiereEinsatzliste(std::vector<TSchiedsrichterEinsatz>& liste);

// The columns of the season grid: season, then the seven counts.
inline constexpr int InfoSpalten = 8;

class SchiedsrichterInformation {
public:
    // Reads the head record of the referee and his continuation record (the former residence)
    // from the current league's referee file, with their picture names completed. False, with
    // both records zero, when the file holds no record at that place. IoFehler passes through.
    bool LadeSchiedsrichter(std::uint16_t nummer);
    const TSchiedsrichter& Kopf() const { return kopf_; }
    // The continuation record; zero when he has none.
    const TSchiedsrichter& Folgesatz() const { return folge_; }
    bool HatFolgesatz() const { return kopf_.Folgesatz != 0; }

    // "Dr. " for a doctor, the first name and a blank, then his newest name (with the birth name
    // after a change of name).
    QString NameText() const;
    // The birth date "TT.MM.JJJJ"; empty without one.
    QString GeburtsdatumText() const;
    // The former residence for the card: home town, "/" and association, a line break and club,
    // each part only when not blank.
    QString AlterWohnortText() const;
    // Whether his record counts an appearance in any role (otherwise no scan runs).
    bool HatEinsaetze() const;
    // Whether his record counts red or yellow-red cards.
    bool HatPlatzverweise() const;

    // Starts the scan with the open league current: the season rows and the match list empty,
    // the season list built. Afterwards the caller runs ScanSchritt until ScanFertig.
    void StarteScan();
    bool ScanLaeuft() const { return scan_.Laeuft(); }
    bool ScanFertig() const { return !scan_.Laeuft(); }
    int ScanErledigt() const { return scan_.Erledigt(); }
    int ScanAnzahl() const { return scan_.Anzahl(); }
    // Works on the next season-list entry: its season row (a new one when its season differs
    // from the last row's), its league matches up to the current matchday and its relegation
    // matches. Returns the grid row (from 1) of the season row this step completed when that row
    // has appearances, else 0. The last step sorts the match list and gives LigaControl back as
    // it was when the scan started; the season in memory stays the last scanned one. IoFehler of
    // a damaged file passes through, with the scan ended.
    int ScanSchritt();
    // Ends a scan early (the window closed); LigaControl as it was when the scan started.
    void BrecheScanAb() { scan_.Beende(); }

    // Every season of the scanned range, also those without an appearance.
    const std::vector<TSchiedsrichterSaisonZeile>& Saisonzeilen() const { return saisonzeilen_; }
    // Every match found, sorted once the scan is complete.
    const std::vector<TSchiedsrichterEinsatz>& Einsatzliste() const { return einsatzliste_; }

    // The rows of the grid: the season rows with appearances, in season order.
    int GridZeilen() const { return static_cast<int>(gridZeilen_.size()); }
    const TSchiedsrichterSaisonZeile& GridZeile(int r) const;
    // The cells of grid row r (from 1), the counts right-aligned by leading blanks.
    QStringList Zellen(int r) const;
    // The cells of a season row.
    static QStringList ZellenVon(const TSchiedsrichterSaisonZeile& z);
    // The heading row: "Saison " (the counts show pictures).
    static QStringList Ueberschriften();

    // The season row the season information gets for a season: the first row of that season with
    // appearances; an empty row when there is none.
    TSchiedsrichterSaisonZeile SaisonZeileFuer(const QString& saison) const;
    // The first row with referee or assistant games; an empty row when there is none.
    TSchiedsrichterSaisonZeile ErsteZeileMitSpielen() const;

    // Fills AusgabeZeilen with the one page of the text file under the title `titel` (the league
    // name); the page grows beyond its 69 lines where the seasons or the remark need more.
    // Returns the number of lines to write.
    int Exportiere(const QString& titel) const;

    // The remark's lines as the text file breaks them.
    static QStringList BemerkungsZeilen(const TSchiedsrichter& s);

private:
    void schliesseZeileAb(const TLigaSaisonEintrag& naechster, int& gridZeile);

    TSchiedsrichter kopf_{};
    TSchiedsrichter folge_{};
    SchiedsrichterSaisonScan scan_;
    std::vector<TSchiedsrichterSaisonZeile> saisonzeilen_;
    std::vector<TSchiedsrichterEinsatz> einsatzliste_;
    std::vector<std::size_t> gridZeilen_;  // indexes into saisonzeilen_
};
