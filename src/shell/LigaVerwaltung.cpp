/*
 * Checks, stores and deletes leagues for the windows that create, change and remove them. Input
 * first passes PruefeNeueLiga or PruefeLigaAenderung, which return the first violation with its
 * number, message and the field to focus; only then is the global LigaListe touched. A
 * Ligasicherung taken before the change gives list and count back when the index cannot be written
 * or the extension cannot be switched. Files on disk belong to a league through its extension,
 * LigaExt, while StammExt holds the extension of the league whose club and person files it uses.
 */
#include "shell/LigaVerwaltung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <tuple>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/LigaLookups.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"

const QString EigeneDateienEintrag = QStringLiteral("-- eigene Dateien erstellen --");

QString PfadZuLangText() {
    return QStringLiteral("Der ausgewählte Datenpfad ist zu lang.\rEs sind maximal %1 Zeichen erlaubt.")
        .arg(MaxGespeicherterPfad);
}

// Only the first character of the chosen entry is stored (see klassenBuchstabe): "C - Junioren"
// becomes 'C' and "Unbekannt" becomes 'U'. The entries must therefore keep different first
// letters.
QStringList JuniorenKlassen() {
    QStringList klassen;
    for (char c = 'A'; c <= 'G'; ++c) klassen << QString(QChar(c)) + QStringLiteral(" - Junioren");
    klassen << QStringLiteral("Unbekannt");
    return klassen;
}

