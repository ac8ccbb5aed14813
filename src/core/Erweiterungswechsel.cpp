/*
 * Changes the extension of a league on disk and finishes a change that was cut short.
 * WechsleErweiterung stores a note with the index bytes before and after the change, then
 * fuehreDurch renames the league's files, lets Wechsel plan the rewritten records into a
 * Dateitransaktion and plans the index as its last file. Because the index comes last,
 * VollendeErweiterungswechsel can compare it with the two stored images and tell a finished change
 * from an open one. Planning walks the global LigaListe, which must already hold the league under
 * its new extension, since the files are looked up after their renaming.
 */
#include "core/Erweiterungswechsel.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Cp1252.h"
#include "core/Dateitransaktion.h"
#include "core/IoFehler.h"
#include "core/LigaDat.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "core/TLiga.h"
#include "core/TSaisonDaten.h"
#include "core/TSeparateDatenClass.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "core/TUEFA_WettbewerbClass.h"
#include "core/ZPfad.h"

namespace {

// Applies `aendere` to every complete record of type T in `bytes` from record `ab` on; a partial
// record at the end stays as it is. True when any record changed.
template <typename T, typename F>
bool aendereSaetze(QByteArray& bytes, qsizetype ab, F aendere) {
    // The records are copied bytewise out of the buffer and back, which is only defined for
    // trivially copyable types.
    static_assert(std::is_trivially_copyable_v<T>);
    bool geaendert = false;
    // Integer division leaves a partial tail out: two and a half records give n = 2, and the last
    // half is never touched.
    const qsizetype n = bytes.size() / static_cast<qsizetype>(sizeof(T));
    for (qsizetype i = ab; i < n; ++i) {
        // The non-const data() detaches the buffer, so a QByteArray that shared its bytes keeps
        // the old content. The plane method relies on this to hold both the old and the new bytes.
        char* stelle = bytes.data() + i * static_cast<qsizetype>(sizeof(T));
        T satz;
        std::memcpy(&satz, stelle, sizeof(T));
        if (aendere(satz)) {
            std::memcpy(stelle, &satz, sizeof(T));
            geaendert = true;
        }
    }
    return geaendert;
}

// The kind letter of a season file name ("1999-00C.001", "1999R.001"); 0 for any other name.
char saisonDateiArt(const QString& name) {
    const qsizetype punkt = name.lastIndexOf(u'.');
    // The dot stands at 5 for a one-year name ("1999R.001") and at 8 for a two-year name
    // ("1999-00C.001"); the kind letter is just before it.
    if (punkt != 5 && punkt != 8) return 0;
    // Checks what precedes the letter. With the dot at 8, indexes 0 to 6 are covered and index 4
    // must be the hyphen; with the dot at 5 the loop ends at index 3, so the hyphen rule is never
    // reached.
    for (qsizetype i = 0; i < punkt - 1; ++i) {
        const QChar c = name.at(i);
        if (i == 4 ? c != u'-' : !c.isDigit()) return 0;
    }
    return static_cast<char>(name.at(punkt - 1).toUpper().toLatin1());
}

// Plans the rewriting of one extension into another, directory by directory, without writing
// anything itself. It keeps only a reference to the transaction, which must outlive it. Both
// extensions are held as Windows-1252 bytes, to be compared directly with the text fields of the
// records.
class Wechsel {
public:
    Wechsel(Dateitransaktion& t, std::string alt, std::string neu) : t_(t), alt_(std::move(alt)), neu_(std::move(neu)) {}

