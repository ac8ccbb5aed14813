// Every operation that changes matches, clubs, cautions or persons leaves the statistics files as
// "Statistiken neu berechnen" computes them: on a copy of the demo leagues each operation runs as
// the program runs it (the windows, or the logic they call), then the rebuild runs on both
// leagues, and no file may change by a single byte. The row without an operation shows that the
// demo itself is as the rebuild leaves it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FensterDaten.h"
#include "clubs/Namensaenderung.h"
#include "clubs/Rueckzug.h"
#include "clubs/VereinLoeschen.h"
#include "coaches/TrainerLoeschen.h"
#include "coaches/TrainerUebernahme.h"
#include "core/Cp1252.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaDat.h"
#include "core/MannschaftDatei.h"
#include "core/Programmpfade.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerDatei.h"
#include "core/TBonuspunkteClass.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSchiedsrichter.h"
#include "core/TSpielDetails.h"
#include "core/TTrainer.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "matchdetails/DetailEreignisse.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/StatistikNeuBerechnung.h"
#include "platform/MyDateForm.h"
#include "players/SpielerDatenbankLoeschen.h"
#include "players/SpielerUebernahme.h"
#include "players/SpielerkaderAndereLiga.h"
#include "referees/SchiedsrichterLoeschen.h"
#include "referees/SchiedsrichterUebernahme.h"
#include "results/Nachholspiele.h"
#include "results/SpieltagErgebnisse.h"
#include "seasonextras/Relegationsspiele.h"
#include "seasonextras/RelegationsspieleForm.h"
#include "seasonextras/Vereinsverwarnungen.h"
#include "shell/SaisonAendernForm.h"
#include "shell/SaisonVerwaltung.h"
#include "shell/SpielplanSeite.h"
#include "shell/SpieltageTauschen.h"
#include "support/DemoLigen.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLigaGenerator.h"

