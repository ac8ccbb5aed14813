#include <QDir>
#include <gtest/gtest.h>

#include <array>

#include "core/Cp1252.h"
#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/VereinsLookups.h"
#include "LigaTestdaten.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

std::string cp(const QString& text) { return cp1252::vonQString(text); }

struct Verein {
    std::uint16_t nummer;
    QString name;
    std::uint16_t vorgaenger = 0;
    std::uint16_t nachfolger = 0;
    std::string aenderung{};
    std::uint8_t zurueck = 0;
};

// Puts the clubs, built from their documented bytes, into Mannschaften from element 1.
void setzeVereine(const std::vector<Verein>& vereine) {
    ClearMannschaften();
    long long i = 0;
    for (const Verein& v : vereine) {
        Mannschaften[++i] = satz<TMannschaft>(mannschaftSatz(v.nummer, cp(v.name), "NONE", v.vorgaenger, v.nachfolger,
                                                             v.aenderung, "NONE", "", v.zurueck));
    }
}

TEST(Suchschluessel, UpperCaseWithUmlautsWithoutBlanksSharpSAsDoubleSCutTo44) {
    const struct {
        QString text;
        QString schluessel;
    } faelle[] = {
        {QStringLiteral("Bayern München"), QStringLiteral("BAYERNMÜNCHEN")},
        {QStringLiteral("  Rot-Weiß  Essen "), QStringLiteral("ROT-WEISSESSEN")},
        {QStringLiteral("Vitória Guimarães"), QStringLiteral("VITÓRIAGUIMARÃES")},
        {QStringLiteral("Œuvre ÿ š"), QStringLiteral("ŒUVREŸŠ")},
        {QStringLiteral("µ-Club"), QStringLiteral("µ-CLUB")},  // no upper case among the stored characters
        {QString(50, u'x'), QString(44, u'X')},
        {QString(), QString()},
    };
    for (const auto& f : faelle) EXPECT_EQ(Suchschluessel(f.text), f.schluessel) << f.text.toStdString();
}

class VereinsLookups : public ::testing::Test {
protected:
    void SetUp() override {
        setzeVereine({
            {4, QStringLiteral("Bayern München")},
            {7, QStringLiteral("Rot-Weiß Essen")},
            {9, QStringLiteral("Hertha BSC")},
            {12, QStringLiteral("Sportfreunde (Siegen)")},
            {13, QStringLiteral("Hertha BSC II")},
        });
    }
    void TearDown() override {
        ClearMannschaften();
        ClearSaisonDaten();
    }
};

TEST_F(VereinsLookups, NameAndIndexOfANumber) {
    EXPECT_EQ(VereinsName(7), QStringLiteral("Rot-Weiß Essen"));
    EXPECT_EQ(VereinsIndex(7), 2);
    EXPECT_EQ(VereinsName(99), QString());
    EXPECT_EQ(VereinsIndex(99), 0);
    // 0 is the number of every free record: the first of them, with its empty name.
    EXPECT_EQ(VereinsName(0), QString());
    EXPECT_EQ(VereinsIndex(0), 6);
}

TEST_F(VereinsLookups, NumberOfANameThroughTheSearchKey) {
    const struct {
        QString name;
        std::uint16_t nummer;
    } faelle[] = {
        {QStringLiteral("Bayern München"), 4},
        {QStringLiteral("BAYERN  münchen"), 4},       // letter case and blanks do not count
        {QStringLiteral("Rot-Weiss Essen"), 7},        // "ß" is "SS"
        {QStringLiteral("Bayern Muenchen"), 0},        // an umlaut written out is another name
        {QStringLiteral("Hertha"), 0},                 // no prefix match
        {QStringLiteral("Unbekannt"), 0},
    };
    for (const auto& f : faelle) EXPECT_EQ(VereinsNummerVonName(f.name), f.nummer) << f.name.toStdString();
}

