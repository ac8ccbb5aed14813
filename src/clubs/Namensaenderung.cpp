/*
 * Renames a club from a season on by linking two club records as predecessor and successor and
 * exchanging the old club number for the new one in that season's files. After the input check,
 * VerknuepfeNamensaenderung builds the changed club list as a copy, and Kaskade goes through the
 * season files, then the player and trainer files, collecting new contents in a Dateitransaktion.
 * The files are written by Ausfuehren at the end, and the global list is replaced only after that
 * succeeds. Match and player numbers found in one file decide which records change in others, so
 * the steps depend on their order.
 */
#include "clubs/Namensaenderung.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "core/BildLookups.h"
#include "core/Dateinamen.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/PersonenDatei.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "core/TBonuspunkteClass.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TKaderEintrag.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/TTrainer.h"
#include "core/TUEFA_WettbewerbClass.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/VereinsLookups.h"

namespace {

const QString KeinWappen = QStringLiteral("NONE");

// Upper-cases first, so "wappen.bmp" counts too; only the first 15 characters are looked at.
bool endetAufBmp(const QString& wappen) { return wappen.toUpper().left(15).endsWith(QStringLiteral(".BMP")); }

// The whole file, or nothing when it does not exist.
std::optional<QByteArray> leseGanz(const QString& pfad) {
    QFile f(pfad);
    if (!f.exists()) return std::nullopt;
    // An existing file that cannot be opened throws, since returning nothing would make the
    // callers treat it as missing and go on without it.
    if (!f.open(QIODevice::ReadOnly)) throw IoFehler(pfad, f.errorString());
    QByteArray inhalt = f.readAll();
    if (f.error() != QFileDevice::NoError) throw IoFehler(pfad, f.errorString());
    return inhalt;
}

// Applies `aendere` to every complete record of type T in `bytes`; a partial record at the
// end stays as it is. True when any record changed.
template <typename T, typename F>
bool aendereSaetze(QByteArray& bytes, F aendere) {
    static_assert(std::is_trivially_copyable_v<T>);
    bool geaendert = false;
    const qsizetype n = bytes.size() / static_cast<qsizetype>(sizeof(T));
    for (qsizetype i = 0; i < n; ++i) {
        char* stelle = bytes.data() + i * static_cast<qsizetype>(sizeof(T));
        T satz;
        std::memcpy(&satz, stelle, sizeof(T));
        // aendere gets a copy and the position counted from 0; whatever it alters is lost unless
        // it returns true.
        if (aendere(satz, i)) {
            std::memcpy(stelle, &satz, sizeof(T));
            geaendert = true;
        }
    }
    return geaendert;
}

// Replaces `a` by `b` in one number field.
bool ersetze(std::uint16_t& feld, std::uint16_t a, std::uint16_t b) {
    if (feld != a) return false;
    feld = b;
    return true;
}

// The club numbers of a detail record, A replaced by B.
bool ersetzeImDetailsatz(TDetailDatensatz& s, std::uint16_t a, std::uint16_t b) {
    bool g = false;
    switch (s.Detailart) {
        case 'A':
            g = ersetze(s.Aufstellung.VereinsNummer, a, b);
            break;
        case 'U':
            // The replacement stands left of ||, so it runs even when g is already true; the other
            // way round, a hit would keep the later numbers of the record from being replaced.
            for (std::uint16_t& v : s.Auswechslung.VereinsNummern) g = ersetze(v, a, b) || g;
            break;
        case 'T':
        case 'V':
            for (TSpielEreignis& e : s.Ereignis.Eintrag) g = ersetze(e.VereinsNummer, a, b) || g;
            break;
        case 'E':
            for (std::uint16_t& v : s.Elfmeter.VereinsNummern) g = ersetze(v, a, b) || g;
            break;
        case 'I':
            g = ersetze(s.Trainer.HeimVerein, a, b);
            g = ersetze(s.Trainer.GastVerein, a, b) || g;
            break;
        default:
            break;
    }
    return g;
}

// Walks the chain of detail records that begins at `erster` in the file bytes `bytes` (records
// of 54 bytes, the record number is the position) and replaces A by B in every record. A chain
// that leaves the file, comes back to a record of its own or runs longer than a chain can be
// stops the change.
void ersetzeInKette(QByteArray& bytes, const QString& pfad, std::uint16_t erster, std::uint16_t a, std::uint16_t b) {
    // A broken chain throws in the middle of the work, but bytes is then the working copy in
    // datei(), which has not been planned yet.
    const qsizetype saetze = bytes.size() / static_cast<qsizetype>(sizeof(TDetailDatensatz));
    std::set<std::uint16_t> gesehen;
    for (std::uint16_t nr = erster; nr != 0;) {
        // With 10 records the valid numbers are 1 to 9; 0 ends the chain and is therefore never
        // followed.
        if (nr >= saetze) throw IoFehler(pfad, QStringLiteral("Eine Detailkette verweist auf den Datensatz %1 hinter dem Dateiende.").arg(nr));
        if (!gesehen.insert(nr).second || gesehen.size() > MaxDetailSaetze) {
            throw IoFehler(pfad, QStringLiteral("Eine Detailkette ist beschädigt (Schleife beim Datensatz %1).").arg(nr));
        }
        char* stelle = bytes.data() + nr * static_cast<qsizetype>(sizeof(TDetailDatensatz));
        TDetailDatensatz satz;
        std::memcpy(&satz, stelle, sizeof(satz));
        if (ersetzeImDetailsatz(satz, a, b)) std::memcpy(stelle, &satz, sizeof(satz));
        nr = satz.NaechsterSatz;
    }
}

// One season of one league of the family, as the cascade sees it.
struct SaisonDerFamilie {
    std::string saison;
    std::string ext;
    QString verzeichnis;
};

// Replaces club number A by B in the files of the seasons given to saison(), then in the master
// files. Call saison() for every season before spielerDatei(), which relies on the player numbers
// gathered there; trainer() needs no earlier step.
class Kaskade {
public:
    // `familie`: the extensions of the leagues that share the club file, whose club numbers
    // name the same clubs.
    Kaskade(Dateitransaktion& t, std::uint16_t a, std::uint16_t b, std::set<std::string> familie)
        : t_(t), a_(a), b_(b), familie_(std::move(familie)) {}

