// The youngest and the oldest players on squads and match details built byte by byte: the
// estimate from the squads, the refinement through line-ups and substitutions (an appearance as
// a substitute, a match brought forward, a season without line-ups, a reference matchday
// without a date), who is never listed, the text file against its golden file and the printout.

#include <gtest/gtest.h>

#include <map>

#include "AllzeitLiga.h"
#include "core/DatumRoutinen.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "history/LigaSpielerJungAlt.h"
#include "history/LigaSpielerJungAltReport.h"
#include "platform/Report.h"
#include "support/Golden.h"
#include "support/MeldungsRecorder.h"

namespace {

using Zaehler = fixtur::KaderZaehler;

// SetUp writes a small league to disk, and a test may then patch single files before it calls
// rechne, which opens the league and runs the calculation. Changes to the files therefore belong
// before rechne. pruefe compares the resulting rows one by one with the expected ones, whose ages
// come from alter.
class LigaSpielerJungAltTest : public AllzeitLiga {
protected:
    // Two seasons of four clubs, every match played; matchday d of 2001/02 is dated 1 August
    // 2001 + 7 (d - 1) days, the same in 2002/03.
    void SetUp() override {
        AllzeitLiga::SetUp();
        erzeuge(2);
        // The position in this list is the number by which squads and line-ups refer to a player:
        // Anfang is 1, Alt is 7. A row inserted in the middle would shift the numbers after it.
        // Kein has no date of birth and stays out of both expected lists although he is in a
        // line-up; Alt has no first name, so his name is expected without a comma.
        schreibeSpieler({
            {.nachname = "Anfang", .vorname = "Arne", .geburt = "20011984", .letzteSaison = "2002/03"},
            {.nachname = "Bank", .vorname = "Bruno", .geburt = "01031984", .letzteSaison = "2001/02"},
            {.nachname = "Vorgezogen", .vorname = "Volker", .geburt = "10051984", .letzteSaison = "2001/02"},
            {.nachname = "Ohne", .vorname = "Olaf", .geburt = "01011985", .letzteSaison = "2002/03"},
            {.nachname = "Null", .vorname = "Nils", .geburt = "01011986", .letzteSaison = "2002/03"},
            {.nachname = "Kein", .vorname = "Datum", .letzteSaison = "2001/02"},
            {.nachname = "Alt", .geburt = "01011950", .letzteSaison = "2001/02"},
        });
        // Player 5 (Null) is in the squad here without a match and has five in 2002/03. The
        // youngest list is expected to leave him out, while the oldest list has him with 2002/03.
        saison("2001/02")
            .kader('A', verein(0), 1, Zaehler{.spiele = 3})
            .kader('A', verein(1), 2, Zaehler{.spiele = 1})
            .kader('A', verein(2), 3, Zaehler{.spiele = 2})
            .kader('A', verein(0), 5, Zaehler{})
            .kader('A', verein(1), 6, Zaehler{.spiele = 3})
            .kader('A', verein(3), 7, Zaehler{.spiele = 4})
            .schreibe();
        // The line-ups below are all for 2001/02, so a row for this season rests on the squad
        // alone. Such an estimate carries matchday 0 and no pairing: the youngest list takes the
        // age on 5 September 2002 (matchday 6), the oldest the age on 1 August 2002 (matchday 1).
        saison("2002/03")
            .kader('A', verein(0), 1, Zaehler{.spiele = 1})
            .kader('A', verein(3), 4, Zaehler{.spiele = 2})
            .kader('A', verein(0), 5, Zaehler{.spiele = 5})
            .schreibe();
        // The appearances of 2001/02: Anfang in a line-up on matchday 2, Bank brought on on
        // matchday 4, Vorgezogen on matchdays 3 and 5, Kein on matchday 1, Alt on 1 and 2.
        std::map<std::uint16_t, std::vector<fixtur::Seite>> spiele;
        // Adds one club's side to the match it played on that matchday, with the starters in elf
        // and the substitutes brought on in rein. The map collects sides by match number, so two
        // clubs that met each other end up in one entry and reach aufstellungen in a single call.
        const auto auf = [&](int tag, int v, std::vector<std::uint16_t> elf, std::vector<std::uint16_t> rein = {}) {
            spiele[spiel("2001/02", tag, verein(v)).spielnummer].push_back({verein(v), std::move(elf), std::move(rein)});
        };
        auf(2, 0, {1});
        // Bank is only ever a substitute; his row for 22 August appears only if the substitutions
        // are read as well as the starters.
        auf(4, 1, {6}, {2});
        auf(3, 2, {3});
        auf(5, 2, {3});
        auf(1, 1, {6});
        auf(1, 3, {7});
        auf(2, 3, {7});
        fixtur::SaisonFixtur details = saison("2001/02");
        for (const auto& [nummer, seiten] : spiele) details.aufstellungen(nummer, seiten);
        details.schreibe();
        // Vorgezogen's match of matchday 5 was brought forward to 1 August.
        setzeSpielDatum("2001/02", spiel("2001/02", 5, verein(2)).spielnummer, "01082001");
    }