    // The files of extension `ext` in the data directory `verzeichnis`.
    void dateienDerLiga(const QString& verzeichnis, const QString& ext) {
        // True when the files handled are those of the changed league, which already carry the new
        // extension. Only their season records get their own LigaExt rewritten; in a change from
        // 001 to 005, files ending in .002 have just their references to another league changed.
        const bool gewechselt = cp1252::vonQString(ext) == neu_;
        const QString zusatzInfo = QStringLiteral("ZusatzInfo.") + ext;
        for (const QString& name : DateienMitErweiterung(verzeichnis, ext)) {
            const QString pfad = QDir(verzeichnis).filePath(name);
            if (name.compare(zusatzInfo, Qt::CaseInsensitive) == 0) {
                plane<TZusatzInfoEintrag>(pfad, 0, [&](TZusatzInfoEintrag& z) { return ersetze(z.PersonLigaExt); });
                continue;
            }
            switch (saisonDateiArt(name)) {
                case Saisondateiart::Saisondatei:
                    plane<TSaisonDaten>(pfad, 0, [&](TSaisonDaten& sd) {
                        bool g = gewechselt && ersetze(sd.LigaExt);
                        // The replacement stands left of || so that it runs for both pairings;
                        // with g first, a hit in the first would leave the second unchanged.
                        for (int p = 1; p <= 2; ++p) g = ersetze(sd.Relegation[p].AndereLigaExt) || g;
                        return g;
                    });
                    break;
                case Saisondateiart::Relegationsdatei:
                    // Starts at record 1, so the first record of the file is left as it is. Of the
                    // others, only the kinds 'I' and 'P' name leagues here.
                    plane<TDetailDatensatz>(pfad, 1, [&](TDetailDatensatz& s) {
                        if (s.Detailart == 'I') return trainer(s);
                        if (s.Detailart != 'P') return false;
                        TRelegationsHauptsatz h;
                        // A 'P' record has another layout in the same bytes, so it is copied into
                        // that type, changed there and copied back only when a side matched.
                        std::memcpy(&h, &s, sizeof h);
                        const bool heim = ersetze(h.HeimLigaExt);
                        // The home side was replaced in its own statement before; the away side is
                        // replaced here, whatever the home side gave.
                        if (!(ersetze(h.GastLigaExt) || heim)) return false;
                        std::memcpy(&s, &h, sizeof h);
                        return true;
                    });
                    break;
                case Saisondateiart::Detaildatei:
                    plane<TDetailDatensatz>(pfad, 1, [&](TDetailDatensatz& s) { return s.Detailart == 'I' && trainer(s); });
                    break;
                case Saisondateiart::Wettbewerbsdatei:
                    plane<TWettbewerbsEintrag>(pfad, 0, [&](TWettbewerbsEintrag& w) { return ersetze(w.VereinsLigaExt); });
                    break;
                default:
                    break;
            }
        }
    }

private:
    template <std::size_t N>
    bool ersetze(PString<N>& feld) const {
        // The whole text must match: a field holding "1" is not touched when "001" changes. The
        // result tells the caller whether the record has to be written back.
        if (feld.sv() != alt_) return false;
        feld = neu_;
        return true;
    }

    bool trainer(TDetailDatensatz& s) const {
        // Kept in a variable so that both sides are replaced; joining the two calls with || would
        // skip the away side after a match at home.
        const bool heim = ersetze(s.Trainer.HeimLigaExt);
        return ersetze(s.Trainer.GastLigaExt) || heim;
    }

    // Plans the file with the records `aendere` changed, when it changed any.
    template <typename T, typename F>
    void plane(const QString& pfad, qsizetype ab, F aendere) {
        // A file that yields no content is passed over, while a read error leaves as IoFehler and
        // ends the planning.
        const std::optional<QByteArray> alt = leseDateiGanz(pfad);
        if (!alt) return;
        QByteArray neu = *alt;
        // A file without a matching record never enters the transaction and so is not rewritten.
        if (!aendereSaetze<T>(neu, ab, aendere)) return;
        const QString name = QFileInfo(pfad).fileName();
        // The old bytes go along with the new ones, so the transaction has the content to put
        // back. The temporary name replaces the last extension: "1999-00C.001" gives
        // "1999-00C.TMP".
        t_.plane(pfad, name.left(name.lastIndexOf(u'.')) + QStringLiteral(".TMP"), *alt, neu);
    }

    Dateitransaktion& t_;
    std::string alt_;
    std::string neu_;
};

}  // namespace

