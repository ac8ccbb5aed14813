// One number, two leagues: club, player, coach and referee numbers count in each league from 1.
// On the demo leagues (support/DemoLigen.h) the relegation matches of 2004/05 between the
// Verbandsliga and the Oberliga are played by the clubs 3 of both leagues; players of one number
// stand in both line-ups, both sides' coaches carry one number, and the officials carry numbers
// that name other referees in the other league. Every window that shows or edits these matches
// is opened on both leagues' copies of them and must find each person under his own league:
// players and coaches under their side's league, referees under the league whose file holds the
// match. The oracle reads each league's own files through the file layer.
//
// The windows: the match view (pitch, coaches, remarks view with the officials, a player's
// history), the match-detail editor (pitch, coach buttons, the coach dialog, the pick window's
// list, the keepers of the remarks dialog, saving), the relegation window, a player's season information and a referee's
// information (the statistics that count relegation matches).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "FensterDaten.h"
#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/LigaLookups.h"
#include "core/Programmpfade.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSpielDetails.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "matchdetails/SpielerListe.h"
#include "matchdetails/SpielpaarungBemerkungForm.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpielpaarungTrainerForm.h"
#include "matchdetails/SpieltagTabelleBemerkungForm.h"
#include "matchdetails/SpieltagTabelleDetailForm.h"
#include "players/SpielerSaisonInfoAnzeigenForm.h"
#include "referees/SchiedsrichterInformationForm.h"
#include "seasonextras/RelegationsspieleForm.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

const std::string Verbandsliga = "452";
const std::string Oberliga = "451";
const std::string Saison = "2004/05";

template <class T = QWidget>
T* kind(const QWidget& w, const QString& name) {
    auto* k = w.findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}

void klicke(QAbstractButton* k) {
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    QTest::mouseClick(k, Qt::LeftButton);
}

// The league whose files a call reads, given back afterwards.
class InLiga {
public:
    explicit InLiga(const std::string& ext) : offen_(LigaControl) { WaehleLigaNachExt(ext); }
    ~InLiga() { LigaControl = offen_; }
    InLiga(const InLiga&) = delete;
    InLiga& operator=(const InLiga&) = delete;

private:
    TLigaControl offen_;
};

TSpieler spielerIn(const std::string& ext, std::uint16_t nummer) {
    const InLiga liga(ext);
    const std::optional<TSpieler> s = LeseSpieler(nummer);
    EXPECT_TRUE(s.has_value()) << "player " << nummer << " of " << ext;
    return s.value_or(TSpieler{});
}

TTrainer trainerIn(const std::string& ext, std::uint16_t nummer) {
    const InLiga liga(ext);
    std::vector<TTrainer> t(2);
    std::vector<TTrainerStationen> s(2);
    std::vector<TTrainerErfolge> e(2);
    t[0].TrainerNummer = nummer;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, t, s, e);
    EXPECT_EQ(anzahl, 1) << "coach " << nummer << " of " << ext;
    return t[1];
}

TSchiedsrichter schiedsrichterIn(const std::string& ext, std::uint16_t nummer) {
    const InLiga liga(ext);
    std::vector<TSchiedsrichter> s(2);
    s[0].SchiedsrichterNummer = nummer;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, s);
    EXPECT_GE(anzahl, 1) << "referee " << nummer << " of " << ext;
    return s[1];
}

// The squad of club `verein` in the season of league `ext`.
std::vector<TKaderEintrag> kaderIn(const std::string& ext, std::uint16_t verein) {
    const InLiga liga(ext);
    std::vector<TKaderEintrag> alle;
    LeseKaderSaetze(Saison, ext, LigaControl.DatenPfad, alle);
    std::vector<TKaderEintrag> kader;
    for (const TKaderEintrag& k : alle)
        if (k.VereinsNummer == verein && k.KaderStatus != 'D') kader.push_back(k);
    return kader;
}

TKaderEintrag eintragIn(const std::string& ext, std::uint16_t verein, std::uint16_t spieler) {
    for (const TKaderEintrag& k : kaderIn(ext, verein))
        if (k.SpielerNummer == spieler) return k;
    ADD_FAILURE() << "player " << spieler << " in no squad of club " << verein << " of " << ext;
    return TKaderEintrag{};
}

