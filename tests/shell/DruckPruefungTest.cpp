// The printout check: every printout the windows of the window check (FensterPruefung.h) offer
// with their "Drucken" buttons, printed on the demo leagues of scripts/demo-league.sh, reads
// cleanly on every page: no text covers another, none is wider than its column or cut at its
// frame, none runs past the edge of the sheet (measured as drawn: tests/support/DruckBild.h).
// Every printout says what its window says: the window's head, labels, group titles, column
// heads, totals and chart texts stand on its pages, and a printout of several pages repeats on
// each the heads and legends its first page carries (support/DruckVergleich.h); where the
// printout's design words a text otherwise, DruckAusnahmen.h names it with the reason.
// The printouts of the windows in MitVorschau, and only those, show in the print preview first.
// The windows are opened on the newest and the last completed season of the Oberliga and on the
// last completed season of the Verbandsliga; every dialog the printing opens is answered with
// OK, and the printer takes the documents instead of printing them. The demo is written once.
// With FEDRANO_GRAB set to a directory, every page checked is also written there as a
// picture at 100 dpi (<window>-<season>-<printout>-<page>.png), to be looked at by eye.
// Every "Drucken" is then used once more for a text file, where its output dialog offers one; the
// window with its choices, every printed page and every text file show the stored names as they
// are stored (support/Zeichenpruefung.h).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DemoVerzeichnis.h"
#include "DruckAusnahmen.h"
#include "FensterPruefung.h"
#include "core/Cp1252.h"
#include "core/SaisonOeffnen.h"
#include "platform/Druckvorschau.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "support/DruckBild.h"
#include "support/DruckVergleich.h"
#include "support/Druckfang.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"
#include "support/Zeichenpruefung.h"

namespace {

using fensterpruefung::Fenster;

// Answers every dialog that opens over the window while it lives with its OK (or its default
// button): the output dialogs and their choices take what they preset, the print preview prints.
// With `textdatei` an output dialog's choice "Datei" is taken instead of the printer.
class DialogeBestaetigen {
public:
    explicit DialogeBestaetigen(const QWidget& fenster, bool textdatei = false)
        : fenster_(&fenster), textdatei_(textdatei) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { pruefe(); });
        timer_.start();
    }

    // The print previews answered.
    int vorschauen() const { return vorschauen_; }
    // Whether an output dialog offered a text file (and, with `textdatei`, it was chosen).
    bool dateiAngeboten() const { return dateiAngeboten_; }

private:
    void pruefe() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == fenster_) return;
        // One that stays open after its OK is closed with Cancel.
        if (std::any_of(beantwortet_.begin(), beantwortet_.end(), [dialog](const QPointer<QDialog>& d) { return d == dialog; })) {
            dialog->reject();
            return;
        }
        beantwortet_.emplace_back(dialog);
        if (qobject_cast<Druckvorschau*>(dialog)) ++vorschauen_;
        // The matchday page's output dialog offers the file in portrait only.
        auto* datei = dialog->findChild<QAbstractButton*>(QStringLiteral("DateiRadio"));
        auto* hochformat = dialog->findChild<QAbstractButton*>(QStringLiteral("HochformatRadio"));
        auto* hochDatei = dialog->findChild<QAbstractButton*>(QStringLiteral("HochDateiRadio"));
        if (datei && datei->isEnabled()) {
            dateiAngeboten_ = true;
            if (textdatei_) datei->click();
        } else if (hochformat && hochDatei) {
            dateiAngeboten_ = true;
            if (textdatei_) {
                hochformat->click();
                hochDatei->click();
            }
        }
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkButton"));
        if (!ok)
            for (QPushButton* k : dialog->findChildren<QPushButton*>())
                if (k->isDefault()) ok = k;
        if (ok && ok->isEnabled())
            ok->click();
        else
            dialog->accept();
    }

    const QWidget* fenster_;
    bool textdatei_;
    std::vector<QPointer<QDialog>> beantwortet_;
    int vorschauen_ = 0;
    bool dateiAngeboten_ = false;
    QTimer timer_;
};

// A view that computes after showing starts on its timer: it is started at once, and its result
// is in when the events are handled.
void rechneAus(QWidget& fenster) {
    for (int runde = 0; runde < 5; ++runde) {
        for (QTimer* t : fenster.findChildren<QTimer*>())
            if (t->isActive() && t->isSingleShot()) t->start(0);
        QApplication::processEvents();
    }
}

