/*
 * Captures the state of the program as text and bytes (league context, season records, players,
 * match details, lists on screen) and names what differs between two such captures. It also builds
 * the steps that drive a window as a user does: each returns a Schritt whose function works on the
 * current window in Lauf, which WechsleZu can change. The steps that click, choose or type then
 * wait until the visible windows are quiet, so that the next step or capture meets finished
 * contents. A modal dialog blocks the step that opened it, so Schliesser closes it from a timer
 * running inside the dialog's own event loop.
 */
#include "Rueckkehr.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QComboBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>

#include "core/BitmapNamen.h"
#include "core/LigaBackup.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "matchdetails/SpielpaarungDetailForm.h"

namespace rueckkehr {

namespace {

// Appends the object's bytes as they lie in memory, with no length or type in front. T must
// therefore be a plain record whose content is in the bytes themselves, not behind pointers.
template <class T>
void roh(QDataStream& s, const T& wert) {
    s.writeRawData(reinterpret_cast<const char*>(&wert), static_cast<int>(sizeof(T)));
}

// Each value gets a line of its own with its label, in a fixed order. Unterschiede compares two of
// these lists index by index, so a line must not be left out depending on the state.
QStringList kontext() {
    const TLigaControl& lc = LigaControl;
    const auto t = [](const auto& p) { return QString::fromLatin1(p.sv().data(), static_cast<qsizetype>(p.sv().size())); };
    return {QStringLiteral("LigaName ") + t(lc.LigaName),
            QStringLiteral("LigaExt ") + t(lc.LigaExt),
            QStringLiteral("LandKuerzel ") + t(lc.LandKuerzel),
            QStringLiteral("Saison ") + t(lc.Saison),
            QStringLiteral("FlaggenBitmap ") + lc.FlaggenBitmap,
            QStringLiteral("DatenPfad ") + lc.DatenPfad,
            QStringLiteral("SpielerBilderPfad ") + lc.SpielerBilderPfad,
            QStringLiteral("SchiedsrichterBilderPfad ") + lc.SchiedsrichterBilderPfad,
            QStringLiteral("TrainerBilderPfad ") + lc.TrainerBilderPfad,
            QStringLiteral("ChampionBilderPfad ") + lc.ChampionBilderPfad,
            QStringLiteral("StammLigaName ") + t(lc.StammLigaName),
            QStringLiteral("StammExt ") + t(lc.StammExt),
            QStringLiteral("StammPfad ") + lc.StammPfad,
            QStringLiteral("RundenStammExt ") + t(lc.RundenStammExt),
            QStringLiteral("Merkmale %1 %2 %3 %4 %5 %6 %7")
                .arg(lc.LetzterSpielplanSpieltag)
                .arg(lc.IstMeisterLiga)
                .arg(lc.IstQualiLiga)
                .arg(lc.IstRundenliga)
                .arg(lc.FrauenLiga)
                .arg(lc.JuniorenLiga)
                .arg(QLatin1Char(lc.JuniorenKlasse)),
            QStringLiteral("Kontexte auf dem Stapel %1").arg(LigaControlTiefe()),
            QStringLiteral("Spielerhistorie offen %1").arg(SpielerHistorieAktiv)};
}

// One line per element in use (not all bytes 0) of a record array, with its index and bytes.
template <class Feld>
void zeilen(QStringList& z, const char* name, const Feld& feld) {
    std::size_t i = 0;
    for (const auto& e : feld) {
        ++i;
        const QByteArray bytes(reinterpret_cast<const char*>(&e), static_cast<qsizetype>(sizeof e));
        if (bytes.count('\0') == bytes.size()) continue;
        z << QStringLiteral("%1 %2: %3").arg(QLatin1String(name)).arg(i).arg(QLatin1String(bytes.toHex()));
    }
}

// Puts the season into lines rather than one block of bytes, so that ersteAbweichung can name the
// record that changed.
QStringList saison() {
    QStringList z;
    z << QStringLiteral("SaisonDaten: ") +
             QLatin1String(QByteArray(reinterpret_cast<const char*>(&SaisonDaten), sizeof SaisonDaten).toHex());
    zeilen(z, "Mannschaften", Mannschaften);
    zeilen(z, "Spieltage", Spieltage);
    zeilen(z, "Kader", Kader);
    std::vector<TUrteil> urteile;
    // These entries are reached only through 1-based accessors here, so they are gathered in a
    // vector first: zeilen needs something it can iterate over, and its own count then matches the
    // entry number.
    for (std::size_t i = 1; i <= Sportgericht.Anzahl(); ++i) urteile.push_back(Sportgericht.Eintrag(static_cast<std::uint16_t>(i)));
    zeilen(z, "Urteil", urteile);
    std::vector<TSpielplanZusatzEintrag> zusatz;
    for (std::size_t i = 1; i <= SpielplanZusatz.Anzahl(); ++i)
        zusatz.push_back(SpielplanZusatz.EintragAnStelle(static_cast<std::uint16_t>(i)));
    zeilen(z, "Zusatz", zusatz);
    return z;
}

// The players held in SaisonSpieler as a set: a window reading a club's squad again may hold the
// same players in another order. (SpielerPuffer is how a window hands the player it opens a
// window on to that window: it may hold him afterwards.)
QByteArray spieler() {
    std::vector<QByteArray> saetze;
    for (const TSpieler& sp : SaisonSpieler) {
        if (sp.SpielerNummer != 0) saetze.emplace_back(reinterpret_cast<const char*>(&sp), static_cast<qsizetype>(sizeof sp));
    }
    // Sorting whole records by their bytes takes the order out of the comparison. Duplicates stay,
    // so a player held twice differs from one held once.
    std::sort(saetze.begin(), saetze.end());
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    // The stream writes the length before each record, which keeps the boundaries between players
    // in the result.
    for (const QByteArray& satz : saetze) s << satz;
    return b;
}

// The index goes in with the details, so moving to another match counts as a change even if both
// records hold the same bytes. The result is one block, which can only be compared as a whole.
QByteArray details() {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    roh(s, SpielIndex);
    roh(s, GeladeneSpielDetails());
    return b;
}

// The working copy as the editor and its dialogs use it: the match, the sides, the line-ups,
// substitutions, events, the players of each side and which side's players stand in
// SaisonSpieler (not the input mode and list order the user chooses on the way).
void arbeitskopie(QStringList& z, const TDetailpuffer& p) {
    z << QStringLiteral("Spiel %1 %2 %3 %4 %5").arg(p.Spielmodus).arg(p.Spieltag).arg(p.SpielNummer).arg(p.DatumText, p.Spieldatum);
    z << QStringLiteral("Seite im Speicher %1").arg(p.GeladenerVerein);
    // Sides are numbered 1 and 2 in these arrays, and element 0 is not captured.
    for (int seite = 1; seite <= 2; ++seite) {
        z << QStringLiteral("Verein %1: %2 %3").arg(seite).arg(p.Vereinsnummern[seite]).arg(p.Vereinsnamen[seite]);
        const TDetailAufstellung& a = p.Aufstellung[seite];
        QStringList spieler;
        // Player and position are joined in one word: player 57 at position 4 reads "57@4", and an
        // exchange of two players changes both words.
        for (std::size_t i = 1; i <= 11; ++i) spieler << QStringLiteral("%1@%2").arg(a.Spieler[i]).arg(a.Position[i]);
        z << QStringLiteral("Aufstellung %1: %2 %3").arg(seite).arg(a.VereinsNummer).arg(spieler.join(u' '));
        z << QStringLiteral("Wechsel %1: ").arg(seite) +
                 QLatin1String(QByteArray(reinterpret_cast<const char*>(&p.Wechsel[seite]), sizeof p.Wechsel[seite]).toHex());
        zeilen(z, seite == 1 ? "Kaderliste 1" : "Kaderliste 2", p.Kaderlisten[seite]);
    }
    // Rows with club number 0 are unused and are left out here and for the cards below, so
    // whatever else such a row holds does not count as a difference.
    for (const TDetailEreignis& e : p.Torzeilen)
        if (e.VereinsNummer != 0)
            z << QStringLiteral("Tor %1 %2 %3 %4").arg(e.VereinsNummer).arg(e.SpielerNummer).arg(e.Minute).arg(e.AnzeigeName);
    for (const TDetailEreignis& e : p.Verwarnungszeilen)
        if (e.VereinsNummer != 0)
            z << QStringLiteral("Karte %1 %2 %3 %4").arg(e.VereinsNummer).arg(e.SpielerNummer).arg(e.Minute).arg(e.AnzeigeName);
    for (const TRueckennummer& r : p.Rueckennummern)
        z << QStringLiteral("Rueckennummer %1 %2 %3").arg(r.SpielerNummer).arg(r.Nummer).arg(r.VereinsNummer);
}

// The windows on screen in a stable order: by class, name and title.
std::vector<QWidget*> sichtbareFenster(const QWidget* ohne) {
    // Qt promises no order for its top-level widgets, so without the sort two captures of the same
    // screen could list the windows differently. Passing nullptr for `ohne` leaves no window out.
    std::vector<QWidget*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w != ohne) fenster.push_back(w);
    }
    std::sort(fenster.begin(), fenster.end(), [](const QWidget* a, const QWidget* b) {
        const auto schluessel = [](const QWidget* w) {
            return QString::fromLatin1(w->metaObject()->className()) + u'|' + w->objectName() + u'|' +
                   w->windowTitle();
        };
        return schluessel(a) < schluessel(b);
    });
    return fenster;
}