namespace {

using meldung::Art;

const QString KeineFreieErweiterung = QStringLiteral(
    "Es ist keine Datei Erweiterung von 001 bis 499 mehr frei.\rDie Liga kann nicht angelegt werden.");

const QString ProgrammverzeichnisText = QStringLiteral(
    "Bitte geben Sie ein Datenverzeichnis für die Liga an.\rDas Verzeichnis sollte unterhalb des Fedrano "
    "Verzeichnis\rliegen.");

// Text made only of blanks counts as empty.
bool leer(const QString& text) { return text.trimmed().isEmpty(); }

// A bitmap name typed with its extension: upper-cased and cut to 20 characters it ends in ".BMP".
bool endetAufBmp(const QString& name) { return name.toUpper().left(20).endsWith(QStringLiteral(".BMP")); }

// A typed directory whose drive exists and that names a directory here at all.
bool laufwerkOk(const QString& text) { return LaufwerkGueltig(text) && !VonZPfad(text).isEmpty(); }

// A directory in one comparable form: native, cleaned, ending in "/".
QString vergleichsPfad(const QString& verzeichnis) {
    const QString nativ = VonZPfad(verzeichnis);
    return nativ.isEmpty() ? QString() : pfad::mitTrenner(QDir::cleanPath(nativ));
}

// Both sides are cleaned and end in one separator, so a different spelling, case or a detour
// through ".." still counts as the program directory. A text that names no directory here gives an
// empty path and does not match.
bool istProgrammverzeichnis(const QString& text) {
    return vergleichsPfad(text).compare(pfad::mitTrenner(QDir::cleanPath(BasisPfad)), Qt::CaseInsensitive) == 0;
}

// Appends the final separator the directory lacks: "/" to a native path, "\" to any other.
void mitEndtrenner(QString& verzeichnis) {
    if (verzeichnis.endsWith(u'\\') || verzeichnis.endsWith(u'/')) return;
    verzeichnis += verzeichnis.startsWith(u'/') ? u'/' : u'\\';
}

// Leagues are numbered from 1; element 0 of the list is no league. The index is not checked here,
// so callers must keep it within 1 to anzahl().
const TLiga& liga(int index) { return LigaListe[static_cast<std::size_t>(index)]; }
int anzahl() { return static_cast<int>(LigenInListe()); }

// The first league other than `ausser` holding the extension (compared as texts); 0 when none.
int ligaMitErweiterung(const QString& ext, int ausser) {
    // Passing 0 as `ausser` leaves out no league, since the numbering starts at 1. The comparison
    // as texts means that "7" and "007" are different extensions.
    for (int i = 1; i <= anzahl(); ++i)
        if (i != ausser && liga(i).LigaExt.q() == ext) return i;
    return 0;
}

// The trophy checks of both windows, numbered from `erste`.
std::optional<Ablehnung> pruefePokale(const LigaFelder& e, int erste) {
    // Uses ten numbers in a row, `erste` to `erste` + 9: 18 to 27 for a new league, 15 to 24 for a
    // changed one. Adding a check here means moving the numbers that the callers use after it.
    const QString jahr = QStringLiteral("Die Eingabe muß eine 4stellige Jahreszahl sein.");
    const QString jahrFehlt = QStringLiteral("Eingabe der 4stelligen Jahreszahl fehlt.");
    if (endetAufBmp(e.meisterpokal))
        return Fehlerablehnung(erste,
                               QStringLiteral("Bitte Meisterpokal/Meisterschale ohne die Datei Erweiterung \".BMP\" "
                                              "eingegeben."),
                               "Edit8");
    if (endetAufBmp(e.neuerMeisterpokal))
        return Fehlerablehnung(erste + 1,
                               QStringLiteral("Neuer Meisterpokal/Meisterschale ohne die Datei Erweiterung "
                                              "\".BMP\" eingegeben."),
                               "Edit9");
    // A new picture and the year from which it applies belong together: both given or both left
    // blank. The year's form is tested first, so a malformed year is reported as such even when
    // the picture is missing too.
    if (!leer(e.neuerMeisterpokalAb) && !SaisonGueltig(e.neuerMeisterpokalAb))
        return Fehlerablehnung(erste + 2, jahr, "Edit10");
    if (!leer(e.neuerMeisterpokal) && leer(e.neuerMeisterpokalAb))
        return Fehlerablehnung(erste + 3, jahrFehlt, "Edit10");
    if (!leer(e.neuerMeisterpokalAb) && leer(e.neuerMeisterpokal))
        return Fehlerablehnung(erste + 4,
                               QStringLiteral("Bei der Eingabe \"Ab dem Jahr\" muß ein neues Bild von dem "
                                              "Meisterpokal/Meisterschale eingegeben werden."),
                               "Edit9");
    if (endetAufBmp(e.pokalsiegerpokal))
        return Fehlerablehnung(erste + 5,
                               QStringLiteral("Bitte das Bitmap des Pokalsieger Pokal ohne die Datei "
                                              "Erweiterung \"BMP\" eingegeben."),
                               "Edit11");
    // The same pairing rule for the cup winner's trophy.
    if (!leer(e.neuerPokalsiegerpokalAb) && !SaisonGueltig(e.neuerPokalsiegerpokalAb))
        return Fehlerablehnung(erste + 6, jahr, "Edit13");
    if (!leer(e.neuerPokalsiegerpokal) && leer(e.neuerPokalsiegerpokalAb))
        return Fehlerablehnung(erste + 7, jahrFehlt, "Edit13");
    if (!leer(e.neuerPokalsiegerpokalAb) && leer(e.neuerPokalsiegerpokal))
        return Fehlerablehnung(erste + 8,
                               QStringLiteral("Bei der Eingabe \"Ab dem Jahr\" muß ein neues Bild vom Pokal für "
                                              "den Pokalsieger eingegeben werden."),
                               "Edit12");
    if (endetAufBmp(e.neuerPokalsiegerpokal))
        return Fehlerablehnung(erste + 9,
                               QStringLiteral("Neues Pokal Bitmap ohne die Datei Erweiterung \".BMP\" "
                                              "eingegeben."),
                               "Edit12");
    return std::nullopt;
}

// The extension checks of both windows (`ausser`: the league being changed).
std::optional<Ablehnung> pruefeErweiterung(const LigaFelder& e, int erste, int ausser) {
    // A hidden extension field is not judged; its content must not block saving with a message
    // about a field the user cannot see.
    if (!e.erweiterungSichtbar) return std::nullopt;
    if (leer(e.ext))
        return Fehlerablehnung(erste, QStringLiteral("Bitte geben Sie die Datei Erweiterung für die Liga ein."),
                               "Edit7");
    if (!ErweiterungGueltig(e.ext))
        return Fehlerablehnung(erste + 1, QStringLiteral("Die Datei Erweiterung muß nummerich sein."), "Edit7");
    // The league being changed is left out through `ausser`, otherwise keeping its own extension
    // would be refused as taken.
    if (const int andere = ligaMitErweiterung(e.ext, ausser))
        return Fehlerablehnung(erste + 2,
                               QStringLiteral("Die Datei Erweiterung \"") + e.ext +
                                   QStringLiteral("\" ist bereits für \rdie Liga ") + liga(andere).LigaName.q() +
                                   QStringLiteral(" vergeben."),
                               "Edit7");
    return std::nullopt;
}

// A directory whose stored form does not fit its field.
std::optional<Ablehnung> pruefePfadlaengen(const LigaFelder& e, int nummer) {
    const std::pair<const QString*, const char*> felder[] = {{&e.datenPfad, "Edit2"},
                                                             {&e.spielerBilderPfad, "Edit3"},
                                                             {&e.schiedsrichterBilderPfad, "Edit4"},
                                                             {&e.trainerBilderPfad, "Edit5"},
                                                             {&e.championBilderPfad, "Edit6"}};
    // An empty directory passes, because its stored form is an empty text and not a missing value.
    // Whether a directory may be empty is decided by the other checks.
    for (const auto& [text, fokus] : felder)
        if (!GespeicherterPfad(*text)) return Fehlerablehnung(nummer, PfadZuLangText(), fokus);
    return std::nullopt;
}

// Items 0, 1 and 2 give 'M', 'A' and 'Q'. Anything else, such as -1 for no choice, gives 0, which
// SpeichereLigaAenderung takes as "leave the stored mode alone".
char saisonendeBuchstabe(int item) {
    static constexpr char buchstaben[] = {'M', 'A', 'Q'};
    return item >= 0 && item <= 2 ? buchstaben[item] : '\0';
}

// The first character of the chosen class item (0 when none).
char klassenBuchstabe(const QString& klasse) {
    return klasse.isEmpty() ? '\0' : cp1252::vonQChar(klasse.at(0));
}

QString gross(const QString& text) { return text.toUpper(); }

// The stored form of a directory field that has passed the checks.
QString gespeichert(const QString& text) { return GespeicherterPfad(text).value_or(QString()); }

// Writes what both windows have in common. LigaExt, StammExt, SaisonendeModus and
// SaisonOeffnenUnterdruecken are left to the callers. The paths must have passed pruefePfadlaengen
// before: one that cannot be stored would end up empty here without a message.
void setzeGemeinsameFelder(TLiga& l, const LigaFelder& e) {
    l.LigaName.setQ(e.name);
    l.LandKuerzel.setQ(e.landKuerzel);
    l.DatenPfad.setQ(gespeichert(e.datenPfad));
    l.SpielerBilderPfad.setQ(gespeichert(e.spielerBilderPfad));
    l.SchiedsrichterBilderPfad.setQ(gespeichert(e.schiedsrichterBilderPfad));
    l.TrainerBilderPfad.setQ(gespeichert(e.trainerBilderPfad));
    l.ChampionBilderPfad.setQ(gespeichert(e.championBilderPfad));
    l.FrauenLiga = e.frauenLiga ? 1 : 0;
    l.JuniorenLiga = e.juniorenLiga ? 1 : 0;
    l.JuniorenKlasse = klassenBuchstabe(e.juniorenKlasse);
    l.MeisterpokalBitmap.setQ(gross(e.meisterpokal));
    l.NeuerMeisterpokalBitmap.setQ(gross(e.neuerMeisterpokal));
    l.NeuerMeisterpokalAb.setQ(e.neuerMeisterpokalAb);
    l.PokalsiegerpokalBitmap.setQ(gross(e.pokalsiegerpokal));
    l.NeuerPokalsiegerpokalBitmap.setQ(gross(e.neuerPokalsiegerpokal));
    l.NeuerPokalsiegerpokalAb.setQ(e.neuerPokalsiegerpokalAb);
}

// The league list and count, kept to be given back when the index cannot be written.
struct Ligasicherung {
    std::vector<TLiga> liste = LigaListe;
    std::uint16_t anzahl = AnzahlLigen;
    // Replaces the whole list, so references and iterators into LigaListe taken before must not be
    // used afterwards. The copy is made when the object is created, which therefore has to happen
    // before the first change.
    void zurueck() const {
        LigaListe = liste;
        AnzahlLigen = anzahl;
    }
};

// Writes the index; on failure tells the file layer's error and gives the list back.
bool schreibeIndex(const Ligasicherung& sicherung) {
    // Failure comes in two forms: false, reported as a missing program directory, and an IoFehler
    // with its own message. Both end at the restore below, so the list in memory does not keep a
    // change that the user was told had failed.
    try {
        if (SpeichereLigaDat()) return true;
        meldung::fehler(IoFehler(BasisPfad + QStringLiteral("LIGA.DAT"),
                                 QStringLiteral("Das Programmverzeichnis ist nicht vorhanden."))
                            .meldung());
    } catch (const IoFehler& e) {
        meldung::fehler(e.meldung());
    }
    sicherung.zurueck();
    return false;
}

// The root "/" keeps its separator, since the text is not shortened below one character.
QString ohneTrenner(const QString& p) {
    QString s = QDir::cleanPath(p);
    while (s.size() > 1 && s.endsWith(u'/')) s.chop(1);
    return s;
}

// Both paths must come without a final separator. For the base "/a/b" the path "/a/b/c" lies below
// it, while "/a/b" itself and "/a/bc" do not; the added "/" is what rules out the latter.
bool strengDarunter(const QString& p, const QString& basis) {
    return p.size() > basis.size() + 1 && p.startsWith(basis + u'/');
}

// Whether the (native) directory exists or can be created: the nearest part of its path that
// exists is a directory, and one that may be written to when the directory itself is missing.
bool verzeichnisAnlegbar(const QString& verzeichnis) {
    if (verzeichnis.isEmpty()) return false;
    const QString ziel = pfad::finde(ohneTrenner(verzeichnis));
    QFileInfo teil(ziel);
    // Climbs to the nearest existing part: if only "/data" exists, "/data/x/y" is followed up
    // through "/data/x" to "/data". A link with a missing target counts as not existing, so it is
    // asked for separately; the climb stops there and the directory test below refuses it.
    while (!teil.exists() && !teil.isSymLink()) {
        const QFileInfo eltern(teil.absolutePath());
        // A path that is its own parent is a root. When even that does not exist, the climb would
        // go on forever without this exit.
        if (eltern.absoluteFilePath() == teil.absoluteFilePath()) return false;
        teil = eltern;
    }
    if (!teil.isDir()) return false;
    // If the climb never moved, the directory is already there and is accepted without asking for
    // write permission; otherwise the existing parent must be writable for the missing parts to be
    // created.
    return teil.absoluteFilePath() == QFileInfo(ziel).absoluteFilePath() || teil.isWritable();
}

// A data directory below a regular file (or below a directory that cannot be written to) is
// refused before anything is written: its first season could never be stored.
std::optional<Ablehnung> pruefeDatenverzeichnis(const LigaFelder& e, int nummer) {
    if (verzeichnisAnlegbar(VonZPfad(gespeichert(e.datenPfad)))) return std::nullopt;
    return Fehlerablehnung(nummer,
                           QStringLiteral("Das Datenverzeichnis kann nicht angelegt werden:\r") + e.datenPfad +
                               QStringLiteral("\r\rBitte geben Sie einen anderen Datenpfad an."),
                           "Edit2");
}

}  // namespace