namespace {

using Dateien = std::map<QString, QByteArray>;

// Runs each operation on its own copy of the demo data, closes the season, takes a snapshot of the
// files, lets the rebuild run over both leagues and compares the files with the snapshot. The
// helpers come first: some pick a suitable match, referee or player from the open season, others
// drive a window with prepared answers. The operations follow, and a table turns each into one
// test. They share the program's global state, namely the open season, the league context and the
// detail buffers, so a season has to be open before a match is looked up. A fatal assertion ends
// only the function it stands in, so the test asks for such failures after the operation.
Dateien alleDateien(const QString& verzeichnis) {
    Dateien dateien;
    QDirIterator it(verzeichnis, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        dateien[QDir(verzeichnis).relativeFilePath(pfad)] = leseDateiBytes(pfad);
    }
    return dateien;
}

// The demo's two leagues and the seasons the operations work on.
const TestLiga::Optionen& oberliga() {
    // Copied once into a static, so the returned reference stays valid and the position in the
    // demo's list is named in one place only.
    static const TestLiga::Optionen o = demo::Ligen().at(0);
    return o;
}
const TestLiga::Optionen& verbandsliga() {
    static const TestLiga::Optionen o = demo::Ligen().at(1);
    return o;
}
std::string saison(const TestLiga::Optionen& liga, int vomEnde) {
    // With a first season in 2001 and 3 seasons, 0 gives 2003 and 1 gives 2002.
    return testliga::saisonName(liga.ersteSaison + liga.saisons - 1 - vomEnde).toStdString();
}
// The running season and the last completed one.
std::string laufende(const TestLiga::Optionen& liga) { return saison(liga, 0); }
// Needs a league with at least two seasons, otherwise the year would fall before the first one.
std::string abgeschlossene(const TestLiga::Optionen& liga) { return saison(liga, 1); }

void oeffne(const TestLiga::Optionen& liga, const std::string& s) {
    // A failure here returns only to the calling operation, which goes on; the test notices it
    // through HasFatalFailure.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, s)) << liga.ligaName << " " << s;
}

// A league match of the open season by its place in the fixture list.
struct Spiel {
    std::uint8_t spieltag = 0;
    std::uint16_t nummer = 0;
    std::uint16_t heim = 0;
    std::uint16_t gast = 0;
};

bool hatDetails(std::uint16_t nummer) {
    int position = 0;
    // The index record alone decides. The lookup insists on a position, which is of no use here.
    return SucheSpielIndex(nummer, position);
}

// The referee team of the match's stored details (all 0 for a match without).
TSchiedsrichterDaten schiedsrichterteam(std::uint16_t nummer) {
    // The team is read from a global buffer. Without this a match that has no details would return
    // the team of whichever match was loaded last, and callers rely on 0 for "none".
    ClearSpielDetails();
    int position = 0;
    if (SucheSpielIndex(nummer, position)) {
        DetailAnzahlen anzahlen{};
        DetailSatznummern satznummern{};
        // The loader gets no match number; it works on the record found by the lookup, so the
        // lookup has to come directly before it.
        LadeSpielDetails(anzahlen, satznummern);
    }
    // Copied out before the buffers are emptied for the next user.
    const TSchiedsrichterDaten team = SpielSchiedsrichter.Schiedsrichter;
    ClearSpielDetails();
    ClearSpielIndex();
    return team;
}

// The matches of the open season, matchday by matchday, that `passt` accepts.
std::vector<Spiel> spiele(const std::function<bool(const Spiel&, const TSpielpaarung&)>& passt) {
    std::vector<Spiel> liste;
    // Matchdays and slots are both counted from 1, and the result keeps that order, so front() is
    // the earliest match accepted.
    for (int t = 1; t <= SaisonDaten.AnzahlSpieltage; ++t) {
        for (int k = 1; k <= SaisonDaten.SpieleProSpieltag; ++k) {
            const TSpielpaarung& p = Spieltage[t].Paarungen[k];
            // Passes over free slots and entries without an away club, so a predicate sees only
            // real pairings.
            if (p.Spielnummer == 0 || p.GastVerein == 0) continue;
            // The values are copied out of the slot and still describe the match after an
            // operation has changed or moved it.
            const Spiel s{static_cast<std::uint8_t>(t), p.Spielnummer, p.HeimVerein, p.GastVerein};
            if (passt(s, p)) liste.push_back(s);
        }
    }
    return liste;
}

std::vector<TVereinsVerwarnung> vereinsVerwarnungen() {
    // Built from the context of the open season, so the cautions of another season come back if
    // the wrong one is open.
    const TVerwarnungenVerein v(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    std::vector<TVereinsVerwarnung> liste;
    // The store counts its entries from 1, the returned list from 0.
    for (int i = 1; i <= v.Anzahl(); ++i) liste.push_back(v.Eintrag(static_cast<std::uint16_t>(i)));
    return liste;
}

// A played match of the open season with details, a match referee and a club caution record.
Spiel spielMitVereinsVerwarnung() {
    for (const TVereinsVerwarnung& v : vereinsVerwarnungen()) {
        // Referee 0 means either no details or no referee entered; both are unfit for operations
        // that change the referee or his figures.
        if (schiedsrichterteam(v.SpielNummer).Schiedsrichter == 0) continue;
        // The caution record is traced back to the fixture list by its match number, which yields
        // the matchday and the clubs as well as the proof that the match was played.
        const std::vector<Spiel> s = spiele(
            [&](const Spiel& x, const TSpielpaarung& p) { return x.nummer == v.SpielNummer && p.Spielstatus == 1; });
        if (!s.empty()) return s.front();
    }
    // Fatal assertions need a void function, so the failure is only recorded here. The caller goes
    // on with a match of zeros, which its own checks then meet.
    ADD_FAILURE() << "no played match with details and a club caution";
    return {};
}

// A played match of the open season with details and without a club caution record.
Spiel spielOhneVereinsVerwarnung() {
    std::set<std::uint16_t> mitVerwarnung;
    for (const TVereinsVerwarnung& v : vereinsVerwarnungen()) mitVerwarnung.insert(v.SpielNummer);
    const std::vector<Spiel> s = spiele([&](const Spiel& x, const TSpielpaarung& p) {
        // The detail lookup stands last because it reads the stored details of the match; matches
        // that are open or have a caution record are ruled out before it.
        return p.Spielstatus == 1 && !mitVerwarnung.count(x.nummer) && schiedsrichterteam(x.nummer).Schiedsrichter != 0;
    });
    if (s.empty()) {
        ADD_FAILURE() << "no played match with details and without a club caution";
        return {};
    }
    return s.front();
}

// A referee of the open league who is none of the team.
std::uint16_t andererSchiedsrichter(const TSchiedsrichterDaten& team) {
    // The list is counted from 1, so it starts with one blank entry and the search below begins at
    // index 1.
    std::vector<TSchiedsrichter> alle(1);
    nullen(alle[0]);
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, alle);
    for (std::size_t i = 1; i <= anzahl && i < alle.size(); ++i) {
        const std::uint16_t n = alle[i].SchiedsrichterNummer;
        // All four places of the team are excluded, so the exchange cannot put one person into the
        // same team twice.
        if (n != 0 && n != team.Schiedsrichter && n != team.Assistent1 && n != team.Assistent2 &&
            n != team.VierterOffizieller)
            return n;
    }
    ADD_FAILURE() << "no other referee";
    return 0;
}

// The match-detail editor on a league match of the open season: `aendere` works on the opened
// window as the user and the editor's dialogs do, then "&Speichern" (or whatever `aendere`
// clicked) closes it. Questions are answered Yes.
void imEditor(const Spiel& s, const std::function<void(TSpielpaarungDetail&)>& aendere) {
    // Set up before the window, so it answers the questions for the window's whole life; being
    // declared first, it is also destroyed last.
    MeldungsRecorder ja({meldung::Antwort::Ja});
    TSpielpaarungDetail w;
    SpielDetailAufruf a;
    a.Spieltag = s.spieltag;
    a.SpielNummer = s.nummer;
    for (const TSpielpaarung& p : Spieltage[s.spieltag].Paarungen) {
        // Only a played match hands its goals to the editor. For an open one the fields stay
        // empty, so that 0:0 is not taken for a result.
        if (p.Spielnummer != s.nummer || p.Spielstatus != 1) continue;
        a.HeimTore = QString::number(p.HeimTore);
        a.GastTore = QString::number(p.GastTore);
    }
    w.SetzeAufruf(a);
    w.show();
    aendere(w);
}

void klicke(const QWidget& w, const char* name) {
    auto* knopf = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(knopf, nullptr) << name;
    // A click on a disabled button would do nothing and raise no error; the operation would then
    // fail later with a less telling message.
    ASSERT_TRUE(knopf->isEnabled()) << name;
    QTest::mouseClick(knopf, Qt::LeftButton);
}

void speichere(TSpielpaarungDetail& w) {
    klicke(w, "SpeichernButton");
    // Tells a real save from a window that was merely closed, so a refused save is reported at the
    // place where it happens.
    EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
}

// The first player of the side's line-up.
std::uint16_t spielerDerAufstellung(const TSpielpaarungDetail& w, int seite, int platz = 1) {
    // Side and place both count from 1. The operations use side 1 together with the home club and
    // side 2 with the away club; the place lets them take different players.
    return w.Puffer().Aufstellung[seite].Spieler[platz];
}

// ---- the operations ----------------------------------------------------------------------

void schiedsrichterGewechselt() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    // A match with a club caution, because such cautions are booked on the referee too and have to
    // follow him when he is exchanged.
    const Spiel s = spielMitVereinsVerwarnung();
    // Found before the editor opens, since reading the stored team empties the shared detail
    // buffers.
    const std::uint16_t neu = andererSchiedsrichter(schiedsrichterteam(s.nummer));
    imEditor(s, [&](TSpielpaarungDetail& w) {
        // As the remarks dialog enters a referee.
        w.Puffer().Schiedsrichterteam.Schiedsrichter = neu;
        // The buffer is changed directly and not through the dialog, so the marks for changed
        // details and changed statistics are set by hand as well.
        w.Puffer().DetailsGeaendert = true;
        w.Puffer().StatistikGeaendert = true;
        speichere(w);
    });
}

