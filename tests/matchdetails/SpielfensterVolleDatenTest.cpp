// The match view and the match-detail editor on a full match (long later and artist names,
// full line-ups, goals, substitutions and cards) at 9 and 12 points: each window fits
// 1024 x 768, its goals and cautions grids show every row without scroll bars and every cell
// whole in its font, and the names on the pitch stand whole, readable, inside the playing area
// and clear of each other and of the lines of the penalty boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "matchdetails/SpielAnsicht.h"
#include "matchdetails/SpielAnsichtAusgabe.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpieltagTabelleDetailForm.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "support/DemoLigen.h"
#include "support/ReportPruefung.h"
#include "support/Spielfeldbild.h"
#include "support/TestLiga.h"

namespace {

// The smallest point size a name on the pitch may take.
constexpr double kLesbar = 6.5;

// What a name on the pitch shows: its rectangle on the pitch, its text as shown and whole, and
// whether it fits its rectangle in its font.
struct Feldname {
    QString name;  // object name
    QRect rect;
    QString gezeigt;
    QString ganz;
    double punkte;
    bool passt;
    QSize noetig;  // what it needs
};

bool passtInRechteck(const QFont& schrift, const QString& text, const QRect& rect, bool umbruch) {
    const QFontMetrics mass(schrift);
    if (umbruch) {
        for (const QString& wort : text.split(u' ', Qt::SkipEmptyParts))
            if (mass.horizontalAdvance(wort) > rect.width()) return false;
    }
    const QRect noetig =
        mass.boundingRect(QRect(0, 0, rect.width(), 10000), umbruch ? Qt::TextWordWrap : Qt::TextSingleLine, text);
    return noetig.width() <= rect.width() && noetig.height() <= rect.height();
}

std::vector<Feldname> ansichtNamen(const QWidget& w, QWidget*& feld) {
    feld = w.findChild<QWidget*>(QStringLiteral("ImageSpielfeld"));
    std::vector<Feldname> namen;
    for (const QLabel* l : feld->findChildren<QLabel*>()) {
        if (!l->objectName().startsWith(QStringLiteral("SpielerLabel")) || !l->isVisible()) continue;
        const QRect innen = l->contentsRect();
        namen.push_back({l->objectName(), l->geometry(), l->text(), l->text(), l->font().pointSizeF(),
                         passtInRechteck(l->font(), l->text(), innen, l->wordWrap()), l->sizeHint()});
    }
    return namen;
}

std::vector<Feldname> editorNamen(const QWidget& w, QWidget*& feld) {
    feld = w.findChild<QWidget*>(QStringLiteral("SpielfeldPanel"));
    std::vector<Feldname> namen;
    for (const QRadioButton* k : feld->findChildren<QRadioButton*>()) {
        if (!k->objectName().startsWith(QStringLiteral("RadioButton")) || k->toolTip().isEmpty()) continue;
        const QSize noetig = k->sizeHint();
        namen.push_back({k->objectName(), k->geometry(), k->text(), k->toolTip(), k->font().pointSizeF(),
                         noetig.width() <= k->width() && noetig.height() <= k->height(), noetig});
    }
    return namen;
}

struct Fall {
    const char* fenster;
    int punkte;
};

// A generated league with long names, careers and missed penalties, and its fullest match: five
// long names on the pitch or as many as a match has, then the most goals and cards. Written once for the run.
struct VollesSpiel {
    VollesSpiel() {
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1,
                                              .vereine = 8,
                                              .seed = 11,
                                              .karrieren = true,
                                              .namensvielfalt = true,
                                              .fehlelfmeter = true});
        demo::BaueStatistikenAuf(liga);
        if (!oeffneSaison()) return;
        int besteWertung = -1;
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (!s.gespielt) continue;
            const TSpielAnsicht a = ansicht(s);
            int lang = 0;
            for (const auto& [tag, feld] : a.Spielfeld) lang += feld.Text.size() >= 16 ? 1 : 0;
            const int wertung = std::min(lang, 5) * 100 + static_cast<int>(a.Tore.size() + a.Karten.size());
            if (wertung > besteWertung) {
                besteWertung = wertung;
                spiel = s;
            }
        }
        SchliesseSaison();
    }
    // Opens the league's season, in its program directory (other tests may have left another).
    bool oeffneSaison() const {
        SetzeBasisPfad(liga.programmPfad);
        return LadeLigaDat() && OeffneSaison(liga.ligaName, liga.saisons[0]);
    }
    static TSpielAnsicht ansicht(const TestLiga::Spiel& s) {
        TSpielAnsicht a;
        a.Spieltag = static_cast<std::uint16_t>(s.spieltag);
        a.SpielNummer = s.spielnummer;
        a.Lade();
        return a;
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    TestLiga::Spiel spiel{};
};

