/*
 * Collects a club's history as one row per season, with place, figures and remarks, and turns the
 * rows into table cells or a paged text export. NeuerVerein empties the rows, then the two loaders
 * append to them. Each loader brings one season after another into the global SaisonDaten,
 * Spieltage and Sportgericht, and the helpers compute from these globals, so they are valid only
 * for the season loaded last. Sorting, marking of renamings and GezeigteSaisonZeilen work on the
 * collected rows; the last two compare neighbours and therefore depend on the order of the rows.
 */
#include "clubs/SaisonUeberblick.h"
#include "clubs/AndereLigen.h"

#include <algorithm>
#include <string>

#include "core/Auswahlsortierung.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/ListenSaison.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/SaisonDateien.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"
#include "results/Standardtabelle.h"

namespace {

constexpr int VereinsSlots = 24;

// Withdrawn clubs keep a slot and are counted too: with 18 clubs of which one has withdrawn,
// AnzahlVereine is 17 and this gives 18.
int belegteSlots() {
    int k = 0;
    for (const std::uint16_t v : SaisonDaten.VereinsNummern) k += v != 0 ? 1 : 0;
    return k;
}

// The first of slots 1 to k that holds the club; 0 when none does.
int slotDes(std::uint16_t verein, int k) {
    // Number 0 would otherwise match the first unused slot.
    if (verein == 0) return 0;
    for (int s = 1; s <= std::min(k, VereinsSlots); ++s) {
        if (SaisonDaten.VereinsNummern[s] == verein) return s;
    }
    return 0;
}

// Reads the status from the loaded season, so the slot must have been found in that same season.
// Place and figures are filled in later by baueTabelle.
TVereinsSaisonZeile neueZeile(const TLigaSaisonEintrag& e, std::uint16_t verein, int slot) {
    TVereinsSaisonZeile z;
    z.Saison = e.Saison.q();
    z.LigaName = e.LigaName.q();
    z.VereinsNummer = verein;
    z.VereinsName = VereinsName(verein);
    z.VereinsStatus = SaisonDaten.VereinsStatus[slot];
    return z;
}

bool istSaisonUeberZweiJahre(const QString& saison) { return saison.size() == 7 && saison[4] == u'/'; }

QString links(int blanks, int wert) { return QString(blanks, u' ') + QString::number(wert); }

// A withdrawn club shows its figures even with no matches counted; any other club without matches
// gets blanks.
bool zeigtZahlen(const TVereinsSaisonZeile& z) {
    return z.Spiele != 0 || z.VereinsStatus == 'I' || z.VereinsStatus == 'R';
}

}  // namespace

bool Pokalsieger::IstPokalsieger(const TVereinsSaisonZeile& zeile) {
    // The titles are loaded once per league and directory and kept in speicher_, so further
    // seasons of the same league only filter them.
    const QString schluessel = LigaControl.LigaExt.q() + u'|' + LigaControl.DatenPfad;
    auto it = speicher_.find(schluessel);
    if (it == speicher_.end()) {
        Speicher s;
        PString<3> ext = LigaControl.LigaExt;
        QString pfad = LigaControl.DatenPfad;
        if (LigaControl.IstMeisterLiga == 0) {
            if (const auto meister = MeisterLigaDesLandes(LigaControl.LandKuerzel.sv(), LigaControl.FrauenLiga != 0)) {
                const LigaControlSicherung zurueck;
                WaehleLiga(*meister);
                // Only if the other league could be chosen do its extension and path replace the
                // current league's. They are copied out because the titles are loaded after this
                // block. ligaName stays empty otherwise, which selects the name lookup further
                // down.
                if (!LigaControl.LigaExt.empty()) {
                    ext = LigaControl.LigaExt;
                    pfad = LigaControl.DatenPfad;
                    s.ligaName = *meister;
                }
            }
        }
        s.titel = std::make_unique<TNationaleChampion>(ext.sv(), pfad);
        it = speicher_.emplace(schluessel, std::move(s)).first;
    }
    Speicher& s = it->second;
    // Titles are filtered by the year in which a season ends: "1991/92" gives 1991 + 1 = 1992, a
    // season "1992" stays 1992.
    const int jahr = zeile.Saison.left(4).toInt() + (istSaisonUeberZweiJahre(zeile.Saison) ? 1 : 0);
    s.titel->FilterText(QString::number(jahr));
    for (std::uint16_t i = 1; i <= s.titel->FilterAnzahl(); ++i) {
        const TChampionEintrag t = s.titel->FilterEintrag(i);
        if (t.Titelart != TNationaleChampion::Pokalsieger) continue;
        // The number is turned into a name in the league whose titles were read, and the names are
        // compared; the number itself is not held against the row's VereinsNummer.
        const QString name = s.ligaName.empty() ? VereinsName(t.Verein) : VereinsNameInLiga(t.Verein, s.ligaName);
        if (name == zeile.VereinsName) return true;
    }
    return false;
}