void torHinzugefuegt() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielOhneVereinsVerwarnung();
    imEditor(s, [&](TSpielpaarungDetail& w) {
        TEreignisEingabe tor;
        // Side 1 of the line-up goes with s.heim in the call below, so the scorer and the club
        // credited with the goal fit together.
        tor.SpielerNummer = spielerDerAufstellung(w, 1, 2);
        tor.Art = 1;
        tor.Minute = 89;
        // A failure here leaves only the lambda: saving is skipped and the editor closes without
        // having stored anything.
        ASSERT_TRUE(NeuesTor(w.Puffer(), s.heim, tor));
        speichere(w);
    });
}

void verwarnungHinzugefuegt() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielOhneVereinsVerwarnung();
    imEditor(s, [&](TSpielpaarungDetail& w) {
        TEreignisEingabe karte;
        karte.SpielerNummer = spielerDerAufstellung(w, 2, 3);
        karte.Art = 3;
        karte.Minute = 12;
        // The result says whether the card was entered at all; without it a rejected card would be
        // saved as an unchanged match.
        ASSERT_TRUE(NeueVerwarnung(w.Puffer(), s.gast, karte).Eingetragen);
        speichere(w);
    });
}

void verwarnungEntfernt() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    // Finds matches with at least one booked player by loading the details of each candidate. Open
    // matches and those without an index record are dropped first, so the lookup inside cannot
    // come up empty.
    const std::vector<Spiel> mitKarte = spiele([](const Spiel& x, const TSpielpaarung& p) {
        if (p.Spielstatus != 1 || !hatDetails(x.nummer)) return false;
        ClearSpielDetails();
        int position = 0;
        SucheSpielIndex(x.nummer, position);
        DetailAnzahlen anzahlen{};
        DetailSatznummern satznummern{};
        LadeSpielDetails(anzahlen, satznummern);
        // One caution record whose first entry names a player is enough; once true, the flag stays
        // true for the rest of the loop.
        bool karte = false;
        for (const TDetailDatensatz& d : Ereignisse)
            karte = karte || (d.Detailart == 'V' && d.Ereignis.Eintrag[1].SpielerNummer != 0);
        // The predicate runs for match after match on the same buffers, so each run leaves them
        // empty for the next.
        ClearSpielDetails();
        return karte;
    });
    ASSERT_FALSE(mitKarte.empty());
    imEditor(mitKarte.front(), [&](TSpielpaarungDetail& w) {
        int zeile = 0;
        // Lines count from 1, so 0 can stand for "not found"; the loop stops at the first line in
        // use.
        for (int i = 1; i <= MaxVerwarnungszeilen && zeile == 0; ++i)
            if (w.Puffer().Verwarnungszeilen[i].inGebrauch()) zeile = i;
        ASSERT_NE(zeile, 0);
        EntferneVerwarnung(w.Puffer(), zeile);
        speichere(w);
    });
}

void zuschauerGeaendert() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    imEditor(s, [&](TSpielpaarungDetail& w) {
        auto* feld = w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        ASSERT_NE(feld, nullptr);
        // Typed with a thousands point as a user may do, so the reading of the field is tested
        // along with the saving.
        feld->setText(QStringLiteral("4.321"));
        speichere(w);
    });
}

// Half a season away from `datum` ("TT.MM.JJJJ"): other coaches' stations and another place
// among the club's matches.
QString verlegt(const QString& datum) {
    const int jahr = datum.right(4).toInt();
    // From July on the date moves to the following May, otherwise to the August before: 15.10.2003
    // becomes 20.05.2004 and 20.03.2004 becomes 02.08.2003. Either way it stays within the same
    // season.
    return datum.mid(3, 2).toInt() >= 7 ? QStringLiteral("20.05.%1").arg(jahr + 1)
                                        : QStringLiteral("02.08.%1").arg(jahr - 1);
}

void datumVerlegt() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    const QString datum = verlegt(SpieldatumImSpielplan(s.spieltag, s.nummer));
    imEditor(s, [&](TSpielpaarungDetail& w) {
        // Has to stand ready before the click, because the click opens the modal date window and
        // does not return until that window is closed.
        ModalHelfer<TMyDate> datumWahl([&](TMyDate* d) {
            d->SetzeDatum(datum);
            // The date window's own button is not used, so the mark that a date was chosen is set
            // here before the window is accepted.
            d->DatumUebernommen = true;
            d->accept();
        });
        klicke(w, "RadioButtonDatum");
        speichere(w);
    });
    // The date has to reach the fixture list too and not just the details of the match.
    EXPECT_EQ(SpieldatumImSpielplan(s.spieltag, s.nummer), datum);
}

void detailsGeloescht() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    imEditor(s, [&](TSpielpaarungDetail& w) {
        // The recorder answers the question with Yes. The deletion is complete at that point: the
        // cancel button afterwards only closes the window and must not bring the details back.
        klicke(w, "LoeschenButton");
        klicke(w, "AbbruchButton");
    });
    ASSERT_FALSE(hatDetails(s.nummer));
}

void detailsNeuErfasst() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    // Read before the deletion, because the team is part of the details and would be gone
    // afterwards.
    const TSchiedsrichterDaten team = schiedsrichterteam(s.nummer);
    imEditor(s, [&](TSpielpaarungDetail& w) { klicke(w, "LoeschenButton"); });
    // A second editor on the same match, which now finds no details. Team and spectators are
    // enough to have a new set stored, and the lookup at the end confirms it.
    imEditor(s, [&](TSpielpaarungDetail& w) {
        w.Puffer().Schiedsrichterteam = team;
        w.Puffer().DetailsGeaendert = true;
        w.Puffer().StatistikGeaendert = true;
        w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("2.500"));
        speichere(w);
    });
    ASSERT_TRUE(hatDetails(s.nummer));
}

