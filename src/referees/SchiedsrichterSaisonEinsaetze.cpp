/*
 * Counts how often each official was used in the open season and turns the totals into grid cells,
 * a season row and a paged text file. ErmittleEinsaetze rebuilds two lists from the globals
 * SaisonDaten, LigaControl and Spieltage, which must hold the wanted season: the totals per
 * official and the single match rows. SortiereEinsaetze then reorders the totals, and the other
 * methods address them by position from 1. Positions are therefore good only until the next sort
 * or count, while an official's number links the two lists for good.
 */
#include "referees/SchiedsrichterSaisonEinsaetze.h"

#include <algorithm>
#include <array>
#include <map>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/LigaRoutinen.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDetailLeser.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"

namespace {

// The sum is formed as int and cut back to 16 bits, so a total past 65535 starts again from 0.
void addiere(std::uint16_t& ziel, int wert) { ziel = static_cast<std::uint16_t>(ziel + wert); }

void addiereKarten(TSchiedsrichterSaisonSumme& e, const TKartenUndElfmeter& k) {
    addiere(e.Rot, k.Rot);
    addiere(e.GelbRot, k.GelbRot);
    addiere(e.Gelb, k.Gelb);
    addiere(e.Elfmeter, k.Elfmeter);
}

// A count of the text file: `null` for 0, else the blanks for one, two and more digits.
QString exportZahl(int wert, std::initializer_list<int> leerzeichen) {
    return wert == 0 ? QStringLiteral(" ") : NachStellenEingerueckt(wert, leerzeichen);
}

}  // namespace

