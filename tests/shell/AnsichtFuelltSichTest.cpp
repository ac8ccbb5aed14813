// The views that compute what they show once they are on screen fill whoever opens them and
// however: each is opened from the button handler of another dialog on a copy of the demo leagues
// (FensterDaten.h) and must show a data row while it is open, without the test making it the
// active window:
//  - modally, from the handler of a modal dialog (as a window opens a window of another
//    subsystem through the command registry);
//  - shown without a modal loop of its own from the handler of a modal dialog, which keeps the
//    window system from making it active;
//  - modally, by a window system that never makes a window active that appears from another
//    window's handler (a window manager's guard against windows taking the focus; the offscreen
//    platform makes every window active that shows, so the test holds the activation back);
//  - modally, after the handler showed it and hid it again for a turn of the event loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTimerEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FensterDaten.h"
#include "FensterPruefung.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TSaisonDaten.h"
#include "platform/MyStringGrid.h"
#include "seasonstats/SaisonElfmeterhelden.h"
#include "seasonstats/SaisonGehalteneElfmeterForm.h"
#include "support/DemoLigen.h"
#include "support/MeldungsRecorder.h"
#include "support/TestLigaGenerator.h"

namespace {

using fensterpruefung::Fenster;

enum class Weg { ModalAusModal, OhneModalAusModal, OhneAktivierung, NachVerstecken };

const char* name(Weg w) {
    switch (w) {
        case Weg::ModalAusModal: return "ModalFromAModalDialog";
        case Weg::OhneModalAusModal: return "ShownFromAModalDialog";
        case Weg::OhneAktivierung: return "NeverActivated";
        case Weg::NachVerstecken: return "ShownAgainAfterHiding";
    }
    return "";
}

struct Fall {
    const char* fenster;
    Weg weg;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.fenster << " " << name(f.weg); }

// Keeps the window system from making `fenster` the active window while it lives.
class OhneAktivierung : public QObject {
public:
    explicit OhneAktivierung(const QWidget* fenster) : fenster_(fenster) { qApp->installEventFilter(this); }
    ~OhneAktivierung() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        return objekt == fenster_ && ereignis->type() == QEvent::WindowActivate;
    }

private:
    const QWidget* fenster_;
};

// The view as the window check opens it; the saves of a goalkeeper need the goalkeeper who saved
// the most penalties of the season, as the ranking hands him over.
std::unique_ptr<QWidget> erzeuge(const fensterpruefung::Fenster& zeile) {
    if (std::string(zeile.name) != "TSaisonGehalteneElfmeterUeberblick") return zeile.erzeuge();
    SaisonElfmeterhelden helden;
    helden.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
    helden.Berechne();
    if (helden.Zeilenanzahl() == 0) return nullptr;
    const TTorhueterZeile& z = helden.HoleZeile(1);
    auto w = std::make_unique<TSaisonGehalteneElfmeterUeberblick>();
    w->SetzeTorhueter({.SpielerNummer = z.SpielerNummer, .Nachname = z.Nachname, .Vorname = z.Vorname,
                       .Verein = z.Verein, .ZweiterVerein = z.ZweiterVerein});
    return w;
}

bool zeigtDatenzeile(const QWidget& w) {
    for (const TMyStringGrid* g : w.findChildren<TMyStringGrid*>()) {
        if (!g->isVisible()) continue;
        for (int r = g->FixedRows(); r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c)
                if (!g->Cells(c, r).trimmed().isEmpty()) return true;
    }
    return false;
}

// The turns of the event loop a view may take to show a data row (a scan takes one per step).
constexpr int Runden = 500;

// Lets the open view take its turns until it shows a data row; whether it does.
bool fuelltSich(const QWidget& w) {
    for (int i = 0; i < Runden && !zeigtDatenzeile(w); ++i) QApplication::processEvents();
    return zeigtDatenzeile(w);
}

// Looks at the modal view once a turn of its loop, also while it computes (a computation that
// paints its wait box gives the loop a turn), and closes it once it shows a data row or its turns
// are spent; whether it did.
class ModalBeobachter : public QObject {
public:
    explicit ModalBeobachter(QDialog* ansicht) : ansicht_(ansicht) { startTimer(0); }
    bool gefuellt = false;

protected:
    void timerEvent(QTimerEvent*) override {
        if (fertig_ || !ansicht_->isVisible()) return;
        gefuellt = zeigtDatenzeile(*ansicht_);
        if (!gefuellt && ++runden_ < Runden) return;
        fertig_ = true;
        ansicht_->reject();
    }

private:
    QDialog* ansicht_;
    int runden_ = 0;
    bool fertig_ = false;
};

