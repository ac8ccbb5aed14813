/*
 * Checks the date entry on two levels: first the rules in TMyDateLogik without a window, then the
 * TMyDate dialog with its day and month panels and two year lists. A date is a text of the form
 * DD.MM.YYYY in which blanks mark the parts not yet chosen. Each choice is checked against the
 * parts already there; a refused one shows a message and leaves the date as it was. A confirmed
 * date is then read with HoleDatum. The window cases also check that label, panels and lists keep
 * showing the same date as the text.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "platform/MyDateForm.h"
#include "support/MeldungsRecorder.h"

namespace {

const QString k28 = QStringLiteral("Der Februar hat in dem ausgewählten Jahr leider nur 28 Tage.");
const QString k29 = QStringLiteral("Der Februar hat dieses Jahr nur 29 Tage.");
const QString k31 = QStringLiteral("Der ausgewählte Monat hat keine 31 Tage.");
const QString kUnvollstaendig = QStringLiteral("Bitte erst das Datum vollständigen.");

TEST(MyDateLogik, LeapYears) {
    struct Fall {
        int jahr;
        bool schalt;
    };
    // Year 0 stands for an unknown year and is no leap year here, although it is divisible by 400.
    // 1900 and 2100 fail as full centuries, while 1600 and 2000 pass.
    for (const Fall f : {Fall{1900, false}, Fall{2000, true}, Fall{2004, true}, Fall{2003, false}, Fall{1600, true},
                         Fall{2100, false}, Fall{0, false}, Fall{1896, true}})
        EXPECT_EQ(TMyDateLogik::IstSchaltjahr(f.jahr), f.schalt) << f.jahr;
}

TEST(MyDateLogik, CheckRefusesImpossibleDaysWithTheirMessages) {
    struct Fall {
        int tag, monat, jahr;
        QString meldung;
    };
    // An empty message means the day is possible, and 0 means the part is unknown. 31.02. without
    // a year passes because February is judged only once the year is known. June is refused even
    // without a year, since its length does not depend on it. A 31 without a month passes too.
    const Fall faelle[] = {
        {29, 2, 1900, k28}, {28, 2, 1900, {}},  {29, 2, 2000, {}}, {30, 2, 2000, k29}, {29, 2, 2003, k28},
        {31, 2, 0, {}},     {31, 4, 2003, k31}, {31, 6, 0, k31},   {31, 9, 1999, k31}, {31, 11, 1999, k31},
        {30, 4, 2003, {}},  {31, 12, 2003, {}}, {31, 0, 2003, {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TMyDateLogik::Pruefe(f.tag, f.monat, f.jahr), f.meldung);
}

TEST(MyDateLogik, DayAndMonthChoicesCheckTheWholeYear) {
    // 29.02.1900 must not pass: 1900 is no leap year although its last two digits are 00.
    MeldungsRecorder rec;
    TMyDateLogik d;
    // A complete date is set first so that the single choice after it is checked against a known
    // month and year.
    d.SetzeDatum(QStringLiteral("28.02.1900"));
    EXPECT_FALSE(d.WaehleTag(29));
    EXPECT_EQ(d.DatumText, QStringLiteral("28.02.1900"));
    EXPECT_TRUE(d.WaehleTag(28));

    d.SetzeDatum(QStringLiteral("29.03.1900"));
    EXPECT_FALSE(d.WaehleMonat(2));
    EXPECT_EQ(d.DatumText, QStringLiteral("29.03.1900"));
    d.SetzeDatum(QStringLiteral("29.03.2000"));
    EXPECT_TRUE(d.WaehleMonat(2));
    EXPECT_EQ(d.DatumText, QStringLiteral("29.02.2000"));
    // Two refusals, two messages: the accepted choices in between must not have added any.
    EXPECT_EQ(rec.texte(), (std::vector<QString>{k28, k28}));
}

TEST(MyDateLogik, ARefusedYearLeavesTheDateAsItWas) {
    MeldungsRecorder rec;
    TMyDateLogik d;
    // 29 and February are both taken because no year is set yet; the conflict first arises with
    // the year.
    ASSERT_TRUE(d.WaehleTag(29));
    ASSERT_TRUE(d.WaehleMonat(2));
    EXPECT_FALSE(d.WaehleJahr(QStringLiteral("19"), QStringLiteral("00")));
    // The refused year leaves four blanks behind. Not even the century is kept, otherwise the next
    // choice would be checked against half a year.
    EXPECT_EQ(d.DatumText, QStringLiteral("29.02.    "));
    EXPECT_TRUE(d.WaehleJahr(QStringLiteral("20"), QStringLiteral("00")));
    EXPECT_EQ(d.DatumText, QStringLiteral("29.02.2000"));
    EXPECT_EQ(d.Uebernehmen(), TMyDateLogik::OkErgebnis::Uebernommen);
    EXPECT_TRUE(d.DatumUebernommen);
    EXPECT_EQ(d.HoleDatum(), QStringLiteral("29.02.2000"));
    EXPECT_EQ(rec.texte(), std::vector<QString>{k28});
}

// With only the century chosen, the two digits stand for the year the date is checked against.
TEST(MyDateLogik, TheCenturyAloneIsCheckedAsItsTwoDigitYear) {
    struct Fall {
        int tag;
        const char* jahrhundert;
        QString meldung;  // empty: taken
    };
    // The century is tested as if it were the year: 20 is divisible by 4 and allows a 29 February,
    // 19 and 18 are not. For the 30th, 20 gives the message for leap years. An empty century
    // leaves the year unknown, so even the 31st passes.
    const Fall faelle[] = {
        {29, "19", k28}, {29, "18", k28}, {29, "20", {}}, {30, "20", k29}, {28, "19", {}}, {31, "", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tag);
        SCOPED_TRACE(f.jahrhundert);
        MeldungsRecorder rec;
        TMyDateLogik d;
        ASSERT_TRUE(d.WaehleTag(f.tag));
        ASSERT_TRUE(d.WaehleMonat(2));
        const QString vorher = d.DatumText;
        // The empty second argument means that no year within the century has been chosen.
        EXPECT_EQ(d.WaehleJahr(QString::fromLatin1(f.jahrhundert), QString()), f.meldung.isEmpty());
        EXPECT_EQ(rec.texte(), f.meldung.isEmpty() ? std::vector<QString>{} : std::vector<QString>{f.meldung});
        if (!f.meldung.isEmpty()) {
            EXPECT_EQ(d.DatumText, vorher);
        }
    }
}

TEST(MyDateLogik, OkTakesOnlyCompleteAndPossibleDates) {
    struct Fall {
        QString vorgabe;  // the preset given to SetzeDatum
        TMyDateLogik::OkErgebnis ergebnis;
        QString meldung;
        QString datum;
    };
    using E = TMyDateLogik::OkErgebnis;
    // A preset that is not of the form DD.MM.YYYY counts as no date, even "2003-04-01" with its
    // matching ten characters, and OK then yields an empty date without a message. An impossible
    // preset is stored as given and refused only on OK. HoleDatum goes on returning it afterwards,
    // so a caller has to look at DatumUebernommen or the result.
    const Fall faelle[] = {
        {QStringLiteral("Datum"), E::Leer, {}, {}},
        {QStringLiteral("24.12.2003"), E::Uebernommen, {}, QStringLiteral("24.12.2003")},
        {QStringLiteral("31.02.2003"), E::Abgelehnt, k28, QStringLiteral("31.02.2003")},
        {QStringLiteral("30.02.2004"), E::Abgelehnt, k29, QStringLiteral("30.02.2004")},
        {QStringLiteral("31.04.2003"), E::Abgelehnt, k31, QStringLiteral("31.04.2003")},
        {QStringLiteral("00.04.2003"), E::Abgelehnt, kUnvollstaendig, QStringLiteral("00.04.2003")},
        {QStringLiteral("2003-04-01"), E::Leer, {}, {}},
    };
    for (const Fall& f : faelle) {
        MeldungsRecorder rec;
        TMyDateLogik d;
        d.SetzeDatum(f.vorgabe);
        EXPECT_EQ(d.Uebernehmen(), f.ergebnis) << f.vorgabe.toStdString();
        EXPECT_EQ(rec.letzterText(), f.meldung);
        EXPECT_EQ(d.HoleDatum(), f.datum);
        EXPECT_EQ(d.DatumUebernommen, f.ergebnis == E::Uebernommen);
    }

    MeldungsRecorder rec;
    TMyDateLogik nurTagUndMonat;
    // Day and month agree with each other, but with the year missing OK still has to refuse.
    nurTagUndMonat.WaehleTag(5);
    nurTagUndMonat.WaehleMonat(5);
    EXPECT_EQ(nurTagUndMonat.Uebernehmen(), E::Abgelehnt);
    EXPECT_EQ(rec.letzterText(), kUnvollstaendig);
}

TEST(MyDateLogik, AFourDigitPresetYearStartsTheDate) {
    TMyDateLogik d;
    EXPECT_EQ(d.DatumText, TMyDateLogik::LeeresDatum);
    EXPECT_EQ(d.VorgabeJahrhundert(), QStringLiteral("19"));
    EXPECT_EQ(d.VorgabeJahrImJahrhundert(), QString());
    // The preset year enters the date text with Reset, which fills the year and leaves day and
    // month blank.
    d.VorgabeJahr = 1999;
    d.Reset();
    EXPECT_EQ(d.DatumText, QStringLiteral("  .  .1999"));
    EXPECT_EQ(d.VorgabeJahrhundert(), QStringLiteral("19"));
    EXPECT_EQ(d.VorgabeJahrImJahrhundert(), QStringLiteral("99"));
    EXPECT_EQ(d.HoleDatum(), QStringLiteral("  .  .1999"));
    // The dialog names the parts still to choose instead of showing blanks.
    EXPECT_EQ(d.AnzeigeText(), QStringLiteral("TT.MM.1999"));
    // Only the blank half of the year is replaced by letters; the century already chosen stays
    // readable.
    d.DatumText = QStringLiteral("12.06.19  ");
    EXPECT_EQ(d.AnzeigeText(), QStringLiteral("12.06.19JJ"));
}

// --- the window ---

class MyDateFenster : public ::testing::Test {
protected:
    // Panels are found by object name, for example "PanelTag29" or "PanelMonat2", so these names
    // are part of what the tests depend on.
    QLabel* panel(const char* art, int n) {
        return dlg.findChild<QLabel*>(QStringLiteral("Panel%1%2").arg(art).arg(n));
    }
    QListWidget* liste(int n) { return dlg.findChild<QListWidget*>(QStringLiteral("ListBox%1").arg(n)); }
    QString datum() { return dlg.findChild<QLabel*>(QStringLiteral("DatumLabel"))->text(); }
    bool rot(QLabel* p) {
        // Both signs of a chosen panel are required together, the red background and the sunken
        // frame.
        return p->palette().color(QPalette::Window) == QColor(Qt::red) && p->frameShadow() == QFrame::Sunken;
    }
    void klickePanel(const char* art, int n) { QTest::mouseClick(panel(art, n), Qt::LeftButton); }
    void klickeJahr(int n, const char* text) {
        QListWidget* l = liste(n);
        QListWidgetItem* e = l->findItems(QString::fromLatin1(text), Qt::MatchExactly).first();
        // An entry outside the visible part of the list has no clickable position, so it is
        // scrolled into view before its rectangle is read.
        l->scrollToItem(e);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(e).center());
    }
    QString auswahl(int n) {
        const auto gewaehlt = liste(n)->selectedItems();
        // An empty text means that nothing is selected, which keeps this apart from the entry
        // "00".
        return gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text();
    }
    void klicke(const char* name) {
        QTest::mouseClick(dlg.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    TMyDate dlg;
};

TEST_F(MyDateFenster, ARefusedYearKeepsLabelListsAndDateTogether) {
    MeldungsRecorder rec;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Datum einstellen"));
    // The list already offers the century 19, although the date itself does not contain a year
    // yet.
    EXPECT_EQ(auswahl(1), QStringLiteral("19"));
    EXPECT_EQ(auswahl(2), QString());
    klickePanel("Tag", 29);
    klickePanel("Monat", 2);
    EXPECT_TRUE(rot(panel("Tag", 29)));
    EXPECT_TRUE(rot(panel("Monat", 2)));
    EXPECT_EQ(datum(), QStringLiteral("29.02.JJJJ"));

    // With the century 19 this would be 1900, no leap year. The list has selected the entry
    // through the click, so the dialog must take that selection back, or list and date would
    // disagree.
    klickeJahr(2, "00");
    EXPECT_EQ(rec.texte(), std::vector<QString>{k28});
    EXPECT_EQ(datum(), QStringLiteral("29.02.JJJJ"));
    EXPECT_EQ(dlg.DatumText, QStringLiteral("29.02.    "));
    EXPECT_EQ(auswahl(2), QString());

    // Changing the century first makes the same entry acceptable: 20 alone passes as a leap year,
    // and then 2000 does.
    klickeJahr(1, "20");
    klickeJahr(2, "00");
    EXPECT_EQ(datum(), QStringLiteral("29.02.2000"));
    // 30 is refused, and the mark has to stay on 29 instead of following the click.
    klickePanel("Tag", 30);
    EXPECT_EQ(rec.letzterText(), k29);
    EXPECT_TRUE(rot(panel("Tag", 29)));
    EXPECT_FALSE(rot(panel("Tag", 30)));
    klicke("OkButton");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.HoleDatum(), QStringLiteral("29.02.2000"));
    EXPECT_TRUE(dlg.DatumUebernommen);
}

TEST_F(MyDateFenster, TheYearListsShowWholeRows) {
    dlg.show();
    for (int n : {1, 2}) {
        QListWidget* l = liste(n);
        // The visible area is exactly six rows high, so no entry is cut off at the lower edge.
        EXPECT_EQ(l->viewport()->height(), 6 * l->sizeHintForRow(0)) << n;
    }
}

TEST_F(MyDateFenster, ThirtyFirstAndShortMonthsRefuseEachOther) {
    MeldungsRecorder rec;
    dlg.show();
    // The conflict is tried in both orders, month before day and, after clearing, day before
    // month. Whichever part came first stays.
    klickePanel("Monat", 4);
    klickePanel("Tag", 31);
    EXPECT_EQ(datum(), QStringLiteral("TT.04.JJJJ"));
    klicke("LoeschenButten");
    // After clearing, the label is empty and does not show the letters for the missing parts;
    // these appear once something is chosen.
    EXPECT_EQ(datum(), QString());
    EXPECT_FALSE(rot(panel("Monat", 4)));
    klickePanel("Tag", 31);
    klickePanel("Monat", 4);
    EXPECT_EQ(datum(), QStringLiteral("31.MM.JJJJ"));
    klickePanel("Monat", 2);
    EXPECT_EQ(datum(), QStringLiteral("31.02.JJJJ")) << "with the year unknown February passes";
    // 31.02. cannot exist in any year, but the missing year is reported first: the message is the
    // one for an incomplete date, and the dialog stays open.
    klicke("OkButton");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(rec.texte(), (std::vector<QString>{k31, k31, kUnvollstaendig}));
}

TEST_F(MyDateFenster, APresetDateIsShownAndConfirmedUnchanged) {
    dlg.SetzeDatum(QStringLiteral("05.03.2003"));
    dlg.SetzeUeberschrift(QStringLiteral("Spieldatum"), QStringLiteral("Bayern - Bremen"));
    dlg.show();
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("LabelHeader1"))->text(), QStringLiteral("Spieldatum"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("LabelHeader2"))->text(), QStringLiteral("Bayern - Bremen"));
    EXPECT_TRUE(rot(panel("Tag", 5)));
    EXPECT_TRUE(rot(panel("Monat", 3)));
    // Day and month panels carry the same numbers. Month 3 must not mark day 3 as well.
    EXPECT_FALSE(rot(panel("Tag", 3)));
    EXPECT_EQ(auswahl(1), QStringLiteral("20"));
    EXPECT_EQ(auswahl(2), QStringLiteral("03"));
    EXPECT_EQ(datum(), QStringLiteral("05.03.2003"));
    // Asks the dialog for its focus widget and not the application, so the check works without the
    // window being active.
    EXPECT_EQ(dlg.focusWidget(), liste(2));
    klicke("OkButton");
    EXPECT_EQ(dlg.HoleDatum(), QStringLiteral("05.03.2003"));
}

TEST_F(MyDateFenster, PresetYearAndEmptyOk) {
    // Set before SetzeDatum, whose text "Datum" is no date: the entry therefore starts from the
    // preset year with day and month open.
    dlg.VorgabeJahr = 1999;
    dlg.SetzeDatum(QStringLiteral("Datum"));
    dlg.show();
    EXPECT_EQ(auswahl(1), QStringLiteral("19"));
    EXPECT_EQ(auswahl(2), QStringLiteral("99"));
    EXPECT_EQ(datum(), QStringLiteral("TT.MM.1999"));
    klicke("LoeschenButten");
    // Clearing goes back to the preset year and does not remove it.
    EXPECT_EQ(datum(), QStringLiteral("TT.MM.1999"));

    TMyDate leer;
    leer.show();
    QTest::mouseClick(leer.findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
    // OK on an untouched dialog closes it as accepted. The result alone does not tell whether
    // there is a date; DatumUebernommen does.
    EXPECT_EQ(leer.result(), QDialog::Accepted);
    EXPECT_EQ(leer.HoleDatum(), QString());
    EXPECT_FALSE(leer.DatumUebernommen);
}

TEST_F(MyDateFenster, MonthPanelsCarryTheirCaptionsAndNumbers) {
    const char* namen[] = {"Jan", "Feb", "März", "April", "Mai", "Juni", "Juli", "Aug", "Sep", "Okt", "Nov", "Dez"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(panel("Monat", m)->text(), QString::fromUtf8(namen[m - 1]));
        // The number is kept in the "tag" property because the caption shows a name from which it
        // cannot be read.
        EXPECT_EQ(panel("Monat", m)->property("tag").toInt(), m);
    }
    EXPECT_EQ(liste(1)->count(), 3);
    EXPECT_EQ(liste(2)->count(), 100);
    EXPECT_EQ(liste(2)->item(0)->text(), QStringLiteral("00"));
    // The dialog is not shown in this test: panels and lists exist once it is constructed, and
    // cancelling sets the result even so.
    klicke("AbbrechenButton");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

}  // namespace