bool ErweiterungGueltig(const QString& ext) {
    if (ext.isEmpty() || ext.size() > 3) return false;
    int wert = 0;
    for (const QChar c : ext) {
        // Compared with the ASCII range, because QChar::isDigit would also accept the digits of
        // other scripts.
        if (c < u'0' || c > u'9') return false;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    // Refuses "0", "00" and "000", while "007" has the value 7 and passes. Leading zeros stay part
    // of the extension, so "7" and "007" are two different ones.
    return wert >= 1;
}

QString UngueltigeErweiterungText(const QString& ext) {
    return QStringLiteral("Die Datei Erweiterung \"") + ext +
           QStringLiteral("\" ist ungültig.\rErlaubt sind 1 bis 3 Ziffern ab 1.\rEs wurden keine Dateien geändert.");
}

QStringList DateienMitErweiterung(const QString& verzeichnis, const QString& ext) {
    QStringList dateien;
    // An empty extension would otherwise match every name that ends in a dot.
    if (ext.isEmpty()) return dateien;
    // Hidden and system files are listed too, as one left out would keep the old extension after
    // the change.
    const QStringList alle = QDir(verzeichnis).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : alle) {
        const qsizetype punkt = name.lastIndexOf(u'.');
        if (punkt >= 0 && name.mid(punkt + 1) == ext) dateien << name;
    }
    return dateien;
}

std::optional<QString> BenenneDateienUm(const QString& verzeichnis, const QString& alt, const QString& neu) {
    for (const QString& ext : {alt, neu})
        if (!ErweiterungGueltig(ext)) return UngueltigeErweiterungText(ext);
    const QDir dir(verzeichnis);
    // Directories are listed as well, since one with the name of a target blocks the renaming just
    // as a file does.
    const QStringList vorhanden = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::set<QString> ziele;
    // Compared in upper case, because Windows file names differing only in case are the same file.
    for (const QString& n : vorhanden) ziele.insert(n.toUpper());
    std::vector<std::pair<QString, QString>> schritte;
    for (const QString& quelle : DateienMitErweiterung(verzeichnis, alt)) {
        // Cuts at the first dot although the files were chosen by the last one: "A.x.001" becomes
        // "A.005", not "A.x.005".
        const QString ziel = quelle.left(quelle.indexOf(u'.') + 1) + neu;
        // The insertion fails for a name already in the directory and for one an earlier source
        // has claimed, as with "A.x.001" and "A.y.001", both leading to "A.005". All targets are
        // checked before the first renaming, so a refusal here leaves the directory untouched.
        if (!ziele.insert(ziel.toUpper()).second)
            return QStringLiteral("Die Datei ") + dir.filePath(ziel) +
                   QStringLiteral(" ist bereits vorhanden.\rEs wurden keine Dateien umbenannt.");
        schritte.emplace_back(dir.filePath(quelle), dir.filePath(ziel));
    }
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        try {
            benenneDateiUm(schritte[i].first, schritte[i].second);
        } catch (const IoFehler& fehler) {
            QStringList nochUmbenannt;
            // Goes back from the step before the failed one: a failure at i = 2 undoes steps 1 and
            // 0, one at i = 0 undoes nothing. A file that cannot be renamed back does not stop the
            // others.
            for (std::size_t j = i; j-- > 0;) {
                try {
                    benenneDateiUm(schritte[j].second, schritte[j].first);
                } catch (const IoFehler&) {
                    nochUmbenannt.prepend(schritte[j].second);
                }
            }
            QString text = QStringLiteral("Die Datei ") + schritte[i].first +
                           QStringLiteral(" konnte nicht umbenannt werden:\r") + fehler.grund();
            if (nochUmbenannt.isEmpty()) return text + QStringLiteral("\rEs wurden keine Dateien umbenannt.");
            // fuehreDurch searches this text for "nicht zurück umbenannt" to learn that files are
            // still renamed. The words must stay the same in both places, or the note would be
            // removed although the change is half done.
            return text + QStringLiteral("\r\rDiese Dateien konnten nicht zurück umbenannt werden:\r") +
                   nochUmbenannt.join(u'\r');
        }
    }
    return std::nullopt;
}

