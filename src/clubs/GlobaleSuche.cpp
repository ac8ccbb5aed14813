/*
 * Finds clubs by name pattern across the leagues and sorts and formats the hits. SuchmusterAus
 * splits the input into a core and two star flags, PasstZumMuster compares names with it, and
 * SucheVereine walks the league list, choosing one league after another. For a matching club it
 * looks up the last season in which the club held an active slot. This changes the current league
 * and the loaded season record, so the search runs under a KontextWache.
 */
#include "clubs/GlobaleSuche.h"
#include "clubs/AndereLigen.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/ZPfad.h"

namespace {

// Applied after the stars are removed; the search window's field stops at 30 characters, so there
// the cut never takes effect.
constexpr int MaxKern = 35;

}  // namespace

// A quick test while typing that looks at one character only: for "*Berlin" the B, for a lone "*"
// the star itself. The whole core is checked later by SuchmusterAus.
bool SucheMoeglich(const QString& eingabe) {
    const QString text = eingabe.trimmed().toUpper();
    if (text.isEmpty()) return false;
    const QChar zeichen = text.startsWith(u'*') && text.size() >= 2 ? text[1] : text[0];
    if (zeichen == u'-') return false;
    return SuchEingabeGueltig(QString(zeichen), false, true);
}

// "*Berlin*" gives both flags and the core "BERLIN". A lone "*" is used up as the front star,
// leaving an empty core for SuchEingabeGueltig to judge.
std::optional<TSuchmuster> SuchmusterAus(const QString& eingabe, bool meldung) {
    QString text = eingabe.trimmed();
    TSuchmuster m;
    if (text.startsWith(u'*')) {
        m.SternVorn = true;
        text.remove(0, 1);
    }
    if (text.endsWith(u'*')) {
        m.SternHinten = true;
        text.chop(1);
    }
    m.Kern = GrossAscii(text).left(MaxKern);
    if (!SuchEingabeGueltig(m.Kern, meldung, true)) return std::nullopt;
    return m;
}

// With the core "BER", "ber*" fits "Berliner SV" but not "SV Berlin", while "*ber*" fits both.
// Without stars the whole name must be equal.
bool PasstZumMuster(const TSuchmuster& m, const QString& vereinsName) {
    const QString name = GrossAscii(vereinsName);
    if (m.SternVorn && m.SternHinten) return name.contains(m.Kern);
    if (m.SternVorn) return name.endsWith(m.Kern);
    if (m.SternHinten) return name.startsWith(m.Kern);
    return name == m.Kern;
}

namespace {

// The seasons of the current league's family from the newest down, each season record read once
// when a club is first looked for in it; LetzteSaison for many clubs of one club file.
class SaisonsVonNeuNachAlt {
public:
    // The list is built from the league current at this moment, so an object must not be reused
    // after another league is chosen.
    SaisonsVonNeuNachAlt() : liste_(LigaControl) {
        liste_.Suchen(QStringLiteral("*C."));
        liste_.Sortieren(2);
        aktive_.resize(liste_.AnzahlSaisons());
    }

    QString LetzteSaison(std::uint16_t verein) {
        if (verein == 0) return {};
        for (int i = liste_.AnzahlSaisons(); i >= 1; --i) {
            const TLigaSaisonEintrag e = liste_.Eintrag(i);
            if (e.IstRundenliga != 0) continue;
            std::optional<std::vector<std::uint16_t>>& aktive = aktive_[static_cast<std::size_t>(i - 1)];
            // An unset entry means not read yet; a season that could not be read is stored as an
            // empty list and so is not tried again.
            if (!aktive) aktive = lies(e);
            if (std::find(aktive->begin(), aktive->end(), verein) != aktive->end()) return e.Saison.q();
        }
        return {};
    }

private:
    // The club numbers of the season's active slots; none when the record cannot be read.
    static std::vector<std::uint16_t> lies(const TLigaSaisonEintrag& e) {
        // Loads into the shared SaisonDaten and overwrites the season record held there.
        ClearSaisonDaten();
        try {
            if (!LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) return {};
        } catch (const IoFehler&) {
            return {};
        }
        std::vector<std::uint16_t> vereine;
        // Slots count from 1 and are read up to 24 at most; a slot with number 0 holds no club.
        const int aktive = std::min<int>(SaisonDaten.AnzahlVereine, 24);
        for (int s = 1; s <= aktive; ++s) {
            if (SaisonDaten.VereinsNummern[s] != 0) vereine.push_back(SaisonDaten.VereinsNummern[s]);
        }
        return vereine;
    }