    // The match numbers are those of one season of one league; the squad players of A are
    // collected over every season visited, since the player file is written once for all.
    void saison(const SaisonDerFamilie& s) {
        s_ = s;
        // Without this, match 12 of the season before would also select scorers and details of
        // match 12 here, though A may not have played in it.
        spiele_.clear();
        saisonDatei();
        // Has to run before torschuetzen() and details(), which touch only the matches entered in
        // spiele_ here.
        spieltage();
        kader();
        torschuetzen();
        details();
        seitenSpeicher();
        relegation();
    }

    void spielerDatei() {
        if (spieler_.empty()) return;
        const std::optional<QString> pfad = personendatei::stammDatei("Spieler");
        if (!pfad) return;
        datei(*pfad, QStringLiteral("Spieler.TMP"), [&](QByteArray& bytes) {
            return aendereSaetze<TSpieler>(bytes, [&](TSpieler& sp, qsizetype i) {
                // Player numbers are record positions counted from 1, so index 0 is player 1.
                // LetzterVerein changes only while it still names A; a player last seen at another
                // club keeps that number.
                return spieler_.count(static_cast<std::uint16_t>(i + 1)) && ersetze(sp.LetzterVerein, a_, b_);
            });
        });
    }

    // Records of kind 'T' and their stations of kind 'S' lie in the same file, and StationenSatz
    // is the position of the stations record counted from 0. Positions are limited by n, which
    // counts TTrainer records, so both types need the same size.
    void trainer() {
        const std::optional<QString> pfad = personendatei::stammDatei("Trainer");
        if (!pfad) return;
        datei(*pfad, QStringLiteral("Trainer.TMP"), [&](QByteArray& bytes) {
            const qsizetype n = bytes.size() / static_cast<qsizetype>(sizeof(TTrainer));
            bool g = false;
            for (qsizetype i = 0; i < n; ++i) {
                TTrainer tr;
                std::memcpy(&tr, bytes.constData() + i * static_cast<qsizetype>(sizeof(TTrainer)), sizeof(tr));
                if (tr.Datensatzart != 'T' || tr.StationenSatz >= n) continue;
                char* stelle = bytes.data() + tr.StationenSatz * static_cast<qsizetype>(sizeof(TTrainerStationen));
                TTrainerStationen st;
                std::memcpy(&st, stelle, sizeof(st));
                if (st.Datensatzart != 'S') continue;
                bool stG = false;
                for (TTrainerStation& station : st.Stationen) {
                    // Only a station without an end follows the rename; a finished one keeps its
                    // number.
                    if (station.Ende.empty()) stG = ersetze(station.VereinsNummer, a_, b_) || stG;
                }
                if (stG) {
                    std::memcpy(stelle, &st, sizeof(st));
                    g = true;
                }
            }
            return g;
        });
    }

private:
    std::optional<QString> pfad(char art) const {
        const QString name = cp1252::zuQString(Saisondateiname(s_.saison, art, s_.ext));
        // A name with a path separator yields no path, and the callers then treat the file like a
        // missing one.
        if (name.contains(u'/') || name.contains(u'\\')) return std::nullopt;
        return dateiImVerzeichnis(s_.verzeichnis, name);
    }
    QString tmp(char art) const { return cp1252::zuQString(SaisonTmpName(s_.saison, art)); }