// Needs the season of the row loaded in SaisonDaten and Sportgericht, and the row's Platz already
// set. Each part is appended with a closing "; ", and the last one is cut off at the end; an empty
// text stays empty.
QString SaisonBemerkung(const TVereinsSaisonZeile& zeile, std::uint16_t verein, bool pokalsieger) {
    const int platz = zeile.Platz;
    const bool komplett = SaisonDaten.AnzahlSpieltage == SaisonDaten.AktuellerSpieltag;
    int aufsteiger = SaisonDaten.AnzahlAufsteiger;
    for (std::uint16_t i = 1; i <= Sportgericht.Anzahl(); ++i) {
        const TUrteil u = Sportgericht.Eintrag(i);
        // A refused promotion passed on to the next club widens the promotion places by one: with
        // 2 places and one such ruling, place 3 counts as promoted.
        if (u.Urteilsart == Urteilsart::NichtAufstieg && u.NaechsterAufgestiegen == 1) ++aufsteiger;
    }
    TUrteil vorlage = TSportgericht::LeererEintrag();
    vorlage.Verein1 = verein;
    Sportgericht.Filtern(vorlage);
    std::vector<TUrteil> eigene;
    for (std::uint16_t i = 1; i <= Sportgericht.FilterAnzahl(); ++i) eigene.push_back(Sportgericht.FilterEintrag(i));

    QString text;
    if (platz == 1 && SaisonDaten.SaisonendeModus == 'M' && komplett) {
        text += zeile.LigaName.contains(QStringLiteral("Bundesliga")) ? QStringLiteral("Deutscher Meister; ")
                                                                     : QStringLiteral("Meister; ");
    }
    if (pokalsieger) text += QStringLiteral("Pokalsieger; ");
    if (platz <= aufsteiger && SaisonDaten.SaisonendeModus == 'A' && SaisonDaten.AnzahlAufsteiger > 0 && komplett) {
        for (const TUrteil& u : eigene) {
            if (u.Urteilsart == Urteilsart::NichtAufstieg) text += TSportgericht::UrteilText(u.Urteilsart) + QStringLiteral("; ");
        }
        // The test looks at the wording of the ruling just added: a text with "Nicht" in it keeps
        // "Aufsteiger" out. Changing the texts of UrteilText can therefore change this result.
        if (!text.contains(QStringLiteral("Nicht"))) text += QStringLiteral("Aufsteiger; ");
    }
    // With 18 clubs and 3 relegated, 15 < platz holds for places 16 to 18.
    if (SaisonDaten.AnzahlVereine - SaisonDaten.AnzahlAbsteiger < platz && komplett && SaisonDaten.AnzahlAbsteiger > 0) {
        text += QStringLiteral("Absteiger; ");
    }
    // Searches all slots, not just the active ones, because withdrawn clubs lie behind
    // AnzahlVereine.
    for (int s = 1; s <= VereinsSlots; ++s) {
        if (SaisonDaten.VereinsNummern[s] != verein) continue;
        if (SaisonDaten.VereinsStatus[s] == 'I') text += QStringLiteral("zurückgezogen wegen Vereinsinsolvenz; ");
        if (SaisonDaten.VereinsStatus[s] == 'R') text += QStringLiteral("Verein zurückgezogen; ");
    }
    for (const TUrteil& u : eigene) {
        if (u.Urteilsart == Urteilsart::Punktabzug || u.Urteilsart == Urteilsart::Zwangsabstieg) {
            text += TSportgericht::UrteilText(u.Urteilsart) + QStringLiteral("; ");
        } else if (u.Urteilsart == Urteilsart::Lizenzentzug) {
            text += u.Freiwillig == 1 ? QStringLiteral("Freiwillige Lizenzrückgabe; ")
                                      : TSportgericht::UrteilText(u.Urteilsart) + QStringLiteral("; ");
        }
    }
    text.chop(2);
    return text;
}