// A view over one club (or one person and a club) prints once they are chosen: the first of each
// choice, as the arrow key or a click chooses it, then shown with "Anzeigen" where the view has it.
void waehleErstes(QWidget& fenster) {
    for (QComboBox* c : fenster.findChildren<QComboBox*>()) {
        if (!c->isVisible() || !c->isEnabled() || !c->currentText().trimmed().isEmpty() || c->count() < 2) continue;
        c->setFocus();
        QTest::keyClick(c, Qt::Key_Down);
        rechneAus(fenster);
    }
    for (QListWidget* l : fenster.findChildren<QListWidget*>()) {
        // A list whose current row came with the focus has chosen nothing yet.
        if (!l->isVisible() || !l->isEnabled() || l->count() == 0 || !l->selectedItems().isEmpty()) continue;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(0)).center());
        rechneAus(fenster);
    }
    auto* anzeigen = fenster.findChild<QPushButton*>(QStringLiteral("AnzeigenButton"));
    if (anzeigen && anzeigen->isVisible() && anzeigen->isEnabled()) {
        anzeigen->click();
        // A scan takes one step per turn of the event loop, until it gives the choice back.
        for (int runde = 0; runde < 2000 && !anzeigen->isEnabled(); ++runde) QApplication::processEvents();
        rechneAus(fenster);
    }
}

// The windows whose printouts this check leaves out, with the reason.
const std::map<std::string, const char*> NichtGeprueft{
    {"TInternationaleWettbewerbeVerein", "the demo clubs play no international competition: there is nothing to print"},
    {"TSchiedsrichterGepfiffeneSpieleVerein",
     "its matches come from a scan over the referee and the club chosen in two lists, which this check does not drive"},
    {"TSpieltagTabelleDetail", "the match sheet places the names on its pitch by its own rules, checked with its view"},
};

// The windows whose printouts show in the print preview before they print: the matchday page,
// the season's fixture, result, scorer and table views with their charts, the league-history
// chart of the clubs and a club's European participations (the last is not printed here, see
// above). Every other printout goes to the printer at once.
const std::set<std::string> MitVorschau{
    "TEwigeTabelle",
    "TInternationaleWettbewerbeVerein",
    "TKreuztabelle",
    "TLigaNachholspieleUeberblick",
    "TLigaSaisongrafik",
    "TSaisonRestprogramm",
    "TSaisonSpielplanAnzeigen",
    "TSaisonSpielplanMannschaft",
    "TSaisonTabellenVergleichGrafik",
    "TSpieltagNacholspieleNeu",
    "TSpieltagTabelleNeuForm",
    "TSpieltagTorschuetzenliste",
    "TTabellengrafik",
};

