#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "clubs/Rueckzug.h"
#include "clubs/SaisonMannschaftZurueckziehenForm.h"
#include "core/IoFehler.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/SpielDetailDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/VereinsLookups.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

void RegistriereBefehlsfenster(BefehlsRegister& befehle);

namespace {

std::map<QString, QByteArray> alleDateien(const QString& verzeichnis) {
    std::map<QString, QByteArray> dateien;
    QDirIterator it(verzeichnis, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        dateien[p] = leseDateiBytes(p);
    }
    return dateien;
}

template <typename T>
std::vector<T> saetze(const QByteArray& b) {
    std::vector<T> v(static_cast<std::size_t>(b.size()) / sizeof(T));
    if (!v.empty()) std::memcpy(v.data(), b.constData(), v.size() * sizeof(T));
    return v;
}

class Rueckzug : public ::testing::Test {
protected:
    void SetUp() override {
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 4, .urteile = true});
        saison = liga.saisons.back();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
    }
    QString datei(char art) const {
        return liga.datenPfad + QString::fromStdString(Saisondateiname(saison, art, liga.ligaExt));
    }
    QTemporaryDir tmp;
    TestLiga::Daten liga;
    std::string saison;
};

TEST_F(Rueckzug, SlotsMoveForFirstMiddleAndLastAndASecondWithdrawalKeepsTheStartingCount) {
    const TSaisonDaten anfang = SaisonDaten;
    for (int platz : {1, 3, 6}) {
        SCOPED_TRACE(platz);
        SaisonDaten = anfang;
        const std::uint16_t verein = anfang.VereinsNummern[platz];
        const RueckzugErgebnis r = ZieheVereinZurueck(verein, platz == 3, false);
        ASSERT_TRUE(r.gespeichert) << r.fehler.toStdString();
        EXPECT_EQ(SaisonDaten.AnzahlVereine, 5);
        EXPECT_EQ(SaisonDaten.ZweiteVereinsanzahl, 6);
        int j = 1;
        for (int k = 1; k <= 6; ++k) {
            if (k == platz) continue;
            EXPECT_EQ(SaisonDaten.VereinsNummern[j], anfang.VereinsNummern[k]);
            EXPECT_EQ(SaisonDaten.VereinsStatus[j], anfang.VereinsStatus[k]);
            ++j;
        }
        EXPECT_EQ(SaisonDaten.VereinsNummern[6], verein);
        EXPECT_EQ(SaisonDaten.VereinsStatus[6], platz == 3 ? 'I' : 'R');
        EXPECT_EQ(saetze<TSaisonDaten>(leseDateiBytes(datei('C')))[0].AnzahlVereine, 5);
        schreibeDateiBytes(datei('C'), QByteArray(reinterpret_cast<const char*>(&anfang), sizeof(anfang)));
    }
    // A second withdrawal after the one of the last slot.
    SaisonDaten = anfang;
    ASSERT_TRUE(ZieheVereinZurueck(anfang.VereinsNummern[6], false, false).gespeichert);
    ASSERT_TRUE(ZieheVereinZurueck(anfang.VereinsNummern[2], false, false).gespeichert);
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 4);
    EXPECT_EQ(SaisonDaten.ZweiteVereinsanzahl, 6);
    EXPECT_EQ(SaisonDaten.VereinsNummern[5], anfang.VereinsNummern[2]);
    EXPECT_EQ(SaisonDaten.VereinsNummern[6], anfang.VereinsNummern[6]);
    EXPECT_FALSE(ZieheVereinZurueck(anfang.VereinsNummern[6], false, false).gespeichert) << "no longer active";
}

TEST_F(Rueckzug, WithoutStatisticsOnlyResultsSlotsLetterAndRulingsChange) {
    const std::uint16_t c = SaisonDaten.VereinsNummern[2];
    const auto vorher = alleDateien(tmp.path());
    const RueckzugErgebnis r = ZieheVereinZurueck(c, false, false);
    ASSERT_TRUE(r.gespeichert);
    const auto nach = alleDateien(tmp.path());
    for (const auto& [pfad, alt] : vorher) {
        if (pfad == datei('C') || pfad == datei('E') || pfad == datei('G')) continue;
        EXPECT_EQ(nach.at(pfad), alt) << pfad.toStdString();
    }
    int gespielt = 0;
    for (const TestLiga::Spiel& s : liga.spiele) gespielt += s.saison == saison && s.gespielt && (s.heim == c || s.gast == c);
    EXPECT_EQ(r.gespielt.size(), static_cast<std::size_t>(gespielt));
    const auto tage = saetze<TSpieltag>(nach.at(datei('E')));
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.saison != saison) continue;
        for (const TSpielpaarung& p : tage[static_cast<std::size_t>(s.spieltag - 1)].Paarungen) {
            if (p.Spielnummer != s.spielnummer || p.HeimVerein == 0) continue;
            const bool vonC = s.heim == c || s.gast == c;
            EXPECT_EQ(p.Spielstatus, vonC ? 2 : s.spielstatus);
            EXPECT_EQ(p.HeimTore, vonC ? 0 : s.heimTore);
            EXPECT_EQ(p.GastTore, vonC ? 0 : s.gastTore);
        }
    }
    int urteileVonC = 0;
    for (const TUrteil& u : liga.saisonInhalte.back().urteile) urteileVonC += u.Verein1 == c || u.Verein2 == c;
    const auto urteile = saetze<TUrteil>(nach.at(datei('G')));
    EXPECT_EQ(urteile.size(), liga.saisonInhalte.back().urteile.size() - static_cast<std::size_t>(urteileVonC));
    for (const TUrteil& u : urteile) {
        EXPECT_NE(u.Verein1, c);
        EXPECT_NE(u.Verein2, c);
    }
}