// A player's surname at the match date ("JJJJMMTT"): the later name once valid, else the
// surname; the name the pitch shows: his artist name, else that.
QString nachnameAm(const TSpieler& s, const QString& datum) {
    if (!s.NeuerName.q().trimmed().isEmpty() && s.NeuerNameAb.q() < datum) return s.NeuerName.q();
    return s.Nachname.q();
}
QString nameAm(const TSpieler& s, const QString& datum) {
    if (!s.Kuenstlername.q().trimmed().isEmpty()) return s.Kuenstlername.q();
    return nachnameAm(s, datum);
}

QString mitNummer(std::uint8_t nummer) { return nummer == 0 ? QString() : QString::number(nummer) + u' '; }

// A relegation match between the two leagues as the file of the open league holds it.
struct Spiel {
    TRelegationsHauptsatz haupt{};
    TSpielDetailGruppen details{};

    std::string ext(int seite) const { return seite == 1 ? haupt.HeimLigaExt.str() : haupt.GastLigaExt.str(); }
    std::uint16_t verein(int seite) const { return seite == 1 ? haupt.HeimVerein : haupt.GastVerein; }
    QString datum() const {  // "JJJJMMTT"
        const QString d = haupt.Datum.q();
        return d.mid(4, 4) + d.mid(2, 2) + d.left(2);
    }
    // The coach stored for side `seite` (its league's number).
    std::uint16_t trainer(int seite) const {
        const TTrainerDaten& t = details.SpielTrainer.Trainer;
        return seite == 1 ? t.HeimTrainer : t.GastTrainer;
    }
    // Side and player of every line-up place, by pitch tag.
    std::vector<std::pair<int, std::uint16_t>> plaetze(int seite) const {
        std::vector<std::pair<int, std::uint16_t>> p;
        for (const TDetailDatensatz& satz : details.Aufstellungen) {
            const TAufstellungDaten& a = satz.Aufstellung;
            for (int k = 1; k <= 11; ++k) {
                if (a.SpielerNummern[k] == 0 || a.Positionen[k] == 0) continue;
                if ((a.Positionen[k] > 100 ? 2 : 1) == seite) p.emplace_back(a.Positionen[k], a.SpielerNummern[k]);
            }
        }
        return p;
    }
    bool spielte(int seite, std::uint16_t spieler) const {
        const auto p = plaetze(seite);
        if (std::any_of(p.begin(), p.end(), [spieler](const auto& x) { return x.second == spieler; })) return true;
        for (const TDetailDatensatz& satz : details.Auswechslungen) {
            const TAuswechslungDaten& w = satz.Auswechslung;
            for (int k = 1; k <= 4; ++k) {
                if (w.SpielerRein[k] == spieler && (w.Banknummern[k] > 150 ? 2 : 1) == seite) return true;
            }
        }
        return false;
    }
};