// The prefix of each list line. The window's class is part of it, so that lists of the same name
// in two kinds of window can be told apart in a message.
QString ort(const QWidget* fenster, const QWidget* w) {
    return QString::fromLatin1(fenster->metaObject()->className()) + u'/' + w->objectName();
}

// Adds the texts of tables, lists, trees and combo boxes. isVisibleTo leaves out those on a tab
// page that is not in front, so bringing another page forward between two captures can show up as
// a difference.
void listen(const QWidget* fenster, QStringList& zeilen) {
    for (const QTableWidget* t : fenster->findChildren<QTableWidget*>()) {
        if (!t->isVisibleTo(fenster)) continue;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList zeile;
            for (int c = 0; c < t->columnCount(); ++c) {
                const QTableWidgetItem* z = t->item(r, c);
                // A cell without an item counts as empty text, which keeps the columns in place:
                // texts a and c around such a cell give "a||c".
                zeile << (z ? z->text() : QString());
            }
            zeilen << ort(fenster, t) + QStringLiteral(" Zeile ") + QString::number(r) + QStringLiteral(": ") +
                          zeile.join(u'|');
        }
    }
    for (const QListWidget* l : fenster->findChildren<QListWidget*>()) {
        if (!l->isVisibleTo(fenster)) continue;
        for (int r = 0; r < l->count(); ++r)
            zeilen << ort(fenster, l) + QStringLiteral(" Eintrag ") + QString::number(r) + QStringLiteral(": ") +
                          l->item(r)->text();
    }
    for (const QTreeWidget* b : fenster->findChildren<QTreeWidget*>()) {
        if (!b->isVisibleTo(fenster)) continue;
        // The iterator takes a non-const tree although it only reads here. It also visits the
        // children of collapsed items, and the first column alone is recorded.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(b)); *it; ++it)
            zeilen << ort(fenster, b) + QStringLiteral(": ") + (*it)->text(0);
    }
    for (const QComboBox* c : fenster->findChildren<QComboBox*>()) {
        if (!c->isVisibleTo(fenster)) continue;
        QStringList eintraege;
        for (int i = 0; i < c->count(); ++i) eintraege << c->itemText(i);
        // The chosen text and all entries go into one line, so both another choice and a refilled
        // box are noticed.
        zeilen << ort(fenster, c) + QStringLiteral(" Auswahl ") + c->currentText() + QStringLiteral(" aus ") +
                      eintraege.join(u'|');
    }
}

}  // namespace