const VollesSpiel& vollesSpiel() {
    static const VollesSpiel daten;
    return daten;
}

class SpielfensterVolleDaten : public ::testing::TestWithParam<Fall> {
protected:
    void SetUp() override {
        ASSERT_TRUE(daten.oeffneSaison());
        vorher = QApplication::font();
        QFont schrift = vorher;
        schrift.setPointSize(GetParam().punkte);
        QApplication::setFont(schrift);
    }
    void TearDown() override {
        QApplication::setFont(vorher);
        SchliesseSaison();
    }

    std::unique_ptr<QWidget> oeffne() const {
        if (std::string(GetParam().fenster) == "Ansicht") {
            auto w = std::make_unique<TSpieltagTabelleDetail>();
            w->Spieltag = static_cast<std::uint16_t>(spiel.spieltag);
            w->SpielNummer = spiel.spielnummer;
            return w;
        }
        auto w = std::make_unique<TSpielpaarungDetail>();
        SpielDetailAufruf a;
        a.Spieltag = static_cast<std::uint16_t>(spiel.spieltag);
        a.SpielNummer = spiel.spielnummer;
        a.HeimTore = QString::number(spiel.heimTore);
        a.GastTore = QString::number(spiel.gastTore);
        w->SetzeAufruf(a);
        return w;
    }

    const VollesSpiel& daten = vollesSpiel();
    const TestLiga::Spiel& spiel = daten.spiel;
    QFont vorher;
};

TEST_P(SpielfensterVolleDaten, PasstAufDenSchirmMitAllenZeilenUndGanzenNamen) {
    const std::unique_ptr<QWidget> w = oeffne();
    w->show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (const QByteArray ziel = qgetenv("FEDRANO_GRAB"); !ziel.isEmpty())
        w->grab().save(QString::fromLocal8Bit(ziel) + QStringLiteral("/%1-%2.png").arg(GetParam().fenster).arg(GetParam().punkte));

    EXPECT_LE(w->width(), 1024);
    EXPECT_LE(w->height(), 768);
    EXPECT_LE(w->minimumSizeHint().width(), 1024);
    EXPECT_LE(w->minimumSizeHint().height(), 768);

    int zeilen = 0;
    for (TMyStringGrid* g : w->findChildren<TMyStringGrid*>()) {
        if (!g->isVisible()) continue;
        const std::string name = g->objectName().toStdString();
        EXPECT_FALSE(g->verticalScrollBar()->isVisible()) << name;
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << name;
        int hoehe = 0;
        for (int r = 0; r < g->RowCount(); ++r) hoehe += g->RowHeights(r);
        EXPECT_GE(g->viewport()->height(), hoehe) << name << ": " << g->RowCount() << " rows";
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c)
                EXPECT_TRUE(g->TextPasst(c, r)) << name << " cut: " << g->Cells(c, r).toStdString();
        zeilen += g->RowCount();
    }
    EXPECT_GE(zeilen, 9) << "the match has too few goals and cards to show a full grid";

    QWidget* feld = nullptr;
    const std::vector<Feldname> namen = std::string(GetParam().fenster) == "Ansicht" ? ansichtNamen(*w, feld) : editorNamen(*w, feld);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(namen.size(), 22u);
    int lang = 0;
    const QRect flaeche = spielfeldbild::Spielflaeche(feld->rect());
    const std::vector<QRectF> linien = spielfeldbild::Strafraumlinien(feld->rect());
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const Feldname& n = namen[i];
        const std::string was = n.name.toStdString() + " \"" + n.ganz.toStdString() + "\"";
        lang += n.ganz.size() >= 16 ? 1 : 0;
        EXPECT_EQ(n.gezeigt.toStdString(), n.ganz.toStdString()) << was;
        EXPECT_TRUE(n.passt) << was << " does not fit its " << n.rect.width() << " x " << n.rect.height() << ", needs "
                              << n.noetig.width() << " x " << n.noetig.height();
        EXPECT_GE(n.punkte, kLesbar) << was;
        EXPECT_TRUE(flaeche.contains(n.rect)) << was << " leaves the pitch";
        for (const QRectF& linie : linien)
            EXPECT_FALSE(linie.intersects(QRectF(n.rect))) << was << " runs into the line of a penalty box at " << linie.x()
                                                           << "," << linie.y();
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(n.rect.intersects(namen[j].rect)) << was << " covers " << namen[j].ganz.toStdString();
    }
    EXPECT_GE(lang, 3) << "the match has too few long names";
}

