// The check every window of the program passes, at 9 and at 12 point:
//  - it fits a screen of 1024 x 768;
//  - no label, button or group caption is cut (each is at least as large as its text needs, and
//    no label or button caption is shortened with "…"), a dialog is at least as wide as its caption, and every
//    text in a visible string grid fits its column;
//  - every visible string grid shows its columns and the rows it is meant to show (its row
//    limit, or all of its rows when it has none or fewer), without a scroll bar, as long as the
//    window has not reached 1024 x 768;
//  - every picture a string grid draws into a cell shows something (crests, trend arrows, cards);
//  - no label or title of a chart axis is shortened;
//  - the default button is the window's OK (or there is none where the window has no OK);
//  - every enabled input is reached with Tab (of a group of radio buttons one member);
//  - a modal dialog closes with Escape and reports Cancel.
//
// A new window adds one row to `kFenster` below, in alphabetical order of its class:
//
//     {"TSelectDrucken6", [] { return std::make_unique<TSelectDrucken6>(); }, "OkButton"},
//
// the factory creates the window with the inputs its callers set before showing it. A window
// that needs a league on disk sets `.liga = true`: the season of a generated league (TestLiga)
// is then open while the factory runs, with FEDRANO_HOME on the league's program directory.
// `.standardKnopf` is nullptr for a window without a default button, `.modal` false for a
// window that is not a modal dialog (the main window, the wait box); `.hilfe` is the window's
// help context, which F1 must show (-1: the window has no page of the help); `.saisons` the
// number of seasons of the generated league (a view over seasons needs more than one).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <climits>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <vector>

#include "clubs/GlobaleMannschaftsSucheForm.h"
#include "clubs/LigaSaisongrafikForm.h"
#include "clubs/MaNameAenderungForm.h"
#include "clubs/MannschaftErfolgsstatistikForm.h"
#include "clubs/MannschaftErfolgsueberblickForm.h"
#include "clubs/MannschaftErgebnisChronikForm.h"
#include "clubs/MannschaftLigaLoeschenForm.h"
#include "clubs/MannschaftSaisonUeberblickForm.h"
#include "clubs/MannschaftdatenAendernForm.h"
#include "clubs/SaisonMannschaftZurueckziehenForm.h"
#include "coaches/TrainerAndereLigaForm.h"
#include "coaches/TrainerDatenbankForm.h"
#include "coaches/TrainerErfolgeNeuForm.h"
#include "coaches/TrainerErfolgsstatistikForm.h"
#include "coaches/TrainerGegenVereinForm.h"
#include "coaches/TrainerGlobaleSucheForm.h"
#include "coaches/TrainerHistorieForm.h"
#include "coaches/TrainerInformationForm.h"
#include "coaches/TrainerLaengsteAmtszeitForm.h"
#include "coaches/TrainerLoeschenForm.h"
#include "coaches/TrainerNationalUeberblickForm.h"
#include "coaches/TrainerNeuForm.h"
#include "coaches/TrainerSaisonEntlassungenForm.h"
#include "coaches/TrainerSaisonForm.h"
#include "coaches/TrainerSelectForm.h"
#include "coaches/TrainerStationDetailForm.h"
#include "coaches/TrainerdatenAendernForm.h"
#include "coaches/TrainerdatenErweiternForm.h"
#include "coaches/VereinsTrainerChronikForm.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TNationaleChampionClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "core/TTrainer.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "history/LigaHistorieForm.h"
#include "history/LigaHistoryGrafikForm.h"
#include "history/LigaHoechstenSiegeForm.h"
#include "history/LigaHoechstenSiegeVereinForm.h"
#include "history/LigaMeistenEigentoreForm.h"
#include "history/LigaMeistenElfmeterForm.h"
#include "history/LigaMeistenPlatzverweiseForm.h"
#include "history/LigaMeistenSaisonToreForm.h"
#include "history/LigaRecordSpielerToreForm.h"
#include "history/LigaSiegesserieVereinForm.h"
#include "history/LigaSiegesserienForm.h"
#include "history/LigaSpielerJungAltForm.h"
#include "history/LigaSportgerichtsurteileForm.h"
#include "history/LigaTorschuetzenkoenigeForm.h"
#include "history/VereinsHistorieForm.h"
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
#include "platform/HilfeFenster.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "players/MannschaftSpielerChronikForm.h"
#include "players/SaisonAuslaenderDetailForm.h"
#include "players/SaisonAuslaenderStatistikForm.h"
#include "players/SpielerDatenbankAendernForm.h"
#include "players/SpielerDatenbankLoeschenForm.h"
#include "players/SpielerGlobaleSucheForm.h"
#include "players/SpielerEigentoreUeberblickForm.h"
#include "players/SpielerElfmeterUeberblickForm.h"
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
#include "referees/GlobaleSchiedsrichterSucheForm.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterAndereLigaForm.h"
#include "referees/SchiedsrichterDatenbankForm.h"
#include "referees/SchiedsrichterErweiternForm.h"
#include "referees/SchiedsrichterGepfiffeneSpieleVereinForm.h"
#include "referees/SchiedsrichterInformation.h"
#include "referees/SchiedsrichterInformationForm.h"
#include "referees/SchiedsrichterLoeschenForm.h"
#include "referees/SchiedsrichterNeuForm.h"
#include "referees/SchiedsrichterPlatzverweiseForm.h"
#include "referees/SchiedsrichterSaisonEinsaetzeForm.h"
#include "referees/SchiedsrichterSaisonInfoForm.h"
#include "referees/SchiedsrichterSelectForm.h"
#include "referees/SchiedsrichterVereinEinsatzForm.h"
#include "referees/SchiedsrichterZusatzInfoForm.h"
#include "results/EwigeTabelleForm.h"
#include "results/KreuztabelleForm.h"
#include "results/LigaNachholspieleUeberblickForm.h"
#include "results/SaisonRestprogrammForm.h"
#include "results/SaisonSpielplanAnzeigenForm.h"
#include "results/SaisonSpielplanMannschaftForm.h"
#include "results/SaisonTabellenVergleichAuswahlForm.h"
#include "results/SaisonTabellenVergleichGrafikForm.h"
#include "results/SpieltagErgebnisseForm.h"
#include "results/SpieltagNachholspieleForm.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "results/SpieltagTorschuetzenlisteForm.h"
#include "results/TabellengrafikForm.h"
#include "seasonextras/InternationaleWettbewerbeAddForm.h"
#include "seasonextras/InternationaleWettbewerbeForm.h"
#include "seasonextras/InternationaleWettbewerbeVereinForm.h"
#include "seasonextras/LandesChampionAddForm.h"
#include "seasonextras/LandesChampionForm.h"
#include "seasonextras/RelegationsspieleForm.h"
#include "seasonextras/SaisonBonuspunkteAddForm.h"
#include "seasonextras/SaisonBonuspunkteForm.h"
#include "seasonextras/SaisonMannschaftStatusForm.h"
#include "seasonextras/SaisonSportgerichtAddForm.h"
#include "seasonextras/SaisonSportgerichtForm.h"
#include "seasonextras/SaisonVerwarnungenVereinAddForm.h"
#include "seasonextras/SaisonVerwarnungenVereinDetailForm.h"
#include "seasonextras/SaisonVerwarnungenVereinForm.h"
#include "seasonextras/SelectDrucken5Form.h"
#include "seasonstats/SaisonElfmeterListeForm.h"
#include "seasonstats/SaisonElfmeterheldenForm.h"
#include "seasonstats/SaisonElfmeterschuetzenVereinForm.h"
#include "seasonstats/SaisonGehalteneElfmeterForm.h"
#include "seasonstats/SaisonKartenMannschaftForm.h"
#include "seasonstats/SaisonKartenSpielerForm.h"
#include "seasonstats/SaisonSpieltagUeberblickForm.h"
#include "seasonstats/SaisonStatistikGrafikForm.h"
#include "seasonstats/SaisonToreMinutenTaktForm.h"
#include "seasonstats/SaisonZuschauerMannschaftForm.h"
#include "seasonstats/SaisonZuschauerTabelleForm.h"
#include "seasonstats/SaisonZuschauerUeberblickForm.h"
#include "seasonstats/SpieltagStatistikGrafikForm.h"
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
#include "support/HilfeAttrappe.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

