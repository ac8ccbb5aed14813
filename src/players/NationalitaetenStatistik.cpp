/*
 * Counts players per first nationality and lists the players of one nation, for the squad in Kader
 * or the whole player file. Both counts reset the rows, feed records through Zaehle and only then
 * turn counts into shares of the base. A hash table from stored code to row index spares repeated
 * text comparisons; its indexes hold only while the rows keep the order they were counted in. The
 * detail works on its own: Sammle copies the matching players and fixes the key date, and sorting,
 * cells and export read that copy.
 */
#include "players/NationalitaetenStatistik.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <set>

#include "core/Auswahlsortierung.h"
#include "core/DatumRoutinen.h"
#include "core/NamenVergleich.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDateien.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int ZeilenJeSeite = 56;  // a page's last row line: 49 rows below the 7 header lines

TSeitenFormat ExportFormat(int breite, int schnitt, int seitenSpalte) {
    TSeitenFormat f;
    f.Breite = breite;
    f.Schnittbreite = schnitt;
    f.Kopfzeilen = 7;
    f.LetzteEintragszeile = ZeilenJeSeite;
    f.RegelLaenge = schnitt;
    f.SeitenSpalte = seitenSpalte;
    f.SchlussLetzteSeite = 59;
    return f;
}

// Every number 1..anzahl of the player file.
std::vector<std::uint16_t> AlleNummern(std::uint16_t anzahl) {
    std::vector<std::uint16_t> nummern(anzahl);
    for (std::uint16_t k = 0; k < anzahl; ++k) nummern[k] = static_cast<std::uint16_t>(k + 1);
    return nummern;
}

std::uint16_t DateiSatzanzahl() {
    std::uint16_t anzahl = 0;
    SucheSpieler({}, {}, {}, 'A', anzahl);
    return anzahl;
}

QString NationVon(const TSpieler& s) { return s.Nationalitaet1.q(); }

// The stored first nationality as one number: its length and its characters up to that length,
// so that two codes get the same number exactly when their texts are equal.
std::uint32_t CodeSchluessel(const TSpieler& s) {
    // The copy below needs a field of exactly four bytes with the length landing in the number's
    // lowest byte, which holds only on a little-endian machine; elsewhere the build stops.
    static_assert(sizeof(s.Nationalitaet1) == 4 && std::endian::native == std::endian::little);
    // The field as it lies: the length byte, then the three character bytes.
    std::uint32_t feld = 0;
    std::memcpy(&feld, &s.Nationalitaet1, sizeof(feld));
    const std::uint32_t laenge = std::min<std::uint32_t>(feld & 0xFFu, 3);
    // Bytes behind the stored length may hold leftovers, so the mask for that length drops them: a
    // single "D" (0x44) gives 0x4401 whatever follows it. The low byte of a key is thus 0 to 3, so
    // no key can equal FreierCode.
    static constexpr std::array<std::uint32_t, 4> Zeichen{0, 0xFF00u, 0xFFFF00u, 0xFFFFFF00u};
    return laenge | (feld & Zeichen[laenge]);
}

}  // namespace

const std::uint32_t* NationalitaetenStatistik::ZeileVonCode(std::uint32_t code) const {
    if (zeileVonCode_.empty()) return nullptr;
    const std::size_t maske = zeileVonCode_.size() - 1;
    // The shift binds tighter than the mask, so the slot comes from the product's bits 8 and up.
    // The size is a power of two (64, then doubled), which lets the mask wrap the index, and a
    // table at most half full has a free slot that ends the search for an unknown code.
    for (std::size_t i = (code * 0x9E3779B1u) >> 8 & maske;; i = (i + 1) & maske) {
        if (zeileVonCode_[i].first == code) return &zeileVonCode_[i].second;
        if (zeileVonCode_[i].first == FreierCode) return nullptr;
    }
}