void vereinZurueckgezogen(bool statistik) {
    oeffne(oberliga(), laufende(oberliga()));
    // A club whose played matches carry club cautions booked on their referees.
    const Spiel s = spielMitVereinsVerwarnung();
    // Only the last argument varies between the two table rows that use this function, so both
    // ways of withdrawing a club are held against the rebuild.
    const RueckzugErgebnis r = ZieheVereinZurueck(s.heim, false, statistik);
    ASSERT_TRUE(r.gespeichert) << r.fehler.toStdString();
    // Checked apart from the stored mark, so a message that comes with a successful save fails the
    // test as well.
    EXPECT_TRUE(r.fehler.isEmpty()) << r.fehler.toStdString();
}

void spieltageGetauscht() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    QStringList geschrieben;
    TauscheSpieltage(3, 20, geschrieben);
    EXPECT_FALSE(geschrieben.isEmpty());
}

void vereinsVerwarnungHinzugefuegt() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    // The match must not have a caution record yet, so that a record is really added and not met
    // as a duplicate.
    const Spiel s = spielOhneVereinsVerwarnung();
    TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    const TPaarungsEintrag paarung{QString(), s.nummer, s.heim, s.gast};
    const std::optional<TVereinsVerwarnung> neu = BaueVereinsVerwarnung(
        s.spieltag, paarung, {QStringLiteral("2"), QString(), QStringLiteral("1"), QStringLiteral("1")});
    ASSERT_TRUE(neu);
    bool gespeichert = false;
    // An empty result means no objection; whether the record reached the file is reported
    // separately through the flag.
    EXPECT_EQ(VerwarnungHinzufuegen(store, *neu, gespeichert), std::nullopt);
    EXPECT_TRUE(gespeichert);
}

void vereinsVerwarnungGeaendert() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    TVereinsVerwarnung alt{};
    ASSERT_TRUE(store.SucheSpiel(s.nummer, alt));
    TVereinsVerwarnung neu = alt;
    // Raised from the old values, so the new record differs for certain, with home yellow and away
    // red cards touching both clubs. The cast is needed because the sum is computed as int.
    neu.GelbHeim = static_cast<std::uint8_t>(alt.GelbHeim + 2);
    neu.RotGast = static_cast<std::uint8_t>(alt.RotGast + 1);
    bool gespeichert = false;
    // Takes the old record along with the new one, so the old one must stay untouched; the changes
    // are therefore made on a copy.
    EXPECT_EQ(VerwarnungAendern(store, alt, neu, gespeichert), std::nullopt);
}

void vereinsVerwarnungGeloescht() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    TVereinsVerwarnung alt{};
    ASSERT_TRUE(store.SucheSpiel(s.nummer, alt));
    EXPECT_EQ(VerwarnungLoeschen(store, alt), std::nullopt);
}

void bonuspunkte() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielOhneVereinsVerwarnung();
    TBonuspunkte store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    TBonuspunkteEintrag satz{};
    satz.Spieltag = s.spieltag;
    satz.SpielNummer = s.nummer;
    satz.HeimVerein = s.heim;
    satz.GastVerein = s.gast;
    // Two points off for the home club; the away club's field keeps the zero from the
    // initialisation.
    satz.BonusHeim = -2;
    ASSERT_TRUE(store.Hinzufuegen(satz));
}

void ergebnisGeaendert() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    std::vector<TErgebnisZeile> zeilen = ErgebnisZeilen(s.spieltag);
    // One input per line in the same order, starting from the values shown. Lines and inputs are
    // matched by their index, so neither list may be filtered or sorted alone.
    std::vector<TErgebnisEingabe> eingaben;
    for (const TErgebnisZeile& z : zeilen) {
        TErgebnisEingabe e{z.datum, z.heimTore, z.gastTore};
        // The match with a club caution gets another result; the next match with details none.
        if (z.spielNummer == s.nummer) e = {z.datum, QStringLiteral("5"), QStringLiteral("4")};
        eingaben.push_back(e);
    }
    // The first other match with details loses its result, so one save covers a changed result and
    // a match that becomes open again. The loop stops after one.
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].spielNummer != s.nummer && hatDetails(zeilen[i].spielNummer)) {
            eingaben[i].heimTore.clear();
            eingaben[i].gastTore.clear();
            break;
        }
    }
    const int anzahl = ErgebnisSpielAnzahl();
    // The inputs are checked before they are stored, as the save that follows takes them as they
    // are.
    ASSERT_EQ(PruefeErgebnisse(eingaben, anzahl).art, TErgebnisPruefung::Art::InOrdnung);
    SpeichereErgebnisse(s.spieltag, zeilen, eingaben, anzahl);
    // The second step completes the save of the matchday in the mode for changes; it relies on the
    // results that the call before has put in place.
    SpeichereErgebnisseEndgueltig(ErgebnisModus::Aendern, s.spieltag);
}

void ergebnisDatumVerlegt() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    std::vector<TErgebnisZeile> zeilen = ErgebnisZeilen(s.spieltag);
    std::vector<TErgebnisEingabe> eingaben;
    for (const TErgebnisZeile& z : zeilen) {
        TErgebnisEingabe e{z.datum, z.heimTore, z.gastTore};
        // Only the date of the chosen match differs; the results go back as they were, which
        // separates this row from the one that changes results.
        if (z.spielNummer == s.nummer) e.datum = verlegt(z.datum);
        eingaben.push_back(e);
    }
    const int anzahl = ErgebnisSpielAnzahl();
    ASSERT_EQ(PruefeErgebnisse(eingaben, anzahl).art, TErgebnisPruefung::Art::InOrdnung);
    SpeichereErgebnisse(s.spieltag, zeilen, eingaben, anzahl);
    SpeichereErgebnisseEndgueltig(ErgebnisModus::Aendern, s.spieltag);
}

