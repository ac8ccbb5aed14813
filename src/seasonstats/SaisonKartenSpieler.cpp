/*
 * Turns the cards in the match details into one row per card and merges these rows into two lists:
 * a player's total and his cards on the chosen matchday. BerechneKarten drives this; for a round
 * it first reads the other leagues through the global season data, which are restored before the
 * open season is counted. Grid cells, names and the text file then read the merged lists.
 * SetzeSpieltag has to come before SetzeKopf and BerechneKarten, and SetzeKopf before any name is
 * read, since it sets the reference date.
 */
#include "seasonstats/SaisonKartenSpieler.h"

#include <QDate>
#include <algorithm>
#include <limits>

#include "core/Auswahlsortierung.h"
#include "core/DatumRoutinen.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDateien.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielDetailDatei.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonLigen.h"
#include "seasonstats/SaisonMasken.h"

namespace {

// These are the values of an event's Art. ZaehleSpieltage tests them as one range from KarteRot to
// KarteGelb, so they must stay contiguous.
constexpr std::uint8_t KarteRot = 1;
constexpr std::uint8_t KarteGelbRot = 2;
constexpr std::uint8_t KarteGelb = 3;

// Stops at the largest 16-bit value instead of wrapping: 65535 plus 1 stays 65535. The sum is
// formed as int, so it cannot overflow before the limit is applied.
std::uint16_t addiert(std::uint16_t summe, int dazu) {
    return static_cast<std::uint16_t>(std::min<int>(summe + dazu, std::numeric_limits<std::uint16_t>::max()));
}

// Adds the counts only. Matchday, club and Kartenart of `ziel` stay as they are; a caller that
// wants the newer club sets it itself.
void Addiere(TSpielerKartenZeile& ziel, const TSpielerKartenZeile& karte) {
    ziel.Gelb = addiert(ziel.Gelb, karte.Gelb);
    ziel.GelbRot = addiert(ziel.GelbRot, karte.GelbRot);
    ziel.Rot = addiert(ziel.Rot, karte.Rot);
}

// Puts the season record and the matchdays of the open season back when the other leagues of a
// round have been read, also after an error.
class SaisonZurueck {
public:
    // The matchdays are copied and the season record is saved before any other league is loaded,
    // so the guard must be created before the first Clear or Lade call.
    SaisonZurueck() : spieltage_(Spieltage) { SichereSaisonDaten(); }
    ~SaisonZurueck() {
        StelleSaisonDatenWiederHer();
        Spieltage = spieltage_;
    }
    // Not copyable, because the destructor of a copy would restore the season a second time.
    SaisonZurueck(const SaisonZurueck&) = delete;
    SaisonZurueck& operator=(const SaisonZurueck&) = delete;

private:
    Arr1<TSpieltag, 46> spieltage_;
};

// A count cell of the grid: two blanks for none, the total after four blanks (two from 10), and
// the matchday's count in brackets after four more blanks.
QString ZahlZelle(int gesamt, int amSpieltag) {
    // For example, 3 in total with 1 on the matchday gives four blanks, "3", four blanks and
    // "(1)"; 12 with none on the matchday gives two blanks and "12".
    if (gesamt == 0) return QStringLiteral("  ");
    QString text = (gesamt < 10 ? QStringLiteral("    ") : QStringLiteral("  ")) + QString::number(gesamt);
    if (amSpieltag > 0) text += QStringLiteral("    (") + QString::number(amSpieltag) + u')';
    return text;
}

// A count of the text file: left out when 0, the matchday's count in brackets behind it.
QString ExportZahl(int gesamt, int amSpieltag) {
    if (gesamt == 0) return {};
    QString text = QString::number(gesamt);
    if (amSpieltag > 0) text += QStringLiteral(" (") + QString::number(amSpieltag) + u')';
    return text;
}

}  // namespace

void SaisonKartenSpieler::SetzeKopf() {
    kopf_ = LigaMitSaison();
    spieltagText_ = QString::number(spieltag_) + QStringLiteral(". Spieltag");
    // Guards both accesses to Spieltage below. Without it matchday 0 would index outside the
    // array.
    const bool gueltig = Arr1<TSpieltag, 46>::gueltig(spieltag_);
    datumText_ = gueltig ? DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"),
                                          Spieltage[spieltag_].Datum.q())
                         : QString();
    // Both branches yield year, month, day without separators, so the name lookup gets one format
    // whichever date is used.
    referenzdatum_ = SaisonDaten.AktuellerSpieltag != 0 && gueltig
                         ? DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"),
                                          Spieltage[spieltag_].Datum.q())
                         : QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

