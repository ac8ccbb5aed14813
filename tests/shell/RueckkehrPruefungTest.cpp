// The check that a window opened from a window changes nothing it should not: for every place
// where a window opens another (every call of a window service or a command of the registry
// from a window, every window a window opens directly, every button of a tool window), the
// opener is created on the open demo season and brought to that place; then the window opens
// and is cancelled, and, where it saves, opens again and saves. Each time what the opener holds
// (the league context, the open season in memory, the players and match details in memory, the
// match-detail editor's working copy and the lists every window on screen shows) must be as it
// was before, and the open season in memory as its files hold it.
//
// The rows are in RueckkehrWege.cpp. A second test reads the sources: every call of the
// registry from a window and every window created and shown by a window has its row, so that a
// new one cannot slip by.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <set>

#include "FensterDaten.h"
#include "Rueckkehr.h"
#include "app/Befehlsfenster.h"
#include "core/LigaBackup.h"
#include "core/TKaderEintrag.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"

namespace {

using rueckkehr::Erfasse;
using rueckkehr::Lauf;
using rueckkehr::Schliesser;
using rueckkehr::Schluss;
using rueckkehr::Weg;
using rueckkehr::Zustand;

// Whether the open season in memory is what its files hold. The season is read again from its
// files, and what memory held is put back. An opener that looks into another league or season
// (a context on the stack) holds what it looks at, not the open season: it passes.
bool saisonWieGespeichert() {
    if (LigaControlTiefe() != 0) return true;
    const QStringList imSpeicher = Erfasse().saison;
    const TSportgericht urteile = Sportgericht;
    const TSpielplanZusatz zusatz = SpielplanZusatz;
    const auto daten = SaisonDaten;
    const auto mannschaften = std::make_unique<TMannschaftsListe>(Mannschaften);
    const auto spieltage = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
    const auto kader = std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader);
    LadeOffeneSaisonNeu();
    const bool gleich = Erfasse().saison == imSpeicher;
    SaisonDaten = daten;
    Mannschaften = *mannschaften;
    Spieltage = *spieltage;
    Kader = *kader;
    Sportgericht = urteile;
    SpielplanZusatz = zusatz;
    return gleich;
}

std::string namenDerTeile(const QStringList& teile) { return teile.join(QStringLiteral("; ")).toStdString(); }

class RueckkehrPruefung : public ::testing::TestWithParam<Weg> {};

// Opens the window of `weg` once from the opener in `lauf` and closes it by `schluss`.
void oeffneUndSchliesse(const Weg& weg, Lauf& lauf, Schluss schluss) {
    Schliesser schliesser(schluss, weg.speichere);
    weg.oeffne.tue(lauf);
    ASSERT_FALSE(schliesser.Klassen().isEmpty()) << "no window opened";
    EXPECT_EQ(schliesser.Klassen().front().toStdString(), weg.fenster) << "another window opened";
    QList<QPointer<QWidget>> fenster;
    for (QWidget* w : QApplication::topLevelWidgets()) fenster << w;
    for (const QPointer<QWidget>& w : fenster) {
        if (w && w->isVisible()) rueckkehr::WarteAufErgebnis(*w);
    }
}