// "Spielplan ändern" on the matchday of a match with details: the match's row gets a date half a
// season away, and the page is stored and written as the fixture window stores it.
void spielplanDatumGeaendert() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    const QString datum = verlegt(SpieldatumImSpielplan(s.spieltag, s.nummer));
    SpielplanSeite seite;
    // The page is emptied, given its matchday and then loaded, in this order, because loading
    // takes the matchday from the page.
    seite.SeiteLeeren();
    seite.SetzeSpieltag(s.spieltag);
    seite.SpieltagLaden();
    int zeile = 0;
    // Rows count from 1 and are searched by match number, since a match need not stand in the row
    // one would expect; 0 means it is not on the page.
    for (int r = 1; r <= SpielplanSeite::Zeilen && zeile == 0; ++r)
        if (seite.ZeileAn(r).spielNummer == s.nummer) zeile = r;
    ASSERT_NE(zeile, 0);
    seite.DatumUebernehmen(zeile, datum);
    // Catches the message a refusal would show, so that its text ends up in the test output.
    MeldungsRecorder ok;
    ASSERT_TRUE(seite.SpieltagUebernehmen()) << ok.letzterText().toStdString();
    // Taking over the page changes only the matchdays in memory; this call writes them to the
    // file.
    ASSERT_TRUE(SpeichereSpieltage());
    EXPECT_EQ(SpieldatumImSpielplan(s.spieltag, s.nummer), datum);
}

void nachholspiel() {
    oeffne(oberliga(), laufende(oberliga()));
    // With a day far in the future the open matches count as due whatever the date of the test run
    // is.
    std::vector<TNachholspiel> liste = ErmittleNachholspiele(QDate(2100, 1, 1));
    ASSERT_FALSE(liste.empty());
    TNachholspiel n = liste.front();
    n.HeimTore = QStringLiteral("1");
    n.GastTore = QStringLiteral("1");
    // A match without a date borrows that of its matchday, eight characters such as 15082003,
    // because the check below needs one.
    if (n.Datum.trimmed().isEmpty()) n.Datum = QString::fromLatin1(Spieltage[n.Spieltag].Datum.sv().data(), 8);
    ASSERT_EQ(PruefeNachholspiel(n), NachholspielPruefung::InOrdnung);
    SpeichereNachholspiel(n);
}

void namensaenderung() {
    oeffne(oberliga(), laufende(oberliga()));
    const Spiel s = spielMitVereinsVerwarnung();
    NamensaenderungEingabe e;
    // The old name is looked up by the club's number, so it is spelled exactly as stored.
    e.alterName = VereinsName(s.heim);
    e.neuerName = QStringLiteral("Neuer Name 1899");
    e.saison = QString::fromStdString(laufende(oberliga()));
    const NamensaenderungErgebnis r = FuehreNamensaenderungDurch(e);
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
}

// Two new clubs taken into the club file, the first of them deleted again.
void vereinGeloescht() {
    oeffne(oberliga(), laufende(oberliga()));
    MeldungsRecorder ok;
    QString fokus;
    ASSERT_TRUE(NimmVereinAuf(QStringLiteral("SV Neuling"), QString(), fokus));
    // The second club stays, so the operation leaves a change in the files even though the first
    // one is deleted again.
    ASSERT_TRUE(NimmVereinAuf(QStringLiteral("FC Zweiter Neuling"), QString(), fokus));
    const std::uint16_t verein = VereinsNummerVonName(QStringLiteral("SV Neuling"));
    ASSERT_NE(verein, 0);
    // Kept and put back around the check, so the deletion goes on with the data of the open season
    // whatever the check loads into the global record.
    const TSaisonDaten offen = SaisonDaten;
    EXPECT_EQ(VereinLoeschenHindernis(verein), QString());
    SaisonDaten = offen;
    // Works on the club list in memory; the change reaches the file with the save that follows.
    LoescheVereinsdaten(Mannschaften, verein);
    ASSERT_TRUE(SpeichereMannschaften());
}

// The Oberliga's referees and coaches taken over into the Verbandsliga, as the take-over windows
// write them (those the Verbandsliga holds already are left out).
void schiedsrichterUebernommen() {
    oeffne(verbandsliga(), laufende(verbandsliga()));
    // The target context has to be copied before the other league is chosen, because choosing it
    // replaces the global context.
    const TLigaControl ziel = LigaControl;
    WaehleLiga(oberliga().ligaName);
    const TLigaControl quelle = LigaControl;
    std::vector<TSchiedsrichter> alle(1);
    nullen(alle[0]);
    std::uint16_t anzahl = 0;
    // Reads the referees of the league chosen just before, so it must not move above that choice.
    SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, alle);
    SchiedsrichterUebernahmeListe liste;
    for (std::size_t i = 1; i <= anzahl && i < alle.size(); ++i)
        if (alle[i].SchiedsrichterStatus != 'D' && alle[i].SchiedsrichterNummer != 0) liste.Fuege(alle[i]);
    // Both contexts are passed explicitly; the plan is worked out first and written in a separate
    // step.
    const TSchiriUebernahme plan = PlaneUebernahme(liste.Eintraege(), ziel, quelle);
    ASSERT_TRUE(SchreibeUebernahme(plan));
}

void trainerUebernommen() {
    oeffne(verbandsliga(), laufende(verbandsliga()));
    const TLigaControl ziel = LigaControl;
    // The search skips entry 0, which is a blank placeholder as the leagues count from 1.
    const auto ober = std::find_if(LigaListe.begin() + 1, LigaListe.end(),
                                   [](const TLiga& l) { return l.LigaName.sv() == oberliga().ligaName; });
    ASSERT_NE(ober, LigaListe.end());
    const TLigaControl quelle = TrainerQuellKontext(*ober);
    // The query for the coaches takes no league and follows the global context, so that is set to
    // the source first.
    LigaControl = quelle;
    std::vector<TTrainer> trainer(1);
    std::vector<TTrainerStationen> stationen(1);
    std::vector<TTrainerErfolge> erfolge(1);
    nullen(trainer[0]);
    nullen(stationen[0]);
    nullen(erfolge[0]);
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
    // Cut to the number found plus the blank entry in front: for 3 coaches the list keeps indexes
    // 0 to 3, and subspan(1) hands over exactly those 3.
    trainer.resize(std::size_t{anzahl} + 1);
    ASSERT_GT(UebernehmeTrainer(std::span(trainer).subspan(1), ziel, quelle, [](const QString&) {}), 0);
}

