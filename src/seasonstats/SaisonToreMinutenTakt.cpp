/*
 * Counts a club's goals for and against in six bands of the match time, one row per match, and
 * delivers them as grid cells or as a paged text file. Berechne walks through the leagues of the
 * season, loads the details of each match into the shared `Ereignisse` and has ZaehleTore count
 * them before the next match replaces them. Both counts are kept in every row, and Baender picks
 * one by `modus_`, so a change of mode needs no new computation.
 */
#include "seasonstats/SaisonToreMinutenTakt.h"

#include <algorithm>

#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailDatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonLigen.h"

namespace {

constexpr std::uint8_t Eigentor = 99;

void plusEins(std::uint8_t& wert) {
    // The count stops at 255, as the byte would otherwise wrap round to 0.
    if (wert < 0xFF) ++wert;
}

}  // namespace

QStringList SaisonToreMinutenTakt::Spaltentitel() {
    return {QStringLiteral("Spt."),           QStringLiteral("Gegner"),           QStringLiteral("1. - 15. Minute"),
            QStringLiteral("16. - 30. Minute"), QStringLiteral("31. - 45. Minute"), QStringLiteral("46. - 60. Minute"),
            QStringLiteral("61. - 75. Minute"), QStringLiteral("76. - 90. Minute")};
}

int SaisonToreMinutenTakt::Band(int minute) {
    // Minute 15 gives 14 / 15 + 1 = 1, minute 16 gives 2 and minute 75 gives 5. Every other value
    // falls into band 6, extra time included, so the result always lies between 1 and 6.
    if (minute >= 1 && minute <= 75) return (minute - 1) / 15 + 1;
    return 6;
}

QString SaisonToreMinutenTakt::BandText(int anzahl) {
    // Up to two goals are shown by the pictures of BandBild alone. From three on the number is
    // padded to seven characters: six blanks before "7", five before "12".
    if (anzahl <= 2) return {};
    return QString(anzahl < 10 ? 6 : 5, u' ') + QString::number(anzahl);
}

SaisonToreMinutenTakt::Ball SaisonToreMinutenTakt::BandBild(int anzahl) {
    if (anzahl <= 0) return Ball::Keiner;
    if (anzahl == 1) return Ball::Ball;
    if (anzahl == 2) return Ball::Ball2;
    return Ball::BallX;
}

// Needs `verein_` and `zeile.Gegner` to be set and the events of this very match to be loaded.
void SaisonToreMinutenTakt::ZaehleTore(TMinutenTaktZeile& zeile) const {
    for (const TDetailDatensatz& satz : Ereignisse) {
        if (satz.Detailart != 'T') continue;
        for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
            const bool eigen = ev.Art == Eigentor;
            const bool fuerVerein = ev.VereinsNummer == verein_;
            const bool fuerGegner = ev.VereinsNummer == zeile.Gegner;
            if (!fuerVerein && !fuerGegner) continue;
            const auto band = static_cast<std::size_t>(Band(ev.Minute) - 1);
            // An own goal counts for the other side. A normal goal of the club (true, false) and
            // an own goal of the opponent (false, true) are scored; the two remaining cases are
            // conceded.
            if (fuerVerein != eigen) plusEins(zeile.Geschossen[band]);
            else plusEins(zeile.Gegentore[band]);
        }
    }
}

void SaisonToreMinutenTakt::Berechne(std::uint16_t verein, const Fortschritt& fortschritt) {
    verein_ = verein;
    zeilen_.clear();
    // The old rows are already gone here, so club number 0 leaves an empty result.
    if (verein == 0) return;

    FuerJedeLigaDerSaison(Saisondateiart::Saisondatei, fortschritt, [&](const TLigaSaisonEintrag& e) {
        const bool runde = e.IstRundenliga == 1;
        const int letzter = SetzeLetztenSpielplanSpieltag();
        for (int d = 1; d <= letzter; ++d) {
            const auto& paarungen = Spieltage[d].Paarungen;
            const auto spiel = std::find_if(paarungen.begin(), paarungen.end(), [verein](const TSpielpaarung& s) {
                return s.HeimVerein == verein || s.GastVerein == verein;
            });
            if (spiel == paarungen.end()) continue;
            int position = 0;
            // A match gets a row only with status 1 and a number found in the index; otherwise the
            // matchday is missing from the list altogether.
            if (spiel->Spielstatus != 1 || !SucheSpielIndex(spiel->Spielnummer, position)) continue;
            // Clearing first keeps events of the previous match from being counted again.
            ClearEreignisse();
            DetailAnzahlen anzahlen{};
            DetailSatznummern satznummern{};
            LadeSpielDetails(anzahlen, satznummern);
            TMinutenTaktZeile z;
            // Matchdays of a round continue after the 22 of the first stage: 1 becomes 23 and 10
            // becomes 32.
            z.Spieltag = static_cast<std::uint16_t>(runde ? d + 22 : d);
            z.SpielNummer = spiel->Spielnummer;
            z.Heim = spiel->HeimVerein == verein;
            z.Gegner = z.Heim ? spiel->GastVerein : spiel->HeimVerein;
            z.Runde = runde;
            z.LigaName = e.LigaName.q();
            z.DatenPfad = e.DatenPfad;
            z.LigaExt = e.LigaExt.q();
            // Comes after `Gegner` is filled, because the counting compares each event with it.
            ZaehleTore(z);
            zeilen_.push_back(z);
        }
    });
}

