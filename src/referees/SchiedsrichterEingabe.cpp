/*
 * Helper functions for entering a referee: picture name and picture file, headings and button
 * texts for dates, and the remark in its stored and its edited form. They keep no state, but the
 * picture functions read the picture directory from the global LigaControl. The two remark
 * functions are counterparts and convert line breaks in opposite directions.
 */
#include "referees/SchiedsrichterEingabe.h"

#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"

namespace schiri {

namespace {

constexpr qsizetype MaxBemerkung = 200;

}  // namespace

std::optional<QString> BildnameEinwand(const QString& bild) {
    return BildnameFehler(bild, QStringLiteral("Schiedsrichterbild"), MaxBildname);
}

TPersonenBildWahl BildWahl(const QString& bild, const QString& vorname, const QString& name) {
    TPersonenBildWahl wahl;
    wahl.art = Personenart::Schiedsrichter;
    wahl.verzeichnis = LigaControl.SchiedsrichterBilderPfad;
    wahl.titel = QStringLiteral("Auswahl eines Schiedsrichterbild");
    wahl.bildname = bild;
    // Without a name there is nobody to mention, so the hint stays empty.
    wahl.hinweis = name.isEmpty() ? QString()
                                  : QStringLiteral("Schiedsrichterbild für ") + vorname + u' ' + name +
                                        QStringLiteral(" auswählen.");
    wahl.laengenText = QStringLiteral("Das ausgewählte Bild hat eine länge von ");
    wahl.maxLaenge = MaxBildname;
    return wahl;
}

QString BildDatei(const QString& bild) {
    // Without a configured directory there is nothing to search.
    if (LigaControl.SchiedsrichterBilderPfad.isEmpty()) return {};
    const QString datei = BildDateiJpgOderBmp(LigaControl.SchiedsrichterBilderPfad, bild);
    // Only a path that exists as a file is returned; otherwise the result is empty.
    return !datei.isEmpty() && pfad::istDatei(datei) ? datei : QString();
}

QString DatumsUeberschrift(const QString& vorname, const QString& name) {
    return vorname.isEmpty() ? name : vorname + u' ' + name;
}

QString KnopfAusDatum(const QString& datum, const QString& maske) {
    // `maske` describes how `datum` is written: with TTMMJJJJ, "05031970" becomes "05.03.1970".
    return datum.isEmpty() ? KeinDatum : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), maske, datum);
}

QString BemerkungFuerSatz(const QString& text) {
    QString gespeichert = text;
    // Existing pairs are reduced first, otherwise their "\n" would gain a second "\r".
    gespeichert.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
    // Cut after the conversion, because each break takes two characters. 199 letters and a break
    // make 201, are cut to 200 and then lose the leftover "\r".
    gespeichert.truncate(MaxBemerkung);
    if (gespeichert.endsWith(u'\r')) gespeichert.chop(1);  // no line break cut in half
    return gespeichert;
}

QString BemerkungAusSatz(const QString& gespeichert) {
    QString text = gespeichert;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace schiri