    // Reads the file (or what is planned for it already), lets `aendere` change the bytes and
    // plans the result. A missing file is left alone.
    template <typename F>
    void datei(const QString& pfad, const QString& tmpName, F aendere) {
        std::optional<QByteArray> alt = leseGanz(pfad);
        if (!alt) return;
        // A file planned earlier is taken in its planned state, or a second change would discard
        // the first. alt stays the content on disk, which the transaction gets as the old state.
        QByteArray neu = t_.geplant(pfad);
        if (neu.isNull()) neu = *alt;
        if (aendere(neu)) t_.plane(pfad, tmpName, *alt, neu);
    }
    template <typename T, typename F>
    void saisonSaetze(char art, F aendere) {
        const std::optional<QString> p = pfad(art);
        if (!p) return;
        datei(*p, tmp(art), [&](QByteArray& bytes) { return aendereSaetze<T>(bytes, aendere); });
    }

    void saisonDatei() {
        saisonSaetze<TSaisonDaten>(Saisondateiart::Saisondatei, [&](TSaisonDaten& sd, qsizetype i) {
            // Only the first record is treated as season data with club numbers; later ones stay
            // as they are.
            if (i != 0) return false;
            bool g = false;
            for (std::uint16_t& v : sd.VereinsNummern) g = ersetze(v, a_, b_) || g;
            return g;
        });
    }

    void spieltage() {
        saisonSaetze<TSpieltag>(Saisondateiart::Spielplandatei, [&](TSpieltag& st, qsizetype) {
            bool g = false;
            for (TSpielpaarung& p : st.Paarungen) {
                // Both sides are replaced in separate statements, because joining the calls with
                // || would leave out the guest after a home hit.
                const bool heim = ersetze(p.HeimVerein, a_, b_);
                const bool gast = ersetze(p.GastVerein, a_, b_);
                if (heim || gast) {
                    spiele_.insert(p.Spielnummer);
                    g = true;
                }
            }
            return g;
        });
    }

    void kader() {
        saisonSaetze<TKaderEintrag>(Saisondateiart::Kaderdatei, [&](TKaderEintrag& k, qsizetype) {
            if (!ersetze(k.VereinsNummer, a_, b_)) return false;
            // An entry with player number 0 still gets the new club number, but 0 names no player
            // record and is not collected.
            if (k.SpielerNummer != 0) spieler_.insert(k.SpielerNummer);
            return true;
        });
    }

    void torschuetzen() {
        saisonSaetze<TTorschuetzenEintrag>(Saisondateiart::Torschuetzendatei, [&](TTorschuetzenEintrag& e, qsizetype) {
            // ersetze comes last, since it alters the record: the status and the match have to fit
            // first.
            return e.EintragStatus == 'A' && spiele_.count(e.Spielnummer) && ersetze(e.VereinsNummer, a_, b_);
        });
    }