// The windows whose output dialog offers a text file: each writes one here, on one of the demo
// seasons at least.
const std::set<std::string> MitTextdatei{
    "TEwigeTabelle", "TKreuztabelle", "TLandesChampion", "TLigaElfmeterHistory", "TLigaElfmeterHistoryVerein",
    "TLigaHoechstenSiege", "TLigaHoechstenSiegeVerein", "TLigaKartenHistory", "TLigaKartenHistoryVerein",
    "TLigaMeistenEigentore", "TLigaMeistenElfmeter", "TLigaMeistenPlatzverweise", "TLigaMeistenSaisonTore",
    "TLigaNachholspieleUeberblick", "TLigaRecordSpielerTore", "TLigaSiegesserieVerein", "TLigaSiegesserien",
    "TLigaSpielerJungAlt", "TLigaSportsgerichtsurteile", "TLigaToreHistory", "TLigaToreHistoryVerein",
    "TLigaTorschuetzenkoenige", "TLigaZuschauerHistory", "TLigaZuschauerHistoryVerein",
    "TMannschaftErfolgsstatistik", "TMannschaftErfolgsueberblick", "TMannschaftErgebnisChronik",
    "TMannschaftSaisonUeberblick", "TMannschaftSpielerChronik", "TSaisonAuslaenderDetail",
    "TSaisonAuslaenderStatistik", "TSaisonElfmeterUeberblick", "TSaisonElfmeterhelden",
    "TSaisonElfmeterschuetzenVerein", "TSaisonKartenMannschaftUeberblick", "TSaisonKartenSpieler",
    "TSaisonKartenUeberblick", "TSaisonRestprogramm", "TSaisonSpielplanAnzeigen", "TSaisonSpielplanMannschaft",
    "TSaisonToreMinutenTaktMannschaft", "TSaisonToreUeberblick", "TSaisonVerschosseneElfmeter",
    "TSaisonVerwandelteElfmeter", "TSaisonZuschauerMannschaft", "TSaisonZuschauerTabelle",
    "TSaisonZuschauerUeberblick", "TSchiedsrichterDatenbank", "TSchiedsrichterInformation",
    "TSchiedsrichterPlatzverweise", "TSchiedsrichterSaisonEinsaetze", "TSchiedsrichterSaisonInfo",
    "TSchiedsrichterVereinEinsatz", "TSchiedsrichterZusatzInfo", "TSpielerHistorie", "TSpielerSaisonInfoAnzeigen",
    "TSpielerkaderAnzeigen", "TSpieltagNacholspieleNeu", "TSpieltagTabelleNeuForm", "TSpieltagTorschuetzenliste",
    "TTrainerDatenbank", "TTrainerErfolgsstatistik", "TTrainerGegenVerein", "TTrainerHistorie",
    "TTrainerInformation", "TTrainerLaengsteAmtszeit", "TTrainerNationalUeberblick", "TTrainerSaison",
    "TTrainerSaisonEntlassungen", "TVereinsTrainerChronik",
};

// Writes page `seite` of `dokument` as a picture at 100 dpi into the directory FEDRANO_GRAB
// names, if it is set.
void SchreibeSeitenbild(const report::ReportDokument& dokument, int seite, const QString& name) {
    const QString ordner = qEnvironmentVariable("FEDRANO_GRAB");
    if (ordner.isEmpty()) return;
    constexpr double Dpi = 100.0;
    const QSizeF zoll = report::papierGroesse(dokument.ausrichtung(), dokument.einheit()) /
                        report::einheitenProZoll(dokument.einheit());
    QImage bild(qRound(zoll.width() * Dpi), qRound(zoll.height() * Dpi), QImage::Format_RGB32);
    bild.setDotsPerMeterX(qRound(Dpi / 0.0254));
    bild.setDotsPerMeterY(qRound(Dpi / 0.0254));
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        dokument.zeichneSeite(p, seite);
    }
    QDir().mkpath(ordner);
    bild.save(QDir(ordner).filePath(QStringLiteral("%1-%2.png").arg(name).arg(seite)));
}

bool istDruckknopf(const QAbstractButton& k) { return QString(k.text()).remove(u'&') == QStringLiteral("Drucken"); }