// The check once the opener is where it opens the window.
void pruefe(const Weg& weg, Lauf& lauf, MeldungsRecorder& recorder) {
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the opener did not reach the opening";
    const Zustand vorher = Erfasse();
    const bool gespeichertVorher = saisonWieGespeichert();
    ASSERT_EQ(namenDerTeile(Erfasse().Unterschiede(vorher)), "") << "reading the season again changed it";

    oeffneUndSchliesse(weg, lauf, Schluss::Abbrechen);
    Zustand nachher = Erfasse();
    if (weg.laedtSaison) {
        // The opener made the chosen season current for the window, as its Part says, and keeps
        // it until it closes: opened again, the window leaves it as the first time.
        oeffneUndSchliesse(weg, lauf, Schluss::Abbrechen);
        const Zustand nochmal = Erfasse();
        EXPECT_EQ(nochmal.kontext, nachher.kontext) << weg.fenster << " opened again left another league context";
        EXPECT_EQ(nochmal.saison, nachher.saison) << weg.fenster << " opened again left another season in memory";
        nachher.kontext = vorher.kontext;
        nachher.saison = vorher.saison;
    }
    EXPECT_EQ(namenDerTeile(nachher.Unterschiede(vorher)), "")
        << weg.fenster << " cancelled changed what its opener holds";
    if (gespeichertVorher) {
        EXPECT_TRUE(saisonWieGespeichert()) << "the season in memory is not what its files hold";
    }

    if (!weg.speichere) return;
    // A save writes what the window shows into the open season (a venue the window proposes, a
    // chain written again) or a player's record as the editor keeps it: the season in memory is
    // then what its files hold, and the opener reads its players again; everything else is as
    // before.
    recorder.antworte(meldung::Antwort::Ja);
    Zustand vorDemSpeichern = Erfasse();
    oeffneUndSchliesse(weg, lauf, Schluss::Speichern);
    Zustand nachDemSpeichern = Erfasse();
    nachDemSpeichern.saison = vorDemSpeichern.saison;
    nachDemSpeichern.spieler = vorDemSpeichern.spieler;
    EXPECT_EQ(namenDerTeile(nachDemSpeichern.Unterschiede(vorDemSpeichern)), "")
        << weg.fenster << " saved without a change changed what its opener holds";
    if (gespeichertVorher) {
        EXPECT_TRUE(saisonWieGespeichert()) << "the season in memory is not what its files hold";
    }
}

// Runs the steps from `ab` on, then the check; a step that opens a modal window continues inside
// it and cancels it at the end.
void fuehreAus(const Weg& weg, Lauf& lauf, std::size_t ab, MeldungsRecorder& recorder) {
    for (std::size_t i = ab; i < weg.schritte.size(); ++i) {
        const rueckkehr::Schritt& schritt = weg.schritte[i];
        if (schritt.modal == nullptr) {
            schritt.tue(lauf);
            if (::testing::Test::HasFatalFailure()) return;
            continue;
        }
        bool erreicht = false;
        QTimer wache;
        wache.setInterval(5);
        QObject::connect(&wache, &QTimer::timeout, [&] {
            auto* fenster = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (fenster == nullptr || QLatin1String(fenster->metaObject()->className()) != QLatin1String(schritt.modal) ||
                QApplication::overrideCursor() != nullptr)
                return;
            wache.stop();
            rueckkehr::WarteAufErgebnis(*fenster);
            QWidget* vorher = lauf.aktuell;
            lauf.aktuell = fenster;
            erreicht = true;
            fuehreAus(weg, lauf, i + 1, recorder);
            lauf.aktuell = vorher;
            fenster->reject();
        });
        wache.start();
        schritt.tue(lauf);
        EXPECT_TRUE(erreicht) << "no window " << schritt.modal << " opened on the way";
        return;
    }
    pruefe(weg, lauf, recorder);
}