TEST_F(VereinsLookups, NumberOfANameAgreesWithTheKeysOfEveryStoredCharacter) {
    // Names of every stored character and long names whose key is cut inside a "ß".
    std::vector<Verein> vereine;
    std::uint16_t nummer = 1;
    for (int b = 0x21; b <= 0xFF; b += 3) {
        const QString zeichen = cp1252::zuQString(std::string(1, static_cast<char>(b)));
        vereine.push_back({nummer++, QStringLiteral("Club ") + zeichen + zeichen.toLower() + QStringLiteral(" x")});
    }
    vereine.push_back({nummer++, QString(21, u'ß') + QStringLiteral("xßb")});
    vereine.push_back({nummer++, QString(22, u'ß') + QStringLiteral("zz")});
    vereine.push_back({nummer++, QString(21, u'ß') + QStringLiteral("ß")});
    setzeVereine(vereine);
    std::vector<QString> anfragen;
    for (const Verein& v : vereine) {
        anfragen.push_back(v.name);
        anfragen.push_back(v.name.toUpper());
        anfragen.push_back(v.name.toLower() + u' ');
        anfragen.push_back(v.name.left(v.name.size() - 1));
    }
    anfragen.push_back(QString(42, u'S') + QStringLiteral("XS"));
    anfragen.push_back(QString(44, u'S'));
    anfragen.push_back(QString(43, u'S'));
    for (const QString& anfrage : anfragen) {
        std::uint16_t erwartet = 0;
        for (const Verein& v : vereine) {
            if (Suchschluessel(cp1252::zuQString(cp1252::vonQString(v.name))) == Suchschluessel(anfrage)) {
                erwartet = v.nummer;
                break;
            }
        }
        EXPECT_EQ(VereinsNummerVonName(anfrage), erwartet) << anfrage.toStdString();
    }
}

TEST_F(VereinsLookups, NumberOfAShortName) {
    setzeVereine({{9, QStringLiteral("Hertha BSC")}, {13, QStringLiteral("Hertha BSC Ier")},
                  {4, QStringLiteral("Bayern München")}, {7, QStringLiteral("Rot-Weiß Essen")}});
    const struct {
        QString name;
        std::uint16_t nummer;
    } faelle[] = {
        {QStringLiteral("Hertha"), 9},          // the first club whose key begins with "HERTHA"
        {QStringLiteral("Hertha BSC II"), 13},  // "II" loses a character: "HERTHABSCI" begins only club 13
        {QStringLiteral("Bayern 2"), 4},        // " 2" loses the "2"
        {QStringLiteral("rot-weiß"), 7},
        {QStringLiteral("Schalke"), 0},
        {QString(), 0},
        {QStringLiteral("  "), 0},
    };
    for (const auto& f : faelle) EXPECT_EQ(VereinsNummerVonKurzname(f.name), f.nummer) << f.name.toStdString();
}

TEST_F(VereinsLookups, TextBeforeAndInsideTheFirstBracket) {
    const struct {
        QString text;
        QString vor;
        QString in;
    } faelle[] = {
        {QStringLiteral("Dynamo Dresden (DDR)"), QStringLiteral("Dynamo Dresden"), QStringLiteral("DDR")},
        {QStringLiteral("Lok ( Leipzig ) (Ost)"), QStringLiteral("Lok"), QStringLiteral("Leipzig")},
        {QStringLiteral("Ohne Klammer"), QStringLiteral("Ohne Klammer"), QStringLiteral("Ohne Klammer")},
        {QStringLiteral("Offen (Rest"), QStringLiteral("Offen"), QStringLiteral("Rest")},
        // A club whose name holds the bracket stays whole.
        {QStringLiteral("Sportfreunde (Siegen)"), QStringLiteral("Sportfreunde (Siegen)"),
         QStringLiteral("Sportfreunde (Siegen)")},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(NameVorKlammer(f.text), f.vor) << f.text.toStdString();
        EXPECT_EQ(TextInKlammer(f.text), f.in) << f.text.toStdString();
    }
}

TEST_F(VereinsLookups, ChainOfFormerNamesShowsAtMostTwo) {
    setzeVereine({
        {1, QStringLiteral("Erster Name"), 0, 2},
        {2, QStringLiteral("Zweiter Name"), 1, 3},
        {3, QStringLiteral("Dritter Name"), 2, 4},
        {4, QStringLiteral("Vierter Name"), 3, 0},
        {5, QStringLiteral("Verwaist"), 77, 0},         // its predecessor is in no record
        {6, QStringLiteral("Klub (Amateure)"), 0, 0},   // a bracket of its own
        {8, QStringLiteral("Neu (Amateure)"), 6, 0},
    });
    EXPECT_EQ(VereinsNamenskette(4), QStringLiteral("Vierter Name (Dritter Name / Zweiter Name)"));
    EXPECT_EQ(VereinsNamenskette(2), QStringLiteral("Zweiter Name (Erster Name)"));
    EXPECT_EQ(VereinsNamenskette(1), QStringLiteral("Erster Name"));
    EXPECT_EQ(VereinsNamenskette(5), QStringLiteral("Verwaist"));
    EXPECT_EQ(VereinsNamenskette(6), QStringLiteral("Klub (Amateure)"));
    EXPECT_EQ(VereinsNamenskette(8), QStringLiteral("Neu (Amateure) (Klub (Amateure))"));
    EXPECT_EQ(VereinsNamenskette(99), QString());
}

