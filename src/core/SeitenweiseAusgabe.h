#pragma once
// The paged text export of the list views, on top of AusgabeZeilen and SchreibeTextDatei. A page
// opens with header lines, holds entry lines up to a fixed page line and is closed by its closing
// lines (footnotes, a rule of "_", the page-number text with the number at a fixed column); when
// more entries follow, a blank line and a copy of the header lines open the next page. A view
// states its layout as one TSeitenFormat, naming the fields it sets (in their order here), and
// writes its header and entries; it never pages by hand.
//
//     SeitenweiseAusgabe aus({.Breite = 80,
//                             .Kopfzeilen = 7,
//                             .LetzteEintragszeile = 58,  // up to 51 entries on page lines 8 to 58
//                             .RegelLaenge = 80,
//                             .SeitenSpalte = 74});       // "Seite n" at column 74, on page line 60
//     aus.kopf(1).einfuegen(1, liga);
//     for (const auto& e : eintraege) {
//         AusgabeZeile& z = aus.neueZeile();
//         z.einfuegen(3, e.text);
//         z.rechtsbuendig(40, e.zahl);      // ends at column 40, longer numbers reach left
//     }
//     SchreibeTextDatei(dateiname, aus.abschliessen());

#include <QString>
#include <utility>
#include <vector>

#include "core/TextExport.h"

struct TSeitenFormat {
    int Breite = 80;         // every line starts as this many blanks
    int Schnittbreite = 0;   // every line is cut to this many characters at the end; 0: Breite
    int Kopfzeilen = 0;      // the header: lines 1 to Kopfzeilen of the first page
    std::vector<int> Wiederholung{};  // the first page's lines that open every further page, in
                                      // this order; empty: all header lines
    int LetzteEintragszeile = 0;    // a page is full once its entries reach this page line; 0: the
                                    // view counts its entries itself and says when (seiteVoll)
    int RegelLaenge = 0;            // the closing rule: this many "_" (0: none)
    int RegelSpalte = 1;            // at this column
    QString SeitenText = QStringLiteral("Seite ");  // followed by the page number
    int SeitenSpalte = 0;           // column of the page-number text; 0: pages carry no number
    int SeitenEnde = 0;             // when set: the page-number text ends at this column instead
                                    // (so "Seite 9" and "Seite 10" end alike); SeitenSpalte is unused
    int SchlussLetzteSeite = 0;     // page line of the first closing line of a partly filled last
                                    // page; 0: where it stands on a full page
    bool KopfNachVollerLetzterSeite = false;  // a full last page is followed by the blank line and
                                              // the header copy as if more entries followed
    std::vector<int> NachVollerLetzterSeite{};  // otherwise copies of these first-page lines
                                                // follow the closing lines of a full last page
                                                // at once
    int Folgekopfzeilen = 0;  // further pages open with this many lines of their own (folgekopf)
                              // instead of copies of the first page's lines; 0: copies
    bool LeerzeileVorFolgeseite = true;  // a blank line between a page's closing lines and the next page
    int LetzteEintragszeileFolgeseiten = 0;  // LetzteEintragszeile of the further pages; 0: the same
    bool SchlusszeilenAllein = false;  // a closing line (footnote, rule) holds its text alone, not
                                       // inserted into a line of Breite blanks
};

class SeitenweiseAusgabe {
public:
    // Starts the export in AusgabeZeilen: the first page's header lines, blank.
    explicit SeitenweiseAusgabe(TSeitenFormat format);

    // Header line `zeile` (1 to Kopfzeilen) of the first page. Fill the header before the first
    // entry that opens a second page: further pages copy it then.
    AusgabeZeile& kopf(int zeile);
    // Line `zeile` (1 to Folgekopfzeilen) that opens every further page, blank until filled.
    AusgabeZeile& folgekopf(int zeile);

    // The line of the next one-line entry; when the page is full it is closed first and the next
    // one opened.
    AusgabeZeile& neueZeile();
    // The first of `anzahl` lines of the next entry, which stay on one page; its other lines
    // follow it.
    int neueZeilen(int anzahl);
    AusgabeZeile& zeile(int nummer) { return AusgabeZeilen[nummer]; }
    // Line `seitenzeile` of the current page, also one not yet used (for a note at a fixed place
    // of the last page); the entries go on as before.
    AusgabeZeile& aufSeite(int seitenzeile);

    // For a view that counts its entries itself: the current page is full. Its closing lines
    // follow its last line used when the next entry opens the next page, or at the end.
    void seiteVoll() { voll_ = true; }

    // Lines that close every page from now on, before the rule: each text at its column.
    void setzeFusszeilen(std::vector<std::pair<int, QString>> zeilen) { fusszeilen_ = std::move(zeilen); }
    // Lines that close, in place of those of setzeFusszeilen, every page marked with
    // `markiereSeite`: a note that stands only on the pages that list a certain kind of entry
    // (an active player, say). Unmarked pages keep the usual lines.
    void setzeMarkierteFusszeilen(std::vector<std::pair<int, QString>> zeilen) {
        markierteFusszeilen_ = std::move(zeilen);
    }
    // Marks the current page, the page of the entry written last.
    void markiereSeite() { markiert_ = true; }

    int seite() const { return seite_; }
    // The page line of the last line used on the current page.
    int seitenzeile() const { return seitenzeile_; }

    // Closes the last page and cuts every line to Schnittbreite, a page number is kept whole.
    // Returns the number of lines to write (SchreibeTextDatei). The closing lines of a partly
    // filled last page begin at page line `schlussSeitenzeile` (0: where the format puts them),
    // and never on a line already used.
    int abschliessen(int schlussSeitenzeile = 0);

private:
    void sichereZeile(int nummer);
    bool istVoll() const;
    void schliesseSeite(int abSeitenzeile);
    void oeffneSeite();
    int letzteEintragszeile() const;

    TSeitenFormat f_;
    std::vector<AusgabeZeile> folgekopf_;
    std::vector<std::pair<int, QString>> fusszeilen_;
    std::vector<std::pair<int, QString>> markierteFusszeilen_;
    bool markiert_ = false;
    std::vector<std::pair<int, int>> seitenNummern_;  // line, page
    int seitenAnfang_ = 0;  // the line before page line 1 of the current page
    int seitenzeile_ = 0;
    int letzte_ = 0;        // the last line used
    int seite_ = 1;
    bool geschlossen_ = false;
    bool voll_ = false;  // the view said the page is full
};