// The demo leagues in a copy of their own, with the program's registry.
class EineNummerZweiLigen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        vorher_ = qgetenv("FEDRANO_HOME");
        fensterdaten::kopiere(fensterdaten::VolleDaten(), tmp_.path());
        qputenv("FEDRANO_HOME", tmp_.path().toLocal8Bit());
        SetzeBasisPfad(tmp_.path());
        ASSERT_TRUE(LadeLigaDat());
        register_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        RegistriereBefehlsfenster(Befehlsregister());
    }
    void TearDown() override {
        SchliesseSaison();
        Befehlsregister() = *register_;
        qputenv("FEDRANO_HOME", vorher_);
    }

    // The league's season open, with the availability flags the main window computes.
    void oeffne(const std::string& ext) {
        SchliesseSaison();
        ASSERT_TRUE(OeffneSaison(LigaNameVonExt(ext), Saison)) << ext;
        PruefeDatenVerfuegbarkeit();
    }

    // The open league's matches between the two leagues with details, in file order.
    static std::vector<Spiel> spiele() {
        std::vector<Spiel> liste;
        for (const TRelegationsHauptsatz& h : RelegationsHauptsaetzeLesen()) {
            if (h.HeimLigaExt == h.GastLigaExt.sv() || h.ErsterDetailsatz == 0) continue;
            DetailAnzahlen anzahlen{};
            std::array<TRelegationsHauptsatz, 2> haupt{};
            DetailSatznummern nummern{};
            std::array<std::uint16_t, 7> positionen{};
            ClearSpielDetails();
            RelegationsAbfrage("Detaildaten", h.Spielnummer, anzahlen, haupt, std::span(nummern).first(31), positionen);
            liste.push_back({haupt[1], GeladeneSpielDetails()});
        }
        ClearSpielDetails();
        EXPECT_FALSE(liste.empty()) << LigaControl.LigaName.str() << " has relegation matches with details";
        return liste;
    }

    static TRelegationsspielDaten editorDaten(const Spiel& s) {
        TRelegationsspielDaten r{};
        r.SpielNummer = s.haupt.Spielnummer;
        r.HeimVerein = s.haupt.HeimVerein;
        r.GastVerein = s.haupt.GastVerein;
        r.HeimName.setQ(VereinsNameInLiga(s.haupt.HeimVerein, LigaNameVonExt(s.haupt.HeimLigaExt.sv())));
        r.GastName.setQ(VereinsNameInLiga(s.haupt.GastVerein, LigaNameVonExt(s.haupt.GastLigaExt.sv())));
        r.HeimLigaExtension = s.haupt.HeimLigaExt.sv();
        r.GastLigaExtension = s.haupt.GastLigaExt.sv();
        r.HeimTore = s.haupt.HeimTore;
        r.GastTore = s.haupt.GastTore;
        r.Datum = s.haupt.Datum.sv();
        return r;
    }

    // What the demo must hold for this check to mean anything.
    static void pruefeDemo(const std::vector<Spiel>& liste) {
        bool spielerEinerNummer = false;
        bool trainerEinerNummer = false;
        for (const Spiel& s : liste) {
            EXPECT_EQ(s.haupt.HeimVerein, s.haupt.GastVerein) << "two clubs of one number";
            for (const auto& [tag, nummer] : s.plaetze(1)) {
                const auto gast = s.plaetze(2);
                spielerEinerNummer = spielerEinerNummer ||
                                     std::any_of(gast.begin(), gast.end(), [n = nummer](const auto& g) { return g.second == n; });
            }
            trainerEinerNummer = trainerEinerNummer || (s.trainer(1) != 0 && s.trainer(1) == s.trainer(2));
        }
        EXPECT_TRUE(spielerEinerNummer) << "a player number in both line-ups";
        EXPECT_TRUE(trainerEinerNummer) << "one coach number for both sides";
    }

private:
    QTemporaryDir tmp_;
    QByteArray vorher_;
    std::unique_ptr<BefehlsRegister> register_;
};