TEST_F(VereinsLookups, ClubRenamedTwiceIsFoundUnderTheNameOfEachSeason) {
    // A -> B from 1990/91, B -> C from 2000/01.
    setzeVereine({
        {1, QStringLiteral("A"), 0, 2},
        {2, QStringLiteral("B"), 1, 3, "1990/91"},
        {3, QStringLiteral("C"), 2, 0, "2000/01"},
    });
    const struct {
        std::string saison;
        std::uint16_t nummer;
    } faelle[] = {{"1985/86", 1}, {"1990/91", 2}, {"1999/00", 2}, {"2000/01", 3}, {"2010", 3}};
    for (const std::uint16_t verein : {1, 2, 3}) {
        for (const auto& f : faelle) {
            EXPECT_EQ(VereinsNummerZurSaison(f.saison, verein), f.nummer) << verein << " " << f.saison;
        }
        EXPECT_EQ(AktuelleVereinsNummer(verein), 3);
    }
    EXPECT_EQ(VereinsNummerZurSaison("1985/86", 50), 50);  // a club no record holds
    EXPECT_EQ(AktuelleVereinsNummer(50), 50);
    // The club of today of each number in a season it played under that number.
    EXPECT_EQ(HeutigerVerein("1985/86", 1), 3);
    EXPECT_EQ(HeutigerVerein("1995/96", 2), 3);
    EXPECT_EQ(HeutigerVerein("2005/06", 3), 3);
    EXPECT_EQ(HeutigerVerein("2005/06", 4), 4);  // a club without a name change
    EXPECT_EQ(HeutigerVerein("1985/86", 50), 50);
}

TEST_F(VereinsLookups, ClubThatTookBackItsOldNameIsResolvedAndTheWalksEnd) {
    // Club 10 played as 11 from 1980/81 and took its old name back from 1990/91; the two
    // records point at each other, the flagged one is the club under its first name.
    setzeVereine({
        {10, QStringLiteral("Rot-Weiß Stadt"), 11, 11, "1990/91", 1},
        {11, QStringLiteral("SC Stadt"), 10, 10, "1980/81", 0},
        // Links in a circle without the flag, and links to numbers no record holds.
        {20, QStringLiteral("Kreis 1"), 22, 21, "1970/71"},
        {21, QStringLiteral("Kreis 2"), 20, 22, "1980/81"},
        {22, QStringLiteral("Kreis 3"), 21, 20, "1990/91"},
        {30, QStringLiteral("Vorne offen"), 0, 99},
        {31, QStringLiteral("Hinten offen"), 98, 0, "2000/01"},
        {40, QStringLiteral("Rückwärts 1"), 41, 0, "2099/00"},
        {41, QStringLiteral("Rückwärts 2"), 40, 0, "2099/00"},
    });
    const struct {
        std::string saison;
        std::uint16_t nummer;
    } faelle[] = {{"1975/76", 10}, {"1980/81", 11}, {"1985/86", 11}, {"1990/91", 10}, {"1995/96", 10}};
    for (const std::uint16_t verein : {10, 11}) {
        for (const auto& f : faelle) {
            EXPECT_EQ(VereinsNummerZurSaison(f.saison, verein), f.nummer) << verein << " " << f.saison;
        }
    }
    // Today the club plays under its first name again: both records lead to the flagged one.
    EXPECT_EQ(AktuelleVereinsNummer(10), 10);
    EXPECT_EQ(AktuelleVereinsNummer(11), 10);
    // The club of today is the one that took its name back, under each of its numbers.
    EXPECT_EQ(HeutigerVerein("1975/76", 10), 10);
    EXPECT_EQ(HeutigerVerein("1985/86", 11), 10);
    EXPECT_EQ(HeutigerVerein("1995/96", 10), 10);

    // A circle without the flag ends at its lowest number, from wherever it is entered.
    EXPECT_EQ(AktuelleVereinsNummer(20), 20);
    EXPECT_EQ(AktuelleVereinsNummer(21), 20);
    EXPECT_EQ(AktuelleVereinsNummer(22), 20);
    EXPECT_EQ(VereinsNummerZurSaison("1960/61", 20), 20);
    EXPECT_EQ(AktuelleVereinsNummer(30), 30);
    EXPECT_EQ(VereinsNummerZurSaison("1990/91", 31), 31);
    // Walking back, a club met again is where the walk ends.
    EXPECT_EQ(VereinsNummerZurSaison("1990/91", 40), 40);

    // The same rule on a caller's club list.
    TMannschaftsListe liste = Mannschaften;
    ClearMannschaften();
    EXPECT_EQ(VereinsNummerZurSaison(liste, "1985/86", 10), 11);
    EXPECT_EQ(AktuelleVereinsNummer(liste, 20), 20);
    EXPECT_EQ(AktuelleVereinsNummer(liste, 10), 10);
}

