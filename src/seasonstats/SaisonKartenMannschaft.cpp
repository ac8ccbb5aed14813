/*
 * Computes the card and fair play table in a fixed order: card counts from the squad and the club
 * cautions, fair play points from those counts, then the penalty points of court rulings on top,
 * and last the sort. The steps share the rows in zeilen_ and the note fields, and loading replaces
 * the global season and squad records. Grid, totals and text file are derived afterwards from the
 * sorted rows, which callers number from 1.
 */
#include "seasonstats/SaisonKartenMannschaft.h"

#include <algorithm>
#include <limits>

#include "core/Auswahlsortierung.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/KaderDatei.h"
#include "core/NamenVergleich.h"
#include "core/SaisonDateien.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonLigen.h"
#include "seasonstats/SaisonMasken.h"

namespace {

// Adds with saturation instead of wrapping round: 65530 plus 10 gives 65535, and a negative addend
// cannot take the sum below 0.
std::uint16_t addiert(std::uint16_t summe, int dazu) {
    return static_cast<std::uint16_t>(
        std::clamp<int>(summe + dazu, 0, std::numeric_limits<std::uint16_t>::max()));
}

// A count in the grid; a zero shows as blanks only.
QString ZahlZelle(int wert, bool breit) {
    if (wert == 0) return QStringLiteral("      ");
    return breit ? NachStellenEingerueckt(wert, {6, 4, 2}) : NachStellenEingerueckt(wert, {6, 4});
}

// The tie-break of the sorts by a count: the names by their character codes.
bool NameVor(const TMannschaftKartenZeile& a, const TMannschaftKartenZeile& b) { return a.Name < b.Name; }

const QString Unterstriche = QString(74, u'_');
const QString Striche = QString(65, u'-');

}  // namespace

QStringList SaisonKartenMannschaft::SortierTexte() {
    // The position of a text is its sort item number, so the order must match the enum Sortierung.
    return {QStringLiteral("Mannschaft"), QStringLiteral("Gelbe Karten"), QStringLiteral("Gelb-Rote Karten"),
            QStringLiteral("Rote Karten"), QStringLiteral("Fair Play Tabelle")};
}

QString SaisonKartenMannschaft::ReportSortierTitel(int item) {
    static const char* const nach[] = {"Mannschaftsnamen", "Gelbe Karten", "Gelbe-Rote Karten", "Rote Karten",
                                       "Fair Play Tabelle"};
    // The clamp keeps the array access in range: item 7 gives the fair play title, item -1 the
    // club names.
    return QStringLiteral("Saison Mannschaft Karten Überblick, sortiert nach ") +
           QString::fromUtf8(nach[std::clamp(item, 0, 4)]);
}

void SaisonKartenMannschaft::BerechneStatistik(const Fortschritt& fortschritt) {
    kopf_ = LigaMitSaison();
    if (fortschritt) fortschritt(1, 1);
    // BerechneKarten must run first, because it rebuilds the rows and assigns FairPlay, while
    // BerechneStrafpunkte adds to what it finds. Calling the second step twice on the same rows
    // would count the penalty points twice.
    BerechneKarten();
    BerechneStrafpunkte();
    Sortiere(sortierung_);
}