void NationalitaetenStatistik::MerkeZeile(std::uint32_t code, std::size_t zeile) {
    // Keeps the table at most half full: 64 slots take 32 codes, and the 33rd gives 66 > 64 and
    // doubles the size. A table without slots grows to 64 at once.
    if (2 * (codes_ + 1) > zeileVonCode_.size()) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> alt(std::max<std::size_t>(64, 2 * zeileVonCode_.size()),
                                                                 {FreierCode, 0});
        // After the swap alt holds the old slots and the member the free ones. The recursive calls
        // count the codes anew and can't grow again, as the old codes fill at most a quarter of
        // the new table.
        alt.swap(zeileVonCode_);
        codes_ = 0;
        for (const auto& [c, z] : alt) {
            if (c != FreierCode) MerkeZeile(c, z);
        }
    }
    const std::size_t maske = zeileVonCode_.size() - 1;
    for (std::size_t i = (code * 0x9E3779B1u) >> 8 & maske;; i = (i + 1) & maske) {
        if (zeileVonCode_[i].first == code) return;  // the first row taken keeps the code
        if (zeileVonCode_[i].first == FreierCode) {
            zeileVonCode_[i] = {code, static_cast<std::uint32_t>(zeile)};
            ++codes_;
            return;
        }
    }
}

void NationalitaetenStatistik::Zaehle(const TSpieler& spieler) {
    const std::uint32_t gespeichert = CodeSchluessel(spieler);
    if (const std::uint32_t* bekannt = ZeileVonCode(gespeichert)) {
        ++zeilen_[*bekannt].Anzahl;
        return;
    }
    const QString code = NationVon(spieler);
    // Only a code without a table entry gets here. The search by text still finds the row without
    // nationality for an empty code when a code of blanks opened that row.
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        if (zeilen_[i].Kuerzel == code) {
            ++zeilen_[i].Anzahl;
            MerkeZeile(gespeichert, i);
            return;
        }
    }
    TNationenZeile z;
    z.Anzahl = 1;
    if (!code.trimmed().isEmpty()) {
        z.Art = 'A';
        z.Kuerzel = code;
        z.Name = NationenName(code);
        // The row is appended only below, so the present size is the index it will get.
        MerkeZeile(gespeichert, zeilen_.size());
    } else {
        z.Art = 'X';
        z.Name = QStringLiteral("Unbekannte Herkunft");
        // A blank code is not the row's (empty) code: the next player with it gets a row of his own.
        if (code.isEmpty()) MerkeZeile(gespeichert, zeilen_.size());
    }
    zeilen_.push_back(z);
}

void NationalitaetenStatistik::BerechneAnteile() {
    for (TNationenZeile& z : zeilen_) z.Anteil = basis_ > 0 ? z.Anzahl * 100.0 / basis_ : 0.0;
}

void NationalitaetenStatistik::ZaehleSaison() {
    modus_ = Saison;
    // Rows, table and code count are reset together: the table stores row indexes, so a slot kept
    // from an earlier count would point at a wrong or absent row.
    zeilen_.clear();
    zeileVonCode_.clear();
    codes_ = 0;
    basis_ = 0;
    std::vector<std::uint16_t> nummern;
    for (std::size_t k = 1; k <= MaxKaderEintraege; ++k) {
        if (Kader[k].SpielerNummer == 0) continue;
        nummern.push_back(Kader[k].SpielerNummer);
        ++basis_;
    }
    const auto spieler = LeseSpielerNachNummern(nummern);
    std::set<std::uint16_t> gezaehlt;
    for (const std::uint16_t n : nummern) {
        const auto it = spieler.find(n);
        // A number without a record, or met before, adds to no row but stays in the base: if one
        // player's two entries are the whole squad, the base is 2, his nation's count 1 and its
        // share 50 percent.
        if (it == spieler.end() || !gezaehlt.insert(n).second) continue;
        Zaehle(it->second);
    }
    BerechneAnteile();
    const QString land = LigaControl.LandKuerzel.q();
    auslaenderAnteil_ = 0;
    for (const TNationenZeile& z : zeilen_) {
        // Needs the shares from BerechneAnteile. Code texts are compared, so with a country code
        // set for the league, the row without nationality adds to this sum too.
        if (z.Kuerzel != land) auslaenderAnteil_ += z.Anteil;
    }
}

