/*
 * Collects the matches in which one player scored own goals, was sent off or took penalties, and
 * hands them out as table cells, icon names and match references. Von turns a service call into a
 * scan object, and Scanne then has to run before there are rows to show. It loads season after
 * season into global data such as Kader and Spieltage, from which ScanneSaison picks the player's
 * clubs and then their matches. The results stay in zeilen_, and the display functions reach them
 * through Zeile, which counts from 1.
 */
#include "players/SpielerEreignisScan.h"

#include <algorithm>
#include <optional>

#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDateien.h"
#include "core/SaisonDetailLeser.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/VereinsLookups.h"

namespace {

// The codes have meaning within their kind of record: the goal codes are compared in records of
// kind 'T', the two card codes in those of kind 'V'.
constexpr std::uint8_t Foulelfmeter = 3;
constexpr std::uint8_t Handelfmeter = 4;
constexpr std::uint8_t Elfmeterschiessen = 7;
constexpr std::uint8_t Eigentor = 99;
constexpr std::uint8_t RoteKarte = 1;
constexpr std::uint8_t GelbRoteKarte = 2;

// Zeile returns a reference, so the row for an invalid number has to outlive the call.
const TSpielerEreignisZeile LeereZeile{};

// The squad counter by which a squad entry of the player names a club of his for this kind.
int Zaehler(SpielerEreignisArt art, const TKaderEintrag& k) {
    const TKaderZaehler& z = k.LigaZaehler;
    switch (art) {
        case SpielerEreignisArt::Eigentore: return z.Eigentore;
        case SpielerEreignisArt::Platzverweise: return z.GelbRoteKarten + z.RoteKarten;
        case SpielerEreignisArt::Elfmeter: return z.Elfmetertore + z.VerschosseneElfmeter;
    }
    return 0;
}

// Stays at 255 instead of wrapping to 0: 254 becomes 255, and 255 remains 255.
std::uint8_t PlusEins(std::uint8_t wert) { return wert == 255 ? wert : static_cast<std::uint8_t>(wert + 1); }

// The events of the loaded match that are filled, of records of kind `art`.
template <typename Aktion>
void FuerJedesEreignis(char art, Aktion aktion) {
    // Goes through the records in stored order, on which the running score for own goals depends.
    // Ereignisse has to hold the wanted match already, so ladeSpiel comes first.
    for (const TDetailDatensatz& satz : Ereignisse) {
        if (satz.Detailart != art) continue;
        for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
            if (ev.SpielerNummer != 0) aktion(ev);
        }
    }
}

QString Zahl(int n) { return QString::number(n); }

}  // namespace

SpielerEreignisScan::SpielerEreignisScan(SpielerEreignisArt art, SpielerEreignisSpieler spieler)
    : art_(art), spieler_(std::move(spieler)) {}

SpielerEreignisScan SpielerEreignisScan::Von(const SpielerEigentoreAufruf& a) {
    return {SpielerEreignisArt::Eigentore,
            {a.SpielerNummer, a.Nachname, a.Vorname, a.NeuerName, a.NeuerNameAb, a.ErsteSaison, a.LetzteSaison}};
}

// The two empty values stand for NeuerName and NeuerNameAb, which GruppenTitel uses for own goals
// alone.
SpielerEreignisScan SpielerEreignisScan::Von(const SpielerPlatzverweiseAufruf& a) {
    return {SpielerEreignisArt::Platzverweise,
            {a.SpielerNummer, a.Nachname, a.Vorname, {}, {}, a.ErsteSaison, a.LetzteSaison}};
}

SpielerEreignisScan SpielerEreignisScan::Von(const SpielerElfmeterAufruf& a) {
    return {SpielerEreignisArt::Elfmeter,
            {a.SpielerNummer, a.Nachname, a.Vorname, {}, {}, a.ErsteSaison, a.LetzteSaison}};
}