struct Fenster {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> erzeuge;
    const char* standardKnopf = "OkButton";
    bool modal = true;
    bool liga = false;
    int hilfe = -1;
    int saisons = 1;
};

template <class T>
std::unique_ptr<QWidget> mitTitel(const QString& titel) {
    auto w = std::make_unique<T>();
    w->setWindowTitle(titel);
    return w;
}

// A player of the open season's squad with the open season as his first and last one, as the
// all-time lists hand him to the views of his incidents.
template <class Aufruf>
Aufruf ereignisAufruf() {
    Aufruf a;
    a.SpielerNummer = Kader[1].SpielerNummer;
    a.ErsteSaison = LigaControl.Saison.q();
    a.LetzteSaison = LigaControl.Saison.q();
    return a;
}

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

// Twenty seasons of a league's goals, as a history view hands them to its chart.
class ToreHistorie : public LigaHistoryGrafikQuelle {
public:
    int GrafikZeilenanzahl() const override { return 20; }
    LigaHistoryQuellZeile GrafikZeile(int k) const override { return {QString::number(1980 + k), {}, 40 + k, k % 5, k % 3}; }
};

const Fenster kFenster[] = {
    {"HilfeFenster",
     [] {
         auto w = std::make_unique<HilfeFenster>();
         w->zeigeKontext(hilfe::Inhalt);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, false},
    {"TEwigeTabelle", [] { return std::make_unique<TEwigeTabelle>(); }, nullptr, true, true, 5040},
    {"TInfo",
     [] {
         auto w = std::make_unique<TInfo>();
         w->RichteAlsInfoEin();
         return std::unique_ptr<QWidget>(std::move(w));
     }},
    {"TInternationaleWettbewerbe", [] { return std::make_unique<TInternationaleWettbewerbe>(); }, nullptr, true, true,
     2160},
    {"TInternationaleWettbewerbeAdd", [] { return std::make_unique<TInternationaleWettbewerbeAdd>(); },
     "SpeichernButton", true, true, 2170},
    {"TInternationaleWettbewerbeVerein", [] { return std::make_unique<TInternationaleWettbewerbeVerein>(); }, nullptr,
     true, true, 6145},
    {"TKreuztabelle", [] { return std::make_unique<TKreuztabelle>(); }, nullptr, true, true, hilfe::Kreuztabelle},
    {"TLandesChampion",
     [] {
         // Twelve cup winners: more than the list shows at a minimum, and no "none found" box.
         TNationaleChampion store(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
         for (int jahr = 1991; jahr <= 2002; ++jahr) {
             TChampionEintrag t = TNationaleChampion::LeererEintrag();
             t.Satzart = 'S';
             t.Titelart = TNationaleChampion::Pokalsieger;
             t.VonHand = 1;
             t.Jahr = std::to_string(jahr);
             t.Verein = Mannschaften[1 + jahr % 5].VereinsNummer;
             store.Hinzufuegen(t);
         }
         auto w = std::make_unique<TLandesChampion>();
         w->Titelart = QStringLiteral("Pokalsieger");
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 6180},
    {"TLandesChampionAdd",
     [] {
         static std::unique_ptr<TNationaleChampion> store;
         store = std::make_unique<TNationaleChampion>(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
         return std::unique_ptr<QWidget>(std::make_unique<TLandesChampionAdd>(*store, QStringLiteral("Meister")));
     },
     "SpeichernButton", true, true, 6170},
    {"TLigaAendern", [] { return std::make_unique<TLigaAendern>(); }, "SpeichernButton", true, true},
    {"TLigaElfmeterHistory", [] { return std::make_unique<TLigaElfmeterHistory>(); }, nullptr, true, true, 6000},
    {"TLigaElfmeterHistoryVerein", [] { return std::make_unique<TLigaElfmeterHistoryVerein>(); }, nullptr, true, true,
     6010},
    {"TLigaHaupt", [] { return std::make_unique<TLigaHaupt>(); }, nullptr, false, true, hilfe::Inhalt},
    {"TLigaHistoryGrafik",
     [] {
         static const ToreHistorie historie;
         auto w = std::make_unique<TLigaHistoryGrafik>(historie);
         w->SetzeModus(4);
         w->SetzeLiga(LigaControl.LigaName.q());
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, hilfe::LigaHistoryGrafik},
    {"TLigaHoechstenSiege", [] { return std::make_unique<TLigaHoechstenSiege>(); }, nullptr, true, true, 6020, 3},
    {"TLigaHoechstenSiegeVerein", [] { return std::make_unique<TLigaHoechstenSiegeVerein>(); }, nullptr, true, true,
     6030, 3},
    {"TLigaKartenHistory", [] { return std::make_unique<TLigaKartenHistory>(); }, nullptr, true, true, 6040},
    {"TLigaKartenHistoryVerein", [] { return std::make_unique<TLigaKartenHistoryVerein>(); }, nullptr, true, true,
     6050},
    {"TLigaLoeschen", [] { return std::make_unique<TLigaLoeschen>(); }, "LoeschenButton", true, true},
    {"TLigaMeistenEigentore", [] { return std::make_unique<TLigaMeistenEigentore>(); }, nullptr, true, true, 6370},
    {"TLigaMeistenElfmeter_Modus1",
     [] {
         auto w = std::make_unique<TLigaMeistenElfmeter>();
         w->SetzeModus(1);
         return w;
     },
     nullptr, true, true, 6420},
    {"TLigaMeistenElfmeter_Modus2",
     [] {
         auto w = std::make_unique<TLigaMeistenElfmeter>();
         w->SetzeModus(2);
         return w;
     },
     nullptr, true, true, 6410},
    {"TLigaMeistenPlatzverweise", [] { return std::make_unique<TLigaMeistenPlatzverweise>(); }, nullptr, true, true,
     6380},
    {"TLigaMeistenSaisonTore", [] { return std::make_unique<TLigaMeistenSaisonTore>(); }, nullptr, true, true, 6120},
    {"TLigaNachholspieleUeberblick", [] { return std::make_unique<TLigaNachholspieleUeberblick>(); }, nullptr, true,
     true},
    {"TLigaNeu", [] { return std::make_unique<TLigaNeu>(); }, "SpeichernButton", true, true},
    {"TLigaRecordSpielerTore_Modus1",
     [] {
         auto w = std::make_unique<TLigaRecordSpielerTore>();
         w->SetzeModus(RekordModus::Spiele);
         w->SetzeTitel(QStringLiteral("Die Rekordspieler"));
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 6390},
    {"TLigaRecordSpielerTore_Modus2",
     [] {
         auto w = std::make_unique<TLigaRecordSpielerTore>();
         w->SetzeModus(RekordModus::Tore);
         w->SetzeTitel(QStringLiteral("Die Rekordtorjäger"));
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 6400},
    {"TLigaSiegesserieVerein", [] { return std::make_unique<TLigaSiegesserieVerein>(); }, nullptr, true, true, 6070,
     3},
    {"TLigaSiegesserien", [] { return std::make_unique<TLigaSiegesserien>(); }, nullptr, true, true, 6060, 3},
    {"TLigaSpielerJungAlt_Modus1",
     [] {
         auto w = std::make_unique<TLigaSpielerJungAlt>();
         w->SetzeModus(JungAltModus::Aelteste);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 6350},
    {"TLigaSpielerJungAlt_Modus2",
     [] {
         auto w = std::make_unique<TLigaSpielerJungAlt>();
         w->SetzeModus(JungAltModus::Juengste);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 6360},
    {"TLigaSportsgerichtsurteile", [] { return std::make_unique<TLigaSportsgerichtsurteile>(); }, nullptr, true, true,
     6080, 3},
    {"TLigaTorschuetzenkoenige", [] { return std::make_unique<TLigaTorschuetzenkoenige>(); }, nullptr, true, true,
     6110},
    {"TLigaToreHistory", [] { return std::make_unique<TLigaToreHistory>(); }, nullptr, true, true, 6090},
    {"TLigaToreHistoryVerein", [] { return std::make_unique<TLigaToreHistoryVerein>(); }, nullptr, true, true, 6100},
    {"TLigaZuschauerHistory", [] { return std::make_unique<TLigaZuschauerHistory>(); }, nullptr, true, true, 6130},
    {"TLigaZuschauerHistoryVerein", [] { return std::make_unique<TLigaZuschauerHistoryVerein>(); }, nullptr, true,
     true, 6140},
    {"TMannschaftNeu", [] { return std::make_unique<TMannschaftNeu>(); }, "OkButton", true, true, 8070},
    {"TLigaSaisongrafik",
     [] {
         // The league history of the first club, as its season overview hands it over.
         static TSaisonUeberblick ueberblick;
         ueberblick = TSaisonUeberblick{};
         {
             KontextWache wache;
             ueberblick.NeuerVerein(SaisonDaten.VereinsNummern[1], VereinsName(SaisonDaten.VereinsNummern[1]));
             ueberblick.LadeSaisonsDerLiga();
             wache.beende();
         }
         SortiereSaisons(ueberblick.Zeilen, false);
         auto w = std::make_unique<TLigaSaisongrafik>(ueberblick.Zeilen);
         w->SetzeVereinsName(ueberblick.VereinsEintrag);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, -1, 3},
    {"TMannschaftErfolgsstatistik", [] { return std::make_unique<TMannschaftErfolgsstatistik>(); }, nullptr, true,
     true, 8010},
    {"TMannschaftErfolgsueberblick", [] { return std::make_unique<TMannschaftErfolgsueberblick>(); }, nullptr, true,
     true, 8020},
    {"TMannschaftSaisonUeberblick",
     [] {
         auto w = std::make_unique<TMannschaftSaisonUeberblick>();
         w->SetzeVorgabeVerein(VereinsName(SaisonDaten.VereinsNummern[1]));
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 8080, 3},
    {"TMannschaftSpielerChronik", [] { return std::make_unique<TMannschaftSpielerChronik>(); }, "SpielerHistorieButton",
     true, true, TMannschaftSpielerChronik::HilfeKontext},
    {"TGlobaleMannschaftsSuche", [] { return std::make_unique<TGlobaleMannschaftsSuche>(); }, "SuchenButton", true, true,
     8040},
    {"TGlobaleSchiedsrichterSuche", [] { return std::make_unique<TGlobaleSchiedsrichterSuche>(); }, "SuchenButton",
     true, true, 3050},
    {"TGrabberDatenInfo",
     [] {
         auto w = std::make_unique<TGrabberDatenInfo>(nullptr, QStringLiteral("Heim - Gast"));
         w->FuegeHinzu({QStringLiteral("Aufstellung"), 0, QStringLiteral("Name"), GrabberMeldungstext(1)});
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "ErledigtButton", false, true, hilfe::ImportPruefung},
    {"TMannschaftErgebnisChronik",
     [] {
         auto w = std::make_unique<TMannschaftErgebnisChronik>();
         w->SetzeVereine(SaisonDaten.VereinsNummern[1], SaisonDaten.VereinsNummern[2]);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "SuchenButton", true, true, 8030, 3},
    {"TMaNameAenderung", [] { return std::make_unique<TMaNameAenderung>(); }, "OkButton", true, true, 8060},
    {"TStatistikNeuBerechnen", [] { return std::make_unique<TStatistikNeuBerechnen>(); }, "StartButton", true, true, 9010},
    {"TSaisonMannschaftZurueckziehen", [] { return std::make_unique<TSaisonMannschaftZurueckziehen>(); }, "OkButton", true, true, 8090},
    {"TMannschaftdatenAendern", [] { return std::make_unique<TMannschaftdatenAendern>(); }, "SpeichernButton", true, true, 8000},
    {"TMannschaftLigaLoeschen", [] { return std::make_unique<TMannschaftLigaLoeschen>(); }, "LoeschenButton", true, true, 8050},
    {"TMyDate",
     [] {
         auto w = std::make_unique<TMyDate>();
         w->VorgabeJahr = 2004;
         w->SetzeUeberschrift(QStringLiteral("Spieltag 12"), QStringLiteral("Schalke 04 - SpVgg Unterhaching"));
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "OkButton", true, false, hilfe::Datum},
    {"TNachrichtenBox1",
     [] {
         auto w = std::make_unique<TNachrichtenBox1>();
         w->SetzeText(
             QStringLiteral("Die Spieler werden in die Liga neu aufgenommen.\rBitte haben Sie einen Moment Geduld!"));
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, false},
    {"TSaisonAendern", [] { return std::make_unique<TSaisonAendern>(); }, "OkayButton", true, true, 2000},
    {"TRelegationsspiele", [] { return std::make_unique<TRelegationsspiele>(); }, "SpeichernButton", true, true, 2040},
    {"TSaisonAuslaenderDetail",
     [] {
         auto w = std::make_unique<TSaisonAuslaenderDetail>();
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
         w->SetzeModus(2);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, hilfe::NationalitaetenStatistik},
    {"TSaisonBonuspunkte", [] { return std::make_unique<TSaisonBonuspunkte>(); }, nullptr, true, true, 2180},
    {"TSaisonBonuspunkteAdd", [] { return std::make_unique<TSaisonBonuspunkteAdd>(); }, "SpeichernButton", true, true,
     2190},
    {"TSaisonElfmeterhelden",
     [] {
         auto w = std::make_unique<TSaisonElfmeterhelden>();
         w->SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
         return w;
     },
     nullptr, true, true, 6190},
    {"TSaisonElfmeterschuetzenVerein", [] { return std::make_unique<TSaisonElfmeterschuetzenVerein>(); }, nullptr,
     true, true, 6220},
    {"TSaisonElfmeterUeberblick", [] { return std::make_unique<TSaisonElfmeterUeberblick>(); }, nullptr, true, true, 6200},
    {"TSaisonGehalteneElfmeterUeberblick", [] { return std::make_unique<TSaisonGehalteneElfmeterUeberblick>(); },
     nullptr, true, true, 10100},
    {"TSaisonKartenMannschaftUeberblick", [] { return std::make_unique<TSaisonKartenMannschaftUeberblick>(); },
     nullptr, true, true, 6250},
    {"TSaisonKartenSpieler",
     [] {
         auto w = std::make_unique<TSaisonKartenSpieler>();
         w->SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
         return w;
     },
     nullptr, true, true, 6260},
    {"TSaisonKartenUeberblick", [] { return std::make_unique<TSaisonKartenUeberblick>(); }, nullptr, true, true, 6270},
    {"TSaisonMannschaftAuswahl", [] { return std::make_unique<TSaisonMannschaftAuswahl>(); }, "Ok_Button", true, true,
     2140},
    {"TSaisonMannschaftStatus", [] { return std::make_unique<TSaisonMannschaftStatus>(); }, "OkButton", true, true,
     2010},
    {"TSaisonNeu", [] { return std::make_unique<TSaisonNeu>(); }, "MannschaftButton", true, true, 2020},
    {"TSaisonOeffnen", [] { return std::make_unique<TSaisonOeffnen>(); }, "OkButton", true, true, 2030},
    {"TSaisonRestprogramm", [] { return std::make_unique<TSaisonRestprogramm>(); }, nullptr, true, true, 2050},
    {"TSaisonSpielplan", [] { return mitTitel<TSaisonSpielplan>(QStringLiteral("Spielplan ändern")); }, "OkButton",
     true, true, 2060},
    {"TSaisonSpielplanAnzeigen",
     [] {
         auto w = std::make_unique<TSaisonSpielplanAnzeigen>();
         w->SetzeSpieltag(1);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, hilfe::SpielplanAnzeigen},
    {"TSaisonSpielplanMannschaft",
     [] {
         auto w = std::make_unique<TSaisonSpielplanMannschaft>();
         w->SetzeVorauswahlVerein(SaisonDaten.VereinsNummern[1]);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 2090},
    {"TSaisonStatistikGrafik",
     [] {
         // The first club's list, computed as its spectators view computes it.
         static SaisonZuschauerMannschaft liste;
         const std::uint16_t verein = SaisonDaten.VereinsNummern[1];
         {
             const KontextWache wache;
             liste.Berechne(verein);
         }
         return std::make_unique<TSaisonStatistikGrafik>(liste, VereinsName(verein));
     },
     nullptr, true, true, hilfe::SaisonStatistikGrafik},
    {"TSaisonSportgericht", [] { return std::make_unique<TSaisonSportgericht>(); }, nullptr, true, true, 2110},
    {"TSaisonSportgerichtAdd", [] { return std::make_unique<TSaisonSportgerichtAdd>(); }, "SpeichernButton", true, true,
     2120},
    {"TSaisonSpieltageTauschen", [] { return std::make_unique<TSaisonSpieltageTauschen>(); }, "OkButton", true, true,
     2130},
    {"TSaisonTabellenVergleichAuswahl", [] { return std::make_unique<TSaisonTabellenVergleichAuswahl>(); },
     "GrafikButton", true, true, 6430},
    {"TSaisonTabellenVergleichGrafik",
     [] {
         auto w = std::make_unique<TSaisonTabellenVergleichGrafik>();
         w->Anzahl = 2;
         w->Vereine = {SaisonDaten.VereinsNummern[1], SaisonDaten.VereinsNummern[2], 0, 0};
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, hilfe::TabellenVergleichGrafik},
    {"TSaisonToreMinutenTaktMannschaft", [] { return std::make_unique<TSaisonToreMinutenTaktMannschaft>(); }, nullptr,
     true, true, 6290},
    {"TSaisonToreUeberblick", [] { return std::make_unique<TSaisonToreUeberblick>(); }, nullptr, true, true, 6300},
    {"TSaisonVerschosseneElfmeter", [] { return std::make_unique<TSaisonVerschosseneElfmeter>(); }, nullptr, true,
     true, 6230},
    {"TSaisonVerwandelteElfmeter", [] { return std::make_unique<TSaisonVerwandelteElfmeter>(); }, nullptr, true,
     true, 6240},
    {"TSaisonVerwarnungenVerein", [] { return std::make_unique<TSaisonVerwarnungenVerein>(); }, nullptr, true, true,
     2200},
    {"TSaisonVerwarnungenVereinAdd", [] { return std::make_unique<TSaisonVerwarnungenVereinAdd>(); }, "SpeichernButton",
     true, true, 2210},
    {"TSaisonVerwarnungenVereinDetail", [] { return std::make_unique<TSaisonVerwarnungenVereinDetail>(); }, nullptr,
     true, true, 2220},
    {"TSaisonZuschauerMannschaft",
     [] {
         auto w = std::make_unique<TSaisonZuschauerMannschaft>();
         w->SetzeVerein(SaisonDaten.VereinsNummern[1]);
         return w;
     },
     nullptr, true, true, 6340},
    {"TSaisonZuschauerTabelle", [] { return std::make_unique<TSaisonZuschauerTabelle>(); }, nullptr, true, true, 6330},
    {"TSaisonZuschauerUeberblick", [] { return std::make_unique<TSaisonZuschauerUeberblick>(); }, nullptr, true, true,
     6320},
    {"TSchiedsrichterAendern", [] { return std::make_unique<TSchiedsrichterAendern>(); }, "SpeichernButton", true,
     true, 3000},
    {"TSchiedsrichterAendernEinSchiedsrichter",
     [] {
         // Opened on the first referee of the file, as the referee list opens it.
         std::vector<TSchiedsrichter> liste(2);
         std::uint16_t anzahl = 0;
         SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, liste);
         auto w = std::make_unique<TSchiedsrichterAendern>();
         w->SetzeSchiedsrichterDaten(liste[1]);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "SpeichernButton", true, true, 3000},
    {"TSchiedsrichterAndereLiga", [] { return std::make_unique<TSchiedsrichterAndereLiga>(); }, nullptr, true, true,
     3010},
    {"TSchiedsrichterDatenbank", [] { return std::make_unique<TSchiedsrichterDatenbank>(); }, nullptr, true, true,
     3020},
    {"TSchiedsrichterErweitern", [] { return std::make_unique<TSchiedsrichterErweitern>(); }, nullptr, true, true,
     hilfe::SchiedsrichterErweitern},
    {"TSchiedsrichterGepfiffeneSpieleVerein", [] { return std::make_unique<TSchiedsrichterGepfiffeneSpieleVerein>(); },
     "AnzeigenButton", true, true, 3040},
    {"TSchiedsrichterLoeschen", [] { return std::make_unique<TSchiedsrichterLoeschen>(); }, nullptr, true, true, 3070},
    {"TSchiedsrichterNeu", [] { return std::make_unique<TSchiedsrichterNeu>(); }, "SpeichernButton", true, true, 3080},
    {"TSchiedsrichterSelect", [] { return std::make_unique<TSchiedsrichterSelect>(); }, nullptr, true, true,
     hilfe::SchiedsrichterAuswahl},
    {"TSchiedsrichterInformation",
     [] {
         auto w = std::make_unique<TSchiedsrichterInformation>();
         w->SetzeSchiedsrichterNummer(1);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 3060, 3},
    {"TSchiedsrichterPlatzverweise",
     [] {
         SchiedsrichterInformation karte;
         karte.LadeSchiedsrichter(1);
         auto w = std::make_unique<TSchiedsrichterPlatzverweise>();
         w->SetzeSchiedsrichterDaten(karte.Kopf());
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 3090, 3},
    {"TSchiedsrichterSaisonEinsaetze",
     [] {
         auto w = std::make_unique<TSchiedsrichterSaisonEinsaetze>();
         w->SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 3100},
    {"TSchiedsrichterSaisonInfo",
     [] {
         // The first official of the season appearances, with their match list.
         static SchiedsrichterSaisonEinsaetze einsaetze;
         einsaetze.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
         einsaetze.ErmittleEinsaetze();
         einsaetze.SortiereEinsaetze();
         SchiedsrichterInformation karte;
         karte.LadeSchiedsrichter(einsaetze.HoleEintrag(1).Nummer);
         auto w = std::make_unique<TSchiedsrichterSaisonInfo>();
         w->SetzeSaisonZeile(einsaetze.SaisonZeile(1));
         w->SetzeSchiedsrichter(karte.Kopf());
         w->SetzeEinsaetze(einsaetze.Einsatzliste(), SaisonInfoBesitzer::SaisonEinsaetze);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 3110},
    {"TSchiedsrichterVereinEinsatz", [] { return std::make_unique<TSchiedsrichterVereinEinsatz>(); }, nullptr, true,
     true, 3030},
    {"TSchiedsrichterZusatzInfo",
     [] {
         // The first referee with the season rows and matches of his information.
         static SchiedsrichterInformation info;
         info.LadeSchiedsrichter(1);
         info.StarteScan();
         while (!info.ScanFertig()) info.ScanSchritt();
         return std::unique_ptr<QWidget>(std::make_unique<TSchiedsrichterZusatzInfo>(
             nullptr, info.Kopf(), info.ErsteZeileMitSpielen(), info.Saisonzeilen(), info.Einsatzliste()));
     },
     nullptr, true, true, 3120, 3},
    {"TSelectBild",
     [] {
         auto w = std::make_unique<TSelectBild>();
         w->Verzeichnis = WappenPfad;
         w->Beschreibung = QStringLiteral("Bitte wählen Sie das Wappen der SpVgg Unterhaching aus.");
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "OkButton", true, true, hilfe::BildAuswahl},
    {"TSelectDrucken1", [] { return mitTitel<TSelectDrucken1>(QStringLiteral("Saison Restprogramm ausgeben")); },
     "OkButton", true, false, hilfe::AusgabeDrucken1},
    {"TSelectDrucken2", [] { return std::make_unique<TSelectDrucken2>(); }, "OkButton", true, true,
     hilfe::AusgabeDrucken1},
    {"TSelectDrucken3", [] { return std::make_unique<TSelectDrucken3>(); }, "OkButton", true, false,
     hilfe::AusgabeSpieltag},
    {"TSelectDrucken4",
     [] {
         auto w = std::make_unique<TSelectDrucken4>();
         w->setWindowTitle(QStringLiteral("Tabellengrafik drucken"));
         w->SetzeSaisons({QStringLiteral("2003/04"), QStringLiteral("2002/03"), QStringLiteral("2001/02")});
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "OkButton", true, false, hilfe::AusgabeGrafik},
    {"TSelectDrucken5", [] { return std::make_unique<TSelectDrucken5>(QStringLiteral("Meister"), 2); }, "OkButton", true,
     false, hilfe::AusgabeDrucken5},
    {"TSelectDrucken6", [] { return std::make_unique<TSelectDrucken6>(); }, "OkButton", true, false,
     hilfe::AusgabeDrucken6},
    {"TSelectLiga",
     [] {
         auto w = std::make_unique<TSelectLiga>();
         w->Modus = 1;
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
         w->SetzePfad(QDir::tempPath());
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "OkButton", true, false, hilfe::PfadAuswahl},
    {"TSelectSpieltag",
     [] {
         auto w = std::make_unique<TSelectSpieltag>();
         w->SetzeMaxSpieltag(SaisonDaten.AnzahlSpieltage);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, hilfe::SpieltagAuswahl},
    {"TSpielerDatenbankAendern", [] { return std::make_unique<TSpielerDatenbankAendern>(); }, "SpeichernButton", true,
     true, 4050},
    {"TSpielerDatenbankAendern_EinSpieler",
     [] {
         // One player, as the global search hands him over.
         ClearSaisonSpieler();
         SaisonSpieler[1] = LeseSpieler(1).value();
         auto w = std::make_unique<TSpielerDatenbankAendern>();
         w->SetzeEinSpieler(true);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "SpeichernButton", true, true, 4050},
    {"TSpielerDatenbankLoeschen", [] { return std::make_unique<TSpielerDatenbankLoeschen>(); }, "LoeschenButton", true,
     true, 4090},
    {"TSpielerEigentoreUeberblick",
     [] {
         auto w = std::make_unique<TSpielerEigentoreUeberblick>();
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
         w->SetzeAufruf({LeseSpieler(1).value_or(TSpieler{}), 0});
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 4030},
    {"TSpielerNeu_Modus1",
     [] {
         auto w = std::make_unique<TSpielerNeu>();
         w->SetzeModus(1);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "SpeichernButton", true, true, 4080},
    {"TSpielerNeu_Modus2",
     [] {
         // The first squad player, as the squad view hands him over for a change.
         SpielerPuffer = LeseSpieler(Kader[1].SpielerNummer).value();
         auto w = std::make_unique<TSpielerNeu>();
         w->SetzeVereinsNummer(Kader[1].VereinsNummer);
         w->SetzeAusgewaehlterSpieler(Kader[1].SpielerNummer);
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
         w->SetzeSuchtext(QStringLiteral("M"));
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "SpeichernButton", true, true, 4010},
    {"TSpielerkaderErweitern", [] { return std::make_unique<TSpielerkaderErweitern>(); }, nullptr, true, true,
     hilfe::SpielerkaderErweitern},
    {"TSpielerkaderLetzteSaison", [] { return std::make_unique<TSpielerkaderLetzteSaison>(); }, "SpeichernButton", true,
     true, 4070},
    {"TSpielertransferNeu", [] { return std::make_unique<TSpielertransferNeu>(); }, "SpeichernButton", true, true, 4040},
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
    {"TSpielplanZusatzInfo",
     [] {
         auto w = std::make_unique<TSpielplanZusatzInfo>();
         w->SetzeSpieltag(1);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "SpeichernButton", true, true, 2100},
    {"TSpieltagErgebnisse",
     [] {
         auto w = std::make_unique<TSpieltagErgebnisse>();
         w->SetzeModus(ErgebnisModus::Eingeben);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "SpeichernButton", true, true},
    {"TSpieltagNacholspieleNeu", [] { return std::make_unique<TSpieltagNacholspieleNeu>(); }, nullptr, true, true},
    {"TSpieltagStatistikGrafik",
     [] {
         auto w = std::make_unique<TSpieltagStatistikGrafik>();
         w->SetzeGrafikArt(StatistikGrafikArt::Tore);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, hilfe::SpieltagStatistikGrafik},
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
    {"TSpieltagTabelleNeuForm",
     [] {
         auto w = std::make_unique<TSpieltagTabelleNeuForm>();
         w->SetzeSpieltag(5);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 5060},
    {"TSpieltagTorschuetzenliste",
     [] {
         auto w = std::make_unique<TSpieltagTorschuetzenliste>();
         w->SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
         w->SetzeModus(TorschuetzenModus::Eigentore);
         w->SetzeAusTabelle();
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, 6280},
    {"TTabellengrafik",
     [] {
         auto w = std::make_unique<TTabellengrafik>();
         w->VereinsNummer = SaisonDaten.VereinsNummern[1];
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, hilfe::Tabellengrafik},
    {"TTrainerAndereLiga", [] { return std::make_unique<TTrainerAndereLiga>(); }, nullptr, true, true,
     TTrainerAndereLiga::HilfeKontext},
    {"TTrainerdatenAendern", [] { return std::make_unique<TTrainerdatenAendern>(); }, "AendernButton", true, true,
     7000},
    {"TTrainerdatenAendern_Vorgabe",
     [] {
         // The first coach of the league, as the coach database list hands him over; with a
         // success, so that both lists show.
         std::vector<TTrainer> t(1);
         std::vector<TTrainerStationen> s;
         std::vector<TTrainerErfolge> e;
         t[0].TrainerNummer = 1;
         std::uint16_t anzahl = 0;
         TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, t, s, e);
         EXPECT_EQ(anzahl, 1);
         TTrainerErfolge erfolge{};
         erfolge.Datensatzart = 'E';
         TrainerAbfrage(QString(), "NextRecordNr", anzahl, t, s, e);
         erfolge.Satznummer = anzahl;
         erfolge.TrainerNummer = 1;
         erfolge.Erfolge[1].Jahr = "1997";
         erfolge.Erfolge[1].VereinsNummer = Mannschaften[1].VereinsNummer;
         for (const int titel : {0, 1, 2, 4, 6, 8, 14, 15}) erfolge.Erfolge[1].Titel[titel] = 1;
         s[1].ErfolgeSatz = erfolge.Satznummer;
         SchreibeTrainer("Update", 0, t[1], s[1], erfolge);
         auto w = std::make_unique<TTrainerdatenAendern>();
         w->SetzeVorgabe(t[1]);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "AendernButton", true, true, 7000},
    {"TTrainerDatenbank", [] { return std::make_unique<TTrainerDatenbank>(); }, "TrainerInfoButton", true, true,
     TTrainerDatenbank::HilfeKontext},
    {"TTrainerdatenErweitern", [] { return std::make_unique<TTrainerdatenErweitern>(); }, nullptr, true, true,
     hilfe::TrainerErweitern},
    {"TTrainerErfolgeNeu",
     [] {
         TTrainerErfolg erfolg{};
         erfolg.Jahr = "1997";
         erfolg.VereinsNummer = Mannschaften[1].VereinsNummer;
         erfolg.Titel[0] = 1;
         auto w = std::make_unique<TTrainerErfolgeNeu>();
         w->SetzeModus(QStringLiteral("Aendern"));
         w->SetzeTrainerName(QStringLiteral("Ottmar Hitzfeld"));
         w->SetzeErfolg(erfolg);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "OkButton", true, true, 7130},
    {"TTrainerErfolgsstatistik", [] { return std::make_unique<TTrainerErfolgsstatistik>(); }, nullptr, true, true,
     TTrainerErfolgsstatistik::HilfeKontext},
    {"TTrainerGegenVerein", [] { return std::make_unique<TTrainerGegenVerein>(); }, nullptr, true, true,
     TTrainerGegenVerein::HilfeKontext},
    {"TTrainerGlobaleSuche", [] { return std::make_unique<TTrainerGlobaleSuche>(); }, "SuchenButton", true, true,
     TTrainerGlobaleSuche::HilfeKontext},
    {"TTrainerHistorie",
     [] {
         // The first coach of the league's coach file.
         std::uint16_t anzahl = 0;
         std::vector<TTrainer> trainer(1);
         std::vector<TTrainerStationen> stationen(1);
         std::vector<TTrainerErfolge> erfolge(1);
         TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
         auto w = std::make_unique<TTrainerHistorie>();
         if (anzahl > 0) w->Trainer = trainer[1];
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, TTrainerHistorie::HilfeKontext},
    {"TTrainerInformation",
     [] {
         // The first coach of the league, with his station at the first club.
         auto w = std::make_unique<TTrainerInformation>();
         w->SetzeTrainerNummer(1);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     nullptr, true, true, TTrainerInformation::HilfeKontext},
    {"TTrainerLaengsteAmtszeit", [] { return std::make_unique<TTrainerLaengsteAmtszeit>(); }, "TrainerInfoButton",
     true, true, TTrainerLaengsteAmtszeit::HilfeKontext},
    {"TTrainerLoeschen", [] { return std::make_unique<TTrainerLoeschen>(); }, "LoeschenButton", true, true,
     TTrainerLoeschen::HilfeKontext},
    {"TTrainerNationalUeberblick", [] { return std::make_unique<TTrainerNationalUeberblick>(); }, nullptr, true, true,
     TTrainerNationalUeberblick::HilfeKontext},
    {"TTrainerNeu", [] { return std::make_unique<TTrainerNeu>(); }, "SpeichernButton", true, true, 7100},
    {"TTrainerSaison", [] { return std::make_unique<TTrainerSaison>(); }, "TrainerInfoButton", true, true,
     TTrainerSaison::HilfeKontext},
    {"TTrainerSaisonEntlassungen", [] { return std::make_unique<TTrainerSaisonEntlassungen>(); },
     "TrainerInfoButton", true, true, TTrainerSaisonEntlassungen::HilfeKontext},
    {"TTrainerSelect", [] { return std::make_unique<TTrainerSelect>(); }, "TrainerInfoButton", true, true,
     hilfe::TrainerSelect},
    {"TTrainerStationDetail",
     [] {
         TTrainerStation station{};
         station.Beginn = "199507";
         station.Ende = "2004";
         station.VereinsNummer = Mannschaften[1].VereinsNummer;
         station.Trainerfunktion = 1;
         station.Trainerabgang = 4;
         auto w = std::make_unique<TTrainerStationDetail>();
         w->SetzeModus(QStringLiteral("Aendern"));
         w->SetzeTrainerName(QStringLiteral("Ottmar Hitzfeld"));
         w->SetzeStation(station);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "OkButton", true, true, 7140},
    {"TUebernahmeSpielerNationalitaet", [] { return std::make_unique<TUebernahmeSpielerNationalitaet>(); },
     "ZurueckButton", true, true, 9000},
    {"TUpdateImVereinAb", [] { return std::make_unique<TUpdateImVereinAb>(); }, "StartButton", true, true, 9020},
    {"TVereinsTrainerChronik", [] { return std::make_unique<TVereinsTrainerChronik>(); }, "TrainerInfoButton", true,
     true, TVereinsTrainerChronik::HilfeKontext},
    {"TVereinsTrainerChronik_Vorgabe",
     [] {
         // As the coach views open it: preset with the first club of the league.
         auto w = std::make_unique<TVereinsTrainerChronik>();
         w->VorgabeVerein = Mannschaften[1].VereinsNummer;
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "TrainerInfoButton", true, true, TVereinsTrainerChronik::HilfeKontext},
    {"TVerifyEingabe_Modus1",
     [] {
         ClearSaisonSpieler();
         for (std::uint16_t nr = 1; nr <= 3; ++nr) SaisonSpieler[nr] = LeseSpieler(nr).value();
         auto w = std::make_unique<TVerifyEingabe>();
         w->SetzeModus(1);
         w->SetzeNamenText(VereinsName(SaisonDaten.VereinsNummern[1]));
         w->LadeSpielerListe(std::span<const TSpieler>(SaisonSpieler.begin(), SaisonSpieler.end()));
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "ListeButton", true, true, hilfe::DuplikatAuswahl},
    {"TVerifyEingabe_Modus5",
     [] {
         std::vector<TTrainer> trainer(3);
         for (std::size_t i = 1; i < trainer.size(); ++i) {
             std::memset(static_cast<void*>(&trainer[i]), 0, sizeof(TTrainer));
             trainer[i].TrainerNummer = static_cast<std::uint16_t>(i);
             trainer[i].Nachname = i == 1 ? "Rehhagel" : "Hitzfeld";
             trainer[i].Vorname = i == 1 ? "Otto" : "Ottmar";
             trainer[i].Geburtsdatum = i == 1 ? "09081938" : "12011949";
         }
         auto w = std::make_unique<TVerifyEingabe>();
         w->SetzeModus(5);
         w->LadeTrainerListe(trainer, 2);
         return std::unique_ptr<QWidget>(std::move(w));
     },
     "EingabeButton", true, true, hilfe::DuplikatAuswahl},
};

// The application font at a point size while it lives.
class Schriftgroesse {
public:
    explicit Schriftgroesse(int punkte) : vorher_(QApplication::font()) {
        QFont f = vorher_;
        f.setPointSize(punkte);
        QApplication::setFont(f);
    }
    ~Schriftgroesse() { QApplication::setFont(vorher_); }
    Schriftgroesse(const Schriftgroesse&) = delete;
    Schriftgroesse& operator=(const Schriftgroesse&) = delete;

private:
    QFont vorher_;
};

// The open season of a generated league, with FEDRANO_HOME on its program directory.
class Liga {
public:
    explicit Liga(int saisons) : vorher_(qgetenv("FEDRANO_HOME")) {
        const TestLiga::Daten d =
            TestLiga::erzeuge(tmp_.path(), {.saisons = saisons, .vereine = 18, .meister = saisons > 1});
        qputenv("FEDRANO_HOME", tmp_.path().toLocal8Bit());
        EXPECT_TRUE(OeffneSaison(d.ligaName, d.saisons.back()));
    }
    ~Liga() {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }
    Liga(const Liga&) = delete;
    Liga& operator=(const Liga&) = delete;

private:
    QTemporaryDir tmp_;
    QByteArray vorher_;
};

bool istEingabe(const QWidget* w, const QWidget* fenster) {
    return w->window() == fenster && w->isVisible() && w->isEnabled() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy();
}

// Radio buttons of one exclusive group count as one input: Tab reaches one of them and the
// arrow keys the others.
bool gleicheGruppe(const QWidget* a, const QWidget* b) {
    const auto* ra = qobject_cast<const QRadioButton*>(a);
    const auto* rb = qobject_cast<const QRadioButton*>(b);
    if (!ra || !rb) return false;
    if (ra->group() || rb->group()) return ra->group() == rb->group();
    return ra->autoExclusive() && rb->autoExclusive() && ra->parentWidget() == rb->parentWidget();
}

QString beschreibe(const QWidget* w) {
    const auto* k = qobject_cast<const QAbstractButton*>(w);
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), k ? k->text() : QString());
}

void passtAufDenBildschirm(const QWidget& w) {
    if (!w.isMaximized()) {
        EXPECT_LE(w.width(), 1024);
        EXPECT_LE(w.height(), 768);
    }
    EXPECT_LE(w.minimumSizeHint().width(), 1024);
    EXPECT_LE(w.minimumSizeHint().height(), 768);
}

void nichtsAbgeschnitten(const QWidget& w) {
    for (const QLabel* l : w.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        SCOPED_TRACE(beschreibe(l).toStdString() + " " + l->text().toStdString());
        if (l->wordWrap()) {
            EXPECT_LE(l->heightForWidth(l->width()), l->height());
        } else {
            EXPECT_LE(l->sizeHint().width(), l->width());
            EXPECT_LE(l->sizeHint().height(), l->height());
        }
    }
    for (const QAbstractButton* k : w.findChildren<QAbstractButton*>()) {
        if (!k->isVisible() || k->text().isEmpty()) continue;
        SCOPED_TRACE(beschreibe(k).toStdString());
        EXPECT_LE(k->sizeHint().width(), k->width());
        EXPECT_LE(k->sizeHint().height(), k->height());
    }
    for (const QGroupBox* g : w.findChildren<QGroupBox*>()) {
        if (!g->isVisible() || g->title().isEmpty()) continue;
        SCOPED_TRACE(g->title().toStdString());
        EXPECT_LE(g->minimumSizeHint().width(), g->width());
    }
    for (TMyStringGrid* g : w.findChildren<TMyStringGrid*>()) {
        if (!g->isVisible()) continue;
        for (int c = 0; c < g->ColCount(); ++c)
            for (int r = 0; r < g->RowCount(); ++r)
                EXPECT_TRUE(g->TextPasst(c, r))
                    << "grid " << g->objectName().toStdString() << " cell (" << c << ", " << r << ") \""
                    << g->Cells(c, r).toStdString() << "\" cut: column " << g->ColWidths(c) << " px";
    }
    if (qobject_cast<const QDialog*>(&w) && !w.windowTitle().isEmpty()) {
        QFont titel = w.font();
        titel.setBold(true);
        EXPECT_GE(w.width(), QFontMetrics(titel).horizontalAdvance(w.windowTitle()) + 2 * QFontMetrics(titel).height())
            << "caption \"" << w.windowTitle().toStdString() << "\" cut";
    }
}

// Shortened by the program (QFontMetrics::elidedText) or by Qt Charts.
bool gekuerzt(const QString& text) { return text.contains(QChar(0x2026)) || text.contains(QStringLiteral("...")); }

void nichtsGekuerzt(const QWidget& w) {
    for (const QLabel* l : w.findChildren<QLabel*>())
        if (l->isVisible()) {
            EXPECT_FALSE(l->text().contains(QChar(0x2026))) << beschreibe(l).toStdString() << " " << l->text().toStdString();
        }
    // A button may shorten its caption only where the whole caption is its tool tip (the names
    // on the match editor's pitch, in a row of five long names at 12 point).
    for (const QAbstractButton* k : w.findChildren<QAbstractButton*>())
        if (k->isVisible() && !(k->text().endsWith(QChar(0x2026)) && k->toolTip().startsWith(k->text().chopped(1)))) {
            EXPECT_FALSE(k->text().contains(QChar(0x2026))) << beschreibe(k).toStdString() << " " << k->text().toStdString();
        }
}

// Whether the window may still grow: below 1024 x 768 a grid that scrolls lacks room.
bool hatPlatz(const QWidget& w, Qt::Orientation richtung) {
    return richtung == Qt::Vertical ? w.height() < 768 : w.width() < 1024;
}

// Rows shown whole: the fixed row and the rows within the viewport.
int ganzGezeigteZeilen(const TMyStringGrid& g) {
    int n = g.horizontalHeader()->isVisible() ? g.FixedRows() : 0;
    for (int r = 0; r < g.rowCount(); ++r) {
        const int y = g.rowViewportPosition(r);
        if (y >= 0 && y + g.rowHeight(r) <= g.viewport()->height()) ++n;
    }
    return n;
}

void gitterZeigenIhreZeilen(const QWidget& w) {
    for (const TMyStringGrid* g : w.findChildren<TMyStringGrid*>()) {
        if (!g->isVisible()) continue;
        SCOPED_TRACE("grid " + g->objectName().toStdString());
        const int gemeint = g->MaxZeilen() > 0 ? std::min(g->RowCount(), g->MaxZeilen()) : g->RowCount();
        if (hatPlatz(w, Qt::Vertical)) {
            EXPECT_GE(ganzGezeigteZeilen(*g), gemeint) << "of " << g->RowCount() << " rows, " << g->height() << " px";
            if (g->RowCount() <= gemeint) {
                EXPECT_FALSE(g->verticalScrollBar()->isVisible());
            }
        }
        if (hatPlatz(w, Qt::Horizontal)) {
            EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << "columns cut";
        }
    }
}

// Paints only the pictures drawn on it, each into an image of its own size, so that a check
// sees whether the pictures of a cell show anything (text and fills are left out).
class BildFaenger : public QPaintDevice {
public:
    explicit BildFaenger(const QSize& groesse) : bild(groesse, QImage::Format_ARGB32_Premultiplied), maschine_(*this) {
        bild.fill(Qt::transparent);
    }
    ~BildFaenger() override = default;
    QPaintEngine* paintEngine() const override { return &maschine_; }

    QImage bild;
    int bilder = 0;

    int sichtbarePunkte() const {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += qAlpha(bild.pixel(x, y)) > 0 ? 1 : 0;
        return n;
    }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return bild.width();
            case PdmHeight: return bild.height();
            case PdmWidthMM: return bild.width() * 254 / 960;
            case PdmHeightMM: return bild.height() * 254 / 960;
            case PdmDepth: return 32;
            case PdmNumColors: return INT_MAX;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
            default: return 96;
        }
    }

private:
    class Maschine : public QPaintEngine {
    public:
        explicit Maschine(BildFaenger& f) : QPaintEngine(QPaintEngine::AllFeatures), f_(f) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        void updateState(const QPaintEngineState& zustand) override {
            if (zustand.state() & QPaintEngine::DirtyTransform) transform_ = zustand.transform();
        }
        void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
            ++f_.bilder;
            QPainter p(&f_.bild);
            p.setTransform(transform_);
            p.drawPixmap(r, pm, sr);
        }
        void drawImage(const QRectF& r, const QImage& bild, const QRectF& sr, Qt::ImageConversionFlags) override {
            ++f_.bilder;
            QPainter p(&f_.bild);
            p.setTransform(transform_);
            p.drawImage(r, bild, sr);
        }
        void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override {
            ++f_.bilder;
            QPainter p(&f_.bild);
            p.setTransform(transform_);
            p.drawTiledPixmap(r, pm, s);
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override {}

    private:
        BildFaenger& f_;
        QTransform transform_;
    };
    mutable Maschine maschine_;
};

void bilderZeigenEtwas(const QWidget& w) {
    for (TMyStringGrid* g : w.findChildren<TMyStringGrid*>()) {
        if (!g->isVisible() || !g->OnDrawCell) continue;
        for (int c = 0; c < g->ColCount(); ++c) {
            for (int r = 0; r < g->RowCount(); ++r) {
                BildFaenger faenger(QSize(std::max(g->ColWidths(c), 1), std::max(g->RowHeights(r), 1)));
                {
                    QPainter p(&faenger);
                    g->OnDrawCell(g, c, r, p, QRect(QPoint(0, 0), faenger.bild.size()));
                }
                if (faenger.bilder > 0) {
                    EXPECT_GT(faenger.sichtbarePunkte(), 0)
                        << "grid " << g->objectName().toStdString() << " cell (" << c << ", " << r << "): picture drawn empty";
                }
            }
        }
    }
}

void achsenLesbar(const QWidget& w) {
    for (const QChartView* v : w.findChildren<QChartView*>()) {
        if (!v->isVisible() || !v->chart()) continue;
        for (const QGraphicsItem* item : v->chart()->childItems()) {
            std::vector<const QGraphicsItem*> offen{item};
            while (!offen.empty()) {
                const QGraphicsItem* i = offen.back();
                offen.pop_back();
                for (const QGraphicsItem* kind : i->childItems()) offen.push_back(kind);
                const auto* text = dynamic_cast<const QGraphicsTextItem*>(i);
                if (text && text->isVisible()) {
                    EXPECT_FALSE(gekuerzt(text->toPlainText())) << text->toPlainText().toStdString();
                }
            }
        }
    }
}

void standardKnopf(const QWidget& w, const char* erwartet) {
    std::vector<QString> standard;
    for (const QPushButton* k : w.findChildren<QPushButton*>())
        if (k->isDefault() && k->window() == &w) standard.push_back(k->objectName());
    if (!erwartet) {
        EXPECT_TRUE(standard.empty());
        return;
    }
    ASSERT_EQ(standard.size(), 1u);
    EXPECT_EQ(standard.front(), QString::fromLatin1(erwartet));
}

void tabErreichtAlles(QWidget& w) {
    std::vector<QWidget*> eingaben;
    for (QWidget* k : w.findChildren<QWidget*>())
        if (istEingabe(k, &w)) eingaben.push_back(k);
    std::set<QWidget*> erreicht;
    if (QApplication::focusWidget()) erreicht.insert(QApplication::focusWidget());
    for (std::size_t i = 0; i < 2 * eingaben.size() + 4; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : &w, Qt::Key_Tab);
        if (QApplication::focusWidget()) erreicht.insert(QApplication::focusWidget());
    }
    for (QWidget* e : eingaben) {
        const bool ja = erreicht.count(e) ||
                        std::any_of(erreicht.begin(), erreicht.end(), [e](QWidget* r) { return gleicheGruppe(e, r); });
        EXPECT_TRUE(ja) << "Tab does not reach " << beschreibe(e).toStdString();
    }
}

void f1ZeigtDieHilfe(QWidget& w, int kontext) {
    HilfeAttrappe hilfe;
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : &w, Qt::Key_F1);
    EXPECT_EQ(hilfe.kontext(), kontext) << "F1 shows the window's page of the help";
    hilfe.schliesse();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

void escapeSchliesst(QWidget& w) {
    auto* dialog = qobject_cast<QDialog*>(&w);
    ASSERT_NE(dialog, nullptr);
    QWidget* fokus = QApplication::focusWidget();
    QTest::keyClick(fokus ? fokus : dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

void PrintTo(const Fenster& f, std::ostream* os) { *os << f.name; }

class FensterPruefung : public ::testing::TestWithParam<std::tuple<Fenster, int>> {};

TEST_P(FensterPruefung, FitsIsReadableAndWorksFromTheKeyboard) {
    const auto& [zeile, punkte] = GetParam();
    const Schriftgroesse schrift(punkte);
    std::unique_ptr<Liga> liga;
    if (zeile.liga) liga = std::make_unique<Liga>(zeile.saisons);
    std::unique_ptr<QWidget> w = zeile.erzeuge();
    w->show();
    QApplication::setActiveWindow(w.get());
    // Filling after the first show, the layouts and the charts' axes take a few rounds of events;
    // a wait box shown while a window fills takes the activation with it.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_TRUE(w->isActiveWindow());
    passtAufDenBildschirm(*w);
    nichtsAbgeschnitten(*w);
    nichtsGekuerzt(*w);
    gitterZeigenIhreZeilen(*w);
    bilderZeigenEtwas(*w);
    achsenLesbar(*w);
    standardKnopf(*w, zeile.standardKnopf);
    tabErreichtAlles(*w);
    if (zeile.hilfe >= 0) f1ZeigtDieHilfe(*w, zeile.hilfe);
    if (zeile.modal) escapeSchliesst(*w);
}

INSTANTIATE_TEST_SUITE_P(JedesFenster, FensterPruefung, ::testing::Combine(::testing::ValuesIn(kFenster),
                                                                           ::testing::Values(9, 12)),
                         [](const ::testing::TestParamInfo<std::tuple<Fenster, int>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "pt";
                         });

}  // namespace
