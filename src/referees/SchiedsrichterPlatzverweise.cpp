/*
 * Collects the sendings-off of one referee season by season and presents them as sorted rows, cell
 * texts and a paged text file. StarteScan empties the list, and each ScanSchritt lets the scan
 * advance by one season-list entry and reads the season then held in the global season data.
 * Within a season the player cards come first and the club cards after them, and the names are
 * filled in last. Sorting rearranges the list itself, so row numbers passed to the text functions
 * refer to the current order, which the export also uses.
 */
#include "referees/SchiedsrichterPlatzverweise.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/Auswahlsortierung.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDetailLeser.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielerDatei.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// Rows per page, the same on the first page and on the following ones; Exportiere derives both
// last row positions from it.
constexpr int ZeilenProSeite = 30;

// Fills what both kinds of card share: season, match and card type. Player and club numbers stay 0
// until the caller sets them, and the names stay empty until the lookup at the end of the step.
TPlatzverweisEintrag neuerEintrag(const TLigaSaisonEintrag& e, int tag, const TSpielpaarung& p, std::uint8_t karte) {
    TPlatzverweisEintrag v;
    v.Saison = e.Saison;
    v.LigaExt = e.LigaExt;
    v.SpielNummer = p.Spielnummer;
    v.Spieltag = static_cast<std::uint16_t>(tag);
    v.HeimVerein = p.HeimVerein;
    v.GastVerein = p.GastVerein;
    v.Kartenart = karte;
    return v;
}

}  // namespace

QString SchiedsrichterPlatzverweise::NameText() const { return SchiedsrichterKartenName(schiedsrichter_); }

void SchiedsrichterPlatzverweise::StarteScan() {
    eintraege_.clear();
    scan_.Starte(schiedsrichter_);
}

int SchiedsrichterPlatzverweise::ScanSchritt() {
    // Marks where this season's entries begin. Earlier ones already have their names, so the
    // lookup starts here, and the return value counts from here.
    const std::size_t vorher = eintraege_.size();
    const bool fertig = scan_.Schritt([&](const TSchiedsrichterGangSchritt& schritt, const TLigaSaisonEintrag&) {
        // A step that loaded no season adds nothing and returns 0, so a 0 does not mean the end;
        // ScanFertig tells that.
        if (schritt.geladen) {
            const TLigaSaisonEintrag& e = schritt.eintrag;
            const std::uint16_t nummer = schiedsrichter_.SchiedsrichterNummer;
            const SaisonDetailLeser details;
            const VereinsKartenDerSaison vereinsKarten;
            // Club cards are gathered apart and appended after the last matchday, which keeps them
            // behind all player cards of the season.
            std::vector<TPlatzverweisEintrag> vereine;
            // The caps keep the indices into the matchday and pairing lists at 46 and 12 at most,
            // even if the season data names larger counts.
            const int spieltage = std::min<int>(SaisonDaten.AnzahlSpieltage, 46);
            const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
            std::vector<const TDetailDatensatz*> kette;
            for (int tag = 1; tag <= spieltage; ++tag) {
                for (int k = 1; k <= spiele; ++k) {
                    const TSpielpaarung& p = Spieltage[tag].Paarungen[k];
                    if (!details.LeseKette(p.Spielnummer, kette)) continue;
                    // Without the test for 0, a referee who has no number would be credited with
                    // matches whose details name no referee.
                    if (nummer == 0 || SchiedsrichterTeam(kette).Schiedsrichter != nummer) continue;
                    for (const TDetailDatensatz* satz : kette) {
                        if (satz->Detailart != 'V') continue;
                        for (const TSpielEreignis& ereignis : satz->Ereignis.Eintrag) {
                            // Other event types are passed over. The two accepted values are the
                            // card codes themselves, so the type goes unchanged into Kartenart.
                            if (ereignis.Art != 1 && ereignis.Art != 2) continue;
                            TPlatzverweisEintrag v = neuerEintrag(e, tag, p, ereignis.Art);
                            v.SpielerNummer = ereignis.SpielerNummer;
                            v.VereinsNummer = ereignis.VereinsNummer;
                            eintraege_.push_back(v);
                        }
                    }
                    if (!vereinsKarten.Vorhanden()) continue;
                    const TVereinsVerwarnung c = vereinsKarten.ErsterEintrag(p.Spielnummer);
                    // Each side pairs its club with the counts {yellow-red, red}. Index 0
                    // therefore becomes card type 2 and index 1 type 1: a home club with two
                    // yellow-red and one red card yields three entries of types 2, 2, 1.
                    const std::pair<std::uint16_t, std::array<std::uint8_t, 2>> seiten[] = {
                        {c.HeimVerein, {c.GelbRotHeim, c.RotHeim}}, {c.GastVerein, {c.GelbRotGast, c.RotGast}}};
                    for (const auto& [verein, karten] : seiten) {
                        for (int karte = 0; karte < 2; ++karte) {
                            for (int i = 0; i < karten[static_cast<std::size_t>(karte)]; ++i) {
                                TPlatzverweisEintrag v = neuerEintrag(e, tag, p, karte == 0 ? 2 : 1);
                                v.VereinsNummer = verein;
                                vereine.push_back(v);
                            }
                        }
                    }
                }
            }
            eintraege_.insert(eintraege_.end(), vereine.begin(), vereine.end());
            // Each row takes the name of its own player, found by his number; the season's
            // players are fetched together.
            std::vector<std::uint16_t> nummern;
            for (std::size_t i = vorher; i < eintraege_.size(); ++i) nummern.push_back(eintraege_[i].SpielerNummer);
            const std::map<std::uint16_t, TSpieler> spieler = LeseSpielerNachNummern(nummern);
            for (std::size_t i = vorher; i < eintraege_.size(); ++i) {
                TPlatzverweisEintrag& v = eintraege_[i];
                const auto it = spieler.find(v.SpielerNummer);
                // An entry whose number finds no player keeps empty names but stays in the list.
                if (it == spieler.end()) continue;
                v.Name.set(it->second.Nachname.sv());
                v.Vorname.set(it->second.Vorname.sv());
            }
        }
    });
    // Ends the scan on its last step, so a caller who runs it through need not call BrecheScanAb.
    if (fertig) BrecheScanAb();
    return static_cast<int>(eintraege_.size() - vorher);
}