void PlaneErweiterungswechsel(Dateitransaktion& t, const QString& alt, const QString& neu) {
    if (!ErweiterungGueltig(alt)) return;
    Wechsel wechsel(t, cp1252::vonQString(alt), cp1252::vonQString(neu));
    std::set<std::pair<QString, QString>> gesehen;
    // Entry 0 is not a league; they start at 1. The changed league is found under its new
    // extension, so its files must have been renamed by now.
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga& liga = LigaListe[i];
        if (liga.LigaName.empty() || liga.LigaExt.empty()) continue;
        const QString verzeichnis = VonZPfad(liga.DatenPfad.q());
        if (verzeichnis.isEmpty() || !pfad::istVerzeichnis(verzeichnis)) continue;
        const QString ext = liga.LigaExt.q();
        // Leagues may share the same files. The canonical path makes different spellings of one
        // directory equal, so each pair of directory and extension is planned once.
        if (!gesehen.emplace(QFileInfo(verzeichnis).canonicalFilePath(), ext).second) continue;
        wechsel.dateienDerLiga(verzeichnis, ext);
    }
}

void PlaneErweiterungswechselIn(Dateitransaktion& t, const QString& verzeichnis, const QString& alt,
                                const QString& neu) {
    if (!ErweiterungGueltig(alt) || verzeichnis.isEmpty() || !pfad::istVerzeichnis(verzeichnis)) return;
    // The files already carry the new extension and are looked up by it, which also makes
    // dateienDerLiga rewrite the league's own extension in the season records.
    Wechsel(t, cp1252::vonQString(alt), cp1252::vonQString(neu)).dateienDerLiga(verzeichnis, neu);
}

const QString ErweiterungswechselNotiz = QStringLiteral("ERWEITERUNGSWECHSEL.DAT");

