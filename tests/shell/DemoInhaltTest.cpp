// What the demo leagues (support/DemoLigen.h) hold for the views to show, read from the bytes of
// their files: no deleted player stands in a squad (the player deletion takes none that does),
// the two leagues play relegation matches with match details between two clubs of the same club
// number, stored in both leagues' relegation files, each league's squad counting its own side of
// them, naming players, coaches and referees whose numbers name other persons in the other
// league; the Oberliga's clubs take part in the
// European competitions; a coach has stations at the renamed club under its former and its new
// number; the names of leagues, clubs, persons and venues hold umlauts and ß in Windows-1252, as
// the program stores them. The demo is the full data of the window check (FensterDaten.h), only
// read here.

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "FensterDaten.h"
#include "support/TestDateien.h"

namespace {

int u8(const QByteArray& b, qsizetype o) { return static_cast<unsigned char>(b[o]); }
int u16(const QByteArray& b, qsizetype o) { return u8(b, o) | u8(b, o + 1) << 8; }
QByteArray pstr(const QByteArray& b, qsizetype o) { return b.mid(o + 1, u8(b, o)); }

QString verzeichnis(const char* ext) {
    return fensterdaten::VolleDaten() + QStringLiteral("/DATEN/L") + QLatin1String(ext) + u'/';
}

// The season files of one letter of a league, by file name.
std::map<QString, QByteArray> saisonDateien(const char* ext, char buchstabe) {
    std::map<QString, QByteArray> dateien;
    const QDir d(verzeichnis(ext));
    const QString muster = QStringLiteral("*-??") + QLatin1Char(buchstabe) + u'.' + QLatin1String(ext);
    for (const QString& name : d.entryList({muster}, QDir::Files)) dateien[name] = leseDateiBytes(d.filePath(name));
    return dateien;
}

// A main record of a relegation file (54 bytes): kind +0, number +2, date +4, goals +19 and
// +20, clubs +22 and +24, their leagues +26 and +30, first detail record +52.
struct Relegationsspiel {
    int nummer;
    QByteArray datum;
    int heimTore, gastTore;
    int heim, gast;
    QByteArray heimLiga, gastLiga;
    int ersterDetailsatz;
    std::set<char> detailarten;  // the kinds of the records of its chain

    auto schluessel() const { return std::tie(datum, heimTore, gastTore, heim, gast, heimLiga, gastLiga); }
};

std::vector<Relegationsspiel> relegationsspiele(const QByteArray& r) {
    std::vector<Relegationsspiel> spiele;
    for (qsizetype o = 54; o + 54 <= r.size(); o += 54) {
        if (r[o] != 'P') continue;
        Relegationsspiel s{u16(r, o + 2),  pstr(r, o + 4),  u8(r, o + 19),      u8(r, o + 20), u16(r, o + 22),
                           u16(r, o + 24), pstr(r, o + 26), pstr(r, o + 30), u16(r, o + 52), {}};
        int schritte = 0;
        for (int k = s.ersterDetailsatz; k != 0 && k * 54 + 54 <= r.size() && ++schritte <= 66; k = u16(r, k * 54 + 52))
            s.detailarten.insert(r[k * 54]);
        spiele.push_back(s);
    }
    return spiele;
}

// The name fields of the records of a file: each record of `groesse` bytes whose first byte is
// `art` (0: any) gives its length-prefixed texts at the offsets `felder`.
std::vector<QByteArray> namen(const QByteArray& datei, qsizetype groesse, char art,
                              std::initializer_list<qsizetype> felder) {
    std::vector<QByteArray> texte;
    for (qsizetype o = 0; o + groesse <= datei.size(); o += groesse) {
        if (art != 0 && datei[o] != art) continue;
        for (const qsizetype f : felder) texte.push_back(pstr(datei, o + f));
    }
    return texte;
}

bool hatUmlaut(const QByteArray& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0xE4 || b == 0xF6 || b == 0xFC || b == 0xC4 || b == 0xD6 || b == 0xDC;
    });
}

// A letter written in UTF-8: a lead byte of two followed by a continuation byte.
bool hatUtf8(const QByteArray& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if ((u8(text, i) == 0xC2 || u8(text, i) == 0xC3) && (u8(text, i + 1) & 0xC0) == 0x80) return true;
    return false;
}