void SchiedsrichterSaisonEinsaetze::ErmittleEinsaetze() {
    // Both lists start empty, so a second call does not add to the first. If an IoFehler passes
    // through, they keep what was counted up to then.
    eintraege_.clear();
    einsatzliste_.clear();
    // One operation of the file layer: the season's and the league's directory are looked at
    // once for all the files read here.
    const pfad::Vorgang vorgang;
    const SaisonDetailLeser details;
    const VereinsKartenDerSaison vereinsKarten;
    // At most 46 matchdays and 12 matches a day are visited, whatever larger values spieltag_ or
    // the season data hold; a matchday of 0 skips the loop and gives empty lists.
    const int letzter = std::min<int>(spieltag_, 46);
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    // Each match adds at most four rows, one per official: 34 matchdays of 9 matches reserve 34 *
    // 9 * 4 = 1224.
    if (letzter > 0 && spiele > 0) einsatzliste_.reserve(static_cast<std::size_t>(letzter * spiele) * 4);
    // By official's number: his entry in eintraege_ from 1, 0 for none yet (as long as the
    // highest number seen).
    std::vector<std::uint16_t> eintragDerNummer;
    const auto eintragVon = [&](std::uint16_t nummer) -> std::uint16_t {
        // A number beyond the vector's end has not been seen yet, which is the same answer as a
        // stored 0.
        return nummer < eintragDerNummer.size() ? eintragDerNummer[nummer] : std::uint16_t{0};
    };
    // What every row of the match list shares.
    TSchiedsrichterEinsatz vorlage;
    vorlage.Saison = SaisonDaten.Saison;
    vorlage.LigaExt = LigaControl.LigaExt;
    vorlage.DatenPfad = BleibenderDatenPfad(LigaControl.DatenPfad);
    // Runs parallel to nummern below. Both assistants carry the same role, which the checks for an
    // official named twice depend on.
    constexpr std::array<std::uint8_t, 4> rollen{EinsatzSchiedsrichter, EinsatzAssistent, EinsatzAssistent,
                                                 EinsatzVierter};
    std::vector<const TDetailDatensatz*> kette;
    for (int tag = 1; tag <= letzter; ++tag) {
        for (int k = 1; k <= spiele; ++k) {
            const TSpielpaarung& p = Spieltage[tag].Paarungen[k];
            if (p.Spielstatus != 1 && p.Spielstatus != 2) continue;
            if (!details.LeseKette(p.Spielnummer, kette)) continue;
            const TSchiedsrichterDaten team = SchiedsrichterTeam(kette);
            // Referee, assistant 1, assistant 2, fourth official.
            const std::array<std::uint16_t, 4> nummern{team.Schiedsrichter, team.Assistent1, team.Assistent2,
                                                       team.VierterOffizieller};
            // The combined bits are 0 only if all four numbers are 0, that is, if the team names
            // nobody.
            if ((nummern[0] | nummern[1] | nummern[2] | nummern[3]) == 0) continue;
            const TKartenUndElfmeter karten = KartenUndElfmeter(kette);
            // Cards and penalties go to the referee alone; assistants and the fourth official get
            // just the match.
            const auto zaehle = [&karten](TSchiedsrichterSaisonSumme& e, std::uint8_t rolle) {
                if (rolle == EinsatzSchiedsrichter) {
                    addiere(e.Spiele, 1);
                    addiereKarten(e, karten);
                } else if (rolle == EinsatzAssistent) {
                    addiere(e.AssistentSpiele, 1);
                } else {
                    addiere(e.VierterSpiele, 1);
                }
            };
            // The officials listed already count once per role they have in the team (one
            // assistant's match also when he is named as both assistants).
            std::array<std::uint16_t, 4> eintrag{};
            // All four are looked up before anything is counted. An entry created further down for
            // this match is thus not taken for an old one and counted a second time.
            for (std::size_t i = 0; i < 4; ++i) eintrag[i] = nummern[i] == 0 ? 0 : eintragVon(nummern[i]);
            std::array<bool, 4> gezaehlt{};
            for (std::size_t i = 0; i < 4; ++i) {
                if (eintrag[i] == 0) continue;
                gezaehlt[i] = true;
                // With the numbers 7, 9, 9, 0 and official 9 already listed, slot 1 counts his
                // assistant's match and slot 2 is passed over. gezaehlt is set before this check,
                // so the loop for new officials leaves slot 2 alone as well.
                if (i == 2 && nummern[2] == nummern[1]) continue;
                zaehle(eintraege_[eintrag[i] - 1u], rollen[i]);
            }
            for (std::size_t i = 0; i < 4; ++i) {
                if (gezaehlt[i] || nummern[i] == 0) continue;
                // The reference points into the vector and holds only until the next emplace_back,
                // so everything for this official is done before the loop goes on.
                TSchiedsrichterSaisonSumme& neu = eintraege_.emplace_back();
                neu.Nummer = nummern[i];
                zaehle(neu, rollen[i]);
                // A team that names one official twice counts him once per role, in one entry.
                for (std::size_t j = i + 1; j < 4; ++j) {
                    if (nummern[j] != nummern[i]) continue;
                    // A new official 7 named as referee and as fourth official gets one entry:
                    // slot 0 counts the referee's match, slot 3 has another role and adds a fourth
                    // official's match. A new official in both assistant slots has the same role
                    // twice and counts once.
                    if (rollen[j] != rollen[i]) zaehle(neu, rollen[j]);
                    gezaehlt[j] = true;
                }
                // The number itself is the index, so number 312 needs 313 places. The stored
                // position counts from 1 because 0 means no entry: the first official of all gets
                // 1, which is eintraege_[0].
                if (neu.Nummer >= eintragDerNummer.size()) eintragDerNummer.resize(std::size_t{neu.Nummer} + 1, 0);
                eintragDerNummer[neu.Nummer] = static_cast<std::uint16_t>(eintraege_.size());
            }
            // The match's row, then one copy per official.
            TSchiedsrichterEinsatz muster = vorlage;
            muster.SpielNummer = p.Spielnummer;
            muster.HeimVerein = p.HeimVerein;
            muster.GastVerein = p.GastVerein;
            SetzeSortierDatum(muster.Datum, p.Datum);
            for (std::size_t i = 0; i < 4; ++i) {
                if (nummern[i] == 0) continue;
                // Rows follow the filled slots, so an official named in two slots gets two rows
                // here but still has only one entry in eintraege_.
                TSchiedsrichterEinsatz& einsatz = einsatzliste_.emplace_back(muster);
                einsatz.SchiedsrichterNummer = nummern[i];
                einsatz.Einsatzart = rollen[i];
            }
            // This has to come after the loops above, which make sure that the referee has an
            // entry. The clubs' cards are added on top of those already counted from the match
            // details.
            if (vereinsKarten.Vorhanden() && team.Schiedsrichter != 0) {
                if (const std::uint16_t e = eintragVon(team.Schiedsrichter); e != 0) {
                    TSchiedsrichterSaisonSumme& summe = eintraege_[e - 1u];
                    const TVerwarnungsSummen v = vereinsKarten.Summen(p.Spielnummer);
                    addiere(summe.Gelb, v.Gelb);
                    addiere(summe.GelbRot, v.GelbRot);
                    addiere(summe.Rot, v.Rot);
                }
            }
        }
    }
    // The officials' records, read together, their pictures completed together.
    std::vector<std::uint16_t> nummern;
    for (const TSchiedsrichterSaisonSumme& e : eintraege_) nummern.push_back(e.Nummer);
    const std::map<std::uint16_t, TSchiedsrichter> gefunden = LeseSchiedsrichterNachNummern(nummern);
    // The pictures are set in this vector and not in the map, so the fields below are copied from
    // saetze.
    std::vector<TSchiedsrichter> saetze;
    saetze.reserve(gefunden.size());
    for (const auto& [nummer, satz] : gefunden) saetze.push_back(satz);
    if (!saetze.empty()) SchiedsrichterBilderSetzen(saetze);
    for (TSchiedsrichterSaisonSumme& e : eintraege_) {
        const auto it = std::find_if(saetze.begin(), saetze.end(),
                                     [&e](const TSchiedsrichter& s) { return s.Satznummer == e.Nummer; });
        // An official without a record keeps his counts and his row, only with empty names.
        if (it == saetze.end()) continue;
        const TSchiedsrichter& s = *it;
        e.Name = s.Name;
        e.NeuerName = s.NeuerName;
        e.NeuerNameAb = s.NeuerNameAb;
        e.Vorname = s.Vorname;
        e.DoktorTitel = s.DoktorTitel;
        e.Bild = s.Bild;
    }
}