// Seasons compare as text. The descending order turns round the seasons alone; matchdays within
// one still ascend. By cards, red (1) comes before yellow-red (2), then season and match number
// decide.
void SchiedsrichterPlatzverweise::Sortiere(PlatzverweisSortierung sortierung) {
    using E = TPlatzverweisEintrag;
    switch (sortierung) {
        case PlatzverweisSortierung::SaisonAufsteigend:
            auswahlSortiere(eintraege_, [](const E& a, const E& b) {
                return a.Saison.sv() < b.Saison.sv() || (a.Saison.sv() == b.Saison.sv() && a.Spieltag < b.Spieltag);
            });
            break;
        case PlatzverweisSortierung::SaisonAbsteigend:
            auswahlSortiere(eintraege_, [](const E& a, const E& b) {
                return a.Saison.sv() > b.Saison.sv() || (a.Saison.sv() == b.Saison.sv() && a.Spieltag < b.Spieltag);
            });
            break;
        case PlatzverweisSortierung::Spielername:
            auswahlSortiere(eintraege_, [](const E& a, const E& b) {
                return a.Name.sv() < b.Name.sv() || (a.Name.sv() == b.Name.sv() && a.Vorname.sv() < b.Vorname.sv());
            });
            break;
        case PlatzverweisSortierung::Karten:
            auswahlSortiere(eintraege_, [](const E& a, const E& b) {
                if (a.Kartenart != b.Kartenart) return a.Kartenart < b.Kartenart;
                if (a.Saison.sv() != b.Saison.sv()) return a.Saison.sv() < b.Saison.sv();
                return a.SpielNummer < b.SpielNummer;
            });
            break;
    }
}

QString SchiedsrichterPlatzverweise::SortierText(PlatzverweisSortierung sortierung) {
    switch (sortierung) {
        case PlatzverweisSortierung::SaisonAufsteigend:
            return QStringLiteral("Platzverweise sortiert aufsteigend nach Saison.");
        case PlatzverweisSortierung::SaisonAbsteigend:
            return QStringLiteral("Platzverweise sortiert absteigend nach Saison.");
        case PlatzverweisSortierung::Spielername: return QStringLiteral("Platzverweise sortiert nach Spielernamen.");
        case PlatzverweisSortierung::Karten:
            return QStringLiteral("Platzverweise sortiert nach Roten- / Gelb-Roten Karten.");
    }
    return {};
}