// The match view: each side's players with their names and shirt numbers, each side's coach, the
// officials of the league whose file holds the match, and a player's history in his league.
TEST_F(EineNummerZweiLigen, DieSpielansichtZeigtJedeSeiteAusIhrerLiga) {
    for (const std::string& liga : {Verbandsliga, Oberliga}) {
        oeffne(liga);
        const std::vector<Spiel> liste = spiele();
        pruefeDemo(liste);
        for (const Spiel& s : liste) {
            SCOPED_TRACE(liga + " match " + std::to_string(s.haupt.Spielnummer));
            TSpieltagTabelleDetail w;
            w.Spielmodus = SpielmodusRelegation;
            w.SpielNummer = s.haupt.Spielnummer;
            w.show();
            fensterdaten::WarteAufDasErgebnis(w);
            std::map<int, QLabel*> labels;
            for (QLabel* l : w.findChildren<QLabel*>())
                if (l->objectName().startsWith(QStringLiteral("SpielerLabel"))) labels[l->property("tag").toInt()] = l;
            for (int seite = 1; seite <= 2; ++seite) {
                for (const auto& [tag, nummer] : s.plaetze(seite)) {
                    const TSpieler p = spielerIn(s.ext(seite), nummer);
                    const TKaderEintrag k = eintragIn(s.ext(seite), s.verein(seite), nummer);
                    ASSERT_TRUE(labels.count(tag)) << tag;
                    EXPECT_TRUE(labels[tag]->toolTip().contains(nachnameAm(p, s.datum())))
                        << "tag " << tag << ": " << labels[tag]->toolTip().toStdString() << ", player " << nummer
                        << " of " << s.ext(seite) << " is " << nachnameAm(p, s.datum()).toStdString();
                    EXPECT_TRUE(labels[tag]->text().startsWith(mitNummer(k.Trikotnummer)))
                        << "tag " << tag << ": " << labels[tag]->text().toStdString() << ", shirt "
                        << int(k.Trikotnummer) << " in " << s.ext(seite);
                }
                if (s.trainer(seite) != 0) {
                    const TTrainer t = trainerIn(s.ext(seite), s.trainer(seite));
                    const QLabel* label = kind<QLabel>(w, QStringLiteral("TrainerLabel%1").arg(seite));
                    EXPECT_TRUE(label->text().endsWith(t.Nachname.q()))
                        << "side " << seite << ": " << label->text().toStdString() << ", coach " << s.trainer(seite)
                        << " of " << s.ext(seite) << " is " << t.Nachname.str();
                }
            }

            // The officials, of the league whose file holds the match.
            const TSchiedsrichterDaten& team = s.details.SpielSchiedsrichter.Schiedsrichter;
            const std::uint16_t nummern[4] = {team.Schiedsrichter, team.Assistent1, team.Assistent2,
                                              team.VierterOffizieller};
            {
                ModalHelfer<TSpieltagTabelleBemerkung> bemerkung([&](TSpieltagTabelleBemerkung* b) {
                    for (int i = 0; i < 4; ++i) {
                        ASSERT_NE(nummern[i], 0) << "the officials are carried into both leagues";
                        const TSchiedsrichter r = schiedsrichterIn(liga, nummern[i]);
                        const QString text = kind<QLabel>(*b, QStringLiteral("LabelSchiri%1").arg(i + 1))->text();
                        EXPECT_TRUE(text.contains(r.Name.q())) << text.toStdString() << " is " << r.Name.str();
                    }
                    b->reject();
                });
                klicke(kind<QPushButton>(w, QStringLiteral("BemerkungButton")));
                EXPECT_EQ(bemerkung.treffer(), 1);
            }

            // A click on a player asks for his history in his side's league, with his record.
            for (int seite = 1; seite <= 2; ++seite) {
                const auto [tag, nummer] = s.plaetze(seite).front();
                DienstAttrappe<SpielerAufruf> historie(Befehlsregister().SpielerHistorie);
                std::string inLiga;
                historie.waehrendOffen = [&inLiga](const SpielerAufruf&) { inLiga = LigaControl.LigaExt.str(); };
                QTest::mouseClick(labels[tag], Qt::LeftButton);
                ASSERT_EQ(historie.aufrufe.size(), 1u);
                EXPECT_EQ(inLiga, s.ext(seite));
                EXPECT_EQ(historie.aufrufe[0].Spieler.Nachname, spielerIn(s.ext(seite), nummer).Nachname);
            }
            EXPECT_EQ(LigaControl.LigaExt.str(), liga);
            w.close();
        }
    }
}

