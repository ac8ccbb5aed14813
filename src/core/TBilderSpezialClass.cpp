/*
 * Looks up picture names by kind of person and number in the "BilderInfo" file of a league.
 * Nothing is cached: each call builds the path, checks that the file exists and reads the records
 * from the start. A single lookup stops at the first match, while Bilder gathers all pictures of
 * one kind in one pass. Both follow the same rules, so the first record of a person decides and a
 * blank name becomes "NONE".
 */
#include "core/TBilderSpezialClass.h"

#include <QFile>

#include "core/Cp1252.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/SaisonSeitenSpeicher.h"

std::unique_ptr<TBilderSpezial> BilderSpezial;

namespace {

QString keinBild() { return QStringLiteral("NONE"); }

// A record's picture: "NONE" for a name of blanks only.
QString bildDes(const TBilderInfoEintrag& satz) {
    // An empty name counts as blank too, since the search then finds no character either.
    const bool nurLeer = satz.Bild.sv().find_first_not_of(' ') == std::string_view::npos;
    return nurLeer ? keinBild() : satz.Bild.q();
}

}  // namespace

TBilderSpezial::TBilderSpezial(const QString& verzeichnis, std::string_view ligaExt)
    : verzeichnis_(verzeichnis), ligaExt_(ligaExt.substr(0, 3)) {}

QString TBilderSpezial::SpielerBild(std::uint16_t nummer) const { return bild(Bildart::Spieler, nummer); }
QString TBilderSpezial::TrainerBild(std::uint16_t nummer) const { return bild(Bildart::Trainer, nummer); }
QString TBilderSpezial::SchiedsrichterBild(std::uint16_t nummer) const {
    return bild(Bildart::Schiedsrichter, nummer);
}

QString TBilderSpezial::bild(char art, std::uint16_t nummer) const {
    const std::optional<QString> pfad = dateipfad();
    // Checked before opening, so a league without pictures simply answers "NONE".
    if (!pfad || !QFile::exists(*pfad)) return keinBild();
    RecordDatei datei(*pfad, sizeof(TBilderInfoEintrag), RecordDatei::Modus::Lesen);
    TBilderInfoEintrag satz;
    // The scan ends when no further record can be read.
    for (qint64 i = 0; datei.lese(i, satz); ++i) {
        // The first match is final: if its name is blank the answer is "NONE", even if a later
        // record of the same person has a picture.
        if (satz.Bildart == art && satz.PersonNummer == nummer) return bildDes(satz);
    }
    return keinBild();
}

std::unordered_map<std::uint16_t, QString> TBilderSpezial::Bilder(char art) const {
    std::unordered_map<std::uint16_t, QString> bilder;
    // Within an operation of the file layer its listing of the directory tells a missing store
    // without a look at the file.
    const std::optional<pfad::Eintrag> bekannt =
        pfad::ausGepruefterListe(verzeichnis_, QStringLiteral("BilderInfo.") + cp1252::zuQString(ligaExt_));
    // Only a definite "not there" ends the call early; when the listing gives no answer, the file
    // itself is checked below.
    if (bekannt && !bekannt->vorhanden) return bilder;
    const std::optional<QString> pfad = dateipfad();
    if (!pfad || !QFile::exists(*pfad)) return bilder;
    RecordDatei datei(*pfad, sizeof(TBilderInfoEintrag), RecordDatei::Modus::Lesen);
    TBilderInfoEintrag satz;
    for (qint64 i = 0; datei.lese(i, satz); ++i) {
        // Keeps the first record of each number, as the single lookup does. A person with a blank
        // name is in the map as "NONE", one without a record is missing from it, so callers must
        // handle both.
        if (satz.Bildart == art && !bilder.contains(satz.PersonNummer)) bilder.emplace(satz.PersonNummer, bildDes(satz));
    }
    return bilder;
}

// May be empty, so both readers test it before they use the path.
std::optional<QString> TBilderSpezial::dateipfad() const {
    return speicherDatei(verzeichnis_, QStringLiteral("BilderInfo.") + cp1252::zuQString(ligaExt_));
}