// Leaves FairPlay without the penalty points, and resets the note so that nothing of an earlier
// computation remains. With no season file found, or one that does not load, the rows stay empty.
void SaisonKartenMannschaft::BerechneKarten() {
    zeilen_.clear();
    infoArt_.clear();
    infoTitel_ = QStringLiteral("Information");
    infoText_.clear();

    TLigaSaisonList liste(LigaControl);
    liste.SuchPfad = LigaControl.DatenPfad;
    liste.Suchen(SaisonDateiMaske(SaisonDaten.Saison.sv(), Saisondateiart::Saisondatei));
    if (liste.AnzahlSaisons() > 0) {
        // The open league's main round, not another league of the family listed before it.
        int haupt = 1;
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            const TLigaSaisonEintrag k = liste.Eintrag(i);
            if (k.IstRundenliga != 1 && GehoertZurOffenenSaison(k)) {
                haupt = i;
                break;
            }
        }
        const TLigaSaisonEintrag e = liste.Eintrag(haupt);
        // Both records are emptied before loading, so that a squad which cannot be loaded leaves
        // no players of the previous one to be counted.
        ClearSaisonDaten();
        ClearKader();
        if (LadeSaisonDaten(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad)) {
            // The result is not checked: without a squad the clubs are still listed, with counts
            // of zero from this source.
            LadeKader(e.Saison.sv(), e.LigaExt.sv(), e.DatenPfad);
            // Slots are numbered from 1, and at most 24 are read whatever the record says.
            const int vereine = std::min<int>(SaisonDaten.AnzahlVereine, 24);
            for (int slot = 1; slot <= vereine; ++slot) {
                TMannschaftKartenZeile z;
                z.VereinsNummer = SaisonDaten.VereinsNummern[slot];
                z.Name = VereinsName(z.VereinsNummer).left(40);
                zeilen_.push_back(z);
            }
            for (TMannschaftKartenZeile& z : zeilen_) {
                for (const TKaderEintrag& k : Kader) {
                    // Players are assigned by club number, so the whole squad list is run through
                    // once per club.
                    if (k.VereinsNummer != z.VereinsNummer) continue;
                    z.Gelb = addiert(z.Gelb, k.LigaZaehler.GelbeKarten);
                    z.GelbRot = addiert(z.GelbRot, k.LigaZaehler.GelbRoteKarten);
                    z.Rot = addiert(z.Rot, k.LigaZaehler.RoteKarten);
                }
            }
        }
        bool runde = false;
        // One entry marked as a round league is enough for the note. BerechneStrafpunkte may
        // replace it later.
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) runde = runde || liste.Eintrag(i).IstRundenliga == 1;
        if (runde) {
            infoText_ = QStringLiteral("Die angezeigten Statistikdaten beinhalten die Daten der Hauptrunde, sowie "
                                       "die Auf- und Abstiegsrunde der ") +
                        e.LigaName.q() + u'.';
            infoArt_ = InfoAufAbstiegsrunde();
        }
    }

    // The cautions go into the same counters as the players' cards, so they also count in the
    // totals and have to be added before FairPlay is formed.
    if (DatenVerfuegbarkeit[VerfuegbarVerwarnungen] != 0) {
        TVerwarnungenVerein verwarnungen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        for (TMannschaftKartenZeile& z : zeilen_) {
            verwarnungen.FilterVerein(z.VereinsNummer);
            for (int i = 1; i <= verwarnungen.FilterAnzahl(); ++i) {
                const TVereinsVerwarnungSicht v = verwarnungen.FilterEintrag(static_cast<std::uint16_t>(i));
                z.Gelb = addiert(z.Gelb, v.Gelb);
                z.GelbRot = addiert(z.GelbRot, v.GelbRot);
                z.Rot = addiert(z.Rot, v.Rot);
            }
        }
    }

    // Done once all counts are final. For example 40 yellow, 2 yellow-red and 1 red cards give 40
    // + 6 + 5 = 51.
    for (TMannschaftKartenZeile& z : zeilen_) z.FairPlay = addiert(z.Gelb, 3 * z.GelbRot + 5 * z.Rot);
}

// Adds the points of the fair play rulings to the rows BerechneKarten made. Without such a ruling
// it returns early, and the note on the promotion and relegation round stays.
void SaisonKartenMannschaft::BerechneStrafpunkte() {
    Sportgericht.Oeffnen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    // The filter takes a template entry in which just the kind of ruling is set.
    TUrteil vorlage = TSportgericht::LeererEintrag();
    vorlage.Urteilsart = Urteilsart::FairPlayWertung;
    Sportgericht.Filtern(vorlage);
    if (Sportgericht.FilterAnzahl() == 0) return;
    for (int i = 1; i <= Sportgericht.FilterAnzahl(); ++i) {
        const TUrteil u = Sportgericht.FilterEintrag(static_cast<std::uint16_t>(i));
        for (TMannschaftKartenZeile& z : zeilen_) {
            // Several rulings against one club add up. A ruling whose Verein1 is not in the table
            // changes nothing.
            if (z.VereinsNummer == u.Verein1) {
                z.Strafpunkte = addiert(z.Strafpunkte, u.Strafpunkte);
                break;
            }
        }
    }
    infoTitel_ = QStringLiteral("Fair Play Strafpunkte");
    // There is room for one note, so this replaces the one on the promotion and relegation round;
    // Hinweis then returns an empty text and the text file leaves that note out.
    infoArt_ = InfoStrafpunkte();
    infoText_.clear();
    // Sorting comes later, so the clubs appear here in the slot order of the season record,
    // whatever sort item is chosen.
    for (std::size_t i = 0; i < zeilen_.size(); ++i) {
        const TMannschaftKartenZeile& z = zeilen_[i];
        if (z.Strafpunkte == 0) continue;
        // Two blanks stand in for the missing digit: 3 points give "  3 Pkt ", 12 points "12 Pkt
        // ".
        infoText_ += (z.Strafpunkte < 10 ? QStringLiteral("  ") : QString()) + QString::number(z.Strafpunkte) +
                     QStringLiteral(" Pkt ") + z.Name;
        if (i + 1 < zeilen_.size()) infoText_ += u'\n';
    }
    // Added in a pass of its own after all rulings are summed, so each club gets its total once:
    // 51 from cards and 10 penalty points make 61.
    for (TMannschaftKartenZeile& z : zeilen_) z.FairPlay = addiert(z.FairPlay, z.Strafpunkte);
}