TEST_P(RueckkehrPruefung, DerOeffnerBleibtWieErWar) {
    const Weg& weg = GetParam();
    fensterdaten::OffeneLiga liga;
    RegistriereBefehlsfenster(Befehlsregister());
    MeldungsRecorder recorder;
    Lauf lauf;
    lauf.fenster.push_back(weg.oeffner());
    lauf.aktuell = lauf.fenster.front().get();
    lauf.aktuell->show();
    // Views that compute when they become active: the window is made active as a user's click
    // makes it (a window system may not; what the views do without is their own check's).
    lauf.aktuell->activateWindow();
    [[maybe_unused]] const bool aktiv = QTest::qWaitForWindowActive(lauf.aktuell);
    rueckkehr::WarteAufErgebnis(*lauf.aktuell);
    fuehreAus(weg, lauf, 0, recorder);
    // The openers close as the user closes them, their own windows last.
    for (auto it = lauf.fenster.rbegin(); it != lauf.fenster.rend(); ++it) {
        if (auto* dialog = qobject_cast<QDialog*>(it->get()); dialog != nullptr && dialog->isVisible()) dialog->reject();
        (*it)->close();
    }
    if (::testing::Test::HasFailure()) {
        for (const QString& text : recorder.texte()) ADD_FAILURE() << "message on the way: " << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(JedeRueckkehr, RueckkehrPruefung, ::testing::ValuesIn(rueckkehr::AlleWege()),
                         [](const ::testing::TestParamInfo<Weg>& info) { return std::string(info.param.name); });

// The windows a window creates and shows itself that only choose a value, print or enter a row
// of the opener's list, with the reason: they look at no other league or season and hold nothing
// of the opener's.
const std::map<QString, const char*>& ohneEigeneDaten() {
    static const std::map<QString, const char*> klassen{
        {QStringLiteral("TSelectDrucken1"), "the output dialog"},
        {QStringLiteral("TSelectDrucken2"), "the output dialog"},
        {QStringLiteral("TSelectDrucken3"), "the output dialog"},
        {QStringLiteral("TSelectDrucken4"), "the output dialog"},
        {QStringLiteral("TSelectDrucken5"), "the output dialog"},
        {QStringLiteral("TSelectDrucken6"), "the output dialog"},
        {QStringLiteral("TMyDate"), "the date picker"},
        {QStringLiteral("TSelectBild"), "the picture chooser"},
        {QStringLiteral("TSelectPfad"), "the folder chooser"},
        {QStringLiteral("TSelectLiga"), "the league chooser of the index"},
        {QStringLiteral("TSelectSpieltag"), "the matchday chooser"},
        {QStringLiteral("TVerifyEingabe"), "the duplicate dialog over the records its opener hands it"},
        {QStringLiteral("TTrainerErfolgeNeu"), "a row of the coach editor's list"},
        {QStringLiteral("TTrainerStationDetail"), "a row of the coach editor's list"},
        {QStringLiteral("TSaisonSportgerichtAdd"), "a row of the open season's rulings"},
        {QStringLiteral("TSaisonBonuspunkteAdd"), "a row of the open season's bonus points"},
        {QStringLiteral("TSaisonVerwarnungenVereinAdd"), "a row of the open season's club cautions"},
        {QStringLiteral("TLandesChampionAdd"), "a row of the title list"},
        {QStringLiteral("TSaisonMannschaftAuswahl"), "the clubs of the season its opener creates or changes"},
        {QStringLiteral("TMannschaftNeu"), "a new club of the open league for the season being chosen"},
    };
    return klassen;
}

// The functions that open a window for the window that calls them (with that window as owner):
// every call of one is a place too.
const std::vector<QString>& oeffnendeFunktionen() {
    static const std::vector<QString> namen{
        QStringLiteral("OeffneSpiel"),          QStringLiteral("OeffneGelistetesSpiel"),
        QStringLiteral("ErweitereKader"),       QStringLiteral("OeffneSpielerSaisonInfo"),
        QStringLiteral("AendereSpielerInLiga"), QStringLiteral("ZeigeSpielerHistorieInLiga"),
        QStringLiteral("ZeigeSpielerHistorie"), QStringLiteral("OeffneTrainerInformationInLiga"),
        QStringLiteral("ZeigeSpiel"),           QStringLiteral("ZeigeLigaspiel"),
    };
    return namen;
}

// The window services of the registry, as BefehlsRegister.h declares them.
std::set<QString> dienste(const QString& src) {
    QFile f(src + QStringLiteral("/shell/BefehlsRegister.h"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QRegularExpression deklaration(QStringLiteral(R"(\bFensterdienst<[^;]*>\s+(\w+);)"));
    std::set<QString> namen;
    for (auto m = deklaration.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) namen.insert(m.next().captured(1));
    EXPECT_GT(namen.size(), 10u) << "no window services found in BefehlsRegister.h";
    return namen;
}

QString quellen() { return QDir::cleanPath(QStringLiteral(FEDRANO_TEST_DATA "/../../../src")); }

// Every place of the sources where a window opens another: a call of a window service
// ("oeffneSpielAnsicht(") or of a command ("oeffne(Befehl::Sportgericht,"), a call of one of the
// functions that open a window for their caller, or a window of the program created on the stack
// and run with exec(). The main window's commands (the menu) and the registrations are not such
// places.
std::multiset<std::pair<QString, QString>> stellenImCode() {
    const QString src = quellen();
    const std::set<QString> alleDienste = dienste(src);
    const QRegularExpression dienst(QStringLiteral(R"(\boeffne([A-Z]\w*)\()"));
    const QRegularExpression befehl(QStringLiteral(R"(\boeffne\((Befehl::\w+|\w+_|befehl)\s*,)"));
    const QRegularExpression fenster(QStringLiteral(R"(\b(T[A-Z]\w*)\s+(\w+)\(([^;]*)\);)"));
    // A service handed on as a member of the registry, for a window that opens it by that member.
    const QRegularExpression mitglied(QStringLiteral(R"(&BefehlsRegister::(\w+))"));
    const QRegularExpression kommentar(QStringLiteral(R"(//[^\n]*)"));
    std::multiset<std::pair<QString, QString>> stellen;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString datei = QDir(src).relativeFilePath(pfad);
        if (datei.startsWith(QStringLiteral("app/")) || datei.startsWith(QStringLiteral("platform/")) ||
            datei.endsWith(QStringLiteral("Fensterregistrierung.cpp")) || datei == QStringLiteral("shell/LigaHaupt.cpp") ||
            datei.startsWith(QStringLiteral("shell/BefehlsRegister.")) || datei == QStringLiteral("shell/Fensterdienst.h"))
            continue;
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        // The code without its comments, whose examples are no places.
        const QString text = QString::fromUtf8(f.readAll()).remove(kommentar);
        for (auto m = dienst.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (alleDienste.count(name) != 0) stellen.insert({datei, name});
        }
        for (auto m = befehl.globalMatch(text); m.hasNext();) stellen.insert({datei, m.next().captured(1)});
        for (auto m = mitglied.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (alleDienste.count(name) != 0) stellen.insert({datei, name});
        }
        for (const QString& funktion : oeffnendeFunktionen()) {
            // Calls with a window as owner, not the definition or the declaration.
            const QRegularExpression aufruf(QStringLiteral(R"(\b%1\(\s*(?:this|besitzer|eltern|fenster)\b)").arg(funktion));
            for (auto m = aufruf.globalMatch(text); m.hasNext(); m.next()) stellen.insert({datei, funktion});
        }
        for (auto m = fenster.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch treffer = m.next();
            const QString klasse = treffer.captured(1);
            if (!text.contains(treffer.captured(2) + QStringLiteral(".exec()"))) continue;
            if (ohneEigeneDaten().count(klasse) != 0) continue;
            stellen.insert({datei, klasse});
        }
    }
    return stellen;
}

TEST(RueckkehrTabelle, JedeStelleImCodeHatIhreZeile) {
    std::multiset<std::pair<QString, QString>> zeilen;
    std::set<std::string> namen;
    for (const Weg& w : rueckkehr::AlleWege()) {
        zeilen.insert({QString::fromLatin1(w.datei), QString::fromLatin1(w.ziel)});
        EXPECT_TRUE(namen.insert(w.name).second) << "two rows named " << w.name;
    }
    const std::multiset<std::pair<QString, QString>> stellen = stellenImCode();
    for (const auto& stelle : std::set<std::pair<QString, QString>>(stellen.begin(), stellen.end())) {
        EXPECT_GE(zeilen.count(stelle), stellen.count(stelle))
            << stelle.first.toStdString() << " opens " << stelle.second.toStdString() << " in "
            << stellen.count(stelle) << " places, the check has " << zeilen.count(stelle) << " rows for it";
    }
    for (const auto& zeile : std::set<std::pair<QString, QString>>(zeilen.begin(), zeilen.end())) {
        EXPECT_NE(stellen.count(zeile), 0u) << "a row names " << zeile.first.toStdString() << " opening "
                                            << zeile.second.toStdString() << ", which the code does not";
    }
    // Every window service is opened from some window, and so has its rows.
    std::set<QString> geoeffnet;
    for (const auto& [datei, ziel] : zeilen) geoeffnet.insert(ziel);
    for (const QString& dienst : dienste(quellen()))
        EXPECT_NE(geoeffnet.count(dienst), 0u) << "no row opens the window service " << dienst.toStdString();
}

}  // namespace