void SpielerEreignisScan::Scanne(const Fortschritt& fortschritt) {
    zeilen_.clear();
    KontextWache wache;
    {
        const pfad::Vorgang vorgang;
        TLigaSaisonList liste(LigaControl);
        liste.VonJahr = spieler_.ErsteSaison.left(4);
        liste.BisJahr = spieler_.LetzteSaison.left(4);
        liste.Suchen(QStringLiteral("*") + QChar::fromLatin1(Saisondateiart::Detailindexdatei) + QStringLiteral("."));
        liste.Sortieren(2);
        const int anzahl = liste.AnzahlSaisons();
        for (int i = 1; i <= anzahl; ++i) {
            if (fortschritt) fortschritt(i, anzahl);
            const TLigaSaisonEintrag e = liste.Eintrag(i);
            // Cleared first, so that a season that fails to load does not show data of the one
            // before.
            ClearSaisonDaten();
            ClearSpieltage();
            ClearKader();
            // League, season and path are switched before the scan, because ScanneSaison creates
            // its detail reader without arguments, which leaves the global state to tell it the
            // season.
            WaehleLigaNachExt(e.LigaExt.sv());
            LigaControl.Saison = e.Saison;
            LigaControl.DatenPfad = e.DatenPfad;
            if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) continue;
            LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            // The squad of a Rundenliga is loaded under RundenStammExt, while its match days stay
            // under LigaExt. If the flag is not 1 or that extension is empty, both use LigaExt.
            const bool runde = e.IstRundenliga == 1 && !e.RundenStammExt.sv().empty();
            LadeKader(e.Saison.sv(), runde ? e.RundenStammExt.sv() : e.LigaExt.sv(), e.DatenPfad);
            ScanneSaison(e);
        }
    }
    wache.beende();
}

void SpielerEreignisScan::ScanneSaison(const TLigaSaisonEintrag& e) {
    // The clubs of the player in this season, each once, in squad order.
    std::vector<std::uint16_t> vereine;
    // The squad counters decide whether match details are needed at all. If they are 0 for the
    // player, the season ends at the empty check below, before a detail reader is created.
    for (const TKaderEintrag& k : Kader) {
        if (k.SpielerNummer != spieler_.SpielerNummer || k.VereinsNummer == 0 || Zaehler(art_, k) <= 0) continue;
        if (std::find(vereine.begin(), vereine.end(), k.VereinsNummer) == vereine.end())
            vereine.push_back(k.VereinsNummer);
    }
    if (vereine.empty()) return;

    // The season's detail index and details, read once at the first match that needs them.
    std::optional<SaisonDetailLeser> details;
    const auto ladeSpiel = [&details](std::uint16_t spielnummer) {
        if (!details) details.emplace();
        return details->LadeSpiel(spielnummer);
    };
    const std::uint16_t spieler = spieler_.SpielerNummer;
    // Limits the stored number of match days to the size of Spieltage, which is indexed from 1
    // here, so a larger value cannot lead past its end.
    const int spieltage =
        std::clamp<int>(SaisonDaten.AnzahlSpieltage, 0, static_cast<int>(decltype(Spieltage)::groesse));
    TSpielerEreignisZeile basis;
    basis.LigaName = e.LigaName;
    basis.Saison = e.Saison;
    basis.LigaExt = e.LigaExt;

    // Rows come out by club and within a club by match day. Each match starts from a copy of
    // basis, so the counts of one match do not carry over to the next.
    for (const std::uint16_t verein : vereine) {
        for (int m = 1; m <= spieltage; ++m) {
            for (const TSpielpaarung& p : Spieltage[m].Paarungen) {
                if (p.HeimVerein != verein && p.GastVerein != verein) continue;
                TSpielerEreignisZeile z = basis;
                z.Spieltag = static_cast<std::uint16_t>(m);
                z.SpielNummer = p.Spielnummer;
                z.HeimVerein = p.HeimVerein;
                z.GastVerein = p.GastVerein;
                if (art_ == SpielerEreignisArt::Eigentore) {
                    // Every match of the club with a goal; a row per own goal of the player with
                    // the score counted up to it.
                    if (p.HeimTore == 0 && p.GastTore == 0) continue;
                    if (!ladeSpiel(p.Spielnummer)) continue;
                    // An own goal counts for the other side, since VereinsNummer is the scorer's
                    // club. Suppose the home side scores and then a home player hits his own net:
                    // the first event gives 1:0, the second fails both tests and gives 1:1.
                    // push_back copies z at that moment, so the row keeps 1:1 whatever follows.
                    FuerJedesEreignis('T', [&](const TSpielEreignis& ev) {
                        const bool eigentor = ev.Art == Eigentor;
                        if ((ev.VereinsNummer == p.HeimVerein && !eigentor) ||
                            (ev.VereinsNummer == p.GastVerein && eigentor))
                            ++z.HeimTore;
                        else
                            ++z.GastTore;
                        if (eigentor && ev.SpielerNummer == spieler) zeilen_.push_back(z);
                    });
                    // Goes on to the next pairing, so the break further down does not apply to own
                    // goals.
                    continue;
                }
                // Sendings-off and penalties: the club's first match of the matchday.
                if (ladeSpiel(p.Spielnummer)) {
                    if (art_ == SpielerEreignisArt::Elfmeter) {
                        FuerJedesEreignis('T', [&](const TSpielEreignis& ev) {
                            if (ev.SpielerNummer != spieler) return;
                            if (ev.Art != Foulelfmeter && ev.Art != Handelfmeter && ev.Art != Elfmeterschiessen)
                                return;
                            z.VerwandeltFlag = 1;
                            z.Verwandelt = PlusEins(z.Verwandelt);
                        });
                        // Missed penalties are kept apart from the events, as a list of shooters.
                        // A player listed twice gets a count of 2.
                        if (VerschosseneElfmeter.Detailart == 'E') {
                            for (const std::uint16_t schuetze : VerschosseneElfmeter.Elfmeter.Schuetzen) {
                                if (schuetze != spieler) continue;
                                z.VerschossenFlag = 1;
                                z.Verschossen = PlusEins(z.Verschossen);
                            }
                        }
                        if (z.VerwandeltFlag == 1 || z.VerschossenFlag == 1) zeilen_.push_back(z);
                    } else {
                        // The search ends with the record in which a sending-off was found.
                        for (const TDetailDatensatz& satz : Ereignisse) {
                            if (satz.Detailart != 'V') continue;
                            // The record is read to its end, so both flags can be set in one row;
                            // Symbol then settles which icon is shown.
                            for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
                                if (ev.SpielerNummer != spieler) continue;
                                if (ev.Art == RoteKarte) z.RotFlag = 1;
                                if (ev.Art == GelbRoteKarte) z.GelbRotFlag = 1;
                            }
                            if (z.RotFlag == 1 || z.GelbRotFlag == 1) break;
                        }
                        if (z.RotFlag == 1 || z.GelbRotFlag == 1) zeilen_.push_back(z);
                    }
                }
                break;
            }
        }
    }
}