// Reads without changing anything. A working copy is captured only from an editor that is visible
// and is not `ohne`; with none on screen that part stays empty, so opening or closing an editor
// between two captures is a difference too.
Zustand Erfasse(const QWidget* ohne) {
    Zustand z;
    z.kontext = kontext();
    z.saison = saison();
    z.spieler = spieler();
    z.details = details();
    for (const QWidget* f : sichtbareFenster(ohne)) {
        if (const auto* editor = qobject_cast<const TSpielpaarungDetail*>(f)) arbeitskopie(z.arbeitskopie, editor->Puffer());
        listen(f, z.listen);
    }
    return z;
}

namespace {

// The first line in which two lists differ.
QString ersteAbweichung(const QStringList& vorher, const QStringList& nachher) {
    // Runs to the end of the longer list, so an added or lost line is found as well: {a, b}
    // against {a, b, c} stops at index 2 with "(none)" before and c after.
    for (qsizetype i = 0; i < std::max(vorher.size(), nachher.size()); ++i) {
        const QString a = i < vorher.size() ? vorher[i] : QStringLiteral("(none)");
        const QString b = i < nachher.size() ? nachher[i] : QStringLiteral("(none)");
        // Record lines are hex dumps and can be very long, so each side is cut to 200 characters
        // for the message.
        if (a != b) return QStringLiteral("\n    before: ") + a.left(200) + QStringLiteral("\n    after:  ") + b.left(200);
    }
    return {};
}

}  // namespace