    // Looks for the club both as home and as away side. A wrong season or matchday throws, so a
    // mistake in the test data ends the test at once. The reference points into liga.spiele and
    // lives no longer than that list.
    const TestLiga::Spiel& spiel(const std::string& saison, int tag, std::uint16_t verein) const {
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.saison == saison && s.spieltag == tag && (s.heim == verein || s.gast == verein)) return s;
        }
        throw std::logic_error("no such match");
    }
    QString spielDatei(const std::string& saison) const {
        return liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'E', liga.ligaExt));
    }
    // The matchday records of 226 bytes: number +0, date +1 (string[8]); from +10 twelve matches
    // of 18 bytes: number +0, date +8 (string[8]).
    void setzeSpielDatum(const std::string& saison, std::uint16_t nummer, const char* datum) const {
        QByteArray e = leseDateiBytes(spielDatei(saison));
        for (qsizetype tag = 0; tag + 226 <= e.size(); tag += 226) {
            for (qsizetype s = tag + 10; s < tag + 226; s += 18) {
                // The number is stored low byte first. The casts matter because char may be
                // signed: a byte of 200 would otherwise become -56 and spoil the combined value.
                if ((static_cast<std::uint8_t>(e[s]) | static_cast<std::uint8_t>(e[s + 1]) << 8) != nummer) continue;
                // Nine bytes are the length byte and eight characters, replaced by exactly nine,
                // so the offsets of all later records stay valid.
                e.replace(s + 8, 9, ByteBuilder(9).pstr(0, 8, datum).bytes());
            }
        }
        schreibeDateiBytes(spielDatei(saison), e);
    }
    // Changes the date of the matchday itself and leaves those of its matches alone. Matchday 6
    // starts at byte 5 * 226 = 1130, so its date begins at 1131.
    void setzeSpieltagDatum(const std::string& saison, int tag, const char* datum) const {
        QByteArray e = leseDateiBytes(spielDatei(saison));
        e.replace((tag - 1) * 226 + 1, 9, ByteBuilder(9).pstr(0, 8, datum).bytes());
        schreibeDateiBytes(spielDatei(saison), e);
    }

    // The mode has to be set before the calculation. The guard is created after oeffne and just
    // before BerechneStatistik, so the context is put back to the opened league when the function
    // returns.
    LigaSpielerJungAlt rechne(std::uint8_t modus) {
        oeffne();
        LigaSpielerJungAlt r;
        r.SetzeModus(modus);
        const KontextWache wache;
        r.BerechneStatistik();
        return r;
    }
    // Expects the later date first and the date of birth second, both as TTMMJJJJ. The three parts
    // are joined in the order years, months, days, which is the form the Alter field is compared
    // with.
    static QString alter(const char* datum, const char* geburt) {
        const TDatumsDifferenz d = DatumsDifferenz(QString::fromLatin1(datum), QString::fromLatin1(geburt));
        return d.Jahre + d.Monate + d.Tage;
    }

    struct Erwartet {
        const char* name;
        int spieltag;
        const char* datum;  // "TT.MM.JJJJ"
        QString alter;
        const char* saison;
    };
    // Rows count from 1, the expected vector from 0. The size check comes first because a surplus
    // row would index past the end of the vector. It leaves only this function, so the calling
    // test still runs on.
    static void pruefe(const LigaSpielerJungAlt& r, const std::vector<Erwartet>& erwartet) {
        ASSERT_EQ(r.Zeilenanzahl(), static_cast<int>(erwartet.size()));
        for (int k = 1; k <= r.Zeilenanzahl(); ++k) {
            const TJungAltZeile& z = r.HoleZeile(k);
            const Erwartet& e = erwartet[static_cast<std::size_t>(k - 1)];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(LigaSpielerJungAlt::Name(z), QString::fromLatin1(e.name));
            EXPECT_EQ(z.Spieltag, e.spieltag);
            EXPECT_EQ(z.SpielDatum, QString::fromLatin1(e.datum));
            EXPECT_EQ(z.Alter, e.alter);
            EXPECT_EQ(z.Saison.str(), e.saison);
        }
    }
};