const TSpielerEreignisZeile& SpielerEreignisScan::Zeile(int k) const {
    // Row k = 1 is zeilen_[0]. A k outside 1 to Zeilenanzahl() gives the empty row, so Zellen,
    // Symbol and Spiel need no range check of their own.
    return k >= 1 && k <= Zeilenanzahl() ? zeilen_[static_cast<std::size_t>(k - 1)] : LeereZeile;
}

QString SpielerEreignisScan::Fenstertitel(SpielerEreignisArt art) {
    switch (art) {
        case SpielerEreignisArt::Eigentore: return QStringLiteral("Spieler Eigentore Überblick");
        case SpielerEreignisArt::Platzverweise: return QStringLiteral("Spieler Platzverweise Überblick");
        case SpielerEreignisArt::Elfmeter: return QStringLiteral("Spieler Elfmeter Überblick");
    }
    return {};
}

QString SpielerEreignisScan::InfoText(SpielerEreignisArt art) {
    switch (art) {
        case SpielerEreignisArt::Eigentore:
            return QStringLiteral("Die Spiele mit den Eigentore werden ermittelt. Bitte warten ...");
        case SpielerEreignisArt::Platzverweise:
            return QStringLiteral("Die Spiele mit den Platzverweisen werden ermittelt. Bitte warten ...");
        case SpielerEreignisArt::Elfmeter:
            return QStringLiteral("Die Spiele mit den Elfmetern werden ermittelt. Bitte warten ...");
    }
    return {};
}

QStringList SpielerEreignisScan::Spaltentitel(SpielerEreignisArt art) {
    return {QStringLiteral("Saison"), QStringLiteral("Spt."), QStringLiteral("Spielpaarung"),
            art == SpielerEreignisArt::Eigentore ? QStringLiteral("zum...") : QString()};
}

QString SpielerEreignisScan::GruppenTitel() const {
    switch (art_) {
        case SpielerEreignisArt::Eigentore: {
            TSpieler s{};
            s.Nachname.setQ(spieler_.Nachname);
            s.Vorname.setQ(spieler_.Vorname);
            s.NeuerName.setQ(spieler_.NeuerName);
            s.NeuerNameAb.setQ(spieler_.NeuerNameAb);
            return QStringLiteral("Eigentore ") + SpielerAnzeigeName(s, true, QStringLiteral("99999999"));
        }
        case SpielerEreignisArt::Platzverweise:
            return QStringLiteral("Platzverweise ") + spieler_.Vorname + QStringLiteral(" ") + spieler_.Nachname;
        case SpielerEreignisArt::Elfmeter:
            return QStringLiteral("Elfmeter ") + spieler_.Vorname + QStringLiteral(" ") + spieler_.Nachname;
    }
    return {};
}