// Every match of the league printed: no text on another, the long names of players substituted
// included.
TEST(SpielAnsichtVolleDaten, DruckOhneTexteAufeinander) {
    const VollesSpiel& daten = vollesSpiel();
    ASSERT_TRUE(daten.oeffneSaison());
    for (const TestLiga::Spiel& s : daten.liga.spiele) {
        if (!s.gespielt) continue;
        const TSpielAnsicht a = VollesSpiel::ansicht(s);
        report::Report bericht;
        BaueSpielAnsichtReport(bericht, a);
        const report::ReportDokument dok = bericht.erstelle();
        for (int seite = 1; seite <= dok.seitenAnzahl(); ++seite) {
            const QStringList aufeinander = reportpruefung::ueberlappendeTexte(dok.seite(seite), dok.einheit());
            EXPECT_TRUE(aufeinander.isEmpty())
                << "match " << s.spielnummer << " page " << seite << ": " << aufeinander.join(u'\n').toStdString();
        }
        const QByteArray ziel = qgetenv("FEDRANO_GRAB");
        if (ziel.isEmpty() || s.spielnummer != daten.spiel.spielnummer) continue;
        QImage bild(794, 1123, QImage::Format_RGB32);
        bild.setDotsPerMeterX(3780);
        bild.setDotsPerMeterY(3780);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        dok.zeichneSeite(maler, 1);
        maler.end();
        bild.save(QString::fromLocal8Bit(ziel) + QStringLiteral("/Druck.png"));
    }
    SchliesseSaison();
}

// The coaches of both sides stand in one font, also where one name is too long for the room the
// other's fits in.
TEST_P(SpielfensterVolleDaten, BeideTrainerInEinerSchrift) {
    const std::unique_ptr<QWidget> w = oeffne();
    w->show();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    const bool editor = std::string(GetParam().fenster) == "Editor";
    std::vector<const QWidget*> trainer;
    // Two arrays, not a choice between two initializer lists: the array behind such a list
    // ends with the expression that chose it.
    static constexpr std::array<const char*, 2> kEditorTrainer{"RadioButton201", "RadioButton202"};
    static constexpr std::array<const char*, 2> kAnsichtTrainer{"TrainerLabel1", "TrainerLabel2"};
    for (const char* name : editor ? kEditorTrainer : kAnsichtTrainer) {
        const auto* t = w->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(t, nullptr) << name;
        ASSERT_TRUE(t->isVisible()) << name << ": the match has its coaches";
        trainer.push_back(t);
    }
    const auto text = [editor](const QWidget* t) {
        return (editor ? static_cast<const QRadioButton*>(t)->text() : static_cast<const QLabel*>(t)->text()).toStdString();
    };
    EXPECT_EQ(trainer[0]->font().pointSizeF(), trainer[1]->font().pointSizeF())
        << text(trainer[0]) << " at " << trainer[0]->font().pointSizeF() << " pt, " << text(trainer[1]) << " at "
        << trainer[1]->font().pointSizeF() << " pt";
    EXPECT_EQ(trainer[0]->font().bold(), trainer[1]->font().bold());
    EXPECT_EQ(trainer[0]->font().family(), trainer[1]->font().family());
}

INSTANTIATE_TEST_SUITE_P(NeunUndZwoelfPunkte, SpielfensterVolleDaten,
                         ::testing::Values(Fall{"Ansicht", 9}, Fall{"Ansicht", 12}, Fall{"Editor", 9},
                                           Fall{"Editor", 12}),
                         [](const ::testing::TestParamInfo<Fall>& i) {
                             return std::string(i.param.fenster) + std::to_string(i.param.punkte);
                         });

}  // namespace
