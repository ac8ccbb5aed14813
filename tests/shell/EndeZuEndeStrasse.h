#pragma once
// What the end-to-end roads through the main window share: a program directory of their own with
// the program's registry as the program fills it (both given back afterwards), one generated
// season to open through the main window's command, new players and squad entries put in
// through the file layer as the new-player and squad windows would, and the clicks of the
// match-detail editor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

#include "Klicken.h"
#include "app/Befehlsfenster.h"
#include "core/KaderDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "platform/MyStringGrid.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SaisonOeffnenForm.h"
#include "support/ModalHelfer.h"
#include "support/TestLiga.h"

namespace strasse {

// A test whose program directory is a temporary one, with the program's own registry.
class Programm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        vorher_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        RegistriereBefehlsfenster(Befehlsregister());
    }
    void TearDown() override {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        if (vorherRegister_) Befehlsregister() = *vorherRegister_;
    }

    QTemporaryDir tmp;

private:
    QByteArray vorher_;
    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

// A road on one generated season of four clubs, no matchday played and no match details yet.
// Without kick-off times the results dialog lists the matches in fixture order.
class EineSaison : public Programm {
protected:
    explicit EineSaison(std::uint64_t seed) : seed_(seed) {}
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = seed_, .gespielteSpieltage = 0,
                                              .details = false});
        QFile::remove(liga.datenPfad + QStringLiteral("2001-02F.001"));
        Programm::SetUp();
    }

    TestLiga::Daten liga;

private:
    std::uint64_t seed_;
};

// The main window of the program's registry, shown and active.
inline void zeige(TLigaHaupt& haupt) {
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    QApplication::processEvents();
}

// Opens the first season of the first league through the main window's command.
inline void oeffneErsteSaison(TLigaHaupt& haupt) {
    ModalHelfer<TSaisonOeffnen> oeffnen([&](TSaisonOeffnen* w) {
        auto* ligen = finde<QListWidget>(*w, "ListBox1");
        ligen->setCurrentRow(0);
        emit ligen->itemClicked(ligen->currentItem());
        finde<QListWidget>(*w, "ListBox2")->setCurrentRow(0);
        klicke(*w, "OkButton");
    });
    haupt.aktion(Befehl::SaisonOeffnen)->trigger();
    ASSERT_EQ(oeffnen.treffer(), 1);
}

// A new record of the player file at the next number, active, without a picture; its number.
inline std::uint16_t neuerSpieler(const QString& nachname, const char* vorname, char position, const char* geburt) {
    std::uint16_t anzahl = 0;
    SucheSpieler("", "", "", 'A', anzahl);
    const auto nummer = static_cast<std::uint16_t>(anzahl + 1);
    ClearSpielerPuffer();
    SpielerPuffer.SpielerStatus = 'A';
    SpielerPuffer.SpielerNummer = nummer;
    SpielerPuffer.Spielerposition = position;
    SpielerPuffer.Nachname.setQ(nachname);
    SpielerPuffer.Vorname = vorname;
    SpielerPuffer.Geburtsdatum = geburt;
    SpielerPuffer.Bild = "NONE";
    SchreibeSpieler("Neu");
    return nummer;
}

// A squad entry: the club, the player and his position.
struct KaderPlatz {
    std::uint16_t verein;
    std::uint16_t spieler;
    char position;
};

// The open season's squad becomes exactly these entries, active and in the club since this
// season, and is saved.
inline void setzeKader(std::initializer_list<KaderPlatz> plaetze) {
    ClearKader();
    int k = 0;
    for (const KaderPlatz& p : plaetze) {
        ++k;
        Kader[k].KaderStatus = 'A';
        Kader[k].KaderKennung = ' ';
        Kader[k].VereinsNummer = p.verein;
        Kader[k].SpielerNummer = p.spieler;
        Kader[k].ImVereinSeit = LigaControl.Saison.sv();
        Kader[k].Spielerposition = p.position;
    }
    SpeichereKader();
}

// Clicks a button that must be there and enabled.
inline void drueckeKnopf(QAbstractButton* k) {
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    QTest::mouseClick(k, Qt::LeftButton);
}

// The match-detail editor's field of the line-up place (or bench place) `tag`.
inline QRadioButton* feldKnopf(const QWidget& editor, int tag) {
    return editor.findChild<QRadioButton*>(QStringLiteral("RadioButton") + QString::number(tag));
}

// The match-detail editor's mode by its caption.
inline void modus(const QWidget& editor, const QString& text) {
    for (QToolButton* k : editor.findChildren<QToolButton*>()) {
        if (k->text() == text) {
            drueckeKnopf(k);
            return;
        }
    }
    ADD_FAILURE() << "no mode " << text.toStdString();
}

// Runs `f` on a view once its grid `gridName` shows: the view computes after it is shown (from
// its timer or on its activation), and a helper that answers modal windows may meet it before.
// The view's own events run in between; after `runden` polls `f` runs whatever the view shows.
inline void sobaldGefuellt(QWidget* w, const QString& gridName, const std::function<void(QWidget*)>& f,
                           int runden = 10000) {
    auto* grid = w->findChild<TMyStringGrid*>(gridName);
    if (runden == 0 || (grid && grid->isVisible())) {
        f(w);
        return;
    }
    // Polled every few milliseconds: the view computes behind its own timer, which a loop of
    // zero-time rounds can outrun on an idle machine.
    QTimer::singleShot(5, w, [w, gridName, f, runden] { sobaldGefuellt(w, gridName, f, runden - 1); });
}

inline void sobaldGefuellt(QWidget* w, const std::function<void(QWidget*)>& f) {
    sobaldGefuellt(w, QStringLiteral("MyStringGrid1"), f);
}

}  // namespace strasse