// Sorted by rising age: Vorgezogen is 17 years and 2 months old, Bank 17 and 5, Anfang 17 and 6,
// Ohne 17 and 8, Alt 51. Vorgezogen is dated by matchday 5, moved to 1 August, and not by matchday
// 3 on 15 August: the date decides, not the matchday number.
TEST_F(LigaSpielerJungAltTest, TheYoungestAtTheirEarliestDatedAppearance) {
    const LigaSpielerJungAlt r = rechne(JungAltModus::Juengste);
    pruefe(r, {
                  {"Vorgezogen, Volker", 5, "01.08.2001", alter("01082001", "10051984"), "2001/02"},
                  {"Bank, Bruno", 4, "22.08.2001", alter("22082001", "01031984"), "2001/02"},
                  {"Anfang, Arne", 2, "08.08.2001", alter("08082001", "20011984"), "2001/02"},
                  {"Ohne, Olaf", 0, "", alter("05092002", "01011985"), "2002/03"},
                  {"Alt", 1, "01.08.2001", alter("01082001", "01011950"), "2001/02"},
              });
    const TJungAltZeile& bank = r.HoleZeile(2);
    EXPECT_EQ(bank.VereinsNummer, verein(1));
    const TestLiga::Spiel& s = spiel("2001/02", 4, verein(1));
    EXPECT_EQ(bank.HeimVerein, s.heim);
    EXPECT_EQ(bank.GastVerein, s.gast);
    EXPECT_EQ(LigaSpielerJungAlt::SpielText(bank), QStringLiteral("4. Spieltag (22.08.2001), Saison 2001/02"));
    EXPECT_EQ(LigaSpielerJungAlt::PaarungText(bank), VereinsName(s.heim) + QStringLiteral(" - ") + VereinsName(s.gast));
    // A row that was only estimated still gets the full match text, with matchday 0 and empty
    // brackets, but no pairing.
    const TJungAltZeile& ohne = r.HoleZeile(4);
    EXPECT_EQ(LigaSpielerJungAlt::SpielText(ohne), QStringLiteral("0. Spieltag (), Saison 2002/03"));
    EXPECT_EQ(LigaSpielerJungAlt::PaarungText(ohne), QString());
    EXPECT_EQ(r.HoleZeile(3).Aktiv, 1);
    EXPECT_TRUE(r.AktivGelistet());
    EXPECT_EQ(r.Kopfzeile(), QStringLiteral("Die jüngsten Spieler der Testliga"));
}

// Sorted by falling age, from Alt at 51 down to Null at 16 years and 7 months. Vorgezogen now
// takes matchday 3, because 15 August is later than the moved match of matchday 5.
TEST_F(LigaSpielerJungAltTest, TheOldestAtTheirLatestDatedAppearance) {
    const LigaSpielerJungAlt r = rechne(JungAltModus::Aelteste);
    pruefe(r, {
                  {"Alt", 2, "08.08.2001", alter("08082001", "01011950"), "2001/02"},
                  {"Anfang, Arne", 0, "", alter("01082002", "20011984"), "2002/03"},
                  {"Ohne, Olaf", 0, "", alter("01082002", "01011985"), "2002/03"},
                  {"Bank, Bruno", 4, "22.08.2001", alter("22082001", "01031984"), "2001/02"},
                  {"Vorgezogen, Volker", 3, "15.08.2001", alter("15082001", "10051984"), "2001/02"},
                  {"Null, Nils", 0, "", alter("01082002", "01011986"), "2002/03"},
              });
}

