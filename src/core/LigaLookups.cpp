/*
 * Searches the league index from element 1 upwards and lets the first match win, so the order of
 * LigaListe decides between leagues with equal names or extensions. The plain lookups pass a
 * condition to one shared search and turn its pointer into a copied name or extension, so callers
 * hold nothing that points into the list. Directories are brought to one form before they are
 * compared, and round names are upper-cased first.
 */
#include "core/LigaLookups.h"

#include <QDir>

#include "core/Auswahlsortierung.h"
#include "core/Dateinamen.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/TLigaControl.h"
#include "core/ZPfad.h"

namespace {

// Bytes above 127 stay as they are, so a lower-case ü is still byte FC afterwards and the search
// for the southern region must use that byte.
std::string grossAscii(std::string_view text) {
    std::string gross(text);
    for (char& c : gross) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return gross;
}

bool enthaelt(std::string_view text, std::string_view teil) { return text.find(teil) != std::string_view::npos; }

// Without the characters up to blank (control characters and blanks) at both ends.
std::string_view getrimmt(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return text;
}

// The pointer leads into LigaListe itself and is valid only until that list is replaced, for
// example by loading the index anew; null means that no league met the condition.
template <typename Bedingung>
const TLiga* ersteLiga(Bedingung bedingung) {
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (bedingung(LigaListe[i])) return &LigaListe[i];
    }
    return nullptr;
}

// A directory in one comparable form: native, cleaned, ending in "/".
QString vergleichsPfad(const QString& verzeichnis) {
    const QString nativ = VonZPfad(verzeichnis);
    // An empty path must stay empty: the index lookup relies on this to return 0 at once instead
    // of comparing a bare separator with the leagues.
    if (nativ.isEmpty()) return {};
    return pfad::mitTrenner(QDir::cleanPath(nativ));
}

}  // namespace

std::string LigaNameVonExt(std::string_view ext) {
    const TLiga* liga = ersteLiga([&](const TLiga& l) { return l.LigaExt.sv() == ext; });
    return liga ? liga->LigaName.str() : std::string();
}

QString LigaNameTextVonExt(std::string_view ext) {
    const TLiga* liga = ersteLiga([&](const TLiga& l) { return l.LigaExt.sv() == ext; });
    return liga ? liga->LigaName.q() : QString();
}

std::string LigaExtVonName(std::string_view name) {
    const TLiga* liga = ersteLiga([&](const TLiga& l) { return l.LigaName.sv() == name; });
    return liga ? liga->LigaExt.str() : std::string();
}

int LigaIndexVonPfad(const QString& verzeichnis) {
    const QString gesucht = vergleichsPfad(verzeichnis);
    if (gesucht.isEmpty()) return 0;
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (vergleichsPfad(LigaListe[i].DatenPfad.q()).compare(gesucht, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return 0;
}

std::string LigaNameVonPfad(const QString& verzeichnis) {
    const int index = LigaIndexVonPfad(verzeichnis);
    return index ? LigaListe[static_cast<std::size_t>(index)].LigaName.str() : std::string();
}

std::optional<std::string> MeisterLigaDesLandes(std::string_view landKuerzel, bool frauenLiga) {
    const TLiga* liga = ersteLiga([&](const TLiga& l) {
        return l.LandKuerzel.sv() == landKuerzel && (l.FrauenLiga != 0) == frauenLiga && l.SaisonendeModus == 'M';
    });
    if (!liga) return std::nullopt;
    return liga->LigaName.str();
}

std::optional<std::string> IstAufAbstiegsrunde(std::string_view ligaName) {
    const std::string gross = grossAscii(ligaName);
    std::size_t rundenWort = gross.find("ABSTIEGSR");
    if (rundenWort == std::string::npos) rundenWort = gross.find("AUFSTIEGSR");
    // The literal is split because a D directly after the escape would be read as one more
    // hexadecimal digit.
    const bool region = enthaelt(gross, "NORD") || enthaelt(gross, "S\xFC" "D");
    if (!region || !enthaelt(gross, "BUNDESLIGA") || rundenWort == std::string::npos) {
        return std::nullopt;
    }

    // For "2. BUNDESLIGA NORD ABSTIEGSRUNDE" the trimmed part before the round word is "2.
    // BUNDESLIGA NORD", the name looked for below.
    const std::string_view basisName = getrimmt(std::string_view(gross).substr(0, rundenWort));
    const TLiga* basis = ersteLiga([&](const TLiga& l) {
        const std::string name = grossAscii(l.LigaName.sv());
        return name == basisName && !enthaelt(name, "AUFSTIEGSR") && !enthaelt(name, "ABSTIEGSR");
    });
    // An empty extension still tells the caller that the name is a round; only nullopt means that
    // it is none.
    return basis ? basis->LigaExt.str() : std::string();
}

std::vector<TLiga> LigenMitGleichenDateien() {
    const TLiga* stammLiga = ersteLiga([](const TLiga& l) { return l.LigaExt == LigaControl.StammExt; });
    // When no league has the extension LigaControl.StammExt, this name is empty and excludes
    // nothing more, as nameless leagues drop out anyway.
    const std::string stammName = stammLiga ? stammLiga->LigaName.str() : std::string();

    std::vector<TLiga> ligen;
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga& liga = LigaListe[i];
        if (liga.LigaName.empty() || liga.LigaName.sv() == stammName || !(liga.StammExt == liga.LigaExt)) continue;
        const QString verzeichnis = VonZPfad(liga.DatenPfad.q());
        if (verzeichnis.isEmpty() || !pfad::istVerzeichnis(verzeichnis)) continue;
        ligen.push_back(liga);
    }
    auswahlSortiere(ligen, [](const TLiga& a, const TLiga& b) { return VergleicheNamen(a.LigaName.q(), b.LigaName.q()) < 0; });
    return ligen;
}

bool SpielerDateiVorhanden(std::string_view ligaName) {
    const TLiga* liga = ersteLiga([&](const TLiga& l) { return l.LigaName.sv() == ligaName; });
    if (!liga) return false;
    // The link is followed one step only: the league found by the linked extension is taken as the
    // owner of the file, whatever its own StammExt says.
    if (!(liga->StammExt == liga->LigaExt)) {
        const std::string_view stammExt = liga->StammExt.sv();
        liga = ersteLiga([&](const TLiga& l) { return l.LigaExt.sv() == stammExt; });
        if (!liga) return false;
    }
    const std::optional<QString> datei =
        dateiImVerzeichnis(VonZPfad(liga->DatenPfad.q()), Stammdateiname("Spieler", liga->LigaExt.sv()));
    return datei && pfad::istDatei(*datei);
}
