/*
 * Keeps the titles and remarks of one league in two vectors, which the constructor fills from the
 * league file. A change is made in the vectors first and then saved by rewriting the whole file; a
 * removal only marks the record, and the save leaves it out and reads the file again. Suche and
 * Suche2 look in the filter lists and not in the vectors, so FilterArt or FilterText has to run
 * before them, and again after a change.
 */
#include "core/TNationaleChampionClass.h"

std::unique_ptr<TNationaleChampion> NationaleChampion;

namespace {

// Values of Satzart. The "S" of a title record is unrelated to the "S" in Titelart, which stands
// for a supercup winner.
constexpr char kTitel = 'S';
constexpr char kBemerkung = 'I';
constexpr char kEntfernt = 'D';

// A year that holds more than blanks.
template <std::size_t N>
bool hatJahr(const PString<N>& jahr) {
    // An empty year and one of four blanks both give npos and so false; " 998" has a character at
    // index 1 and gives true.
    return jahr.sv().find_first_not_of(' ') != std::string_view::npos;
}

std::string jahrBytes(const QString& jahr) { return cp1252::vonQString(jahr); }

QString zuVieleSaetze() { return QStringLiteral("Die Datei enthält mehr als 65535 Titel oder Bemerkungen."); }

}  // namespace

TNationaleChampion::TNationaleChampion(std::string_view ligaExt, const QString& verzeichnis)
    : ligaExt_(ligaExt.substr(0, 3)), verzeichnis_(verzeichnis) {
    // Needs ligaExt_ and verzeichnis_, which the initialisers have set by now. If it throws, no
    // object comes into being.
    lese();
    sortiereTitel();
}

bool TNationaleChampion::passtNoch(std::size_t anzahl) const {
    // The count is taken before the new record is added: 65534 passes and becomes 65535, the
    // largest value Anzahl() can return in 16 bits; 65535 is refused.
    if (anzahl < kMax) return true;
    meldung::fehler(QStringLiteral("Es können höchstens %1 Titel und %1 Bemerkungen gespeichert werden.").arg(kMax));
    return false;
}

bool TNationaleChampion::Hinzufuegen(const TChampionEintrag& titel) {
    // The year is tested first, so a blank one is turned down without the error box.
    if (!hatJahr(titel.Jahr) || !passtNoch(titel_.size())) return false;
    titel_.push_back(titel);
    sortiereTitel();
    speichere();
    return true;
}

int TNationaleChampion::HinzufuegenAlle(const std::vector<TChampionEintrag>& titel) {
    int neu = 0;
    for (const TChampionEintrag& t : titel) {
        if (!hatJahr(t.Jahr)) continue;
        // Ends the loop instead of skipping, so the error box appears once; the titles added up to
        // here are still sorted and saved.
        if (!passtNoch(titel_.size())) break;
        titel_.push_back(t);
        ++neu;
    }
    // With nothing added the file is not rewritten.
    if (neu == 0) return 0;
    sortiereTitel();
    speichere(Sicherung::Unversehrt);
    return neu;
}

bool TNationaleChampion::BemerkungHinzufuegen(const TChampionBemerkung& bemerkung) {
    if (!hatJahr(bemerkung.Jahr) || !passtNoch(bemerkungen_.size())) return false;
    // Remarks are not sorted; they keep the order in which they were read or added.
    bemerkungen_.push_back(bemerkung);
    speichere();
    return true;
}

void TNationaleChampion::TitelLoeschen(const TChampionEintrag& titel, const TChampionBemerkung& bemerkung) {
    for (TChampionEintrag& t : titel_) {
        if (gleicheBytes(t, titel)) {
            // Only marked, not erased: speichere leaves the record out and then reloads both
            // vectors. If no title matches, the file is still rewritten with the same titles.
            t.Satzart = kEntfernt;
            break;
        }
    }
    for (TChampionBemerkung& b : bemerkungen_) {
        if (gleicheBytes(b, bemerkung)) {
            b.Satzart = kEntfernt;
            break;
        }
    }
    sortiereTitel();
    speichere();
}

void TNationaleChampion::TitelErsetzen(const TChampionEintrag& alt, const TChampionEintrag& neu) {
    for (TChampionEintrag& t : titel_) {
        // Unlike TitelLoeschen, this compares three fields and not all bytes, so a title is found
        // even if its club or picture differs from the caller's copy.
        if (t.Satzart == alt.Satzart && t.Titelart == alt.Titelart && t.Jahr == alt.Jahr) {
            t = neu;
            break;
        }
    }
    // The new title may carry another year or kind and then belongs in a different place.
    sortiereTitel();
    speichere();
}

void TNationaleChampion::BemerkungErsetzen(const TChampionBemerkung& alt, const TChampionBemerkung& neu) {
    for (TChampionBemerkung& b : bemerkungen_) {
        if (b.Satzart == alt.Satzart && b.Titelart == alt.Titelart && b.Jahr == alt.Jahr) {
            if (hatJahr(neu.Jahr)) {
                b = neu;
            } else {
                // The mark is enough here, as speichere drops the record from the file and from
                // the vector.
                b.Satzart = kEntfernt;
            }
            break;
        }
    }
    speichere();
}

void TNationaleChampion::FilterArt(const QString& art) {
    const std::string bytes = cp1252::vonQString(art);
    titelFilter_.leeren();
    bemerkungFilter_.leeren();
    for (const TChampionEintrag& t : titel_) {
        if (bytes.size() == 1 && t.Titelart == bytes[0]) titelFilter_.anhaengen(t);
    }
    // An empty kind leaves both filter lists empty. Without this return, bytes[0] would be the
    // terminating zero byte and be compared with the remarks' kinds.
    if (bytes.empty()) return;
    for (const TChampionBemerkung& b : bemerkungen_) {
        if (b.Titelart == bytes[0]) bemerkungFilter_.anhaengen(b);
    }
}