// The match-detail editor: each side's players with their names and shirt numbers, each side's
// coach; the away side's coach dialog and pick window list the away league's persons; choosing
// the away coach of the home coach's number and saving keeps both coaches, each with his league.
TEST_F(EineNummerZweiLigen, DerEditorZeigtUndSpeichertJedeSeiteAusIhrerLiga) {
    for (const std::string& liga : {Oberliga, Verbandsliga}) {
        oeffne(liga);
        const std::vector<Spiel> liste = spiele();
        for (const Spiel& s : liste) {
            SCOPED_TRACE(liga + " match " + std::to_string(s.haupt.Spielnummer));
            MeldungsRecorder recorder;
            TSpielpaarungDetail w;
            SpielDetailAufruf aufruf;
            aufruf.Spielmodus = SpielmodusRelegation;
            aufruf.RelegationsSpiel = editorDaten(s);
            w.SetzeAufruf(aufruf);
            w.show();
            for (int seite = 1; seite <= 2; ++seite) {
                for (const auto& [tag, nummer] : s.plaetze(seite)) {
                    const TSpieler p = spielerIn(s.ext(seite), nummer);
                    const TKaderEintrag k = eintragIn(s.ext(seite), s.verein(seite), nummer);
                    const QString text = kind<QRadioButton>(w, QStringLiteral("RadioButton%1").arg(tag))->toolTip();
                    EXPECT_TRUE(text.startsWith(mitNummer(k.Trikotnummer)) && text.contains(nameAm(p, s.datum())))
                        << "tag " << tag << ": " << text.toStdString() << ", player " << nummer << " of "
                        << s.ext(seite) << " is " << int(k.Trikotnummer) << " " << nameAm(p, s.datum()).toStdString();
                }
                if (s.trainer(seite) != 0) {
                    const TTrainer t = trainerIn(s.ext(seite), s.trainer(seite));
                    const QString text =
                        kind<QRadioButton>(w, QStringLiteral("RadioButton%1").arg(200 + seite))->toolTip();
                    EXPECT_TRUE(text.endsWith(t.Nachname.q()))
                        << "coach button " << seite << ": " << text.toStdString() << ", coach " << s.trainer(seite)
                        << " of " << s.ext(seite) << " is " << t.Nachname.str();
                }
            }

            // The pick window of an away place lists the away club's other players as its league
            // has them.
            const auto gastPlaetze = s.plaetze(2);
            for (QToolButton* k : w.findChildren<QToolButton*>())
                if (k->text() == QStringLiteral("Aufstellung")) klicke(k);
            klicke(kind<QRadioButton>(w, QStringLiteral("RadioButton%1").arg(gastPlaetze.front().first)));
            auto* auswahl = w.findChild<TSpielpaarungAufstellung*>();
            ASSERT_NE(auswahl, nullptr);
            std::set<std::string> gezeigt;
            const QListWidget* zeilen = kind<QListWidget>(*auswahl, QStringLiteral("ListBox1"));
            for (int i = 0; i < zeilen->count(); ++i) gezeigt.insert(zeilen->item(i)->text().toStdString());
            std::set<std::string> erwartet;
            for (const TKaderEintrag& k : kaderIn(s.ext(2), s.verein(2))) {
                if (std::any_of(gastPlaetze.begin(), gastPlaetze.end(), [&](const auto& p) { return p.second == k.SpielerNummer; }))
                    continue;
                const TSpieler p = spielerIn(s.ext(2), k.SpielerNummer);
                TSpielerListenEintrag e;
                e.SpielerNummer = k.SpielerNummer;
                e.Nachname = p.Nachname.q();
                e.Vorname = p.Vorname.q();
                e.Kuenstlername = p.Kuenstlername.q();
                e.NeuerName = p.NeuerName.q();
                e.NeuerNameAb = p.NeuerNameAb.q();
                e.Position = k.Spielerposition;
                e.Status = k.KaderStatus;
                e.RueckenNummer = k.Trikotnummer;
                erwartet.insert(SpielerListenZeile(e, s.datum(), Listenart::Aufstellung).toStdString());
            }
            EXPECT_EQ(gezeigt, erwartet) << "the pick window of the away side";
            // The squad and coach tool windows, which work on the open league's files, are not
            // offered for a match of two leagues.
            EXPECT_FALSE(kind<QPushButton>(*auswahl, QStringLiteral("NeuerSpielerButton"))->isEnabled());
            EXPECT_FALSE(kind<QPushButton>(w, QStringLiteral("TrainerNeuButton"))->isEnabled());
            klicke(kind<QPushButton>(*auswahl, QStringLiteral("AbbruchButton")));

            // The remarks dialog shows the officials of the open league's file and offers, for a
            // side's missed penalty, the other side's keepers as their league has them.
            {
                ModalHelfer<TSpielpaarungBemerkung> dialog([&](TSpielpaarungBemerkung* d) {
                    // The referee and the fourth official of the open league's file, chosen among
                    // its referees (the assistants' lists hold linesmen only, which the demo's
                    // referees are not).
                    const TSchiedsrichterDaten& team = s.details.SpielSchiedsrichter.Schiedsrichter;
                    for (const auto& [box, nummer] : {std::pair(7, team.Schiedsrichter), std::pair(10, team.VierterOffizieller)}) {
                        const QString text = kind<QComboBox>(*d, QStringLiteral("ComboBox%1").arg(box))->currentText();
                        EXPECT_TRUE(text.contains(schiedsrichterIn(liga, nummer).Name.q())) << text.toStdString();
                    }
                    for (int seite = 1; seite <= 2; ++seite) {
                        std::vector<QString> torwarte;
                        for (const TKaderEintrag& k : kaderIn(s.ext(3 - seite), s.verein(3 - seite))) {
                            const TSpieler p = spielerIn(s.ext(3 - seite), k.SpielerNummer);
                            if (p.Spielerposition == 'T') torwarte.push_back(nameAm(p, s.datum()));
                        }
                        ASSERT_FALSE(torwarte.empty());
                        const auto* box = kind<QComboBox>(*d, QStringLiteral("ComboBoxT%1").arg(seite == 1 ? 1 : 4));
                        EXPECT_EQ(box->count() - 1, static_cast<int>(torwarte.size())) << "keepers against side " << seite;
                        for (int i = 1; i < box->count(); ++i) {
                            EXPECT_TRUE(std::any_of(torwarte.begin(), torwarte.end(),
                                                    [&](const QString& n) { return box->itemText(i).contains(n); }))
                                << "against side " << seite << ": " << box->itemText(i).toStdString();
                        }
                    }
                    klicke(kind<QPushButton>(*d, QStringLiteral("AbbruchButton")));
                });
                klicke(kind<QToolButton>(w, QStringLiteral("BemerkungButton")));
                ASSERT_EQ(dialog.treffer(), 1);
            }

            // The away side's coach dialog lists the away league's coaches; its coach of the
            // home coach's number is chosen.
            const std::uint16_t gemeinsam = s.trainer(1) == s.trainer(2) ? s.trainer(2) : 0;
            if (liga == Verbandsliga && gemeinsam != 0) {
                const QString heimTrainer = trainerIn(s.ext(1), gemeinsam).Nachname.q();
                const QString gastTrainer = trainerIn(s.ext(2), gemeinsam).Nachname.q();
                ASSERT_NE(heimTrainer, gastTrainer);
                ModalHelfer<TSpielpaarungTrainer> dialog([&](TSpielpaarungTrainer* d) {
                    auto* box = kind<QComboBox>(*d, QStringLiteral("ComboBox1"));
                    int gewaehlt = -1;
                    for (int i = 1; i < box->count(); ++i) {
                        EXPECT_FALSE(box->itemText(i).contains(heimTrainer)) << box->itemText(i).toStdString();
                        if (box->itemText(i).contains(gastTrainer)) gewaehlt = i;
                    }
                    EXPECT_GT(gewaehlt, 0) << "the away coach is offered";
                    box->setCurrentIndex(gewaehlt);
                    klicke(kind<QPushButton>(*d, QStringLiteral("OkButton")));
                });
                klicke(kind<QRadioButton>(w, QStringLiteral("RadioButton202")));
                ASSERT_EQ(dialog.treffer(), 1);
                EXPECT_TRUE(kind<QRadioButton>(w, QStringLiteral("RadioButton201"))->toolTip().endsWith(heimTrainer))
                    << "the home coach stays";
                EXPECT_TRUE(kind<QRadioButton>(w, QStringLiteral("RadioButton202"))->toolTip().endsWith(gastTrainer));
                klicke(kind<QPushButton>(w, QStringLiteral("SpeichernButton")));
                EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
                const std::vector<Spiel> neu = spiele();
                const auto satz = std::find_if(neu.begin(), neu.end(), [&](const Spiel& x) {
                    return x.haupt.Spielnummer == s.haupt.Spielnummer;
                });
                ASSERT_NE(satz, neu.end());
                const TTrainerDaten& t = satz->details.SpielTrainer.Trainer;
                EXPECT_EQ(t.HeimTrainer, gemeinsam) << "the home coach is saved";
                EXPECT_EQ(t.HeimLigaExt.str(), s.ext(1));
                EXPECT_EQ(t.GastTrainer, gemeinsam);
                EXPECT_EQ(t.GastLigaExt.str(), s.ext(2));
            } else {
                klicke(kind<QPushButton>(w, QStringLiteral("AbbruchButton")));
            }
            EXPECT_EQ(LigaControl.LigaExt.str(), liga);
        }
    }
}

