/*
 * Maintains the link between a person's number and a picture name, and checks the directory and
 * names used for it. Writing and deleting touch only the ZusatzInfo store, while the test for an
 * existing reference also looks into BilderInfo. The stores are opened anew for each operation
 * from the current StammPfad and StammExt of LigaControl, so a call acts on the league that is set
 * at that moment. The functions choose the store method by Personenart; a new kind of person needs
 * a case in each of those switches.
 */
#include "players/PersonenBild.h"

#include <QDir>

#include "core/BildLookups.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/TBilderSpezialClass.h"
#include "core/TLigaControl.h"
#include "core/TSeparateDatenClass.h"
#include "platform/Meldungen.h"

namespace {

// The answer of the stores that BildReferenzVorhanden takes as "no reference".
const QString KeinBild = QStringLiteral("NONE");

QString bilderWort(Personenart art) {
    switch (art) {
        case Personenart::Spieler: return QStringLiteral("Spielerbilder");
        case Personenart::Trainer: return QStringLiteral("Trainerbilder");
        case Personenart::Schiedsrichter: return QStringLiteral("Schiedsrichterbilder");
    }
    return {};
}

// Returns a fresh store object per call; nothing is cached between operations.
TSeparateDaten zusatzInfo() { return TSeparateDaten(LigaControl.StammPfad, LigaControl.StammExt.sv()); }

}  // namespace

QString BildVerzeichnisFrage(Personenart art, const QString& verzeichnis) {
    return QStringLiteral("Soll der Datenpfad für die ") + bilderWort(art) + QStringLiteral(" angelegt werden ?\r(") +
           verzeichnis + QStringLiteral(")");
}

// The three outcomes are tested in order: no directory configured, directory present, directory to
// be created. A declined question returns false without a further message, while a failed creation
// reports the path as it was configured.
bool BildVerzeichnisBereit(Personenart art, const QString& verzeichnis) {
    if (verzeichnis.trimmed().isEmpty()) {
        meldung::fehler(QStringLiteral("Für diese Liga ist kein Verzeichnis der ") + bilderWort(art) +
                        QStringLiteral(" angegeben."));
        return false;
    }
    if (pfad::verzeichnis(verzeichnis)) return true;
    if (!meldung::frageJaNein(BildVerzeichnisFrage(art, verzeichnis))) return false;
    // mkpath also creates missing parent directories. It works on the path resolved by
    // pfad::finde, not on the configured text.
    if (!QDir().mkpath(pfad::finde(verzeichnis))) {
        meldung::fehler(QStringLiteral("Das Verzeichnis ") + verzeichnis +
                        QStringLiteral(" konnte nicht angelegt werden."));
        return false;
    }
    return true;
}

// A name of exactly `maxLaenge` characters passes unchanged with an empty message. With a limit of
// 20, a name of 25 is cut to its first 20 characters, and the message states the original 25.
TGekuerzterBildname KuerzeBildname(const QString& gewaehlt, const QString& laengenText, int maxLaenge) {
    if (gewaehlt.size() <= maxLaenge) return {gewaehlt, QString()};
    return {gewaehlt.left(maxLaenge), laengenText + QString::number(gewaehlt.size()) + QStringLiteral(" Zeichen.") +
                                          QStringLiteral("\r") + QStringLiteral("Es darf jedoch maximal ") +
                                          QString::number(maxLaenge) + QStringLiteral(" Zeichen lang sein.")};
}

QString BildnameUngueltigText() {
    return QStringLiteral("Der Bildname ist kein einfacher Dateiname.\r"
                          "Er darf weder \"/\", \"\\\", \":\" noch \"..\" enthalten.");
}

std::optional<QString> BildnameFehler(const QString& bild, const QString& bildArt, int laenge) {
    // Upper-casing makes the test independent of letter case. It looks for the extension anywhere
    // in the part examined, not just at the end, so "a.jpg.x" is rejected as well.
    const QString gross = bild.toUpper().left(laenge);
    if (gross.contains(QStringLiteral(".BMP")) || gross.contains(QStringLiteral(".JPG")))
        return QStringLiteral("Bitte das \"") + bildArt + QStringLiteral("\" ohne die Datei Erweiterung angegeben.");
    // An empty name is valid here and means that no picture is given.
    if (!bild.isEmpty() && !IstEinfacherDateiname(bild)) return BildnameUngueltigText();
    return std::nullopt;
}