void TNationaleChampion::FilterText(const QString& jahr) {
    const std::string bytes = jahrBytes(jahr);
    titelFilter_.leeren();
    for (const TChampionEintrag& t : titel_) {
        // Chosen from all titles and not from the current filter list, so an earlier FilterArt
        // does not narrow the result: the year's titles of every kind are taken.
        if (t.Jahr == bytes) titelFilter_.anhaengen(t);
    }
}

TChampionEintrag TNationaleChampion::Eintrag(std::uint16_t position) const {
    // Positions count from 1: position 3 reads index 2, while 0 or a position past the end gives
    // the empty record.
    if (position < 1 || position > titel_.size()) return LeererEintrag();
    return titel_[position - 1];
}

TChampionEintrag TNationaleChampion::Suche(const QString& jahr) const {
    const std::string bytes = jahrBytes(jahr);
    // The filter list counts from 1. The counter is wider than 16 bits, so it can pass 65535 and
    // end the loop on a full list.
    for (std::size_t i = 1; i <= titelFilter_.anzahl(); ++i) {
        const TChampionEintrag t = titelFilter_.eintrag(i);
        if (t.Jahr == bytes) return t;
    }
    return LeererEintrag();
}

TChampionBemerkung TNationaleChampion::Suche2(const QString& jahr) const {
    const std::string bytes = jahrBytes(jahr);
    // FilterText leaves this list alone, so the remark found is of the kind last given to
    // FilterArt.
    for (std::size_t i = 1; i <= bemerkungFilter_.anzahl(); ++i) {
        const TChampionBemerkung b = bemerkungFilter_.eintrag(i);
        if (b.Jahr == bytes) return b;
    }
    return LeererEintrag2();
}

std::optional<QString> TNationaleChampion::dateipfad() const {
    // "Champion." has 9 characters and the extension at most 3, so the name fits into the 12 kept.
    // Without a path, lese loads nothing and speichere writes nothing.
    return speicherDatei(verzeichnis_, cp1252::zuQString(("Champion." + ligaExt_).substr(0, 12)));
}

// Titles and remarks in file order; a record of any other kind is passed over. A file of more
// titles or remarks than the counts can hold is refused.
void TNationaleChampion::lese() {
    const std::optional<QString> pfad = dateipfad();
    if (!pfad || !QFile::exists(*pfad)) return;
    RecordDatei datei(*pfad, sizeof(TChampionEintrag), RecordDatei::Modus::Lesen);
    // speichere calls this on filled vectors; without clearing them the records would be there
    // twice.
    titel_.clear();
    bemerkungen_.clear();
    gesperrt_ = false;
    // Titles and remarks are both 208 bytes long, so one buffer takes either, and its first byte
    // decides which vector gets the record.
    char satz[sizeof(TChampionEintrag)];
    for (qint64 i = 0; datei.lese(i, satz); ++i) {
        if (satz[0] == kTitel) {
            titel_.emplace_back();
            ausBytes(titel_.back(), satz);
        } else if (satz[0] == kBemerkung) {
            bemerkungen_.emplace_back();
            ausBytes(bemerkungen_.back(), satz);
        }
        // Tested after each record, so reading stops at the 65536th title or remark. The flag is
        // set before the throw, since a later save would otherwise replace the file with the
        // emptied lists.
        if (titel_.size() > kMax || bemerkungen_.size() > kMax) {
            titel_.clear();
            bemerkungen_.clear();
            gesperrt_ = true;
            throw IoFehler(*pfad, zuVieleSaetze());
        }
    }
}

// Every title, then every remark, that is not marked removed, through "Champion.tmp"; an
// empty store leaves an empty file. When records were left out, the file is read again (and
// the titles sorted), so that the lists hold exactly what is stored.
void TNationaleChampion::speichere(Sicherung sicherung) {
    const std::optional<QString> pfad = dateipfad();
    if (!pfad) return;
    if (gesperrt_) {
        throw IoFehler(*pfad, zuVieleSaetze());
    }
    QByteArray inhalt;
    bool ausgelassen = false;
    for (const TChampionEintrag& t : titel_) {
        if (t.Satzart == kEntfernt) {
            ausgelassen = true;
        } else {
            haengeAn(inhalt, t);
        }
    }
    for (const TChampionBemerkung& b : bemerkungen_) {
        if (b.Satzart == kEntfernt) {
            ausgelassen = true;
        } else {
            haengeAn(inhalt, b);
        }
    }
    ersetzeDatei(*pfad, QStringLiteral("Champion.tmp"), inhalt, sicherung);
    // Otherwise the marked titles would still count in Anzahl() and turn up in the filters.
    if (ausgelassen) {
        lese();
        sortiereTitel();
    }
}

// By year text, within a year champion before cup winner before supercup winner.
void TNationaleChampion::sortiereTitel() {
    auswahlSortiere(titel_, [](const TChampionEintrag& a, const TChampionEintrag& b) {
        // Compared as text, character by character: "1998" comes before "1999". Within a year the
        // letters' own order M, P, S gives the wanted sequence.
        const int vergleich = a.Jahr.sv().compare(b.Jahr.sv());
        if (vergleich != 0) return vergleich < 0;
        return static_cast<unsigned char>(a.Titelart) < static_cast<unsigned char>(b.Titelart);
    });
}