QString SchiedsrichterPlatzverweise::SpielerText(int n) const {
    const TPlatzverweisEintrag& v = Eintrag(n);
    QString text = v.Name.q();
    if (!v.Vorname.empty()) text += QStringLiteral(", ") + v.Vorname.q();
    // The cut can take the end of the club: with a 25-letter name and a 20-letter first name, 25 +
    // 2 + 20 + 2 = 49 characters precede it, so a club longer than 25 loses the closing bracket.
    return (text + QStringLiteral(" (") + VereinsName(v.VereinsNummer) + u')').left(75);
}

QString SchiedsrichterPlatzverweise::PaarungText(int n) const {
    const TPlatzverweisEintrag& v = Eintrag(n);
    return (VereinsName(v.HeimVerein) + QStringLiteral(" - ") + VereinsName(v.GastVerein)).left(75);
}

QStringList SchiedsrichterPlatzverweise::Zellen(int n) const {
    const TPlatzverweisEintrag& v = Eintrag(n);
    // Player number 0 marks a club card, which shows the bare club name instead of the bracketed
    // form SpielerText would give.
    const QString spieler = v.SpielerNummer == 0 ? VereinsName(v.VereinsNummer) : SpielerText(n);
    // The seven blanks count towards the 75, leaving 68 characters for the text.
    return {v.Saison.q(), (QString(7, u' ') + spieler).left(75), PaarungText(n)};
}

QStringList SchiedsrichterPlatzverweise::Ueberschriften() {
    return {QStringLiteral("Saison"), QStringLiteral("Spieler / Verein"), QStringLiteral("Spielpaarung")};
}

// `sortierung` chooses the heading line and sorts nothing, so Sortiere has to have run with the
// same value beforehand.
int SchiedsrichterPlatzverweise::Exportiere(const QString& liga, PlatzverweisSortierung sortierung) const {
    TSeitenFormat f;
    f.Breite = 120;
    f.Schnittbreite = 115;
    f.Kopfzeilen = 12;
    f.Wiederholung = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    f.LetzteEintragszeile = 12 + ZeilenProSeite;
    f.LetzteEintragszeileFolgeseiten = 10 + ZeilenProSeite;
    f.RegelLaenge = 150;
    f.SeitenSpalte = 109;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, liga);
    aus.kopf(2).einfuegen(1, SortierText(sortierung));
    aus.kopf(3).einfuegen(1, QString(150, u'_'));
    const QString name = NameText();
    aus.kopf(6).einfuegen(ZentrierteSpalte(1, 115, static_cast<int>(name.size())), name);
    // These totals come from the referee's record and are not counted from the rows below, so the
    // two can differ.
    const QString karten = QStringLiteral("Gelb-Rote Karten: ") + QString::number(schiedsrichter_.GelbRoteKarten) +
                           QStringLiteral("     Rote Karten: ") + QString::number(schiedsrichter_.RoteKarten);
    aus.kopf(8).einfuegen(ZentrierteSpalte(1, 115, static_cast<int>(karten.size())), karten);
    AusgabeZeile& titel = aus.kopf(11);
    titel.einfuegen(1, QStringLiteral("Saison"));
    titel.einfuegen(10, QStringLiteral("Karte"));
    titel.einfuegen(20, QStringLiteral("Spielername"));
    titel.einfuegen(68, QStringLiteral("Spielpaarung"));
    aus.kopf(12).einfuegen(1, QString(150, u'_'));
    for (int n = 1; n <= Anzahl(); ++n) {
        const QStringList zellen = Zellen(n);
        AusgabeZeile& z = aus.neueZeile();
        z.einfuegen(1, zellen[0].trimmed());
        const std::uint8_t karte = Eintrag(n).Kartenart;
        if (karte == 1 || karte == 2) z.einfuegen(10, karte == 1 ? QStringLiteral("Rot") : QStringLiteral("Gelb-Rot"));
        // Trimming removes the seven blanks that Zellen puts in front for the grid's card picture;
        // the text file names the card in its own column.
        z.einfuegen(20, zellen[1].trimmed());
        z.einfuegen(68, zellen[2].trimmed());
    }
    return aus.abschliessen();
}
