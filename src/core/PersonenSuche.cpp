/*
 * Turns the text entered for a name into a pattern tested on stored names byte by byte, and runs a
 * search in one league after another. A TSuchKriterium holds the upper-cased key, and
 * TNamensMuster converts it once so that passt can be called for many names. The walk makes each
 * league current before calling `suche`, which therefore takes no league argument.
 */
#include "core/PersonenSuche.h"

#include <vector>

#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/Pfade.h"
#include "core/TLiga.h"
#include "core/TextRoutinen.h"
#include "core/ZPfad.h"

namespace {

char gross(char zeichen) { return zeichen >= 'a' && zeichen <= 'z' ? static_cast<char>(zeichen - 'a' + 'A') : zeichen; }

// Whether the league is searched: a name, its own person files, a data directory that exists.
bool durchsucht(const TLiga& liga) {
    if (liga.LigaName.empty() || !(liga.LigaExt == liga.StammExt)) return false;
    const QString verzeichnis = VonZPfad(liga.DatenPfad.q());
    return !verzeichnis.isEmpty() && pfad::istVerzeichnis(verzeichnis);
}

}  // namespace

TSuchKriterium NamensKriterium(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype stern = t.indexOf(QLatin1Char('*'));
    if (t.isEmpty()) return {QString(), true};
    // `stern` is the first star, so "Mei*" gives the prefix "MEI", while "M*i*" has it at 1 and is
    // compared whole.
    if (stern == t.size() - 1) return {GrossAscii(t.left(stern)), true};
    return {GrossAscii(t), false};
}

TSuchKriterium VornamensKriterium(const QString& text, bool ohneVorname) {
    if (ohneVorname) return {QString(), false};
    return NamensKriterium(text);
}

// Converting the key to bytes and back shows whether a character was lost. schluessel_ must stay
// declared before darstellbar_, which is computed from it.
TNamensMuster::TNamensMuster(const TSuchKriterium& k)
    : schluessel_(cp1252::vonQString(k.schluessel)), praefix_(k.praefix),
      darstellbar_(cp1252::zuQString(schluessel_) == k.schluessel) {}

bool TNamensMuster::passt(std::string_view name) const {
    if (!darstellbar_) return false;
    // This length test also keeps `name[i]` below within bounds.
    if (praefix_ ? name.size() < schluessel_.size() : name.size() != schluessel_.size()) return false;
    for (std::size_t i = 0; i < schluessel_.size(); ++i) {
        if (gross(name[i]) != schluessel_[i]) return false;
    }
    return true;
}

void DurchsuchePersonenLigen(const std::function<void()>& suche, const std::function<void(const QString&)>& fehler,
                             const std::function<void(int, int)>& fortschritt) {
    // Entry 0 is left out; the copy keeps the walk independent of changes to LigaListe while
    // leagues are switched.
    const std::vector<TLiga> ligen(LigaListe.begin() + (LigaListe.empty() ? 0 : 1),
                                   LigaListe.begin() + (LigaListe.empty() ? 0 : 1 + LigenInListe()));
    // One operation for the whole walk: the directories the leagues share (the program's, the
    // flags', the pictures') are looked at once, and reopening the open season reuses them.
    const pfad::Vorgang vorgang;
    KontextWache kontext;
    for (std::size_t i = 0; i < ligen.size(); ++i) {
        if (fortschritt) fortschritt(static_cast<int>(i) + 1, static_cast<int>(ligen.size()));
        if (!durchsucht(ligen[i])) continue;
        try {
            WaehleLiga(ligen[i].LigaName.sv());
            suche();
        } catch (const IoFehler& f) {
            if (fehler) fehler(f.meldung());
        }
    }
    kontext.beende();
}