void SaisonKartenMannschaft::Sortiere(int item) {
    // The clamped item is remembered, which lets the next BerechneStatistik keep the order and
    // lets SchreibeTextExport use it as an array index unchecked.
    sortierung_ = std::clamp(item, 0, 4);
    using Z = TMannschaftKartenZeile;
    switch (sortierung_) {
        case NachName:
            // Sorting by club uses VergleicheNamen, unlike the tie-breaks of the other sorts,
            // which compare character codes.
            auswahlSortiere(zeilen_, [](const Z& a, const Z& b) { return VergleicheNamen(a.Name, b.Name) < 0; });
            break;
        case NachGelb:
            auswahlSortiere(zeilen_, [](const Z& a, const Z& b) {
                return a.Gelb != b.Gelb ? a.Gelb > b.Gelb : NameVor(a, b);
            });
            break;
        case NachGelbRot:
            auswahlSortiere(zeilen_, [](const Z& a, const Z& b) {
                return a.GelbRot != b.GelbRot ? a.GelbRot > b.GelbRot : NameVor(a, b);
            });
            break;
        case NachRot:
            auswahlSortiere(zeilen_, [](const Z& a, const Z& b) { return a.Rot != b.Rot ? a.Rot > b.Rot : NameVor(a, b); });
            break;
        default:
            auswahlSortiere(zeilen_, [](const Z& a, const Z& b) {
                // Few points are good here, so this sort ascends while the sorts by a count
                // descend. With equal points the club with fewer red cards comes first.
                if (a.FairPlay != b.FairPlay) return a.FairPlay < b.FairPlay;
                if (a.Rot != b.Rot) return a.Rot < b.Rot;
                if (a.GelbRot != b.GelbRot) return a.GelbRot > b.GelbRot;
                return NameVor(a, b);
            });
            break;
    }
}

// Summed as int, because the total over all clubs may exceed the 16 bits of a single count.
int SaisonKartenMannschaft::SummeGelb() const {
    int s = 0;
    for (const auto& z : zeilen_) s += z.Gelb;
    return s;
}

int SaisonKartenMannschaft::SummeGelbRot() const {
    int s = 0;
    for (const auto& z : zeilen_) s += z.GelbRot;
    return s;
}

int SaisonKartenMannschaft::SummeRot() const {
    int s = 0;
    for (const auto& z : zeilen_) s += z.Rot;
    return s;
}

bool SaisonKartenMannschaft::StrafpunkteVorhanden() const {
    return std::any_of(zeilen_.begin(), zeilen_.end(), [](const auto& z) { return z.Strafpunkte > 0; });
}

QStringList SaisonKartenMannschaft::Summen() const {
    return {QString::number(SummeGelb()), QString::number(SummeGelbRot()), QString::number(SummeRot())};
}

