#include "history/LigaRecordSpielerTore.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/PersonenDateiDurchlauf.h"
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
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

}  // namespace

void LigaRecordSpielerTore::BerechneStatistik() {
    zeilen_.clear();
    datei_ = {};
    // One operation: each directory of the league family is looked at once, for the season search
    // and the player file alike.
    const pfad::Vorgang vorgang;
    kopf_ = LigaControl.LigaName.q();
    // The records of the rows, as stored, are ranked where they lie in the file, by their keys and
    // stored surnames (the first eight bytes taken as the records pass, one after the other); the
    // rows refer to the records, which the list keeps.
    SpielerDateiGanz ganz = LeseSpielerDateiWieGespeichert();
    const AktivPruefung aktiv(NeuesteKaderSaison());
    const bool tore = modus_ == RekordModus::Tore;
    auto eintraege = std::make_unique_for_overwrite<AllzeitEintrag[]>(ganz.Anzahl);
    // The record of a row, and above it the row's active mark, taken while the record is at hand.
    auto satz = std::make_unique_for_overwrite<std::uint32_t[]>(ganz.Anzahl);
    std::size_t anzahl = 0;
    for (std::size_t i = 0; i < ganz.Anzahl; ++i) {
        // Every record is written down; only a row's stays, overwritten otherwise.
        const TSpieler& s = ganz.Saetze[i];
        const std::uint16_t wert = tore ? s.KarriereTore : s.KarriereSpiele;
        eintraege[anzahl] = AllzeitEintrag::Von(wert, s.Nachname);
        satz[anzahl] = static_cast<std::uint32_t>(i) | std::uint32_t{aktiv(s.LetzteSaison)} << 16;
        anzahl += static_cast<std::size_t>(ganz.gilt(i) && wert != 0);
    }
    const std::vector<std::uint32_t> folge =
        AllzeitFolge(std::span<const AllzeitEintrag>(eintraege.get(), anzahl),
                     [&ganz, &satz](std::uint32_t k) { return ganz.Saetze[satz[k] & 0xFFFF].Nachname.sv(); });
    zeilen_.reserve(anzahl);
    for (const std::uint32_t k : folge) {
        zeilen_.push_back({&ganz.Saetze[satz[k] & 0xFFFF], static_cast<std::uint8_t>(satz[k] >> 16)});
    }
    datei_ = std::move(ganz);
}

TListenSpieler TRekordSpielerZeile::Spieler() const {
    TSpieler satz = *Satz;
    leereBlankeTexte(satz);
    return ListenSpieler(satz.SpielerNummer, &satz);
}

const TSpieler& TRekordSpielerZeile::LeererSpielerSatz() {
    static const TSpieler leer{};
    return leer;
}

std::uint16_t LigaRecordSpielerTore::Schluessel(const TRekordSpielerZeile& zeile) const {
    return modus_ == RekordModus::Tore ? zeile.KarriereTore() : zeile.KarriereSpiele();
}

QString LigaRecordSpielerTore::Name(const TRekordSpielerZeile& zeile) { return AllzeitName(zeile.Spieler(), ImmerNeuerName); }

QStringList LigaRecordSpielerTore::Zellen(int k) const {
    const TRekordSpielerZeile& z = HoleZeile(k);
    return {RangZelle(k), Name(z), WertZelle(Schluessel(z)), VereinsName(z.LetzterVerein()), QStringLiteral(" ")};
}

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
        zeile.einfuegen(57, VereinsName(z.LetzterVerein()));
    }
    return aus.abschliessen();
}