    TLigaSaisonList liste_;
    std::vector<std::optional<std::vector<std::uint16_t>>> aktive_;
};

}  // namespace

// Builds and sorts the season list anew on each call; a loop over many clubs should keep one
// SaisonsVonNeuNachAlt instead, as SucheVereine does.
QString LetzteSaison(std::uint16_t verein) { return SaisonsVonNeuNachAlt().LetzteSaison(verein); }

std::vector<TVereinsTreffer> SucheVereine(const TSuchmuster& muster) {
    std::vector<TVereinsTreffer> treffer;
    KontextWache wache;
    std::vector<TLiga> ligen;
    // Works on a copy, so the loop does not depend on what choosing a league does to LigaListe.
    for (std::size_t l = 1; l <= LigenInListe(); ++l) ligen.push_back(LigaListe[l]);
    for (const TLiga& liga : ligen) {
        if (!pfad::istVerzeichnis(VonZPfad(liga.DatenPfad.q()))) continue;
        // Only the root entry of a league family is searched, because the season list already
        // covers the family; its other entries would list the same clubs again.
        if (liga.LigaExt.sv() != liga.StammExt.sv() || liga.LigaName.empty()) continue;
        if (!WaehleLigaMitVereinen(liga)) continue;
        // Created at the first matching name, so leagues without a match never have their seasons
        // listed, and anew for each league.
        std::optional<SaisonsVonNeuNachAlt> saisons;
        for (std::size_t i = 1; i <= MaxMannschaften; ++i) {
            const TMannschaft& m = Mannschaften[i];
            if (m.Name.empty() || !PasstZumMuster(muster, m.Name.q())) continue;
            if (!saisons) saisons.emplace();
            const QString saison = saisons->LetzteSaison(m.VereinsNummer);
            // A club that is in no readable season's active slots is left out, although its name
            // fits.
            if (saison.isEmpty()) continue;
            treffer.push_back({LigaControl.LigaName.q(), LigaControl.LigaExt.q(), m.Name.q(), saison, m.Wappen.q(),
                               m.VereinsNummer});
        }
    }
    wache.beende();
    return treffer;
}

void SortiereTreffer(std::vector<TVereinsTreffer>& treffer, TrefferOrdnung ordnung) {
    // Seasons compare as text. Ties are settled by a second key, which stays ascending by league
    // even when the seasons run downwards.
    auswahlSortiere(treffer, [ordnung](const TVereinsTreffer& a, const TVereinsTreffer& b) {
        switch (ordnung) {
        case TrefferOrdnung::Liga:
            return a.LigaName < b.LigaName || (a.LigaName == b.LigaName && a.VereinsName < b.VereinsName);
        case TrefferOrdnung::Vereinsname:
            return a.VereinsName < b.VereinsName || (a.VereinsName == b.VereinsName && a.LigaName < b.LigaName);
        case TrefferOrdnung::SaisonAufsteigend:
            return a.LetzteSaison < b.LetzteSaison || (a.LetzteSaison == b.LetzteSaison && a.LigaName < b.LigaName);
        case TrefferOrdnung::SaisonAbsteigend:
            return a.LetzteSaison > b.LetzteSaison || (a.LetzteSaison == b.LetzteSaison && a.LigaName < b.LigaName);
        }
        return false;
    });
}

QStringList TrefferSpaltentitel() {
    return {QStringLiteral("Liga"), QStringLiteral("Vereinsname"), QStringLiteral("Letzte Saison"),
            QStringLiteral("Vereinswappen")};
}

QStringList TrefferZellen(const std::vector<TVereinsTreffer>& treffer, std::size_t k, TrefferOrdnung ordnung) {
    const TVereinsTreffer& t = treffer.at(k);
    QString liga = t.LigaName;
    // Compares with the hit before, so the vector must already be sorted by league; the first hit
    // always shows its league.
    if (ordnung == TrefferOrdnung::Liga && k > 0 && treffer[k - 1].LigaName == t.LigaName) liga.clear();
    return {liga, t.VereinsName, QStringLiteral("    ") + t.LetzteSaison,
            t.Wappen == QStringLiteral("NONE") ? QStringLiteral(" ") : t.Wappen};
}
