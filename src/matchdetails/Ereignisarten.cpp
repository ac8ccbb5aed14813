/*
 * Holds the goal and card kinds as pairs of text and code, converts between the two, and checks a
 * goal or caution entry before it is accepted. The dialogs' choice texts are sorted, so a position
 * in them says nothing about the code; the way back leads through CodeZuText.
 */
#include "matchdetails/Ereignisarten.h"

#include <algorithm>

#include "core/NamenVergleich.h"

namespace {

meldung::Meldung fehler(const QString& text) { return {meldung::Art::Fehler, text, meldung::Knoepfe::Ok, {}}; }

// Hyphens are dropped before the key is built, so "Elfmeter-Nachschuss" sorts as
// "ElfmeterNachschuss". The text is taken by value because remove changes it in place.
QString auswahlSchluessel(QString text) { return NamenSortierschluessel(text.remove(u'-')); }

}  // namespace

std::vector<TArtEintrag> TorartTabelle(bool relegation) {
    std::vector<TArtEintrag> t = {
        {QString(), 0},
        {QStringLiteral("Linksschuss"), 1},
        {QStringLiteral("Rechtsschuss"), 2},
        {QStringLiteral("Foulelfmeter"), 3},
        {QStringLiteral("Handelfmeter"), 4},
        {QStringLiteral("Freistoß"), 5},
        {QStringLiteral("Kopfball"), 6},
        {QStringLiteral("Elfmeter"), 7},
        {QStringLiteral("Elfmeter-Nachschuss"), 9},
        {QStringLiteral("Eckball"), 10},
        {QStringLiteral("Fallrückzieher"), 11},
        {QStringLiteral("Hacke"), 12},
        {QStringLiteral("Brust"), 13},
        {QStringLiteral("Freistoß (direkt)"), 14},
        {QStringLiteral("Eigentor"), 99},
    };
    // The shoot-out kind is offered for relegation matches only; in the other table its code has
    // no text of its own.
    if (relegation) t.push_back({QStringLiteral("Elfmeterschießen"), TorartElfmeterschiessen});
    return t;
}

std::vector<TArtEintrag> KartenartTabelle() {
    return {
        {QString(), 0},
        {QStringLiteral("Rote Karte"), 1},
        {QStringLiteral("Gelb-Rote Karte"), 2},
        {QStringLiteral("Gelbe Karte"), KartenartGelb},
        {QStringLiteral("Zeitstrafe"), 4},
    };
}

std::vector<QString> AuswahlTexte(const std::vector<TArtEintrag>& tabelle) {
    std::vector<QString> texte;
    for (const TArtEintrag& e : tabelle) texte.push_back(e.Text);
    // The stable sort keeps table order for texts with equal keys.
    std::stable_sort(texte.begin(), texte.end(),
                     [](const QString& a, const QString& b) { return auswahlSchluessel(a) < auswahlSchluessel(b); });
    return texte;
}

// The text must match exactly. An unknown text gives 0, the same code as the blank entry.
std::uint8_t CodeZuText(const std::vector<TArtEintrag>& tabelle, const QString& text) {
    for (const TArtEintrag& e : tabelle) {
        if (e.Text == text) return e.Code;
    }
    return 0;
}

// A code not in the table gives an empty text, for example 8 in the table without the shoot-out
// entry.
QString TextZuCode(const std::vector<TArtEintrag>& tabelle, std::uint8_t code) {
    for (const TArtEintrag& e : tabelle) {
        if (e.Code == code) return e.Text;
    }
    return {};
}

QString GelbeKartenText(int anzahl) {
    if (anzahl <= 0) return QStringLiteral("Hat noch keine Gelbe Karte!");
    if (anzahl == 1) return QStringLiteral("Hat erst 1 Gelbe Karte!");
    return QStringLiteral("Hat bereits ") + QString::number(anzahl) + QStringLiteral(" Gelbe Karten!");
}

QString UnbekannterTorschuetzeZeile() { return QStringLiteral("     ") + UnbekannterTorschuetzeText; }

// Returns the first objection found, or nullopt when the entry may be accepted. A default
// objection means that the user answered no to the question, so there is no error text to show.
std::optional<TTorVerwarnungEinwand> PruefeTorVerwarnung(const TTorVerwarnungPruefung& p, const TDetailpuffer& puffer,
                                                         const std::function<bool(const QString&)>& frage) {
    if (p.Verwarnung) {
        if (p.SpielerNummer <= 0) {
            return TTorVerwarnungEinwand{
                fehler(QStringLiteral("Bitte einen Spieler auswählen der\rdie Verwarnung erhalten hat!"))};
        }
        if (p.Kartentext.isEmpty()) {
            return TTorVerwarnungEinwand{fehler(QStringLiteral("Bitte eine Verwarnunsart auswählen."))};
        }
        // Only new cautions are checked, because an edited one would find its own row in the
        // buffer.
        if (p.Neu && CodeZuText(KartenartTabelle(), p.Kartentext) == KartenartGelb) {
            for (const TDetailEreignis& z : puffer.Verwarnungszeilen) {
                // Removed rows carry 'X' instead of 'V' and do not count as an earlier card.
                if (z.Art != 'V' || z.TorOderKartenart != KartenartGelb || z.SpielerNummer != p.SpielerNummer) continue;
                const QString text = p.AnzeigeName +
                                     QStringLiteral(" hat bereits eine Gelbe Karte in dieser Spielpaarung erhalten.") +
                                     QStringLiteral("\rSoll diese zusätliche Gelbe Karte übernommen werden ?");
                // The question comes once per earlier yellow card of the player; the first no ends
                // the check.
                if (!frage(text)) return TTorVerwarnungEinwand{};
            }
        }
    } else if (p.SpielerNummer == 0) {
        return TTorVerwarnungEinwand{fehler(QStringLiteral("Bitte einen Torschützen auswählen!"))};
    }
    // This applies to goals and cautions alike: 120 passes, 121 is refused with the focus set to
    // the minute. An empty minute converts to 0 and passes.
    if (p.Minute.toInt() > 120) {
        return TTorVerwarnungEinwand{fehler(QStringLiteral("Die Minuten-Angabe darf maximal 120 Minuten sein.")),
                                     TorVerwarnungFokus::Minute};
    }
    return std::nullopt;
}