// Where a 1991/92 row marked Zusammengelegt directly follows another row of that season, its
// figures and remark replace those of the row before, which keeps its own league name. The marked
// row stays in the list but is left out by GezeigteSaisonZeilen and by the export. The two rows
// must be neighbours, otherwise nothing is carried over.
void UebertrageRunden199192(std::vector<TVereinsSaisonZeile>& zeilen) {
    const QString split = QStringLiteral("1991/92");
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const TVereinsSaisonZeile& runde = zeilen[i];
        TVereinsSaisonZeile& vor = zeilen[i - 1];
        if (runde.Saison != split || runde.Zusammengelegt != 1 || vor.Saison != split) continue;
        const bool abstiegsrunde = runde.LigaName.toUpper().contains(QStringLiteral("ABSTIEGSR"));
        // The table of the relegation round starts again at 1, so place 2 there becomes place 8
        // overall.
        vor.Platz = static_cast<std::uint8_t>(runde.Platz + (abstiegsrunde ? 6 : 0));
        vor.Spiele = runde.Spiele;
        vor.Gewonnen = runde.Gewonnen;
        vor.Unentschieden = runde.Unentschieden;
        vor.Verloren = runde.Verloren;
        vor.Tore = runde.Tore;
        vor.Gegentore = runde.Gegentore;
        vor.Punkte = runde.Punkte;
        vor.Minuspunkte = runde.Minuspunkte;
        vor.Punktesystem = runde.Punktesystem;
        vor.Bemerkung = runde.Bemerkung;
    }
}

// The loaders only append, so this has to run before a different club is loaded. The cached cup
// titles are kept.
void TSaisonUeberblick::NeuerVerein(std::uint16_t verein, const QString& eintrag) {
    Zeilen.clear();
    VereinsNummer = verein;
    VereinsEintrag = eintrag;
}

