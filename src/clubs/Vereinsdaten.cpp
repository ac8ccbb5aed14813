/*
 * Carries a club's master data between its record and the fields of an input form. A record is
 * turned into fields, the edited fields are checked against the whole list, and accepted fields
 * are written back to the record found by the old name. Writing does not check again, so the check
 * has to come first. The crest fields change roles on the way: the form holds the earlier crest
 * first, the record keeps the current one in Wappen.
 */
#include "clubs/Vereinsdaten.h"

#include "core/BildLookups.h"
#include "core/DatumRoutinen.h"
#include "core/NamenVergleich.h"
#include "core/VereinsLookups.h"

QStringList SortierteVereinsnamen() {
    QStringList namen;
    for (const TMannschaft& m : Mannschaften) {
        // The first empty name ends the list; records behind it are not read.
        if (m.Name.empty()) break;
        namen << m.Name.q();
    }
    SortiereNamen(namen);
    return namen;
}

namespace {

// Marks a missing crest in the record; the form shows an empty field instead.
const char* const KeinWappen = "NONE";

// Upper-casing first lets "abc.bmp" and "abc.Bmp" both count as having the extension.
bool endetAufBmp(const QString& wappen) { return wappen.toUpper().left(15).endsWith(QStringLiteral(".BMP")); }

TMannschaft* vereinMitName(TMannschaftsListe& liste, const QString& name) {
    for (TMannschaft& m : liste) {
        if (!m.Name.empty() && m.Name.q() == name) return &m;
    }
    return nullptr;
}

}  // namespace

VereinsdatenFelder FelderAusVerein(const TMannschaft& verein) {
    VereinsdatenFelder f;
    f.alterName = verein.Name.q();
    f.name = verein.Name.q();
    f.wappen = verein.Wappen == KeinWappen ? QString() : verein.Wappen.q();
    // An old crest means that a change is recorded. With AltesWappen "ALT" and Wappen "NEU" the
    // form gets "ALT" as crest and "NEU" as new crest, which is the arrangement
    // UebernehmeVereinsdaten reverses.
    if (!(verein.AltesWappen == KeinWappen)) {
        f.wappen = verein.AltesWappen.q();
        f.neuesWappen = verein.Wappen.q();
        f.wappenAbSaison = verein.WappenAbSaison.q();
    }
    return f;
}

// Stops at the first failing rule and returns its message with the field it concerns.
VereinsdatenPruefung PruefeVereinsdaten(const VereinsdatenFelder& f, const TMannschaftsListe& liste) {
    using F = VereinsdatenFeld;
    auto fehler = [](const QString& text, F feld) { return VereinsdatenPruefung{false, text, feld}; };
    const QString bmp = QStringLiteral("Bitte das Vereinswappen ohne die Datei Erweiterung \".BMP\" angegeben.");
    const QString pfadZeichen =
        QStringLiteral("Der Name des Vereinswappens darf weder \"/\", \"\\\", \":\" noch \"..\" enthalten.");
    if (f.alterName.isEmpty()) return fehler(QStringLiteral("Bitte wählen Sie den alten Mannschaftsnamen aus."), F::ComboBox1);
    if (f.name.trimmed().isEmpty()) return fehler(QStringLiteral("Bitte den neuen Mannschaftsnamen eingeben."), F::Edit1);
    // Another club of the same key would make every lookup by name ambiguous.
    const QString schluessel = Suchschluessel(f.name);
    // The club's own record is left out by its old name, so a changed spelling that yields the
    // same key is still accepted.
    for (const TMannschaft& m : liste) {
        if (!m.Name.empty() && m.Name.q() != f.alterName && Suchschluessel(m.Name.q()) == schluessel) {
            return fehler(QStringLiteral("Der Name %1 gehört schon zu einer anderen Mannschaft.").arg(f.name), F::Edit1);
        }
    }
    if (endetAufBmp(f.wappen)) return fehler(bmp, F::Edit2);
    if (!f.wappen.isEmpty() && !IstEinfacherDateiname(f.wappen)) return fehler(pfadZeichen, F::Edit2);
    // New crest and season belong together: both empty means no change of crest, and from here on
    // each one is required.
    if (f.neuesWappen.isEmpty() && f.wappenAbSaison.isEmpty()) return {};
    if (f.neuesWappen.isEmpty()) return fehler(QStringLiteral("Bitte ein neues Vereinswappen eingeben."), F::Edit3);
    if (endetAufBmp(f.neuesWappen)) return fehler(bmp, F::Edit3);
    if (!IstEinfacherDateiname(f.neuesWappen)) return fehler(pfadZeichen, F::Edit3);
    if (f.wappenAbSaison.isEmpty()) return fehler(QStringLiteral("Bitte geben Sie einen Saison ein."), F::Edit4);
    if (!SaisonGueltig(f.wappenAbSaison)) return fehler(QStringLiteral("Fehlerhafte Saison eingabe."), F::Edit4);
    return {};
}

// Returns false and leaves the list untouched when no record has the old name.
bool UebernehmeVereinsdaten(const VereinsdatenFelder& f, TMannschaftsListe& liste) {
    TMannschaft* m = vereinMitName(liste, f.alterName);
    if (!m) return false;
    m->Name.setQ(f.name);
    // Resetting first means that an emptied form field also removes the stored crest or season.
    m->Wappen = KeinWappen;
    m->AltesWappen = KeinWappen;
    m->WappenAbSaison.clear();
    if (!f.wappen.isEmpty()) m->Wappen.setQ(f.wappen.toUpper());
    if (!f.neuesWappen.isEmpty()) {
        // The current crest must be copied before the next line overwrites it.
        m->AltesWappen = m->Wappen;
        m->Wappen.setQ(f.neuesWappen.toUpper());
        m->WappenAbSaison.setQ(f.wappenAbSaison);
    }
    return true;
}
