#include "core/Erweiterungswechsel.h"

#include <QDir>
#include <QFileInfo>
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
    static_assert(std::is_trivially_copyable_v<T>);
    bool geaendert = false;
    const qsizetype n = bytes.size() / static_cast<qsizetype>(sizeof(T));
    for (qsizetype i = ab; i < n; ++i) {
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
    if (punkt != 5 && punkt != 8) return 0;
    for (qsizetype i = 0; i < punkt - 1; ++i) {
        const QChar c = name.at(i);
        if (i == 4 ? c != u'-' : !c.isDigit()) return 0;
    }
    return static_cast<char>(name.at(punkt - 1).toUpper().toLatin1());
}

class Wechsel {
public:
    Wechsel(Dateitransaktion& t, std::string alt, std::string neu) : t_(t), alt_(std::move(alt)), neu_(std::move(neu)) {}

    // The files of extension `ext` in the data directory `verzeichnis`.
    void dateienDerLiga(const QString& verzeichnis, const QString& ext) {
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
                        for (int p = 1; p <= 2; ++p) g = ersetze(sd.Relegation[p].AndereLigaExt) || g;
                        return g;
                    });
                    break;
                case Saisondateiart::Relegationsdatei:
                    plane<TDetailDatensatz>(pfad, 1, [&](TDetailDatensatz& s) {
                        if (s.Detailart == 'I') return trainer(s);
                        if (s.Detailart != 'P') return false;
                        TRelegationsHauptsatz h;
                        std::memcpy(&h, &s, sizeof h);
                        const bool heim = ersetze(h.HeimLigaExt);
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
        if (feld.sv() != alt_) return false;
        feld = neu_;
        return true;
    }

    bool trainer(TDetailDatensatz& s) const {
        const bool heim = ersetze(s.Trainer.HeimLigaExt);
        return ersetze(s.Trainer.GastLigaExt) || heim;
    }

    // Plans the file with the records `aendere` changed, when it changed any.
    template <typename T, typename F>
    void plane(const QString& pfad, qsizetype ab, F aendere) {
        const std::optional<QByteArray> alt = leseDateiGanz(pfad);
        if (!alt) return;
        QByteArray neu = *alt;
        if (!aendereSaetze<T>(neu, ab, aendere)) return;
        const QString name = QFileInfo(pfad).fileName();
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
        if (c < u'0' || c > u'9') return false;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert >= 1;
}

QString UngueltigeErweiterungText(const QString& ext) {
    return QStringLiteral("Die Datei Erweiterung \"") + ext +
           QStringLiteral("\" ist ungültig.\rErlaubt sind 1 bis 3 Ziffern ab 1.\rEs wurden keine Dateien geändert.");
}

QStringList DateienMitErweiterung(const QString& verzeichnis, const QString& ext) {
    QStringList dateien;
    if (ext.isEmpty()) return dateien;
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
    const QStringList vorhanden = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    std::set<QString> ziele;
    for (const QString& n : vorhanden) ziele.insert(n.toUpper());
    std::vector<std::pair<QString, QString>> schritte;
    for (const QString& quelle : DateienMitErweiterung(verzeichnis, alt)) {
        const QString ziel = quelle.left(quelle.indexOf(u'.') + 1) + neu;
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
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga& liga = LigaListe[i];
        if (liga.LigaName.empty() || liga.LigaExt.empty()) continue;
        const QString verzeichnis = VonZPfad(liga.DatenPfad.q());
        if (verzeichnis.isEmpty() || !pfad::istVerzeichnis(verzeichnis)) continue;
        const QString ext = liga.LigaExt.q();
        if (!gesehen.emplace(QFileInfo(verzeichnis).canonicalFilePath(), ext).second) continue;
        wechsel.dateienDerLiga(verzeichnis, ext);
    }
}

void PlaneErweiterungswechselIn(Dateitransaktion& t, const QString& verzeichnis, const QString& alt,
                                const QString& neu) {
    if (!ErweiterungGueltig(alt) || verzeichnis.isEmpty() || !pfad::istVerzeichnis(verzeichnis)) return;
    Wechsel(t, cp1252::vonQString(alt), cp1252::vonQString(neu)).dateienDerLiga(verzeichnis, neu);
}

std::optional<QString> WechsleErweiterung(const QString& verzeichnis, const QString& alt, const QString& neu,
                                          Erweiterungsumfang umfang, const QString& nichtGemacht) {
    const bool umbenennen = !verzeichnis.isEmpty() && pfad::istVerzeichnis(verzeichnis);
    if (umbenennen) {
        if (const std::optional<QString> fehler = BenenneDateienUm(verzeichnis, alt, neu))
            return *fehler + QStringLiteral("\r\r") + nichtGemacht;
    }
    // After a failure: the league's files back under their old names, or the text saying they are not.
    const auto zurueck = [&]() -> QString {
        if (!umbenennen) return {};
        const std::optional<QString> fehler = BenenneDateienUm(verzeichnis, neu, alt);
        if (!fehler) return {};
        return QStringLiteral("\r\rDie Dateien der Liga tragen noch die Erweiterung ") + neu +
               QStringLiteral(", die Liga.dat die Erweiterung ") + alt + QStringLiteral(":\r") + *fehler;
    };
    Dateitransaktion t;
    try {
        if (umfang == Erweiterungsumfang::AlleLigen) {
            PlaneErweiterungswechsel(t, alt, neu);
        } else {
            PlaneErweiterungswechselIn(t, verzeichnis, alt, neu);
        }
        const std::optional<QString> index = dateiImVerzeichnis(BasisPfad, QStringLiteral("LIGA.DAT"));
        if (!index)
            throw IoFehler(BasisPfad + QStringLiteral("LIGA.DAT"),
                           QStringLiteral("Das Programmverzeichnis ist nicht vorhanden."));
        t.plane(*index, QStringLiteral("LIGA.TMP"), leseDateiGanz(*index).value_or(QByteArray("")), LigaDatInhalt());
    } catch (const IoFehler& fehler) {
        return fehler.meldung() + QStringLiteral("\r\r") + nichtGemacht + zurueck();
    }
    const Dateitransaktion::Ergebnis ergebnis = t.Ausfuehren();
    if (!ergebnis.ok) return Dateitransaktion::fehlertext(ergebnis, nichtGemacht) + zurueck();
    return std::nullopt;
}