// Computes the table of the season loaded at the moment and copies the club's line into the row.
// If the club has no line there, place and figures keep their previous values, while Punktesystem
// is set in any case.
void TSaisonUeberblick::baueTabelle(TVereinsSaisonZeile& zeile, std::uint16_t verein, int sortierteZeilen,
                                    bool remisEinPunkt) {
    StandardtabellenWahl wahl;
    TPunkteregel punkte = PunkteregelDerSaison();
    // Overrides the season's own rule for a draw; the other leagues are computed this way, the
    // current league is not.
    if (remisEinPunkt) punkte.Unentschieden = 1;
    wahl.Punkte = punkte;
    wahl.SortierteZeilen = std::max(sortierteZeilen, 1);
    TabellenQuellen quellen;
    std::vector<TTabellenZeile> tabelle = Standardtabelle(wahl, quellen);
    // This mark makes the row a candidate for UebertrageRunden199192 and hides it from the shown
    // list.
    if (zeile.Saison == QStringLiteral("1991/92") && quellen.Startwerte()) zeile.Zusammengelegt = 1;
    // Counting starts at 1, so that the index of a line is also the club's place.
    for (std::size_t r = 1; r < tabelle.size(); ++r) {
        const TTabellenZeile& t = tabelle[r];
        if (t.VereinsNummer != verein) continue;
        zeile.Platz = static_cast<std::uint8_t>(r);
        zeile.Spiele = static_cast<std::uint8_t>(t.Spiele);
        zeile.Gewonnen = static_cast<std::uint8_t>(t.Siege);
        zeile.Unentschieden = static_cast<std::uint8_t>(t.Unentschieden);
        zeile.Verloren = static_cast<std::uint8_t>(t.Niederlagen);
        zeile.Tore = static_cast<std::uint16_t>(t.Tore);
        zeile.Gegentore = static_cast<std::uint16_t>(t.Gegentore);
        zeile.Punkte = static_cast<std::uint16_t>(t.Punkte);
        zeile.Minuspunkte = static_cast<std::uint16_t>(t.Minuspunkte);
        break;
    }
    zeile.Punktesystem = SaisonDaten.Punktesystem.q();
}

void TSaisonUeberblick::LadeSaisonsDerLiga() {
    // One choice of a club is one operation of the file layer: each directory is looked at once.
    const pfad::Vorgang vorgang;
    std::uint16_t verein = VereinsNummer;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*C."));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        // The number found for one season is the starting point for the next, so a change of
        // number is followed through the list. It is updated even for seasons that are skipped
        // below.
        verein = VereinsNummerZurSaison(e.Saison.sv(), verein);
        // A season whose record cannot be read is left cleared: it has no club slots and is skipped.
        LadeListenSaison(e);
        const int k = belegteSlots();
        const int slot = slotDes(verein, k);
        if (slot == 0) continue;
        TVereinsSaisonZeile zeile = neueZeile(e, verein, slot);
        zeile.AnzahlVereine = static_cast<std::uint8_t>(k);
        zeile.EigeneLiga = 1;
        zeile.Schriftfarbe = SchriftfarbeEigeneLiga;
        {
            const ImVerzeichnisDerSaison imVerzeichnis(e);
            // Limits the sorting to the active clubs: with 18 occupied slots and 17 active clubs,
            // 17 lines are sorted.
            baueTabelle(zeile, verein, std::min<int>(SaisonDaten.AnzahlVereine, k), false);
        }
        // The cup check compares the row's season and club name, which neueZeile has already set.
        // Junior leagues are not checked.
        const bool pokal = LigaControl.JuniorenLiga == 0 && pokal_.IstPokalsieger(zeile);
        zeile.Bemerkung = SaisonBemerkung(zeile, verein, pokal).left(36);
        Zeilen.push_back(std::move(zeile));
    }
    UebertrageRunden199192(Zeilen);
}