// Appends one row per card to `karten` and clears nothing, so several leagues can be collected in
// one list. It reads the global Spieltage, so the wanted league must be loaded there.
void SaisonKartenSpieler::ZaehleSpieltage(int bisSpieltag, bool nurGespielte,
                                          std::vector<TSpielerKartenZeile>& karten) const {
    // 46 is the last index of Spieltage. With bisSpieltag 0 the loop does not run and no card is
    // added.
    const int letzter = std::min(bisSpieltag, 46);
    for (int d = 1; d <= letzter; ++d) {
        for (const TSpielpaarung& s : Spieltage[d].Paarungen) {
            if (nurGespielte && s.Spielstatus != 1) continue;
            int position = 0;
            // LadeSpielDetails below is given no match number, so the match has to be looked up
            // first. Pairings without a number or without details are skipped.
            if (s.Spielnummer == 0 || !SucheSpielIndex(s.Spielnummer, position)) continue;
            // Ereignisse is global. Clearing it for each match keeps the previous match's cards
            // from being counted again.
            ClearEreignisse();
            DetailAnzahlen anzahlen{};
            DetailSatznummern satznummern{};
            LadeSpielDetails(anzahlen, satznummern);
            for (const TDetailDatensatz& satz : Ereignisse) {
                if (satz.Detailart != 'V') continue;
                for (const TSpielEreignis& ev : satz.Ereignis.Eintrag) {
                    // Entries without a player and events other than the three card kinds are
                    // passed over.
                    if (ev.SpielerNummer == 0 || ev.Art < KarteRot || ev.Art > KarteGelb) continue;
                    TSpielerKartenZeile karte;
                    karte.Spieltag = static_cast<std::uint8_t>(d);
                    karte.SpielerNummer = ev.SpielerNummer;
                    karte.VereinsNummer = ev.VereinsNummer;
                    karte.Kartenart = ev.Art;
                    // Exactly one of the three counts is 1, so adding up rows gives the number of
                    // cards of each kind.
                    karte.Rot = ev.Art == KarteRot ? 1 : 0;
                    karte.GelbRot = ev.Art == KarteGelbRot ? 1 : 0;
                    karte.Gelb = ev.Art == KarteGelb ? 1 : 0;
                    karten.push_back(karte);
                }
            }
        }
    }
}

void SaisonKartenSpieler::AddiereRundenKarten(std::vector<TSpielerKartenZeile>& karten) {
    {
        // The block limits the guard's lifetime: at its end the open season is back in memory,
        // before BerechneKarten counts it. An exception in the loop restores it too.
        const SaisonZurueck zurueck;
        // Copied as a string because ClearSaisonDaten below empties the record it comes from.
        const std::string saison = SaisonDaten.Saison.str();
        TLigaSaisonList liste(LigaControl);
        liste.SuchPfad = LigaControl.DatenPfad;
        liste.Suchen(SaisonDateiMaske(saison, Saisondateiart::Detaildatei));
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            const TLigaSaisonEintrag e = liste.Eintrag(i);
            // The open league is left out here since BerechneKarten counts it itself; its cards
            // would otherwise appear twice.
            if (e.LigaExt == LigaControl.LigaExt || !GehoertZurOffenenSaison(e)) continue;
            ClearSpieltage();
            ClearSaisonDaten();
            if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), LigaControl.DatenPfad)) continue;
            LadeSpieltage(e.Saison.sv(), e.LigaExt.sv(), LigaControl.DatenPfad);
            const bool runde = IstAufAbstiegsrunde(e.LigaName.sv()).has_value();
            // A sister round is counted up to the chosen matchday, any other league up to the
            // current matchday of the record just loaded. With matchday 5 chosen and a main league
            // at 22, the round counts 1 to 5 and the main league 1 to 22, played matches only.
            ZaehleSpieltage(runde ? spieltag_ : SaisonDaten.AktuellerSpieltag, true, karten);
        }
    }
    const QString stamm = LigaControl.RundenStammExt.q().trimmed();
    // Without a stem league the note names the open league itself.
    const QString name =
        stamm.isEmpty() ? LigaControl.LigaName.q() : LigaNameTextVonExt(LigaControl.RundenStammExt.sv());
    rundenHinweis_ =
        QStringLiteral("Die angezeigten Daten beinhalten die Daten der Haupt-, Auf- und Abstiegsrunde der ") + name + u'.';
}

