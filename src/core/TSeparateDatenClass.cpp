/*
 * Stores and looks up picture references in a file of fixed 50-byte records, where kind, person
 * number and league extension together identify a person. The public lookups, setters and deletes
 * only add the kind and pass on to bild, setze and loesche, which find the record through finde.
 * Nothing is cached, so a call sees what the file holds at that moment. A delete turns the record
 * into a free one for a later store to reuse, and the other records keep their positions.
 */
#include "core/TSeparateDatenClass.h"

#include <QFile>

#include "core/Bytes.h"
#include "core/RecordDatei.h"
#include "core/SaisonSeitenSpeicher.h"

std::unique_ptr<TSeparateDaten> SeparateDaten;

namespace {

// As long as the picture fields, so it fills them completely.
const std::string kLeerBild(20, ' ');

// The record keeps 3 characters of the extension, so a longer one has to be cut before comparing
// or it would not match.
std::string_view bisDrei(std::string_view ext) { return ext.substr(0, 3); }

}  // namespace

TSeparateDaten::TSeparateDaten(const QString& verzeichnis, std::string_view ligaExt)
    : verzeichnis_(verzeichnis), ligaExt_(bisDrei(ligaExt)) {}

QString TSeparateDaten::SpielerBild(std::uint16_t nummer, std::string_view personLigaExt) const {
    return bild(Bildart::Spieler, nummer, personLigaExt);
}
QString TSeparateDaten::TrainerBild(std::uint16_t nummer, std::string_view personLigaExt) const {
    return bild(Bildart::Trainer, nummer, personLigaExt);
}
QString TSeparateDaten::SchiedsrichterBild(std::uint16_t nummer, std::string_view personLigaExt) const {
    return bild(Bildart::Schiedsrichter, nummer, personLigaExt);
}

std::unordered_map<std::uint16_t, QString> TSeparateDaten::Bilder(char art, std::string_view personLigaExt) const {
    std::unordered_map<std::uint16_t, QString> bilder;
    const std::optional<QString> pfad = dateipfad();
    if (!pfad || !QFile::exists(*pfad)) return bilder;
    RecordDatei datei(*pfad, sizeof(TZusatzInfoEintrag), RecordDatei::Modus::Lesen);
    TZusatzInfoEintrag satz;
    for (qint64 i = 0; datei.lese(i, satz); ++i) {
        // The first record of a number wins, as in finde, which stops there. emplace would keep
        // the first one too, but the test spares converting a text that is not used.
        if (satz.Bildart == art && satz.PersonLigaExt == bisDrei(personLigaExt) && !bilder.contains(satz.PersonNummer)) {
            bilder.emplace(satz.PersonNummer, satz.Bild.q());
        }
    }
    return bilder;
}

void TSeparateDaten::SetzeSpielerBild(std::uint16_t nummer, std::string_view personLigaExt, const QString& bild) {
    setze(Bildart::Spieler, nummer, personLigaExt, bild);
}
void TSeparateDaten::SetzeTrainerBild(std::uint16_t nummer, std::string_view personLigaExt, const QString& bild) {
    setze(Bildart::Trainer, nummer, personLigaExt, bild);
}
void TSeparateDaten::SetzeSchiedsrichterBild(std::uint16_t nummer, std::string_view personLigaExt,
                                             const QString& bild) {
    setze(Bildart::Schiedsrichter, nummer, personLigaExt, bild);
}

void TSeparateDaten::LoescheSpielerBild(std::uint16_t nummer, std::string_view personLigaExt) {
    loesche(Bildart::Spieler, nummer, personLigaExt);
}
void TSeparateDaten::LoescheTrainerBild(std::uint16_t nummer, std::string_view personLigaExt) {
    loesche(Bildart::Trainer, nummer, personLigaExt);
}
void TSeparateDaten::LoescheSchiedsrichterBild(std::uint16_t nummer, std::string_view personLigaExt) {
    loesche(Bildart::Schiedsrichter, nummer, personLigaExt);
}

