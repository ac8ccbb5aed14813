// The squad tool window opened from the match-detail editor's pick window, on the demo leagues:
// each editor behind it, opened and cancelled (the global player search after a search that
// finds players of both leagues), leaves the pick list as it was, also when it is shown again,
// and OK on its first line puts that player, a man of the club's squad, into the line-up.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "FensterDaten.h"
#include "app/Befehlsfenster.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TSaisonDaten.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "platform/MyStringGrid.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"

namespace {

template <class T = QWidget>
T* kind(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

void klicke(QAbstractButton* k) {
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    QTest::mouseClick(k, Qt::LeftButton);
}

// Runs `aktion` with the next modal window that is not `ausser`, once it is on screen; the click
// that opens it comes after.
class BeimNaechstenFenster {
public:
    BeimNaechstenFenster(const QWidget* ausser, std::function<void(QDialog&)> aktion)
        : ausser_(ausser), aktion_(std::move(aktion)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* fenster = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (fenster == nullptr || fenster == ausser_ || !fenster->isVisible()) return;
            timer_.stop();
            klasse = QString::fromLatin1(fenster->metaObject()->className());
            aktion_(*fenster);
        });
        timer_.start();
    }
    QString klasse;

private:
    const QWidget* ausser_;
    std::function<void(QDialog&)> aktion_;
    QTimer timer_;
};

std::string zeilen(const QListWidget* l) {
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
    return z.join(u'\n').toStdString();
}

// The first match of the open season without stored details.
std::pair<std::uint16_t, std::uint16_t> spielOhneDetails() {
    for (int d = 1; d <= SaisonDaten.AnzahlSpieltage; ++d) {
        for (int k = 1; k <= SaisonDaten.SpieleProSpieltag; ++k) {
            const TSpielpaarung& p = Spieltage[d].Paarungen[k];
            int position = 0;
            if (p.Spielnummer != 0 && p.GastVerein != 0 && !SucheSpielIndex(p.Spielnummer, position))
                return {static_cast<std::uint16_t>(d), p.Spielnummer};
        }
    }
    ADD_FAILURE() << "no match without details";
    return {1, 0};
}

struct Editor {
    const char* knopf;     // the tool window's button
    const char* fenster;   // the class of its editor
    // What the user does in the editor before cancelling it.
    std::function<void(QDialog&)> vorDemAbbrechen = [](QDialog&) {};
};

void PrintTo(const Editor& e, std::ostream* os) { *os << e.fenster; }

// The global search for the surname of the club's first player: players of both leagues.
void sucheSpieler(QDialog& suche, const QString& name) {
    auto* feld = kind<QLineEdit>(suche, "EditNachname");
    ASSERT_NE(feld, nullptr);
    QTest::keyClicks(feld, name);
    klicke(kind<QAbstractButton>(suche, "SuchenButton"));
    const auto* treffer = kind<TMyStringGrid>(suche, "MyStringGrid1");
    ASSERT_NE(treffer, nullptr);
    QStringList ligen;
    for (int r = 0; r < treffer->rowCount(); ++r) {
        for (int c = 0; c < treffer->columnCount(); ++c) {
            const QTableWidgetItem* z = treffer->item(r, c);
            if (z != nullptr && z->text().startsWith(QStringLiteral("Demo-"))) ligen << z->text();
        }
    }
    ligen.removeDuplicates();
    EXPECT_GE(ligen.size(), 2) << "the search finds players of one league only: " << ligen.join(u',').toStdString();
}

class KaderWerkzeugImEditor : public ::testing::TestWithParam<Editor> {};

