/*
 * Checks how window services are registered, opened and answered. The first and third tests
 * register a dialog class in a register of their own and open it through that register, while the
 * second uses the program-wide one from Befehlsregister(), puts a DienstAttrappe in place of the
 * editor and clicks a row's button. The dialogs close themselves through a timer, so a modal call
 * comes back without a user. What the tests want to know of a dialog is kept in static members,
 * since the window is gone when the call returns.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "support/DienstAttrappe.h"
#include "Klicken.h"
#include "shell/BefehlsRegister.h"

namespace {

// An editor that takes its inputs through setters, as the real windows do, and saves or
// cancels as soon as it is shown.
class EditorFenster : public QDialog {
public:
    explicit EditorFenster(QWidget* besitzer) : QDialog(besitzer) {}
    // Cuts to ten characters, so "01.02.1998 und mehr" becomes "01.02.1998"; the cancelled case
    // reads that back.
    void SetzeDatum(const QString& d) { datum_ = d.left(10); }
    void SetzeTore(const QString& heim, const QString& gast) {
        tore_[0] = heim.left(2);
        tore_[1] = gast.left(2);
    }
    QString HoleDatum() const { return datum_; }
    // `seite` counts from 1: 1 is home, 2 is away. Other values would index outside the array.
    QString HoleTore(int seite) const { return tore_[seite - 1]; }

    // Set before the service is opened, because the service creates the window itself and the test
    // has no instance to configure.
    static inline bool speichern = true;
    static inline QWidget* letzterBesitzer = nullptr;

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        letzterBesitzer = parentWidget();
        // Queued so that the show event is over before the dialog closes. With `this` as context
        // the call is dropped if the window goes first.
        QTimer::singleShot(0, this, [this] {
            if (speichern) {
                // Saving changes the date and the home goals but leaves the away goals, so "0" has
                // to come back in both cases.
                datum_ = QStringLiteral("02.03.1999");
                tore_[0] = QStringLiteral("4");
                accept();
            } else {
                reject();
            }
        });
    }

private:
    QString datum_;
    QString tore_[2];
};

// Registers the editor with two steps: the first hands the call's values to the window's setters,
// the second turns the dialog's result code and the window's getters into the answer. The values
// are read back after a cancel too.
void registriereEditor(BefehlsRegister& r) {
    r.SpielDetailEditor.fenster<EditorFenster>(
        [](EditorFenster& f, const SpielDetailAufruf& a) {
            f.SetzeDatum(a.Datum);
            f.SetzeTore(a.HeimTore, a.GastTore);
        },
        [](EditorFenster& f, int ergebnis) {
            SpielDetailAntwort antwort;
            antwort.Abschluss = ergebnis == QDialog::Accepted ? AbschlussGespeichert : AbschlussAbgebrochen;
            antwort.Datum = f.HoleDatum();
            antwort.HeimTore = f.HoleTore(1);
            antwort.GastTore = f.HoleTore(2);
            return antwort;
        });
}

TEST(Fensterdienste, AWindowRegisteredAsServiceGetsTheInputsAndGivesItsAnswerBack) {
    struct Fall {
        bool speichern;
        std::int32_t abschluss;
        QString datum;
        QString heimTore;
    };
    // Saved: the window's own "02.03.1999" and "4" come back. Cancelled: the cut inputs do, "123"
    // having become "12".
    for (const Fall& f : {Fall{true, AbschlussGespeichert, "02.03.1999", "4"},
                          Fall{false, AbschlussAbgebrochen, "01.02.1998", "12"}}) {
        SCOPED_TRACE(f.speichern);
        // A fresh register for each case, or the check for no editor would fail in the second
        // pass.
        BefehlsRegister r;
        QWidget besitzer;
        SpielDetailAufruf aufruf;
        aufruf.Datum = QStringLiteral("01.02.1998 und mehr");
        aufruf.HeimTore = QStringLiteral("123");
        aufruf.GastTore = QStringLiteral("0");
        EXPECT_FALSE(r.hatSpielDetailEditor());
        EXPECT_EQ(r.oeffneSpielDetailEditor(&besitzer, aufruf), std::nullopt);

        registriereEditor(r);
        EditorFenster::speichern = f.speichern;
        ASSERT_TRUE(r.hatSpielDetailEditor());
        const std::optional<SpielDetailAntwort> antwort = r.oeffneSpielDetailEditor(&besitzer, aufruf);
        ASSERT_TRUE(antwort);
        EXPECT_EQ(EditorFenster::letzterBesitzer, &besitzer);
        EXPECT_EQ(antwort->Abschluss, f.abschluss);
        EXPECT_EQ(antwort->Datum, f.datum);
        EXPECT_EQ(antwort->HeimTore, f.heimTore);
        EXPECT_EQ(antwort->GastTore, QStringLiteral("0"));
        EXPECT_TRUE(besitzer.findChildren<QDialog*>().isEmpty()) << "the window is destroyed when it closes";
    }
}

// The way a caller uses a service: its button follows the registration, a click hands over the
// row's values and a save's answer goes into the row.
class DetailZeile : public QWidget {
public:
    // The fields' initialisers have already run here, so the widgets exist; adding them to the
    // layout makes them children of the row. The button's state is read once, so a later
    // registration would not enable it.
    DetailZeile() {
        auto* layout = new QVBoxLayout(this);
        for (QLineEdit* e : {datum, heim, gast}) layout->addWidget(e);
        layout->addWidget(details);
        details->setObjectName(QStringLiteral("DetailButton"));
        details->setEnabled(Befehlsregister().hatSpielDetailEditor());
        QObject::connect(details, &QPushButton::clicked, this, [this] {
            SpielDetailAufruf a;
            a.Spieltag = 5;
            a.SpielNummer = 41;
            a.Datum = datum->text();
            a.HeimTore = heim->text();
            a.GastTore = gast->text();
            const auto antwort = Befehlsregister().oeffneSpielDetailEditor(this, a);
            // No service and a cancelled editor are treated alike: the row stays as it was.
            if (!antwort || antwort->Abschluss != AbschlussGespeichert) return;
            datum->setText(antwort->Datum);
            // A save brings the date in any case, the goals only when they were recorded.
            if (antwort->ToreErfasst) {
                heim->setText(antwort->HeimTore);
                gast->setText(antwort->GastTore);
            }
        });
    }
    QLineEdit* datum = new QLineEdit(QStringLiteral("07.08.1999"));
    QLineEdit* heim = new QLineEdit(QStringLiteral("1"));
    QLineEdit* gast = new QLineEdit;
    QPushButton* details = new QPushButton(QStringLiteral("..."));
};

TEST(Fensterdienste, ARecordingServiceSeesTheCallersInputsAndTheCallerAppliesItsAnswer) {
    ASSERT_FALSE(Befehlsregister().hatSpielDetailEditor());
    EXPECT_FALSE(DetailZeile().details->isEnabled()) << "no editor registered: the button is disabled";
    {
        SpielDetailAntwort antwort;
        antwort.Abschluss = AbschlussGespeichert;
        antwort.Datum = QStringLiteral("09.08.1999");
        antwort.ToreErfasst = true;
        antwort.HeimTore = QStringLiteral("2");
        antwort.GastTore = QStringLiteral("3");
        // Has to stand before the row is built, as the row asks for the registration in its
        // constructor.
        DienstAttrappe editor(Befehlsregister().SpielDetailEditor, antwort);
        DetailZeile zeile;
        zeile.show();
        ASSERT_TRUE(zeile.details->isEnabled());
        klicke(zeile, "DetailButton");
        ASSERT_EQ(editor.aufrufe.size(), 1u);
        // Read through this reference only before the second click, which adds another call to the
        // list.
        const SpielDetailAufruf& a = editor.aufrufe[0];
        EXPECT_EQ(editor.besitzer[0], &zeile);
        // The row sets neither Spielmodus nor RelegationsSpiel, so these two checks see the
        // defaults of SpielDetailAufruf.
        EXPECT_EQ(a.Spielmodus, SpielmodusLiga);
        EXPECT_EQ(a.Spieltag, 5);
        EXPECT_EQ(a.SpielNummer, 41);
        EXPECT_EQ(a.Datum, QStringLiteral("07.08.1999"));
        EXPECT_EQ(a.HeimTore, QStringLiteral("1"));
        EXPECT_EQ(a.GastTore, QString());
        EXPECT_FALSE(a.RelegationsSpiel);
        EXPECT_EQ(zeile.datum->text(), QStringLiteral("09.08.1999"));
        EXPECT_EQ(zeile.heim->text(), QStringLiteral("2"));
        EXPECT_EQ(zeile.gast->text(), QStringLiteral("3"));

        // ToreErfasst is still true here, so Abschluss alone must keep the row from taking the new
        // date.
        editor.antwort.Abschluss = AbschlussAbgebrochen;
        editor.antwort.Datum = QStringLiteral("10.08.1999");
        klicke(zeile, "DetailButton");
        EXPECT_EQ(editor.aufrufe.size(), 2u);
        EXPECT_EQ(zeile.datum->text(), QStringLiteral("09.08.1999")) << "a cancelled editor changes nothing";
    }
    EXPECT_FALSE(Befehlsregister().hatSpielDetailEditor()) << "the stand-in gives back what it replaced";
}

// A view that is only shown: it gets its parameters and closes itself.
class AnsichtFenster : public QDialog {
public:
    explicit AnsichtFenster(QWidget* besitzer) : QDialog(besitzer) {}
    // A copy of the parameters that outlives the window.
    static inline SpielAnsichtAufruf gesetzt;

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        QTimer::singleShot(0, this, [this] { reject(); });
    }
};

TEST(Fensterdienste, AServiceWithoutAnswerTellsWhetherItsWindowWasShown) {
    BefehlsRegister r;
    QWidget besitzer;
    const SpielAnsichtAufruf aufruf{SpielmodusRelegation, 0, 1003};
    EXPECT_FALSE(r.oeffneSpielAnsicht(&besitzer, aufruf));
    // One step is enough, as this service has no answer to build. The call returns true although
    // the dialog ends with reject(): it reports that the window was shown, not how it closed.
    r.SpielAnsicht.fenster<AnsichtFenster>(
        [](AnsichtFenster&, const SpielAnsichtAufruf& a) { AnsichtFenster::gesetzt = a; });
    EXPECT_TRUE(r.oeffneSpielAnsicht(&besitzer, aufruf));
    EXPECT_EQ(AnsichtFenster::gesetzt.Spielmodus, SpielmodusRelegation);
    EXPECT_EQ(AnsichtFenster::gesetzt.SpielNummer, 1003);
    EXPECT_TRUE(besitzer.findChildren<QDialog*>().isEmpty());

    EXPECT_FALSE(r.oeffneTrainerErweitern(&besitzer));
    {
        // No answer is passed, so the parameter type is named. At the end of the block the
        // registration is gone again.
        DienstAttrappe<OhneParameter> trainer(r.TrainerErweitern);
        EXPECT_TRUE(r.hatTrainerErweitern());
        EXPECT_TRUE(r.oeffneTrainerErweitern(&besitzer));
        EXPECT_EQ(trainer.besitzer.size(), 1u);
    }
    EXPECT_FALSE(r.hatTrainerErweitern());
}

}  // namespace
