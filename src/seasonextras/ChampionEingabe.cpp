/*
 * Checks the champion editor's input and writes it to the store as a title entry plus an optional
 * remark entry. EingabePruefen has to run first, since the two save functions look for nothing but
 * a year that is already taken. Both build the remark before the title, because the title carries
 * a flag saying whether a remark exists. A blank remark record, recognised by its empty Jahr,
 * stands for "no remark" throughout.
 */
#include "seasonextras/ChampionEingabe.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/TMannschaft.h"
#include "core/VereinsLookups.h"

namespace {

// Builds the title record from a blank entry. `vonHand` is 1 for a new title and the old record's
// value for a change; `mitBemerkung` must agree with the remark stored alongside.
TChampionEintrag baueTitel(char titelart, const TChampionEingabe& e, std::uint8_t vonHand, bool mitBemerkung) {
    TChampionEintrag t = TNationaleChampion::LeererEintrag();
    t.Satzart = 'S';
    t.Titelart = titelart;
    t.VonHand = vonHand;
    t.Jahr.setQ(e.Jahr);
    t.Verein = VereinsNummerVonName(e.Verein);
    // The name is kept as text, cut to 30 characters, when no club number was found; otherwise the
    // number alone identifies the club.
    if (t.Verein == 0) t.Name.setQ(e.Verein.left(30));
    t.Wappen.setQ(e.Wappen);
    t.Mannschaftsfoto.setQ(e.Foto);
    t.Double = e.Double ? 1 : 0;
    t.HatBemerkung = mitBemerkung ? 1 : 0;
    return t;
}

TChampionBemerkung baueBemerkung(char titelart, const TChampionEingabe& e) {
    TChampionBemerkung b = TNationaleChampion::LeererEintrag2();
    const QString text = e.Bemerkung.trimmed();
    // A remark of nothing but blanks returns the blank record. Its empty Jahr is what the callers
    // test, so Jahr must not be set before this point.
    if (text.isEmpty()) return b;
    b.Satzart = 'I';
    b.Titelart = titelart;
    b.Jahr.setQ(e.Jahr);
    b.Bemerkung.setQ(text.left(200));
    return b;
}

TChampionFehler doppelt(const QString& jahr, const QString& modus) {
    return {QStringLiteral("Für die Saison / Jahr ") + jahr + QStringLiteral(" ist bereits ein ") + modus +
                QStringLiteral(" vorhanden."),
            ChampionFeld::Jahr};
}

bool jahrBelegt(TNationaleChampion& store, char titelart, const QString& jahr) {
    // The filter has to be set before the search, so that a title of another kind in the same year
    // does not count as taken. It is not reset afterwards.
    store.FilterArt(QString(QChar(titelart)));
    return !store.Suche(jahr).Jahr.empty();
}

}  // namespace

std::vector<TVereinsWahl> LadeVereinsliste(const TNationaleChampion& store) {
    std::vector<TVereinsWahl> liste;
    for (const TMannschaft& m : Mannschaften) {
        if (!m.Name.empty()) liste.push_back({m.Name.q(), m.Wappen.q()});
    }
    for (std::uint16_t i = 1; i <= store.Anzahl(); ++i) {
        const TChampionEintrag e = store.Eintrag(i);
        // A name written in the title wins over the name belonging to its club number; a title
        // that yields neither is skipped.
        const QString name = !e.Name.q().trimmed().isEmpty() ? e.Name.q() : VereinsName(e.Verein);
        if (name.isEmpty()) continue;
        // The club file was read first, so for a name found in both places its crest stays and the
        // title's crest is ignored.
        if (std::none_of(liste.begin(), liste.end(), [&](const TVereinsWahl& w) { return w.Name == name; })) {
            liste.push_back({name, e.Wappen.q()});
        }
    }
    // Comparing the Windows-1252 bytes puts umlauts behind all plain letters: "Ö" is 0xD6, "Z" is
    // 0x5A.
    auswahlSortiere(liste, [](const TVereinsWahl& a, const TVereinsWahl& b) { return cp1252::vonQString(a.Name) < cp1252::vonQString(b.Name); });
    return liste;
}

std::optional<TChampionFehler> EingabePruefen(const TChampionEingabe& e) {
    if (e.Jahr.trimmed().isEmpty()) return TChampionFehler{QStringLiteral("Bitte geben Sie eine Saison / Jahr ein."), ChampionFeld::Jahr};
    if (!SaisonGueltig(e.Jahr)) return TChampionFehler{QStringLiteral("Fehlerhafte Saison / Jahr eingabe."), ChampionFeld::Jahr};
    if (e.Verein.trimmed().isEmpty()) return TChampionFehler{QStringLiteral("Bitte wählen Sie eine Verein aus."), ChampionFeld::Verein};
    // Upper case makes the test catch "team.jpg" as well as "TEAM.JPG". The extension is refused
    // wherever it stands in the name, not just at the end.
    const QString foto = e.Foto.toUpper();
    if (foto.contains(QStringLiteral(".BMP")) || foto.contains(QStringLiteral(".JPG"))) {
        return TChampionFehler{QStringLiteral("Bitte das \"Mannschaftsfoto\" ohne die Datei Erweiterung angegeben."), ChampionFeld::Foto};
    }
    // Crest and photo are optional: an empty field passes, a filled one must be a bare file name.
    if (!e.Wappen.isEmpty() && !IstEinfacherDateiname(e.Wappen)) {
        return TChampionFehler{QStringLiteral("Das Vereinswappen muss ein Dateiname ohne Verzeichnis sein."), ChampionFeld::Wappen};
    }
    if (!e.Foto.isEmpty() && !IstEinfacherDateiname(e.Foto)) {
        return TChampionFehler{QStringLiteral("Das Mannschaftsfoto muss ein Dateiname ohne Verzeichnis sein."), ChampionFeld::Foto};
    }
    return std::nullopt;
}

std::optional<TChampionFehler> SpeichereNeu(TNationaleChampion& store, char titelart, const QString& modus,
                                            const TChampionEingabe& eingabe) {
    // Checked before anything is written, so a refusal leaves the store's entries as they were.
    if (jahrBelegt(store, titelart, eingabe.Jahr)) return doppelt(eingabe.Jahr, modus);
    const TChampionBemerkung bemerkung = baueBemerkung(titelart, eingabe);
    store.Hinzufuegen(baueTitel(titelart, eingabe, 1, !bemerkung.Jahr.empty()));
    store.BemerkungHinzufuegen(bemerkung);
    return std::nullopt;
}

std::optional<TChampionFehler> SpeichereAenderung(TNationaleChampion& store, char titelart, const QString& modus,
                                                  const TChampionEintrag& alt, const TChampionBemerkung& altBemerkung,
                                                  const TChampionEingabe& eingabe) {
    // An unchanged year skips the check, because the search would find the very title being edited
    // and refuse it.
    if (eingabe.Jahr != alt.Jahr.q() && jahrBelegt(store, titelart, eingabe.Jahr)) return doppelt(eingabe.Jahr, modus);
    const TChampionBemerkung bemerkung = baueBemerkung(titelart, eingabe);
    store.TitelErsetzen(alt, baueTitel(titelart, eingabe, alt.VonHand, !bemerkung.Jahr.empty()));
    // Without an old remark there is nothing to replace, so the new one is added. With one, the
    // new record goes in its place, and that record is blank when the text was emptied.
    if (!altBemerkung.Jahr.empty()) {
        store.BemerkungErsetzen(altBemerkung, bemerkung);
    } else {
        store.BemerkungHinzufuegen(bemerkung);
    }
    return std::nullopt;
}
