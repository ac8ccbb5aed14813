// The stages of the road (EndeZuEndeTest.cpp): the table of matchday 1 shown, printed and written,
// the goals chart, and the files read back.

#include "EndeZuEndeEtappen.h"

#include <QApplication>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <optional>
#include <vector>

#include "core/Cp1252.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/ReportAusgabe.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "seasonstats/SpieltagStatistikGrafikForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectDrucken3Form.h"
#include "shell/SelectSpieltagForm.h"
#include "support/ModalHelfer.h"
#include "support/Vorschaudruck.h"

namespace endezuende {

// The table of matchday 1 shown, printed and written as a text file through the output dialogs
// the caller prepares: the points of its grid by club into `punkteImGrid`.
void zeigeTabelle(TLigaHaupt& haupt, std::map<QString, int>& punkteImGrid) {
    {
        // The helpers are set up before the trigger further down, because the page and its dialogs
        // are worked through while trigger() is still running; a helper created after it would
        // come too late.
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        ModalHelfer<TSelectDrucken3> ausgabe(
            [i = 0](TSelectDrucken3* d) mutable {
                // One callback serves both output dialogs, and the mutable counter tells them
                // apart: i is 0 at the first, which picks the table print, and 1 at the second,
                // which picks the file. The 2 below is the number of dialogs expected.
                druecke(*d, "HochformatRadio");
                druecke(*d, i++ == 0 ? "HochNurTabelleRadio" : "HochDateiRadio");
                druecke(*d, "OkButton");
            },
            2);
        const Vorschaudruck vorschau;
        ModalHelfer<TSpieltagTabelleNeuForm> seite([&](TSpieltagTabelleNeuForm* w) {
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGridTab");
            // The loop starts at row 0 and every distinct name becomes a key, so the caller's
            // comparison with exactly four clubs would also fail on a heading or blank row. Column
            // 2 holds the name and column 9 the points; text that is no number counts as 0.
            for (int r = 0; r < grid->RowCount(); ++r) punkteImGrid[grid->Cells(2, r).trimmed()] = grid->Cells(9, r).trimmed().toInt();
            // The two clicks have to match the counter in the dialog callback: the first prints,
            // the second writes the text file. Only one of them is expected to pass through the
            // preview.
            klicke(*w, "DruckenButton");
            klicke(*w, "DruckenButton");
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        EXPECT_EQ(ausgabe.treffer(), 2);
        EXPECT_EQ(vorschau.treffer(), 1);
    }
}

// The goals of the matchdays as a chart, from the statistics of the matchday page: matchday
// 1 at its 4 goals, the matchdays to come as labelled empty slots; printed to PDF on one page.
void zeigeToreGrafik(TLigaHaupt& haupt, const QTemporaryDir& tmp) {
    const QString grafikPdf = tmp.filePath(QStringLiteral("tore.pdf"));
    {
        AusgabeDialogAttrappe druckDialog;
        druckDialog.druckWahlen = {{true, 1, false, 0, 0}};
        // The chart gets a file name of its own; with the old one still set it would print over
        // the table's PDF, whose page count pruefeDateien checks later.
        report::aktuellerDrucker().setOutputFileName(grafikPdf);
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        // The optional keeps a matchday without a value apart from one with 0 goals. The values
        // are copied out here so that they can be checked after the windows have closed.
        std::vector<std::optional<std::int64_t>> werte;
        QStringList beschriftungen;
        ModalHelfer<TSpieltagStatistikGrafik> grafik([&](TSpieltagStatistikGrafik* g) {
            EXPECT_EQ(g->windowTitle(), QStringLiteral("Grafik Anzahl der Tore"));
            for (const ModellPunkt& p : g->Grafik().Modell().Reihe(2).Punkte) {
                werte.push_back(p.Wert);
                beschriftungen << p.Beschriftung;
            }
            klicke(*g, "DruckenButton");
            klicke(*g, "ZurueckButton");
        });
        ModalHelfer<TSpieltagTabelleNeuForm> seite([&](TSpieltagTabelleNeuForm* w) {
            auto* stat = finde<TMyStringGrid>(*w, "MyStringGridStat");
            // Climbs from the grid to the window and turns each tab widget on the way to the page
            // holding the grid, so nested tabs work too. A grid on a hidden page could not be
            // clicked at its real position.
            for (QWidget* p = stat->parentWidget(); p; p = p->parentWidget()) {
                if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                    for (int i = 0; i < tabs->count(); ++i) {
                        if (tabs->widget(i)->isAncestorOf(stat)) tabs->setCurrentIndex(i);
                    }
                }
            }
            // Lets the newly chosen tab page be laid out before the cell's rectangle is taken from
            // it.
            QApplication::processEvents();
            // -1 stands for a label that was not found; the assertion after the loop then stops
            // before an invalid index is clicked.
            int tore = -1;
            for (int r = 0; r < stat->RowCount(); ++r) {
                if (stat->Cells(0, r).trimmed() == QStringLiteral("Tore :")) tore = r;
            }
            ASSERT_GE(tore, 0);
            // The model index takes row before column, whereas Cells takes column before row. The
            // rectangle is in viewport coordinates, which is why the mouse events go to the
            // viewport and not to the grid.
            const QRect zelle = stat->visualRect(stat->model()->index(tore, 1));
            QTest::mouseClick(stat->viewport(), Qt::LeftButton, {}, zelle.center());
            QTest::mouseDClick(stat->viewport(), Qt::LeftButton, {}, zelle.center());
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        ASSERT_EQ(grafik.treffer(), 1);
        // Has to be fatal, since the lines below index six entries. The 4 in the first is 3 + 1
        // goals of one match plus 0 + 0 of the other.
        ASSERT_EQ(werte.size(), 6u);
        EXPECT_EQ(werte[0], std::optional<std::int64_t>(4));
        for (std::size_t i = 1; i < 6; ++i) EXPECT_FALSE(werte[i].has_value()) << "matchday " << i + 1;
        EXPECT_EQ(beschriftungen, (QStringList{"1.", "2.", "3.", "4.", "5.", "6."}));
        EXPECT_EQ(pdfSeiten(grafikPdf), 1);
    }
}

// The files.
void pruefeDateien(const QTemporaryDir& tmp, const QString& daten, const std::map<QString, int>& gezaehlt,
                   const QString& pdf, const QString& txt) {
    const QByteArray liga = leseDateiBytes(tmp.filePath(QStringLiteral("LIGA.DAT")));
    ASSERT_EQ(liga.size(), 2 * 600);
    // The file holds two records of 600 bytes and the league is in the second; the offsets below
    // count from the start of that record.
    const QByteArray satz = liga.mid(600);
    EXPECT_EQ(pstr(satz, 0), QByteArray("Oberliga Test"));
    EXPECT_EQ(pstr(satz, 45), QByteArray("001"));
    EXPECT_EQ(pstr(satz, 49), QByteArray("BRD"));
    EXPECT_EQ(pstr(satz, 54), QByteArray("Z:\\OBERLIGA\\"));

    const QByteArray saison = leseDateiBytes(daten + QStringLiteral("2005-06C.001"));
    ASSERT_EQ(saison.size(), 200);
    EXPECT_EQ(pstr(saison, 4), QByteArray("2005/06"));
    EXPECT_EQ(u8(saison, 12), 4);
    EXPECT_EQ(u8(saison, 26), 6) << "matchdays";
    EXPECT_EQ(u8(saison, 27), 1) << "current matchday";
    EXPECT_EQ(u8(saison, 28), 2) << "matches per matchday";
    std::vector<int> nummer;
    // The four club numbers stand at bytes 90, 92, 94 and 96. They are read from the file, not
    // assumed, and then serve as the expected numbers in the fixtures and the player's records.
    for (int i = 0; i < 4; ++i) nummer.push_back(u16(saison, 90 + 2 * i));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(VereinsName(static_cast<std::uint16_t>(nummer[static_cast<std::size_t>(i)])), Vereine[i]) << i;

    const QByteArray spieltage = leseDateiBytes(daten + QStringLiteral("2005-06E.001"));
    ASSERT_EQ(spieltage.size(), 6 * 226);
    const int tore[2][2] = {{3, 1}, {0, 0}};
    for (int md = 1; md <= 6; ++md) {
        SCOPED_TRACE(md);
        // Records of 226 bytes follow each other in matchday order: matchday 1 starts at byte 0,
        // matchday 2 at 226, matchday 6 at 1130.
        const qsizetype tag = (md - 1) * 226;
        EXPECT_EQ(u8(spieltage, tag), md);
        // Three rounds serve six matchdays, so matchday 4 takes round 0 again, with home and away
        // swapped.
        const int* r = Runde[(md - 1) % 3];
        for (int k = 1; k <= 2; ++k) {
            // Each match takes 18 bytes after the first 10 of the matchday: match 1 starts at 10,
            // match 2 at 28. Match numbers run on through the season, so match 2 of matchday 4 is
            // 3 * 2 + 2 = 8.
            const qsizetype s = tag + 10 + (k - 1) * 18;
            const bool rueck = md > 3;
            EXPECT_EQ(u16(spieltage, s), (md - 1) * 2 + k) << "match number";
            // For k = 2 the home club is r[2] and the guest r[3] in the first half; from matchday
            // 4 on it is r[3] at home to r[2].
            EXPECT_EQ(u16(spieltage, s + 2), nummer[static_cast<std::size_t>(r[rueck ? 2 * k - 1 : 2 * k - 2])]);
            EXPECT_EQ(u16(spieltage, s + 4), nummer[static_cast<std::size_t>(r[rueck ? 2 * k - 2 : 2 * k - 1])]);
            EXPECT_EQ(u8(spieltage, s + 17), md == 1 ? 1 : 0) << "status";
            if (md == 1) {
                EXPECT_EQ(u8(spieltage, s + 6), tore[k - 1][0]);
                EXPECT_EQ(u8(spieltage, s + 7), tore[k - 1][1]);
            }
        }
    }

    // The player: record 1 of the player file and his squad entry.
    const QByteArray spieler = leseDateiBytes(LigaControl.StammPfad + QStringLiteral("Spieler.001"));
    ASSERT_EQ(spieler.size(), 256);
    EXPECT_EQ(u8(spieler, 0), 'A');
    EXPECT_EQ(u16(spieler, 2), 1) << "player number";
    // The umlaut is a single byte in the file. The hex escape ends before the l, which is no hex
    // digit.
    EXPECT_EQ(pstr(spieler, 6), QByteArray("V\xF6ller"));
    EXPECT_EQ(pstr(spieler, 32), QByteArray("Rudi"));
    EXPECT_EQ(pstr(spieler, 74), QByteArray("NONE"));
    EXPECT_EQ(pstr(spieler, 95), QByteArray()) << "no birth date";
    EXPECT_EQ(pstr(spieler, 139), QByteArray("BRD"));
    EXPECT_EQ(u16(spieler, 148), nummer[0]) << "last club";
    EXPECT_EQ(pstr(spieler, 150), QByteArray("2005"));
    EXPECT_EQ(pstr(spieler, 158), QByteArray("2005/06"));
    const QByteArray kader = leseDateiBytes(daten + QStringLiteral("2005-06N.001"));
    ASSERT_EQ(kader.size(), 70);
    EXPECT_EQ(u8(kader, 0), 'A');
    EXPECT_EQ(u8(kader, 1), ' ');
    EXPECT_EQ(u16(kader, 2), nummer[0]);
    EXPECT_EQ(u16(kader, 4), 1);
    EXPECT_EQ(pstr(kader, 6), QByteArray("2005"));
    EXPECT_EQ(u8(kader, 14), 9) << "shirt number";
    // The 70 bytes are 16 of entry data and 54 of counters. Comparing the whole block also proves
    // that no counter other than bytes 1 and 4 has moved.
    QByteArray zaehler(54, '\0');
    zaehler[1] = 1;  // a game
    zaehler[4] = 1;  // a goal
    EXPECT_EQ(kader.mid(16), zaehler) << "the league counters of matchday 1";
    EXPECT_EQ(u16(spieler, 166), 1) << "career games";
    EXPECT_EQ(u16(spieler, 168), 1) << "career goals";

    EXPECT_EQ(pdfSeiten(pdf), 1);

    const QByteArray export_ = leseDateiBytes(txt);
    ASSERT_FALSE(export_.isEmpty());
    const QList<QByteArray> zeilen = export_.split('\n');
    // Splitting leaves one piece after the last line feed, which has no carriage return; the loop
    // therefore stops one short of the end.
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) EXPECT_TRUE(zeilen[i].endsWith('\r')) << "line " << i;
    EXPECT_TRUE(export_.contains("Fortuna K\xF6ln")) << "Windows-1252";
    int tabellenZeilen = 0;
    for (const QByteArray& z : zeilen) {
        if (z.indexOf("Mannschaften") == 6) {
            EXPECT_EQ(z.indexOf("PL"), 2);
        }
        for (const auto& [name, punkte] : gezaehlt) {
            const QByteArray n = cp1252::vonQString(name).c_str();
            // Skips lines without the name (-1) as well as those with it elsewhere. With one byte
            // per character, the byte position is also the text column.
            if (z.indexOf(n) != 6) continue;
            ++tabellenZeilen;
            // Reads a single digit, which is enough here because the counted points are 3, 0, 1
            // and 1.
            EXPECT_EQ(z.mid(73, 1).toInt(), punkte) << n.constData();
        }
    }
    // Without this count the loop would pass even if no line of the export matched a club.
    EXPECT_EQ(tabellenZeilen, 4);
}

}  // namespace endezuende