// Players of the Oberliga taken into the squad of the Verbandsliga's first club of its running
// season, as the take-over window saves them: two of the players whose names begin with "S",
// each as a new player of the Verbandsliga. Their numbers there.
std::vector<std::uint16_t> spielerUebernommen() {
    oeffne(verbandsliga(), laufende(verbandsliga()));
    std::vector<std::uint16_t> neu;
    // Declared before the take-over logic, so it is destroyed after it and still stands while the
    // logic works in the other league.
    const KontextWache wache;
    SpielerkaderAndereLigaLogik logik;
    const std::uint16_t verein = SaisonDaten.VereinsNummern[1];
    logik.WaehleVerein(verein, VereinsName(verein));
    EXPECT_TRUE(logik.WaehleLiga(cp1252::zuQString(oberliga().ligaName)));
    logik.Suche(QStringLiteral("S"));
    EXPECT_GE(logik.Treffer().size(), 2u);
    // The function returns a value and so cannot use a fatal assertion; this return keeps hits 0
    // and 1 from being used when they do not exist.
    if (logik.Treffer().size() < 2) return neu;
    EXPECT_EQ(logik.FuegeHinzu(0), std::nullopt);
    EXPECT_EQ(logik.FuegeHinzu(1), std::nullopt);
    // The squad before saving. The players get their numbers here only on saving, so the new ones
    // can be told solely by comparing the squad before and after.
    std::vector<std::uint16_t> vorher;
    for (const TKaderEintrag& k : Kader)
        if (k.VereinsNummer == verein && k.KaderStatus == 'A') vorher.push_back(k.SpielerNummer);
    MeldungsRecorder ok;
    // Each is taken as the other league's player, not as one of the database found like him.
    EXPECT_TRUE(logik.Speichere([](const UebernahmeDuplikat&) { return std::uint8_t{3}; }).gespeichert);
    for (const TKaderEintrag& k : Kader) {
        if (k.VereinsNummer == verein && k.KaderStatus == 'A' &&
            std::find(vorher.begin(), vorher.end(), k.SpielerNummer) == vorher.end())
            neu.push_back(k.SpielerNummer);
    }
    EXPECT_EQ(neu.size(), 2u);
    return neu;
}

// A player no squad of the league holds, a coach without matches and a referee without
// appearances deleted, as the deletion windows offer them, in the Verbandsliga: a player taken
// over and then taken out of the squad again, a referee taken over from the Oberliga.
void personenGeloescht() {
    const std::vector<std::uint16_t> neu = spielerUebernommen();
    ASSERT_FALSE(neu.empty());
    {
        // The block ends the take-over logic and its guard before the deletion starts, so the
        // squad is read without them.
        const KontextWache wache;
        SpielerkaderAndereLigaLogik logik;
        const std::uint16_t verein = SaisonDaten.VereinsNummern[1];
        logik.WaehleVerein(verein, VereinsName(verein));
        int zeile = -1;
        for (int z = 0; z < static_cast<int>(logik.Kaderliste().size()) && zeile < 0; ++z) {
            // Displayed rows and list entries are not the same thing: a negative result marks a
            // row without a player. Removing expects the row, so the player is searched by row and
            // not by entry.
            const int e = EintragAufZeile(logik.Kaderliste(), z);
            if (e >= 0 && logik.Kaderliste()[static_cast<std::size_t>(e)].Spieler.SpielerNummer == neu.front())
                zeile = z;
        }
        ASSERT_GE(zeile, 0);
        EXPECT_EQ(logik.Entferne(zeile), std::nullopt);
        MeldungsRecorder ok;
        EXPECT_TRUE(logik.Speichere([](const UebernahmeDuplikat&) { return std::uint8_t{3}; }).gespeichert);
    }
    // The deletion is meant for players whom no squad holds, so this confirms that the removal
    // above was really saved.
    ASSERT_TRUE(KaderMitSpieler(neu.front()).empty());
    LoescheSpieler(neu.front());
    // Closed here because the take-over of the referees opens its season itself.
    SchliesseSaison();
    schiedsrichterUebernommen();
    std::vector<TSchiedsrichter> alle(1);
    nullen(alle[0]);
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, alle);
    const auto ohne = std::find_if(alle.begin() + 1, alle.end(), [](const TSchiedsrichter& s) {
        // Leaves out the blank and the deleted records; of the rest only a referee without
        // appearances may go.
        return s.SchiedsrichterNummer != 0 && s.SchiedsrichterStatus != 'D' && OhneEinsaetze(s);
    });
    ASSERT_NE(ohne, alle.end()) << "a referee to delete";
    EXPECT_EQ(LoescheSchiedsrichter(ohne->SchiedsrichterNummer), SchiriLoeschErgebnis::Geloescht);
    // An empty search text sets no limit on the names, so the coaches without matches come back
    // whatever they are called.
    const std::vector<TTrainer> trainer = TrainerOhneEinsatz(QString());
    ASSERT_FALSE(trainer.empty()) << "a coach to delete";
    EXPECT_EQ(LoescheTrainer(trainer.front().TrainerNummer), TrainerLoeschung::Geloescht);
}

// The relegation matches of the Verbandsliga's completed season that have details (the matches
// against the Oberliga).
std::vector<TRelegationsHauptsatz> relegationsspieleMitDetails() {
    std::vector<TRelegationsHauptsatz> liste;
    for (const TRelegationsHauptsatz& h : LadeRelegationsBestand().Saetze)
        if (h.ErsterDetailsatz != 0) liste.push_back(h);
    return liste;
}

