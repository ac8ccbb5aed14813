// The rows of the window check (FensterPruefungTest.cpp) for the match-detail editor and its dialogs,
// the match view and the recalculation, in alphabetical order of their classes.

#include "FensterPruefung.h"

#include <memory>
#include <optional>

#include "core/TSaisonDaten.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/GrabberDatenInfoForm.h"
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
    static TDetailpuffer puffer;
    puffer = TDetailpuffer{};
    puffer.SetzeSpieltag(1);
    puffer.SetzeSpielNummer(Spieltage[1].Paarungen[1].Spielnummer);
    LadeSpiel(puffer);
    BereiteSeiteVor(puffer, 1);
    return puffer;
}

}  // namespace

std::vector<Fenster> FensterMatchdetails() {
    return {
        {"TGrabberDatenInfo",
         [] {
             auto w = std::make_unique<TGrabberDatenInfo>(nullptr, QStringLiteral("Heim - Gast"));
             w->FuegeHinzu({QStringLiteral("Aufstellung"), 0, QStringLiteral("Name"), GrabberMeldungstext(1)});
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "ErledigtButton", false, true, hilfe::ImportPruefung},
        {"TStatistikNeuBerechnen", [] { return std::make_unique<TStatistikNeuBerechnen>(); }, "StartButton", true, true, 9010},
        {"TSpielpaarungAufstellung",
         [] {
             TDetailpuffer& p = ersterSpielPuffer();
             auto w = std::make_unique<TSpielpaarungAufstellung>(p);
             w->setWindowTitle(QStringLiteral("Spielerkader ") + p.Vereinsnamen[1]);
             w->VereinsNummer = p.Vereinsnummern[1];
             w->SpielDatum = p.Spieldatum;
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", false, true},
        {"TSpielpaarungAufstellungUebernehmen",
         [] {
             TDetailpuffer& p = ersterSpielPuffer();
             auto w = std::make_unique<TSpielpaarungAufstellungUebernehmen>();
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
             w->LigaExt = p.LigaExtensionen[1];
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "OkButton", true, true},
        {"TSpieltagTabelleBemerkung",
         [] {
             auto w = std::make_unique<TSpieltagTabelleBemerkung>();
             w->setWindowTitle(QStringLiteral("SpVgg Unterhaching - Schalke 04"));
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
    };
}

}  // namespace fensterpruefung