std::optional<QString> TSeparateDaten::dateipfad() const {
    return speicherDatei(verzeichnis_, QStringLiteral("ZusatzInfo.") + cp1252::zuQString(ligaExt_));
}

// Scans from the start until the person's record; notes the first free record on the way.
TSeparateDaten::Fund TSeparateDaten::finde(char art, std::uint16_t nummer, std::string_view personLigaExt) const {
    Fund fund;
    const std::optional<QString> pfad = dateipfad();
    // Without a file both positions stay unset, which bild turns into "NONE" and loesche into
    // doing nothing.
    if (!pfad || !QFile::exists(*pfad)) return fund;
    RecordDatei datei(*pfad, sizeof(TZusatzInfoEintrag), RecordDatei::Modus::Lesen);
    TZusatzInfoEintrag satz;
    for (qint64 i = 0; datei.lese(i, satz); ++i) {
        if (satz.Bildart == Bildart::Frei && !fund.freiPosition) fund.freiPosition = i;
        if (satz.Bildart == art && satz.PersonNummer == nummer && satz.PersonLigaExt == bisDrei(personLigaExt)) {
            fund.position = i;
            fund.bild = satz.Bild.q();
            // A free record further on is not noted. setze needs one only when the person has no
            // record, and then the scan has run to the end.
            break;
        }
    }
    return fund;
}

QString TSeparateDaten::bild(char art, std::uint16_t nummer, std::string_view personLigaExt) const {
    const Fund fund = finde(art, nummer, personLigaExt);
    // The position decides, not the text: a record with an empty picture name gives an empty text
    // and not "NONE".
    return fund.position ? fund.bild : QStringLiteral("NONE");
}

void TSeparateDaten::setze(char art, std::uint16_t nummer, std::string_view personLigaExt, const QString& bild) {
    const std::optional<QString> pfad = dateipfad();
    if (!pfad) return;
    TZusatzInfoEintrag satz;
    // Gives the reserved byte and the unused ends of the texts a defined value before the record
    // goes to the file.
    nullen(satz);
    satz.Bildart = art;
    satz.PersonNummer = nummer;
    satz.PersonLigaExt.set(bisDrei(personLigaExt));
    satz.Bild.setQ(bild.trimmed());
    satz.Bild2.set(kLeerBild);

    // A file not there yet comes into being whole with its first record, or not at all.
    if (!QFile::exists(*pfad)) {
        QByteArray inhalt;
        haengeAn(inhalt, satz);
        ersetzeDatei(*pfad, QStringLiteral("ZusatzInfo.tmp"), inhalt);
        return;
    }
    // The scan has its own RecordDatei, which is gone before the file is opened for writing below.
    const Fund fund = finde(art, nummer, personLigaExt);
    const std::optional<qint64> stelle = fund.position ? fund.position : fund.freiPosition;
    RecordDatei datei(*pfad, sizeof(TZusatzInfoEintrag), RecordDatei::Modus::LesenSchreiben);
    // With player 7 at position 0, a free record at 1 and a coach at 2, a picture for player 9
    // goes to 1. With no free record it goes to position 3, the count, and so lengthens the file.
    datei.schreibe(stelle && datei.anzahl() > 0 ? *stelle : datei.anzahl(), satz);
}

void TSeparateDaten::loesche(char art, std::uint16_t nummer, std::string_view personLigaExt) {
    const Fund fund = finde(art, nummer, personLigaExt);
    // A position found also means that dateipfad gave a path, which the dereference below relies
    // on.
    if (!fund.position) return;
    TZusatzInfoEintrag satz;
    nullen(satz);
    // This kind alone makes the record free for finde; the number 0 and the blanks remove what was
    // stored about the person.
    satz.Bildart = Bildart::Frei;
    satz.PersonLigaExt.set("   ");
    satz.Bild.set(kLeerBild);
    satz.Bild2.set(kLeerBild);
    RecordDatei datei(*dateipfad(), sizeof(TZusatzInfoEintrag), RecordDatei::Modus::LesenSchreiben);
    datei.schreibe(*fund.position, satz);
}