// The match-detail editor on a relegation match of the open season, as the relegation window
// opens it.
void imRelegationsEditor(const TRelegationsHauptsatz& h, const std::function<void(TSpielpaarungDetail&)>& aendere) {
    MeldungsRecorder ja({meldung::Antwort::Ja});
    TRelegationsspielDaten r{};
    r.SpielNummer = h.Spielnummer;
    r.HeimVerein = h.HeimVerein;
    r.GastVerein = h.GastVerein;
    r.HeimLigaExtension = h.HeimLigaExt.sv();
    r.GastLigaExtension = h.GastLigaExt.sv();
    // The goals in the record count only if it is marked as having a result; otherwise the editor
    // gets 255, so that 0:0 cannot be read into an open match.
    r.HeimTore = h.ErgebnisKennung == 1 ? h.HeimTore : 255;
    r.GastTore = h.ErgebnisKennung == 1 ? h.GastTore : 255;
    r.Datum = h.Datum.sv();
    r.NachVerlaengerung = h.Verlaengerung;
    r.NachElfmeterschiessen = h.Elfmeterschiessen;
    SpielDetailAufruf a;
    // The mode and the relegation record take the place of the matchday and match number that a
    // league match is opened with.
    a.Spielmodus = SpielmodusRelegation;
    a.RelegationsSpiel = r;
    TSpielpaarungDetail w;
    w.SetzeAufruf(a);
    w.show();
    aendere(w);
}

void relegationSchiedsrichterGewechselt() {
    oeffne(verbandsliga(), abgeschlossene(verbandsliga()));
    const std::vector<TRelegationsHauptsatz> spiele = relegationsspieleMitDetails();
    ASSERT_FALSE(spiele.empty());
    imRelegationsEditor(spiele.front(), [](TSpielpaarungDetail& w) {
        // The new referee is chosen from the team in the open editor, because the helper that
        // reads a stored team works on the index of league matches.
        w.Puffer().Schiedsrichterteam.Schiedsrichter = andererSchiedsrichter(w.Puffer().Schiedsrichterteam);
        w.Puffer().DetailsGeaendert = true;
        w.Puffer().StatistikGeaendert = true;
        speichere(w);
    });
}

void relegationDetailsGeloescht() {
    oeffne(verbandsliga(), abgeschlossene(verbandsliga()));
    const std::vector<TRelegationsHauptsatz> spiele = relegationsspieleMitDetails();
    ASSERT_FALSE(spiele.empty());
    imRelegationsEditor(spiele.front(), [](TSpielpaarungDetail& w) {
        klicke(w, "LoeschenButton");
        // As with a league match, the details are gone after the first click and this one merely
        // closes the editor.
        klicke(w, "AbbruchButton");
    });
}

// The relegation window of the Verbandsliga's completed season: the first leg gets another
// result and the matches are stored in the Oberliga as well.
void relegationsspieleGespeichert() {
    oeffne(verbandsliga(), abgeschlossene(verbandsliga()));
    MeldungsRecorder ja({meldung::Antwort::Ja});
    TRelegationsspiele w;
    w.show();
    // Lets events that are still queued run, so the fields are filled and enabled before they are
    // read.
    QTest::qWait(0);
    auto* heimTore = w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(heimTore, nullptr);
    ASSERT_TRUE(heimTore->isEnabled());
    // Adding to the shown value makes sure the result changes: 1 becomes 4, and an empty field,
    // read as 0, becomes 3.
    heimTore->setText(QString::number(heimTore->text().toInt() + 3));
    klicke(w, "SpeichernButton");
    const std::vector<QString> texte = ja.texte();
    // Looks through all recorded texts, because the window may ask or report other things besides
    // this one; on failure the count and the last text are printed.
    EXPECT_TRUE(std::any_of(
        texte.begin(), texte.end(),
        [](const QString& t) { return t.startsWith(QStringLiteral("Die Relegationsspiele wurden gespeichert.")); }))
        << texte.size() << " " << (texte.empty() ? std::string() : texte.back().toStdString());
}

// The referee team of a relegation match changed in the editor, then the matches stored in the
// Oberliga through the relegation window.
void relegationInBeideLigen() {
    relegationSchiedsrichterGewechselt();
    // The second step opens the season again itself and has to find the change of the first step
    // in the files, not in memory.
    SchliesseSaison();
    relegationsspieleGespeichert();
}

// The Oberliga's completed season changed to have no relegation or decider pairing of its own
// (as the season-change window saves it), while its relegation file keeps its matches with their
// details: the decider within the league and the matches against the Verbandsliga.
void relegationspaarungenEntfernt() {
    oeffne(oberliga(), abgeschlossene(oberliga()));
    // Without stored matches that have details, removing the pairings would leave nothing behind
    // for the rebuild to disagree about.
    ASSERT_FALSE(relegationsspieleMitDetails().empty());
    MeldungsRecorder ok;
    TSaisonAendern w;
    w.show();
    QTest::qWait(0);
    for (const char* name : {"ComboBox2", "ComboBox3"}) {
        auto* liste = w.findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(liste, nullptr) << name;
        // The first entry of each list stands for no pairing, as the two checks on the season data
        // at the end confirm.
        liste->setCurrentIndex(0);
    }
    klicke(w, "OkayButton");
    // The window stays open when it refuses the input, so its visibility shows whether the change
    // was accepted; the last message tells why not.
    EXPECT_FALSE(w.isVisible()) << (ok.texte().empty() ? std::string() : ok.letzterText().toStdString());
    EXPECT_TRUE(SaisonDaten.Relegation[1].AndereLigaExt.empty());
    EXPECT_TRUE(SaisonDaten.Relegation[2].AndereLigaExt.empty());
}

// The same, and then the Verbandsliga's relegation matches stored in the Oberliga again, which
// now takes them under their own numbers.
void relegationInLigaOhnePaarung() {
    relegationspaarungenEntfernt();
    SchliesseSaison();
    relegationsspieleGespeichert();
}

struct Operation {
    const char* name;
    std::function<void()> ausfuehren;  // empty: the demo as it is
};

// GoogleTest appends the result to the test's name, so the names in the table must be unique and
// consist of letters, digits or underscores.
std::string name(const ::testing::TestParamInfo<Operation>& info) { return info.param.name; }

