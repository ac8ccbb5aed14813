// The rows of the window check (FensterPruefungTest.cpp) for the player windows, in alphabetical order
// of their classes.

#include "FensterPruefung.h"

#include <memory>
#include <cstring>
#include <span>
#include <vector>

#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "core/TTrainer.h"
#include "core/VereinsLookups.h"
#include "platform/Hilfe.h"
#include "players/MannschaftSpielerChronikForm.h"
#include "players/SaisonAuslaenderDetailForm.h"
#include "players/SaisonAuslaenderStatistikForm.h"
#include "players/SpielerDatenbankAendernForm.h"
#include "players/SpielerDatenbankLoeschenForm.h"
#include "players/SpielerEigentoreUeberblickForm.h"
#include "players/SpielerElfmeterUeberblickForm.h"
#include "players/SpielerGlobaleSucheForm.h"
#include "players/SpielerHistorieForm.h"
#include "players/SpielerNeuForm.h"
#include "players/SpielerPlatzverweiseUeberblickForm.h"
#include "players/SpielerSaisonInfoAnzeigenForm.h"
#include "players/SpielerkaderAndereLigaForm.h"
#include "players/SpielerkaderAnzeigenForm.h"
#include "players/SpielerkaderDatenbankForm.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/SpielerkaderLetzteSaisonForm.h"
#include "players/SpielertransferNeuForm.h"
#include "players/UebernahmeSpielerNationalitaetForm.h"
#include "players/UpdateImVereinAbForm.h"
#include "players/VerifyEingabeForm.h"

