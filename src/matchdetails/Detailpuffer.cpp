/*
 * Fills, reads and clears the working copy of one match. The caller's parameters come in through
 * SetzeAufruf and the results go out through HoleAntwort. Shirt numbers are collected per club and
 * league from the global squad list and looked up by side, while coach candidates are read and
 * replaced as copies.
 */
#include "matchdetails/Detailpuffer.h"

#include <algorithm>

#include "core/TKaderEintrag.h"

// LeereDetailpuffer leaves the coach list and the relegation records alone, so they are set up
// here. The coach list needs its element 0 before HoleTrainerKandidat may call front().
TDetailpuffer::TDetailpuffer() {
    LeereTrainerKandidaten();
    nullen(RelegationsSaetze);
    LeereDetailpuffer();
}

void TDetailpuffer::SetzeTore(const QString& heim, const QString& gast) {
    ToreText[1] = heim.left(2);
    ToreText[2] = gast.left(2);
}

void TDetailpuffer::SetzeAufruf(const SpielDetailAufruf& aufruf) {
    SetzeModus(aufruf.Spielmodus);
    SetzeSpieltag(aufruf.Spieltag);
    SetzeSpielNummer(aufruf.SpielNummer);
    SetzeDatum(aufruf.Datum);
    SetzeTore(aufruf.HeimTore, aufruf.GastTore);
    // Without relegation data in the call, the earlier RelegationsSpiel stays as it is.
    if (aufruf.RelegationsSpiel) SetzeSpielDaten(*aufruf.RelegationsSpiel);
}

SpielDetailAntwort TDetailpuffer::HoleAntwort() const {
    return {Abschluss, DatumText, ToreErfasst != 0, ToreText[1], ToreText[2]};
}

QString TDetailpuffer::HoleTore(int seite) const {
    return Arr1<QString, 2>::gueltig(seite) ? ToreText[seite] : QString();
}

// Kader must already hold the squad of `ligaExt`, since the entries are labelled with that league
// unchecked.
void TDetailpuffer::LadeRueckennummern(std::uint16_t verein, const std::string& ligaExt) {
    for (const TKaderEintrag& k : Kader) {
        if (k.VereinsNummer != verein || k.KaderStatus == 'D') continue;
        const bool bekannt = std::any_of(Rueckennummern.begin(), Rueckennummern.end(), [&](const TRueckennummer& r) {
            // The shirt number is part of the comparison, so a player listed with two numbers gets
            // two rows.
            return r.SpielerNummer == k.SpielerNummer && r.Nummer == k.Trikotnummer && r.VereinsNummer == verein &&
                   r.LigaExt == ligaExt;
        });
        if (!bekannt) Rueckennummern.push_back({k.SpielerNummer, k.Trikotnummer, verein, ligaExt});
    }
}

int TDetailpuffer::VereinsSeite(std::uint16_t verein) const {
    // If both clubs carry number 5 in different leagues, the answer is 1; callers who know the
    // side should pass it to Rueckennummer.
    return verein == Vereinsnummern[2] && verein != Vereinsnummern[1] ? 2 : 1;
}

std::uint8_t TDetailpuffer::Rueckennummer(std::uint16_t verein, std::uint16_t spieler, int seite) const {
    if (seite != 1 && seite != 2) seite = VereinsSeite(verein);
    const std::string& ligaExt = LigaExtensionen[seite];
    for (const TRueckennummer& r : Rueckennummern) {
        // Rows with number 0 are passed over, so a later row with a real number is still found.
        if (r.VereinsNummer == verein && r.SpielerNummer == spieler && r.LigaExt == ligaExt && r.Nummer != 0)
            return r.Nummer;
    }
    return 0;
}

TTrainerKandidat TDetailpuffer::HoleTrainerKandidat(int i) const {
    if (i < 1 || i > TrainerAnzahl()) return TrainerKandidaten.front();
    return TrainerKandidaten[static_cast<std::size_t>(i)];
}

void TDetailpuffer::SetzeTrainerKandidat(const TTrainerKandidat& kandidat) {
    for (std::size_t i = 1; i < TrainerKandidaten.size(); ++i) {
        TTrainerKandidat& k = TrainerKandidaten[i];
        // The key includes the league because two leagues can use the same coach and club numbers.
        if (k.TrainerNummer == kandidat.TrainerNummer && k.VereinsNummer == kandidat.VereinsNummer &&
            k.LigaExt == kandidat.LigaExt) {
            k = kandidat;
            return;
        }
    }
}

void TDetailpuffer::LeereDetailpuffer() {
    for (TDetailAufstellung& a : Aufstellung) a = TDetailAufstellung{};
    for (TDetailWechsel& w : Wechsel) w = TDetailWechsel{};
    // Assigning a fresh object restores defaults that are not zero, such as Minute = KeineMinute
    // and ErgebnisAnzeigen = 1.
    for (TDetailEreignis& e : Torzeilen) e = TDetailEreignis{};
    for (TDetailEreignis& e : Verwarnungszeilen) e = TDetailEreignis{};
    for (TDetailBemerkung& b : Bemerkungen) b = TDetailBemerkung{};
    UebrigeBemerkungen.clear();
    for (TDetailFehlelfmeter& f : Fehlelfmeter) f = TDetailFehlelfmeter{};
    nullen(Schiedsrichterteam);
    Satznummern.fill(0);
    HauptsatzNummern.fill(0);
    Sortierung = 0;
}
