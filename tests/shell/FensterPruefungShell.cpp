// The rows of the window check (FensterPruefungTest.cpp) for the main window, the leagues and seasons,
// the shared dialogs and the help window, in alphabetical order of their classes.

#include "FensterPruefung.h"

#include <QDir>
#include <memory>

#include "core/Programmpfade.h"
#include "core/TSaisonDaten.h"
#include "platform/Druckvorschau.h"
#include "platform/Hilfe.h"
#include "platform/HilfeFenster.h"
#include "platform/MyDateForm.h"
#include "platform/Report.h"
#include "shell/InfoForm.h"
#include "shell/LigaAendernForm.h"
#include "shell/LigaHaupt.h"
#include "shell/LigaLoeschenForm.h"
#include "shell/LigaNeuForm.h"
#include "shell/MannschaftNeuForm.h"
#include "shell/NachrichtenBox1Form.h"
#include "shell/SaisonAendernForm.h"
#include "shell/SaisonMannschaftAuswahlForm.h"
#include "shell/SaisonNeuForm.h"
#include "shell/SaisonOeffnenForm.h"
#include "shell/SaisonSpielplanForm.h"
#include "shell/SaisonSpieltageTauschenForm.h"
#include "shell/SelectBildForm.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/SelectDrucken2Form.h"
#include "shell/SelectDrucken3Form.h"
#include "shell/SelectDrucken4Form.h"
#include "shell/SelectDrucken6Form.h"
#include "shell/SelectLigaForm.h"
#include "shell/SelectPfadForm.h"
#include "shell/SelectSpieltagForm.h"
#include "shell/SpielplanZusatzInfoForm.h"