    // The index file is only read: it leads from a match number to the first detail record, and
    // the club numbers to change stand in the chain that begins there.
    void details() {
        const std::optional<QString> index = pfad(Saisondateiart::Detailindexdatei);
        const std::optional<QString> detail = pfad(Saisondateiart::Detaildatei);
        if (!index || !detail) return;
        const std::optional<QByteArray> indexBytes = leseGanz(*index);
        if (!indexBytes) return;
        // The first index record of each changed match, as the detail lookup finds it.
        std::vector<std::uint16_t> ketten;
        std::set<std::uint16_t> gefunden;
        const qsizetype n = indexBytes->size() / static_cast<qsizetype>(sizeof(TSpielIndex));
        for (qsizetype i = 0; i < n; ++i) {
            TSpielIndex idx;
            std::memcpy(&idx, indexBytes->constData() + i * static_cast<qsizetype>(sizeof(idx)), sizeof(idx));
            // The match is marked as found even when its index record has no details, so a later
            // duplicate is not used in its place.
            if (!spiele_.count(idx.Spielnummer) || !gefunden.insert(idx.Spielnummer).second) continue;
            if (idx.ErsterDetailsatz != 0) ketten.push_back(idx.ErsterDetailsatz);
        }
        if (ketten.empty()) return;
        datei(*detail, tmp(Saisondateiart::Detaildatei), [&](QByteArray& bytes) {
            // ersetzeInKette does not tell whether it changed anything, so the contents are
            // compared; the copy shares its data until the first write.
            const QByteArray vorher = bytes;
            for (std::uint16_t erster : ketten) ersetzeInKette(bytes, *detail, erster, a_, b_);
            return bytes != vorher;
        });
    }

    void seitenSpeicher() {
        saisonSaetze<TUrteil>(Saisondateiart::Sportgerichtsdatei, [&](TUrteil& u, qsizetype) {
            const bool g = ersetze(u.Verein1, a_, b_);
            return ersetze(u.Verein2, a_, b_) || g;
        });
        saisonSaetze<TVereinsVerwarnung>(Saisondateiart::Verwarnungsdatei, [&](TVereinsVerwarnung& v, qsizetype) {
            const bool g = ersetze(v.HeimVerein, a_, b_);
            return ersetze(v.GastVerein, a_, b_) || g;
        });
        saisonSaetze<TBonuspunkteEintrag>(Saisondateiart::Bonuspunktedatei, [&](TBonuspunkteEintrag& e, qsizetype) {
            const bool g = ersetze(e.HeimVerein, a_, b_);
            return ersetze(e.GastVerein, a_, b_) || g;
        });
        saisonSaetze<TSpielplanZusatzEintrag>(Saisondateiart::Spielplanzusatzdatei,
                                              [&](TSpielplanZusatzEintrag& z, qsizetype) {
                                                  return z.SpielNummer != 0 && ersetze(z.HeimVerein, a_, b_);
                                              });
        saisonSaetze<TStarttabellenEintrag>(Saisondateiart::Starttabellendatei,
                                            [&](TStarttabellenEintrag& z, qsizetype) {
                                                return ersetze(z.VereinsNummer, a_, b_);
                                            });
        saisonSaetze<TWettbewerbsEintrag>(Saisondateiart::Wettbewerbsdatei, [&](TWettbewerbsEintrag& w, qsizetype) {
            // The same number can mean a different club in a foreign league, so the entry's league
            // extension must belong to the family before Verein is compared.
            return familie_.count(w.VereinsLigaExt.str()) && ersetze(w.Verein, a_, b_);
        });
    }