TEST_F(Rueckzug, WithStatisticsTheSquadAndTheDetailsOfThePlayedMatchesGo) {
    const std::uint16_t c = SaisonDaten.VereinsNummern[1];
    const RueckzugErgebnis r = ZieheVereinZurueck(c, true, true);
    ASSERT_TRUE(r.gespeichert);
    EXPECT_FALSE(r.statistikUnvollstaendig) << r.fehler.toStdString();
    ASSERT_FALSE(r.gespielt.empty());
    for (const TDetailSpiel& s : r.gespielt) {
        int pos = 0;
        EXPECT_FALSE(SucheSpielIndex(s.Spielnummer, pos)) << s.Spielnummer;
    }
    int kaderAndere = 0;
    for (const TKaderEintrag& k : saetze<TKaderEintrag>(leseDateiBytes(datei('N')))) {
        EXPECT_NE(k.VereinsNummer, c);
        ++kaderAndere;
    }
    EXPECT_GT(kaderAndere, 0);
}

TEST_F(Rueckzug, AFailedSaveAtAnyPositionLeavesTheSeasonAsItWas) {
    const auto vorher = alleDateien(tmp.path());
    const TSaisonDaten saisonVorher = SaisonDaten;
    const std::uint16_t c = SaisonDaten.VereinsNummern[3];
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        int aufrufe = 0;
        const RueckzugErgebnis r =
            ZieheVereinZurueck(c, false, true, [&](const QString& ziel, const QString& tmpName, const QByteArray& inhalt) {
                if (++aufrufe == k) throw IoFehler(ziel, QStringLiteral("Datenträger voll"));
                ersetzeDatei(ziel, tmpName, inhalt);
            });
        EXPECT_FALSE(r.gespeichert);
        EXPECT_TRUE(r.fehler.contains(QStringLiteral("Die Mannschaft wurde nicht aus der Saison gelöscht.")));
        EXPECT_TRUE(alleDateien(tmp.path()) == vorher);
        EXPECT_EQ(std::memcmp(&SaisonDaten, &saisonVorher, sizeof(SaisonDaten)), 0);
    }
}

TEST_F(Rueckzug, TheWindowWithdrawsTheChosenClub) {
    RegistriereBefehlsfenster(Befehlsregister());
    const std::uint16_t c = SaisonDaten.VereinsNummern[2];
    const QString name = VereinsName(c);
    MeldungsRecorder meldungen({meldung::Antwort::Ja});
    ModalHelfer<TSaisonMannschaftZurueckziehen> helfer([&](TSaisonMannschaftZurueckziehen* w) {
        auto* box = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* ok = w->findChild<QPushButton*>(QStringLiteral("OkButton"));
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(box->count(), 6);
        box->setCurrentIndex(box->findText(name));
        emit box->activated(box->currentIndex());
        EXPECT_TRUE(ok->isEnabled());
        w->findChild<QCheckBox*>(QStringLiteral("InsolvenzCheckBox"))->setChecked(true);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(box->count(), 5);
        EXPECT_EQ(box->findText(name), -1);
        EXPECT_FALSE(ok->isEnabled());
        w->reject();
    });
    Befehlsregister().oeffne(Befehl::VereinSaisonZurueckziehen, nullptr);
    EXPECT_EQ(meldungen.texte(),
              (std::vector<QString>{QStringLiteral("Wollen Sie die Mannschaft \r%1\rwirklich aus der Saison löschen ?").arg(name),
                                    QStringLiteral("Die Mannschaft %1\rwurde aus der Saison gelöscht.").arg(name)}));
    EXPECT_EQ(IstVereinZurueckgezogen(c).Status, 'I');
}

}  // namespace