QString SpielerEreignisScan::SpieltagText(int spieltag) {
    // Match day 7 gets three leading spaces and match day 12 one; the two extra spaces fill the
    // place of the missing digit.
    return (spieltag < 10 ? QStringLiteral("   ") : QStringLiteral(" ")) + Zahl(spieltag) + QStringLiteral(".");
}

QString SpielerEreignisScan::ErgebnisText(int heim, int gast) {
    // A score of 2:1 gets two leading spaces, 10:0 gets none.
    return (heim < 10 ? QStringLiteral("  ") : QString()) + Zahl(heim) + QStringLiteral(":") + Zahl(gast);
}

QStringList SpielerEreignisScan::Zellen(int k) const {
    const TSpielerEreignisZeile& z = Zeile(k);
    // The season is written in the first row of a run and left blank below it. Row 1 has no
    // predecessor, hence the test k > 1.
    const QString saison = k > 1 && Zeile(k - 1).Saison.sv() == z.Saison.sv() ? QStringLiteral(" ") : z.Saison.q();
    const QString paarung = VereinsName(z.HeimVerein) + QStringLiteral(" - ") + VereinsName(z.GastVerein);
    QString letzte;
    if (art_ == SpielerEreignisArt::Eigentore) {
        letzte = ErgebnisText(z.HeimTore, z.GastTore);
    } else if (art_ == SpielerEreignisArt::Elfmeter) {
        if (z.VerwandeltFlag == 1 && z.VerschossenFlag == 1) {
            // A count of 1 is left to the icon. With both kinds in one match, the counts appear
            // when both exceed 1: 2 converted and 3 missed give "(2)", 13 spaces and "(3)".
            if (z.Verwandelt > 1 && z.Verschossen > 1)
                letzte = QStringLiteral("(") + Zahl(z.Verwandelt) + QStringLiteral(")") + QString(13, u' ') +
                         QStringLiteral("(") + Zahl(z.Verschossen) + QStringLiteral(")");
        } else if (z.VerwandeltFlag == 1) {
            if (z.Verwandelt > 1) letzte = QStringLiteral(" (") + Zahl(z.Verwandelt) + QStringLiteral(")");
        } else if (z.VerschossenFlag == 1) {
            if (z.Verschossen > 1) letzte = QStringLiteral(" (") + Zahl(z.Verschossen) + QStringLiteral(")");
        }
    }
    return {saison, SpieltagText(z.Spieltag), paarung, letzte};
}

QString SpielerEreignisScan::Symbol(int k) const {
    const TSpielerEreignisZeile& z = Zeile(k);
    if (art_ == SpielerEreignisArt::Elfmeter) {
        // The combined case must be tested first, since either single test would also match it.
        if (z.VerwandeltFlag == 1 && z.VerschossenFlag == 1) return QStringLiteral("ELFMETERSPEZIAL");
        if (z.VerwandeltFlag == 1) return QStringLiteral("BALL");
        if (z.VerschossenFlag == 1) return QStringLiteral("BALLVELFM");
    } else if (art_ == SpielerEreignisArt::Platzverweise) {
        // A row with both flags gets GRKARTE, as this test comes first.
        if (z.GelbRotFlag == 1) return QStringLiteral("GRKARTE");
        if (z.RotFlag == 1) return QStringLiteral("RKARTE");
    }
    return {};
}

// One matching row is enough. For the other two kinds, and without rows, the answer is false.
bool SpielerEreignisScan::ZeigtVerwandelt() const {
    return art_ == SpielerEreignisArt::Elfmeter && std::any_of(zeilen_.begin(), zeilen_.end(), [](const auto& z) {
               return z.VerwandeltFlag == 1;
           });
}

bool SpielerEreignisScan::ZeigtVerschossen() const {
    return art_ == SpielerEreignisArt::Elfmeter && std::any_of(zeilen_.begin(), zeilen_.end(), [](const auto& z) {
               return z.VerschossenFlag == 1;
           });
}

TSpielVerweis SpielerEreignisScan::Spiel(int k) const {
    // The league extension is taken from the row, because the rows can come from different
    // leagues.
    const TSpielerEreignisZeile& z = Zeile(k);
    return {.LigaExt = z.LigaExt.q(), .Saison = z.Saison.q(), .Spieltag = z.Spieltag, .SpielNummer = z.SpielNummer};
}