// Compares search keys instead of the raw names, so two names count as the same when
// Suchschluessel makes them equal. `ausser` lets a league keep its own name.
bool LigaNameVorhanden(const QString& name, int ausser) {
    const QString schluessel = Suchschluessel(name);
    for (int i = 1; i <= anzahl(); ++i)
        if (i != ausser && Suchschluessel(liga(i).LigaName.q()) == schluessel) return true;
    return false;
}

// Returns at the first violation, so the order decides which message the user sees. The input is
// not only read: datenPfad gets its final separator here, and the caller shows and stores that
// form.
std::optional<Ablehnung> PruefeNeueLiga(LigaNeuEingabe& e) {
    if (leer(e.name)) return Fehlerablehnung(1, QStringLiteral("Bitte geben Sie den Namen der Liga ein."), "Edit1");
    if (leer(e.datenPfad))
        return Fehlerablehnung(2, QStringLiteral("Bitte geben Sie einen Ausgabepfad für die Daten an."), "Edit2");
    if (!laufwerkOk(e.datenPfad))
        return Fehlerablehnung(3, QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe."), "Edit2");
    if (e.juniorenLiga && e.juniorenKlasse.isEmpty())
        return Fehlerablehnung(4, QStringLiteral("Bitte eine Junioren Bereich auswählen."), "ComboBox3");
    // Done after the drive check and before the two comparisons that follow, so that these see the
    // path with its final separator.
    mitEndtrenner(e.datenPfad);
    if (istProgrammverzeichnis(e.datenPfad)) return Fehlerablehnung(6, ProgrammverzeichnisText, "Edit2");
    const std::string belegt = LigaNameVonPfad(e.datenPfad);
    if (!belegt.empty())
        return Fehlerablehnung(7,
                               QStringLiteral("Das Datenverzeichnis ist bereits für die Liga \r") +
                                   cp1252::zuQString(belegt) +
                                   QStringLiteral(" vergeben.\r\rBitte vergeben Sie einen anderen Datenpfad."),
                               "Edit2");
    const std::tuple<const QString*, const char*, QString> bilder[] = {
        {&e.spielerBilderPfad, "Edit3",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe \rvom Spieler Bitmap Datenpfad.")},
        {&e.schiedsrichterBilderPfad, "Edit4",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe\rvom Schiedsrichter Bitmap Datenpfad.")},
        {&e.trainerBilderPfad, "Edit5",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe\rvom Trainer Bitmap Datenpfad.")},
        {&e.championBilderPfad, "Edit6",
         QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe \rdes Datenpfad für die Champions Bilder.")}};
    // The number rises even for a path that is left empty, so each picture directory keeps its
    // own: 8 for players, 9 for referees, 10 for trainers and 11 for champions.
    int nummer = 8;
    for (const auto& [text, fokus, meldung] : bilder) {
        if (!text->isEmpty() && !laufwerkOk(*text)) return Fehlerablehnung(nummer, meldung, fokus);
        ++nummer;
    }
    if (e.land.isEmpty())
        return Fehlerablehnung(12, QStringLiteral("Bitte wählen Sie ein Land für die Liga aus."), "ComboBox1");
    // Built directly because a duplicate name is shown as information, not as an error.
    if (LigaNameVorhanden(e.name))
        return Ablehnung{13, QStringLiteral("Die ") + e.name + QStringLiteral(" ist bereits vorhanden."),
                         Art::Information, QStringLiteral("Edit1")};
    if (e.saisonende < 0)
        return Fehlerablehnung(14, QStringLiteral("Bitte Landesmeister, Aufsteiger oder Qualifikant auswählen."),
                               "ComboBox1");
    if (auto a = pruefeErweiterung(e, 15, 0)) return a;
    if (auto a = pruefePokale(e, 18)) return a;
    // The length comes before the directory test: gespeichert turns a path that cannot be stored
    // into an empty text, and the user would then be told that the directory cannot be created
    // instead of that the path is too long.
    if (auto a = pruefePfadlaengen(e, 28)) return a;
    return pruefeDatenverzeichnis(e, 29);
}

// Works like PruefeNeueLiga, but with its own numbers and with the league being changed left out
// of the comparisons for name, extension and directory. The range check on e.liga has to stay
// first, because later checks read that league from the list.
std::optional<Ablehnung> PruefeLigaAenderung(LigaAendernEingabe& e) {
    if (e.liga < 1 || e.liga > anzahl())
        return Fehlerablehnung(1, QStringLiteral("Bitte wählen Sie eine Liga aus."), "ComboBox1");
    if (leer(e.name))
        return Fehlerablehnung(2, QStringLiteral("Bitte geben Sie einen neuen Namen für die Liga ein."), "Edit1");
    if (e.juniorenLiga && e.juniorenKlasse.isEmpty())
        return Fehlerablehnung(3, QStringLiteral("Bitte eine Junioren Bereich auswählen."), "ComboBox4");
    if (auto a = pruefeErweiterung(e, 4, e.liga)) return a;
    if (!laufwerkOk(e.datenPfad))
        return Fehlerablehnung(7, QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe vom Datenpfad."), "Edit2");
    mitEndtrenner(e.datenPfad);
    if (istProgrammverzeichnis(e.datenPfad)) return Fehlerablehnung(9, ProgrammverzeichnisText, "Edit2");
    // Decided by the name stored so far, not by the one just typed. For a league that
    // IstAufAbstiegsrunde accepts, the data directory may be one that another league already uses.
    if (!IstAufAbstiegsrunde(liga(e.liga).LigaName.sv())) {
        const int belegt = LigaIndexVonPfad(e.datenPfad);
        // 0 means that no league uses the directory, and the league's own directory is no
        // conflict.
        if (belegt != 0 && belegt != e.liga)
            return Fehlerablehnung(10,
                                   QStringLiteral("Das Datenverzeichnis ist bereits für die Liga \r") +
                                       liga(belegt).LigaName.q() +
                                       QStringLiteral(" vergeben.\r\rBitte vergeben Sie einen anderen Datenpfad."),
                                   "Edit2");
    }
    const std::tuple<const QString*, const char*, const char*> bilder[] = {
        {&e.spielerBilderPfad, "Edit3", "Spieler"},
        {&e.schiedsrichterBilderPfad, "Edit4", "Schiedsrichter"},
        {&e.trainerBilderPfad, "Edit5", "Trainer"},
        {&e.championBilderPfad, "Edit6", "Champions"}};
    int nummer = 11;
    for (const auto& [text, fokus, art] : bilder) {
        if (!leer(*text) && !laufwerkOk(*text))
            return Fehlerablehnung(nummer,
                                   QStringLiteral("Bitte überprüfen Sie die Laufwerksangabe \rvom Datenpfad für die ") +
                                       QString::fromLatin1(art) + QStringLiteral(" Bilder."),
                                   fokus);
        ++nummer;
    }
    if (auto a = pruefePokale(e, 15)) return a;
    if (LigaNameVorhanden(e.name, e.liga))
        return Ablehnung{25, QStringLiteral("Die ") + e.name + QStringLiteral(" ist bereits vorhanden."),
                         Art::Information, QStringLiteral("Edit1")};
    if (auto a = pruefePfadlaengen(e, 26)) return a;
    return pruefeDatenverzeichnis(e, 27);
}

// Proposes the number after the highest one below 500: with 001, 007 and 612 in use the result is
// "008". Gaps are looked at only once 499 is taken, then from 498 downwards. An empty text means
// that nothing is free, which callers must handle. The scan ends at the first league without an
// extension, and extensions that are no number are skipped.
QString NeueDateiErweiterung() {
    int hoechste = 0;
    std::set<int> benutzt;
    for (int i = 1; i <= anzahl() && !liga(i).LigaExt.empty(); ++i) {
        const std::optional<int> wert = GanzzahlAusText(liga(i).LigaExt.q());
        if (!wert) continue;
        benutzt.insert(*wert);
        if (*wert < 500 && *wert > hoechste) hoechste = *wert;
    }
    int neu = 0;
    if (hoechste != 499) {
        neu = hoechste + 1;
    } else {
        for (int n = 498; n >= 1 && neu == 0; --n)
            if (!benutzt.contains(n)) neu = n;
    }
    return neu == 0 ? QString() : QStringLiteral("%1").arg(neu, 3, 10, QChar(u'0'));
}

// No value means that the entry cannot be stored; an empty entry is valid and stays empty. Callers
// have to tell the two apart.
std::optional<QString> GespeicherterPfad(const QString& eingabe) {
    if (eingabe.isEmpty()) return QString();
    QString nativ = VonZPfad(eingabe);
    if (nativ.isEmpty()) return std::nullopt;
    // An entry typed without a final separator is stored without one, so the last character of the
    // converted path is cut off. A path of a single character, the root, is left whole.
    if (!eingabe.endsWith(u'\\') && !eingabe.endsWith(u'/') && nativ.size() > 1) nativ.chop(1);
    // Only entries with a drive letter, such as "c:\liga", are upper-cased; in other paths the
    // case is kept, because there it can tell two directories apart.
    const bool laufwerk = eingabe.size() >= 2 && eingabe.at(1) == u':';
    return ZuZPfad(laufwerk ? GrossAscii(nativ) : nativ);
}

std::optional<GefundeneDaten> FindeVorhandeneDaten(const QString& verzeichnis) {
    if (verzeichnis.isEmpty() || !QFileInfo(verzeichnis).isDir()) return std::nullopt;
    const QStringList dateien =
        QDir(verzeichnis).entryList({QStringLiteral("*C.*")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    if (dateien.isEmpty()) return std::nullopt;
    // Only the first file by name is judged. From "1998C.012" come the season digits "1998" and
    // the extension "012". If this file does not fit the pattern, the directory counts as holding
    // no data, whatever follows it.
    const QString& datei = dateien.front();
    const qsizetype c = datei.indexOf(QStringLiteral("C."), 0, Qt::CaseInsensitive);
    const QString ext = datei.mid(c + 2, 3);
    if (!ErweiterungGueltig(ext) || !IstZahl(datei.left(4))) return std::nullopt;
    return GefundeneDaten{datei, ext};
}

// The result has four forms: all empty when there is nothing to take over or the user says No; an
// extension alone when the data can stay as they are; the abort mark when no extension is free; or
// a new extension together with the old one, from which SpeichereNeueLiga then renames. Nothing on
// disk is changed here.
Uebernahme VorhandeneDatenUebernehmen(const QString& verzeichnis, const QString& name) {
    const std::optional<GefundeneDaten> gefunden = FindeVorhandeneDaten(verzeichnis);
    if (!gefunden) return {};
    if (!meldung::frageJaNein(QStringLiteral("Der angegebene Datenpfad enthält bereits Daten.\rSollen diese Daten "
                                             "für die ") +
                                  name + QStringLiteral("\rübernommen werden ?"),
                              Art::Information))
        return {};
    // The extension found is free, so the files need no renaming.
    if (ligaMitErweiterung(gefunden->ext, 0) == 0) return {gefunden->ext, false, {}};
    const QString neu = NeueDateiErweiterung();
    if (neu.isEmpty()) {
        meldung::fehler(KeineFreieErweiterung);
        return {{}, true, {}};
    }
    meldung::information(QStringLiteral("Die Daten im angegebenen Datenpfad haben die Dateierweiterung ") +
                         gefunden->ext +
                         QStringLiteral(".\rDiese Erweiterung is bereits vergeben. Die Daten werden mit einer\rneuen "
                                        "Dateierweiterung ") +
                         neu + QStringLiteral(" umbenannt"));
    return {neu, false, gefunden->ext};
}

TLiga NeuerLigaSatz(const LigaNeuEingabe& e, const QString& ext, const QString& stammExt) {
    TLiga l;
    // The whole record starts as zero bytes, so fields not set here, such as
    // SaisonOeffnenUnterdruecken, have a defined value. This must come before the first field is
    // set.
    std::memset(static_cast<void*>(&l), 0, sizeof l);
    setzeGemeinsameFelder(l, e);
    l.LigaExt.setQ(ext);
    l.SaisonendeModus = saisonendeBuchstabe(e.saisonende);
    l.StammExt.setQ(stammExt);
    return l;
}

void UebernehmeLigaFelder(TLiga& l, const LigaAendernEingabe& e) {
    // Kept because the shared routine overwrites it, with an empty text when no country is chosen.
    const auto landKuerzel = l.LandKuerzel;
    setzeGemeinsameFelder(l, e);
    // A country outside the list of the window (none chosen) keeps its code.
    if (e.landKuerzel.isEmpty()) l.LandKuerzel = landKuerzel;
    l.LigaExt.setQ(e.ext.toUpper());
    l.SaisonOeffnenUnterdruecken = e.saisonOeffnenUnterdruecken ? 1 : 0;
}

// Checks the input, settles whether existing data are taken over, picks the extension, appends the
// record and then either renames the data or writes the index. On false the list is as it was
// before. `fokus` is set here only where a particular field can be corrected, not when no
// extension is free or the index cannot be written.
bool SpeichereNeueLiga(LigaNeuEingabe& e, QString& fokus) {
    if (ZeigeAblehnung(PruefeNeueLiga(e), fokus)) return false;
    const QString datenVerzeichnis = VonZPfad(gespeichert(e.datenPfad));
    const Uebernahme uebernahme = VorhandeneDatenUebernehmen(datenVerzeichnis, e.name);
    if (uebernahme.abgebrochen) {
        fokus = QStringLiteral("Edit2");
        return false;
    }
    QString ext = uebernahme.ext.left(3);
    // The order of preference is the extension of data taken over, then the one typed in a visible
    // field, then the next free number.
    if (leer(ext)) ext = e.erweiterungSichtbar && !e.ext.isEmpty() ? e.ext : NeueDateiErweiterung();
    if (ext.isEmpty()) {
        meldung::fehler(KeineFreieErweiterung);
        return false;
    }
    // The entry's position in the choice is the number of the linked league; 0 stands for files of
    // its own, so the league then refers to its own extension. Read before the list grows, while
    // anzahl() still counts the old leagues only.
    const QString stammExt = e.verknuepfung > 0 && e.verknuepfung <= anzahl() ? liga(e.verknuepfung).LigaExt.q() : ext;

    const Ligasicherung sicherung;
    // Brings the list to exactly one element more than there are leagues, so the new record lands
    // on the next number: with 3 leagues the size becomes 4 and the record gets index 4. Elements
    // beyond the count are dropped.
    LigaListe.resize(LigenInListe() + 1);
    LigaListe.push_back(NeuerLigaSatz(e, ext, stammExt));
    ++AnzahlLigen;
    if (!uebernahme.umbenanntVon.isEmpty()) {
        // The data found go over to the new extension, their references to their own league with them.
        if (const std::optional<QString> fehlerText =
                WechsleErweiterung(datenVerzeichnis, uebernahme.umbenanntVon, ext, Erweiterungsumfang::NurDasVerzeichnis,
                                   QStringLiteral("Die Liga wurde nicht angelegt."))) {
            sicherung.zurueck();
            meldung::fehler(*fehlerText);
            fokus = QStringLiteral("Edit2");
            return false;
        }
    } else if (!schreibeIndex(sicherung)) {
        return false;
    }
    meldung::information(QStringLiteral("Die ") + e.name + QStringLiteral(" wurde mit dem Land ") + e.land +
                         QStringLiteral("\rund der Dateierweiterung ") + ext + QStringLiteral(" angelegt."));
    return true;
}

// Changes the record in place after the checks. If the extension stays the same, only the index is
// written; if it changes, the files and the references of other leagues have to follow, with
// `wartebox` called with true before and false after that work. A failure on either path gives the
// old list back.
bool SpeichereLigaAenderung(LigaAendernEingabe& e, QString& fokus, const std::function<void(bool)>& wartebox) {
    if (ZeigeAblehnung(PruefeLigaAenderung(e), fokus)) return false;
    const Ligasicherung sicherung;
    TLiga& l = LigaListe[static_cast<std::size_t>(e.liga)];
    const QString altExt = l.LigaExt.q();
    UebernehmeLigaFelder(l, e);
    // Read back from the record instead of taken from the input, because the stored form is
    // upper-cased; comparing the typed text could report a change where there is none.
    const QString neuExt = l.LigaExt.q();
    // 0 means files of its own. A value below 0 or beyond the list matches neither branch and
    // leaves the link as it was.
    if (e.verknuepfung == 0) {
        l.StammExt.setQ(neuExt);
    } else if (e.verknuepfung > 0 && e.verknuepfung <= anzahl()) {
        l.StammExt = liga(e.verknuepfung).LigaExt;
    }
    if (const char modus = saisonendeBuchstabe(e.saisonende)) l.SaisonendeModus = modus;

    const bool erweiterungGeaendert = neuExt != altExt;
    if (erweiterungGeaendert) {
        // Leagues that use this league's files refer to them by its extension. When it goes from
        // 003 to 010, each StammExt of 003 becomes 010; otherwise those leagues would look for
        // files that no longer carry that name.
        for (int i = 1; i <= anzahl(); ++i)
            if (liga(i).StammExt.q() == altExt) LigaListe[static_cast<std::size_t>(i)].StammExt.setQ(neuExt);
        wartebox(true);
        const std::optional<QString> fehlerText =
            WechsleErweiterung(VonZPfad(l.DatenPfad.q()), altExt, neuExt, Erweiterungsumfang::AlleLigen,
                               QStringLiteral("Die Änderung der Datei Erweiterung wurde nicht durchgeführt."));
        wartebox(false);
        if (fehlerText) {
            sicherung.zurueck();
            meldung::fehler(*fehlerText);
            fokus = QStringLiteral("Edit7");
            return false;
        }
    } else if (!schreibeIndex(sicherung)) {
        return false;
    }
    LigaControl.FlaggenBitmap = LigaFlaggenDatei(LigaControl.LigaName.sv());
    if (erweiterungGeaendert) ClearLigaControl();
    meldung::information(QStringLiteral("Die Änderung wurde durchgeführt."));
    return true;
}

// Finds the leagues that would lose their club and person files if this one's data were deleted.
// The league itself is left out, since it normally refers to its own extension; entries without a
// name are skipped, and an index out of range gives an empty list.
std::vector<int> VerknuepfteLigen(int index) {
    std::vector<int> ligen;
    if (index < 1 || index > anzahl()) return ligen;
    const QString ext = liga(index).LigaExt.q();
    for (int i = 1; i <= anzahl(); ++i)
        if (i != index && !liga(i).LigaName.empty() && liga(i).StammExt.q() == ext) ligen.push_back(i);
    return ligen;
}

// Returns how many directories were removed; 0 means that the directory is still there or was
// none. A link is not followed. Outside the program directory just the one directory goes; inside
// it, parents left empty go as well.
int EntferneDatenverzeichnis(const QString& verzeichnis) {
    const QString p = ohneTrenner(QDir(verzeichnis).absolutePath());
    const QFileInfo info(p);
    if (info.isSymLink() || !info.isDir()) return 0;
    const QString basis = ohneTrenner(QDir(BasisPfad).absolutePath());
    // The program directory and the directories holding it are never removed.
    if (p == basis || strengDarunter(basis, p)) return 0;
    const QString kanonischeBasis = QFileInfo(basis).canonicalFilePath();
    // Inside the program directory only when the path reaches it without a link on the way.
    const bool innen = strengDarunter(p, basis) && !kanonischeBasis.isEmpty() &&
                       info.canonicalFilePath() == kanonischeBasis + p.mid(basis.size());
    int entfernt = 0;
    QString aktuell = p;
    // rmdir removes empty directories only, so the climb ends at the first one that still holds
    // something. For "/prog/a/b" it takes b, then a if that is empty, and stops before "/prog":
    // the result is 2.
    while (QDir().rmdir(aktuell)) {
        ++entfernt;
        if (!innen) break;
        aktuell = QFileInfo(aktuell).absolutePath();
        if (!strengDarunter(aktuell, basis) || QFileInfo(aktuell).isSymLink()) break;
    }
    return entfernt;
}

// Pairs each name with its position in LigaListe, which LoescheLiga expects; the positions are
// valid only until the list changes. The scan ends at the first league without a name. The stable
// sort keeps names that compare equal in list order.
std::vector<std::pair<QString, int>> LigenNachName() {
    std::vector<std::pair<QString, int>> ligen;
    for (std::size_t i = 1; i <= LigenInListe() && !LigaListe[i].LigaName.empty(); ++i)
        ligen.emplace_back(LigaListe[i].LigaName.q(), static_cast<int>(i));
    std::stable_sort(ligen.begin(), ligen.end(),
                     [](const auto& a, const auto& b) { return VergleicheNamen(a.first, b.first) < 0; });
    return ligen;
}

// True means that the league is gone from the index, even if its directory was missing or could
// not be removed; the messages tell those cases apart. All refusals come before the question, so
// the user is not asked to confirm something that is then turned down.
bool LoescheLiga(int index, bool mitDaten) {
    if (index < 1 || index > anzahl()) return false;
    // A copy, not a reference: the record is erased from the list below, while its name and path
    // are still needed afterwards.
    const TLiga geloescht = liga(index);
    const QString name = geloescht.LigaName.q();
    const QString ext = geloescht.LigaExt.q();
    // A league counts as open only when a season is loaded and both name and extension match.
    if (!LigaControl.Saison.empty() && LigaControl.LigaName.sv() == geloescht.LigaName.sv() &&
        LigaControl.LigaExt.sv() == geloescht.LigaExt.sv()) {
        meldung::fehler(QStringLiteral("Die Saison ") + LigaControl.Saison.q() + QStringLiteral(" der ") + name +
                        QStringLiteral(" ist geöffnet.\rBitte schließen Sie die Saison, bevor Sie die Liga löschen."));
        return false;
    }
    // These checks matter only when files are deleted. Without that, linked leagues keep their
    // files and the extension is not used to pick any.
    if (mitDaten) {
        const std::vector<int> verknuepft = VerknuepfteLigen(index);
        if (!verknuepft.empty()) {
            QString namen;
            for (int i : verknuepft) namen += QStringLiteral("\r- ") + liga(i).LigaName.q();
            meldung::fehler(QStringLiteral("Die Vereins- und Personendateien der ") + name +
                            QStringLiteral(" werden auch von diesen Ligen benutzt:") + namen +
                            QStringLiteral("\r\rDie Liga wurde nicht gelöscht."));
            return false;
        }
        // The extension alone selects the files to be deleted, so an invalid one stops the
        // deletion before the index is touched.
        if (!ErweiterungGueltig(ext)) {
            meldung::fehler(UngueltigeErweiterungText(ext));
            return false;
        }
    }
    if (!meldung::frageJaNein(QStringLiteral("Wollen Sie die Liga ") + name + QStringLiteral(" wirklich löschen."),
                              Art::Warnung))
        return false;

    const Ligasicherung sicherung;
    // After the resize the list holds element 0 and the leagues, so the new count is the size less
    // one: 5 leagues make 6 elements, 5 after the erase, and a count of 4.
    LigaListe.resize(LigenInListe() + 1);
    LigaListe.erase(LigaListe.begin() + index);
    AnzahlLigen = static_cast<std::uint16_t>(LigaListe.size() - 1);
    // The index is written before any file is deleted. If that fails, the league is back in the
    // list and its data are untouched.
    if (!schreibeIndex(sicherung)) return false;

    if (!mitDaten) {
        meldung::information(QStringLiteral("Die ") + name + QStringLiteral(" wurde aus der Liga.dat gelöscht."));
        return true;
    }
    const QString verzeichnis = VonZPfad(geloescht.DatenPfad.q());
    if (verzeichnis.isEmpty() || !pfad::istVerzeichnis(verzeichnis)) {
        meldung::information(QStringLiteral("Das Verzeichnis für die ") + name +
                             QStringLiteral("\rist nicht vorhanden"));
        return true;
    }
    QDir dir(verzeichnis);
    // Only files with this league's extension go. Files of other leagues in the same directory
    // stay, and the directory then stays too, which leads to the second message.
    for (const QString& datei : DateienMitErweiterung(verzeichnis, ext)) dir.remove(datei);
    if (EntferneDatenverzeichnis(verzeichnis) > 0) {
        meldung::information(QStringLiteral("Die ") + name +
                             QStringLiteral(" und die entsprechenden Daten wurde gelöscht."));
    } else {
        meldung::information(QStringLiteral("Der Datenpfad ") + geloescht.DatenPfad.q() +
                             QStringLiteral(" konnte nicht gelöscht werden."));
    }
    return true;
}