TEST(DemoInhalt, NamesHoldUmlautsAndSharpSInWindows1252) {
    std::map<std::string, std::vector<QByteArray>> art;
    const QByteArray index = leseDateiBytes(fensterdaten::VolleDaten() + QStringLiteral("/LIGA.DAT"));
    for (const QByteArray& name :
         {QByteArray("Demo-Oberliga S\xFC" "d"), QByteArray("Demo-Stra\xDF" "enliga")}) {
        EXPECT_TRUE(index.contains(name)) << name.toStdString();
        art["league"].push_back(name);
    }
    for (const char* ext : {"451", "452"}) {
        const QString e = QLatin1String(ext);
        const auto datei = [&](const char* stamm) {
            return leseDateiBytes(verzeichnis(ext) + QLatin1String(stamm) + e);
        };
        // Club name +2; player surname +6, first name +32; referee name +7, first name +33, home
        // town +93; coach ("T") surname +8, first name +34.
        for (const QByteArray& n : namen(datei("Mannschaft."), 120, 0, {2})) art["club"].push_back(n);
        for (const QByteArray& n : namen(datei("Spieler."), 256, 0, {6, 32})) art["player"].push_back(n);
        for (const QByteArray& n : namen(datei("Schiedsrichter."), 500, 0, {7, 33, 93})) art["referee"].push_back(n);
        for (const QByteArray& n : namen(datei("Trainer."), 1200, 'T', {8, 34})) art["coach"].push_back(n);
        // The venues of the matches ("F" season files), zero-ended texts.
        for (const auto& [name, f] : saisonDateien(ext, 'F')) {
            for (qsizetype o = f.indexOf("Stadion "); o >= 0; o = f.indexOf("Stadion ", o + 1))
                art["venue"].push_back(f.mid(o, f.indexOf('\0', o) - o));
        }
    }
    for (const char* was : {"league", "club", "player", "referee", "coach", "venue"}) {
        SCOPED_TRACE(was);
        const std::vector<QByteArray>& texte = art[was];
        ASSERT_FALSE(texte.empty());
        EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), hatUmlaut)) << "an umlaut in Windows-1252";
        for (const QByteArray& t : texte) EXPECT_FALSE(hatUtf8(t)) << t.toStdString();
    }
    for (const char* was : {"league", "player"}) {
        const std::vector<QByteArray>& texte = art[was];
        EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [](const QByteArray& t) { return t.contains('\xDF'); }))
            << was << ": a ß in Windows-1252";
    }
}

TEST(DemoInhalt, NoDeletedPlayerStandsInASquad) {
    for (const char* ext : {"451", "452"}) {
        SCOPED_TRACE(ext);
        const QByteArray spieler = leseDateiBytes(verzeichnis(ext) + QStringLiteral("Spieler.") + QLatin1String(ext));
        ASSERT_EQ(spieler.size() % 256, 0);
        std::set<int> geloescht;
        for (qsizetype o = 0; o + 256 <= spieler.size(); o += 256) {
            if (spieler[o] == 'D') geloescht.insert(u16(spieler, o + 2));
        }
        EXPECT_FALSE(geloescht.empty()) << "records deleted as the player deletion leaves them";
        int eintraege = 0;
        for (const auto& [name, kader] : saisonDateien(ext, 'N')) {
            for (qsizetype o = 0; o + 70 <= kader.size(); o += 70, ++eintraege) {
                EXPECT_FALSE(geloescht.count(u16(kader, o + 4)))
                    << name.toStdString() << ": player " << u16(kader, o + 4) << " of club " << u16(kader, o + 2)
                    << " with " << u8(kader, o + 17) << " games";
            }
        }
        EXPECT_GT(eintraege, 0);
    }
}