void SchiedsrichterSaisonEinsaetze::SortiereEinsaetze() {
    using E = TSchiedsrichterSaisonSumme;
    // A later count matters only if the earlier ones are equal: 12 matches as referee stand before
    // 11, however many the other has as assistant. Only the totals are moved; einsatzliste_ stays
    // in match order and is tied to them by the official's number.
    auswahlSortiere(eintraege_, [](const E& a, const E& b) {
        if (a.Spiele != b.Spiele) return a.Spiele > b.Spiele;
        if (a.AssistentSpiele != b.AssistentSpiele) return a.AssistentSpiele > b.AssistentSpiele;
        if (a.VierterSpiele != b.VierterSpiele) return a.VierterSpiele > b.VierterSpiele;
        return a.Name.sv() < b.Name.sv();
    });
}

TSchiedsrichterSaisonSumme SchiedsrichterSaisonEinsaetze::HoleEintrag(int n) const {
    if (n < 1 || n > Anzahl()) return {};
    return eintraege_[static_cast<std::size_t>(n - 1)];
}

QString SchiedsrichterSaisonEinsaetze::AnzeigeName(const TSchiedsrichterSaisonSumme& e) {
    // The name routine works on a referee record, so the four name fields are put into an
    // otherwise empty one. The date of nines is higher than any real eight-digit date.
    TSchiedsrichter s{};
    s.Name = e.Name;
    s.Vorname = e.Vorname;
    s.NeuerName = e.NeuerName;
    s.NeuerNameAb = e.NeuerNameAb;
    return SchiedsrichterAnzeigeName(s, true, QStringLiteral("99999999"));
}

