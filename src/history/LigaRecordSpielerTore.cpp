#include "history/LigaRecordSpielerTore.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/PersonenDateiDurchlauf.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

QString LigaRecordSpielerTore::Fenstertitel(std::uint8_t modus) {
    return modus == RekordModus::Tore ? QStringLiteral("Die Rekordtorjäger") : QStringLiteral("Die Rekordspieler");
}

QString LigaRecordSpielerTore::Ausgabetitel(std::uint8_t modus) {
    return modus == RekordModus::Tore ? QStringLiteral("Die Rekord Torjäger ausgeben")
                                      : QStringLiteral("Die Rekord Spieler ausgeben");
}

QString LigaRecordSpielerTore::Listentitel(std::uint8_t modus) {
    switch (modus) {
        case RekordModus::Tore: return QStringLiteral("Die Rekord Torjäger");
        case RekordModus::Eigentore: return QStringLiteral("Spieler mit den meisten Eigentoren");
        default: return QStringLiteral("Die Rekord Spieler");
    }
}

QString LigaRecordSpielerTore::Wertspalte(std::uint8_t modus) {
    return modus == RekordModus::Tore ? QStringLiteral("Tore") : QStringLiteral("Spiele");
}

namespace {

// A text of blanks (or control characters) only: the player file's readers take such a first
// name or birth date as empty.
inline bool nurLeerzeichen(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > ' ') return false;
    }
    return true;
}

// IstAktiv(saison.sv(), neueste) for the last seasons of many records, each compared as one
// word: the field's length (a damaged one read as the capacity, as sv() reads it) and as many
// characters as the newest season has.
class AktivPruefung {
public:
    explicit AktivPruefung(std::string_view neueste) {
        moeglich_ = !neueste.empty() && neueste.size() <= 7;
        if (!moeglich_) return;
        laenge_ = neueste.size();
        PString<7> ziel{};
        ziel.set(neueste);
        zeichen_ = alsWort(ziel);
        std::array<unsigned char, sizeof(PString<7>)> maske{};
        for (std::size_t i = 1; i <= laenge_; ++i) maske[i] = 0xFF;
        std::memcpy(&maske_, maske.data(), sizeof maske);
        zeichen_ &= maske_;
    }

    bool operator()(const PString<7>& saison) const {
        if (!moeglich_ || saison.size() != laenge_) return false;
        return (alsWort(saison) & maske_) == zeichen_;
    }

private:
    // The field as one word, its length byte first: one load of the record's eight bytes (a
    // word put together from the seven characters alone would be stored in two pieces and read
    // back whole, which the processor cannot forward and waits for).
    static std::uint64_t alsWort(const PString<7>& feld) {
        static_assert(sizeof feld == sizeof(std::uint64_t));
        std::uint64_t wort = 0;
        std::memcpy(&wort, &feld, sizeof wort);
        return wort;
    }

    bool moeglich_ = false;
    std::size_t laenge_ = 0;
    std::uint64_t zeichen_ = 0;  // the newest season's field as a word, all but its characters 0
    std::uint64_t maske_ = 0;    // 0xFF over the bytes of its characters
};

// Writes into `z`, a fresh row, the player of the record `s` as ListenSpieler gives him (no
// artist name; a blank first name or birth date emptied as the player file's readers give them)
// and his career totals: each field written once, from the record straight into the row.
void fuelleRekordZeile(TRekordSpielerZeile& z, const TSpieler& s, bool aktiv) {
    TListenSpieler& sp = z.Spieler;
    sp.SpielerNummer = s.SpielerNummer;
    sp.Nachname = s.Nachname;
    sp.Vorname = s.Vorname;
    if (nurLeerzeichen(sp.Vorname.sv())) sp.Vorname.clear();
    sp.NeuerName = s.NeuerName;
    sp.NeuerNameAb = s.NeuerNameAb;
    sp.Geburtsdatum = s.Geburtsdatum;
    if (nurLeerzeichen(sp.Geburtsdatum.sv())) sp.Geburtsdatum.clear();
    sp.Nationalitaet1 = s.Nationalitaet1;
    sp.Nationalitaet2 = s.Nationalitaet2;
    sp.Bild = s.Bild;
    z.KarriereSpiele = s.KarriereSpiele;
    z.KarriereTore = s.KarriereTore;
    z.LetzterVerein = s.LetzterVerein;
    z.Aktiv = aktiv ? 1 : 0;
}

}  // namespace