// Called on the later state with the earlier one as argument; swapping them would swap "before"
// and "after" in the texts. An empty result means that all six parts are equal.
QStringList Zustand::Unterschiede(const Zustand& vorher) const {
    QStringList teile;
    if (kontext != vorher.kontext) {
        QString erste;
        for (qsizetype i = 0; i < std::min(kontext.size(), vorher.kontext.size()); ++i) {
            if (kontext[i] != vorher.kontext[i]) {
                erste = QStringLiteral(" (before: ") + vorher.kontext[i] + QStringLiteral(", after: ") + kontext[i] + u')';
                break;
            }
        }
        teile << QStringLiteral("the league context") + erste;
    }
    if (saison != vorher.saison) teile << QStringLiteral("the open season in memory") + ersteAbweichung(vorher.saison, saison);
    // Players and match details are held as single byte blocks without lines, so the message can
    // only say that they changed.
    if (spieler != vorher.spieler) teile << QStringLiteral("the players in memory (SaisonSpieler)");
    if (details != vorher.details) teile << QStringLiteral("the loaded match details");
    if (arbeitskopie != vorher.arbeitskopie)
        teile << QStringLiteral("the match-detail editor's working copy") + ersteAbweichung(vorher.arbeitskopie, arbeitskopie);
    if (listen != vorher.listen) teile << QStringLiteral("the windows' lists") + ersteAbweichung(vorher.listen, listen);
    return teile;
}

// Lets the event loop run until the window has been found idle three times in a row, about 10 ms
// apart. A single wait of more than 60 seconds is recorded as a test failure.
void WarteAufErgebnis(const QWidget& fenster) {
    // The window may be gone while the event loop runs.
    const QPointer<const QWidget> w = &fenster;
    const auto rechnet = [&w] {
        if (!w) return false;
        // A wait box or the wait cursor: the program computes and takes no input.
        if (QApplication::overrideCursor() != nullptr) return true;
        // Repeating timers are ignored: one that runs as long as the window does would keep it
        // busy for ever.
        const QList<QTimer*> timer = w->findChildren<QTimer*>();
        return std::any_of(timer.begin(), timer.end(), [](const QTimer* t) { return t->isSingleShot() && t->isActive(); });
    };
    // What a window does once it has painted itself or become active, and queued steps, come in
    // from the event loop: it runs until the window has started no timer again for a while.
    for (int ruhig = 0; ruhig < 3 && w;) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !rechnet(); }, 60000)) << "the window is still computing";
        QTest::qWait(10);
        // One busy check starts the count again: idle, idle, busy, idle gives 1, 2, 0, 1, and two
        // more idle checks are then needed.
        ruhig = rechnet() ? 0 : ruhig + 1;
    }
}

namespace {

// Every window on screen has computed what it shows.
void warteAufAlle() {
    // Pending events run first, so that a window they show is already in the list. The list holds
    // QPointers because waiting for one window runs the event loop, in which another may be
    // deleted.
    QApplication::processEvents();
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) fenster << w;
    for (const QPointer<QWidget>& w : fenster) {
        if (w && w->isVisible()) WarteAufErgebnis(*w);
    }
}