QString SchiedsrichterSaisonEinsaetze::NamensText(const TSchiedsrichterSaisonSumme& e) {
    // The cut comes after the title is added, so "Dr. " uses up 4 of the 50 characters and leaves
    // 46 for the name.
    return ((e.DoktorTitel == 1 ? QStringLiteral("Dr. ") : QString()) + AnzeigeName(e)).left(50);
}

QStringList SchiedsrichterSaisonEinsaetze::Zellen(int n) const {
    const TSchiedsrichterSaisonSumme e = HoleEintrag(n);
    const QString eins(1, u' ');
    // The order must match the column headings: the window places its symbols over columns 1 to 7
    // in this same order, red before yellow-red before yellow. An n outside the list gives cells
    // for an empty entry.
    return {NamensText(e),
            Zahlfeld(e.Spiele, QStringLiteral("  "), {4, 2}),
            Zahlfeld(e.AssistentSpiele, eins, {4, 2}),
            Zahlfeld(e.VierterSpiele, eins, {4, 2}),
            Zahlfeld(e.Rot, eins, {4, 2}),
            Zahlfeld(e.GelbRot, eins, {4, 2}),
            Zahlfeld(e.Gelb, eins, {6, 4, 2}),
            Zahlfeld(e.Elfmeter, eins, {4, 2})};
}

QStringList SchiedsrichterSaisonEinsaetze::Ueberschriften() {
    // The list starts with eight empty strings; only the first gets a text, the other columns are
    // headed by symbols in the window.
    QStringList titel(SaisonEinsaetzeSpalten);
    titel[0] = QStringLiteral("Name");
    return titel;
}

TSchiedsrichterSaisonZeile SchiedsrichterSaisonEinsaetze::SaisonZeile(int n) const {
    // Starts from the entry's totals and adds what they lack, the season and league now open. An n
    // outside the list still gives a row, with empty totals.
    TSchiedsrichterSaisonZeile z{HoleEintrag(n)};
    z.Saison = SaisonDaten.Saison;
    z.LigaName = LigaControl.LigaName;
    z.LigaExt = LigaControl.LigaExt;
    return z;
}

int SchiedsrichterSaisonEinsaetze::Exportiere(const QString& liga, const QString& spieltag) const {
    TSeitenFormat f;
    f.Breite = 90;
    f.Schnittbreite = 89;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 58;
    f.RegelLaenge = 90;
    f.RegelSpalte = 3;
    f.SeitenSpalte = 83;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(3, liga);
    aus.kopf(2).einfuegen(3, spieltag);
    aus.kopf(3).einfuegen(3, QString(90, u'_'));
    AusgabeZeile& titel = aus.kopf(7);
    // The value columns in the loop below belong to these headings; the yellow-red and yellow
    // counts start one column further right, at 72 and 79. Moving a heading means moving its value
    // too.
    const std::pair<int, const char*> spalten[] = {{3, "Schiedsrichtername"}, {41, "Schiri"}, {49, "Assist"},
                                                   {57, "4. Off."},          {66, "Rot"},    {71, "G-Rot"},
                                                   {78, "Gelbe"},            {85, "Elfm."}};
    for (const auto& [spalte, text] : spalten) titel.einfuegen(spalte, QString::fromLatin1(text));
    aus.kopf(8).einfuegen(3, QString(90, u'-'));
    for (int n = 1; n <= Anzahl(); ++n) {
        const TSchiedsrichterSaisonSumme e = HoleEintrag(n);
        AusgabeZeile& z = aus.neueZeile();
        z.einfuegen(3, NamensText(e));
        z.einfuegen(41, exportZahl(e.Spiele, {3, 2}));
        z.einfuegen(49, exportZahl(e.AssistentSpiele, {3, 2}));
        z.einfuegen(57, exportZahl(e.VierterSpiele, {3, 2}));
        z.einfuegen(66, exportZahl(e.Rot, {1, 0}));
        z.einfuegen(72, exportZahl(e.GelbRot, {2, 1}));
        z.einfuegen(79, exportZahl(e.Gelb, {2, 1, 0}));
        z.einfuegen(85, exportZahl(e.Elfmeter, {2, 1}));
    }
    return aus.abschliessen();
}