TEST_F(LigaSpielerJungAltTest, AReferenceMatchdayWithoutADateGivesNoEstimateAndNoMessage) {
    // Matchday 6 supplies the date for Ohne's estimate, and he has no line-up to fall back on, so
    // he drops out. The other four rows rest on line-ups of 2001/02 and remain.
    setzeSpieltagDatum("2002/03", 6, "");
    MeldungsRecorder meldungen;
    const LigaSpielerJungAlt r = rechne(JungAltModus::Juengste);
    EXPECT_TRUE(meldungen.texte().empty());
    for (const TJungAltZeile& z : r.Zeilen()) EXPECT_NE(z.Spieler.Nachname.str(), "Ohne");
    EXPECT_EQ(r.Zeilenanzahl(), 4);
}

TEST_F(LigaSpielerJungAltTest, WithoutLineUpsAndGamesNothingIsFound) {
    // Each season gets a squad of one player without a match. Being in a squad is not enough to be
    // listed, and the result is an empty list.
    for (const std::string& s : liga.saisons) saison(s).kader('A', verein(0), 1, Zaehler{}).schreibe();
    const LigaSpielerJungAlt r = rechne(JungAltModus::Juengste);
    EXPECT_EQ(r.Zeilenanzahl(), 0);
}

TEST_F(LigaSpielerJungAltTest, TheContextIsAsItWasForTheCallerToPop) {
    oeffne();
    const TLigaControl vorher = LigaControl;
    LigaSpielerJungAlt r;
    {
        // Inside the guard only the league and its data path have to be unchanged; the season is
        // compared after the guard has gone, when the context is restored.
        const KontextWache wache;
        r.BerechneStatistik();
        EXPECT_EQ(LigaControl.LigaExt, vorher.LigaExt);
        EXPECT_EQ(LigaControl.DatenPfad, vorher.DatenPfad);
    }
    EXPECT_EQ(LigaControl.Saison, vorher.Saison);
    EXPECT_EQ(SaisonDaten.Saison.str(), "2002/03");
}

TEST_F(LigaSpielerJungAltTest, TheTextFileAndThePrintout) {
    const LigaSpielerJungAlt r = rechne(JungAltModus::Juengste);
    const QByteArray text = datei(r.SchreibeTextExport());
    const QList<QByteArray> zeilen = text.split('\n');
    // Seven heading lines, 36 lines for the rows, three for the footer, and the empty piece that
    // split leaves after the last line end. The page keeps its full length although only five
    // players are listed.
    ASSERT_EQ(zeilen.size(), 7 + 36 + 3 + 1) << "18 rows of two lines, the footer after the 18th row's first line";
    EXPECT_EQ(zeilen[5].indexOf("Erstes Spiel"), 78);
    EXPECT_EQ(zeilen[2], QByteArray(123, '_') + "\r");
    // The third player starts at 7 + 2 * 2 = 11, and the months of his age stand on the line
    // below. The two asterisks mark an active player and are explained in the footer at 7 + 36 =
    // 43.
    EXPECT_TRUE(zeilen[11].startsWith("Anfang, Arne **"));
    EXPECT_EQ(zeilen[12].indexOf(" 6 Monate"), 67);
    EXPECT_EQ(zeilen[43].trimmed(), QByteArray("** Spieler ist noch aktiv"));
    EXPECT_EQ(zeilen[45].indexOf("Seite 1"), 116);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/juengste.txt"), text);

    // The printout has to carry the same row as the text file, but words the note on active
    // players differently, so it is checked by the texts on its single page.
    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueLigaSpielerJungAltReport(bericht, r, JungAltModus::Juengste);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const report::ReportSeite& seite = dok.seite(1);
    for (const QString& text : {QStringLiteral("Die jüngsten Spieler der Testliga"), QStringLiteral("Name"),
                                QStringLiteral("Geb.Datum      Verein"), QStringLiteral("Alter              Erstes Spiel"),
                                QStringLiteral("Anfang, Arne"), QStringLiteral("20.01.1984"), QStringLiteral("17 Jahre"),
                                QStringLiteral("6 Monate"), QStringLiteral("2. Spieltag (08.08.2001), Saison 2001/02"),
                                QStringLiteral("Spieler ist noch aktiv."), QStringLiteral("Seite 1")})
        EXPECT_TRUE(seite.enthaelt(text)) << text.toStdString();
}

}  // namespace