// Brings the pages of tab widgets holding `w` to the front.
void bringeNachVorn(QWidget* w) {
    // Climbs from the widget to its window and switches each stack on the way, so a page nested
    // inside another page comes to the front too.
    for (QWidget* p = w; p != nullptr && !p->isWindow(); p = p->parentWidget()) {
        auto* stapel = qobject_cast<QStackedWidget*>(p->parentWidget());
        if (stapel == nullptr) continue;
        // A QTabWidget keeps its pages in an inner QStackedWidget. The switch goes through the tab
        // widget, so that its tab bar moves along with the page; a plain stack is switched
        // directly.
        if (auto* reiter = qobject_cast<QTabWidget*>(stapel->parentWidget())) {
            reiter->setCurrentWidget(p);
        } else {
            stapel->setCurrentWidget(p);
        }
    }
    QApplication::processEvents();
}

// Looks up a child of the current window and brings its page forward. It returns null, with a
// failure recorded, only when there is no window or no such child. A hidden or disabled widget is
// recorded as a failure but still returned, so the calling step goes on with it.
template <class T>
T* finde(Lauf& lauf, const char* name) {
    if (lauf.aktuell == nullptr) {
        ADD_FAILURE() << "no window to look for " << name;
        return nullptr;
    }
    T* w = lauf.aktuell->findChild<T*>(QString::fromLatin1(name));
    if (w == nullptr) {
        ADD_FAILURE() << lauf.aktuell->metaObject()->className() << " has no " << name;
        return nullptr;
    }
    bringeNachVorn(w);
    EXPECT_TRUE(w->isVisible()) << name << " is not visible";
    EXPECT_TRUE(w->isEnabled()) << name << " is disabled";
    return w;
}

// Scrolls first, because visualRect depends on the scroll position. The point is in viewport
// coordinates, so the click must go to t->viewport() and not to the table.
QPoint zellMitte(QTableWidget* t, int zeile, int spalte) {
    const QModelIndex index = t->model()->index(zeile, spalte);
    t->scrollTo(index);
    return t->visualRect(index).center();
}

}  // namespace

// The step keeps the pointer, not a copy of the name, so the string must live until the step runs;
// a literal does. The same holds for the other steps taking const char*.
Schritt Klicke(const char* name) {
    return Schritt{[name](Lauf& lauf) {
        if (auto* k = finde<QAbstractButton>(lauf, name)) {
            // Clicks near the left edge because a check box or radio button reacts only on its
            // mark and text; the middle of a wide one can lie in the empty space beside them.
            QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
            warteAufAlle();
        }
    }};
}

// For buttons found by their caption. The whole text must match, including an '&' that marks a
// shortcut, and the first match in child order is clicked.
Schritt KlickeText(const char* text) {
    return Schritt{[text](Lauf& lauf) {
        for (QAbstractButton* k : lauf.aktuell->findChildren<QAbstractButton*>()) {
            if (k->text() != QString::fromUtf8(text)) continue;
            EXPECT_TRUE(k->isEnabled()) << text;
            QTest::mouseClick(k, Qt::LeftButton);
            warteAufAlle();
            return;
        }
        ADD_FAILURE() << "no button " << text;
    }};
}

Schritt WaehleZeile(const char* grid, int zeile, int spalte) {
    return Schritt{[=](Lauf& lauf) {
        if (auto* t = finde<QTableWidget>(lauf, grid)) {
            // ASSERT leaves only this lambda: the step ends without a click, and the function that
            // ran it continues.
            ASSERT_LT(zeile, t->rowCount()) << grid;
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zellMitte(t, zeile, spalte));
            warteAufAlle();
        }
    }};
}

// Searches the visible tables row by row for a cell whose trimmed text equals `text` in full, and
// takes the first one.
Schritt WaehleZeileMit(const QString& text) {
    return Schritt{[text](Lauf& lauf) {
        for (QTableWidget* t : lauf.aktuell->findChildren<QTableWidget*>()) {
            if (!t->isVisibleTo(lauf.aktuell)) continue;
            for (int r = 0; r < t->rowCount(); ++r) {
                for (int c = 0; c < t->columnCount(); ++c) {
                    if (t->item(r, c) == nullptr || t->item(r, c)->text().trimmed() != text) continue;
                    bringeNachVorn(t);
                    // The click goes to column 0 of the row found, whichever column held the text.
                    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zellMitte(t, r, 0));
                    warteAufAlle();
                    return;
                }
            }
        }
        ADD_FAILURE() << "no row reads " << text.toStdString();
    }};
}