// The relegation window shows each stored match's clubs as the participants of their leagues.
TEST_F(EineNummerZweiLigen, DasRelegationsfensterWaehltJedenVereinInSeinerLiga) {
    oeffne(Verbandsliga);
    const std::vector<Spiel> liste = spiele();
    TRelegationsspiele w;
    w.show();
    fensterdaten::WarteAufDasErgebnis(w);
    for (const Spiel& s : liste) {
        SCOPED_TRACE("match " + std::to_string(s.haupt.Spielnummer));
        // The first pairing's lists: 1 and 2 for the first leg, 3 and 4 for the second leg, 5
        // and 6 for the decider; item 1 is this league's participant, item 2 the other's.
        const int spiel = s.haupt.Spielnummer - 1000;
        ASSERT_GE(spiel, 1);
        ASSERT_LE(spiel, 3);
        for (int seite = 1; seite <= 2; ++seite) {
            const auto* box = kind<QComboBox>(w, QStringLiteral("ComboBox%1").arg(2 * spiel - 2 + seite));
            EXPECT_EQ(box->currentIndex(), s.ext(seite) == Verbandsliga ? 1 : 2) << "side " << seite;
        }
    }
    w.reject();
}

// A player's season information counts the relegation matches he played for his side, in his
// league, and not those the player of his number played in the other league.
TEST_F(EineNummerZweiLigen, DieSpielerinformationZaehltDieSpieleSeinerSeite) {
    for (const std::string& liga : {Verbandsliga, Oberliga}) {
        oeffne(liga);
        const std::vector<Spiel> liste = spiele();
        const Spiel& erstes = liste.front();
        const int eigene = erstes.ext(1) == liga ? 1 : 2;
        const std::uint16_t verein = erstes.verein(eigene);
        std::set<std::uint16_t> beidseits;
        for (const auto& [tag, nummer] : erstes.plaetze(eigene))
            if (erstes.spielte(3 - eigene, nummer)) beidseits.insert(nummer);
        ASSERT_FALSE(beidseits.empty());
        for (const std::uint16_t nummer : beidseits) {
            SCOPED_TRACE(liga + " player " + std::to_string(nummer));
            int erwartet = 0;
            for (const Spiel& s : liste) erwartet += s.spielte(s.ext(1) == liga ? 1 : 2, nummer) ? 1 : 0;
            TSpielerSaisonInfoAnzeigen w;
            w.SetzeAufruf({spielerIn(liga, nummer), verein});
            w.show();
            ASSERT_TRUE(QTest::qWaitFor([&w] { return w.Berechnet(); }, 60000));
            const auto& spiele = w.Info().Spiele;
            const int gezaehlt = static_cast<int>(std::count_if(spiele.begin(), spiele.end(),
                                                                [](const TSpielEinsatz& e) { return e.Relegation == 1; }));
            EXPECT_EQ(gezaehlt, erwartet);
            EXPECT_EQ(w.Info().KaderEintrag.RelegationsZaehler.Spiele, erwartet) << "the squad's relegation counter";
            w.reject();
        }
    }
}