    // The relegation file: the sides of this league in the main records, and the details of
    // those matches.
    void relegation() {
        const std::optional<QString> p = pfad(Saisondateiart::Relegationsdatei);
        if (!p) return;
        // Main records and detail records share this file and are both addressed by position,
        // which works only as long as the two types have the same size.
        datei(*p, tmp(Saisondateiart::Relegationsdatei), [&](QByteArray& bytes) {
            const QByteArray vorher = bytes;
            std::vector<std::uint16_t> ketten;
            aendereSaetze<TRelegationsHauptsatz>(bytes, [&](TRelegationsHauptsatz& h, qsizetype) {
                if (h.Satzart != 'P') return false;
                const bool heimFamilie = familie_.count(h.HeimLigaExt.str()) > 0;
                const bool gastFamilie = familie_.count(h.GastLigaExt.str()) > 0;
                const bool heim = heimFamilie && ersetze(h.HeimVerein, a_, b_);
                const bool gast = gastFamilie && ersetze(h.GastVerein, a_, b_);
                // Details name clubs by number alone: they follow only where the other side
                // cannot be another league's club of that number.
                const bool andereSeiteAuchA = (heim && !gastFamilie && h.GastVerein == a_) ||
                                              (gast && !heimFamilie && h.HeimVerein == a_);
                if ((heim || gast) && !andereSeiteAuchA && h.ErsterDetailsatz != 0) ketten.push_back(h.ErsterDetailsatz);
                return heim || gast;
            });
            for (std::uint16_t erster : ketten) ersetzeInKette(bytes, *p, erster, a_, b_);
            return bytes != vorher;
        });
    }

    Dateitransaktion& t_;
    std::uint16_t a_;
    std::uint16_t b_;
    SaisonDerFamilie s_;
    std::set<std::uint16_t> spiele_;
    std::set<std::uint16_t> spieler_;
    std::set<std::string> familie_;
};

// The mask of the change season's season record files: "1999/00" -> "1999-00C.", "1999" -> "1999C.".
QString saisonMaske(const QString& saison) {
    if (saison.size() == 7) return saison.left(4) + u'-' + saison.right(2) + QStringLiteral("C.");
    return saison + QStringLiteral("C.");
}

// Slots count from 1 and an empty name marks a free one, so 0 can stand for a full list.
int freierSatz(const TMannschaftsListe& liste) {
    for (std::size_t i = 1; i <= MaxMannschaften; ++i) {
        if (liste[static_cast<long long>(i)].Name.empty()) return static_cast<int>(i);
    }
    return 0;
}

// Compares exactly, including case; 0 means not found. Free slots are skipped, so an empty name
// finds nothing.
int satzMitName(const TMannschaftsListe& liste, const QString& name) {
    for (std::size_t i = 1; i <= MaxMannschaften; ++i) {
        const TMannschaft& m = liste[static_cast<long long>(i)];
        if (!m.Name.empty() && m.Name.q() == name) return static_cast<int>(i);
    }
    return 0;
}

int satzMitNummer(const TMannschaftsListe& liste, std::uint16_t nummer) {
    // 0 means no link and must not match a record whose number is 0.
    if (nummer == 0) return 0;
    for (std::size_t i = 1; i <= MaxMannschaften; ++i) {
        const TMannschaft& m = liste[static_cast<long long>(i)];
        if (!m.Name.empty() && m.VereinsNummer == nummer) return static_cast<int>(i);
    }
    return 0;
}

QByteArray mannschaftsDatei(const TMannschaftsListe& liste) {
    QByteArray inhalt;
    for (const TMannschaft& m : liste) {
        // Free slots are left out, so the file closes gaps and a record's place in it can differ
        // from its slot; links between clubs use VereinsNummer and survive this.
        if (!m.Name.empty()) haengeAn(inhalt, m);
    }
    return inhalt;
}

}  // namespace

// Returns the first failure with the field to correct, in the order of the checks; {} stands for
// passed. The names go first because modus 1 needs nothing else.
NamensaenderungPruefung PruefeNamensaenderung(const NamensaenderungEingabe& e, int modus) {
    using F = NamensaenderungFeld;
    auto fehler = [](const char* text, F feld) { return NamensaenderungPruefung{false, QString::fromUtf8(text), feld}; };
    if (e.alterName.trimmed().isEmpty()) return fehler("Bitte wählen Sie den alten Mannschaftsnamen aus.", F::AlterName);
    if (e.neuerName.trimmed().isEmpty()) {
        return fehler("Bitte den neuen Mannschaftsnamen eingeben oder auswählen.", F::NeuerName);
    }
    // Compared by search key, so two spellings with the same key count as the same name.
    if (Suchschluessel(e.alterName) == Suchschluessel(e.neuerName)) {
        return fehler("Es wurden die gleichen Mannschaftsnamen ausgewählt, bitte korrigieren.", F::AlterName);
    }
    if (modus == 1) return {};
    if (endetAufBmp(e.wappen)) {
        return fehler("Bitte das Vereinswappen ohne die Datei Erweiterung \".BMP\" angegeben.", F::Wappen);
    }
    if (!e.wappen.isEmpty() && !IstEinfacherDateiname(e.wappen)) {
        return fehler("Der Name des Vereinswappens darf weder \"/\", \"\\\", \":\" noch \"..\" enthalten.", F::Wappen);
    }
    if (e.saison.isEmpty()) return fehler("Bitte geben Sie einen Saison ein.", F::Saison);
    if (!SaisonGueltig(e.saison)) return fehler("Fehlerhafte Saison eingabe.", F::Saison);
    return {};
}