TEST_F(VereinsLookups, ClubRenamedAgainAfterTakingBackItsNameIsFoundUnderTheNameOfEachSeason) {
    // Club 1 "A" played as 2 "B" from 1980/81, took "A" back from 1990/91 and plays as 3 "C"
    // from 2000/01: the records the name-change dialog leaves (the renamed club 1 loses its flag,
    // B still points at A both ways).
    setzeVereine({
        {1, QStringLiteral("A"), 2, 3, "1990/91", 0},
        {2, QStringLiteral("B"), 1, 1, "1980/81", 0},
        {3, QStringLiteral("C"), 1, 0, "2000/01", 0},
    });
    const struct {
        std::string saison;
        std::uint16_t nummer;
    } faelle[] = {{"1975/76", 1}, {"1980/81", 2}, {"1985/86", 2}, {"1990/91", 1},
                  {"1995/96", 1}, {"2000/01", 3}, {"2005/06", 3}};
    for (const std::uint16_t verein : {1, 2, 3}) {
        EXPECT_EQ(AktuelleVereinsNummer(verein), 3) << verein;
        for (const auto& f : faelle) {
            EXPECT_EQ(VereinsNummerZurSaison(f.saison, verein), f.nummer) << verein << " " << f.saison;
        }
    }
    // Followed season by season from today's club, as the histories follow it.
    std::uint16_t verein = 3;
    for (const auto& f : faelle) {
        verein = VereinsNummerZurSaison(f.saison, verein);
        EXPECT_EQ(verein, f.nummer) << f.saison;
    }
}

TEST_F(VereinsLookups, NumbersOfAClubUpToNowAndItsCurrentRecord) {
    setzeVereine({
        {1, QStringLiteral("A"), 0, 2},
        {2, QStringLiteral("B"), 1, 3, "1990/91"},
        {3, QStringLiteral("C"), 2, 0, "2000/01"},
        {10, QStringLiteral("Rot-Weiß Stadt"), 11, 11, "1990/91", 1},
        {11, QStringLiteral("SC Stadt"), 10, 10, "1980/81", 0},
        {20, QStringLiteral("Kreis 1"), 22, 21, "1970/71"},
        {21, QStringLiteral("Kreis 2"), 20, 22, "1980/81"},
        {22, QStringLiteral("Kreis 3"), 21, 20, "1990/91"},
        {31, QStringLiteral("Hinten offen"), 98, 0, "2000/01"},
    });
    using Nummern = std::vector<std::uint16_t>;
    const struct {
        std::uint16_t verein;
        Nummern nummern;
    } faelle[] = {{3, {3, 2, 1}}, {1, {1}}, {2, {2, 1}}, {10, {10, 11}}, {11, {11, 10}},
                  {20, {20, 22, 21}}, {31, {31}}, {50, {50}}};
    for (const auto& f : faelle) EXPECT_EQ(VereinsNummernBisher(f.verein), f.nummern) << f.verein;
    std::vector<std::uint16_t> aktuell;
    for (const TMannschaft& m : Mannschaften) {
        if (!m.Name.empty() && IstAktuellerVerein(Mannschaften, m)) aktuell.push_back(m.VereinsNummer);
    }
    // A circle without the flag (a club that took back its first name after two changes) is a
    // club of today too, under the record its successors end with.
    EXPECT_EQ(aktuell, (Nummern{3, 10, 20, 31})) << "the last name, a name taken back, a circle, an open link";
}

