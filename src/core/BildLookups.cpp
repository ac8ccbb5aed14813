/*
 * Looks up picture names for person records and turns picture names into files and pixmaps. The
 * record side runs through one template: it picks the persons without a picture, asks up to two
 * reference stores by person number and writes the name found, or "NONE", into the record. The
 * file side checks a name before joining it to a directory, so text from the data files cannot
 * lead elsewhere. The stem path and extension come from the global LigaControl, which must be set
 * before pictures are filled.
 */
#include "core/BildLookups.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/Cp1252.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/TBilderSpezialClass.h"
#include "core/TLigaControl.h"
#include "core/TSeparateDatenClass.h"

namespace {

const QString KeinBild = QStringLiteral("NONE");

template <std::size_t N>
bool ohneBild(const PString<N>& bild) {
    // The stored bytes are compared first, so the common "NONE" needs no conversion to QString;
    // blanks alone count as no picture too.
    return bild.sv() == "NONE" || bild.q().trimmed().isEmpty();
}

bool zusatzInfoVorhanden(const TLigaControl& lc) {
    const QString name = QStringLiteral("ZusatzInfo.") + lc.StammExt.q();
    if (!IstEinfacherDateiname(name)) return false;
    // Within an operation of the file layer its listing of the directory tells a missing store
    // without a look at the file.
    const std::optional<pfad::Eintrag> bekannt = pfad::ausGepruefterListe(lc.StammPfad, name);
    // The listing can only rule the file out. Without an entry, or with one that says it is there,
    // the look-up below decides, and a directory of that name does not count.
    if (bekannt && !bekannt->vorhanden) return false;
    const std::optional<QString> datei = dateiImVerzeichnis(lc.StammPfad, name);
    return datei && pfad::istDatei(*datei);
}

// The two reference stores in turn, each asked for the persons still without a picture; each
// store is read once for all of them.
template <typename Person, typename IstPerson, typename Nummer>
void bilderSetzen(std::span<Person> personen, char art, IstPerson istPerson, Nummer nummer) {
    const TLigaControl& lc = LigaControl;
    const auto offen = [&](const Person& p) { return istPerson(p) && ohneBild(p.Bild); };
    // With nobody left to fill, neither store is opened.
    if (std::none_of(personen.begin(), personen.end(), offen)) return;
    // "NONE", the text most persons are given, is turned into the file's bytes once.
    const std::string keinBild = cp1252::vonQString(KeinBild);
    // One pass over the persons still open. A person not found gets "NONE", which `offen` still
    // counts as open, so the next pass tries again. Say the first store knows only number 7: 7
    // keeps that picture, 8 becomes "NONE" and may still get one from the second store.
    const auto setze = [&](const std::unordered_map<std::uint16_t, QString>& bilder) {
        for (Person& p : personen) {
            if (!offen(p)) continue;
            const auto it = bilder.find(nummer(p));
            if (it != bilder.end()) {
                p.Bild.setQ(it->second);
            } else {
                p.Bild = keinBild;
            }
        }
    };
    // This store goes first because a picture it sets closes the person for the second one;
    // swapping the two would turn the precedence round.
    if (zusatzInfoVorhanden(lc)) setze(TSeparateDaten(lc.StammPfad, lc.StammExt.sv()).Bilder(art, lc.StammExt.sv()));
    setze(TBilderSpezial(lc.StammPfad, lc.StammExt.sv()).Bilder(art));
}

constexpr auto jederSatz = [](const auto&) { return true; };

}  // namespace

bool IstEinfacherDateiname(const QString& name) {
    if (name.isEmpty() || name.contains(QStringLiteral(".."))) return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?';
    });
}

QString BildDateiJpgOderBmp(const QString& verzeichnis, const QString& basisname) {
    // The "NONE" test needs its own place here, since as a file name it would be a plain one.
    if (verzeichnis.isEmpty() || basisname == KeinBild || !IstEinfacherDateiname(basisname)) return QString();
    const QString jpg = pfad::datei(verzeichnis, basisname + QStringLiteral(".jpg"));
    if (QFileInfo(jpg).isFile()) return jpg;
    return pfad::datei(verzeichnis, basisname + QStringLiteral(".bmp"));
}

QString FindeBildDatei(const QString& verzeichnis, const QString& basisname) {
    if (basisname == KeinBild || !IstEinfacherDateiname(basisname) || verzeichnis.isEmpty()) return KeinBild;
    const QString ordner = pfad::finde(pfad::mitTrenner(verzeichnis));
    if (!QFileInfo(ordner).isDir()) return KeinBild;
    QStringList dateien = QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // Sorted without regard to case, so that the choice among several extensions does not hang on
    // the spelling: "x.BMP" comes before "x.jpg".
    std::sort(dateien.begin(), dateien.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The dot belongs to the prefix, so "Abc" does not match "Abcd.jpg"; the size test below also
    // turns away "Abc." with nothing after the dot.
    const QString anfang = basisname + u'.';
    for (const QString& datei : dateien) {
        if (datei.size() > anfang.size() && datei.startsWith(anfang, Qt::CaseInsensitive)) {
            return datei.left(basisname.size());
        }
    }
    return KeinBild;
}

QPixmap LadeTransparentesBitmap(const QString& datei) {
    if (datei.isEmpty() || !QFileInfo(datei).isFile()) return QPixmap();
    QImageReader leser(datei);
    leser.setDecideFormatFromContent(true);
    QImage bild = leser.read();
    if (bild.isNull()) return QPixmap();
    return QPixmap::fromImage(MitTransparenterEckfarbe(bild));
}

QImage MitTransparenterEckfarbe(const QImage& bild) {
    if (bild.isNull()) return bild;
    // This format holds one QRgb per pixel, which the cast of the scan line below relies on, and
    // it has the alpha channel the result needs.
    QImage ergebnis = bild.convertToFormat(QImage::Format_ARGB32);
    // Taken before the loop, which overwrites pixel (0, 0) first. The mask drops alpha: a corner
    // of 0xFFFF00FF gives 0x00FF00FF, and every pixel with these colour bits becomes 0.
    const QRgb transparent = ergebnis.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < ergebnis.height(); ++y) {
        QRgb* zeile = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x) {
            if ((zeile[x] & RGB_MASK) == transparent) zeile[x] = qRgba(0, 0, 0, 0);
        }
    }
    return ergebnis;
}

void SpielerBilderSetzen(std::span<TSpieler> spieler) {
    bilderSetzen(spieler, Bildart::Spieler, jederSatz, [](const TSpieler& s) { return s.SpielerNummer; });
}

void SchiedsrichterBilderSetzen(std::span<TSchiedsrichter> schiedsrichter) {
    bilderSetzen(schiedsrichter, Bildart::Schiedsrichter, jederSatz,
                 [](const TSchiedsrichter& s) { return s.SchiedsrichterNummer; });
}

void TrainerBilderSetzen(std::span<TTrainer> trainer) {
    bilderSetzen(
        trainer, Bildart::Trainer, [](const TTrainer& t) { return t.Datensatzart == 'T'; },
        [](const TTrainer& t) { return t.TrainerNummer; });
}

void TrainerBilderSetzen(std::span<TTrainerKurz> trainer) {
    bilderSetzen(trainer, Bildart::Trainer, jederSatz, [](const TTrainerKurz& t) { return t.TrainerNummer; });
}