TEST(DruckPruefung, EveryPrintoutReadsCleanlyOnTheDemoLeagues) {
    const DemoVerzeichnis demo;
    AusgabeDialogAttrappe druckdialog;
    druckdialog.druckWahlen = {{true, 1, false, 0, 0}};
    Druckfang fang;
    std::vector<report::ReportDokument>& gedruckt = fang.gedruckt;
    // Per window that offers printing: the printouts it gave on any of the seasons.
    std::map<std::string, int> ausdrucke;
    const QTemporaryDir ausgaben;
    const QString textdatei = ausgaben.filePath(QStringLiteral("ausgabe.txt"));
    // The windows that wrote their output as a text file.
    std::set<std::string> mitTextdatei;
    // The printouts of several pages compared, lists and charts: the repeated frame is checked.
    int mehrseitigeListen = 0;
    int mehrseitigeGrafiken = 0;
    for (const auto& [liga, saison] : demo.GeoeffneteSaisons()) {
        const std::string ligaText = cp1252::zuQString(liga).toStdString();
        for (const Fenster& zeile : fensterpruefung::AlleFenster()) {
            // A row of the window check names its window, then after '_' the case it opens.
            const std::string name = zeile.name;
            const std::string fenster = name.substr(0, name.find('_'));
            if (NichtGeprueft.count(fenster)) continue;
            ASSERT_TRUE(OeffneSaison(liga, saison)) << ligaText << " " << saison;
            const MeldungsRecorder meldungen;
            std::unique_ptr<QWidget> w = zeile.erzeuge();
            w->show();
            QApplication::setActiveWindow(w.get());
            rechneAus(*w);
            waehleErstes(*w);
            for (const QString& f : zeichenpruefung::FehlerImFenster(*w))
                ADD_FAILURE() << zeile.name << " on " << ligaText << " " << saison << ": " << f.toStdString();
            std::vector<QPointer<QAbstractButton>> knoepfe;
            for (QAbstractButton* k : w->findChildren<QAbstractButton*>())
                if (istDruckknopf(*k) && k->window() == w.get()) knoepfe.emplace_back(k);
            if (!knoepfe.empty()) ausdrucke.try_emplace(zeile.name, 0);
            for (const QPointer<QAbstractButton>& k : knoepfe) {
                if (!k || !k->isVisible() || !k->isEnabled()) continue;
                const auto fensterTexte = druckvergleich::TexteDesFensters(*w);
                gedruckt.clear();
                int vorschauen = 0;
                {
                    const DialogeBestaetigen dialoge(*w);
                    k->click();
                    QApplication::processEvents();
                    vorschauen = dialoge.vorschauen();
                }
                EXPECT_EQ(vorschauen, MitVorschau.count(fenster) ? static_cast<int>(gedruckt.size()) : 0)
                    << zeile.name << ": " << gedruckt.size() << " printouts, " << vorschauen << " previews";
                for (std::size_t i = 0; i < gedruckt.size(); ++i) {
                    const report::ReportDokument& d = gedruckt[i];
                    const QString name = QStringLiteral("%1-%2_%3-%4")
                                             .arg(QString::fromStdString(zeile.name), cp1252::zuQString(liga),
                                                  QString::fromStdString(saison).replace(u'/', u'_'))
                                             .arg(ausdrucke[zeile.name] + static_cast<int>(i));
                    for (const QString& f : druckvergleich::FehlerDesAusdrucks(QString::fromStdString(zeile.name), fensterTexte,
                                                                                d, DruckAusnahmen))
                        ADD_FAILURE() << zeile.name << " on " << liga << " " << saison << ", printout " << i + 1
                                      << ": " << f.toStdString();
                    if (d.seitenAnzahl() > 1) ++(d.seite(2).anzahlGrafiken() > 0 ? mehrseitigeGrafiken : mehrseitigeListen);
                    for (int s = 1; s <= d.seitenAnzahl(); ++s) {
                        SchreibeSeitenbild(d, s, name);
                        const QStringList fehler =
                            druckbild::FehlerDerSeite(d, s) + zeichenpruefung::FehlerDerSeite(d, s);
                        for (const QString& f : fehler)
                            ADD_FAILURE() << zeile.name << " on " << ligaText << " " << saison << ", page " << s << ": "
                                          << f.toStdString();
                    }
                }
                ausdrucke[zeile.name] += static_cast<int>(gedruckt.size());
                // The same output as a text file.
                if (!k || !k->isVisible() || !k->isEnabled()) continue;
                QFile::remove(textdatei);
                druckdialog.dateiNamen = {textdatei};
                bool angeboten = false;
                {
                    const DialogeBestaetigen dialoge(*w, true);
                    k->click();
                    QApplication::processEvents();
                    angeboten = dialoge.dateiAngeboten();
                }
                if (!angeboten) continue;
                EXPECT_TRUE(QFileInfo::exists(textdatei)) << zeile.name << " on " << ligaText << " " << saison
                                                          << ": no text file written";
                for (const QString& f : zeichenpruefung::FehlerDerTextdatei(leseDateiBytes(textdatei)))
                    ADD_FAILURE() << zeile.name << " on " << ligaText << " " << saison << ", text file: "
                                  << f.toStdString();
                mitTextdatei.insert(fenster);
            }
            w->close();
        }
        SchliesseSaison();
    }
    for (const auto& [fenster, anzahl] : ausdrucke) EXPECT_GT(anzahl, 0) << fenster << " printed nothing";
    std::string geschrieben;
    for (const std::string& f : mitTextdatei) geschrieben += ' ' + f;
    EXPECT_EQ(mitTextdatei, MitTextdatei) << "the windows that wrote a text file:" << geschrieben;
    EXPECT_GT(mehrseitigeListen, 0);
    EXPECT_GT(mehrseitigeGrafiken, 0);
}

}  // namespace
