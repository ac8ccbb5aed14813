// A question answered No (Abbrechen where it offers that), or a window or dialog cancelled,
// leaves the window, its choices and ticks, and the files exactly as they were. Every window of the
// window check (FensterPruefung.h) is driven as a user drives it: each of its choices set to
// another value (Fensterzustand.h), computed, then each of its buttons clicked in turn, every
// question answered No or Abbrechen and every window it opens cancelled (Fensterlauf.h), the windows
// of the program registered as the program registers them. The window
// and the bytes of the program directory, as they are while the first question or window of a
// click is up, are what the click leaves behind; whatever the click did before it asked (a button
// that stores a page and then offers the next one) stays. A click that closes the window leaves
// the files alone. A click that asks nothing and opens nothing acts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <iostream>
#include <optional>

#include "FensterDaten.h"
#include "FensterPruefung.h"
#include "Fensterlauf.h"
#include "Fensterzustand.h"
#include "app/Befehlsfenster.h"
#include "shell/BefehlsRegister.h"

namespace {

using fensterpruefung::Fenster;
using namespace fensterzustand;

// The buttons that close the window or show the help: not clicked.
const QStringList Schliessknoepfe{QStringLiteral("HilfeButton"),     QStringLiteral("AbbrechenButton"),
                                  QStringLiteral("AbbruchButton"),   QStringLiteral("ZurueckButton"),
                                  QStringLiteral("SchliessenButton"), QStringLiteral("CancelButton")};

Dateistand Dateien(const Fenster& zeile) {
    return zeile.liga ? LeseDateistand(qEnvironmentVariable("FEDRANO_HOME")) : Dateistand{};
}

// The window opened, every choice set to another value, computed.
fensterlauf::Offen Bereite(const Fenster& zeile, fensterlauf::Verneiner& nein) {
    fensterlauf::Offen o = fensterlauf::Oeffne(zeile);
    nein.SetzeFenster(o.fenster.get());
    QWidget& w = *o.fenster;
    std::vector<QString> orte;
    for (const Wahl& wahl : Wahlen(w)) orte.push_back(wahl.ort);
    for (const QString& ort : orte) {
        const std::vector<Wahl> jetzt = Wahlen(w);
        const Wahl* wahl = Finde(jetzt, ort);
        if (!wahl) continue;
        const QStringList andere = AndereWerte(*wahl);
        if (andere.isEmpty()) continue;
        Setze(*wahl, andere.front());
        fensterlauf::Warte(w);
    }
    for (const QString& name : {QStringLiteral("SuchenButton"), QStringLiteral("AnzeigenButton")}) {
        auto* k = w.findChild<QPushButton*>(name);
        if (k && k->isVisible() && k->isEnabled()) {
            k->click();
            fensterlauf::Warte(w);
        }
    }
    return o;
}

std::vector<QString> Knoepfe(QWidget& w) {
    std::vector<QString> orte;
    for (QPushButton* k : w.findChildren<QPushButton*>())
        if (k->window() == &w && k->isVisible() && k->isEnabled() && !Schliessknoepfe.contains(k->objectName()))
            orte.push_back(Ort(*k, w));
    return orte;
}

QPushButton* KnopfAn(QWidget& w, const QString& ort) {
    for (QPushButton* k : w.findChildren<QPushButton*>())
        if (k->window() == &w && Ort(*k, w) == ort) return k;
    return nullptr;
}

// The program's windows registered while it lives, as the program registers them at its start, so
// that the buttons that open another window do; the registry as it was afterwards.
class ProgrammRegister {
public:
    ProgrammRegister() : vorher_(Befehlsregister()) { RegistriereBefehlsfenster(Befehlsregister()); }
    ~ProgrammRegister() { Befehlsregister() = vorher_; }
    ProgrammRegister(const ProgrammRegister&) = delete;
    ProgrammRegister& operator=(const ProgrammRegister&) = delete;

private:
    BefehlsRegister vorher_;
};

class NeinUndAbbruch : public ::testing::TestWithParam<Fenster> {};

TEST_P(NeinUndAbbruch, ANoOrACancelLeavesTheWindowAndTheFilesAsTheyWere) {
    const Fenster& zeile = GetParam();
    const ProgrammRegister programm;
    fensterlauf::Verneiner nein(nullptr);
    fensterlauf::Offen o = Bereite(zeile, nein);
    const std::vector<QString> knoepfe = Knoepfe(*o.fenster);
    // The window and the files while the first question or window of a click is up.
    std::optional<Zustand> zustandBeimFragen;
    std::optional<Dateistand> dateienBeimFragen;
    nein.vorDerAntwort = [&] {
        if (zustandBeimFragen) return;
        zustandBeimFragen = Erfasse(*o.fenster);
        dateienBeimFragen = Dateien(zeile);
    };
    int gefragt = 0;
    for (const QString& ort : knoepfe) {
        if (!o.fenster->isVisible()) {
            o = fensterlauf::Offen{};
            o = Bereite(zeile, nein);
        }
        QPushButton* k = KnopfAn(*o.fenster, ort);
        if (!k || !k->isVisible() || !k->isEnabled()) continue;
        const QString text = k->text();
        zustandBeimFragen.reset();
        dateienBeimFragen.reset();
        const QWidgetList offen = QApplication::topLevelWidgets();
        QTest::mouseClick(k, Qt::LeftButton);
        fensterlauf::Warte(*o.fenster);
        // A window the click showed beside this one (a tool window) is closed again.
        for (QWidget* neu : QApplication::topLevelWidgets())
            if (!offen.contains(neu) && neu->isVisible()) neu->close();
        fensterlauf::Warte(*o.fenster);
        if (!zustandBeimFragen) continue;
        ++gefragt;
        const std::string wie = "\"" + text.toStdString() + "\" (" + ort.toStdString() + "), answered No or cancelled";
        const QStringList geaendert = Geaendert(*dateienBeimFragen, Dateien(zeile));
        EXPECT_TRUE(geaendert.isEmpty()) << zeile.name << ": " << wie << ", changed " << geaendert.join(u' ').toStdString();
        if (o.fenster->isVisible()) {
            const Zustand jetzt = Erfasse(*o.fenster);
            EXPECT_TRUE(jetzt == *zustandBeimFragen) << zeile.name << ": " << wie << ", the window changed\n"
                                                     << Unterschied(jetzt, *zustandBeimFragen).toStdString();
        }
    }
    nein.vorDerAntwort = nullptr;
    std::cout << zeile.name << ": " << gefragt << " of " << knoepfe.size() << " buttons asked or opened a window\n";
}

INSTANTIATE_TEST_SUITE_P(JedesFenster, NeinUndAbbruch, ::testing::ValuesIn(fensterpruefung::AlleFenster()),
                         [](const ::testing::TestParamInfo<Fenster>& info) { return std::string(info.param.name); });

}  // namespace