class AnsichtFuelltSich : public ::testing::TestWithParam<Fall> {
protected:
    static void SetUpTestSuite() {
        verzeichnis_ = new QTemporaryDir;
        fensterdaten::kopiere(fensterdaten::VolleDaten(), verzeichnis_->path());
    }
    static void TearDownTestSuite() { delete verzeichnis_; }
    void SetUp() override {
        vorher_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", verzeichnis_->path().toLocal8Bit());
        SetzeBasisPfad(verzeichnis_->path());
        ASSERT_TRUE(LadeLigaDat());
        // The last completed season of the Oberliga.
        const TestLiga::Optionen oberliga = demo::Ligen().front();
        ASSERT_TRUE(OeffneSaison(oberliga.ligaName, testliga::saisonName(oberliga.ersteSaison + 4).toStdString()));
    }
    void TearDown() override {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }

private:
    static QTemporaryDir* verzeichnis_;
    QByteArray vorher_;
};
QTemporaryDir* AnsichtFuelltSich::verzeichnis_ = nullptr;

TEST_P(AnsichtFuelltSich, ShowsItsRowsWhenOpenedFromAnotherDialogsHandler) {
    const Fall fall = GetParam();
    const std::vector<Fenster> alle = fensterpruefung::AlleFenster();
    const auto zeile = std::find_if(alle.begin(), alle.end(), [&](const Fenster& f) { return std::string(f.name) == fall.fenster; });
    ASSERT_NE(zeile, alle.end());
    const MeldungsRecorder meldungen;

    QDialog oeffner;
    auto* knopf = new QPushButton(QStringLiteral("Öffnen"), &oeffner);
    (new QVBoxLayout(&oeffner))->addWidget(knopf);
    std::unique_ptr<QWidget> ansicht;
    bool gefuellt = false;
    QObject::connect(knopf, &QPushButton::clicked, &oeffner, [&] {
        ansicht = erzeuge(*zeile);
        ASSERT_NE(ansicht, nullptr) << "no goalkeeper saved a penalty";
        if (fall.weg == Weg::OhneModalAusModal) {
            ansicht->show();
            gefuellt = fuelltSich(*ansicht);
            return;
        }
        std::unique_ptr<OhneAktivierung> ohneAktivierung;
        if (fall.weg == Weg::OhneAktivierung) ohneAktivierung = std::make_unique<OhneAktivierung>(ansicht.get());
        if (fall.weg == Weg::NachVerstecken) {
            ansicht->show();
            ansicht->hide();
            QApplication::processEvents();
        }
        auto* dialog = qobject_cast<QDialog*>(ansicht.get());
        ASSERT_NE(dialog, nullptr);
        const ModalBeobachter beobachter(dialog);
        dialog->exec();
        gefuellt = beobachter.gefuellt;
    });
    QMetaObject::invokeMethod(
        &oeffner,
        [&] {
            knopf->click();
            oeffner.reject();
        },
        Qt::QueuedConnection);
    oeffner.exec();
    EXPECT_TRUE(gefuellt) << "no data row";
    EXPECT_TRUE(meldungen.texte().empty()) << meldungen.texte().front().toStdString();
}

std::vector<Fall> Faelle() {
    std::vector<Fall> faelle;
    for (const char* fenster :
         {"TLigaMeistenSaisonTore", "TLigaRecordSpielerTore_Modus1", "TLigaSiegesserien", "TLigaTorschuetzenkoenige",
          "TMannschaftSaisonUeberblick", "TSaisonGehalteneElfmeterUeberblick", "TSaisonKartenMannschaftUeberblick",
          "TSaisonZuschauerUeberblick", "TSchiedsrichterInformation", "TSpielerHistorie", "TSpielerSaisonInfoAnzeigen",
          "TSpieltagTorschuetzenliste", "TTrainerHistorie", "TTrainerLaengsteAmtszeit", "TTrainerSaison",
          "TVereinsTrainerChronik_Vorgabe"})
        for (const Weg weg : {Weg::ModalAusModal, Weg::OhneModalAusModal, Weg::OhneAktivierung, Weg::NachVerstecken})
            faelle.push_back({fenster, weg});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(JedeAnsicht, AnsichtFuelltSich, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.fenster) + "_" + name(info.param.weg);
                         });

}  // namespace