QStringList SaisonKartenMannschaft::Zellen(int k) const {
    const TMannschaftKartenZeile& z = HoleZeile(k);
    // The place is the position in the current sort, so clubs with equal values still get
    // different numbers.
    return {(k < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + QString::number(k),
            z.Name,
            ZahlZelle(z.Gelb, true),
            ZahlZelle(z.GelbRot, false),
            ZahlZelle(z.Rot, false),
            ZahlZelle(z.FairPlay, true)};
}

const TMannschaftKartenZeile& SaisonKartenMannschaft::HoleZeile(int k) const {
    static const TMannschaftKartenZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

// Lays out the page in memory and returns its line count; writing the file is left to the caller.
// Line and column numbers start at 1.
int SaisonKartenMannschaft::SchreibeTextExport() const {
    constexpr int Zeilen = 60;
    AusgabeZeilen.vorbereiten(Zeilen, 82);
    static const char* const nach[] = {"Mannschaftsnamen", "Gelbe Karten", "Gelb-Rote Karten", "Rote Karten",
                                       "Fair Play Wertung*"};
    AusgabeZeilen[1].einfuegen(1, kopf_);
    AusgabeZeilen[2].einfuegen(1, QStringLiteral("Saison Mannschaft Karten Überblick, sortiert nach ") +
                                      QString::fromUtf8(nach[sortierung_]));
    AusgabeZeilen[3].einfuegen(1, Unterstriche);
    // The line on which the totals block starts, 6 without the note and 8 with it. Everything down
    // to the club rows is placed relative to it.
    int b = 6;
    if (infoArt_ == InfoAufAbstiegsrunde()) {
        // The first 67 characters end exactly after "Hauptrunde,". The second line takes 65 more,
        // of which 27 remain for the league name and its full stop; anything longer is cut off.
        AusgabeZeilen[5].einfuegen(6, infoText_.mid(0, 67));
        AusgabeZeilen[6].einfuegen(7, infoText_.mid(67, 65));
        b = 8;
    }
    AusgabeZeilen[b].einfuegen(6, Striche);
    AusgabeZeilen[b + 1].einfuegen(6, QStringLiteral("Gelb Karten Gesamt"));
    AusgabeZeilen[b + 1].einfuegen(27, QStringLiteral("Gelb-Rote Karten Gesamt"));
    AusgabeZeilen[b + 1].einfuegen(53, QStringLiteral("Rote Karten Gesamt"));
    AusgabeZeilen[b + 2].rechtsbuendig(16, QString::number(SummeGelb()));
    AusgabeZeilen[b + 2].rechtsbuendig(39, QString::number(SummeGelbRot()));
    AusgabeZeilen[b + 2].rechtsbuendig(63, QString::number(SummeRot()));
    AusgabeZeilen[b + 3].einfuegen(6, Striche);
    AusgabeZeile& titel = AusgabeZeilen[b + 5];
    titel.einfuegen(1, QStringLiteral("Pl."));
    titel.einfuegen(5, QStringLiteral("Mannschaft"));
    titel.einfuegen(32, QStringLiteral("Gelbe K."));
    titel.einfuegen(42, QStringLiteral("Gelb-Rote K."));
    titel.einfuegen(56, QStringLiteral("Rote K."));
    titel.einfuegen(65, QStringLiteral("Fair Play"));
    AusgabeZeilen[b + 6].einfuegen(1, Unterstriche);
    for (int k = 1; k <= Zeilenanzahl() && b + 6 + k <= 54; ++k) {
        const TMannschaftKartenZeile& z = HoleZeile(k);
        AusgabeZeile& zeile = AusgabeZeilen[b + 6 + k];
        zeile.rechtsbuendig(3, QString::number(k) + u'.');
        // The cut to 26 characters ends the name at column 30, before the yellow cards, whose
        // heading starts at column 32.
        zeile.einfuegen(5, z.Name.left(26));
        zeile.rechtsbuendig(36, QString::number(z.Gelb));
        zeile.rechtsbuendig(47, QString::number(z.GelbRot));
        zeile.rechtsbuendig(59, QString::number(z.Rot));
        zeile.rechtsbuendig(70, QString::number(z.FairPlay));
        if (z.Strafpunkte > 0) zeile.einfuegen(72, u'(' + QString::number(z.Strafpunkte) + u')');
    }
    if (StrafpunkteVorhanden()) {
        AusgabeZeilen[55].einfuegen(1, QStringLiteral("Die Fair Play Wertung enthält die Anzahl Strafpunkte aus einem"));
        AusgabeZeilen[56].einfuegen(1, QStringLiteral("Sportgerichtsurteil in Klammern."));
    }
    AusgabeZeilen[58].einfuegen(1, QStringLiteral("Berechnung der Fair Play Werte:"));
    AusgabeZeilen[59].einfuegen(
        1, QStringLiteral("Pro Gelbe Karte 1 Punkt, Gelb-Rote Karte 3 Punkte und Rote Karte 5 Punkte."));
    AusgabeZeilen[60].einfuegen(1, Unterstriche);
    AusgabeZeilen.kuerzen(81);
    return Zeilen;
}
