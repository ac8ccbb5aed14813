// The rows of the window check (FensterPruefungTest.cpp) for the match-detail editor and its dialogs,
// the match view and the recalculation, in alphabetical order of their classes.

#include "FensterPruefung.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/TSaisonDaten.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/GrabberDatenInfoForm.h"
#include "matchdetails/SpielAnsicht.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungAufstellungUebernehmenForm.h"
#include "matchdetails/SpielpaarungAuswechslungForm.h"
#include "matchdetails/SpielpaarungBemerkungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "matchdetails/SpielpaarungTrainerForm.h"
#include "matchdetails/SpieltagTabelleBemerkungForm.h"
#include "matchdetails/SpieltagTabelleDetailForm.h"
#include "matchdetails/StatistikNeuBerechnenForm.h"
#include "platform/Hilfe.h"

namespace fensterpruefung {

namespace {

// The working copy of the open season's first match, as the editor holds it for its dialogs.
TDetailpuffer& ersterSpielPuffer() {
    // One buffer serves the dialog rows and is returned by reference, so it has to outlive the
    // call. Each call fills it anew, which means that a dialog from an earlier row must not be
    // relied on once another row has been opened.
    static TDetailpuffer puffer;
    // Starts from an empty buffer, so changes an earlier dialog made to the shared one do not leak
    // into the next window.
    puffer = TDetailpuffer{};
    puffer.SetzeSpieltag(1);
    // LadeSpiel gets nothing but the buffer, so matchday and match number have to be in it first.
    // The number is the match's own Spielnummer, not its position 1 in the matchday.
    puffer.SetzeSpielNummer(Spieltage[1].Paarungen[1].Spielnummer);
    LadeSpiel(puffer);
    // Comes after loading, since it works on the loaded match. The 1 is the same index the rows
    // below use for club name, club number and line-up.
    BereiteSeiteVor(puffer, 1);
    return puffer;
}

// The played match whose view holds the most, found in the running season's data: the one with
// the most rows of line-ups, substitutions, goals and cautions (the first of equals).
std::pair<int, std::uint16_t> VollstesSpiel() {
    // The fallback is the first match of matchday 1. It is returned when no match has been played
    // or none of the played ones has a row to count.
    std::pair<int, std::uint16_t> vollstes{1, Spieltage[1].Paarungen[1].Spielnummer};
    std::size_t meiste = 0;
    // Matchdays and matches count from 1 and both upper bounds are included. With a current
    // matchday of 0 the loop does not run and the fallback stands.
    for (int d = 1; d <= SaisonDaten.AktuellerSpieltag; ++d) {
        for (int k = 1; k <= SaisonDaten.SpieleProSpieltag; ++k) {
            const TSpielpaarung& paarung = Spieltage[d].Paarungen[k];
            // Skipping comes before loading, so the costly part is done for played matches alone.
            if (paarung.Spielstatus != 1) continue;
            // A fresh view per match, so that rows of the match before cannot be counted again.
            TSpielAnsicht ansicht;
            ansicht.Spieltag = static_cast<std::uint16_t>(d);
            ansicht.SpielNummer = paarung.Spielnummer;
            // Lade takes no arguments and works from the two fields set above, so they have to be
            // filled first.
            ansicht.Lade();
            // Goals and cards count by the size of their lists, the fields of the line-up and the
            // bench by whether they hold text. A match with 3 goals, 4 cards, 22 filled fields and
            // 6 filled bench entries comes to 35.
            std::size_t zeilen = ansicht.Tore.size() + ansicht.Karten.size();
            for (const auto& [tag, feld] : ansicht.Spielfeld) zeilen += feld.Text.isEmpty() ? 0 : 1;
            for (const auto& [tag, wechsel] : ansicht.Bank) zeilen += wechsel.Text.isEmpty() ? 0 : 1;
            // Strictly greater keeps the earlier match on a tie: counts of 30, 35 and 35 give the
            // second match. A count of 0 never replaces the fallback.
            if (zeilen > meiste) {
                meiste = zeilen;
                // Keeps the match number rather than the loop index k, because the windows look a
                // match up by that number.
                vollstes = {d, paarung.Spielnummer};
            }
        }
    }
    return vollstes;
}

}  // namespace

// The dialog rows that need a match call ersterSpielPuffer themselves, so each can be opened alone
// and in any order. The open season must be loaded before a factory runs, as matchday 1 and its
// first match are read without a check.
std::vector<Fenster> FensterMatchdetails() {
    return {
        {"TGrabberDatenInfo",
         [] {
             auto w = std::make_unique<TGrabberDatenInfo>(nullptr, QStringLiteral("Heim - Gast"));
             // One entry, so that the window has a line to show; its text comes from the program's
             // own message number 1.
             w->FuegeHinzu({QStringLiteral("Aufstellung"), 0, QStringLiteral("Name"), GrabberMeldungstext(1)});
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "ErledigtButton", false, true, hilfe::ImportPruefung},
        {"TStatistikNeuBerechnen", [] { return std::make_unique<TStatistikNeuBerechnen>(); }, "StartButton", true, true, 9010},
        {"TSpielpaarungAufstellung",
         [] {
             // A reference, so the dialog is built on the long-lived buffer. A copy made here
             // would end with the lambda.
             TDetailpuffer& p = ersterSpielPuffer();
             auto w = std::make_unique<TSpielpaarungAufstellung>(p);
             w->setWindowTitle(QStringLiteral("Spielerkader ") + p.Vereinsnamen[1]);
             // Title, club number and the buffer's other club fields are all taken at index 1;
             // mixing indices would show one club's name over the other club's players.
             w->VereinsNummer = p.Vereinsnummern[1];
             w->SpielDatum = p.Spieldatum;
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", false, true},
        {"TSpielpaarungAufstellungUebernehmen",
         [] {
             TDetailpuffer& p = ersterSpielPuffer();
             auto w = std::make_unique<TSpielpaarungAufstellungUebernehmen>();
             // This dialog gets single values instead of the buffer. They are matched by position:
             // the name of club 1, its number twice, then the number of club 2. Swapped numbers
             // would still compile, so check the order against the structure when it changes.
             w->SetzeAufruf({p.Vereinsnamen[1], p.Vereinsnummern[1], p.Vereinsnummern[1], p.Vereinsnummern[2],
                             std::nullopt});
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "UebernehmenButton", true, true},
        {"TSpielpaarungAuswechslung",
         [] {
             TDetailpuffer& p = ersterSpielPuffer();
             auto w = std::make_unique<TSpielpaarungAuswechslung>(p);
             w->setWindowTitle(QStringLiteral("Auswechslung ") + p.Vereinsnamen[1]);
             w->VereinsNummer = p.Vereinsnummern[1];
             w->SpielDatum = p.Spieldatum;
             // The player to be replaced is the first entry in the line-up of club 1, so title,
             // club and player belong together.
             w->AusgewechselterSpieler = p.Aufstellung[1].Spieler[1];
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, true},
        {"TSpielpaarungBemerkung",
         [] {
             TDetailpuffer& p = ersterSpielPuffer();
             auto w = std::make_unique<TSpielpaarungBemerkung>(p);
             w->SpielDatum = p.Spieldatum;
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, true, 5020},
        {"TSpielpaarungDetail",
         [] {
             auto w = std::make_unique<TSpielpaarungDetail>();
             SpielDetailAufruf aufruf;
             aufruf.Spieltag = 1;
             // The editor gets matchday and match number instead of the prepared buffer, so this
             // row does not touch the shared one.
             aufruf.SpielNummer = Spieltage[1].Paarungen[1].Spielnummer;
             w->SetzeAufruf(aufruf);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "SpeichernButton", true, true, 5010},
        {"TSpielpaarungTorschVerw",
         [] {
             TDetailpuffer& p = ersterSpielPuffer();
             auto w = std::make_unique<TSpielpaarungTorschVerw>(p);
             w->setWindowTitle(QStringLiteral("Verwarnung ") + p.Vereinsnamen[1]);
             w->VereinsNummer = p.Vereinsnummern[1];
             w->SpielDatum = p.Spieldatum;
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, true},
        {"TSpielpaarungTrainer",
         [] {
             TDetailpuffer& p = ersterSpielPuffer();
             auto w = std::make_unique<TSpielpaarungTrainer>(p);
             w->setWindowTitle(QStringLiteral("Trainer ") + p.Vereinsnamen[1]);
             w->VereinsNummer = p.Vereinsnummern[1];
             // In place of the match date the trainer dialog gets the league extension, again of
             // club 1.
             w->LigaExt = p.LigaExtensionen[1];
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, true},
        {"TSpieltagTabelleBemerkung",
         [] {
             auto w = std::make_unique<TSpieltagTabelleBemerkung>();
             w->setWindowTitle(QStringLiteral("SpVgg Unterhaching - Schalke 04"));
             // Fixed names, so this row needs no match from the data. The names are set apart from
             // the window title above and have to agree with it.
             w->SetzeMannschaftsnamen(QStringLiteral("SpVgg Unterhaching"), QStringLiteral("Schalke 04"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, false, hilfe::SpielAnsichtBemerkungen},
        {"TSpieltagTabelleDetail",
         [] {
             auto w = std::make_unique<TSpieltagTabelleDetail>();
             w->Spieltag = 1;
             w->SpielNummer = Spieltage[1].Paarungen[1].Spielnummer;
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "DruckenButton", true, true, hilfe::SpielAnsicht},
        {"TSpieltagTabelleDetail_VollstesSpiel",
         [] {
             auto w = std::make_unique<TSpieltagTabelleDetail>();
             // The search runs when the row is opened and loads each played match once, so this
             // window takes longer to appear than the one before it. Its result depends on the
             // season that is loaded then.
             const auto [spieltag, spielNummer] = VollstesSpiel();
             // VollstesSpiel counts in int while the field is narrower; the value is at least 1
             // and at most the current matchday, so nothing is lost.
             w->Spieltag = static_cast<std::uint16_t>(spieltag);
             w->SpielNummer = spielNummer;
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "DruckenButton", true, true, hilfe::SpielAnsicht},
    };
}

}  // namespace fensterpruefung