TEST_P(KaderWerkzeugImEditor, AbgebrochenBleibtDieAuswahllisteDerKaderDesVereins) {
    const Editor& fall = GetParam();
    fensterdaten::OffeneLiga liga;
    RegistriereBefehlsfenster(Befehlsregister());
    MeldungsRecorder recorder;

    TSpielpaarungDetail editor;
    SpielDetailAufruf aufruf;
    std::tie(aufruf.Spieltag, aufruf.SpielNummer) = spielOhneDetails();
    editor.SetzeAufruf(aufruf);
    editor.show();
    QApplication::processEvents();
    const TDetailpuffer& p = editor.Puffer();
    const std::uint16_t verein = p.Vereinsnummern[1];

    for (QToolButton* k : editor.findChildren<QToolButton*>()) {
        if (k->text() == QStringLiteral("Aufstellung")) klicke(k);
    }
    klicke(kind<QAbstractButton>(editor, "RadioButton1"));
    auto* auswahl = editor.findChild<TSpielpaarungAufstellung*>();
    ASSERT_NE(auswahl, nullptr);
    ASSERT_TRUE(auswahl->isVisible());
    auto* liste = kind<QListWidget>(*auswahl, "ListBox1");
    const std::string vorher = zeilen(liste);
    int imKader = 0;
    for (const TKaderEintrag& k : Kader) imKader += k.VereinsNummer == verein && k.KaderStatus != 'D' ? 1 : 0;
    ASSERT_EQ(liste->count(), imKader) << "the pick list holds the club's squad";
    std::uint16_t ersterSpieler = 0;
    for (const TKaderEintrag& k : Kader) {
        if (k.VereinsNummer == verein && k.KaderStatus != 'D' && ersterSpieler == 0) ersterSpieler = k.SpielerNummer;
    }
    const std::optional<TSpieler> gesucht = LeseSpieler(ersterSpieler);
    ASSERT_TRUE(gesucht.has_value());

    QString geoeffnet;
    {
        BeimNaechstenFenster werkzeug(auswahl, [&](QDialog& w) {
            EXPECT_EQ(QString::fromLatin1(w.metaObject()->className()), QStringLiteral("TSpielerkaderErweitern"));
            BeimNaechstenFenster einzeln(&w, [&](QDialog& e) {
                if (QLatin1String(fall.fenster) == QLatin1String("TSpielerGlobaleSuche")) {
                    sucheSpieler(e, gesucht->Nachname.q());
                }
                fall.vorDemAbbrechen(e);
                e.reject();
            });
            klicke(kind<QAbstractButton>(w, fall.knopf));
            geoeffnet = einzeln.klasse;
            w.reject();
        });
        klicke(kind<QAbstractButton>(*auswahl, "NeuerSpielerButton"));
        EXPECT_EQ(werkzeug.klasse, QStringLiteral("TSpielerkaderErweitern"));
    }
    EXPECT_EQ(geoeffnet, QLatin1String(fall.fenster));
    EXPECT_EQ(zeilen(liste), vorher) << "the pick list after the tool window";

    // Shown again, the list is the club's squad still.
    klicke(kind<QAbstractButton>(*auswahl, "AbbruchButton"));
    klicke(kind<QAbstractButton>(editor, "RadioButton1"));
    ASSERT_TRUE(auswahl->isVisible());
    EXPECT_EQ(zeilen(liste), vorher) << "the pick list shown again";

    // OK on its first line takes that player, a man of the club's squad.
    ASSERT_GT(liste->count(), 0);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    klicke(kind<QAbstractButton>(*auswahl, "OkButton"));
    const std::uint16_t aufgestellt = p.Aufstellung[1].Spieler[1];
    EXPECT_NE(aufgestellt, 0);
    EXPECT_EQ(aufgestellt, auswahl->SpielerNummer);
    bool vomVerein = false;
    for (const TKaderEintrag& k : Kader) vomVerein |= k.VereinsNummer == verein && k.SpielerNummer == aufgestellt;
    EXPECT_TRUE(vomVerein) << "player " << aufgestellt << " is not in the squad of club " << verein;
    static_cast<QDialog&>(editor).reject();
}

INSTANTIATE_TEST_SUITE_P(
    JederEditor, KaderWerkzeugImEditor,
    ::testing::Values(Editor{"SpielerSucheButton", "TSpielerGlobaleSuche"},
                      Editor{"SpielerDatenbankButton", "TSpielerkaderDatenbank"},
                      Editor{"SpielerSaisonButton", "TSpielerkaderLetzteSaison"},
                      Editor{"AndereLigaButton", "TSpielerkaderAndereLiga"},
                      Editor{"NeuerSpielerButton", "TSpielerNeu"},
                      Editor{"SpielerTransferButton", "TSpielertransferNeu"}),
    [](const ::testing::TestParamInfo<Editor>& info) { return std::string(info.param.fenster); });

}  // namespace