// Clicks rows until the named button becomes enabled, and leaves that row selected. It serves
// windows in which only some rows allow the action.
Schritt WaehleZeileFuer(const char* knopf) {
    return Schritt{[knopf](Lauf& lauf) {
        auto* k = lauf.aktuell->findChild<QAbstractButton*>(QString::fromLatin1(knopf));
        ASSERT_NE(k, nullptr) << lauf.aktuell->metaObject()->className() << " has no " << knopf;
        // The row the window has chosen itself.
        if (k->isEnabled()) return;
        for (QTableWidget* t : lauf.aktuell->findChildren<QTableWidget*>()) {
            if (!t->isVisibleTo(lauf.aktuell)) continue;
            bringeNachVorn(t);
            // The limit bounds the running time: each click waits at least three rounds of 10 ms
            // for each visible window, so 200 rows already take 6 seconds or more with one window.
            for (int r = 0; r < std::min(t->rowCount(), 200); ++r) {
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, zellMitte(t, r, 0));
                warteAufAlle();
                if (k->isEnabled()) return;
            }
        }
        ADD_FAILURE() << "no row of " << lauf.aktuell->metaObject()->className() << " enables " << knopf;
    }};
}

Schritt Doppelklicke(const char* grid, int zeile, int spalte) {
    return Schritt{[=](Lauf& lauf) {
        if (auto* t = finde<QTableWidget>(lauf, grid)) {
            ASSERT_LT(zeile, t->rowCount()) << grid;
            const QPoint p = zellMitte(t, zeile, spalte);
            // The plain click comes first, as with a user, so the window has dealt with the
            // selection before the double click arrives. The point is worked out once and used for
            // both.
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
            warteAufAlle();
        }
    }};
}

Schritt WaehleEintrag(const char* liste, int zeile) {
    return Schritt{[=](Lauf& lauf) {
        if (auto* l = finde<QListWidget>(lauf, liste)) {
            ASSERT_LT(zeile, l->count()) << liste;
            // The entry must be scrolled into view before its rectangle is taken, since
            // visualItemRect gives its place in the viewport at that moment.
            l->scrollToItem(l->item(zeile));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(zeile)).center());
            warteAufAlle();
        }
    }};
}

Schritt DoppelklickeEintrag(const char* liste, int zeile) {
    return Schritt{[=](Lauf& lauf) {
        if (auto* l = finde<QListWidget>(lauf, liste)) {
            ASSERT_LT(zeile, l->count()) << liste;
            l->scrollToItem(l->item(zeile));
            const QPoint p = l->visualItemRect(l->item(zeile)).center();
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, p);
            warteAufAlle();
        }
    }};
}

Schritt WaehleAus(const char* combo, int index) {
    return Schritt{[=](Lauf& lauf) {
        if (auto* c = finde<QComboBox>(lauf, combo)) {
            ASSERT_LT(index, c->count()) << combo;
            c->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user. It is emitted by hand so that windows listening to that signal react, even
            // when the index was already the current one.
            emit c->activated(index);
            warteAufAlle();
        }
    }};
}

// Wraps the fixed text in a function and leaves the work to the other overload.
Schritt Tippe(const char* feld, const QString& text) {
    return Tippe(feld, [text] { return text; });
}

// The function is called when the step runs, not when it is built, so the text can depend on what
// earlier steps have done.
Schritt Tippe(const char* feld, std::function<QString()> text) {
    return Schritt{[=](Lauf& lauf) {
        if (auto* e = finde<QLineEdit>(lauf, feld)) {
            e->setFocus();
            // With the old content selected, the first key typed replaces it. An empty text types
            // no key and leaves the field as it was.
            e->selectAll();
            QTest::keyClicks(e, text());
            warteAufAlle();
        }
    }};
}

// Takes the first label whose name starts with the prefix, passing over hidden ones and those
// without text.
Schritt KlickeLabel(const char* praefix) {
    return Schritt{[praefix](Lauf& lauf) {
        for (QLabel* l : lauf.aktuell->findChildren<QLabel*>()) {
            if (!l->objectName().startsWith(QString::fromLatin1(praefix)) || !l->isVisible() || l->text().isEmpty())
                continue;
            QTest::mouseClick(l, Qt::LeftButton);
            warteAufAlle();
            return;
        }
        ADD_FAILURE() << "no label " << praefix;
    }};
}