TEST(DemoInhalt, RelegationBetweenTheLeaguesWithDetailsInBothFiles) {
    const std::map<QString, QByteArray> verbandsliga = saisonDateien("452", 'R');
    const std::map<QString, QByteArray> oberliga = saisonDateien("451", 'R');
    int gleicheNummer = 0;
    for (const auto& [name, r] : verbandsliga) {
        SCOPED_TRACE(name.toStdString());
        QString andere = name;
        andere.replace(QStringLiteral("452"), QStringLiteral("451"));
        ASSERT_TRUE(oberliga.count(andere)) << "the Oberliga's season holds the matches too";
        const std::vector<Relegationsspiel> dort = relegationsspiele(oberliga.at(andere));
        for (const Relegationsspiel& s : relegationsspiele(r)) {
            if (s.heimLiga == s.gastLiga) continue;
            EXPECT_NE(s.ersterDetailsatz, 0) << "match " << s.nummer;
            EXPECT_TRUE(s.detailarten.count('A') && s.detailarten.count('U') && s.detailarten.count('S'))
                << "match " << s.nummer;
            gleicheNummer += s.heim == s.gast && s.detailarten.count('T') && s.detailarten.count('V') ? 1 : 0;
            // The Oberliga's own pairing names the Verbandsliga second: 1001 to 1003 are its
            // 1004 to 1006, with the same details.
            const auto kopie = std::find_if(dort.begin(), dort.end(), [&s](const Relegationsspiel& k) {
                return k.schluessel() == s.schluessel();
            });
            ASSERT_NE(kopie, dort.end()) << "match " << s.nummer;
            EXPECT_EQ(kopie->nummer, s.nummer + 3);
            EXPECT_NE(kopie->ersterDetailsatz, 0);
            EXPECT_TRUE(kopie->detailarten.count('A') && kopie->detailarten.count('T'));
        }
    }
    EXPECT_GT(gleicheNummer, 0) << "a match with goals and cards between two clubs of the same number";
}

TEST(DemoInhalt, TheRelegationCountersOfEachLeagueCountItsOwnSide) {
    // Each league's squad entries of the club count the games of its side of the matches between
    // the two leagues: the line-up (the home side's record first) and the players coming on.
    for (const char* ext : {"451", "452"}) {
        for (const auto& [name, r] : saisonDateien(ext, 'R')) {
            SCOPED_TRACE(name.toStdString());
            std::map<int, int> spieleDesVereins;
            for (const Relegationsspiel& s : relegationsspiele(r)) {
                if (s.heimLiga == s.gastLiga || s.ersterDetailsatz == 0) continue;
                const int seite = s.heimLiga == ext ? 1 : 2;
                int aufstellung = 0;
                int wechsel = 0;
                std::set<int> spieler;
                int schritte = 0;
                for (int k = s.ersterDetailsatz; k != 0 && ++schritte <= 66; k = u16(r, k * 54 + 52)) {
                    const qsizetype o = k * 54;
                    if (r[o] == 'A' && ++aufstellung == seite) {
                        for (int i = 0; i < 11; ++i) spieler.insert(u16(r, o + 4 + 2 * i));
                    } else if (r[o] == 'U' && ++wechsel == seite) {
                        for (int i = 0; i < 3; ++i)
                            if (u16(r, o + 28 + 2 * i) != 0) spieler.insert(u16(r, o + 28 + 2 * i));
                    }
                }
                spieleDesVereins[seite == 1 ? s.heim : s.gast] += static_cast<int>(spieler.size());
            }
            QString kaderName = name;
            kaderName.replace(kaderName.indexOf(u'R'), 1, u'N');
            const QByteArray n = leseDateiBytes(verzeichnis(ext) + kaderName);
            for (const auto& [verein, spiele] : spieleDesVereins) {
                int gezaehlt = 0;
                for (qsizetype o = 0; o + 70 <= n.size(); o += 70)
                    if (u16(n, o + 2) == verein) gezaehlt += u8(n, o + 27);
                EXPECT_EQ(gezaehlt, spiele) << "club " << verein;
            }
        }
    }
}

