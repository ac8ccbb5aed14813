// After a deletion or a change, the lists of the windows of the window check (FensterPruefung.h)
// select the row their windows name: the first row (the court rulings after every change of the
// list, a coach's stations after a deletion) or the row at the place of the one acted on, limited
// to the last (the bonus points, the club cautions, the European participations, the champions, a
// coach's stations after a change). Each window is opened on a copy of the demo leagues, its second
// row chosen by a click, then its delete button clicked and answered Yes, or its change button
// clicked and the editor saved with its default button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "FensterPruefung.h"
#include "Fensterlauf.h"
#include "platform/MyStringGrid.h"
#include "support/MeldungsRecorder.h"

namespace {

using fensterpruefung::Fenster;

enum class Regel { ErsteZeile, GleicherPlatz };
enum class Aktion { Loeschen, Aendern };

struct Fall {
    const char* fenster;
    const char* gitter;
    const char* knopf;
    Aktion aktion;
    Regel regel;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.fenster << (f.aktion == Aktion::Loeschen ? " delete" : " change");
}

const Fall Faelle[] = {
    {"TSaisonSportgericht", "MyStringGrid1", "LoeschenButton", Aktion::Loeschen, Regel::ErsteZeile},
    {"TSaisonBonuspunkte", "MyStringGrid1", "LoeschenButton", Aktion::Loeschen, Regel::GleicherPlatz},
    {"TSaisonBonuspunkte", "MyStringGrid1", "AendernButton", Aktion::Aendern, Regel::GleicherPlatz},
    {"TSaisonVerwarnungenVerein", "MyStringGrid1", "LoeschenButton", Aktion::Loeschen, Regel::GleicherPlatz},
    {"TSaisonVerwarnungenVerein", "MyStringGrid1", "AendernButton", Aktion::Aendern, Regel::GleicherPlatz},
    {"TInternationaleWettbewerbe", "MyStringGrid1", "LoeschenButton", Aktion::Loeschen, Regel::GleicherPlatz},
    {"TInternationaleWettbewerbe", "MyStringGrid1", "AendernButton", Aktion::Aendern, Regel::GleicherPlatz},
    {"TLandesChampion", "StringGrid1", "LoeschenButton", Aktion::Loeschen, Regel::GleicherPlatz},
    {"TLandesChampion", "StringGrid1", "AendernButton", Aktion::Aendern, Regel::GleicherPlatz},
    // The coach's stations: the first row after a deletion (every refill starts there), the row
    // it had after a change.
    {"TTrainerdatenAendern_Vorgabe", "StringGridStationen", "StationLoeschenButton", Aktion::Loeschen,
     Regel::ErsteZeile},
    {"TTrainerdatenAendern_Vorgabe", "StringGridStationen", "StationAendernButton", Aktion::Aendern,
     Regel::GleicherPlatz},
};

const Fenster& Zeile(const char* name) {
    static const std::vector<Fenster> alle = fensterpruefung::AlleFenster();
    const auto z = std::find_if(alle.begin(), alle.end(), [name](const Fenster& f) { return std::string(f.name) == name; });
    EXPECT_NE(z, alle.end()) << name;
    return *z;
}

// The place of the grid's selected row among its entries, from 1.
int Platz(const TMyStringGrid& g) { return g.Row() - g.FixedRows() + 1; }
int Eintraege(const TMyStringGrid& g) { return g.RowCount() - g.FixedRows(); }

class ZeileNachAktion : public ::testing::TestWithParam<Fall> {};

TEST_P(ZeileNachAktion, SelectsTheRowTheWindowNames) {
    const Fall& fall = GetParam();
    MeldungsRecorder meldungen({meldung::Antwort::Ja});
    fensterlauf::Offen o = fensterlauf::Oeffne(Zeile(fall.fenster));
    QWidget& w = *o.fenster;
    auto* gitter = w.findChild<TMyStringGrid*>(QString::fromLatin1(fall.gitter));
    ASSERT_NE(gitter, nullptr);
    const int vorher = Eintraege(*gitter);
    ASSERT_GE(vorher, 3) << "the demo leagues give the list three entries";
    const QModelIndex zweite = gitter->model()->index(1, 0);
    QTest::mouseClick(gitter->viewport(), Qt::LeftButton, {}, gitter->visualRect(zweite).center());
    ASSERT_EQ(Platz(*gitter), 2);

    auto* knopf = w.findChild<QPushButton*>(QString::fromLatin1(fall.knopf));
    ASSERT_NE(knopf, nullptr);
    int gespeichert = 0;
    QTimer editor;
    editor.setInterval(0);
    QObject::connect(&editor, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || d == &w || QApplication::overrideCursor()) return;
        for (QPushButton* k : d->findChildren<QPushButton*>())
            if (k->isDefault() && k->isEnabled()) {
                ++gespeichert;
                k->click();
                return;
            }
        d->reject();
    });
    editor.start();
    QTest::mouseClick(knopf, Qt::LeftButton);
    fensterlauf::Warte(w);
    editor.stop();

    if (fall.aktion == Aktion::Loeschen) {
        ASSERT_EQ(Eintraege(*gitter), vorher - 1) << "the entry is deleted";
    } else {
        ASSERT_EQ(gespeichert, 1) << "the editor saved";
        ASSERT_EQ(Eintraege(*gitter), vorher);
    }
    const int erwartet = fall.regel == Regel::ErsteZeile ? 1 : std::min(2, Eintraege(*gitter));
    EXPECT_EQ(Platz(*gitter), erwartet);
}

INSTANTIATE_TEST_SUITE_P(JedesFenster, ZeileNachAktion, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.fenster) + "_" + info.param.knopf;
                         });

}  // namespace