// Works on v.liste, a copy, so a failure leaves the caller's list unchanged. The new name either
// meets an existing club, which becomes the successor, or gets a record of its own; in both cases
// the two records point at each other through Vorgaenger and Nachfolger.
NamensaenderungVerknuepfung VerknuepfeNamensaenderung(const TMannschaftsListe& liste,
                                                      const NamensaenderungEingabe& e) {
    NamensaenderungVerknuepfung v;
    v.liste = liste;
    const int altIdx = satzMitName(v.liste, e.alterName);
    if (altIdx == 0) {
        v.fehler = QStringLiteral("Die Mannschaft %1 ist nicht in der Mannschaftsdatei vorhanden.").arg(e.alterName);
        return v;
    }
    TMannschaft& alt = v.liste[altIdx];
    // The old name is looked up exactly, the new one by the first 30 characters of its key, so a
    // differing spelling with the same key finds the existing club instead of creating a second
    // one.
    const QString schluessel = Suchschluessel(e.neuerName).left(30);
    int zielIdx = 0;
    for (std::size_t i = 1; i <= MaxMannschaften && zielIdx == 0; ++i) {
        const TMannschaft& m = v.liste[static_cast<long long>(i)];
        if (!m.Name.empty() && Suchschluessel(m.Name.q()).left(30) == schluessel) zielIdx = static_cast<int>(i);
    }
    const QString wappen = e.wappen.toUpper();
    if (zielIdx != 0) {
        TMannschaft& ziel = v.liste[zielIdx];
        // An empty crest field keeps the crest the club has.
        if (!wappen.isEmpty()) ziel.Wappen.setQ(wappen);
        ziel.Vorgaenger = alt.VereinsNummer;
        ziel.NamensaenderungSaison.setQ(e.saison);
        // A club returns to a former name: 5 was renamed to 8, so 5 has Nachfolger 8. Renaming 8
        // back to 5 sets Vorgaenger of 5 to 8 as well, and the match sets NameZurueck.
        if (ziel.Nachfolger == ziel.Vorgaenger) ziel.NameZurueck = 1;
        v.neu = ziel.VereinsNummer;
    } else {
        const int frei = freierSatz(v.liste);
        if (frei == 0) {
            v.fehler = QStringLiteral(
                "Die Mannschaftsdatei enthält bereits %1 Mannschaften; für den neuen Namen ist kein Platz frei. "
                "Die Namensänderung wurde nicht durchgeführt.")
                           .arg(MaxMannschaften);
            return v;
        }
        // The new number is one above the highest in the list, so 412 leads to 413, and gaps below
        // are not filled.
        std::uint16_t hoechste = 0;
        for (const TMannschaft& m : v.liste) hoechste = std::max(hoechste, m.VereinsNummer);
        TMannschaft neu;
        nullen(neu);
        neu.VereinsNummer = static_cast<std::uint16_t>(hoechste + 1);
        neu.Name.setQ(e.neuerName);
        neu.Vorgaenger = alt.VereinsNummer;
        neu.NamensaenderungSaison.setQ(e.saison);
        neu.Wappen.setQ(wappen);
        v.liste[frei] = neu;
        v.neu = neu.VereinsNummer;
    }
    TMannschaft& altNeu = v.liste[altIdx];
    altNeu.Nachfolger = v.neu;
    // A club that has a successor is a former name, also when it once took back its name.
    altNeu.NameZurueck = 0;
    v.alt = altNeu.VereinsNummer;
    v.ok = true;
    return v;
}