const TMinutenTaktZeile& SaisonToreMinutenTakt::HoleZeile(int k) const {
    // The empty row is static, so the returned reference stays valid for a row number out of range
    // too.
    static const TMinutenTaktZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

const std::array<std::uint8_t, 6>& SaisonToreMinutenTakt::Baender(int k) const {
    const TMinutenTaktZeile& z = HoleZeile(k);
    return modus_ == Gegentore ? z.Gegentore : z.Geschossen;
}

std::array<int, 6> SaisonToreMinutenTakt::Summen() const {
    // The totals are int because the sum over a season may exceed what the byte counts of a row
    // can hold.
    std::array<int, 6> summen{};
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const std::array<std::uint8_t, 6>& b = Baender(k);
        for (std::size_t i = 0; i < 6; ++i) summen[i] += b[i];
    }
    return summen;
}

QString SaisonToreMinutenTakt::GegnerText(int k, const QString& trenner) const {
    const TMinutenTaktZeile& z = HoleZeile(k);
    return VereinsName(z.Gegner).left(40) + trenner + (z.Heim ? QStringLiteral("(H)") : QStringLiteral("(A)"));
}

QStringList SaisonToreMinutenTakt::Zellen(int k) const {
    const TMinutenTaktZeile& z = HoleZeile(k);
    QStringList zellen{QString(z.Spieltag < 10 ? 3 : 1, u' ') + QString::number(z.Spieltag) + u'.', GegnerText(k)};
    for (const std::uint8_t anzahl : Baender(k)) zellen << BandText(anzahl);
    return zellen;
}

int SaisonToreMinutenTakt::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 120;
    f.Schnittbreite = 125;
    f.Kopfzeilen = 15;
    f.Wiederholung = {1, 2, 3, 4, 5, 6, 14, 15};
    f.LetzteEintragszeile = 40;
    f.RegelLaenge = 125;
    f.SeitenSpalte = 119;
    SeitenweiseAusgabe aus(f);
    const QString unterstriche(125, u'_');
    const QString striche(98, u'-');
    aus.kopf(1).einfuegen(1, kopf_);
    aus.kopf(2).einfuegen(1, modus_ == Gegentore ? QStringLiteral("Gegentore im Minuten Takt")
                                                 : QStringLiteral("Geschossene Tore im Minuten Takt"));
    aus.kopf(3).einfuegen(1, unterstriche);
    const QString titel = QStringLiteral("Torstatistik für ") + vereinsText_;
    // Centres the title: with 34 characters, (124 - 34) / 2 + 5 puts it at column 50.
    aus.kopf(5).einfuegen(static_cast<int>(RundeHalbGerade((124.0 - static_cast<double>(titel.size())) / 2)) + 5,
                          titel);
    aus.kopf(7).einfuegen(15, striche);
    const int kastenSpalten[] = {15, 32, 49, 66, 83, 100};
    const char* const kasten[] = {"1. - 15. min",  "16. - 30. min", "31. - 45. min",
                                  "46. - 60. min", "61. - 75. min", "76. - 90. min"};
    for (int i = 0; i < 6; ++i) aus.kopf(8).einfuegen(kastenSpalten[i], QString::fromLatin1(kasten[i]));
    const std::array<int, 6> summen = Summen();
    const int summenSpalten[] = {20, 38, 55, 72, 89, 106};
    for (std::size_t i = 0; i < 6; ++i) aus.kopf(10).einfuegen(summenSpalten[i], QString::number(summen[i]));
    aus.kopf(11).einfuegen(15, striche);
    AusgabeZeile& spalten = aus.kopf(14);
    spalten.einfuegen(1, QStringLiteral("Spt."));
    spalten.einfuegen(6, QStringLiteral("Gegner"));
    const int titelSpalten[] = {38, 53, 68, 83, 98, 113};
    for (int i = 0; i < 6; ++i)
        spalten.einfuegen(titelSpalten[i], (i == 0 ? QStringLiteral(" ") : QString()) + QString::fromLatin1(kasten[i]));
    aus.kopf(15).einfuegen(1, unterstriche);

    const int enden[] = {45, 59, 73, 87, 101, 115};
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TMinutenTaktZeile& z = HoleZeile(k);
        AusgabeZeile& zeile = aus.neueZeile();
        // One-digit matchdays start a column later, so the point stands in column 4 for "7." as
        // well as for "12.".
        zeile.einfuegen(z.Spieltag <= 9 ? 3 : 2, QString::number(z.Spieltag) + u'.');
        // This cut covers the whole text, including the home or away mark, whereas GegnerText
        // limits only the name.
        zeile.einfuegen(6, GegnerText(k, QStringLiteral(" ")).left(40));
        const std::array<std::uint8_t, 6>& b = Baender(k);
        for (std::size_t i = 0; i < 6; ++i) {
            // Zero stays blank, but 1 and 2 are written as numbers, since the text file has no
            // ball pictures.
            if (b[i] != 0) zeile.rechtsbuendig(enden[i], QString::number(b[i]));
        }
    }
    return aus.abschliessen();
}