void NationalitaetenStatistik::ZaehleLiga() {
    modus_ = Liga;
    zeilen_.clear();
    zeileVonCode_.clear();
    codes_ = 0;
    auslaenderAnteil_ = 0;
    // Only the first nationality is looked at: the records are taken as stored.
    const SpielerDateiGanz datei = LeseSpielerDateiWieGespeichert();
    // Players in file order often share their nation: the row of the last known code first.
    std::uint32_t letzterCode = FreierCode;
    // Not read before it is set: letzterCode starts as FreierCode, which no stored code yields.
    // The index stays right because rows are only appended during the count.
    std::uint32_t letzteZeile = 0;
    for (std::size_t i = 0; i < datei.Anzahl; ++i) {
        if (!datei.gilt(i)) continue;
        const std::uint32_t code = CodeSchluessel(datei.Saetze[i]);
        if (code == letzterCode) {
            ++zeilen_[letzteZeile].Anzahl;
            continue;
        }
        if (const std::uint32_t* bekannt = ZeileVonCode(code)) {
            letzterCode = code;
            letzteZeile = *bekannt;
            ++zeilen_[letzteZeile].Anzahl;
            continue;
        }
        // Zaehle leaves letzterCode alone: of the first three records with one code in a row, the
        // first comes here, the second goes through the table and the third takes the shortcut.
        // Codes of blanks have no slot, so each comes here.
        Zaehle(datei.Saetze[i]);
    }
    basis_ = datei.Anzahl;
    BerechneAnteile();
}

// Sorting moves the rows but not the indexes in zeileVonCode_. This works because only the two
// counts use the table, and both clear it first.
void NationalitaetenStatistik::Sortiere(Sortierung art) { SortiereZeilen(art == AnzahlSpieler); }

QString NationalitaetenStatistik::Fenstertitel() const {
    return modus_ == Saison ? QStringLiteral("Saison Ausländer Statistik") : QStringLiteral("Liga Ausländer Statistik");
}

QString NationalitaetenStatistik::GruppenTitel() const {
    if (modus_ == Saison) return NationenAnteilText(auslaenderAnteil_) + QStringLiteral("% Ausländischer Spieler");
    return QStringLiteral("Anzahl Spieler in der Datenbank ") + QString::number(basis_);
}

QStringList NationalitaetenStatistik::Zellen(int k) const {
    const TNationenZeile z = HoleZeile(k);
    QString anteil = (NationenAnteilText(z.Anteil) + QStringLiteral("%")).trimmed();
    if (anteil.size() == 5) anteil.prepend(QString(4, u' '));
    else if (anteil.size() == 6) anteil.prepend(QString(2, u' '));
    return {NachStellenEingerueckt(k, {5, 3, 1}, QString::number(k) + QStringLiteral(".")),
            QString(15, u' ') + z.Name, NachStellenEingerueckt(z.Anzahl, {9, 7, 5, 3}), anteil};
}

int NationalitaetenStatistik::FuelleExport(const QString& ligaText) const {
    return SchreibeExport(ExportFormat(80, 70, 64), ligaText, Fenstertitel(), 70);
}

QString NationalitaetenDetail::Stichtag() {
    const std::size_t tag = SaisonDaten.AktuellerSpieltag;
    // The matchday must be a valid index before Spieltage is read with it.
    if (!Arr1<TSpieltag, 46>::gueltig(tag)) return {};
    const QString datum = Spieltage[tag].Datum.q().trimmed();
    if (datum.size() != 8) return {};
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), datum);
}

void NationalitaetenDetail::Sammle(const QString& kuerzel, std::uint8_t modus) {
    kuerzel_ = kuerzel;
    modus_ = modus;
    land_ = kuerzel.trimmed().isEmpty() ? QString() : NationenName(kuerzel);
    // Taken once here, so sorting, cells and export use names of the same date even if the current
    // matchday changes later.
    stichtag_ = Stichtag();
    spieler_.clear();
    if (modus == NationalitaetenStatistik::Saison) {
        std::vector<std::uint16_t> nummern;
        for (std::size_t k = 1; k <= MaxKaderEintraege; ++k) {
            if (Kader[k].SpielerNummer != 0) nummern.push_back(Kader[k].SpielerNummer);
        }
        const auto gelesen = LeseSpielerNachNummern(nummern);
        std::set<std::uint16_t> gelistet;
        // Goes over the squad again rather than the records read, which keeps the squad's order
        // and has the entry's club at hand.
        for (std::size_t k = 1; k <= MaxKaderEintraege; ++k) {
            const TKaderEintrag& e = Kader[k];
            const auto it = gelesen.find(e.SpielerNummer);
            if (e.SpielerNummer == 0 || it == gelesen.end() || NationVon(it->second) != kuerzel) continue;
            if (!gelistet.insert(e.SpielerNummer).second) continue;
            // A copy, because the club is overwritten with that of the squad entry; Verein and the
            // sort by club then use it.
            TSpieler s = it->second;
            s.LetzterVerein = e.VereinsNummer;
            spieler_.push_back(s);
        }
        return;
    }
    const QString code = kuerzel.trimmed();
    // Both sides are trimmed, so an empty code also finds players whose code is only blanks. The
    // status test drops the records that aren't active, since every number is read.
    for (const auto& [nummer, s] : LeseSpielerNachNummern(AlleNummern(DateiSatzanzahl()))) {
        if (s.SpielerStatus == 'A' && NationVon(s).trimmed() == code) spieler_.push_back(s);
    }
}