namespace {

const QString NotizTmp = QStringLiteral("ERWEITERUNGSWECHSEL.TMP");
const QString LigaDatName = QStringLiteral("LIGA.DAT");
constexpr quint32 NotizKennung = 0x46455257;  // "FERW"
// ausBytes accepts this number only; a note with another one counts as damaged.
constexpr quint32 NotizVersion = 1;

// An extension change as the note keeps it: where and what, and the league index before and
// after it.
struct Notiz {
    QString verzeichnis;
    QString alt;
    QString neu;
    Erweiterungsumfang umfang = Erweiterungsumfang::AlleLigen;
    // The complete index bytes on both sides of the change. Comparing the index on disk with them
    // decides whether the change is done, still open or overtaken by a later save.
    QByteArray vorher;
    QByteArray nachher;
};

QByteArray alsBytes(const Notiz& n) {
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    // The fixed stream version keeps the encoding independent of the Qt version in use. Order and
    // types of the fields must match ausBytes.
    s.setVersion(QDataStream::Qt_6_0);
    s << NotizKennung << NotizVersion << n.verzeichnis << n.alt << n.neu << static_cast<qint32>(n.umfang) << n.vorher
      << n.nachher;
    return bytes;
}

std::optional<Notiz> ausBytes(const QByteArray& bytes) {
    QDataStream s(bytes);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 kennung = 0;
    quint32 version = 0;
    // Starts outside the valid range, so a note that ends before this field cannot pass as one
    // with a scope.
    qint32 umfang = -1;
    Notiz n;
    s >> kennung >> version >> n.verzeichnis >> n.alt >> n.neu >> umfang >> n.vorher >> n.nachher;
    // QDataStream keeps its first error, so one check after all the reads also finds a note cut
    // off anywhere. The scope is checked before the cast, as only 0 and 1 name a value of the
    // enum.
    if (s.status() != QDataStream::Ok || kennung != NotizKennung || version != NotizVersion ||
        !ErweiterungGueltig(n.alt) || !ErweiterungGueltig(n.neu) || umfang < 0 || umfang > 1) {
        return std::nullopt;
    }
    n.umfang = static_cast<Erweiterungsumfang>(umfang);
    return n;
}

std::optional<QString> notizPfad() { return dateiImVerzeichnis(BasisPfad, ErweiterungswechselNotiz); }

// Removes the note. One that cannot be removed stays: the next opening of the index finds the
// change done and removes it then.
void entferneNotiz() {
    const std::optional<QString> pfad = notizPfad();
    if (!pfad) return;
    try {
        loescheDatei(*pfad);
    } catch (const IoFehler&) {
    }
}

// The leagues of index bytes in LigaListe, as LadeLigaDat reads them.
void setzeLigaListe(const QByteArray& bytes) {
    constexpr qsizetype groesse = sizeof(TLiga);
    const qsizetype saetze = bytes.size() / groesse;
    // Record 0 is the header: five records make four leagues, and an empty index gives -1, raised
    // to 0. The upper bound is what the 16-bit AnzahlLigen can hold.
    const qsizetype ligen = std::clamp<qsizetype>(saetze - 1, 0, 0xFFFF);
    std::vector<TLiga> liste(static_cast<std::size_t>(ligen) + 1, TLiga{});
    if (saetze > 0) std::memcpy(static_cast<void*>(&LigaDatKopf), bytes.constData(), sizeof(TLiga));
    for (qsizetype i = 1; i <= ligen; ++i)
        std::memcpy(static_cast<void*>(&liste[static_cast<std::size_t>(i)]), bytes.constData() + i * groesse, sizeof(TLiga));
    LigaListe = std::move(liste);
    AnzahlLigen = static_cast<std::uint16_t>(ligen);
}

// The name of the league with extension `ext` in the leagues of index bytes; empty for none.
QString ligaNameIn(const QByteArray& bytes, const QString& ext) {
    constexpr qsizetype groesse = sizeof(TLiga);
    // Skips the header and stops before a partial last record, as i + 1 complete records must be
    // present to read record i.
    for (qsizetype i = 1; (i + 1) * groesse <= bytes.size(); ++i) {
        TLiga l;
        std::memcpy(static_cast<void*>(&l), bytes.constData() + i * groesse, sizeof l);
        if (!l.LigaName.empty() && l.LigaExt.q() == ext) return l.LigaName.q();
    }
    return {};
}

// The outcome of carrying a change out: the error text (none when it went through), and
// whether whatever it had changed was put back.
struct Durchfuehrung {
    std::optional<QString> fehler;
    // When false, files are still in a mixed state and WechsleErweiterung keeps the note for the
    // next start.
    bool zurueckgesetzt = true;
};

// Renames the league's files, then writes the files that name `alt` and the index `n.nachher`
// last as one transaction (LigaListe holds the leagues after the change). A failure puts back
// what was written and renames the files back.
Durchfuehrung fuehreDurch(const Notiz& n, const QString& nichtGemacht) {
    // Without the directory there is nothing to rename, but the references in other leagues' files
    // and the index are still written.
    const bool umbenennen = !n.verzeichnis.isEmpty() && pfad::istVerzeichnis(n.verzeichnis);
    if (umbenennen) {
        if (const std::optional<QString> fehler = BenenneDateienUm(n.verzeichnis, n.alt, n.neu)) {
            // Renamed back as far as it went; what could not be is named in the text.
            const bool zurueck = !fehler->contains(QStringLiteral("nicht zurück umbenannt"));
            return {*fehler + QStringLiteral("\r\r") + nichtGemacht, zurueck};
        }
    }
    // After a failure: the league's files back under their old names, or the text saying they are not.
    bool zurueckGelungen = true;
    // Must run before zurueckGelungen is read, since it sets it. The callers below therefore build
    // their text in a statement of its own before returning.
    const auto zurueck = [&]() -> QString {
        if (!umbenennen) return {};
        const std::optional<QString> fehler = BenenneDateienUm(n.verzeichnis, n.neu, n.alt);
        if (!fehler) return {};
        zurueckGelungen = false;
        return QStringLiteral("\r\rDie Dateien der Liga tragen noch die Erweiterung ") + n.neu +
               QStringLiteral(", die Liga.dat die Erweiterung ") + n.alt + QStringLiteral(":\r") + *fehler;
    };
    Dateitransaktion t;
    try {
        // Planned only after the renaming, because both functions look for the league's files
        // under the new extension.
        if (n.umfang == Erweiterungsumfang::AlleLigen) {
            PlaneErweiterungswechsel(t, n.alt, n.neu);
        } else {
            PlaneErweiterungswechselIn(t, n.verzeichnis, n.alt, n.neu);
        }
        const std::optional<QString> index = dateiImVerzeichnis(BasisPfad, LigaDatName);
        if (!index)
            throw IoFehler(BasisPfad + LigaDatName, QStringLiteral("Das Programmverzeichnis ist nicht vorhanden."));
        // Planned last so that it is written last: as long as the index on disk is the old one,
        // the change counts as unfinished. A missing index is taken as empty, as in
        // WechsleErweiterung.
        t.plane(*index, QStringLiteral("LIGA.TMP"), leseDateiGanz(*index).value_or(QByteArray("")), n.nachher);
    } catch (const IoFehler& fehler) {
        // The transaction has not been carried out yet, so only the renaming has to be undone.
        QString text = fehler.meldung() + QStringLiteral("\r\r") + nichtGemacht + zurueck();
        return {text, zurueckGelungen};
    }
    const Dateitransaktion::Ergebnis ergebnis = t.Ausfuehren();
    if (!ergebnis.ok) {
        QString text = Dateitransaktion::fehlertext(ergebnis, nichtGemacht) + zurueck();
        // Both halves must be restored: the names of the league's files and the contents the
        // transaction had written.
        return {text, zurueckGelungen && ergebnis.nichtZurueckgesetzt.isEmpty()};
    }
    return {};
}

}  // namespace