TEST_F(VereinsLookups, ClubNamesOfTheOpenSeasonSortedWithoutCase) {
    ClearSaisonDaten();
    setzeVereine({{4, QStringLiteral("bayern München")},
                  {7, QStringLiteral("Rot-Weiß Essen")},
                  {9, QStringLiteral("Alemannia Aachen xxxxxxxxxxxxx")},
                  {13, QStringLiteral("Hertha BSC II")}});
    SaisonDaten.AnzahlVereine = 4;
    const std::array<std::uint16_t, 5> plaetze{7, 4, 9, 55, 13};  // 55 has no name; slot 5 lies beyond the count
    for (std::size_t i = 0; i < plaetze.size(); ++i) SaisonDaten.VereinsNummern[static_cast<int>(i) + 1] = plaetze[i];
    EXPECT_EQ(SaisonVereinsnamen(),
              (QStringList{QStringLiteral("Alemannia Aachen xxxxxxxxxxxxx"), QStringLiteral("bayern München"),
                           QStringLiteral("Rot-Weiß Essen")}));
}

// The club lists are ordered as a reader orders names: without regard to case, umlauts as their
// base letters, whatever the user's locale.
TEST_F(VereinsLookups, ClubListsSortUmlautsAsTheirBaseLetters) {
    ClearSaisonDaten();
    setzeVereine({{1, QStringLiteral("Zell FC")},
                  {2, QStringLiteral("Ölberg SV")},
                  {3, QStringLiteral("pfalz 04")},
                  {4, QStringLiteral("Aachen")}});
    SaisonDaten.AnzahlVereine = 4;
    for (int i = 1; i <= 4; ++i) SaisonDaten.VereinsNummern[i] = static_cast<std::uint16_t>(i);
    const QStringList erwartet{QStringLiteral("Aachen"), QStringLiteral("Ölberg SV"), QStringLiteral("pfalz 04"),
                               QStringLiteral("Zell FC")};
    EXPECT_EQ(SaisonVereinsnamen(), erwartet);
    EXPECT_EQ(AktuelleVereineMitNamenskette(), erwartet);
}

TEST_F(VereinsLookups, StatusOfAClubInTheOpenSeason) {
    ClearSaisonDaten();
    const std::string status = "MPANXYZIR Q";
    for (int slot = 1; slot <= static_cast<int>(status.size()); ++slot) {
        SaisonDaten.VereinsNummern[slot] = static_cast<std::uint16_t>(100 + slot);
        SaisonDaten.VereinsStatus[slot] = status[static_cast<std::size_t>(slot - 1)];
    }
    // A second slot of club 101: the status text takes the first slot, the withdrawal the first
    // slot with "I" or "R".
    SaisonDaten.VereinsNummern[12] = 101;
    SaisonDaten.VereinsStatus[12] = 'R';
    const struct {
        std::uint16_t verein;
        QString text;
        bool zurueckgezogen;
        char buchstabe;
    } faelle[] = {
        {101, QStringLiteral("(M)"), true, 'R'},   {102, QStringLiteral("(P)"), false, ' '},
        {103, QStringLiteral("(A)"), false, ' '},   {104, QStringLiteral("(N)"), false, ' '},
        {105, QStringLiteral("(P/N)"), false, ' '}, {106, QStringLiteral("(P/A)"), false, ' '},
        {107, QStringLiteral("(M/P)"), false, ' '}, {108, QString(), true, 'I'},
        {109, QString(), true, 'R'},                {110, QString(), false, ' '},
        {111, QString(), false, ' '},               {500, QString(), false, ' '},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(VereinStatusText(f.verein), f.text) << f.verein;
        const TRueckzugStatus r = IstVereinZurueckgezogen(f.verein);
        EXPECT_EQ(r.Zurueckgezogen, f.zurueckgezogen) << f.verein;
        EXPECT_EQ(r.Status, f.buchstabe) << f.verein;
    }
}