void LigaRecordSpielerTore::BerechneStatistik() {
    zeilen_.clear();
    // One operation: each directory of the league family is looked at once, for the season search
    // and the player file alike.
    const pfad::Vorgang vorgang;
    kopf_ = LigaControl.LigaName.q();
    // The records of the rows, as stored, are ranked where they lie in the file, by their keys and
    // stored surnames (the first eight bytes taken as the records pass, one after the other); each
    // row is then built once, in its place.
    const SpielerDateiGanz ganz = LeseSpielerDateiWieGespeichert();
    const std::string neueste = NeuesteKaderSaison();
    const bool tore = modus_ == RekordModus::Tore;
    auto eintraege = std::make_unique_for_overwrite<AllzeitEintrag[]>(ganz.Anzahl);
    auto satz = std::make_unique_for_overwrite<std::uint16_t[]>(ganz.Anzahl);  // the record of a row
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < ganz.Anzahl; ++i) {
        // Every record is written down; only a row's stays, overwritten otherwise.
        const TSpieler& s = ganz.Saetze[i];
        const std::uint16_t wert = tore ? s.KarriereTore : s.KarriereSpiele;
        eintraege[anzahl] = {NamensPraefix(s.Nachname), wert,
                             static_cast<std::uint16_t>(std::min<std::size_t>(s.Nachname.size(), AllzeitEintrag::Lang))};
        satz[anzahl] = static_cast<std::uint16_t>(i);
        anzahl += static_cast<std::size_t>(ganz.gilt(i) && wert != 0);
    }
    const std::vector<std::uint32_t> folge =
        AllzeitFolge(std::span<const AllzeitEintrag>(eintraege.get(), anzahl),
                     [&ganz, &satz](std::uint32_t k) { return ganz.Saetze[satz[k]].Nachname.sv(); });
    // The rows are written with the records taken in file order, each into its place: the
    // records are read one after the other as they lie, only the rows are written out of order.
    const AktivPruefung aktiv(neueste);
    auto platz = std::make_unique_for_overwrite<std::uint32_t[]>(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) platz[folge[k]] = static_cast<std::uint32_t>(k);
    zeilen_.resize(anzahl);
    for (std::size_t k = 0; k < anzahl; ++k) {
        const TSpieler& s = ganz.Saetze[satz[k]];
        fuelleRekordZeile(zeilen_[platz[k]], s, aktiv(s.LetzteSaison));
    }
}

bool LigaRecordSpielerTore::AktivGelistet() const {
    for (const TRekordSpielerZeile& z : zeilen_) {
        if (z.Aktiv == 1) return true;
    }
    return false;
}

std::uint16_t LigaRecordSpielerTore::Schluessel(const TRekordSpielerZeile& zeile) const {
    return modus_ == RekordModus::Tore ? zeile.KarriereTore : zeile.KarriereSpiele;
}

QString LigaRecordSpielerTore::Name(const TRekordSpielerZeile& zeile) { return AllzeitName(zeile.Spieler, ImmerNeuerName); }

QStringList LigaRecordSpielerTore::Zellen(int k) const {
    const TRekordSpielerZeile& z = HoleZeile(k);
    return {RangZelle(k), Name(z), WertZelle(Schluessel(z)), VereinsName(z.LetzterVerein), QStringLiteral(" ")};
}

const TRekordSpielerZeile& LigaRecordSpielerTore::HoleZeile(int k) const {
    static const TRekordSpielerZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

int LigaRecordSpielerTore::Seitenanzahl() const { return AnzahlSeiten(Zeilenanzahl(), ZeilenJeSeite, ZeilenJeSeite); }

int LigaRecordSpielerTore::SchreibeTextExport() const {
    const int wertSpalte = modus_ == RekordModus::Tore ? 49 : 48;
    AllzeitExport aus(80, 85, 85, 85);
    aus.kopf(1).einfuegen(1, kopf_);
    aus.kopf(2).einfuegen(1, Listentitel(modus_));
    aus.kopfRegel(3);
    aus.kopf(6).einfuegen(7, QStringLiteral("Name"));
    aus.kopf(6).einfuegen(wertSpalte, Wertspalte(modus_));
    aus.kopf(6).einfuegen(57, QStringLiteral("Letzter Verein"));
    aus.kopfRegel(7);
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TRekordSpielerZeile& z = HoleZeile(k);
        AusgabeZeile& zeile = aus.zeile(z.Aktiv == 1);
        zeile.rechtsbuendig(5, QString::number(k) + u'.');
        zeile.einfuegen(7, Name(z) + (z.Aktiv == 1 ? QStringLiteral(" **") : QString()));
        zeile.einfuegen(wertSpalte, NachStellenEingerueckt(Schluessel(z), {3, 2, 1, 0}));
        zeile.einfuegen(57, VereinsName(z.LetzterVerein));
    }
    return aus.abschliessen();
}