void SaisonKartenSpieler::BerechneKarten() {
    spieler_.clear();
    spieltagListe_.clear();
    saetze_.Leere();
    rundenHinweis_.clear();
    std::vector<TSpielerKartenZeile> karten;
    // The other leagues come first and the open season last, because the club of the last card in
    // the list wins below.
    if (LigaControl.IstRundenliga) AddiereRundenKarten(karten);
    ZaehleSpieltage(spieltag_, false, karten);

    std::map<std::uint16_t, std::size_t> zeileVon;
    std::map<std::uint16_t, std::size_t> spieltagZeileVon;
    for (const TSpielerKartenZeile& karte : karten) {
        // The map holds positions in spieler_, not pointers, since push_back may move the
        // elements.
        const auto [it, neu] = zeileVon.try_emplace(karte.SpielerNummer, spieler_.size());
        if (neu) {
            spieler_.push_back(karte);
        } else {
            TSpielerKartenZeile& z = spieler_[it->second];
            Addiere(z, karte);
            // Yellow for club 7 followed by red for club 12 gives one row with Gelb 1, Rot 1 and
            // club 12. Spieltag and Kartenart stay those of the first card.
            z.VereinsNummer = karte.VereinsNummer;
        }
        if (karte.Spieltag != spieltag_) continue;
        const auto [st, stNeu] = spieltagZeileVon.try_emplace(karte.SpielerNummer, spieltagListe_.size());
        if (stNeu) {
            TSpielerKartenZeile z = karte;
            z.Kartenart = 0;
            spieltagListe_.push_back(z);
        } else {
            Addiere(spieltagListe_[st->second], karte);
        }
    }
    if (spieler_.empty()) return;
    // Sorting moves the rows, so the positions in zeileVon are no longer valid from here on. One
    // red card ranks ahead of any number of yellow ones.
    auswahlSortiere(spieler_, [](const TSpielerKartenZeile& a, const TSpielerKartenZeile& b) {
        if (a.Rot != b.Rot) return a.Rot > b.Rot;
        if (a.GelbRot != b.GelbRot) return a.GelbRot > b.GelbRot;
        return a.Gelb > b.Gelb;
    });
    // Records are keyed by player number, not by row, so Name and SpielerSatz look them up through
    // the row's SpielerNummer.
    saetze_.Lade(spieler_, [](const TSpielerKartenZeile& z) { return z.SpielerNummer; });
}

TSpielerKartenZeile SaisonKartenSpieler::HoleSpieltagZeile(std::uint16_t spieler) const {
    for (const TSpielerKartenZeile& z : spieltagListe_) {
        if (z.SpielerNummer == spieler) return z;
    }
    TSpielerKartenZeile leer;
    // Sets the row apart from a real one, whose Status defaults to 'A'. Its zero counts make the
    // bracket disappear in the cells.
    leer.Status = '\0';
    return leer;
}

const TSpielerKartenZeile& SaisonKartenSpieler::HoleZeile(int k) const { return ZeileOderLeer(spieler_, k); }

TSpieler SaisonKartenSpieler::SpielerSatz(int k) const { return saetze_.Satz(HoleZeile(k).SpielerNummer); }

// A player without a record gets an empty name, while his card counts are still shown.
QString SaisonKartenSpieler::Name(int k) const {
    const TSpieler* satz = saetze_.Finde(HoleZeile(k).SpielerNummer);
    return satz == nullptr ? QString() : SpielerAnzeigeName(*satz, true, referenzdatum_);
}

// Red, yellow-red, yellow: the window paints its caption pictures in this column order.
QStringList SaisonKartenSpieler::Zellen(int k) const {
    const TSpielerKartenZeile& z = HoleZeile(k);
    const TSpielerKartenZeile tag = HoleSpieltagZeile(z.SpielerNummer);
    return {ZahlZelle(z.Rot, tag.Rot), ZahlZelle(z.GelbRot, tag.GelbRot), ZahlZelle(z.Gelb, tag.Gelb), Name(k),
            VereinsName(z.VereinsNummer)};
}

int SaisonKartenSpieler::Seitenanzahl() const { return AnzahlSeiten(Zeilenanzahl(), ZeilenJeSeite, ZeilenJeSeite); }

int SaisonKartenSpieler::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 80;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 8 + ExportZeilenJeSeite;
    f.RegelLaenge = 80;
    f.SeitenSpalte = 74;
    SeitenweiseAusgabe aus(f);
    aus.kopf(1).einfuegen(1, kopf_);
    aus.kopf(2).einfuegen(1, spieltagText_);
    // The ten characters of the date fill columns 71 to 80, up to the page width.
    aus.kopf(2).einfuegen(71, datumText_);
    aus.kopf(3).einfuegen(1, QString(80, u'_'));
    aus.kopf(5).einfuegen(29, QStringLiteral("Spieler Kartenstatistik"));
    AusgabeZeile& titel = aus.kopf(7);
    titel.einfuegen(3, QStringLiteral("RK"));
    titel.einfuegen(11, QStringLiteral("GRK"));
    titel.einfuegen(19, QStringLiteral("GK"));
    titel.einfuegen(25, QStringLiteral("Spielername"));
    titel.einfuegen(57, QStringLiteral("Mannschaft"));
    aus.kopf(8).einfuegen(1, QString(80, u'_'));
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TSpielerKartenZeile& z = HoleZeile(k);
        const TSpielerKartenZeile tag = HoleSpieltagZeile(z.SpielerNummer);
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(2, ExportZahl(z.Rot, tag.Rot));
        zeile.einfuegen(10, ExportZahl(z.GelbRot, tag.GelbRot));
        // Keeps the units digit in column 18: 9 is written at 18, 12 at 17 and 18.
        zeile.einfuegen(z.Gelb >= 10 ? 17 : 18, ExportZahl(z.Gelb, tag.Gelb));
        // 31 characters from column 25 end at column 55, which leaves one blank before the club at
        // 57.
        zeile.einfuegen(25, Name(k).left(31));
        zeile.einfuegen(57, VereinsName(z.VereinsNummer));
    }
    return aus.abschliessen();
}