void TSaisonUeberblick::LadeSaisonsAndererLigen() {
    KontextWache wache;
    const pfad::Vorgang vorgang;
    // Inside the callback LigaControl stands for the league being visited, so the starting league
    // is kept as a copy.
    const TLigaControl aktuell = LigaControl;
    const std::string basis = StammLigaName(aktuell);
    const QString vorKlammer = NameVorKlammer(VereinsEintrag);
    const QString inKlammer = TextInKlammer(VereinsEintrag);
    MitAnderenLigen(aktuell, basis, [&] {
        std::uint16_t verein = VereinsNummerVonName(vorKlammer);
        // The number is looked up by name again in each league; if the name before the bracket is
        // unknown there, the text in the bracket is tried. The return after a second miss leaves
        // out only this league.
        if (verein == 0) verein = VereinsNummerVonName(inKlammer);
        if (verein == 0) return;
        TLigaSaisonList liste(LigaControl);
        liste.Suchen(QStringLiteral("*C."));
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            const TLigaSaisonEintrag e = liste.Eintrag(i);
            // Seasons under the base league's own name are passed over here.
            if (e.LigaName.sv() == basis) continue;
            LadeListenSaison(e);
            verein = VereinsNummerZurSaison(e.Saison.sv(), verein);
            const int k = belegteSlots();
            const int slot = slotDes(verein, k);
            if (slot == 0) continue;
            TVereinsSaisonZeile zeile = neueZeile(e, verein, slot);
            zeile.AnzahlVereine = SaisonDaten.AnzahlVereine;
            zeile.EigeneLiga = 0;
            zeile.Schriftfarbe = SchriftfarbeAndereLiga;
            // Without a first matchday there is nothing to compute a table from; the row is still
            // appended, but with neither figures nor a remark.
            if (Spieltage[1].Spieltagnummer == 1) {
                {
                    const ImVerzeichnisDerSaison imVerzeichnis(e);
                    baueTabelle(zeile, verein, k, true);
                }
                const bool pokal = LigaControl.JuniorenLiga == 0 && pokal_.IstPokalsieger(zeile);
                zeile.Bemerkung = SaisonBemerkung(zeile, verein, pokal).left(36);
            }
            Zeilen.push_back(std::move(zeile));
        }
        UebertrageRunden199192(Zeilen);
    });
    wache.beende();
}

// Compares the season as text, which gives the order in time because it begins with the four-digit
// year.
void SortiereSaisons(std::vector<TVereinsSaisonZeile>& zeilen, bool absteigend) {
    if (absteigend) {
        auswahlSortiere(zeilen, [](const TVereinsSaisonZeile& a, const TVereinsSaisonZeile& b) { return a.Saison > b.Saison; });
    } else {
        auswahlSortiere(zeilen, [](const TVereinsSaisonZeile& a, const TVereinsSaisonZeile& b) { return a.Saison < b.Saison; });
    }
}

// Marks the later of two neighbouring rows whose names differ: for the names A, A, B the third row
// is marked. Run on ascending rows, that is the first season under the new name. A row without a
// name marks nothing after it.
void MarkiereUmbenennungen(std::vector<TVereinsSaisonZeile>& zeilen) {
    for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
        if (!zeilen[i].VereinsName.isEmpty() && zeilen[i].VereinsName != zeilen[i + 1].VereinsName) {
            zeilen[i + 1].Umbenannt = 1;
        }
    }
}

// Works on copies, so the texts added for the view do not change the collected rows and the view
// can be built again with another filter or order.
std::vector<TVereinsSaisonZeile> GezeigteSaisonZeilen(const std::vector<TVereinsSaisonZeile>& zeilen,
                                                      bool nurEigeneLiga, bool absteigend) {
    std::vector<TVereinsSaisonZeile> gezeigt;
    for (const TVereinsSaisonZeile& z : zeilen) {
        if (z.Zusammengelegt == 0 && (!nurEigeneLiga || z.EigeneLiga == 1)) gezeigt.push_back(z);
    }
    const QString ehemals = QStringLiteral("Ehemals ");
    for (std::size_t i = 0; i < gezeigt.size(); ++i) {
        TVereinsSaisonZeile& z = gezeigt[i];
        if (z.Saison.trimmed().isEmpty()) continue;
        if (z.Umbenannt == 1) {
            z.Namenshistorie = (QStringLiteral("Umbenannt in ") + z.VereinsName).left(50);
            continue;
        }
        // The newer season: the row above in descending order, the row below in ascending order.
        const TVereinsSaisonZeile* neuer = nullptr;
        if (absteigend && i > 0) neuer = &gezeigt[i - 1];
        if (!absteigend && i + 1 < gezeigt.size()) neuer = &gezeigt[i + 1];
        // A newer row that is itself marked already tells of the change, so "Ehemals" is left out.
        // It is needed where filtering has made rows neighbours that were not when the marks were
        // set.
        if (!neuer || neuer->VereinsName.isEmpty() || neuer->VereinsName == z.VereinsName || neuer->Umbenannt != 0) {
            continue;
        }
        // In descending order the note replaces the remark of the row; in ascending order it goes
        // into Namenshistorie and the remark stays beside it.
        if (absteigend) {
            z.Bemerkung = (ehemals + z.VereinsName).left(36);
        } else {
            z.Namenshistorie = (ehemals + z.VereinsName).left(50);
        }
    }
    return gezeigt;
}