QString NationalitaetenDetail::Titel() const {
    if (kuerzel_.trimmed().isEmpty()) return QStringLiteral("Überblick der Spieler ohne zugewiesener Nationalität");
    return QStringLiteral("Überblick der Spieler aus ") + land_;
}

void NationalitaetenDetail::Sortiere(Sortierung art) {
    const QString tag = stichtag_;
    if (art == Spielername) {
        auswahlSortiere(spieler_, [&tag](const TSpieler& a, const TSpieler& b) {
            return VergleicheNamen(SpielerAnzeigeName(a, true, tag), SpielerAnzeigeName(b, true, tag)) < 0;
        });
    } else {
        auswahlSortiere(spieler_, [](const TSpieler& a, const TSpieler& b) {
            return VergleicheNamen(VereinsName(a.LetzterVerein), VereinsName(b.LetzterVerein)) < 0;
        });
    }
}

TSpieler NationalitaetenDetail::HoleZeile(int k) const {
    if (k < 1 || k > Zeilenanzahl()) return TSpieler{};
    return spieler_[static_cast<std::size_t>(k - 1)];
}

QString NationalitaetenDetail::AnzeigeName(int k) const {
    if (k < 1 || k > Zeilenanzahl()) return {};
    return SpielerAnzeigeName(spieler_[static_cast<std::size_t>(k - 1)], true, stichtag_);
}

QString NationalitaetenDetail::Verein(int k) const {
    if (k < 1 || k > Zeilenanzahl()) return {};
    return VereinsName(spieler_[static_cast<std::size_t>(k - 1)].LetzterVerein);
}

QStringList NationalitaetenDetail::Spaltentitel() {
    return {QStringLiteral(" "), QStringLiteral("Spieler"), QStringLiteral("Nation"), QStringLiteral("Verein")};
}

QStringList NationalitaetenDetail::Zellen(int k) const {
    return {NachStellenEingerueckt(k, {4, 2, 0}, QString::number(k) + QStringLiteral(".")), AnzeigeName(k), QString(),
            Verein(k)};
}

int NationalitaetenDetail::FuelleExport(const QString& ligaText) const {
    SeitenweiseAusgabe aus(ExportFormat(90, 90, 84));
    aus.kopf(1).einfuegen(1, ligaText);
    aus.kopf(2).einfuegen(1, Titel());
    aus.kopf(3).einfuegen(1, QString(90, u'_'));
    aus.kopf(6).einfuegen(2, QStringLiteral("Nr."));
    aus.kopf(6).einfuegen(6, QStringLiteral("Spieler"));
    aus.kopf(6).einfuegen(50, QStringLiteral("Nation"));
    aus.kopf(6).einfuegen(58, QStringLiteral("Verein"));
    aus.kopf(7).einfuegen(1, QString(90, u'_'));
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.rechtsbuendig(4, QString::number(k) + QStringLiteral("."));
        // Cut to 45 characters, the name fills columns 6 to 50 and can't run into the nation at
        // 51.
        zeile.einfuegen(6, AnzeigeName(k).left(45));
        zeile.einfuegen(51, NationVon(spieler_[static_cast<std::size_t>(k - 1)]));
        zeile.einfuegen(58, Verein(k));
    }
    return aus.abschliessen();
}
