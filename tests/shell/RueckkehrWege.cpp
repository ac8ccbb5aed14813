// The rows of the check that a window opened from a window changes nothing it should not
// (RueckkehrPruefungTest.cpp): every place where a window opens another, opener by opener,
// folder by folder. The openers are created on the open demo season (the running season of the
// Oberliga), mostly as the window check creates them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <memory>
#include <tuple>

#include "FensterPruefung.h"
#include "Rueckkehr.h"
#include "core/Cp1252.h"
#include "core/KaderDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielDetailDatei.h"
#include "core/TLigaControl.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "core/TSaisonDaten.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "players/SpielerNeu.h"
#include "players/SpielerkaderAnzeigenForm.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "seasonextras/LandesChampionForm.h"
#include "support/DemoLigen.h"
#include "shell/dienste/SpielerDienste.h"

namespace rueckkehr {

namespace {

using Fabrik = std::function<std::unique_ptr<QWidget>()>;

// The opener as the window check creates it (its row of that name).
Fabrik wieInDerPruefung(const char* name) {
    // The lambda keeps the pointer `name`, not a copy of the text, which holds because the callers
    // pass string literals. The search runs when a test creates its opener, not when the table of
    // rows is built: the rows are made while the tests are registered, at which time no test has
    // opened the demo season yet.
    return [name]() -> std::unique_ptr<QWidget> {
        // The names are compared by their text, as two literals with the same letters need not
        // share an address. The first row of that name wins, and its window is created inside the
        // loop, while the row `f` refers to is still there.
        for (const fensterpruefung::Fenster& f : fensterpruefung::AlleFenster()) {
            if (QLatin1String(f.name) == QLatin1String(name)) return f.erzeuge();
        }
        // ADD_FAILURE records the error and goes on; an ASSERT would not compile here, since it
        // returns without a value. The plain widget after it gives the test something to show, as
        // it uses the result without a null check. The recorded failure then stops `pruefe` at its
        // first assertion, so the empty widget is not compared.
        ADD_FAILURE() << "the window check has no row " << name;
        return std::make_unique<QWidget>();
    };
}

// The first match of the open season with stored details, or without, in matchday order.
std::pair<std::uint16_t, std::uint16_t> spiel(bool mitDetails) {
    // Matchdays and pairings count from 1, so both loops run up to and including their number. The
    // function returns at the first hit, which is the earliest matchday and, within it, the lowest
    // pairing.
    for (int d = 1; d <= SaisonDaten.AnzahlSpieltage; ++d) {
        for (int k = 1; k <= SaisonDaten.SpieleProSpieltag; ++k) {
            const TSpielpaarung& p = Spieltage[d].Paarungen[k];
            // The match number is what the details are looked up by, so a pairing with number 0 is
            // passed over; so is one with no away club.
            if (p.Spielnummer == 0 || p.GastVerein == 0) continue;
            // `position` is there because the lookup wants a place to write to; what counts here
            // is its answer. Comparing that answer with `mitDetails` serves both searches: if
            // matches 1 and 2 have an index record and match 3 has none, spiel(true) returns match
            // 1 and spiel(false) passes over 1 and 2 and returns match 3.
            int position = 0;
            if (SucheSpielIndex(p.Spielnummer, position) == mitDetails)
                return {static_cast<std::uint16_t>(d), p.Spielnummer};
        }
    }
    // The season offers no match of the wanted kind: the failure is recorded, and the first
    // pairing is returned so that the editor still gets a call to work with. The test then ends at
    // the first assertion of `pruefe`, before anything is compared.
    ADD_FAILURE() << "the demo season has no match " << (mitDetails ? "with" : "without") << " details";
    return {1, Spieltage[1].Paarungen[1].Spielnummer};
}

// The match-detail editor on a match with stored details, or on one without.
Fabrik editor(bool mitDetails) {
    // The flag is copied into the lambda and the match is looked for when the lambda runs. Calling
    // `spiel` outside the lambda would read `SaisonDaten` while the table is built, before the
    // test has opened the season.
    return [mitDetails]() -> std::unique_ptr<QWidget> {
        auto w = std::make_unique<TSpielpaarungDetail>();
        SpielDetailAufruf aufruf;
        // The pair holds the matchday first and the match number second, and the order in
        // `std::tie` must follow it. Both halves are 16-bit numbers, so swapped fields would still
        // compile and send the editor to another match.
        std::tie(aufruf.Spieltag, aufruf.SpielNummer) = spiel(mitDetails);
        // The call is handed over before the window is returned, because the test shows the opener
        // right after the factory: by then the editor has to know its match.
        w->SetzeAufruf(aufruf);
        return w;
    };
}

// The opener `fabrik` on a finished season of the Oberliga, which played relegation matches
// against the Verbandsliga.
Fabrik inSaison(const char* saison, Fabrik fabrik) {
    // `saison` is kept as a pointer to a literal and `fabrik` as a copy, so the row can outlive
    // the function that built it. A factory passed in here runs with the finished season as the
    // open one.
    return [saison, fabrik]() -> std::unique_ptr<QWidget> {
        // The order matters: the demo season that the test opened is closed, the finished one is
        // opened, and then the window is created, since a factory may read the open season at
        // once, as the one for the relegation match does with `SaisonDaten.AnzahlSpieltage`.
        SchliesseSaison();
        // A season that does not open is recorded as a failure and the factory still runs, because
        // the lambda has to return a window. The test stops later, at the first assertion of
        // `pruefe`.
        EXPECT_TRUE(OeffneSaison(demo::Ligen().front().ligaName, saison));
        return fabrik();
    };
}

// The opener `fabrik` in a league with a flag picture (the match view opens the editor by its flag).
Fabrik mitFlagge(Fabrik fabrik) {
    return [fabrik]() -> std::unique_ptr<QWidget> {
        // The folder is static because `LigaControl` keeps the path after this factory has
        // returned. A local QTemporaryDir would delete itself and the picture on return, and the
        // path would lead nowhere once the window wants the flag. A second call writes the same
        // file again.
        static QTemporaryDir ordner;
        const QString datei = ordner.path() + QStringLiteral("/FLAGGE.BMP");
        // A QImage made from a size and a format starts with undefined pixels, so it is filled
        // before it is saved.
        QImage bild(24, 16, QImage::Format_RGB32);
        bild.fill(Qt::darkGreen);
        EXPECT_TRUE(bild.save(datei, "BMP"));
        // The path is set before the window is created, so the window finds the flag whether it
        // reads it while it is built or when it is shown. It is also set before the first
        // `Erfasse`, and so does not count as a change made by the opened window.
        LigaControl.FlaggenBitmap = datei;
        return fabrik();
    };
}

// The save button of the opened window.
std::function<void(QDialog&)> speichertMit(const char* knopf) {
    // The returned function gets the dialog that the opening click brought up. It runs in the
    // second half of `pruefe`, when the window is opened again with `Schluss::Speichern`; a row
    // without such a function ends after the cancelled opening.
    return [knopf](QDialog& d) {
        // findChild searches the whole tree of the dialog, so the button may sit in a panel or on
        // a tab page. It returns null when no button has that object name, which the next line
        // turns into a readable failure instead of a crash.
        auto* k = d.findChild<QAbstractButton*>(QString::fromLatin1(knopf));
        ASSERT_NE(k, nullptr) << d.metaObject()->className() << " has no " << knopf;
        // click() on a disabled button does nothing. Without this check the window would stay
        // open, be cancelled by the `Schliesser`, and the row would pass as saved although nothing
        // was written. ASSERT may be used here because the lambda returns nothing.
        ASSERT_TRUE(k->isEnabled()) << knopf;
        k->click();
    };
}

// How to read the rows of these tables: test name, source file, what is opened there, class of the
// window, factory of the opener, steps on the way, the opening click, and, where they are given,
// the save click and `laedtSaison`. File and target together are what the table test counts:
// `Ergebnisse_Anstoss` and `Ergebnisse_Zusatzangaben` share both, and so cover two places of the
// same source that open the same service.
std::vector<Weg> ergebnisse() {
    // The factories are shared by several rows but copied into each, and each test calls its copy,
    // so two rows do not share a window.
    const Fabrik seite = wieInDerPruefung("TSpieltagTabelleNeuForm_VollsterSpieltag");
    const Fabrik eingabe = wieInDerPruefung("TSpieltagErgebnisse");
    const Fabrik nachholspiel = wieInDerPruefung("TSpieltagNacholspieleNeu");
    const Fabrik vereinsplan = wieInDerPruefung("TSaisonSpielplanMannschaft");
    // Both rows that take these steps need a postponed match loaded for entry: the row is chosen
    // first, then the entry button acts on it. The sports court row of the same window does
    // without them, as its button is clicked on the window as it stands.
    const std::vector<Schritt> nachholEingabe{WaehleZeile("NachholspieleGrid", 0), Klicke("EingabeButton")};
    // The paths are compared as text with those the source scan finds relative to src/, so they
    // need forward slashes and the exact spelling. A wrong path fails twice: the place has too few
    // rows, and the row names an opening the code does not have. The rows keep the pointers after
    // this function has returned, which works because literals last as long as the program.
    const char* s = "results/SpieltagTabelleNeuForm.cpp";
    const char* e = "results/SpieltagErgebnisseForm.cpp";
    const char* n = "results/SpieltagNachholspieleForm.cpp";
    const char* m = "results/SaisonSpielplanMannschaftForm.cpp";
    // Some rows need `WaehleZeileFuer` instead of a fixed row number: a button such as the one for
    // the match is not enabled for just any row, and `Klicke` checks that its control is enabled.
    // The step moves down the grid until the button can be clicked.
    return {
        {"Spieltagsseite_Kreuztabelle", s, "Befehl::Kreuztabelle", "TKreuztabelle", seite, {}, Klicke("KreuztabelleButton")},
        {"Spieltagsseite_Trainer", s, "Befehl::TrainerSaison", "TTrainerSaison", seite, {}, Klicke("TrainerButton")},
        {"Spieltagsseite_EntlasseneTrainer", s, "Befehl::TrainerSaisonEntlassungen", "TTrainerSaisonEntlassungen", seite,
         {}, Klicke("EntlasseneTrainerButton")},
        {"Spieltagsseite_Elfmeterhelden", s, "SaisonElfmeterhelden", "TSaisonElfmeterhelden", seite, {},
         Klicke("GehalteneElfmeterButton")},
        {"Spieltagsseite_Karten", s, "SaisonKartenSpieler", "TSaisonKartenSpieler", seite, {}, Klicke("KartenButton")},
        {"Spieltagsseite_Schiedsrichter", s, "SchiedsrichterSaisonEinsaetze", "TSchiedsrichterSaisonEinsaetze", seite, {},
         Klicke("SchiriButton")},
        {"Spieltagsseite_Spiel", s, "SpielAnsicht", "TSpieltagTabelleDetail", seite, {},
         Doppelklicke("MyStringGridErg", 0)},
        {"Spieltagsseite_Relegationsspiel", s, "SpielAnsicht", "TSpieltagTabelleDetail",
         inSaison("2005/06", [] {
             // Created here and not through the window check, because the row wants the last
             // matchday of the season that `inSaison` has just opened. `AnzahlSpieltage` is read
             // at that moment, so it is the number of the 2005/06 season and not that of the
             // running one.
             auto w = std::make_unique<TSpieltagTabelleNeuForm>();
             w->SetzeSpieltag(SaisonDaten.AnzahlSpieltage);
             // Ownership moves to a pointer of the base class and `w` is left empty. Deleting the
             // window through QWidget is fine, since its destructor is virtual.
             return std::unique_ptr<QWidget>(std::move(w));
         }),
         {ZeigeSeiteVon("MyStringGridReleg1")}, DoppelklickeErsteZeile("MyStringGridReleg")},
        {"Spieltagsseite_Tabellengrafik", s, "Tabellengrafik", "TTabellengrafik", seite, {},
         Doppelklicke("MyStringGridTab", 0)},
        {"Spieltagsseite_Statistikgrafik", s, "SpieltagStatistikGrafik", "TSpieltagStatistikGrafik", seite, {},
         Doppelklicke("MyStringGridStat", 0)},
        {"Spieltagsseite_Torschuetzen", s, "SpieltagTorschuetzenliste", "TSpieltagTorschuetzenliste", seite, {},
         Klicke("TorschuetzenButton")},

        {"Ergebnisse_Anstoss", e, "SpielplanZusatzInfo", "TSpielplanZusatzInfo", eingabe, {}, Klicke("UhrzeitRadio1"),
         speichertMit("SpeichernButton")},
        {"Ergebnisse_Zusatzangaben", e, "SpielplanZusatzInfo", "TSpielplanZusatzInfo", eingabe, {},
         Klicke("ZusatzButton")},
        {"Ergebnisse_Details", e, "SpielDetailEditor", "TSpielpaarungDetail", eingabe, {}, Klicke("DetailButton1"),
         speichertMit("SpeichernButton")},
        {"Ergebnisse_Sportgericht", e, "Befehl::Sportgericht", "TSaisonSportgericht", eingabe, {},
         Klicke("SportgerichtButton")},
        {"Ergebnisse_Verwarnungen", e, "Befehl::VerwarnungenVerein", "TSaisonVerwarnungenVerein", eingabe, {},
         Klicke("VerwarnungenButton")},

        {"Nachholspiel_Anstoss", n, "SpielplanZusatzInfo", "TSpielplanZusatzInfo", nachholspiel, nachholEingabe,
         Klicke("UhrzeitRadio"), speichertMit("SpeichernButton")},
        {"Nachholspiel_Details", n, "SpielDetailEditor", "TSpielpaarungDetail", nachholspiel, nachholEingabe,
         Klicke("DetailButton"), speichertMit("SpeichernButton")},
        {"Nachholspiel_Sportgericht", n, "Befehl::Sportgericht", "TSaisonSportgericht", nachholspiel, {},
         Klicke("SportgerichtButton")},

        {"Vereinsspielplan_Spiel", m, "SpielAnsicht", "TSpieltagTabelleDetail", vereinsplan,
         {WaehleZeileFuer("SpielInfoButton")}, Klicke("SpielInfoButton")},
        {"Vereinsspielplan_Tabellengrafik", m, "Tabellengrafik", "TTabellengrafik", vereinsplan,
         {WaehleZeileFuer("TabGrafikButton")}, Klicke("TabGrafikButton")},
        {"Vereinsspielplan_Chronik", m, "Vereinschronik", "TMannschaftErgebnisChronik", vereinsplan,
         {WaehleZeileFuer("ErgChronikButton")}, Klicke("ErgChronikButton")},
        {"Vereinsspielplan_Zusatzangaben", m, "SpielplanZusatzInfo", "TSpielplanZusatzInfo", vereinsplan,
         {WaehleZeileFuer("ZusatzangabenButton")}, Klicke("ZusatzangabenButton"), speichertMit("SpeichernButton")},

        {"EwigeTabelle_Saisonueberblick", "results/EwigeTabelleForm.cpp", "MannschaftSaisonUeberblick",
         "TMannschaftSaisonUeberblick", wieInDerPruefung("TEwigeTabelle"), {WaehleZeileFuer("SaisonUeberblickButton")},
         Klicke("SaisonUeberblickButton")},
        {"Torschuetzenliste_Spieler", "results/SpieltagTorschuetzenlisteForm.cpp", "SpielerSaisonInfo",
         "TSpielerSaisonInfoAnzeigen", wieInDerPruefung("TSpieltagTorschuetzenliste"), {WaehleZeileFuer("SpielerInfoButton")},
         Klicke("SpielerInfoButton")},
        {"Nachholspiele_AlleLigen", "results/LigaNachholspieleUeberblickForm.cpp", "TSpieltagNacholspieleNeu",
         "TSpieltagNacholspieleNeu", wieInDerPruefung("TLigaNachholspieleUeberblick"),
         {WaehleZeileFuer("EingabeButton")}, Klicke("EingabeButton")},
    };
}

// Two states of the editor are used. On the match with stored details, line-up player 1 of the
// home side can be clicked straight away, as the goal and caution rows do. On the match without
// details a player has to be placed on the pitch first, which is what the longer step lists below
// are for.
std::vector<Weg> spieldetails() {
    const Fabrik mitDetails = editor(true);
    const Fabrik ohneDetails = editor(false);
    const Fabrik ansicht = wieInDerPruefung("TSpieltagTabelleDetail_VollstesSpiel");
    // The pick window of the first position of the home side.
    const std::vector<Schritt> auswahl{KlickeText("Aufstellung"), Klicke("RadioButton1"),
                                       WechsleZu("TSpielpaarungAufstellung")};
    // A player of the home side placed on the pitch through the pick window.
    const std::vector<Schritt> aufgestellt{KlickeText("Aufstellung"), Klicke("RadioButton1"),
                                           WechsleZu("TSpielpaarungAufstellung"), WaehleEintrag("ListBox1", 0),
                                           Klicke("OkButton"), WechsleZu("TSpielpaarungDetail")};
    // The substitution dialog of that player.
    std::vector<Schritt> wechsel = aufgestellt;
    // Goes on from the six steps that place the player: the input mode is switched to
    // substitutions, then the click on the player opens the dialog. The mode has to change first,
    // because what a click on the pitch does depends on the mode chosen.
    wechsel.push_back(KlickeText("Auswechslung"));
    // This is step 7 counted from 0, and the last. `fuehreAus` therefore continues at step 8,
    // which is the end of the list, and runs the check inside the substitution dialog. Without
    // `Oeffnet` the click would not return before the dialog closed, and the row's own click would
    // then look for its button in the editor.
    wechsel.push_back(Oeffnet(KlickeAufstellung(1), "TSpielpaarungAuswechslung"));
    const std::vector<Schritt> tor{KlickeText("Torschützen"),
                                   Oeffnet(KlickeAufstellung(1), "TSpielpaarungTorschVerw")};
    // A row with this list takes the remarks dialog as its opener: the dialog is opened from the
    // editor, the check runs in it, and it is cancelled afterwards.
    const std::vector<Schritt> bemerkung{Oeffnet(Klicke("BemerkungButton"), "TSpielpaarungBemerkung")};
    // The sources are those in which the opening call stands, not those of the window's class:
    // openings from the one editor window are spread over the three files `d`, `a` and `r`, and
    // each row names the file where the scan finds its call.
    const char* d = "matchdetails/SpielpaarungDetailForm.cpp";
    const char* a = "matchdetails/DetailAufstellungsEingabe.cpp";
    const char* r = "matchdetails/DetailEreignisRaster.cpp";
    const char* t = "matchdetails/SpieltagTabelleDetailForm.cpp";
    // `Auswahlfenster_NeuerSpieler` and `Auswahlfenster_Kaderwerkzeug` make the same click. It
    // passes two places, the pick window's call of `ErweitereKader` and the service call in this
    // file, and the table test wants a row for both.
    const char* k = "matchdetails/SpielerDialogTeile.cpp";
    // Where `EinmalOeffnen` stands among the steps, the opening click appears twice in the row.
    // For `Editor_Bemerkungen` that makes three openings: once on the way, before the first state
    // is taken, once cancelled and once saved. What the editor loads for the dialog at the first
    // opening is thus already in the state the others are compared with.
    return {
        {"Editor_Anstoss", d, "SpielplanZusatzInfo", "TSpielplanZusatzInfo", mitDetails, {}, Klicke("RadioButtonUhrzeit"),
         speichertMit("SpeichernButton")},
        {"Editor_NeuerTrainer", d, "TrainerErweitern", "TTrainerdatenErweitern", mitDetails, {},
         Klicke("TrainerNeuButton")},
        {"Editor_Bemerkungen", d, "TSpielpaarungBemerkung", "TSpielpaarungBemerkung", mitDetails,
         {EinmalOeffnen(Klicke("BemerkungButton"))}, Klicke("BemerkungButton"), speichertMit("OkButton")},
        {"Editor_Trainer", d, "TSpielpaarungTrainer", "TSpielpaarungTrainer", mitDetails,
         {EinmalOeffnen(Klicke("RadioButton201"))}, Klicke("RadioButton201"), speichertMit("OkButton")},
        {"Editor_AufstellungUebernehmen", a, "TSpielpaarungAufstellungUebernehmen", "TSpielpaarungAufstellungUebernehmen",
         ohneDetails, {KlickeText("Aufstellung Übern."), EinmalOeffnen(Klicke("RadioButton1"))}, Klicke("RadioButton1")},
        {"Editor_Auswechslung", a, "TSpielpaarungAuswechslung", "TSpielpaarungAuswechslung", ohneDetails,
         [&] {
             // The lambda is called on the spot while the row is built, so its references to the
             // local lists are still valid. It starts from `aufgestellt` and not from `wechsel`:
             // `wechsel` ends inside the substitution dialog, whereas here that dialog is the
             // window under check and the editor has to stay the opener.
             std::vector<Schritt> w = aufgestellt;
             w.push_back(KlickeText("Auswechslung"));
             // `EinmalOeffnen` closes the dialog again, so the editor is still the current window
             // for the opening click that follows. With `Oeffnet` in its place, that click would
             // look for the pitch inside the dialog.
             w.push_back(EinmalOeffnen(KlickeAufstellung(1)));
             return w;
         }(),
         KlickeAufstellung(1)},
        {"Editor_NeuesTor", r, "TSpielpaarungTorschVerw", "TSpielpaarungTorschVerw", mitDetails,
         {KlickeText("Torschützen"), EinmalOeffnen(KlickeAufstellung(1))}, KlickeAufstellung(1)},
        {"Editor_TorAendern", r, "TSpielpaarungTorschVerw", "TSpielpaarungTorschVerw", mitDetails,
         {EinmalOeffnen(Doppelklicke("MyStringGrid1", 0))}, Doppelklicke("MyStringGrid1", 0)},
        {"Auswahlfenster_NeuerSpieler", "matchdetails/SpielpaarungAufstellungForm.cpp", "ErweitereKader",
         "TSpielerkaderErweitern", ohneDetails, auswahl, Klicke("NeuerSpielerButton")},
        {"Auswahlfenster_Kaderwerkzeug", k, "SpielerkaderErweitern", "TSpielerkaderErweitern", ohneDetails, auswahl,
         Klicke("NeuerSpielerButton")},
        {"Auswechslung_NeuerSpieler", "matchdetails/SpielpaarungAuswechslungForm.cpp", "ErweitereKader",
         "TSpielerkaderErweitern", ohneDetails, wechsel, Klicke("NeuerSpielerButton")},
        {"TorVerwarnung_NeuerSpieler", "matchdetails/SpielpaarungTorschVerwForm.cpp", "ErweitereKader",
         "TSpielerkaderErweitern", mitDetails, tor, Klicke("NeuerSpielerButton")},
        {"Bemerkungen_NeuerSchiedsrichter", "matchdetails/SpielpaarungBemerkungForm.cpp", "SchiedsrichterErweitern",
         "TSchiedsrichterErweitern", mitDetails, bemerkung, Klicke("NeuerSchiriButton")},

        {"Spielansicht_Spieler", t, "SpielerHistorie", "TSpielerHistorie", ansicht, {}, KlickeLabel("SpielerLabel")},
        {"Spielansicht_Editor", t, "SpielDetailEditor", "TSpielpaarungDetail", mitFlagge(ansicht), {}, KlickeAuf("ImageFlagge"),
         speichertMit("SpeichernButton")},
        {"Spielansicht_Bemerkungen", t, "TSpieltagTabelleBemerkung", "TSpieltagTabelleBemerkung", ansicht, {},
         Klicke("BemerkungButton")},
    };
}


// A name of the open season's first club, a player, a coach and a referee of its files, to
// search for.
QString ersterVerein() { return VereinsName(SaisonDaten.VereinsNummern[1]); }
// Passed to `Tippe` as a function, not as its result: the name is read when the step types it,
// with the season open. Calling it in the table would read the squad while the tests are still
// being registered.
QString ersterSpieler() {
    for (const TKaderEintrag& k : Kader) {
        // Entries without a player number are empty for this purpose, and those with status 'D'
        // are left out, so that the name typed belongs to a player the squad still counts.
        if (k.SpielerNummer == 0 || k.KaderStatus == 'D') continue;
        // An entry whose player record cannot be read is passed over as well, and the search goes
        // on with the next one. If the first entry has status 'D' and the record of the second
        // cannot be read, the surname comes from the third.
        if (const std::optional<TSpieler> s = LeseSpieler(k.SpielerNummer)) return s->Nachname.q();
    }
    // With no usable entry the failure is recorded and an empty text is returned, so the following
    // steps search for nothing. `pruefe` would refuse to start after that, even if they got
    // through.
    ADD_FAILURE() << "the open season has no squad";
    return {};
}

// Used by the coach search, which has to find at least one row, and by the new-coach editor, where
// the surname of a coach already on file is what brings up the duplicate window on saving.
QString ersterTrainer() {
    std::uint16_t anzahl = 0;
    std::vector<TTrainer> trainer;
    std::vector<TTrainerStationen> stationen;
    std::vector<TTrainerErfolge> erfolge;
    // The query fills four results. The number and the coaches are used here; the stations and
    // successes are passed because the call asks for them.
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
    // Checked before the list is read, because with no coach there would be no first one to take a
    // name from.
    if (anzahl == 0) {
        ADD_FAILURE() << "the demo league has no coach";
        return {};
    }
    // The coaches are read from index 1, like the clubs and matchdays of the season, so the first
    // coach is not element 0.
    return trainer[1].Nachname.q();
}

// In the new-coach editor: the surname of a coach of the file, which makes saving ask about him.
Schritt TippeVorhandenenTrainer() { return Tippe("Edit1", ersterTrainer); }

// The window `name` of the check, in a player file that holds a player without career games
// (the only players the delete window lists).
Fabrik mitSpielerOhneSpiele(const char* name) {
    // The player is written when the test creates its opener, into the league that is open at that
    // time. Done while the table is built, there would be no open player file to write to.
    return [name]() -> std::unique_ptr<QWidget> {
        const TNeueSpielerNummer nummer = NeueSpielerNummer();
        // `SpielerPuffer` is shared by the program and may still hold the player read last. It is
        // cleared before the fields are set; cleared afterwards, it would lose the number and the
        // name again.
        ClearSpielerPuffer();
        SpielerPuffer.SpielerStatus = 'A';
        SpielerPuffer.SpielerNummer = nummer.nummer;
        // The steps do not depend on this name: `TippeBisTreffer` tries letters until the list of
        // the delete window shows an entry, then the first entry is chosen.
        SpielerPuffer.Nachname = "Zwirner";
        SpielerPuffer.Vorname = "Ole";
        SpielerPuffer.Bild = "NONE";
        // The mode follows from where the number came from: one that is handed out a second time
        // is written as an "Update", a new one as "Neu".
        SchreibeSpieler(nummer.wiederverwendet ? "Update" : "Neu");
        // The second pair of brackets calls the factory at once. It comes after the writing, so
        // the window finds the player on file when it is created.
        return wieInDerPruefung(name)();
    };
}

// Rows for the club windows. A window opened through the registry is named by its service, one
// created directly by its class, in which case target and window class read the same, as in
// `Vereinssuche_Aendern`.
std::vector<Weg> vereine() {
    const Fabrik suche = wieInDerPruefung("TGlobaleMannschaftsSuche");
    // The search needs a name that gives a hit, so the open season's own first club is typed. Row
    // 0 of the result is chosen afterwards, since both buttons of the search window act on the
    // chosen row.
    const std::vector<Schritt> treffer{Tippe("EditMaName", ersterVerein), Klicke("SuchenButton"),
                                       WaehleZeile("MyStringGrid1", 0)};
    const Fabrik ueberblick = wieInDerPruefung("TMannschaftSaisonUeberblick");
    const char* u = "clubs/MannschaftSaisonUeberblickForm.cpp";
    // The two rows of the result chronicle are alike except for file and target. One stands for
    // the chronicle's call of `OeffneSpiel`, the other for the call of the match view service in
    // SpielOeffnen.cpp that the same click reaches.
    return {
        {"Vereinssuche_Saisonueberblick", "clubs/GlobaleMannschaftsSucheForm.cpp", "MannschaftSaisonUeberblick",
         "TMannschaftSaisonUeberblick", suche, treffer, Klicke("UeberblickButton")},
        {"Vereinssuche_Aendern", "clubs/GlobaleMannschaftsSucheForm.cpp", "TMannschaftdatenAendern",
         "TMannschaftdatenAendern", suche, treffer, Klicke("AendernButton")},
        {"Erfolgsstatistik_Erfolge", "clubs/MannschaftErfolgsstatistikForm.cpp", "MannschaftErfolgsueberblick",
         "TMannschaftErfolgsueberblick", wieInDerPruefung("TMannschaftErfolgsstatistik"),
         {WaehleZeileFuer("ErfolgeButton")}, Klicke("ErfolgeButton")},
        {"Saisonueberblick_Tabellengrafik", u, "Tabellengrafik", "TTabellengrafik", ueberblick,
         {WaehleZeileFuer("SaisonGrafikButton")}, Klicke("SaisonGrafikButton")},
        {"Saisonueberblick_Ligagrafik", u, "TLigaSaisongrafik", "TLigaSaisongrafik", ueberblick, {},
         Klicke("LigaGrafikButton")},
        {"Ergebnischronik_Spiel", "clubs/MannschaftErgebnisChronikForm.cpp", "OeffneSpiel", "TSpieltagTabelleDetail",
         wieInDerPruefung("TMannschaftErgebnisChronik"), {Klicke("SuchenButton"), WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
        {"Ergebnischronik_Spielansicht", "matchdetails/SpielOeffnen.cpp", "SpielAnsicht", "TSpieltagTabelleDetail",
         wieInDerPruefung("TMannschaftErgebnisChronik"), {Klicke("SuchenButton"), WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
    };
}

// `Meister_Spielerkader` is one of the two rows in this document with `laedtSaison`. For it the
// window is opened and cancelled twice: context and season after the second time must equal those
// after the first, and are then left out of the comparison with the state before. Players, match
// details and lists are still compared with that state.
std::vector<Weg> saisonextras() {
    const Fabrik meister = [] {
        // The title kind is set before the window is returned, hence before it is shown, so that
        // the list is built for "Meister".
        auto w = std::make_unique<TLandesChampion>();
        w->Titelart = QStringLiteral("Meister");
        return std::unique_ptr<QWidget>(std::move(w));
    };
    // `inSaison` wraps the factory of the window check: the finished season is opened first, and
    // the window then fills itself from that season's relegation matches.
    const Fabrik relegation = inSaison("2005/06", wieInDerPruefung("TRelegationsspiele"));
    const Fabrik europa = wieInDerPruefung("TInternationaleWettbewerbe");
    const char* l = "seasonextras/LandesChampionForm.cpp";
    const char* r = "seasonextras/RelegationsspieleForm.cpp";
    const char* i = "seasonextras/InternationaleWettbewerbeForm.cpp";
    // `laedtSaison` comes after the save click in `Weg`, so a row that sets it without saving has
    // to write `{}` in between. The two rows for `TInternationaleWettbewerbeAdd` share file and
    // target and differ in the button: adding needs no choice, changing needs a chosen row.
    return {
        {"Meister_Erfolge", l, "MannschaftErfolgsueberblick", "TMannschaftErfolgsueberblick", meister,
         {WaehleZeileFuer("ErfolgeButton")}, Klicke("ErfolgeButton")},
        {"Meister_Spielerkader", l, "Spielerkader", "TSpielerkaderAnzeigen", meister, {WaehleZeileFuer("SpielerkaderButton")},
         Klicke("SpielerkaderButton"), {}, true},
        {"Relegation_Details", r, "SpielDetailEditor", "TSpielpaarungDetail", relegation, {}, KlickeErsten("SpeedButton"),
         speichertMit("SpeichernButton")},
        {"Relegation_Anstoss", r, "SpielplanZusatzInfo", "TSpielplanZusatzInfo", relegation, {},
         KlickeErsten("RadioButtonUhrzeit"), speichertMit("SpeichernButton")},
        {"Europa_Hinzufuegen", i, "TInternationaleWettbewerbeAdd", "TInternationaleWettbewerbeAdd", europa, {},
         Klicke("HinzufuegenButton")},
        {"Europa_Aendern", i, "TInternationaleWettbewerbeAdd", "TInternationaleWettbewerbeAdd", europa,
         {WaehleZeile("MyStringGrid1", 0)}, Klicke("AendernButton")},
        {"Vereinsverwarnungen_Verein", "seasonextras/SaisonVerwarnungenVereinForm.cpp", "TSaisonVerwarnungenVereinDetail",
         "TSaisonVerwarnungenVereinDetail", wieInDerPruefung("TSaisonVerwarnungenVerein"),
         {WaehleZeileFuer("VereinButton")}, Klicke("VereinButton")},
    };
}

// In `GehalteneElfmeter_Spiel` the factory creates another window than the file names: the
// overview of saved penalties is reached through the penalty heroes window, and the check runs
// inside it. The opener whose state counts is therefore the one on the way, not the one created.
std::vector<Weg> saisonstatistik() {
    // `WaehleBis` with no steps in between tries the entries of the combo box one by one until the
    // button is enabled. The rows by club use it because not every club needs to have something to
    // show: if the first two entries leave the button disabled, the third is tried.
    return {
        {"GehalteneElfmeter_Spiel", "seasonstats/SaisonGehalteneElfmeterForm.cpp", "SpielAnsicht",
         "TSpieltagTabelleDetail", wieInDerPruefung("TSaisonElfmeterhelden"),
         {WaehleZeileFuer("SpielerInfoButton"),
          Oeffnet(Klicke("SpielerInfoButton"), "TSaisonGehalteneElfmeterUeberblick"), WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
        {"KartenMannschaft_Spielerkader", "seasonstats/SaisonKartenMannschaftForm.cpp", "Spielerkader",
         "TSpielerkaderAnzeigen", wieInDerPruefung("TSaisonKartenMannschaftUeberblick"),
         {WaehleZeileFuer("SpielerkaderButton")}, Klicke("SpielerkaderButton")},
        {"KartenUeberblick_Grafik", "seasonstats/SaisonSpieltagUeberblickForm.cpp", "SpieltagStatistikGrafik",
         "TSpieltagStatistikGrafik", wieInDerPruefung("TSaisonKartenUeberblick"), {}, Klicke("GrafikButton")},
        {"ZuschauerTabelle_Verein", "seasonstats/SaisonZuschauerTabelleForm.cpp", "SaisonZuschauerMannschaft",
         "TSaisonZuschauerMannschaft", wieInDerPruefung("TSaisonZuschauerTabelle"), {WaehleZeileFuer("DetailInfoButton")},
         Klicke("DetailInfoButton")},
        {"ZuschauerUeberblick_Grafik", "seasonstats/SaisonZuschauerUeberblickForm.cpp", "SpieltagStatistikGrafik",
         "TSpieltagStatistikGrafik", wieInDerPruefung("TSaisonZuschauerUeberblick"), {}, Klicke("GrafikButton")},
        {"KartenSpieler_Spieler", "seasonstats/SaisonKartenSpielerForm.cpp", "OeffneSpielerSaisonInfo",
         "TSpielerSaisonInfoAnzeigen", wieInDerPruefung("TSaisonKartenSpieler"), {WaehleZeileFuer("SpielerInfoButton")},
         Klicke("SpielerInfoButton")},
        {"KartenSpieler_Saisoninfo", "seasonstats/SpielerAuswahl.cpp", "SpielerSaisonInfo", "TSpielerSaisonInfoAnzeigen",
         wieInDerPruefung("TSaisonKartenSpieler"), {WaehleZeileFuer("SpielerInfoButton")}, Klicke("SpielerInfoButton")},
        {"ElfmeterschuetzenVerein_Spieler", "seasonstats/SaisonElfmeterschuetzenVereinForm.cpp",
         "OeffneSpielerSaisonInfo", "TSpielerSaisonInfoAnzeigen", wieInDerPruefung("TSaisonElfmeterschuetzenVerein"),
         {WaehleBis("ComboBox1", {}, "SpielerInfoButton")}, Klicke("SpielerInfoButton")},
        {"Elfmeterhelden_Gehaltene", "seasonstats/SaisonElfmeterheldenForm.cpp", "TSaisonGehalteneElfmeterUeberblick",
         "TSaisonGehalteneElfmeterUeberblick", wieInDerPruefung("TSaisonElfmeterhelden"),
         {WaehleZeileFuer("SpielerInfoButton")}, Klicke("SpielerInfoButton")},
        {"ZuschauerMannschaft_Grafik", "seasonstats/SaisonZuschauerMannschaftForm.cpp", "TSaisonStatistikGrafik",
         "TSaisonStatistikGrafik", wieInDerPruefung("TSaisonZuschauerMannschaft"), {}, Klicke("GrafikButton")},
        {"ZuschauerMannschaft_Spiel", "seasonstats/SaisonZuschauerMannschaftForm.cpp", "OeffneGelistetesSpiel",
         "TSpieltagTabelleDetail", wieInDerPruefung("TSaisonZuschauerMannschaft"), {WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
        {"ZuschauerMannschaft_Spielansicht", "seasonstats/VereinsAnsicht.cpp", "OeffneSpiel", "TSpieltagTabelleDetail",
         wieInDerPruefung("TSaisonZuschauerMannschaft"), {WaehleZeileFuer("SpielInfoButton")}, Klicke("SpielInfoButton")},
        {"VerwandelteElfmeter_Spiel", "seasonstats/SaisonElfmeterListeForm.cpp", "OeffneGelistetesSpiel",
         "TSpieltagTabelleDetail", wieInDerPruefung("TSaisonVerwandelteElfmeter"), {WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
        {"ToreMinutenTakt_Spiel", "seasonstats/SaisonToreMinutenTaktForm.cpp", "OeffneGelistetesSpiel",
         "TSpieltagTabelleDetail", wieInDerPruefung("TSaisonToreMinutenTaktMannschaft"),
         {WaehleBis("ComboBox1", {}, "SpielInfoButton")}, Klicke("SpielInfoButton")},
    };
}

// Rows for the windows over several seasons. Four of them name the same source,
// VereinsHistorieForm.cpp, though they start from four different windows: that source holds an
// opening for each of the four, and each leads to another season window.
std::vector<Weg> historie() {
    // The target `saisonBefehl_` is the name of a member, not a command. The scan takes the first
    // argument of `oeffne(` as it is written in the source, and there a member is passed, so the
    // row has to repeat that name. Which window really opens is held by the class in the next
    // column.
    return {
        {"LigaZuschauer_Saison", "history/LigaHistorieForm.cpp", "saisonBefehl_", "TSaisonZuschauerTabelle",
         wieInDerPruefung("TLigaZuschauerHistory"), {WaehleZeileFuer("SaisonInfoButton")}, Klicke("SaisonInfoButton"), {},
         true},
        {"LigaZuschauer_Grafik", "history/HistorieAnsicht.cpp", "TLigaHistoryGrafik", "TLigaHistoryGrafik",
         wieInDerPruefung("TLigaZuschauerHistory"), {}, Klicke("GrafikButton")},
        {"VereinZuschauer_Saison", "history/VereinsHistorieForm.cpp", "SaisonZuschauerMannschaft",
         "TSaisonZuschauerMannschaft", wieInDerPruefung("TLigaZuschauerHistoryVerein_Verein"),
         {WaehleZeileFuer("SaisonInfoButton")}, Klicke("SaisonInfoButton")},
        {"VereinElfmeter_Saison", "history/VereinsHistorieForm.cpp", "ElfmeterschuetzenVerein",
         "TSaisonElfmeterschuetzenVerein", wieInDerPruefung("TLigaElfmeterHistoryVerein"),
         {WaehleAus("ComboBox1", 1), WaehleZeileFuer("SaisonInfoButton")}, Klicke("SaisonInfoButton")},
        {"VereinKarten_Saison", "history/VereinsHistorieForm.cpp", "Spielerkader", "TSpielerkaderAnzeigen",
         wieInDerPruefung("TLigaKartenHistoryVerein"), {WaehleAus("ComboBox1", 1), WaehleZeileFuer("SaisonInfoButton")},
         Klicke("SaisonInfoButton")},
        {"VereinTore_Saison", "history/VereinsHistorieForm.cpp", "MannschaftSpielplan", "TSaisonSpielplanMannschaft",
         wieInDerPruefung("TLigaToreHistoryVerein"), {WaehleAus("ComboBox1", 1), WaehleZeileFuer("SaisonInfoButton")},
         Klicke("SaisonInfoButton")},
        {"MeistenEigentore_Spieler", "history/LigaMeistenEigentoreForm.cpp", "SpielerEigentore",
         "TSpielerEigentoreUeberblick", wieInDerPruefung("TLigaMeistenEigentore"), {WaehleZeileFuer("EigentoreButton")},
         Klicke("EigentoreButton")},
        {"MeistenElfmeter_Spieler", "history/LigaMeistenElfmeterForm.cpp", "SpielerElfmeter", "TSpielerElfmeterUeberblick",
         wieInDerPruefung("TLigaMeistenElfmeter_Modus1"), {WaehleZeileFuer("ElfmeterButton")}, Klicke("ElfmeterButton")},
        {"MeistenPlatzverweise_Spieler", "history/LigaMeistenPlatzverweiseForm.cpp", "SpielerPlatzverweise",
         "TSpielerPlatzverweiseUeberblick", wieInDerPruefung("TLigaMeistenPlatzverweise"),
         {WaehleZeileFuer("PlatzverweiseButton")}, Klicke("PlatzverweiseButton")},
        {"Rekordtorjaeger_Historie", "history/AllzeitAnsicht.cpp", "SpielerHistorie", "TSpielerHistorie",
         wieInDerPruefung("TLigaRecordSpielerTore_Modus1"), {WaehleZeileFuer("SpielerHistoryButton")},
         Klicke("SpielerHistoryButton")},
        {"HoechsteSiege_Spiel", "history/RekordAnsicht.cpp", "OeffneGelistetesSpiel", "TSpieltagTabelleDetail",
         wieInDerPruefung("TLigaHoechstenSiege"), {WaehleZeileFuer("SpielInfoButton")}, Klicke("SpielInfoButton")},
        {"MeistenSaisonTore_Saison", "history/LigaMeistenSaisonToreForm.cpp", "MannschaftSpielplan",
         "TSaisonSpielplanMannschaft", wieInDerPruefung("TLigaMeistenSaisonTore"), {WaehleZeileFuer("SaisonInfoButton")},
         Klicke("SaisonInfoButton")},
        {"Torschuetzenkoenige_Liste", "history/LigaTorschuetzenkoenigeForm.cpp", "SpieltagTorschuetzenliste",
         "TSpieltagTorschuetzenliste", wieInDerPruefung("TLigaTorschuetzenkoenige"), {WaehleZeileFuer("SaisonListeButton")},
         Klicke("SaisonListeButton")},
    };
}


// The squad view of the open season's first club, as the menu opens it.
std::unique_ptr<QWidget> kaderansicht() {
    // A plain function that fits `Fabrik`, so it can stand in the rows like the lambdas. It reads
    // the open season and must therefore be passed by name and not called while the table is
    // built.
    auto w = std::make_unique<TSpielerkaderAnzeigen>();
    // The club numbers count from 1, so this is the season's first club. The call also says who
    // opens the view, here the menu, and it is set before the test shows the window.
    w->SetzeAufruf({SaisonDaten.VereinsNummern[1], KaderOeffner::Menue});
    return w;
}

// Rows for the player windows, with the longest ways of the table. Several windows are reached
// twice, from the squad view and from the match-detail editor's pick window, because the tool
// window stands over another opener each time, with other things held in memory.
std::vector<Weg> spieler() {
    const Fabrik kader = kaderansicht;
    // One step used at the start of some lists and at the end of another: whatever follows it in a
    // row runs inside the tool window, which is cancelled when the check is done.
    const Schritt werkzeug = Oeffnet(Klicke("NeuerSpielerButton"), "TSpielerkaderErweitern");
    // Two modal windows lie inside each other here. Step 0 opens the tool window, step 1 the
    // player search from within it, and steps 2 to 4 type, search and choose in the search.
    // `fuehreAus` calls itself once per window, so after the check the search is cancelled first
    // and the tool window second.
    const std::vector<Schritt> suche{werkzeug, Oeffnet(Klicke("SpielerSucheButton"), "TSpielerGlobaleSuche"),
                                     Tippe("EditNachname", ersterSpieler), Klicke("SuchenButton"),
                                     WaehleZeile("MyStringGrid1", 0)};
    const Fabrik editorOhne = editor(false);
    // The pick window's squad tool window, as the match-detail editor reaches it.
    const std::vector<Schritt> auswahlWerkzeug{KlickeText("Aufstellung"), Klicke("RadioButton1"),
                                               WechsleZu("TSpielpaarungAufstellung"), werkzeug};
    const Fabrik chronik = wieInDerPruefung("TMannschaftSpielerChronik");
    // The order counts: the combo box is set first, and the grid is then searched for a row that
    // enables the button. The chosen row carries the player for both changing and history.
    const std::vector<Schritt> chronikZeile{WaehleAus("ComboBox1", 1), WaehleZeileFuer("SpielerHistorieButton")};
    // In this source three buttons open their window through the same `oeffne(befehl, ...)` call,
    // so their rows share the target "befehl" and are told apart by the window class. Together
    // with those from the pick window there are six such rows; the table test accepts more rows
    // than places, but not fewer.
    const char* e = "players/SpielerkaderErweiternForm.cpp";
    const char* a = "players/SpielerkaderAnzeigenForm.cpp";
    const char* g = "players/SpielerGlobaleSucheForm.cpp";
    // `Spielersuche_UebernehmenAndereLiga` reuses the first four steps of `suche` and replaces the
    // fifth: instead of row 0 it chooses a row showing the name of the last demo league. The same
    // button then opens the window for another league and not the one for the open league's
    // database, as the two targets show.
    return {
        {"Kader_SpielerInfo", a, "SpielerSaisonInfo", "TSpielerSaisonInfoAnzeigen", kader, {WaehleZeileFuer("SpielerInfoButton")},
         Klicke("SpielerInfoButton")},
        {"Kader_Historie", a, "SpielerHistorie", "TSpielerHistorie", kader, {WaehleZeileFuer("SpielerHistorieButton")},
         Klicke("SpielerHistorieButton")},
        {"Kader_Aendern", a, "TSpielerNeu", "TSpielerNeu", kader, {WaehleZeileFuer("AendernButton")},
         Klicke("AendernButton"), speichertMit("SpeichernButton")},
        {"Kader_Werkzeug", a, "TSpielerkaderErweitern", "TSpielerkaderErweitern", kader, {}, Klicke("NeuerSpielerButton")},
        {"Kader_Werkzeug_NeuerSpieler", e, "TSpielerNeu", "TSpielerNeu", kader, {werkzeug}, Klicke("NeuerSpielerButton")},
        {"Kader_Werkzeug_Datenbank", e, "TSpielerkaderDatenbank", "TSpielerkaderDatenbank", kader, {werkzeug},
         Klicke("SpielerDatenbankButton")},
        {"Kader_Werkzeug_LetzteSaison", e, "befehl", "TSpielerkaderLetzteSaison", kader, {werkzeug},
         Klicke("SpielerSaisonButton")},
        {"Kader_Werkzeug_AndereLiga", e, "befehl", "TSpielerkaderAndereLiga", kader, {werkzeug},
         Klicke("AndereLigaButton")},
        {"Kader_Werkzeug_Transfer", e, "befehl", "TSpielertransferNeu", kader, {werkzeug},
         Klicke("SpielerTransferButton")},
        {"Kader_Werkzeug_Suche", e, "TSpielerGlobaleSuche", "TSpielerGlobaleSuche", kader, {werkzeug},
         Klicke("SpielerSucheButton")},
        {"Auswahlfenster_Werkzeug_NeuerSpieler", e, "TSpielerNeu", "TSpielerNeu", editorOhne, auswahlWerkzeug,
         Klicke("NeuerSpielerButton")},
        {"Auswahlfenster_Werkzeug_Datenbank", e, "TSpielerkaderDatenbank", "TSpielerkaderDatenbank", editorOhne,
         auswahlWerkzeug, Klicke("SpielerDatenbankButton")},
        {"Auswahlfenster_Werkzeug_LetzteSaison", e, "befehl", "TSpielerkaderLetzteSaison", editorOhne, auswahlWerkzeug,
         Klicke("SpielerSaisonButton")},
        {"Auswahlfenster_Werkzeug_AndereLiga", e, "befehl", "TSpielerkaderAndereLiga", editorOhne, auswahlWerkzeug,
         Klicke("AndereLigaButton")},
        {"Auswahlfenster_Werkzeug_Transfer", e, "befehl", "TSpielertransferNeu", editorOhne, auswahlWerkzeug,
         Klicke("SpielerTransferButton")},
        {"Auswahlfenster_Werkzeug_Suche", e, "TSpielerGlobaleSuche", "TSpielerGlobaleSuche", editorOhne, auswahlWerkzeug,
         Klicke("SpielerSucheButton")},
        {"Spielersuche_Uebernehmen", g, "KaderAusDatenbank", "TSpielerkaderDatenbank", kader, suche,
         Klicke("UebernehmenButton")},
        {"Spielersuche_UebernehmenAndereLiga", g, "KaderAusAndererLiga", "TSpielerkaderAndereLiga", kader,
         {suche[0], suche[1], suche[2], suche[3], WaehleZeileMit(cp1252::zuQString(demo::Ligen().back().ligaName))},
         Klicke("UebernehmenButton")},
        {"Spielersuche_Aendern", g, "AendereSpielerInLiga", "TSpielerDatenbankAendern", kader, suche,
         Klicke("AendernButton")},
        {"Spielersuche_Historie", g, "ZeigeSpielerHistorieInLiga", "TSpielerHistorie", kader, suche,
         Klicke("SpielerHistorieButton")},
        {"Spielerchronik_Aendern", "players/MannschaftSpielerChronikForm.cpp", "AendereSpielerInLiga",
         "TSpielerDatenbankAendern", chronik, chronikZeile, Klicke("AendernButton")},
        {"Spielerchronik_Historie", "players/MannschaftSpielerChronikForm.cpp", "ZeigeSpielerHistorieInLiga",
         "TSpielerHistorie", chronik, chronikZeile, Klicke("SpielerHistorieButton")},
        {"Spielerchronik_AendernInLiga", "players/SpielerInLiga.cpp", "TSpielerDatenbankAendern",
         "TSpielerDatenbankAendern", chronik, chronikZeile, Klicke("AendernButton")},
        {"Spielerchronik_HistorieInLiga", "players/SpielerInLiga.cpp", "TSpielerHistorie", "TSpielerHistorie", chronik,
         chronikZeile, Klicke("SpielerHistorieButton")},
        {"SpielerAendern_Historie", "players/SpielerDatenbankAendernForm.cpp", "ZeigeSpielerHistorie",
         "TSpielerHistorie", wieInDerPruefung("TSpielerDatenbankAendern"),
         {Tippe("Edit1", ersterSpieler), WaehleEintrag("ListBox1", 0)}, Klicke("HistorieButton")},
        {"SpielerLoeschen_Historie", "players/SpielerDatenbankLoeschenForm.cpp", "ZeigeSpielerHistorie",
         "TSpielerHistorie", mitSpielerOhneSpiele("TSpielerDatenbankLoeschen"),
         {TippeBisTreffer("Edit1", "ListBox1"), WaehleEintrag("ListBox1", 0)}, Klicke("SpielerHistorieButton")},
        {"SpielerLoeschen_HistorieSuchliste", "players/SpielerSuchliste.cpp", "TSpielerHistorie", "TSpielerHistorie",
         mitSpielerOhneSpiele("TSpielerDatenbankLoeschen"), {TippeBisTreffer("Edit1", "ListBox1"), WaehleEintrag("ListBox1", 0)},
         Klicke("SpielerHistorieButton")},
        {"Historie_Saisoninfo", "players/SpielerHistorieForm.cpp", "SpielerSaisonInfo", "TSpielerSaisonInfoAnzeigen",
         wieInDerPruefung("TSpielerHistorie"), {WaehleZeileFuer("SaisonInfoButton")}, Klicke("SaisonInfoButton")},
        {"Saisoninfo_Historie", "players/SpielerSaisonInfoAnzeigenForm.cpp", "SpielerHistorie", "TSpielerHistorie",
         wieInDerPruefung("TSpielerSaisonInfoAnzeigen"), {}, Klicke("HistorieButton")},
        {"Saisoninfo_Spiel", "players/SpielerSaisonInfoAnzeigenForm.cpp", "OeffneSpiel", "TSpieltagTabelleDetail",
         wieInDerPruefung("TSpielerSaisonInfoAnzeigen"), {WaehleZeileFuer("SpielInfoButton")}, Klicke("SpielInfoButton")},
        {"Eigentore_Spiel", "players/SpielerEreignisUeberblickForm.cpp", "OeffneSpiel", "TSpieltagTabelleDetail",
         wieInDerPruefung("TLigaMeistenEigentore"),
         {WaehleZeileFuer("EigentoreButton"), Oeffnet(Klicke("EigentoreButton"), "TSpielerEigentoreUeberblick"),
          WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
        {"KaderDatenbank_Historie", "players/SpielerkaderDatenbankForm.cpp", "SpielerHistorie", "TSpielerHistorie",
         wieInDerPruefung("TSpielerkaderDatenbank_Verein"), {WaehleEintrag("ListBox2", 0)},
         Klicke("SpielerHistorieButton")},
        {"LetzteSaison_Historie", "players/KaderUebernahmeFenster.cpp", "SpielerHistorie", "TSpielerHistorie",
         wieInDerPruefung("TSpielerkaderLetzteSaison"), {WaehleAus("ComboBox1", 1), WaehleEintrag("ListBox1", 0)},
         Klicke("SpielerHistorieButton")},
        {"AuslaenderStatistik_Detail", "players/SaisonAuslaenderStatistikForm.cpp", "TSaisonAuslaenderDetail",
         "TSaisonAuslaenderDetail", wieInDerPruefung("TSaisonAuslaenderStatistik"), {WaehleZeileFuer("DetailButton")},
         Klicke("DetailButton")},
        {"AuslaenderDetail_Historie", "players/SaisonAuslaenderDetailForm.cpp", "SpielerHistorie", "TSpielerHistorie",
         wieInDerPruefung("TSaisonAuslaenderDetail"), {WaehleZeileFuer("SpielerHistorieButton")},
         Klicke("SpielerHistorieButton")},
    };
}

// Rows for the coach windows. Where a list is long or its first row may not do, the steps look for
// a usable entry instead of counting on a fixed one.
std::vector<Weg> trainer() {
    const Fabrik datenbank = wieInDerPruefung("TTrainerDatenbank");
    const Fabrik andereLiga = wieInDerPruefung("TTrainerAndereLiga");
    // This window needs a coach and a club that met. The step below it nests two searches: for a
    // coach, the clubs are tried one after the other and displayed, and only if none enables the
    // match button is the next coach chosen. With 3 coaches and 4 clubs that is at most 12
    // displays. The rows for information and history use the same pair.
    const Fabrik gegenVerein = wieInDerPruefung("TTrainerGegenVerein");
    // A coach and a club with matches between them.
    const Schritt spieleGegenVerein =
        WaehleBis("ListBoxTrainer", {WaehleBis("ListBoxVerein", {Klicke("AnzeigenButton")}, "SpielInfoButton")},
                  "SpielInfoButton");
    const Fabrik suche = wieInDerPruefung("TTrainerGlobaleSuche");
    // `ersterTrainer` is passed as a function and read when the step types. The name comes from
    // the open league's own file, so the search has a hit and row 0 can be chosen.
    const std::vector<Schritt> treffer{Tippe("EditNachname", ersterTrainer), Klicke("SuchenButton"),
                                       WaehleZeile("MyStringGrid1", 0)};
    const Fabrik erweitern = wieInDerPruefung("TTrainerdatenErweitern");
    // The button for information passes two places, the call in the header TrainerListenFenster.h
    // and the service call in TrainerFensterTeile.cpp, hence two rows with the same click. Headers
    // may stand as the source of a row, because the scan reads them too.
    const Fabrik amtszeit = wieInDerPruefung("TTrainerLaengsteAmtszeit");
    const Fabrik saison = wieInDerPruefung("TTrainerSaison");
    const char* d = "coaches/TrainerDatenbankForm.cpp";
    const char* s = "coaches/TrainerGlobaleSucheForm.cpp";
    const char* v = "coaches/TrainerGegenVereinForm.cpp";
    // In `TrainerNeu_Duplikat` the click on the save button is the opening itself: the surname
    // typed before is already on file, so saving asks first. Its window class is among those that
    // need no row when created directly, but the call goes through a service, and service calls
    // are counted whatever they open.
    return {
        {"Trainerdatenbank_Info", d, "TrainerInformation", "TTrainerInformation", datenbank, {WaehleZeileFuer("TrainerInfoButton")},
         Klicke("TrainerInfoButton")},
        {"Trainerdatenbank_Historie", d, "TrainerHistorie", "TTrainerHistorie", datenbank,
         {WaehleZeileFuer("TrainerHistorieButton")}, Klicke("TrainerHistorieButton")},
        {"Trainerdatenbank_Aendern", d, "TrainerdatenAendern", "TTrainerdatenAendern", datenbank,
         {WaehleZeile("MyStringGrid1", 0)}, Klicke("AendernButton")},
        {"Trainerdatenbank_Neu", d, "TrainerErweitern", "TTrainerdatenErweitern", datenbank, {}, Klicke("TrainerNeuButton")},
        {"TrainerAndereLiga_Info", "coaches/TrainerAndereLigaForm.cpp", "TrainerInformation", "TTrainerInformation",
         andereLiga, {WaehleAus("ComboBox1", 0), TippeBisTreffer("Edit1", "ListBox1"), WaehleEintrag("ListBox1", 0)},
         Klicke("TrainerInfoButton")},
        {"Erfolgsstatistik_Info", "coaches/TrainerErfolgsstatistikForm.cpp", "TrainerInformation", "TTrainerInformation",
         wieInDerPruefung("TTrainerErfolgsstatistik"), {WaehleZeileFuer("TrainerInfoButton")}, Klicke("TrainerInfoButton")},
        {"GegenVerein_Info", v, "TrainerInformation", "TTrainerInformation", gegenVerein,
         {spieleGegenVerein}, Klicke("TrainerInfoButton")},
        {"GegenVerein_Historie", v, "TrainerHistorie", "TTrainerHistorie", gegenVerein,
         {spieleGegenVerein}, Klicke("TrainerHistorieButton")},
        {"GegenVerein_Spiel", v, "OeffneSpiel", "TSpieltagTabelleDetail", gegenVerein,
         {spieleGegenVerein, WaehleZeileFuer("SpielInfoButton")}, Klicke("SpielInfoButton")},
        {"Trainersuche_Info", s, "TrainerInformation", "TTrainerInformation", suche, treffer, Klicke("InfoButton")},
        {"Trainersuche_Historie", s, "TrainerHistorie", "TTrainerHistorie", suche, treffer, Klicke("HistorieButton")},
        {"Trainersuche_Aendern", s, "TrainerdatenAendern", "TTrainerdatenAendern", suche, treffer, Klicke("AendernButton")},
        {"Trainerinfo_Historie", "coaches/TrainerInformationForm.cpp", "TrainerHistorie", "TTrainerHistorie",
         wieInDerPruefung("TTrainerInformation"), {}, Klicke("HistorieButton")},
        {"Amtszeit_Info", "coaches/TrainerListenFenster.h", "OeffneTrainerInformationInLiga", "TTrainerInformation",
         amtszeit, {WaehleZeileFuer("TrainerInfoButton")}, Klicke("TrainerInfoButton")},
        {"Amtszeit_InfoInLiga", "coaches/TrainerFensterTeile.cpp", "TrainerInformation", "TTrainerInformation", amtszeit,
         {WaehleZeileFuer("TrainerInfoButton")}, Klicke("TrainerInfoButton")},
        {"Amtszeit_Historie", "coaches/TrainerListenFenster.cpp", "TrainerHistorie", "TTrainerHistorie", amtszeit,
         {WaehleZeileFuer("TrainerHistorieButton")}, Klicke("TrainerHistorieButton")},
        {"Saisontrainer_Chronik", "coaches/TrainerListenFenster.cpp", "VereinsTrainerChronik", "TVereinsTrainerChronik",
         saison, {WaehleZeileFuer("VereinsChronikButton")}, Klicke("VereinsChronikButton")},
        {"Saisontrainer_Info", "coaches/TrainerSaisonAnsicht.cpp", "TrainerInformation", "TTrainerInformation", saison,
         {WaehleZeileFuer("TrainerInfoButton")}, Klicke("TrainerInfoButton")},
        {"Nationen_Datenbank", "coaches/TrainerNationalUeberblickForm.cpp", "TrainerDatenbank", "TTrainerDatenbank",
         wieInDerPruefung("TTrainerNationalUeberblick"), {WaehleZeileFuer("DetailButton")}, Klicke("DetailButton")},
        {"TrainerNeu_Duplikat", "coaches/TrainerNeuForm.cpp", "TrainerDuplikat", "TVerifyEingabe",
         wieInDerPruefung("TTrainerNeu"), {TippeVorhandenenTrainer()}, Klicke("SpeichernButton")},
        {"TrainerSelect_Info", "coaches/TrainerSelectForm.cpp", "TrainerInformation", "TTrainerInformation",
         wieInDerPruefung("TTrainerSelect"), {TippeBisTreffer("Edit1", "ListBox1"), WaehleEintrag("ListBox1", 0)},
         Klicke("TrainerInfoButton")},
        {"Trainerwerkzeug_Neu", "coaches/TrainerdatenErweiternForm.cpp", "TTrainerNeu", "TTrainerNeu", erweitern, {},
         Klicke("NeuerTrainerButton")},
        {"Trainerwerkzeug_AndereLiga", "coaches/TrainerdatenErweiternForm.cpp", "Befehl::TrainerAndereLiga",
         "TTrainerAndereLiga", erweitern, {}, Klicke("AndereLigaButton")},
        {"Trainerwerkzeug_Suche", "coaches/TrainerdatenErweiternForm.cpp", "Befehl::TrainerGlobaleSuche",
         "TTrainerGlobaleSuche", erweitern, {}, Klicke("GlobaleTrainerSucheButton")},
    };
}

// Rows for the referee windows. Most of the openers come from the window check as they are; the
// steps then choose the referee, season or match that the button acts on.
std::vector<Weg> schiedsrichter() {
    const Fabrik datenbank = wieInDerPruefung("TSchiedsrichterDatenbank");
    const Fabrik info = wieInDerPruefung("TSchiedsrichterInformation");
    const Fabrik erweitern = wieInDerPruefung("TSchiedsrichterErweitern");
    const Fabrik suche = wieInDerPruefung("TGlobaleSchiedsrichterSuche");
    // The text typed is fixed, so it can be given directly when the table is built, unlike the
    // names read from the season. Both rows that use these steps rely on the search giving at
    // least one row.
    const std::vector<Schritt> treffer{Tippe("EditNachname", QStringLiteral("*")), Klicke("SuchenButton"),
                                       WaehleZeile("MyStringGrid1", 0)};
    // The tool window opens its four windows directly, so the targets are class names, and none of
    // the four rows needs a step before the click.
    const char* w = "referees/SchiedsrichterErweiternForm.cpp";
    const char* i = "referees/SchiedsrichterInformationForm.cpp";
    // A match shown from a referee window passes through shared helpers, and each source on that
    // way has its own row: `ZeigeLigaspiel` in the window's form, `ZeigeSpiel` in
    // SchiedsrichterFormTeile.h and `OeffneSpiel` in SchiedsrichterFormTeile.cpp. Removing a row
    // because its click looks like another's makes the table test fail for that source.
    return {
        {"Schiedsrichterdatenbank_Info", "referees/SchiedsrichterDatenbankForm.cpp", "SchiedsrichterInfo",
         "TSchiedsrichterInformation", datenbank, {WaehleZeileFuer("SchiriInfoButton")}, Klicke("SchiriInfoButton")},
        {"Schiedsrichterdatenbank_Aendern", "referees/SchiedsrichterDatenbankForm.cpp", "TSchiedsrichterAendern",
         "TSchiedsrichterAendern", datenbank, {WaehleZeileFuer("AendernButton")}, Klicke("AendernButton")},
        {"Schiedsrichterdatenbank_Neu", "referees/SchiedsrichterDatenbankForm.cpp", "SchiedsrichterErweitern",
         "TSchiedsrichterErweitern", datenbank, {}, Klicke("NeuerSchiriButton")},
        {"SchiedsrichterAndereLiga_Info", "referees/SchiedsrichterAndereLigaForm.cpp", "SchiedsrichterInfo",
         "TSchiedsrichterInformation", wieInDerPruefung("TSchiedsrichterAndereLiga"),
         {WaehleAus("ComboBox1", 0), TippeBisTreffer("Edit1", "ListBox1"), WaehleEintrag("ListBox1", 0)},
         Klicke("SchiriInfoButton")},
        {"SchiedsrichterSelect_Info", "referees/SchiedsrichterSelectForm.cpp", "SchiedsrichterInfo",
         "TSchiedsrichterInformation", wieInDerPruefung("TSchiedsrichterSelect"),
         {TippeBisTreffer("Edit1", "ListBox1"), WaehleEintrag("ListBox1", 0)}, Klicke("SchiriInfoButton")},
        {"Schiedsrichterwerkzeug_Neu", w, "TSchiedsrichterNeu", "TSchiedsrichterNeu", erweitern, {},
         Klicke("NeuerSchiriButton")},
        {"Schiedsrichterwerkzeug_AndereLiga", w, "TSchiedsrichterAndereLiga", "TSchiedsrichterAndereLiga", erweitern, {},
         Klicke("AndereLigaButton")},
        {"Schiedsrichterwerkzeug_Aendern", w, "TSchiedsrichterAendern", "TSchiedsrichterAendern", erweitern, {},
         Klicke("SchiriAendernButton")},
        {"Schiedsrichterwerkzeug_Suche", w, "TGlobaleSchiedsrichterSuche", "TGlobaleSchiedsrichterSuche", erweitern, {},
         Klicke("GlobaleSchiriSucheButton1")},
        {"Schiedsrichtersuche_Aendern", "referees/GlobaleSchiedsrichterSucheForm.cpp", "TSchiedsrichterAendern",
         "TSchiedsrichterAendern", suche, treffer, Klicke("AendernButton")},
        {"Schiedsrichtersuche_AndereLiga", "referees/GlobaleSchiedsrichterSucheForm.cpp", "TSchiedsrichterAndereLiga",
         "TSchiedsrichterAndereLiga", suche, treffer, Klicke("AndereLigaButton")},
        {"Schiedsrichterinfo_Saison", i, "TSchiedsrichterSaisonInfo", "TSchiedsrichterSaisonInfo", info,
         {WaehleZeileFuer("SaisonInfoButton")}, Klicke("SaisonInfoButton")},
        {"Schiedsrichterinfo_Zusatz", i, "TSchiedsrichterZusatzInfo", "TSchiedsrichterZusatzInfo", info, {},
         Klicke("ZusatzInfoButton")},
        {"Schiedsrichterinfo_Platzverweise", i, "TSchiedsrichterPlatzverweise", "TSchiedsrichterPlatzverweise", info, {},
         Klicke("PlatzverweiseButton")},
        {"Schiedsrichtereinsaetze_Saison", "referees/SchiedsrichterSaisonEinsaetzeForm.cpp", "TSchiedsrichterSaisonInfo",
         "TSchiedsrichterSaisonInfo", wieInDerPruefung("TSchiedsrichterSaisonEinsaetze"),
         {WaehleZeileFuer("SaisonInfoButton")}, Klicke("SaisonInfoButton")},
        {"SchiedsrichterVerein_Spiele", "referees/SchiedsrichterVereinEinsatzForm.cpp",
         "TSchiedsrichterGepfiffeneSpieleVerein", "TSchiedsrichterGepfiffeneSpieleVerein",
         wieInDerPruefung("TSchiedsrichterVereinEinsatz"), {WaehleAus("ComboBox1", 1), WaehleZeileFuer("DetailButton")},
         Klicke("DetailButton")},
        {"SchiedsrichterZusatz_Spiele", "referees/SchiedsrichterZusatzInfoForm.cpp",
         "TSchiedsrichterGepfiffeneSpieleVerein", "TSchiedsrichterGepfiffeneSpieleVerein",
         wieInDerPruefung("TSchiedsrichterZusatzInfo"), {WaehleEintrag("ListBox1", 0)}, Klicke("SpieleDetailButton")},
        {"SchiedsrichterPlatzverweise_Spiel", "referees/SchiedsrichterPlatzverweiseForm.cpp", "ZeigeLigaspiel",
         "TSpieltagTabelleDetail", wieInDerPruefung("TSchiedsrichterPlatzverweise"), {WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
        {"SchiedsrichterPlatzverweise_Spielansicht", "referees/SchiedsrichterFormTeile.h", "ZeigeSpiel",
         "TSpieltagTabelleDetail", wieInDerPruefung("TSchiedsrichterPlatzverweise"), {WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
        {"SchiedsrichterSpiele_Spiel", "referees/SchiedsrichterGepfiffeneSpieleVereinForm.cpp", "ZeigeLigaspiel",
         "TSpieltagTabelleDetail", wieInDerPruefung("TSchiedsrichterGepfiffeneSpieleVerein"),
         {WaehleEintrag("ListBoxSchiri", 0), WaehleEintrag("ListBoxMannschaft", 0), Klicke("AnzeigenButton"),
          WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
        {"SchiedsrichterSaisonInfo_Spielansicht", "referees/SchiedsrichterSaisonInfoForm.cpp", "ZeigeSpiel",
         "TSpieltagTabelleDetail", wieInDerPruefung("TSchiedsrichterSaisonInfo"), {WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
        {"SchiedsrichterSaisonInfo_Spiel", "referees/SchiedsrichterFormTeile.cpp", "OeffneSpiel",
         "TSpieltagTabelleDetail", wieInDerPruefung("TSchiedsrichterSaisonInfo"), {WaehleZeileFuer("SpielInfoButton")},
         Klicke("SpielInfoButton")},
    };
}

// A single row: the main window's source is left out of the scan, as its menu commands are not
// openings from a window in the sense of this check. The fixture list creates its window directly,
// so the target is the class name.
std::vector<Weg> shell() {
    return {
        {"Spielplan_Zusatz", "shell/SaisonSpielplanForm.cpp", "TSpielplanZusatzInfo", "TSpielplanZusatzInfo",
         wieInDerPruefung("TSaisonSpielplan"), {}, Klicke("RadioButtonZusatz1")},
    };
}

}  // namespace

// Builds the table anew at each call: once when the tests are registered and once in the table
// test. The names become parts of the test names, so they must be unique and consist of letters,
// digits and underscores.
std::vector<Weg> AlleWege() {
    std::vector<Weg> wege;
    // The list holds the functions themselves, which works because they share one signature. A new
    // group has to be added here; otherwise its rows run in no test, and the table test reports
    // its places as having too few rows. The order of the list is the order of the tests.
    for (auto teil : {ergebnisse, spieldetails, vereine, saisonextras, saisonstatistik, historie, spieler, trainer,
                       schiedsrichter, shell}) {
        std::vector<Weg> w = teil();
        // The rows are moved, not copied, since they carry functions and step lists. `w` is left
        // with emptied rows, which does no harm: it ends with this pass of the loop.
        wege.insert(wege.end(), std::make_move_iterator(w.begin()), std::make_move_iterator(w.end()));
    }
    return wege;
}

}  // namespace rueckkehr