// Goes from the strictest match to the loosest, each pass over the whole list, so a current name
// beats a former one further up. "Uralt" finds "Neu (Alt / Uralt)" in the second pass; a mere part
// of a name counts only in the third. Gives -1 when nothing fits.
int EintragDerVorgabe(const QStringList& eintraege, const QString& vorgabe) {
    for (int i = 0; i < eintraege.size(); ++i) {
        if (NameVorKlammer(eintraege[i]) == vorgabe) return i;
    }
    for (int i = 0; i < eintraege.size(); ++i) {
        const QString& e = eintraege[i];
        if (!e.contains(u'(')) continue;
        const QStringList fruehere = TextInKlammer(e).split(QStringLiteral(" / "));
        if (fruehere.contains(vorgabe)) return i;
    }
    for (int i = 0; i < eintraege.size(); ++i) {
        if (eintraege[i].contains(vorgabe)) return i;
    }
    return -1;
}

// Ten titles in the same order as the cells of SaisonUeberblickZellen; a change to one needs the
// same change to the other.
QStringList SaisonUeberblickSpaltentitel() {
    return {QStringLiteral("Saison"), QStringLiteral("Platz."), QStringLiteral("Liga"),   QStringLiteral("Spiele"),
            QStringLiteral(" Ge"),    QStringLiteral(" Un"),    QStringLiteral(" Ve"),    QStringLiteral("    Tore"),
            QStringLiteral(" Punkte"), QStringLiteral("Bemerkung")};
}

QString BemerkungMitHistorie(const TVereinsSaisonZeile& z) {
    const bool historie = !z.Namenshistorie.trimmed().isEmpty();
    const bool bemerkung = !z.Bemerkung.trimmed().isEmpty();
    if (historie && bemerkung) return z.Namenshistorie + QStringLiteral("; ") + z.Bemerkung;
    return historie ? z.Namenshistorie : z.Bemerkung;
}

// Numbers are lined up with leading blanks, two for each missing digit: place 7 gets four blanks,
// place 12 gets two. Both branches for the figures yield six cells, so a row has ten cells either
// way.
QStringList SaisonUeberblickZellen(const TVereinsSaisonZeile& z) {
    QStringList c;
    c << z.Saison;
    if (z.Spiele == 0 && z.VereinsStatus == ' ') {
        c << QStringLiteral(" ");
    } else {
        c << links(z.Platz >= 1 && z.Platz <= 9 ? 4 : 2, z.Platz);
    }
    c << z.LigaName.left(33);
    if (!zeigtZahlen(z)) {
        for (int i = 3; i <= 8; ++i) c << QStringLiteral(" ");
    } else {
        c << links(z.Spiele > 9 ? 3 : 5, z.Spiele);
        for (const int wert : {int{z.Gewonnen}, int{z.Unentschieden}, int{z.Verloren}}) c << links(wert > 9 ? 1 : 3, wert);
        c << links(z.Tore < 10 ? 4 : z.Tore < 100 ? 2 : 0, z.Tore) + QStringLiteral(" : ") + QString::number(z.Gegentore);
        // A points system beginning with "3" shows only the points won; otherwise the minus points
        // follow after a colon.
        if (!z.Punktesystem.startsWith(u'3')) {
            c << links(z.Punkte < 10 ? 3 : z.Punkte < 100 ? 1 : 0, z.Punkte) + QStringLiteral(" : ") +
                     QString::number(z.Minuspunkte);
        } else {
            c << links(z.Punkte < 10 ? 6 : z.Punkte < 100 ? 4 : 2, z.Punkte);
        }
    }
    c << BemerkungMitHistorie(z);
    return c;
}