void PlaneVereinsnummerErsetzen(Dateitransaktion& transaktion, std::uint16_t a, std::uint16_t b,
                                const QString& saison) {
    TLigaSaisonList liste(LigaControl);
    std::set<std::string> familie;
    for (const TLigaVerzeichnis& v : liste.Verzeichnisse()) familie.insert(v.LigaExt.str());
    // Added separately so the open league belongs to the family whatever the directory list holds;
    // the set absorbs a duplicate.
    familie.insert(LigaControl.LigaExt.str());
    Kaskade kaskade(transaktion, a, b, std::move(familie));
    liste.SuchPfad = LigaControl.DatenPfad;
    liste.Suchen(saisonMaske(saison));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        kaskade.saison({e.Saison.str(), e.LigaExt.str(), LigaControl.DatenPfad});
    }
    kaskade.spielerDatei();
    kaskade.trainer();
}

// Links the clubs in memory, plans the files, writes them and only then adopts the new list, so an
// early return leaves Mannschaften as it was.
NamensaenderungErgebnis FuehreNamensaenderungDurch(const NamensaenderungEingabe& e,
                                                   Dateitransaktion::Schreiber schreiber) {
    NamensaenderungErgebnis ergebnis;
    NamensaenderungVerknuepfung v = VerknuepfeNamensaenderung(Mannschaften, e);
    if (!v.ok) {
        ergebnis.fehler = v.fehler;
        return ergebnis;
    }
    const QString nichtGemacht = QStringLiteral("Die Namensänderung wurde nicht durchgeführt.");
    Dateitransaktion t(std::move(schreiber));
    try {
        PlaneVereinsnummerErsetzen(t, v.alt, v.neu, e.saison);
        const std::optional<QString> clubPfad =
            dateiImVerzeichnis(LigaControl.StammPfad, Stammdateiname("Mannschaft", LigaControl.StammExt.sv()));
        if (!clubPfad) {
            ergebnis.fehler = QStringLiteral("Das Verzeichnis der Mannschaftsdatei ist nicht vorhanden.\r") + nichtGemacht;
            return ergebnis;
        }
        // A club file that does not exist yet counts as empty old content; the literal "" gives a
        // QByteArray that is empty but not null.
        t.plane(*clubPfad, QStringLiteral("Mannschaft.TMP"), leseGanz(*clubPfad).value_or(QByteArray("")),
                mannschaftsDatei(v.liste));
    } catch (const IoFehler& f) {
        // Reading and planning come before Ausfuehren, so an IoFehler here ends the rename before
        // the planned contents are written.
        ergebnis.fehler = f.meldung() + QStringLiteral("\r\r") + nichtGemacht;
        return ergebnis;
    }
    const Dateitransaktion::Ergebnis r = t.Ausfuehren();
    if (!r.ok) {
        ergebnis.fehler = Dateitransaktion::fehlertext(r, nichtGemacht);
        return ergebnis;
    }
    Mannschaften = v.liste;
    ergebnis.ok = true;
    return ergebnis;
}

bool HatNamensaenderung(const TMannschaftsListe& liste, const QString& alterName) {
    const int idx = satzMitName(liste, alterName);
    return idx != 0 && satzMitNummer(liste, liste[idx].Nachfolger) != 0;
}

// Removes the link on both sides in the given list only; saving it is up to the caller, and club
// numbers in season files are not turned back.
bool LoeseNamensaenderung(TMannschaftsListe& liste, const QString& alterName) {
    if (!HatNamensaenderung(liste, alterName)) return false;
    // HatNamensaenderung has shown that both lookups give a slot, so neither index is 0 here. neu
    // must be fetched before Nachfolger is cleared, as that number leads to it.
    TMannschaft& alt = liste[satzMitName(liste, alterName)];
    TMannschaft& neu = liste[satzMitNummer(liste, alt.Nachfolger)];
    alt.Nachfolger = 0;
    alt.NameZurueck = 0;
    neu.Vorgaenger = 0;
    neu.NamensaenderungSaison.clear();
    neu.NameZurueck = 0;
    return true;
}