namespace fensterpruefung {

namespace {

// A player of the open season's squad with the open season as his first and last one, as the
// all-time lists hand him to the views of his incidents.
template <class Aufruf>
Aufruf ereignisAufruf() {
    // Aufruf cannot be deduced from an argument, so callers name it, as in
    // ereignisAufruf<SpielerElfmeterAufruf>(). Any type with the three members set below will do;
    // a common base class is not needed.
    Aufruf a;
    // The first squad entry sits at index 1. The squad has to be loaded and hold at least one
    // player, as nothing is checked here.
    a.SpielerNummer = Kader[1].SpielerNummer;
    // First and last season are the same, so the view covers a range of exactly one season, the
    // one now open.
    a.ErsteSaison = LigaControl.Saison.q();
    a.LetzteSaison = LigaControl.Saison.q();
    return a;
}

}  // namespace

// Some factories prepare shared program data before they build their window:
// TSpielerDatenbankAendern_EinSpieler and TVerifyEingabe_Modus1 refill SaisonSpieler,
// TSpielerNeu_Modus2 overwrites SpielerPuffer. They do not restore it, so a window that reads this
// data may depend on which rows were opened before. A new row should set up what it needs itself.
std::vector<Fenster> FensterPlayers() {
    return {
        {"TMannschaftSpielerChronik", [] { return std::make_unique<TMannschaftSpielerChronik>(); }, "SpielerHistorieButton",
         true, true, TMannschaftSpielerChronik::HilfeKontext},
        {"TSaisonAuslaenderDetail",
         [] {
             auto w = std::make_unique<TSaisonAuslaenderDetail>();
             // Nation and mode are both given before the window is handed over; this row does not
             // rely on a choice made in the statistics window.
             w->SetzeNation(QStringLiteral("BRD"));
             w->SetzeModus(1);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::NationalitaetenDetail},
        {"TSaisonAuslaenderStatistik",
         [] {
             auto w = std::make_unique<TSaisonAuslaenderStatistik>();
             w->SetzeModus(1);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::NationalitaetenStatistik},
        {"TSaisonAuslaenderStatistik_Liga",
         [] {
             auto w = std::make_unique<TSaisonAuslaenderStatistik>();
             // The same window as in the row before, in its second mode. Both rows share one help
             // constant, so the row name is what tells them apart.
             w->SetzeModus(2);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::NationalitaetenStatistik},
        {"TSpielerDatenbankAendern", [] { return std::make_unique<TSpielerDatenbankAendern>(); }, "SpeichernButton", true,
         true, 4050},
        {"TSpielerDatenbankAendern_EinSpieler",
         [] {
             // One player, as the global search hands him over.
             ClearSaisonSpieler();
             // The table has just been cleared, so entry 1 is its sole player. value() throws if
             // player 1 cannot be read, which stops the row instead of showing a window without a
             // player.
             SaisonSpieler[1] = LeseSpieler(1).value();
             auto w = std::make_unique<TSpielerDatenbankAendern>();
             // Set after the table is filled. This flag is the difference from the row above,
             // which builds the same class without preparing a player.
             w->SetzeEinSpieler(true);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "SpeichernButton", true, true, 4050},
        {"TSpielerDatenbankLoeschen", [] { return std::make_unique<TSpielerDatenbankLoeschen>(); }, "LoeschenButton", true,
         true, 4090},
        {"TSpielerEigentoreUeberblick",
         [] {
             auto w = std::make_unique<TSpielerEigentoreUeberblick>();
             // The same squad player and season go into the own goals, penalty and sending-off
             // views; the three rows differ in the call type alone. If the player has no such
             // incident in the season, the view has nothing to list.
             w->SetzeSpieler(ereignisAufruf<SpielerEigentoreAufruf>());
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::SpielerEigentoreUeberblick},
        {"TSpielerElfmeterUeberblick",
         [] {
             auto w = std::make_unique<TSpielerElfmeterUeberblick>();
             w->SetzeSpieler(ereignisAufruf<SpielerElfmeterAufruf>());
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::SpielerElfmeterUeberblick},
        {"TSpielerGlobaleSuche", [] { return std::make_unique<TSpielerGlobaleSuche>(); }, "SuchenButton", true, true, 4020},
        {"TSpielerHistorie",
         [] {
             auto w = std::make_unique<TSpielerHistorie>();
             // Unlike value(), value_or falls back to an empty player when the record cannot be
             // read, so the window opens all the same. The 0 stands where
             // TSpielerSaisonInfoAnzeigen below passes a club number.
             w->SetzeAufruf({LeseSpieler(1).value_or(TSpieler{}), 0});
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 4030},
        {"TSpielerNeu_Modus1",
         [] {
             auto w = std::make_unique<TSpielerNeu>();
             // Mode 1 is set without a player or a club, in contrast to mode 2 in the next row.
             w->SetzeModus(1);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "SpeichernButton", true, true, 4080},
        {"TSpielerNeu_Modus2",
         [] {
             // The first squad player, as the squad view hands him over for a change.
             SpielerPuffer = LeseSpieler(Kader[1].SpielerNummer).value();
             // Built after SpielerPuffer has been filled, because the player's data reaches the
             // window through that shared buffer and not through a setter.
             auto w = std::make_unique<TSpielerNeu>();
             // Club and player number come from the same squad entry, and SpielerPuffer was read
             // with that entry's player number. All three must keep using one index, or the window
             // would pair a player with the wrong club.
             w->SetzeVereinsNummer(Kader[1].VereinsNummer);
             w->SetzeAusgewaehlterSpieler(Kader[1].SpielerNummer);
             // The mode comes last, when club and player are known. Keep this order unless
             // SetzeModus is sure not to look at them.
             w->SetzeModus(2);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "SpeichernButton", true, true, 4080},
        {"TSpielerPlatzverweiseUeberblick",
         [] {
             auto w = std::make_unique<TSpielerPlatzverweiseUeberblick>();
             w->SetzeSpieler(ereignisAufruf<SpielerPlatzverweiseAufruf>());
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::SpielerPlatzverweiseUeberblick},
        {"TSpielerSaisonInfoAnzeigen",
         [] {
             auto w = std::make_unique<TSpielerSaisonInfoAnzeigen>();
             // The club is the first one of the running season. It is chosen independently of
             // player 1, who need not have played for it.
             w->SetzeAufruf({LeseSpieler(1).value_or(TSpieler{}), SaisonDaten.VereinsNummern[1]});
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, hilfe::SpielerSaisonInfo},
        {"TSpielerkaderAndereLiga", [] { return std::make_unique<TSpielerkaderAndereLiga>(); }, "SpeichernButton", true,
         true, 4060},
        {"TSpielerkaderAnzeigen", [] { return std::make_unique<TSpielerkaderAnzeigen>(); }, nullptr, true, true, 4000},
        {"TSpielerkaderAnzeigen_Verein",
         [] {
             auto w = std::make_unique<TSpielerkaderAnzeigen>();
             // The call names the club and where the window was opened from. This row and the next
             // differ in both: club 1 with KartenVerein, club 2 with LandesChampion.
             w->SetzeAufruf({SaisonDaten.VereinsNummern[1], KaderOeffner::KartenVerein});
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 4000},
        {"TSpielerkaderAnzeigen_LandesChampion",
         [] {
             auto w = std::make_unique<TSpielerkaderAnzeigen>();
             w->SetzeAufruf({SaisonDaten.VereinsNummern[2], KaderOeffner::LandesChampion});
             return std::unique_ptr<QWidget>(std::move(w));
         },
         nullptr, true, true, 4000},
        {"TSpielerkaderDatenbank", [] { return std::make_unique<TSpielerkaderDatenbank>(); }, "SpeichernButton", true, true,
         4010},
        {"TSpielerkaderDatenbank_Verein",
         [] {
             auto w = std::make_unique<TSpielerkaderDatenbank>();
             w->SetzeVereinsNummer(SaisonDaten.VereinsNummern[1]);
             // Club and search text are preset here, while the row before opens the same window
             // without either. One letter keeps the search broad enough to find players on most
             // data.
             w->SetzeSuchtext(QStringLiteral("M"));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "SpeichernButton", true, true, 4010},
        {"TSpielerkaderErweitern", [] { return std::make_unique<TSpielerkaderErweitern>(); }, nullptr, true, true,
         hilfe::SpielerkaderErweitern},
        {"TSpielerkaderLetzteSaison", [] { return std::make_unique<TSpielerkaderLetzteSaison>(); }, "SpeichernButton", true,
         true, 4070},
        {"TSpielertransferNeu", [] { return std::make_unique<TSpielertransferNeu>(); }, "SpeichernButton", true, true, 4040},
        // On the full data there are players to take over: Start is enabled and the default.
        {"TUebernahmeSpielerNationalitaet", [] { return std::make_unique<TUebernahmeSpielerNationalitaet>(); },
         "StartButton", true, true, 9000},
        {"TUpdateImVereinAb", [] { return std::make_unique<TUpdateImVereinAb>(); }, "StartButton", true, true, 9020},
        {"TVerifyEingabe_Modus1",
         [] {
             // Clearing comes first, so that players left by an earlier row or by the program do
             // not turn up in the list.
             ClearSaisonSpieler();
             // nr is both the record number in the player file and the index in the table: player
             // 2 goes to entry 2. The file needs its first three players, since value() throws on
             // one that cannot be read.
             for (std::uint16_t nr = 1; nr <= 3; ++nr) SaisonSpieler[nr] = LeseSpieler(nr).value();
             auto w = std::make_unique<TVerifyEingabe>();
             w->SetzeModus(1);
             w->SetzeNamenText(VereinsName(SaisonDaten.VereinsNummern[1]));
             // The span runs over the whole table from begin() to end(), not just over the three
             // entries filled above. The window therefore also receives the cleared entries,
             // whereas the trainer list below comes with a count.
             w->LadeSpielerListe(std::span<const TSpieler>(SaisonSpieler.begin(), SaisonSpieler.end()));
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "ListeButton", true, true, hilfe::DuplikatAuswahl},
        {"TVerifyEingabe_Modus5",
         [] {
             // Three elements for two trainers: the list counts from 1 and element 0 stays unused.
             std::vector<TTrainer> trainer(3);
             for (std::size_t i = 1; i < trainer.size(); ++i) {
                 // Sets the record's raw bytes to zero, and so has to stand before the
                 // assignments, which it would otherwise wipe out. The cast to void* tells the
                 // compiler that overwriting a class object is intended. This holds only while
                 // TTrainer is a plain record that owns no memory.
                 std::memset(static_cast<void*>(&trainer[i]), 0, sizeof(TTrainer));
                 // The trainer number equals the index, so the two entries get 1 and 2 and can be
                 // told apart.
                 trainer[i].TrainerNummer = static_cast<std::uint16_t>(i);
                 // The conditions here and below know two cases, i == 1 and the rest. With a
                 // longer list, entry 3 would repeat the names of entry 2 under another number.
                 trainer[i].Nachname = i == 1 ? "Rehhagel" : "Hitzfeld";
                 trainer[i].Vorname = i == 1 ? "Otto" : "Ottmar";
                 trainer[i].Geburtsdatum = i == 1 ? "09081938" : "12011949";
             }
             auto w = std::make_unique<TVerifyEingabe>();
             w->SetzeModus(5);
             // The 2 is the number of filled entries, one less than the size of the vector because
             // element 0 does not count. Change it together with the size above.
             w->LadeTrainerListe(trainer, 2);
             return std::unique_ptr<QWidget>(std::move(w));
         },
         "EingabeButton", true, true, hilfe::DuplikatAuswahl},
    };
}

}  // namespace fensterpruefung
