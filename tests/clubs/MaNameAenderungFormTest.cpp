/*
 * Drives the dialog that records a club's change of name, opened through the command register as
 * the menu does. The single test first makes a change, after one refused attempt, and checks the
 * club links, the reloaded season and the restored league context. It then opens the dialog again
 * and undoes the change, so the second half depends on the data written by the first. The dialog
 * is modal, so the steps inside it run in a helper set up before the command is started.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "clubs/MaNameAenderungForm.h"
#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestLiga.h"

// Stays outside the anonymous namespace; declared inside it, the name would mean a different
// function without a definition.
void RegistriereBefehlsfenster(BefehlsRegister& befehle);

namespace {

// Looks a control up by type and object name and reports the name if there is none, so a renamed
// control is easy to spot.
template <class T>
T* finde(QWidget& w, const char* name) {
    T* t = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(t, nullptr) << name;
    return t;
}

// setCurrentIndex does not send activated, which Qt reserves for a choice made by the user, so the
// signal is sent by hand to make the dialog react.
void waehle(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
    emit box->activated(i);
}

class MaNameAenderungForm : public ::testing::Test {
protected:
    void SetUp() override {
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 3});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        RegistriereBefehlsfenster(befehle);
    }
    QTemporaryDir tmp;
    TestLiga::Daten liga;
    BefehlsRegister befehle;
};

TEST_F(MaNameAenderungForm, TheMenuCommandChangesANameAndTheUndoCutsTheLink) {
    const int tiefe = LigaControlTiefe();
    const QString alt = liga.vereinsNamen[1];
    {
        MeldungsRecorder meldungen;
        ModalHelfer<TMaNameAenderung> helfer([&](TMaNameAenderung* w) {
            // The dialog works on a league context of its own, one level deeper. After it closes,
            // the depth must be back at its old value.
            EXPECT_EQ(LigaControlTiefe(), tiefe + 1);
            // Refused first: no season.
            waehle(finde<QComboBox>(*w, "ComboBox1"), alt);
            // The blanks are deliberate: the club must be stored as "Neu Verein 05", the name
            // looked up further down.
            finde<QComboBox>(*w, "ComboBox2")->setEditText(QStringLiteral("  Neu Verein 05 "));
            QTest::mouseClick(finde<QPushButton>(*w, "OkButton"), Qt::LeftButton);
            EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte geben Sie einen Saison ein."));
            // Without an active window no control has the focus, as can happen on a test machine,
            // so the check then passes on the second condition.
            EXPECT_TRUE(finde<QLineEdit>(*w, "Edit2")->hasFocus() || !w->isActiveWindow());
            QTest::keyClicks(finde<QLineEdit>(*w, "Edit2"), QString::fromStdString(liga.saisons.back()));
            QTest::mouseClick(finde<QPushButton>(*w, "OkButton"), Qt::LeftButton);
        });
        EXPECT_EQ(befehle.oeffne(Befehl::Namensaenderung, nullptr), std::optional<bool>(true));
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Namensänderung wurde durchgeführt."));
    }
    EXPECT_EQ(LigaControlTiefe(), tiefe);
    const std::uint16_t neu = VereinsNummerVonName(QStringLiteral("Neu Verein 05"));
    ASSERT_NE(neu, 0);
    // The old club is kept and points to the new one through Nachfolger.
    EXPECT_EQ(Mannschaften[VereinsIndex(liga.vereine[1])].Nachfolger, neu);
    // The open season was read again from its rewritten files.
    bool imSpielplan = false;
    for (std::uint16_t v : SaisonDaten.VereinsNummern) imSpielplan = imSpielplan || v == neu;
    EXPECT_TRUE(imSpielplan);

    // The prepared answer confirms the question asked before the undo.
    MeldungsRecorder meldungen({meldung::Antwort::Ja});
    ModalHelfer<TMaNameAenderung> helfer([&](TMaNameAenderung* w) {
        waehle(finde<QComboBox>(*w, "ComboBox1"), alt);
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox2")->currentText(), QStringLiteral("Neu Verein 05"));
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit2")->text(), QString::fromStdString(liga.saisons.back()));
        QTest::mouseClick(finde<QPushButton>(*w, "LoeschenButton"), Qt::LeftButton);
        // The undo clears the selection, so the old club must be chosen again for the next step.
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox1")->currentIndex(), -1);
        // A club without successor: no link.
        waehle(finde<QComboBox>(*w, "ComboBox1"), alt);
        finde<QComboBox>(*w, "ComboBox2")->setEditText(liga.vereinsNamen[2]);
        QTest::mouseClick(finde<QPushButton>(*w, "LoeschenButton"), Qt::LeftButton);
        w->reject();
    });
    befehle.oeffne(Befehl::Namensaenderung, nullptr);
    // Question, confirmation and refusal: the second click is turned down at once, without asking.
    ASSERT_EQ(meldungen.anzahl(), 3u);
    EXPECT_EQ(meldungen.texte()[0],
              QStringLiteral("Wollen Sie die Namensänderung %1 in Neu Verein 05 wirklich rückgängig machen.").arg(alt));
    EXPECT_EQ(meldungen.texte()[1], QStringLiteral("Die Namensänderung wurde gelöscht."));
    EXPECT_EQ(meldungen.texte()[2],
              QStringLiteral("Es besteht keine Verbindung zwischen den beiden ausgewählten Mannschaften, es ist keine "
                             "Löschung möglich."));
    // Zero means no link. Both ends must be cleared, or one club would still point to the other.
    EXPECT_EQ(Mannschaften[VereinsIndex(liga.vereine[1])].Nachfolger, 0);
    EXPECT_EQ(Mannschaften[VereinsIndex(neu)].Vorgaenger, 0);
}

}  // namespace
