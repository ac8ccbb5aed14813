/*
 * Checks the main window: which commands and buttons can be used after its start, around an open
 * season and after dialogs that write files, and how it handles errors, help and the end of the
 * program. A test sets up its program directory, the command register and the message recorder
 * before it shows the window, because showing it reads LIGA.DAT and may raise messages. Commands
 * then run a dialog that closes itself, or a function that changes the model or the files. The
 * model is global; the program directory is declared first and so destroyed last, and it clears
 * the model after the window is gone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QStatusBar>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

#include "core/Datenverfuegbarkeit.h"
#include "core/Erweiterungswechsel.h"
#include "core/IoFehler.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/TKaderEintrag.h"
#include "core/TLaenderClass.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/Schreibstoerung.h"
#include "core/TextRoutinen.h"
#include "platform/Hilfe.h"
#include "platform/HilfeFenster.h"
#include "shell/LigaHaupt.h"
#include "shell/SaisonVerwaltung.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using B = Befehl;
using K = Knopf;
using meldung::Antwort;

// Compared character by character with what the program shows, including the \r that separates the
// lines.
const QString keineLigaDat =
    QStringLiteral("Es wurde keine LIGA.DAT gefunden.\rBitte installieren Sie die Fedrano Software neu.");
const QString ligaDatFehler = QStringLiteral("Fehler beim lesen der Liga.dat Datei.");

// A league record as the index stores it (600 bytes).
QByteArray ligaSatz(std::string_view name, std::string_view ext, std::string_view land, char modus) {
    // The extension is written twice, at byte 45 as the league's own and at byte 130 as its link,
    // so the league uses its own files.
    return ByteBuilder(600)
        .pstr(0, 44, name)
        .pstr(45, 3, ext)
        .pstr(49, 3, land)
        .ch(53, modus)
        .pstr(54, 75, "Z:\\BULI\\")
        .pstr(130, 3, ext)
        .bytes();
}

// Accepts or cancels itself once shown; remembers its owner.
class TestFenster : public QDialog {
public:
    explicit TestFenster(QWidget* besitzer) : QDialog(besitzer) {}
    // Read only when the timer fires, so a test can still change it in the setup function it
    // registers with the window.
    bool annehmen = true;
    // Static, because the register creates the window and the test never holds the object. The
    // values also survive from test to test, so a test that counts must first set gezeigt to 0.
    static inline QWidget* besitzer = nullptr;
    static inline int gezeigt = 0;

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        besitzer = parentWidget();
        ++gezeigt;
        // The close is put off to the next turn of the event loop, so that the dialog is fully
        // shown and its exec() is running by then. Tied to this object, the timer is dropped if
        // the window is destroyed first.
        QTimer::singleShot(0, this, [this] { annehmen ? accept() : reject(); });
    }
};

// The program directory of one test: FEDRANO_HOME points to it while the test runs.
class Programmverzeichnis {
public:
    // Must come before the main window, which finds its directory through FEDRANO_HOME. The old
    // value is kept for the destructor.
    Programmverzeichnis() {
        vorher_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", tmp_.path().toLocal8Bit());
    }
    // Season, squad, flags and league list are globals, so they are emptied here; otherwise the
    // next test would start with the leagues or the open season of this one.
    ~Programmverzeichnis() {
        qputenv("FEDRANO_HOME", vorher_);
        ClearLigaControl();
        ClearSaisonDaten();
        ClearSpieltage();
        ClearKader();
        DatenVerfuegbarkeit.fill(0);
        LigaListe.clear();
        AnzahlLigen = 0;
    }
    QString pfad(const QString& name) const { return tmp_.filePath(name); }
    // With the closing slash, as BasisPfad carries it.
    QString basis() const { return tmp_.path() + u'/'; }
    void ligaDat(const QByteArray& inhalt) { schreibeDateiBytes(pfad(QStringLiteral("LIGA.DAT")), inhalt); }
    // A leading block of 600 zero bytes and two records, 1800 bytes in all, which the window has
    // to count as two leagues.
    void guteLigaDat() {
        ligaDat(QByteArray(600, '\0') + ligaSatz("1. Bundesliga", "001", "BRD", 'M') +
                ligaSatz("2. Bundesliga", "002", "BRD", 'A'));
    }

private:
    QTemporaryDir tmp_;
    QByteArray vorher_;
};

// Every window of the Liga and Saison menus and the about window.
void registriereLigaUndSaison(BefehlsRegister& r) {
    // A command that opens a window is usable only if a window is registered for it, so the tests
    // that expect these commands enabled need this call.
    for (Befehl b : {B::LigaNeu, B::LigaAendern, B::LigaLoeschen, B::SaisonNeu, B::SaisonOeffnen, B::Info})
        r.fenster<TestFenster>(b);
}

// Showing, activating and processing the events completes the start of the window: on return the
// index is read and any start message has been recorded.
void aktiviere(TLigaHaupt& f) {
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
}

// Collects what is enabled by its own state, leaving out the entries of the menu bar. An entry
// below a disabled submenu still counts here; erreichbar sorts those out.
std::set<Befehl> benutzbar(const TLigaHaupt& f) {
    std::set<Befehl> s;
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        if (befehlsEintrag(b).art != BefehlsArt::Hauptmenue && f.aktion(b)->isEnabled()) s.insert(b);
    }
    return s;
}

std::set<Knopf> benutzbareKnoepfe(const TLigaHaupt& f) {
    std::set<Knopf> s;
    for (int i = 0; i < AnzahlKnoepfe; ++i)
        if (f.knopf(static_cast<Knopf>(i))->isEnabled()) s.insert(static_cast<Knopf>(i));
    return s;
}

// The entries that are enabled but lie below a disabled submenu, so that nobody reaches them.
bool erreichbar(const TLigaHaupt& f, Befehl b) {
    // Climbs from parent to parent and stops at the menu bar entry, which is not checked itself.
    // One disabled submenu on the way is enough to make the entry unreachable. The loop relies on
    // each chain of parents ending in a main menu.
    for (Befehl e = befehlsEintrag(b).eltern; befehlsEintrag(e).art != BefehlsArt::Hauptmenue;
         e = befehlsEintrag(e).eltern)
        if (!f.aktion(e)->isEnabled()) return false;
    return f.aktion(b)->isEnabled();
}

// Submenus are left out because they only open a further list and run nothing.
std::set<Befehl> erreichbareBefehle(const TLigaHaupt& f) {
    std::set<Befehl> s;
    for (Befehl b : benutzbar(f))
        if (erreichbar(f, b) && befehlsEintrag(b).art != BefehlsArt::Untermenue) s.insert(b);
    return s;
}

TEST(LigaHaupt, StartWithoutUnreadableAndGoodLeagueIndex) {
    struct Fall {
        const char* name;
        int art;  // 0 none, 1 unreadable, 2 good
        std::vector<QString> meldungen;
        std::set<Befehl> befehle;
        std::set<Knopf> knoepfe;
    };
    // Without a usable index the user can still create a league, quit and get help; all that needs
    // an existing league is off.
    const std::set<Befehl> ohneIndex = {B::LigaNeu, B::LigaBeenden, B::Hilfethemen, B::Info};
    const std::vector<Fall> faelle = {
        {"no LIGA.DAT", 0, {keineLigaDat}, ohneIndex, {K::Beenden, K::LigaNeu}},
        {"LIGA.DAT that cannot be read", 1, {ligaDatFehler}, ohneIndex, {K::Beenden, K::LigaNeu}},
        {"good LIGA.DAT", 2, {},
         {B::LigaNeu, B::LigaAendern, B::LigaLoeschen, B::LigaBeenden, B::SaisonNeu, B::SaisonOeffnen,
          B::Hilfethemen, B::Info},
         {K::Beenden, K::LigaNeu, K::SaisonNeu, K::Oeffnen}},
    };
    // Each case builds its own directory, register and window, and they are destroyed before the
    // next case, so no league of one case reaches another.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Programmverzeichnis dir;
        // A directory of that name is found but cannot be read as a file. The small letters also
        // show that the search ignores case: otherwise the message would be that no LIGA.DAT was
        // found.
        if (f.art == 1) QDir().mkpath(dir.pfad(QStringLiteral("liga.dat")));
        if (f.art == 2) dir.guteLigaDat();
        BefehlsRegister r;
        registriereLigaUndSaison(r);
        MeldungsRecorder rec;
        TLigaHaupt fenster(r);
        aktiviere(fenster);
        EXPECT_EQ(rec.texte(), f.meldungen);
        for (const auto& m : rec.meldungen()) EXPECT_EQ(m.art, meldung::Art::Fehler);
        EXPECT_EQ(erreichbareBefehle(fenster), f.befehle);
        EXPECT_EQ(benutzbareKnoepfe(fenster), f.knoepfe);
        EXPECT_EQ(AnzahlLigen, f.art == 2 ? 2 : 0);
        EXPECT_TRUE(LigaControl.LigaName.empty());
        EXPECT_EQ(BasisPfad, dir.basis());
    }
}

// A change of a league's extension the program was ended in (after the note of the change and
// the first two renames) is finished when the main window reads the index, with a word to the
// user; the league then has the new extension and all its seasons carry it.
TEST(LigaHaupt, FinishesAnExtensionChangeTheProgramWasEndedIn) {
    Programmverzeichnis dir;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(dir.basis(), {.saisons = 2, .vereine = 4, .seed = 5, .ligaName = "Oberliga", .ligaExt = "451"});
    ASSERT_TRUE(LadeLigaDat());
    // The list in memory gets the new extension before the change starts, while the two extensions
    // are passed along separately.
    LigaListe[1].LigaExt.set("453");
    LigaListe[1].StammExt.set("453");
    {
        // The disturbance lasts from its point on, so the change can neither be completed nor
        // rolled back. That leaves the disk as if the program had ended there.
        Schreibstoerung ende(6, EIO, Schreibstoerung::Dauer::Fortan);
        EXPECT_TRUE(WechsleErweiterung(liga.datenPfad, QStringLiteral("451"), QStringLiteral("453"),
                                       Erweiterungsumfang::AlleLigen, QStringLiteral("Nicht geändert.")));
    }
    // Confirms the half-done state the test needs: some files still carry 451 and exactly two
    // already carry 453.
    ASSERT_FALSE(DateienMitErweiterung(liga.datenPfad, QStringLiteral("451")).isEmpty());
    ASSERT_EQ(DateienMitErweiterung(liga.datenPfad, QStringLiteral("453")).size(), 2);
    // Emptied so that the later checks can only be met by what the window reads from the disk.
    LigaListe.clear();
    AnzahlLigen = 0;

    BefehlsRegister r;
    registriereLigaUndSaison(r);
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    EXPECT_EQ(rec.texte(), std::vector<QString>{QStringLiteral(
                               "Die Änderung der Datei Erweiterung der Oberliga von 451 auf 453 war nicht "
                               "abgeschlossen, als Fedrano beendet wurde.\rSie wurde jetzt zu Ende geführt.")});
    for (const auto& m : rec.meldungen()) EXPECT_EQ(m.art, meldung::Art::Information);
    ASSERT_EQ(AnzahlLigen, 1);
    EXPECT_EQ(LigaListe[1].LigaExt.str(), "453");
    EXPECT_TRUE(DateienMitErweiterung(liga.datenPfad, QStringLiteral("451")).isEmpty());
    // Both seasons created above are found under the new extension, so none was lost on the way.
    EXPECT_EQ(SaisonenImVerzeichnis(liga.datenPfad, QStringLiteral("453")).size(), 2);
    // The note goes once the change is complete; if it stayed, the next start would take the
    // change as unfinished again.
    EXPECT_FALSE(QFile::exists(dir.pfad(ErweiterungswechselNotiz)));
}

// Keeps every activation from the window, as a plain X server without a window manager does.
class OhneAktivierung : public QObject {
public:
    int geschluckt = 0;

protected:
    // Returning true stops the event before the window sees it. All other events pass, so the
    // window is still shown and painted as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::WindowActivate) return false;
        ++geschluckt;
        return true;
    }
};

TEST(LigaHaupt, ReadsTheLeagueIndexOnceShownWithoutBeingActivated) {
    Programmverzeichnis dir;
    dir.guteLigaDat();
    BefehlsRegister r;
    registriereLigaUndSaison(r);
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    OhneAktivierung filter;
    // Installed before show(), so that the first activation is caught too and only the showing
    // itself can have caused the reading.
    fenster.installEventFilter(&filter);
    fenster.show();
    QApplication::processEvents();
    EXPECT_TRUE(rec.texte().empty());
    EXPECT_EQ(AnzahlLigen, 2);
    EXPECT_EQ(benutzbareKnoepfe(fenster), (std::set<Knopf>{K::Beenden, K::LigaNeu, K::SaisonNeu, K::Oeffnen}));
    EXPECT_TRUE(erreichbar(fenster, B::SaisonOeffnen));

    // An activation later reads nothing again.
    fenster.removeEventFilter(&filter);
    // With the filter gone the activation reaches the window. The count has to stay at 2 and no
    // message may follow.
    QApplication::setActiveWindow(&fenster);
    QApplication::processEvents();
    EXPECT_EQ(AnzahlLigen, 2);
    EXPECT_TRUE(rec.texte().empty());
}

TEST(LigaHaupt, CommandsWithoutARegisteredWindowStayDisabled) {
    Programmverzeichnis dir;
    dir.guteLigaDat();
    BefehlsRegister r;
    r.fenster<TestFenster>(B::SaisonOeffnen);
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    // Ending the program and the help topics need no registered window, so they stay usable beside
    // the one command registered here. The about window has to be registered like the others and
    // is therefore missing.
    EXPECT_EQ(erreichbareBefehle(fenster), (std::set<Befehl>{B::SaisonOeffnen, B::LigaBeenden, B::Hilfethemen}));
    EXPECT_EQ(benutzbareKnoepfe(fenster), (std::set<Knopf>{K::Beenden, K::Oeffnen}));
}

TEST(LigaHaupt, TellsItsSizeToTheScreenMeasures) {
    Programmverzeichnis dir;
    dir.guteLigaDat();
    BefehlsRegister r;
    MeldungsRecorder rec;
    {
        // The block ends the life of the window, so that the measures can be asked for once with
        // it and once without it.
        TLigaHaupt fenster(r);
        aktiviere(fenster);
        fenster.resize(900, 610);
        const TBildschirmmasse m = Bildschirmmasse(1280);
        // Compared with the size the window really has, since its minimum size or the window
        // system may not grant the 900 x 610 asked for.
        EXPECT_EQ(m.Breite, fenster.width());
        EXPECT_EQ(m.Hoehe, fenster.height());
    }
    const QSize bildschirm = QGuiApplication::primaryScreen()->geometry().size();
    // With no main window the measures fall back to the size of the primary screen.
    EXPECT_EQ(Bildschirmmasse(1280).Breite, bildschirm.width());
}

TEST(LigaHaupt, NewLeagueWithOkEnablesLeagueAndSeasonCommandsCancelDoesNot) {
    // No LIGA.DAT is written, so the league and season commands are off at the start. Only the OK
    // of the new league window can turn them on, and after a cancel they must stay off.
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        Programmverzeichnis dir;
        BefehlsRegister r;
        registriereLigaUndSaison(r);
        // Registers LigaNeu a second time; this later entry has to take effect, or the cancel case
        // would be answered with OK as well.
        r.fenster<TestFenster>(B::LigaNeu, [ok](TestFenster& w) { w.annehmen = ok; });
        MeldungsRecorder rec;
        TLigaHaupt fenster(r);
        aktiviere(fenster);
        ASSERT_EQ(rec.texte(), std::vector<QString>{keineLigaDat});
        TestFenster::gezeigt = 0;
        fenster.knopf(K::LigaNeu)->click();
        EXPECT_EQ(TestFenster::gezeigt, 1);
        EXPECT_EQ(TestFenster::besitzer, &fenster);
        EXPECT_EQ(fenster.aktion(B::SaisonNeu)->isEnabled(), ok);
        EXPECT_EQ(fenster.aktion(B::LigaAendern)->isEnabled(), ok);
        EXPECT_EQ(fenster.knopf(K::Oeffnen)->isEnabled(), ok);
        fenster.aktion(B::Info)->trigger();
        // The about window is a registered window too, so it raises the count from 1 to 2 in both
        // cases.
        EXPECT_EQ(TestFenster::gezeigt, 2);
    }
}

// An open season as opening it leaves the model: league context, season record, matchday 1
// with fixtures, a squad.
void oeffneSaison(const Programmverzeichnis& dir) {
    // Each part of the model is cleared before it is filled, so that nothing of an earlier season
    // remains beside the few values set here.
    ClearLigaControl();
    LigaControl.LigaName = "1. Bundesliga";
    LigaControl.LigaExt = "001";
    LigaControl.LandKuerzel = "BRD";
    LigaControl.Saison = "2003/04";
    LigaControl.DatenPfad = dir.pfad(QStringLiteral("BULI/"));
    LigaControl.StammPfad = LigaControl.DatenPfad;
    LigaControl.StammExt = "001";
    LigaControl.IstMeisterLiga = 1;
    ClearSaisonDaten();
    // The season has 34 matchdays but only matchday 1 gets its number below, so its fixture list
    // counts as incomplete until a test also sets matchday 34.
    SaisonDaten.AnzahlSpieltage = 34;
    SaisonDaten.AktuellerSpieltag = 3;
    ClearSpieltage();
    Spieltage[1].Spieltagnummer = 1;
    ClearKader();
    Kader[1].KaderStatus = 'A';
    QDir().mkpath(LigaControl.DatenPfad);
    schreibeDateiBytes(LigaControl.DatenPfad + QStringLiteral("Spieler.001"), QByteArray(256, '\0'));
    // The season 2003/04 appears in file names as 2003-04, since a slash would separate
    // directories. The files hold only zero bytes, which is enough for tests that ask what data is
    // there.
    schreibeDateiBytes(LigaControl.DatenPfad + QStringLiteral("2003-04E.001"), QByteArray(226, '\0'));
}

// Only entries that open a window get one. Menus and submenus run nothing, and the commands the
// main window handles itself need no entry.
void registriereAlles(BefehlsRegister& r) {
    for (int i = 0; i < AnzahlBefehle; ++i)
        if (befehlsEintrag(static_cast<Befehl>(i)).art == BefehlsArt::Fenster)
            r.fenster<TestFenster>(static_cast<Befehl>(i));
}

TEST(LigaHaupt, OpeningAndClosingTheSeason) {
    Programmverzeichnis dir;
    dir.guteLigaDat();
    BefehlsRegister r;
    registriereAlles(r);
    // Takes the place of the self-closing dialog just registered. It loads the season into the
    // model and returns true, as the real window does after OK, so that the main window updates
    // its flags and menus.
    r.registriere(B::SaisonOeffnen, [&dir](QWidget*) {
        oeffneSaison(dir);
        return true;
    });
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    fenster.knopf(K::Oeffnen)->click();

    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpieler], 1);
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarMeisterLigaImLand], 1);
    EXPECT_EQ(fenster.LandesAdjektiv(), QStringLiteral("Deutschen"));
    auto* panel0 = fenster.findChild<QLabel*>(QStringLiteral("StatusPanel0"));
    auto* panel1 = fenster.findChild<QLabel*>(QStringLiteral("StatusPanel1"));
    ASSERT_TRUE(panel0 && panel1);
    EXPECT_EQ(panel0->text(), QStringLiteral("1. Bundesliga Saison 2003/04"));
    EXPECT_EQ(panel1->text(), dir.pfad(QStringLiteral("BULI/")));
    // A status bar hides its normal widgets while it shows a temporary message. The season and its
    // directory must stay readable when a menu entry shows its hint.
    fenster.statusBar()->showMessage(QStringLiteral("Hinweis eines Menüeintrags"));
    EXPECT_TRUE(panel0->isVisible());
    EXPECT_EQ(panel0->text(), QStringLiteral("1. Bundesliga Saison 2003/04"));
    EXPECT_TRUE(fenster.aktion(B::Spielertransfer)->isEnabled());
    EXPECT_TRUE(fenster.aktion(B::Meister)->isEnabled());
    // With a season open the texts carry the adjective of the league's country; closing the season
    // brings back the plain "Die &Meister".
    EXPECT_EQ(fenster.aktion(B::Meister)->text(), QStringLiteral("Die Deutschen &Meister"));
    EXPECT_EQ(fenster.knopf(K::Pokalsieger)->toolTip(), QStringLiteral("Die Deutschen Pokalsieger"));
    // A league cannot be changed or deleted while one of its seasons is open. Both commands come
    // back when the season is closed.
    EXPECT_FALSE(fenster.aktion(B::LigaAendern)->isEnabled());
    EXPECT_FALSE(fenster.aktion(B::LigaLoeschen)->isEnabled());

    fenster.aktion(B::SaisonSchliessen)->trigger();
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        // Entries with tag 1 depend on an open season, so all of them must be off now. The others
        // are not checked here, because they can be disabled for reasons of their own.
        if (befehlsEintrag(b).tag == 1) {
            EXPECT_FALSE(fenster.aktion(b)->isEnabled()) << befehlsEintrag(b).objektName;
        }
    }
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const auto k = static_cast<Knopf>(i);
        // Checked in both directions: a button with tag 0 must be on and any other must be off.
        EXPECT_EQ(fenster.knopf(k)->isEnabled(), knopfEintrag(k).tag == 0) << knopfEintrag(k).objektName;
    }
    for (Befehl b : {B::SaisonNeu, B::SaisonOeffnen, B::LigaAendern, B::LigaLoeschen})
        EXPECT_TRUE(erreichbar(fenster, b)) << befehlsEintrag(b).objektName;
    EXPECT_EQ(fenster.aktion(B::Meister)->text(), QStringLiteral("Die &Meister"));
    EXPECT_TRUE(panel0->text().isEmpty());
    EXPECT_TRUE(panel1->text().isEmpty());
    EXPECT_TRUE(LigaControl.LigaName.empty());
    EXPECT_TRUE(LigaControl.Saison.empty());
    // Closing must reset the model and not just the menus: the matchday number returns to 0, the
    // squad status to a blank and the flags to their initial values.
    EXPECT_EQ(Spieltage[1].Spieltagnummer, 0);
    EXPECT_EQ(Kader[1].KaderStatus, ' ');
    EXPECT_EQ(DatenVerfuegbarkeit, TDatenVerfuegbarkeit{});
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST(LigaHaupt, FlagsAreRecomputedWhenAnotherWindowBecomesActive) {
    Programmverzeichnis dir;
    BefehlsRegister r;
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    // Called directly and not through a command, so the window knows nothing of the season yet and
    // its flags still describe the state without one.
    oeffneSaison(dir);
    DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen] = 1;
    // The signal is sent by hand, so that the test does not depend on whether the window system
    // reports a change of the active window.
    emit qApp->focusWindowChanged(nullptr);
    // The open match view's flag stays as the view set it.
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen], 1);
    DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen] = 0;
    // The two flags now reflect the season loaded behind the window's back, which shows that the
    // signal led to a new computation.
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpieler], 1);
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpieltageLiga], 1);
}

// A dialog of the program that runs `waehrend` once it is shown and whatever the window system
// reports on its showing has been handled, then closes with OK.
bool zeigeUnd(QWidget* besitzer, const std::function<void()>& waehrend) {
    QDialog d(besitzer);
    // Fires only once exec() runs its event loop. The captured references stay valid because
    // exec() does not return before accept() is called.
    QTimer::singleShot(0, &d, [&] {
        // Activation events still waiting are handled before the files change. Handled later, they
        // could refresh the flags themselves and hide a missing update at the closing of the
        // dialog.
        QCoreApplication::processEvents();
        waehrend();
        d.accept();
    });
    return d.exec() == QDialog::Accepted;
}

// The details of a match are saved while the results dialog is open, and the main window finds
// the new files as soon as it closes, whether or not the window system reports the change of the
// active window; after a dialog the main window does not update the menus for, the menus follow
// the files all the same.
TEST(LigaHaupt, MenusFollowTheFilesWrittenWhileADialogIsOpenAsSoonAsItCloses) {
    Programmverzeichnis dir;
    dir.guteLigaDat();
    const QString details = dir.pfad(QStringLiteral("BULI/2003-04D.001"));
    const QString statistik = dir.pfad(QStringLiteral("BULI/2003-04S.001"));
    BefehlsRegister r;
    registriereAlles(r);
    // Creates both files while the dialog is open, so flags computed when it opened are out of
    // date when it closes.
    r.registriere(B::ErgebnisseEingeben, [&](QWidget* besitzer) {
        return zeigeUnd(besitzer, [&] {
            schreibeDateiBytes(details, QByteArray(54, '\0'));
            schreibeDateiBytes(statistik, QByteArray(24, '\0'));
        });
    });
    // The opposite direction: the files disappear, and the entries that need them must be disabled
    // again.
    r.registriere(B::SpielplanAnzeigen, [&](QWidget* besitzer) {
        return zeigeUnd(besitzer, [&] {
            QFile::remove(details);
            QFile::remove(statistik);
        });
    });
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    oeffneSaison(dir);
    // The season was loaded without its command, so flags and menus are brought to the state of an
    // open season by hand, the flags first because the menus are set from them.
    fenster.PruefeDatenVerfuegbarkeit();
    fenster.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
    ASSERT_TRUE(fenster.aktion(B::SaisonSchliessen)->isEnabled());
    // Both entries have to be off before the dialog runs, otherwise finding them enabled
    // afterwards would prove nothing.
    ASSERT_FALSE(fenster.aktion(B::KartenSpieler)->isEnabled());
    ASSERT_FALSE(fenster.aktion(B::KartenUeberblick)->isEnabled());

    fenster.fuehreAus(B::ErgebnisseEingeben);
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarDetails], 1);
    EXPECT_TRUE(fenster.aktion(B::KartenSpieler)->isEnabled());
    EXPECT_TRUE(fenster.aktion(B::KartenUeberblick)->isEnabled());

    fenster.fuehreAus(B::SpielplanAnzeigen);
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarDetails], 0);
    EXPECT_FALSE(fenster.aktion(B::KartenSpieler)->isEnabled());
    EXPECT_FALSE(fenster.aktion(B::KartenUeberblick)->isEnabled());
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST(LigaHaupt, CompleteFixtureListRefusesCreatingItAgain) {
    Programmverzeichnis dir;
    BefehlsRegister r;
    registriereAlles(r);
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    oeffneSaison(dir);
    // The number of the last matchday is set, 34 of 34, and with that the fixture list counts as
    // complete.
    Spieltage[34].Spieltagnummer = 34;
    TestFenster::gezeigt = 0;
    fenster.fuehreAus(B::SpielplanErstellen);
    EXPECT_EQ(TestFenster::gezeigt, 0);
    // No LIGA.DAT is written in this test, so message 0 is the start message about the missing
    // index and message 1 is the refusal.
    ASSERT_EQ(rec.anzahl(), 2u);
    EXPECT_EQ(rec.meldungen()[1].art, meldung::Art::Information);
    EXPECT_EQ(rec.letzterText(),
              QStringLiteral("Für die Saison 2003/04 wurde bereits\rder komplette Spielplan eingegeben."));
}

TEST(LigaHaupt, AFailingWindowEndsItsCommandWithAnErrorBox) {
    Programmverzeichnis dir;
    BefehlsRegister r;
    // The exception leaves the command through the register. The main window has to catch it, show
    // its text and stay open.
    r.registriere(B::TrainerDatenbank, [](QWidget*) -> bool {
        throw IoFehler(QStringLiteral("/daten/Trainer.001"), QStringLiteral("Eingabe-/Ausgabefehler"));
    });
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    fenster.fuehreAus(B::TrainerDatenbank);
    // The first message again comes from the missing index at the start; the second is the one of
    // the failed command.
    ASSERT_EQ(rec.anzahl(), 2u);
    EXPECT_EQ(rec.meldungen()[1].art, meldung::Art::Fehler);
    EXPECT_EQ(rec.letzterText(), IoFehler(QStringLiteral("/daten/Trainer.001"),
                                          QStringLiteral("Eingabe-/Ausgabefehler")).meldung());
    EXPECT_TRUE(fenster.isVisible());
}

// A 1 x 1 GIF picture: header, screen descriptor with two colours, image descriptor, the
// compressed pixel and the trailer.
QByteArray flaggenGif() {
    // The offsets are absolute, so lengthening one field would move all that follow. The last byte
    // is at offset 34, which fits the total of 35.
    return ByteBuilder(35)
        .raw(0, "GIF89a")
        .u16(6, 1)
        .u16(8, 1)
        .u8(10, 0x80)
        .u8(13, 0xFF)
        .u8(18, 0xFF)
        .ch(19, ',')
        .u16(24, 1)
        .u16(26, 1)
        .u8(29, 2)
        .u8(30, 2)
        .u8(31, 0x44)
        .u8(32, 0x01)
        .ch(34, ';')
        .bytes();
}

TEST(LigaHaupt, TheCoachDatabaseFreesTheCachedFlagsAlsoWhenItFails) {
    struct Fall {
        Befehl befehl;
        bool scheitert;
        int flaggenDanach;
        std::size_t meldungen;
    };
    // The coach database must leave no flag behind, whether it succeeds or fails. The third case
    // is the counter-check: after another window the flag is still cached, so a count of 0 really
    // comes from the coach database.
    for (const Fall& f : {Fall{B::TrainerDatenbank, false, 0, 0}, Fall{B::TrainerDatenbank, true, 0, 1},
                          Fall{B::TrainerNeu, false, 1, 0}}) {
        SCOPED_TRACE(befehlsEintrag(f.befehl).objektName);
        Programmverzeichnis dir;
        dir.guteLigaDat();
        schreibeDateiBytes(dir.pfad(QStringLiteral("Flaggen/BRD.gif")), flaggenGif());
        BefehlsRegister r;
        r.registriere(f.befehl, [&f](QWidget*) {
            // Loads the flag into the cache while the command runs. If the picture could not be
            // read, the cache would stay empty and the count afterwards would say nothing.
            EXPECT_FALSE(Laender->FlaggenBitmap(QStringLiteral("BRD"), 20, 12).isNull());
            // Thrown after the flag is cached, so the clearing has to happen on the error path as
            // well.
            if (f.scheitert) throw IoFehler(QStringLiteral("Trainer.001"), QStringLiteral("Lesefehler"));
            return true;
        });
        MeldungsRecorder rec;
        TLigaHaupt fenster(r);
        aktiviere(fenster);
        fenster.fuehreAus(f.befehl);
        EXPECT_EQ(Laender->AnzahlFlaggen(), f.flaggenDanach);
        EXPECT_EQ(rec.anzahl(), f.meldungen);
    }
}

TEST(LigaHaupt, StartsWithoutABoxAndOpensTheBuiltInHelpByMenuAndF1) {
    Programmverzeichnis dir;
    dir.guteLigaDat();
    BefehlsRegister r;
    MeldungsRecorder rec;
    {
        TLigaHaupt fenster(r);
        aktiviere(fenster);
        EXPECT_EQ(rec.anzahl(), 0u);
        // The help window is created only when it is first asked for, not at the start.
        EXPECT_EQ(hilfe::fenster(), nullptr);

        QTest::keyClick(&fenster, Qt::Key_F1);
        ASSERT_NE(hilfe::fenster(), nullptr);
        EXPECT_TRUE(hilfe::fenster()->isVisible());
        EXPECT_EQ(hilfe::fenster()->kontext(), hilfe::Inhalt);

        // Moves the help to another page first, so that the return to the contents is a real
        // change made by the menu entry.
        hilfe::zeige(9915);
        fenster.aktion(B::Hilfethemen)->trigger();
        EXPECT_EQ(hilfe::fenster()->kontext(), hilfe::Inhalt);
    }
    // Ending the program closes the help with it.
    EXPECT_EQ(hilfe::fenster(), nullptr);
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST(LigaHaupt, NoToTheEndQuestionKeepsTheProgramRunning) {
    Programmverzeichnis dir;
    dir.guteLigaDat();
    BefehlsRegister r;
    // The answers are used in order: No for the tool button, then Yes for the menu entry. Both
    // ways of quitting thus have to ask the question.
    MeldungsRecorder rec({Antwort::Nein, Antwort::Ja});
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    // Closing the last window would otherwise tell the application to quit, which all tests in
    // this process share. The setting is global and is put back at the end.
    QApplication::setQuitOnLastWindowClosed(false);
    fenster.knopf(K::Beenden)->click();
    EXPECT_TRUE(fenster.isVisible());
    fenster.aktion(B::LigaBeenden)->trigger();
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(rec.texte(), (std::vector<QString>(2, QStringLiteral("Wollen Sie das Fedrano Programm beenden ?"))));
    EXPECT_EQ(rec.meldungen()[0].knoepfe, meldung::Knoepfe::JaNein);
    EXPECT_EQ(fenster.aktion(B::LigaBeenden)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F4));
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST(LigaHaupt, ToolButtonsAreNoTabStopsAndThoseThatDoNotFitGoToTheOverflow) {
    Programmverzeichnis dir;
    dir.guteLigaDat();
    BefehlsRegister r;
    registriereLigaUndSaison(r);
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    // Takes the window out of a maximised state, in which it would not follow the resize.
    fenster.showNormal();
    for (int i = 0; i < AnzahlKnoepfe; ++i)
        EXPECT_EQ(fenster.knopf(static_cast<Knopf>(i))->focusPolicy(), Qt::NoFocus);
    // Too narrow for all the buttons: the first ones stay on the bar, and the rest, such as
    // VereinErfolge, move to the overflow.
    fenster.resize(400, 560);
    QApplication::processEvents();
    EXPECT_TRUE(fenster.knopf(K::Beenden)->isVisible());
    EXPECT_FALSE(fenster.knopf(K::VereinErfolge)->isVisible());
    auto* leiste = fenster.findChild<QToolBar*>(QStringLiteral("WerkzeugLeiste"));
    // This is the object name Qt itself gives to the overflow button of a tool bar.
    auto* ueberlauf = leiste->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(ueberlauf, nullptr);
    EXPECT_TRUE(ueberlauf->isVisible()) << "the buttons beyond the edge are reached through the overflow";
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const QToolButton* k = fenster.knopf(static_cast<Knopf>(i));
        // Hidden buttons are skipped, since their geometry is left over from an earlier layout and
        // says nothing about the narrow bar.
        if (k->isVisible()) {
            EXPECT_LE(k->geometry().right(), leiste->width()) << "no button is cut off";
        }
    }
}

TEST(LigaHaupt, DrawsMenusToolBarAndBackgroundAtItsDesignedSize) {
    erwarteEchteSchrift();
    Programmverzeichnis dir;
    dir.guteLigaDat();
    BefehlsRegister r;
    registriereLigaUndSaison(r);
    MeldungsRecorder rec;
    TLigaHaupt fenster(r);
    aktiviere(fenster);
    fenster.showNormal();
    fenster.resize(933, 560);
    QApplication::processEvents();
    // Renders the window with its children into a picture, without depending on what else is on
    // the screen.
    const QPixmap bild = fenster.grab();
    // The picture in the test's own directory, so that runs side by side do not share it.
    const QString datei = dir.pfad(QStringLiteral("hauptfenster.png"));
    ASSERT_TRUE(bild.save(datei));
    // The file is read back, so the check covers what was written and not just the picture in
    // memory.
    EXPECT_EQ(QImage(datei).size(), QSize(933, 560));
    EXPECT_EQ(bild.size(), QSize(933, 560));
    EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Fedrano Version 18"));
    EXPECT_EQ(fenster.menuBar()->actions().size(), 10);
    EXPECT_EQ(fenster.menuBar()->actions().front()->text(), QStringLiteral("&Liga"));
    EXPECT_GT(fenster.menuBar()->height(), 10);
    auto* leiste = fenster.findChild<QToolBar*>(QStringLiteral("WerkzeugLeiste"));
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->width(), 933);
    EXPECT_LT(leiste->height(), 50);
    // Right edge of the button before. As right() is x + width - 1, a button at 0 with width 30
    // gives 29, and the next one may not start further left than that. This proves the order and
    // rules out an overlap.
    int rechts = 0;
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const KnopfEintrag& e = knopfEintrag(static_cast<Knopf>(i));
        QToolButton* k = fenster.knopf(static_cast<Knopf>(i));
        SCOPED_TRACE(e.objektName);
        EXPECT_EQ(k->objectName(), QString::fromLatin1(e.objektName));
        EXPECT_EQ(k->parentWidget(), leiste);
        EXPECT_FALSE(k->icon().isNull());
        EXPECT_TRUE(k->isVisible());
        EXPECT_GE(k->width(), 28 + 2);
        EXPECT_GE(k->x(), rechts) << "in the order of the button table";
        rechts = k->geometry().right();
    }
    EXPECT_EQ(fenster.knopf(K::Beenden)->toolTip(), QStringLiteral("Programmende"));
    auto* hintergrund = fenster.findChild<QLabel*>(QStringLiteral("HintergrundBild"));
    ASSERT_NE(hintergrund, nullptr);
    EXPECT_FALSE(hintergrund->pixmap().isNull());
    EXPECT_NE(fenster.findChild<QStatusBar*>(QStringLiteral("StatusBar1")), nullptr);
    EXPECT_FALSE(fenster.windowIcon().isNull());
}

}  // namespace