namespace fensterpruefung {

namespace {

// Creates the main window, the dialogs for leagues and seasons, and the shared dialogs in the
// state their callers would leave them in. This template serves dialogs whose only input is a
// caption, vorschauEinerListe builds a small report for the print preview, and the remaining
// factories set their inputs inside the table. Many of these windows need no league and get fixed
// sample texts instead; those that read SaisonDaten or WappenPfad ask for one in their row, and
// the test opens it before the factory runs. Inputs are set before the window is returned, because
// the test shows it right away.
template <class T>
std::unique_ptr<QWidget> mitTitel(const QString& titel) {
    auto w = std::make_unique<T>();
    // The caption counts in the check: a dialog must be at least as wide as its caption in bold
    // plus twice the font height, and an empty caption would skip that comparison.
    w->setWindowTitle(titel);
    return w;
}

// The print preview of a list of three pages.
std::unique_ptr<QWidget> vorschauEinerListe() {
    // The report is local, so everything that needs its bands has to happen before this function
    // returns.
    report::Report r;
    r.seitenkopf(40).label(0, 0, QStringLiteral("Die Ewige Tabelle der Demo-Oberliga"));
    // Held by reference: with a copy, the callback below would be set on the copy and not on the
    // band of the report.
    auto& zeile = r.zeilenband(20, 120);
    auto& name = zeile.label(10, 2);
    // One label serves all rows: its text is written anew from the row number, so row 7 reads "7.
    // SV Lindenau". The label is captured by reference, so the callback must not outlive it.
    zeile.vorDemDruck = [&name](report::Band&, const report::DruckKontext& k) {
        name.text = QStringLiteral("%1. SV Lindenau").arg(k.zeile);
    };
    r.seitenfuss(30).seitenzahl(600, 8);
    // The preview gets the result of erstelle(), which is evaluated while the report still exists,
    // together with a default print job.
    return std::make_unique<Druckvorschau>(r.erstelle(), report::DruckAuftrag{});
}

}  // namespace

// Rows may stop early; the fields left out keep the defaults of Fenster, as with TInfo, which
// gives only name and factory. The name must be unique and consist of letters, digits and
// underscores, because GoogleTest builds the test name from it, such as
// TSelectDrucken1_Kreuztabelle_9pt, and the saved picture is named after it too. That is why one
// class can appear three times with a suffix.
std::vector<Fenster> FensterShell() {
    return {
        {"Druckvorschau", vorschauEinerListe, "DruckenButton", true, false, hilfe::Druckvorschau},
        {"HilfeFenster",
         [] {
             auto w = std::make_unique<HilfeFenster>();
             // The page is chosen before showing, so that the checks see the window with contents.
             w->zeigeKontext(hilfe::Inhalt);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, false},
        {"TInfo",
         [] {
             auto w = std::make_unique<TInfo>();
             // The constructor takes no mode, so the window is set up as the info box afterwards,
             // still before it is shown.
             w->RichteAlsInfoEin();
             return std::unique_ptr<QWidget>(std::move(w));
         }},
        {"TLigaAendern", [] { return std::make_unique<TLigaAendern>(); }, "SpeichernButton", true, true},
        {"TLigaHaupt", [] { return std::make_unique<TLigaHaupt>(); }, nullptr, false, true, hilfe::Inhalt},
        {"TLigaLoeschen", [] { return std::make_unique<TLigaLoeschen>(); }, "LoeschenButton", true, true},
        {"TLigaNeu", [] { return std::make_unique<TLigaNeu>(); }, "SpeichernButton", true, true},
        {"TMannschaftNeu", [] { return std::make_unique<TMannschaftNeu>(); }, "OkButton", true, true, 8070},
        {"TMyDate",
         [] {
             auto w = std::make_unique<TMyDate>();
             // The row runs without a league, so the year and both heading texts are given as
             // fixed values.
             w->VorgabeJahr = 2004;
             w->SetzeUeberschrift(QStringLiteral("Spieltag 12"), QStringLiteral("Schalke 04 - SpVgg Unterhaching"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, false, hilfe::Datum},
        {"TNachrichtenBox1",
         [] {
             auto w = std::make_unique<TNachrichtenBox1>();
             // The two sentences are separated by a carriage return alone, without a line feed.
             // The label check then measures the box with a text of more than one line.
             w->SetzeText(
                 QStringLiteral("Die Spieler werden in die Liga neu aufgenommen.\rBitte haben Sie einen Moment Geduld!"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, false},
        {"TSaisonAendern", [] { return std::make_unique<TSaisonAendern>(); }, "OkayButton", true, true, 2000},
        {"TSaisonMannschaftAuswahl", [] { return std::make_unique<TSaisonMannschaftAuswahl>(); }, "Ok_Button", true, true,
         2140},
        {"TSaisonNeu", [] { return std::make_unique<TSaisonNeu>(); }, "MannschaftButton", true, true, 2020},
        {"TSaisonOeffnen", [] { return std::make_unique<TSaisonOeffnen>(); }, "OkButton", true, true, 2030},
        {"TSaisonSpielplan", [] { return mitTitel<TSaisonSpielplan>(QStringLiteral("Spielplan ändern")); }, "OkButton",
         true, true, 2060},
        {"TSaisonSpieltageTauschen", [] { return std::make_unique<TSaisonSpieltageTauschen>(); }, "OkButton", true, true,
         2130},
        {"TSelectBild",
         [] {
             auto w = std::make_unique<TSelectBild>();
             // WappenPfad is read when the factory runs, with the league already open; reading it
             // while the table is built would take the value from before that.
             w->Verzeichnis = WappenPfad;
             w->Beschreibung = QStringLiteral("Bitte wählen Sie das Wappen der SpVgg Unterhaching aus.");
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, true, hilfe::BildAuswahl},
        {"TSelectDrucken1", [] { return mitTitel<TSelectDrucken1>(QStringLiteral("Saison Restprogramm ausgeben")); },
         "OkButton", true, false, hilfe::AusgabeDrucken1},
        // The output dialog under a short title and under the longest it takes.
        {"TSelectDrucken1_Kreuztabelle", [] { return mitTitel<TSelectDrucken1>(QStringLiteral("Kreuztabelle ausgeben")); },
         "OkButton", true, false, hilfe::AusgabeDrucken1},
        {"TSelectDrucken1_Platzverweise",
         [] { return mitTitel<TSelectDrucken1>(QStringLiteral("Drucken der Platzverweise eines Schiedsrichter")); },
         "OkButton", true, false, hilfe::AusgabeDrucken1},
        {"TSelectDrucken2", [] { return std::make_unique<TSelectDrucken2>(); }, "OkButton", true, true,
         hilfe::AusgabeDrucken1},
        {"TSelectDrucken3", [] { return std::make_unique<TSelectDrucken3>(); }, "OkButton", true, false,
         hilfe::AusgabeSpieltag},
        {"TSelectDrucken4",
         [] {
             auto w = std::make_unique<TSelectDrucken4>();
             w->setWindowTitle(QStringLiteral("Tabellengrafik drucken"));
             // Seasons are handed over as plain texts, newest first, so the dialog has entries to
             // show although no league is open.
             w->SetzeSaisons({QStringLiteral("2003/04"), QStringLiteral("2002/03"), QStringLiteral("2001/02")});
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, false, hilfe::AusgabeGrafik},
        {"TSelectDrucken6", [] { return std::make_unique<TSelectDrucken6>(); }, "OkButton", true, false,
         hilfe::AusgabeDrucken6},
        {"TSelectLiga",
         [] {
             auto w = std::make_unique<TSelectLiga>();
             w->Modus = 1;
             // Both entries are filled by hand because no league is open. Only the first gets a
             // season; the second gets just its league name.
             w->Eintrag1.Saison.setQ(QStringLiteral("2003/04"));
             w->Eintrag1.LigaName.setQ(QStringLiteral("1. Bundesliga"));
             w->Eintrag2.LigaName.setQ(QStringLiteral("2. Bundesliga"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, false, hilfe::LigaAuswahl},
        {"TSelectPfad",
         [] {
             auto w = std::make_unique<TSelectPfad>();
             w->Titelzeile = QStringLiteral("Bitte wählen Sie das Datenverzeichnis der Liga aus.");
             // The system's temporary directory gives the dialog a path without needing a league
             // or a fixed folder on the machine.
             w->SetzePfad(QDir::tempPath());
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, false, hilfe::PfadAuswahl},
        {"TSelectSpieltag",
         [] {
             auto w = std::make_unique<TSelectSpieltag>();
             // The upper limit comes from the running season, which is why this row needs a league
             // while other selection dialogs here do not.
             w->SetzeMaxSpieltag(SaisonDaten.AnzahlSpieltage);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::SpieltagAuswahl},
        {"TSpielplanZusatzInfo",
         [] {
             auto w = std::make_unique<TSpielplanZusatzInfo>();
             // Matchdays count from 1, so this is the first of the season.
             w->SetzeSpieltag(1);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "SpeichernButton", true, true, 2100},
    };
}

}  // namespace fensterpruefung