std::optional<QString> WechsleErweiterung(const QString& verzeichnis, const QString& alt, const QString& neu,
                                          Erweiterungsumfang umfang, const QString& nichtGemacht) {
    const std::optional<QString> index = dateiImVerzeichnis(BasisPfad, LigaDatName);
    const std::optional<QString> notiz = notizPfad();
    if (!index || !notiz) {
        return IoFehler(BasisPfad + LigaDatName, QStringLiteral("Das Programmverzeichnis ist nicht vorhanden."))
                   .meldung() +
               QStringLiteral("\r\r") + nichtGemacht;
    }
    Notiz n{verzeichnis, alt, neu, umfang, {}, LigaDatInhalt()};
    try {
        // The state on disk before the change, taken from the file and not from LigaListe, which
        // is already changed.
        n.vorher = leseDateiGanz(*index).value_or(QByteArray(""));
        // Before the first file is renamed: a change ended on the way is finished from the note.
        ersetzeDatei(*notiz, NotizTmp, alsBytes(n));
    } catch (const IoFehler& fehler) {
        return fehler.meldung() + QStringLiteral("\r\r") + nichtGemacht;
    }
    const Durchfuehrung d = fuehreDurch(n, nichtGemacht);
    if (!d.fehler) {
        entferneNotiz();
        return std::nullopt;
    }
    // Everything is as before, so the note must go; otherwise the next start would find the old
    // index and carry out a change that was reported as failed.
    if (d.zurueckgesetzt) {
        entferneNotiz();
        return d.fehler;
    }
    return *d.fehler + QStringLiteral("\r\rBitte beenden Sie Fedrano und starten Sie es erneut: beim nächsten Start "
                                      "wird die Änderung der Datei Erweiterung zu Ende geführt.");
}