// Finds a search letter that yields results without knowing the names in the data. If A and B list
// nobody and C does, the field is left holding "C" and the list filled; it fails only after Z.
Schritt TippeBisTreffer(const char* feld, const char* liste) {
    return Schritt{[=](Lauf& lauf) {
        auto* e = finde<QLineEdit>(lauf, feld);
        auto* l = finde<QListWidget>(lauf, liste);
        if (e == nullptr || l == nullptr) return;
        for (char c = 'A'; c <= 'Z'; ++c) {
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QString(QLatin1Char(c)));
            warteAufAlle();
            if (l->count() > 0) return;
        }
        ADD_FAILURE() << liste << " lists nobody for any letter";
    }};
}

// Takes the first button with this name prefix that is enabled and not on a hidden page, for rows
// of numbered buttons of which only some can be used.
Schritt KlickeErsten(const char* praefix) {
    return Schritt{[praefix](Lauf& lauf) {
        for (QAbstractButton* k : lauf.aktuell->findChildren<QAbstractButton*>()) {
            if (!k->objectName().startsWith(QString::fromLatin1(praefix)) || !k->isVisibleTo(lauf.aktuell) ||
                !k->isEnabled())
                continue;
            bringeNachVorn(k);
            QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
            warteAufAlle();
            return;
        }
        ADD_FAILURE() << "no enabled button " << praefix;
    }};
}

Schritt DoppelklickeErsteZeile(const char* praefix) {
    return Schritt{[praefix](Lauf& lauf) {
        for (QTableWidget* t : lauf.aktuell->findChildren<QTableWidget*>()) {
            if (!t->objectName().startsWith(QString::fromLatin1(praefix)) || t->rowCount() == 0) continue;
            // The page is brought forward before visibility is checked, so a grid on a rear tab
            // qualifies too. A grid that stays hidden even then is passed over, but its page
            // remains in front.
            bringeNachVorn(t);
            if (!t->isVisible()) continue;
            const QPoint p = zellMitte(t, 0, 0);
            QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
            warteAufAlle();
            return;
        }
        ADD_FAILURE() << "no grid " << praefix << " with rows";
    }};
}

// Uses findChild directly instead of finde, so the named widget may be hidden or disabled: it only
// marks the page to show.
Schritt ZeigeSeiteVon(const char* name) {
    return Schritt{[name](Lauf& lauf) {
        auto* w = lauf.aktuell->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        bringeNachVorn(w);
        warteAufAlle();
    }};
}

// Tries the entries of a list or combo box from the top, runs the steps in `danach` after each,
// and stops once the button is enabled. If no entry enables it, the step ends without a failure of
// its own, and a later Klicke on the button reports it as disabled.
Schritt WaehleBis(const char* auswahl, std::vector<Schritt> danach, const char* knopf) {
    return Schritt{[=](Lauf& lauf) {
        auto* k = lauf.aktuell->findChild<QAbstractButton*>(QString::fromLatin1(knopf));
        ASSERT_NE(k, nullptr) << knopf;
        auto* liste = lauf.aktuell->findChild<QListWidget*>(QString::fromLatin1(auswahl));
        auto* combo = lauf.aktuell->findChild<QComboBox*>(QString::fromLatin1(auswahl));
        ASSERT_TRUE(liste != nullptr || combo != nullptr) << auswahl;
        // The button, the list and the number of entries are read once, so the steps in `danach`
        // must not rebuild them.
        const int anzahl = liste ? liste->count() : combo->count();
        for (int i = 0; i < anzahl; ++i) {
            if (liste) {
                liste->scrollToItem(liste->item(i));
                QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(i)).center());
            } else {
                combo->setCurrentIndex(i);
                emit combo->activated(i);
            }
            warteAufAlle();
            for (const Schritt& s : danach) s.tue(lauf);
            if (k->isEnabled()) return;
        }
    }};
}

// For a widget of any class. Without a position QTest clicks its centre.
Schritt KlickeAuf(const char* name) {
    return Schritt{[name](Lauf& lauf) {
        if (auto* w = finde<QWidget>(lauf, name)) {
            QTest::mouseClick(w, Qt::LeftButton);
            warteAufAlle();
        }
    }};
}