void SetzePersonenBild(Personenart art, std::uint16_t nummer, const QString& bild) {
    TSeparateDaten store = zusatzInfo();
    switch (art) {
        case Personenart::Spieler: store.SetzeSpielerBild(nummer, LigaControl.StammExt.sv(), bild); break;
        case Personenart::Trainer: store.SetzeTrainerBild(nummer, LigaControl.StammExt.sv(), bild); break;
        case Personenart::Schiedsrichter: store.SetzeSchiedsrichterBild(nummer, LigaControl.StammExt.sv(), bild); break;
    }
}

void LoeschePersonenBild(Personenart art, std::uint16_t nummer) {
    TSeparateDaten store = zusatzInfo();
    switch (art) {
        case Personenart::Spieler: store.LoescheSpielerBild(nummer, LigaControl.StammExt.sv()); break;
        case Personenart::Trainer: store.LoescheTrainerBild(nummer, LigaControl.StammExt.sv()); break;
        case Personenart::Schiedsrichter: store.LoescheSchiedsrichterBild(nummer, LigaControl.StammExt.sv()); break;
    }
}

QString GeloeschtOhneBildText(Personenart art) {
    const QString wer = art == Personenart::Spieler   ? QStringLiteral("Spieler")
                        : art == Personenart::Trainer ? QStringLiteral("Trainer")
                                                      : QStringLiteral("Schiedsrichter");
    // Both %1 markers are replaced by the single arg() call.
    return QStringLiteral("Der %1 wurde aus der Datenbank gelöscht, sein Eintrag in der Bildinformation aber nicht. "
                          "Ein neuer %1 mit seiner Nummer zeigt dieses Bild, bis Sie in dessen Daten ein anderes "
                          "wählen oder das Bild entfernen.")
        .arg(wer);
}

// The person's record is already gone when this runs, so a failure cannot undo the deletion. The
// error is therefore thrown again with the same file and reason, extended by what the leftover
// entry means for the user. Exceptions other than IoFehler pass through unchanged.
void LoescheBildDesGeloeschten(Personenart art, std::uint16_t nummer) {
    try {
        LoeschePersonenBild(art, nummer);
    } catch (const IoFehler& fehler) {
        throw IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\r") + GeloeschtOhneBildText(art));
    }
}

// Two combinations deliberately touch no store: `separat` with a blank name leaves an existing
// entry as it is, and no `separat` without an earlier reference has nothing to remove. Since
// `hatteReferenz` decides about the removal, the caller must determine it before the save.
void AktualisiereBildReferenz(Personenart art, std::uint16_t nummer, bool separat, const QString& bild,
                              bool hatteReferenz) {
    if (separat && !bild.trimmed().isEmpty()) {
        SetzePersonenBild(art, nummer, bild);
    } else if (!separat && hatteReferenz) {
        LoeschePersonenBild(art, nummer);
    }
}

bool BildReferenzVorhanden(Personenart art, std::uint16_t nummer) {
    // Starting with "no picture" lets the BilderInfo lookup run in both cases: when ZusatzInfo is
    // not available and when it has no entry for the number. A name found in ZusatzInfo ends the
    // search.
    QString name = KeinBild;
    if (DatenVerfuegbarkeit[VerfuegbarZusatzInfo]) {
        const TSeparateDaten store = zusatzInfo();
        const std::string_view ext = LigaControl.StammExt.sv();
        switch (art) {
            case Personenart::Spieler: name = store.SpielerBild(nummer, ext); break;
            case Personenart::Trainer: name = store.TrainerBild(nummer, ext); break;
            case Personenart::Schiedsrichter: name = store.SchiedsrichterBild(nummer, ext); break;
        }
    }
    if (name == KeinBild) {
        const TBilderSpezial store(LigaControl.StammPfad, LigaControl.StammExt.sv());
        switch (art) {
            case Personenart::Spieler: name = store.SpielerBild(nummer); break;
            case Personenart::Trainer: name = store.TrainerBild(nummer); break;
            case Personenart::Schiedsrichter: name = store.SchiedsrichterBild(nummer); break;
        }
    }
    return name != KeinBild;
}