// A referee's information counts the relegation matches of the league whose file names him: the
// officials carried into the other league under its numbers count there, the referees of their
// numbers there do not.
TEST_F(EineNummerZweiLigen, DieSchiedsrichterinformationZaehltDieSpieleSeinerLiga) {
    for (const std::string& liga : {Verbandsliga, Oberliga}) {
        oeffne(liga);
        const std::vector<Spiel> liste = spiele();
        std::set<std::uint16_t> nummern;
        for (std::uint16_t n = 1; n <= 8; ++n) nummern.insert(n);
        for (const std::uint16_t nummer : nummern) {
            SCOPED_TRACE(liga + " referee " + std::to_string(nummer));
            int erwartet = 0;
            for (const Spiel& s : liste) {
                const TSchiedsrichterDaten& t = s.details.SpielSchiedsrichter.Schiedsrichter;
                erwartet += (t.Schiedsrichter == nummer || t.Assistent1 == nummer || t.Assistent2 == nummer ||
                             t.VierterOffizieller == nummer)
                                ? 1
                                : 0;
            }
            TSchiedsrichterInformation w;
            w.SetzeSchiedsrichterNummer(nummer);
            w.show();
            ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.ScanLaeuft() && !w.Info().Saisonzeilen().empty(); }, 120000));
            const auto& einsaetze = w.Info().Einsatzliste();
            const int gezaehlt = static_cast<int>(std::count_if(einsaetze.begin(), einsaetze.end(), [&](const TSchiedsrichterEinsatz& e) {
                return e.Saison.sv() == Saison && e.SpielNummer > 1000 && e.LigaExt.sv() == liga &&
                       !(e.HeimLigaExt == e.GastLigaExt.sv());
            }));
            EXPECT_EQ(gezaehlt, erwartet);
            w.reject();
        }
    }
}

}  // namespace