// Clicks the line-up button of a home player, given his place in the line-up (1 to 11). The button
// is named after the position stored there: place 3 with position 7 clicks RadioButton7. A
// position of 0 means that the place is empty.
Schritt KlickeAufstellung(int platz) {
    return Schritt{[platz](Lauf& lauf) {
        const auto* editor = qobject_cast<const TSpielpaarungDetail*>(lauf.aktuell);
        ASSERT_NE(editor, nullptr) << "the line-up is the editor's";
        const int tag = editor->Puffer().Aufstellung[1].Position[static_cast<std::size_t>(platz)];
        ASSERT_NE(tag, 0) << "the home side has no player " << platz;
        if (auto* k = finde<QAbstractButton>(lauf, QStringLiteral("RadioButton%1").arg(tag).toLatin1().constData())) {
            QTest::mouseClick(k, Qt::LeftButton);
            warteAufAlle();
        }
    }};
}

// Opens a window once and cancels it, so that the steps after it run with that window having been
// open before.
Schritt EinmalOeffnen(Schritt oeffne) {
    return Schritt{[oeffne](Lauf& lauf) {
        // Must exist before the step runs: a modal dialog returns control only once it is closed,
        // and Schliesser treats as new only windows that were not there when it was built.
        Schliesser schliesser(Schluss::Abbrechen, {});
        oeffne.tue(lauf);
        EXPECT_FALSE(schliesser.Klassen().isEmpty()) << "no window opened";
        warteAufAlle();
    }};
}

// Compares the full class name and takes the first visible window that has it. The steps that
// follow then work on this window.
Schritt WechsleZu(const char* klasse) {
    return Schritt{[klasse](Lauf& lauf) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String(klasse)) {
                lauf.aktuell = w;
                return;
            }
        }
        ADD_FAILURE() << "no window " << klasse << " on screen";
    }};
}

// Only notes the class name in the step's copy; nothing is opened or checked here.
Schritt Oeffnet(Schritt schritt, const char* klasse) {
    schritt.modal = klasse;
    return schritt;
}

// Remembers the windows that exist now, so that they are never closed, and then checks every 5 ms.
// The timer is a member, so the checks and their use of `this` end with the object.
Schliesser::Schliesser(Schluss schluss, std::function<void(QDialog&)> speichere)
    : schluss_(schluss), speichere_(std::move(speichere)) {
    for (const QWidget* w : QApplication::topLevelWidgets()) vorhanden_.insert(w);
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { pruefe(); });
    timer_.start();
}

// Handles at most one dialog per tick, the active modal one. Each early return leaves it for a
// later tick, so a dialog that is still computing is tried again 5 ms later.
void Schliesser::pruefe() {
    auto* fenster = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (fenster == nullptr || vorhanden_.contains(fenster) || !fenster->isVisible()) return;
    // While the program computes behind its wait cursor, a user cannot close a window.
    if (QApplication::overrideCursor() != nullptr) return;
    // What it computes once shown: its single-shot timers have run.
    const QList<QTimer*> timer = fenster->findChildren<QTimer*>();
    if (std::any_of(timer.begin(), timer.end(), [](const QTimer* t) { return t->isSingleShot() && t->isActive(); }))
        return;
    // Noted before anything is done with it: saving may run the event loop, and the next tick
    // would otherwise handle the same dialog a second time.
    vorhanden_.insert(fenster);
    klassen_ << QString::fromLatin1(fenster->metaObject()->className());
    if (erstes_.isNull()) {
        erstes_ = fenster;
        // Only the first window is saved. A dialog that opens on top of it, such as a question
        // asked while saving, is cancelled by a later tick.
        if (schluss_ == Schluss::Speichern && speichere_) {
            speichere_(*fenster);
            // Saving may have closed or even deleted the window. That is asked of erstes_, which
            // turns null with it, because `fenster` is a plain pointer and would dangle.
            if (erstes_.isNull() || !erstes_->isVisible()) return;
        }
    }
    // Also reached when the first window is still open after saving; without it the dialog would
    // keep blocking the step that opened it.
    fenster->reject();
}

}  // namespace rueckkehr