Erweiterungsvollendung VollendeErweiterungswechsel() {
    const std::optional<QString> pfad = notizPfad();
    // Without a note nothing is open, and the default result says so: finished, no text.
    if (!pfad || !pfad::istDatei(*pfad)) return {};
    std::optional<QByteArray> bytes;
    std::optional<QByteArray> index;
    try {
        bytes = leseDateiGanz(*pfad);
        if (const std::optional<QString> p = dateiImVerzeichnis(BasisPfad, LigaDatName)) index = leseDateiGanz(*p);
    } catch (const IoFehler& fehler) {
        // The note stays, as its content could not be judged; the next start tries again.
        return {false, fehler.meldung()};
    }
    const std::optional<Notiz> n = bytes ? ausBytes(*bytes) : std::nullopt;
    // A damaged note cannot tell what to finish and would be reported at each start, so it is
    // removed and the user is asked to check the leagues.
    if (!n) {
        entferneNotiz();
        return {true, QStringLiteral("Die Notiz %1 einer Änderung der Datei Erweiterung ist beschädigt und wurde "
                                     "entfernt.\rBitte prüfen Sie im Fenster \"Liga Ändern\", ob die Ligen die "
                                     "Erweiterungen ihrer Dateien tragen.")
                               .arg(*pfad)};
    }
    const QString name = ligaNameIn(n->nachher, n->neu);
    const QString welche = QStringLiteral("Die Änderung der Datei Erweiterung der %1 von %2 auf %3")
                               .arg(name.isEmpty() ? QStringLiteral("Liga") : name, n->alt, n->neu);
    // The index is written last, so equality means that all other files were written too and only
    // the removal of the note was missed.
    if (index && *index == n->nachher) {
        entferneNotiz();
        return {};
    }
    if (!index || *index != n->vorher) {
        // The index was written again since the change failed: nothing to finish from the note.
        const bool ligaHatNeue = index && !ligaNameIn(*index, n->neu).isEmpty();
        // Nothing is left to repair when a league has the new extension again or no file carries
        // it. Otherwise files exist that no league claims, and the user has to repeat the change.
        if (ligaHatNeue || DateienMitErweiterung(n->verzeichnis, n->neu).isEmpty()) {
            entferneNotiz();
            return {};
        }
        return {false, welche + QStringLiteral(" wurde nicht abgeschlossen, und die Liga.dat wurde seither "
                                               "geändert.\rIm Verzeichnis ") +
                           n->verzeichnis + QStringLiteral(" tragen Dateien die Erweiterung ") + n->neu +
                           QStringLiteral(", die keine Liga hat.\rBitte ändern Sie im Fenster \"Liga Ändern\" die "
                                          "Datei Erweiterung der Liga erneut von ") +
                           n->alt + QStringLiteral(" auf ") + n->neu +
                           QStringLiteral(", dann tragen alle ihre Dateien die Erweiterung ") + n->neu +
                           QStringLiteral(".")};
    }
    // The change was ended before the index was written: finished with the leagues after it.
    const std::vector<TLiga> liste = LigaListe;
    const std::uint16_t anzahl = AnzahlLigen;
    const TLiga kopf = LigaDatKopf;
    // The planning walks LigaListe and must see the league under its new extension, so the leagues
    // stored in the note take the place of the current ones for the time of the run.
    setzeLigaListe(n->nachher);
    // Works from any point the first run reached: files already renamed are no longer found under
    // the old extension, and records already rewritten no longer match it.
    const Durchfuehrung d = fuehreDurch(*n, QStringLiteral("Die Änderung wurde nicht zu Ende geführt."));
    // Put back after success and failure alike, because the index is read only after this
    // function.
    LigaListe = liste;
    AnzahlLigen = anzahl;
    LigaDatKopf = kopf;
    if (!d.fehler) {
        entferneNotiz();
        return {true, welche + QStringLiteral(" war nicht abgeschlossen, als Fedrano beendet wurde.\rSie wurde "
                                              "jetzt zu Ende geführt.")};
    }
    // The note stays even when everything was put back, unlike in WechsleErweiterung, so each
    // start tries again until the change goes through.
    return {false, welche + QStringLiteral(" war nicht abgeschlossen, als Fedrano beendet wurde, und konnte auch jetzt "
                                           "nicht zu Ende geführt werden:\r") +
                       *d.fehler +
                       QStringLiteral("\r\rBitte beheben Sie die Ursache und starten Sie Fedrano erneut; die Änderung "
                                      "wird dann zu Ende geführt.")};
}

bool ErweiterungswechselOffen(const QString& ext) {
    const std::optional<QString> pfad = notizPfad();
    if (!pfad || !pfad::istDatei(*pfad)) return false;
    try {
        const std::optional<QByteArray> bytes = leseDateiGanz(*pfad);
        const std::optional<Notiz> n = bytes ? ausBytes(*bytes) : std::nullopt;
        // Compared as text, so "1" does not match a note about "001". A missing, damaged or
        // unreadable note counts as no open change.
        return n && (n->alt == ext || n->neu == ext);
    } catch (const IoFehler&) {
        return false;
    }
}