// GoogleTest finds this by its name; without it the parameter would be printed as raw bytes.
void PrintTo(const Operation& op, std::ostream* os) { *os << op.name; }

// Each row becomes one test. An operation has to open its season itself and must change at least
// one file, since the test rejects one that leaves the data as they were. Lambdas bind an argument
// or drop a return value.
const Operation operationen[] = {
    {"DemoUnveraendert", {}},
    {"DetailsSchiedsrichterGewechselt", schiedsrichterGewechselt},
    {"DetailsTorHinzugefuegt", torHinzugefuegt},
    {"DetailsVerwarnungHinzugefuegt", verwarnungHinzugefuegt},
    {"DetailsVerwarnungEntfernt", verwarnungEntfernt},
    {"DetailsZuschauerGeaendert", zuschauerGeaendert},
    {"DetailsDatumVerlegt", datumVerlegt},
    {"DetailsGeloescht", detailsGeloescht},
    {"DetailsGeloeschtUndNeuErfasst", detailsNeuErfasst},
    {"VereinZurueckgezogenMitStatistik", [] { vereinZurueckgezogen(true); }},
    {"VereinZurueckgezogenOhneStatistik", [] { vereinZurueckgezogen(false); }},
    {"SpieltageGetauscht", spieltageGetauscht},
    {"VereinsVerwarnungHinzugefuegt", vereinsVerwarnungHinzugefuegt},
    {"VereinsVerwarnungGeaendert", vereinsVerwarnungGeaendert},
    {"VereinsVerwarnungGeloescht", vereinsVerwarnungGeloescht},
    {"Bonuspunkte", bonuspunkte},
    {"ErgebnisGeaendertUndOffen", ergebnisGeaendert},
    {"ErgebnisDatumVerlegt", ergebnisDatumVerlegt},
    {"Nachholspiel", nachholspiel},
    {"SpielplanDatumGeaendert", spielplanDatumGeaendert},
    {"Namensaenderung", namensaenderung},
    {"VereinGeloescht", vereinGeloescht},
    {"PersonenGeloescht", personenGeloescht},
    {"RelegationDetailsSchiedsrichterGewechselt", relegationSchiedsrichterGewechselt},
    {"RelegationDetailsGeloescht", relegationDetailsGeloescht},
    {"RelegationsspieleGespeichert", relegationsspieleGespeichert},
    {"RelegationDetailsInBeideLigen", relegationInBeideLigen},
    {"SchiedsrichterUebernommen", schiedsrichterUebernommen},
    {"TrainerUebernommen", trainerUebernommen},
    {"SpielerUebernommen", [] { spielerUebernommen(); }},
    {"RelegationspaarungenEntfernt", relegationspaarungenEntfernt},
    {"RelegationsspieleInLigaOhnePaarung", relegationInLigaOhnePaarung},
};

class StatistikGleichstand : public ::testing::TestWithParam<Operation> {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Copied anew for each test, so no operation sees the changes of another and the shared
        // source stays as it is.
        fensterdaten::kopiere(fensterdaten::VolleDaten(), tmp.path());
        // Has to come before the league list is loaded, because that is read from below the base
        // path.
        SetzeBasisPfad(tmp.path());
        ASSERT_TRUE(LadeLigaDat());
    }
    void TearDown() override {
        SchliesseSaison();
        SetzeBasisPfad(QString());
    }

    // "Statistiken neu berechnen" on each league, opened at its running season.
    static void neuBerechnen() {
        // Both leagues are rebuilt even if the operation worked in one, because relegation matches
        // can be stored in both and a difference may show up in the other.
        for (const TestLiga::Optionen& liga : {oberliga(), verbandsliga()}) {
            oeffne(liga, laufende(liga));
            // The callback receives the progress texts, which nobody needs here.
            NeuberechnungStatistiken([](const QString&, const QString&) {});
            SchliesseSaison();
        }
    }

    // A member, so the directory outlives TearDown, which still closes the season.
    QTemporaryDir tmp;
};

TEST_P(StatistikGleichstand, DieNeuberechnungAendertKeinByte) {
    const Operation& op = GetParam();
    const Dateien vorher = alleDateien(tmp.path());
    if (op.ausfuehren) {
        op.ausfuehren();
        // The season is closed before the files are read, so the snapshot shows them as the
        // program leaves them.
        SchliesseSaison();
        // Without this stop a failed operation would go on to the rebuild and bury the real cause
        // under differences between files.
        if (HasFatalFailure()) return;
        // An operation that quietly did nothing would otherwise pass, as it would merely repeat
        // the row for the unchanged demo.
        ASSERT_FALSE(alleDateien(tmp.path()) == vorher) << "the operation wrote nothing";
    }
    const Dateien gespeichert = alleDateien(tmp.path());
    neuBerechnen();
    const Dateien neu = alleDateien(tmp.path());
    // Together with the search by name in the loop this shows that both snapshots hold the same
    // files: one that the rebuild adds is caught by the count, one that it removes by the search.
    ASSERT_EQ(neu.size(), gespeichert.size());
    for (const auto& [datei, bytes] : gespeichert) {
        const auto n = neu.find(datei);
        ASSERT_NE(n, neu.end()) << datei.toStdString();
        if (n->second == bytes) continue;
        // Ends as the offset of the first differing byte. If one version is the beginning of the
        // other, it is the shorter length: 100 against 120 bytes gives 100.
        qsizetype ab = 0;
        while (ab < bytes.size() && ab < n->second.size() && bytes[ab] == n->second[ab]) ++ab;
        // Not fatal, so one run names each file that differs and not just the first.
        ADD_FAILURE() << datei.toStdString() << " differs from byte " << ab << " of " << bytes.size()
                      << " (rebuilt: " << n->second.size() << " bytes)";
    }
}

INSTANTIATE_TEST_SUITE_P(JedeOperation, StatistikGleichstand, ::testing::ValuesIn(operationen), name);

}  // namespace