QString SaisonUeberblickTitel(bool alleLigen, const QString& ligaName) {
    return alleLigen ? QStringLiteral("Vereins Liga Überblick") : QStringLiteral("Vereins Saison Überblick der ") + ligaName;
}

// The league name is cut before the ending is added, so " anzeigen." is always complete.
QString FilterTextEigeneLiga(const QString& ligaName) {
    return (QStringLiteral("Vereins Chronik für die ") + ligaName).left(68) + QStringLiteral(" anzeigen.");
}

int SaisonUeberblickExport(const std::vector<TVereinsSaisonZeile>& gezeigt, const QString& titel,
                           const QString& vereinsEintrag) {
    SeitenweiseAusgabe aus({.Breite = 135,
                            .Schnittbreite = 120,
                            .Kopfzeilen = 10,
                            .LetzteEintragszeile = 43,
                            .RegelLaenge = 119,
                            .SeitenSpalte = 113,
                            .SchlussLetzteSeite = 44});
    aus.kopf(2).einfuegen(1, titel);
    aus.kopf(3).einfuegen(1, QString(119, u'_'));
    aus.kopf(6).einfuegen(ZentrierteSpalte(1, 120, static_cast<int>(vereinsEintrag.size())), vereinsEintrag);
    AusgabeZeile& ueberschrift = aus.kopf(9);
    // The rows below are written to fixed columns that must match these, for instance 17 for the
    // league and 80 for the remark.
    const std::pair<int, const char*> titelSpalten[] = {{1, "Saison"}, {10, "Platz"}, {17, "Liga"}, {49, "Sp"},
                                                        {53, "Ge"},    {57, "Un"},    {61, "Ve"},   {65, "Tore"},
                                                        {72, "Punkte"}, {80, "Bemerkung"}};
    for (const auto& [spalte, text] : titelSpalten) ueberschrift.einfuegen(spalte, QString::fromLatin1(text));
    aus.kopf(10).einfuegen(1, QString(119, u'_'));

    for (const TVereinsSaisonZeile& z : gezeigt) {
        if (z.Saison.trimmed().isEmpty() || z.Zusammengelegt != 0) continue;
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(1, z.Saison);
        const bool zahlen = zeigtZahlen(z);
        // A single digit starts one column further right, so that the units stand below each
        // other: 7 in column 12, 12 in columns 11 and 12.
        if (zahlen) zeile.einfuegen(z.Platz > 9 ? 11 : 12, QString::number(z.Platz));
        zeile.einfuegen(17, z.LigaName.left(28));
        if (zahlen) {
            zeile.einfuegen(z.Spiele > 9 ? 49 : 50, QString::number(z.Spiele));
            zeile.einfuegen(z.Gewonnen > 9 ? 53 : 54, QString::number(z.Gewonnen));
            zeile.einfuegen(z.Unentschieden > 9 ? 57 : 58, QString::number(z.Unentschieden));
            zeile.einfuegen(z.Verloren > 9 ? 61 : 62, QString::number(z.Verloren));
            zeile.einfuegen(z.Tore > 9 ? 65 : 66, QString::number(z.Tore) + u':' + QString::number(z.Gegentore));
            if (z.Punktesystem.startsWith(u'3')) {
                zeile.einfuegen(z.Punkte > 9 ? 74 : 75, QString::number(z.Punkte));
            } else {
                zeile.einfuegen(z.Punkte > 9 ? 72 : 73, QString::number(z.Punkte) + u':' + QString::number(z.Minuspunkte));
            }
        }
        zeile.einfuegen(80, BemerkungMitHistorie(z));
    }
    return aus.abschliessen();
}