// Lookups in the club file of another league keep the context and leave the season data alone.
class VereineAndererLiga : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        schreibeDateiBytes(basis(QStringLiteral("LIGA.DAT")),
                           kopfSatz() + ligaSatz({.name = "Offene Liga", .ext = "001", .datenPfad = "Z:\\OFFEN\\"}) +
                               ligaSatz({.name = "Andere Liga", .ext = "002", .datenPfad = "Z:\\ANDERE\\"}) +
                               ligaSatz({.name = "Verbunden", .ext = "003", .datenPfad = "Z:\\VERB\\",
                                         .stammExt = "002"}));
        ASSERT_TRUE(LadeLigaDat());
        schreibeDateiBytes(
            basis(QStringLiteral("ANDERE/Mannschaft.002")),
            mannschaftSatz(5, "Ohne Wappen", "") +
                mannschaftSatz(5, "FC Wechsel", "NEU", 0, 0, "", "ALT", "2000/01") +
                mannschaftSatz(6, cp(QStringLiteral("Fortuna München")), "IMMER") +
                mannschaftSatz(7, "Schlecht", "..\\..\\GEHEIM", 0, 0, "", "NONE", "") +
                mannschaftSatz(8, "Leer alt", "NEU", 0, 0, "", "", "2000/01"));
        schreibeDateiBytes(basis(QStringLiteral("OFFEN/Mannschaft.001")), mannschaftSatz(1, "Eigener Klub"));
        WaehleLiga("Offene Liga");
        LigaControl.Saison = "1999/00";
        setzeVereine({{1, QStringLiteral("Eigener Klub")}});
        vorher = LigaControl;
        mannschaftenVorher = bytesVon(Mannschaften);
    }

    void erwarteUnveraendert() const {
        EXPECT_EQ(bytesVon(LigaControl.LigaName), bytesVon(vorher.LigaName));
        EXPECT_EQ(bytesVon(LigaControl.Saison), bytesVon(vorher.Saison));
        EXPECT_EQ(LigaControl.DatenPfad, vorher.DatenPfad);
        EXPECT_EQ(LigaControl.StammPfad, vorher.StammPfad);
        EXPECT_EQ(LigaControl.FlaggenBitmap, vorher.FlaggenBitmap);
        EXPECT_EQ(bytesVon(Mannschaften), mannschaftenVorher);
    }

    TLigaControl vorher;
    QByteArray mannschaftenVorher;
};

TEST_F(VereineAndererLiga, CrestOfASeasonFromTheOtherLeaguesClubFile) {
    const struct {
        std::string saison;
        std::uint16_t verein;
        std::string liga;
        QString datei;
    } faelle[] = {
        {"1999/00", 5, "Andere Liga", QStringLiteral("ALT.BMP")},  // the first record has no crest
        {"2000/01", 5, "Andere Liga", QStringLiteral("NEU.BMP")},
        {"2005/06", 6, "Andere Liga", QStringLiteral("IMMER.BMP")},
        {"1999/00", 6, "Verbunden", QStringLiteral("IMMER.BMP")},   // a linked league reads its base's file
        {"1999/00", 7, "Andere Liga", QString()},                    // a crest that is no plain file name
        {"1999/00", 8, "Andere Liga", QString()},                    // an empty previous crest
        {"1999/00", 9, "Andere Liga", QString()},
        {"1999/00", 5, "Keine Liga", QString()},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(WappenDatei(f.saison, f.verein, f.liga), f.datei) << f.verein << " " << f.liga;
        erwarteUnveraendert();
    }
}

TEST_F(VereineAndererLiga, NameAndNumberInTheOtherLeague) {
    EXPECT_EQ(VereinsNameInLiga(6, "Andere Liga"), QStringLiteral("Fortuna München"));
    EXPECT_EQ(VereinsNameInLiga(6, "Verbunden"), QStringLiteral("Fortuna München"));
    EXPECT_EQ(VereinsNameInLiga(1, "Andere Liga"), QString());
    EXPECT_EQ(VereinsNummerInLiga(QStringLiteral("FC Wechsel"), "Andere Liga"), 5);
    EXPECT_EQ(VereinsNummerInLiga(QStringLiteral("fc wechsel"), "Andere Liga"), 0);  // exact comparison
    EXPECT_EQ(VereinsNummerInLiga(QStringLiteral("FC Wechsel"), "Keine Liga"), 0);
    erwarteUnveraendert();
}

TEST_F(VereineAndererLiga, SearchInTheClubFileOfAGivenContextComparesAsciiUpperCase) {
    WaehleLiga("Verbunden");
    const TLigaControl verbunden = LigaControl;
    WaehleLiga("Offene Liga");
    LigaControl.Saison = "1999/00";
    EXPECT_EQ(SucheVereinInLiga(QStringLiteral("fc WECHSEL"), verbunden), std::optional<std::uint16_t>(5));
    EXPECT_EQ(SucheVereinInLiga(QStringLiteral("FORTUNA münchen"), verbunden), std::optional<std::uint16_t>(6));
    // Umlauts keep their case.
    EXPECT_EQ(SucheVereinInLiga(QStringLiteral("FORTUNA MÜNCHEN"), verbunden), std::nullopt);
    EXPECT_EQ(SucheVereinInLiga(QString(), verbunden), std::nullopt);
    erwarteUnveraendert();
}

}  // namespace