TEST(DemoInhalt, TheRelegationMatchesNameAPlayerACoachAndRefereesOfOneNumberInBothLeagues) {
    // The chain's records: line-up "A" (club +2, players +4), coaches "I" (home +2, away +4),
    // referee team "S" (referee, assistants, fourth official from +2). Referee records of 500
    // bytes: number +4, name +7, first name +33, birth date +49.
    const auto kette = [](const QByteArray& r, int erster, char art) {
        std::vector<qsizetype> saetze;
        int schritte = 0;
        for (int k = erster; k != 0 && k * 54 + 54 <= r.size() && ++schritte <= 66; k = u16(r, k * 54 + 52))
            if (r[k * 54] == art) saetze.push_back(k * 54);
        return saetze;
    };
    const auto person = [](const char* ext, int nummer) {
        const QByteArray s = leseDateiBytes(verzeichnis(ext) + QStringLiteral("Schiedsrichter.") + QLatin1String(ext));
        for (qsizetype o = 0; o + 500 <= s.size(); o += 500)
            if (u16(s, o + 4) == nummer) return pstr(s, o + 7) + ',' + pstr(s, o + 33) + ',' + pstr(s, o + 49);
        return QByteArray();
    };
    bool spieler = false;
    bool trainer = false;
    std::map<std::pair<QByteArray, int>, std::array<int, 4>> teams;  // by season file and match date
    for (const char* ext : {"452", "451"}) {
        for (const auto& [name, r] : saisonDateien(ext, 'R')) {
            for (const Relegationsspiel& s : relegationsspiele(r)) {
                if (s.heimLiga == s.gastLiga || s.ersterDetailsatz == 0) continue;
                const std::vector<qsizetype> a = kette(r, s.ersterDetailsatz, 'A');
                ASSERT_EQ(a.size(), 2u);
                for (int i = 0; i < 11; ++i)
                    for (int j = 0; j < 11; ++j) spieler = spieler || u16(r, a[0] + 4 + 2 * i) == u16(r, a[1] + 4 + 2 * j);
                for (const qsizetype i : kette(r, s.ersterDetailsatz, 'I'))
                    trainer = trainer || (u16(r, i + 2) != 0 && u16(r, i + 2) == u16(r, i + 4));
                const std::vector<qsizetype> team = kette(r, s.ersterDetailsatz, 'S');
                ASSERT_EQ(team.size(), 1u) << name.toStdString() << " match " << s.nummer;
                std::array<int, 4> nummern{};
                for (int i = 0; i < 4; ++i) nummern[static_cast<std::size_t>(i)] = u16(r, team[0] + 2 + 2 * i);
                if (ext == std::string_view("452")) {
                    teams[{s.datum, s.heim}] = nummern;
                    continue;
                }
                // The Oberliga's copy names the same officials under its own numbers, and their
                // numbers in the Verbandsliga name other referees here.
                const std::array<int, 4>& dort = teams.at({s.datum, s.heim});
                for (std::size_t i = 0; i < 4; ++i) {
                    ASSERT_NE(nummern[i], 0) << name.toStdString() << " match " << s.nummer;
                    EXPECT_EQ(person("451", nummern[i]), person("452", dort[i]));
                    EXPECT_NE(nummern[i], dort[i]);
                    EXPECT_NE(person("451", dort[i]), person("452", dort[i]));
                }
            }
        }
    }
    EXPECT_EQ(teams.size(), 4u) << "two seasons' first and second legs";
    EXPECT_TRUE(spieler) << "a player number in both line-ups of a match";
    EXPECT_TRUE(trainer) << "a coach number for both sides of a match";
}

TEST(DemoInhalt, TheOberligasClubsPlayInEurope) {
    const std::map<QString, QByteArray> teilnahmen = saisonDateien("451", 'U');
    EXPECT_EQ(teilnahmen.size(), 5u) << "every season from the second on";
    std::set<int> vereine;
    int gewonnen = 0;
    for (const auto& [name, u] : teilnahmen) {
        EXPECT_EQ(u.size(), 40) << name.toStdString() << ": four participations of 10 bytes";
        // Club +0, its league +2, competition +6, round +7, won +8.
        for (qsizetype o = 0; o + 10 <= u.size(); o += 10) {
            vereine.insert(u16(u, o));
            EXPECT_EQ(pstr(u, o + 2), QByteArray("451"));
            EXPECT_NE(u8(u, o + 6), 0) << "a competition of the season's year";
            EXPECT_NE(u8(u, o + 7), 0) << "a round of that competition";
            gewonnen += u8(u, o + 8);
        }
    }
    EXPECT_EQ(gewonnen, 1);
    EXPECT_TRUE(vereine.count(19)) << "the renamed club under its new number";
}

TEST(DemoInhalt, ACoachHasStationsAtTheRenamedClubUnderBothNumbers) {
    // Club 1 of the Oberliga plays as club 19 from 2002/03 on. A stations record ("S") holds 35
    // stations of 34 bytes from +6: begin +0, end +9, club +18.
    const QByteArray trainer = leseDateiBytes(verzeichnis("451") + QStringLiteral("Trainer.451"));
    int beide = 0;
    int alteNummer = 0;
    for (qsizetype o = 0; o + 1200 <= trainer.size(); o += 1200) {
        if (trainer[o] != 'S') continue;
        std::set<int> vereine;
        for (int k = 0; k < 35; ++k) vereine.insert(u16(trainer, o + 6 + 34 * k + 18));
        alteNummer += vereine.count(1) ? 1 : 0;
        beide += vereine.count(1) && vereine.count(19) ? 1 : 0;
    }
    EXPECT_GT(alteNummer, 1);
    EXPECT_GT(beide, 0);
}

}  // namespace
