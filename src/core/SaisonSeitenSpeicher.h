#pragma once
// What the small stores of a season (rulings, fixture extras, club cautions, bonus points,
// European participations) have in common: the keys season, league extension and directory,
// the whole file held in memory as a list numbered from 1, reading the file, saving it whole
// through a temporary file, and the selection sort they order their lists with.
//
// The count of a store is one byte or one 16-bit word wide; the store never holds more
// records than that count can express. Adding one more is refused with an error box, and a
// file that holds more is refused as damaged (IoFehler) and is not overwritten afterwards.

#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Auswahlsortierung.h"
#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "platform/Meldungen.h"

// The full path of a league store's file whose name ends in a stored league extension; nothing
// when the directory does not exist or the name is not a plain file name, so that a damaged
// extension never leads a store out of its directory.
inline std::optional<QString> speicherDatei(const QString& verzeichnis, const QString& name) {
    if (name.contains(u'/') || name.contains(u'\\')) return std::nullopt;
    return dateiImVerzeichnis(verzeichnis, name);
}

// A record with every byte 0, the start of every new record and the answer to a position
// outside a list.
template <typename T>
T leererSatz() {
    T t;
    nullen(t);
    return t;
}

// Byte-for-byte equality of two records, the way removals find the record to remove.
template <typename T>
bool gleicheBytes(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The count type of a list that holds at most `Max` entries.
template <std::size_t Max>
using ZaehlerFuer = std::conditional_t<(Max <= 0xFF), std::uint8_t, std::uint16_t>;

// The result list of a store's last filter call, numbered from 1. It never grows beyond what
// its count can express.
template <typename F, std::size_t Max>
class FilterListe {
public:
    using Zaehler = ZaehlerFuer<Max>;

    void leeren() { eintraege_.clear(); }
    void anhaengen(const F& f) {
        if (eintraege_.size() < Max) eintraege_.push_back(f);
    }
    Zaehler anzahl() const { return static_cast<Zaehler>(eintraege_.size()); }
    // Entry 1 to anzahl(); an empty entry for any other position.
    F eintrag(std::size_t position) const {
        if (position < 1 || position > eintraege_.size()) return leer();
        return eintraege_[position - 1];
    }

private:
    static F leer() {
        if constexpr (std::is_trivially_copyable_v<F>) {
            return leererSatz<F>();
        } else {
            return F{};
        }
    }
    std::vector<F> eintraege_;
};

// The shared part of a season side store over records T in the season file of kind `art`.
template <typename T, std::size_t Max>
class SaisonSeitenSpeicher {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    using Zaehler = ZaehlerFuer<Max>;
    static constexpr std::size_t MaxEintraege = Max;

    // The number of records in the list; users loop over positions 1 to Anzahl().
    Zaehler Anzahl() const { return static_cast<Zaehler>(liste_.size()); }

protected:
    // `saisonLaenge`: the capacity of the season key; `bezeichnung`: what the records are, in
    // the plural, for the error box shown when the store is full.
    SaisonSeitenSpeicher(char art, std::size_t saisonLaenge, const char* bezeichnung)
        : art_(art), saisonLaenge_(saisonLaenge), bezeichnung_(bezeichnung) {}

    // Keeps the keys, cut to their capacities. The directory is a full native path.
    void setzeSchluessel(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis) {
        saison_ = std::string(saison.substr(0, saisonLaenge_));
        ligaExt_ = std::string(ligaExt.substr(0, 3));
        verzeichnis_ = verzeichnis;
        gesperrt_ = false;
    }

    // The full path of the store's file; nothing when its directory does not exist.
    std::optional<QString> dateipfad() const { return dateiImVerzeichnis(verzeichnis_, dateiname()); }

    // Reads the file into the list from position 1. A missing directory reads nothing and leaves
    // the list as it is; a missing file gives an empty list; a file of more records than the
    // count can express is refused. An unreadable file leaves the list empty.
    void lese() {
        std::optional<RecordDatei> datei;
        try {
            datei = RecordDatei::lesenIn(verzeichnis_, dateiname(), sizeof(T));
        } catch (const IoFehler&) {
            liste_.clear();
            gesperrt_ = false;
            throw;
        }
        if (!datei) return;
        liste_.clear();
        gesperrt_ = false;
        if (!datei->vorhanden()) return;
        const qint64 n = datei->anzahl();
        if (n > static_cast<qint64>(Max)) {
            gesperrt_ = true;
            throw IoFehler(datei->pfad(), zuVieleSaetze());
        }
        liste_.resize(static_cast<std::size_t>(n));
        for (qint64 i = 0; i < n; ++i) datei->lese(i, liste_[static_cast<std::size_t>(i)]);
    }

    // What a save through the temporary file leaves besides the records: `Bereinigt` no file
    // when no record is left, and the list read again when records were left out, so that it
    // holds exactly what is stored; `WieGelistet` a file also when it holds no record, and the
    // list as it is (removed records stay in memory until the season is read again).
    enum class Ablage { Bereinigt, WieGelistet };

    // Saves the list through the temporary file, in list order, leaving out every record for
    // which `entfernt` holds: the file holds the old records or the new ones, also when the
    // disk fails on the way.
    template <typename Entfernt>
    void speichereUeberTmp(Entfernt entfernt, Ablage ablage = Ablage::Bereinigt) {
        const std::optional<QString> pfad = dateipfad();
        if (!pfad) return;
        pruefeBeschreibbar(*pfad);
        QByteArray inhalt;
        bool ausgelassen = false;
        for (const T& satz : liste_) {
            if (entfernt(satz)) {
                ausgelassen = true;
            } else {
                haengeAn(inhalt, satz);
            }
        }
        const QString tmpName = cp1252::zuQString(SaisonTmpName(saison_, art_));
        if (inhalt.isEmpty() && ablage == Ablage::Bereinigt) {
            loescheDatei(pfad::datei(verzeichnis_, tmpName));
            loescheDatei(*pfad);
        } else {
            ersetzeDatei(*pfad, tmpName, inhalt);
        }
        if (ausgelassen && ablage == Ablage::Bereinigt) lese();
    }

    // Refuses to replace a file that was refused when read for holding too many records.
    void pruefeBeschreibbar(const QString& pfad) const {
        if (gesperrt_) throw IoFehler(pfad, zuVieleSaetze());
    }

    // Appends a record at position Anzahl() + 1; when the list is full it shows why and
    // returns false.
    bool anhaengen(const T& satz) {
        if (liste_.size() >= Max) {
            meldung::fehler(QStringLiteral("Es können höchstens %1 %2 einer Saison gespeichert werden.")
                                .arg(Max)
                                .arg(QString::fromUtf8(bezeichnung_)));
            return false;
        }
        liste_.push_back(satz);
        return true;
    }

    // The record at position 1 to Anzahl(); nothing for any other position.
    T* stelle(std::size_t position) {
        if (position < 1 || position > liste_.size()) return nullptr;
        return &liste_[position - 1];
    }
    T eintrag(std::size_t position) const {
        if (position < 1 || position > liste_.size()) return leererSatz<T>();
        return liste_[position - 1];
    }

    template <typename Kleiner>
    void sortiere(Kleiner kleiner) {
        auswahlSortiere(liste_, kleiner);
    }

    const std::string& saison() const { return saison_; }

    std::vector<T> liste_;

private:
    QString dateiname() const { return cp1252::zuQString(Saisondateiname(saison_, art_, ligaExt_)); }

    QString zuVieleSaetze() const {
        return QStringLiteral("Die Datei enthält mehr als %1 Sätze.").arg(Max);
    }

    char art_;
    std::size_t saisonLaenge_;
    const char* bezeichnung_;
    std::string saison_;
    std::string ligaExt_;
    QString verzeichnis_;
    // Set while the file of these keys holds more records than the store can; no save may
    // then replace it.
    bool gesperrt_ = false;
};
