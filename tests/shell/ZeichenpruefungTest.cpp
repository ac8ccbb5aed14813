// The check of the window and printout checks that stored names reach the user whole
// (support/Zeichenpruefung.h): it finds each way a name is garbled by a wrong conversion, in a
// text, in every kind of text a window shows, on a printed page and in an exported file, and
// lets names with umlauts and ß pass.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPicture>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/MyStringGrid.h"
#include "platform/ReportDokument.h"
#include "support/Zeichenpruefung.h"

namespace {

using zeichenpruefung::FehlerImText;

TEST(Zeichenpruefung, FindsEachGarbledFormOfAName) {
    const struct {
        QString text;
        int fehler;
    } faelle[] = {
        {QStringLiteral(u"Demo-Liga Süd"), 0},
        {QStringLiteral(u"Voß, Jürgen · Straße 5 € “zitiert”"), 0},
        {QStringLiteral("1:0 (0:0) ? 17. Min."), 0},  // a question mark between blanks
        {QStringLiteral(u"Demo-Oberliga S\uFFFDd"), 1},  // Windows-1252 read as UTF-8
        {QStringLiteral(u"Demo-Oberliga SÃ¼d"), 1},       // UTF-8 read as Windows-1252
        {QStringLiteral(u"Voß in UTF-8: VoÃŸ"), 1},
        {QStringLiteral(u"GrÃ\u0096ße as Latin-1"), 1},
        {QStringLiteral(u"Â°"), 1},
        {QStringLiteral("Demo-Oberliga S?d"), 1},  // a letter lost on the way to the bytes
        {QStringLiteral("Vo? Jens"), 1},
        {QStringLiteral("?lberg SV"), 1},
        {QStringLiteral(u"Ãber"), 0},  // an "Ã" before a letter of its own
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FehlerImText(f.text).size(), f.fehler) << f.text.toStdString() << ": "
                                                         << FehlerImText(f.text).join(u'|').toStdString();
}

TEST(Zeichenpruefung, LooksAtEveryTextOfAWindow) {
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral(u"Saison S\uFFFDd"));
    auto* layout = new QVBoxLayout(&fenster);
    auto* label = new QLabel(QStringLiteral("Vo? Jens"), &fenster);
    auto* knopf = new QPushButton(QStringLiteral(u"SÃ¼d"), &fenster);
    auto* gruppe = new QGroupBox(QStringLiteral("M?ller"), &fenster);
    auto* box = new QComboBox(&fenster);
    box->addItems({QStringLiteral(u"Demo-Liga Süd"), QStringLiteral("Demo-Verbandsliga Wei?enburg")});
    auto* gitter = new TMyStringGrid(&fenster);
    gitter->SetColCount(2);
    gitter->SetRowCount(3);
    gitter->SetCells(1, 0, QStringLiteral(u"Tr\uFFFDger"));
    gitter->SetCells(0, 2, QStringLiteral(u"FC MÃ¼hlbach"));
    gitter->SetCells(1, 2, QStringLiteral(u"Jürgen Voß"));
    auto* versteckt = new QLabel(QStringLiteral("versteckt ?berall"), &fenster);
    for (QWidget* w : std::initializer_list<QWidget*>{label, knopf, gruppe, box, gitter, versteckt})
        layout->addWidget(w);
    versteckt->hide();
    fenster.show();
    const QStringList fehler = zeichenpruefung::FehlerImFenster(fenster);
    EXPECT_EQ(fehler.size(), 7) << fehler.join(u'\n').toStdString();
    for (const char* was : {"caption", "QLabel", "QPushButton", "QGroupBox", "QComboBox", "(1, 0)", "(0, 2)"})
        EXPECT_TRUE(fehler.join(u'\n').contains(QLatin1String(was))) << was;
}

TEST(Zeichenpruefung, LooksAtEveryTextOfAPrintedPageChartsIncluded) {
    report::ReportDokument dokument(QPageLayout::Portrait, report::Einheit::Pixel96);
    report::ReportSeite& seite = dokument.neueSeite();
    seite.eintraege.push_back(report::TextEintrag{
        QRectF(0, 0, 300, 20), QStringLiteral(u"Die Ewige Tabelle der Demo-Liga Süd"), QFont(), Qt::black, 0});
    seite.eintraege.push_back(
        report::TextEintrag{QRectF(0, 30, 300, 20), QStringLiteral(u"FC D\uFFFDrrenberg"), QFont(), Qt::black, 0});
    QPicture grafik;
    {
        QPainter p(&grafik);
        p.drawText(QPointF(10, 20), QStringLiteral(u"Zuschauer der SÃ¼d"));
    }
    seite.eintraege.push_back(report::GrafikEintrag{QRectF(0, 60, 300, 200), QSizeF(300, 200), grafik});
    const QStringList fehler = zeichenpruefung::FehlerDerSeite(dokument, 1);
    ASSERT_EQ(fehler.size(), 2) << fehler.join(u'\n').toStdString();
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("rrenberg")));
    EXPECT_TRUE(fehler[1].contains(QStringLiteral("Zuschauer")));
}

TEST(Zeichenpruefung, ReadsATextFileAsWindows1252) {
    const QByteArray datei = QByteArray("Die Ewige Tabelle der Demo-Liga S\xFC" "d\r\n") +
                             "  1. FC M\xC3\xBChlbach        34\r\n" + "  2. SV Vo? Jens\r\n" +
                             "  3. Gro\xDF" "weil \x80 \x93zitiert\x94\r\n";
    const QStringList fehler = zeichenpruefung::FehlerDerTextdatei(datei);
    ASSERT_EQ(fehler.size(), 2) << fehler.join(u'\n').toStdString();
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("line 2: ")));
    EXPECT_TRUE(fehler[1].startsWith(QStringLiteral("line 3: ")));
}

}  // namespace
