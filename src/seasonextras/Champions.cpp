/*
 * Prepares the champions data of a league for list, statistics, printout and text export, and
 * derives missing champions from finished seasons. LadeEintraege resolves club numbers to names,
 * which the sorting by club and the title count then rely on. BaueDruckzeilen merges the titles of
 * a year into one row, and ChampionExportZeilen writes such rows as text. ErmittleMeister works on
 * the global season data: it loads one season after another, collects the winners, stores them
 * together and then updates the coaches' titles. Several functions set the kind filter of the
 * store and leave it set.
 */
#include "seasonextras/Champions.h"

#include <QDir>
#include <algorithm>
#include <optional>
#include <set>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/LigaDat.h"
#include "core/ListenSaison.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "results/Standardtabelle.h"
#include "seasonextras/TrainerTitel.h"

namespace {

// The club number takes precedence; the stored name counts for titles without one.
QString vereinDes(const TChampionEintrag& e) { return e.Verein != 0 ? VereinsName(e.Verein) : e.Name.q(); }

// The league list is read from element 1. The result points into the list itself, so it must not
// be kept beyond a change of the list; null when no league has the name.
const TLiga* ligaMitNamen(std::string_view name) {
    for (std::size_t l = 1; l <= LigenInListe(); ++l) {
        if (LigaListe[l].LigaName.sv() == name) return &LigaListe[l];
    }
    return nullptr;
}

// A file-name pattern without separators or parent references.
bool istEinfachesMuster(const QString& muster) {
    return !muster.isEmpty() && !muster.contains(u'/') && !muster.contains(u'\\') && !muster.contains(u':') &&
           !muster.contains(QStringLiteral(".."));
}

}  // namespace

// Any text other than the two tested here, an empty one included, counts as the championship.
char TitelartVonModus(const QString& modus) {
    if (modus == QStringLiteral("Pokalsieger")) return TNationaleChampion::Pokalsieger;
    if (modus == QStringLiteral("Supercupsieger")) return TNationaleChampion::Supercupsieger;
    return TNationaleChampion::Meister;
}

std::vector<TChampionEintrag> LadeEintraege(TNationaleChampion& store, char titelart) {
    store.FilterArt(QString(QChar(titelart)));
    std::vector<TChampionEintrag> liste;
    for (std::uint16_t i = 1; i <= store.FilterAnzahl(); ++i) {
        TChampionEintrag e = store.FilterEintrag(i);
        // Entries with a club number get the club's name here, in the copy, so that sorting and
        // counting by Name treat them like entries that store a name.
        if (e.Verein != 0) e.Name.setQ(VereinsName(e.Verein).left(30));
        liste.push_back(e);
    }
    return liste;
}

// 1 puts the latest year first, any other value the earliest. Years are compared as text, which
// follows time as long as they are written alike.
void SortiereNachSaison(std::vector<TChampionEintrag>& eintraege, int richtung) {
    if (richtung == 1) {
        auswahlSortiere(eintraege, [](const TChampionEintrag& a, const TChampionEintrag& b) { return a.Jahr.sv() > b.Jahr.sv(); });
    } else {
        auswahlSortiere(eintraege, [](const TChampionEintrag& a, const TChampionEintrag& b) { return a.Jahr.sv() < b.Jahr.sv(); });
    }
}

void SortiereNachVerein(std::vector<TChampionEintrag>& eintraege) {
    auswahlSortiere(eintraege, [](const TChampionEintrag& a, const TChampionEintrag& b) {
        // Names are compared as stored text, not by the name comparison used for the print rows;
        // titles of one club follow by year.
        if (a.Name.sv() != b.Name.sv()) return a.Name.sv() < b.Name.sv();
        return a.Jahr.sv() < b.Jahr.sv();
    });
}

std::vector<TTitelAnzahl> ZaehleTitel(const std::vector<TChampionEintrag>& eintraege) {
    std::vector<TTitelAnzahl> zeilen;
    for (const TChampionEintrag& e : eintraege) {
        // Grouping goes by name, not by number, so the entries should come from LadeEintraege.
        // Number and crest of a row are those of the first entry with that name.
        const QString name = e.Name.q();
        auto it = std::find_if(zeilen.begin(), zeilen.end(), [&](const TTitelAnzahl& z) { return z.Name == name; });
        if (it != zeilen.end()) {
            ++it->Anzahl;
        } else {
            zeilen.push_back({1, e.Verein, name, e.Wappen.q()});
        }
    }
    // The comparison looks at the count alone and sets no order among clubs with equally many
    // titles.
    auswahlSortiere(zeilen, [](const TTitelAnzahl& a, const TTitelAnzahl& b) { return a.Anzahl > b.Anzahl; });
    return zeilen;
}

QString TitelAnzahlText(int anzahl) {
    // Two blanks stand in for the missing digit: 9 becomes "  9", 12 stays "12".
    return (anzahl <= 9 ? QStringLiteral("  ") : QString()) + QString::number(anzahl);
}

// Collects the cup pictures for the mode, each with the year from which it applies. PokalFuerJahr
// searches the result from the back, so later cups must follow earlier ones. Outside the DDR cup
// branch a league missing from the list gives an empty result.
std::vector<TPokalBild> LadePokalBilder(const QString& modus) {
    std::vector<TPokalBild> pokale;
    const TLiga* liga = ligaMitNamen(LigaControl.LigaName.sv());
    const QString bmp = pfad::mitTrenner(BasisPfad + QStringLiteral("BMP"));
    const bool ddr = LigaControl.LandKuerzel.sv() == "DDR";
    if (modus == QStringLiteral("Pokalsieger") && ddr) {
        for (std::size_t l = 1; l <= LigenInListe(); ++l) {
            if (LigaListe[l].LigaName.sv() != LigaControl.LigaName.sv()) continue;
            QString muster = LigaListe[l].PokalsiegerpokalBitmap.q().trimmed();
            if (!istEinfachesMuster(muster)) continue;
            // A pattern without a wildcard is treated as the beginning of a file name, so that all
            // files starting with it are found.
            if (!muster.contains(u'*')) muster += u'*';
            const QStringList dateien = QDir(bmp).entryList({muster}, QDir::Files, QDir::Name | QDir::IgnoreCase);
            for (const QString& d : dateien) {
                // The last four characters of the file name serve as the start year:
                // "POKAL1975.bmp" gives the name "POKAL1975" and the year "1975". Sorting by name
                // therefore yields rising years when the names differ in the year alone.
                const QString name = QFileInfo(d).completeBaseName().toUpper();
                pokale.push_back({name, name.right(4), false, {}});
            }
        }
    } else if (liga) {
        auto neu = [&](const QString& name, const QString& ab, bool label) {
            // A name that is not a bare file name adds no picture.
            if (IstEinfacherDateiname(name)) pokale.push_back({name, ab, label, {}});
        };
        if (modus == QStringLiteral("Meister")) {
            // "0000" sorts before any real year, so the first cup applies from the start until a
            // newer one takes over.
            if (!liga->MeisterpokalBitmap.q().trimmed().isEmpty()) neu(liga->MeisterpokalBitmap.q().trimmed(), QStringLiteral("0000"), false);
            // The newer cup counts if its start year is given, and it is appended second to keep
            // the years rising.
            if (!liga->NeuerMeisterpokalAb.q().trimmed().isEmpty())
                neu(liga->NeuerMeisterpokalBitmap.q().trimmed(), liga->NeuerMeisterpokalAb.q().trimmed(), false);
        } else if (modus == QStringLiteral("Pokalsieger")) {
            const bool label = liga->LandKuerzel.sv() == "BRD" && liga->FrauenLiga == 0;
            if (!liga->PokalsiegerpokalBitmap.q().trimmed().isEmpty())
                neu(liga->PokalsiegerpokalBitmap.q().trimmed(), QStringLiteral("0000"), label);
            if (!liga->NeuerPokalsiegerpokalAb.q().trimmed().isEmpty())
                neu(liga->NeuerPokalsiegerpokalBitmap.q().trimmed(), liga->NeuerPokalsiegerpokalAb.q().trimmed(), false);
        } else {
            neu(QStringLiteral("DFB_Supercup"), QStringLiteral("0000"), false);
        }
    }
    for (TPokalBild& p : pokale) {
        // A picture without a file stays in the list with an empty Datei, so PokalFuerJahr can
        // still return it.
        if (const auto datei = pfad::dateiIn(bmp, p.Name + QStringLiteral(".bmp"))) p.Datei = *datei;
    }
    return pokale;
}

int PokalFuerJahr(const std::vector<TPokalBild>& pokale, const QString& jahr) {
    if (jahr.isEmpty()) return -1;
    // Going backwards, the first start year not after `jahr` is the latest one that applies. With
    // "0000" and "1994", the year 1990 gives index 0 and 1994 gives index 1. -1 means no cup.
    for (int i = static_cast<int>(pokale.size()) - 1; i >= 0; --i) {
        if (pokale[static_cast<std::size_t>(i)].AbJahr <= jahr) return i;
    }
    return -1;
}

QString MeisterJahr(const QString& saison) {
    // A seven-character season such as "1999/00" counts for the year it ends in. Adding 1 to the
    // first year gives 2000 and avoids working out the century from "00". Other lengths pass
    // unchanged.
    if (saison.size() == 7) return QString::number(saison.left(4).toInt() + 1);
    return saison;
}

// Adds champions for years that have none yet and returns the count reported by the store. A
// season that is skipped does not claim its year, so another season of the same year further on in
// the list can still supply the champion.
int ErmittleMeister(TNationaleChampion& store) {
    // The titles found are stored together; a year counts as taken once a season before it in
    // the list has given it a champion.
    std::vector<TChampionEintrag> neu;
    std::set<QString> neueJahre;
    auto jahrVergeben = [&store, &neueJahre](const QString& jahr) {
        // Both places are needed: the titles found in this run reach the store after the loop, so
        // the store alone would not know them.
        return neueJahre.count(jahr) != 0 || !store.Suche(jahr).Jahr.empty();
    };
    // What the coach-title update needs of each title, taken while its season is in memory.
    std::vector<TrainerTitelVormerkung> vorgemerkt;
    {
        // Loading the seasons and computing their tables is one operation of the file layer; it
        // ends before the coach-title update asks the user anything.
        const pfad::Vorgang vorgang;
        TLigaSaisonList liste(LigaControl);
        liste.Suchen(QStringLiteral("*E."));
        // Set once for the whole loop, since the year search in jahrVergeben is meant to see
        // championships alone.
        store.FilterArt(QStringLiteral("M"));
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            const TLigaSaisonEintrag e = liste.Eintrag(i);
            if (e.IstRundenliga != 0) continue;
            const QString jahr = MeisterJahr(e.Saison.q());
            // Tested before loading, so a year that already has its champion costs no season load.
            if (jahrVergeben(jahr)) continue;

            if (!LadeListenSaison(e)) continue;
            // SaisonDaten describes this season only after the load above. The season counts as
            // finished when its current matchday is its last.
            const bool vollstaendig = SaisonDaten.AnzahlSpieltage == SaisonDaten.AktuellerSpieltag;
            if (!vollstaendig || SaisonDaten.AnzahlVereine == 0) continue;
            std::vector<TTabellenZeile> tabelle;
            {
                // The inner block limits the stay in the season's directory to the table
                // calculation.
                const ImVerzeichnisDerSaison imVerzeichnis(e);
                tabelle = Standardtabelle();
            }
            // The table starts at element 1, the leader. Fewer than two elements means there are
            // no rows, and club number 0 means no club in first place.
            if (tabelle.size() < 2 || tabelle[1].VereinsNummer == 0) continue;
            TChampionEintrag t = TNationaleChampion::LeererEintrag();
            t.Satzart = 'S';
            t.Titelart = TNationaleChampion::Meister;
            // 0 marks a title found by calculation; the entry editor stores 1 for a new title
            // typed in.
            t.VonHand = 0;
            t.Jahr.setQ(jahr);
            t.Verein = tabelle[1].VereinsNummer;
            neu.push_back(t);
            neueJahre.insert(t.Jahr.q());
            // The season in memory is the title season when it is the league's own.
            const bool geladen = e.LigaExt.sv() == LigaControl.LigaExt.sv() && TitelSaison(jahr) == e.Saison.q();
            vorgemerkt.push_back(MerkeTrainerTitel(jahr, VereinsName(t.Verein), geladen));
        }
    }
    // Stored before they are offered, so that no answer of the user decides whether they are.
    const int hinzugefuegt = store.HinzufuegenAlle(neu);
    // One coach stock serves all the titles of this run.
    TrainerBestand trainer;
    for (const TrainerTitelVormerkung& titel : vorgemerkt) {
        AktualisiereTrainerTitel(titel, QStringLiteral("Meister"), trainer);
    }
    return hinzugefuegt;
}

std::vector<TChampionDruckzeile> BaueDruckzeilen(const TNationaleChampion& store, int druckart, int sortierung,
                                                 const QString& modus) {
    // The comparison with >= relies on the numeric order of the print kinds: MeisterUndPokal and
    // Alle must stay above the single kinds.
    const bool meister = druckart == Druckart::Meister || druckart >= Druckart::MeisterUndPokal;
    const bool pokal = druckart == Druckart::Pokalsieger || druckart >= Druckart::MeisterUndPokal;
    const bool supercup = druckart == Druckart::Supercupsieger || druckart == Druckart::Alle;
    std::vector<TChampionDruckzeile> zeilen;
    for (std::uint16_t i = 1; i <= store.Anzahl(); ++i) {
        const TChampionEintrag e = store.Eintrag(i);
        const bool genommen = (e.Titelart == 'M' && meister) || (e.Titelart == 'P' && pokal) || (e.Titelart == 'S' && supercup);
        if (!genommen) continue;
        const QString name = vereinDes(e).left(30);
        const QString jahr = e.Jahr.q();
        // One row per year: the first title of a year creates it, later ones fill in their own
        // column.
        auto it = std::find_if(zeilen.begin(), zeilen.end(), [&](const TChampionDruckzeile& z) { return z.Jahr == jahr; });
        TChampionDruckzeile* z = nullptr;
        if (it != zeilen.end()) {
            z = &*it;
        } else {
            zeilen.push_back({jahr, {}, {}, {}, e.Titelart == 'S' ? std::uint8_t{0} : e.Double});
            // Taken after the push_back, which may move the rows in memory. The pointer is used
            // within this pass only, before the next row can be added.
            z = &zeilen.back();
        }
        if (e.Titelart == 'M') z->Meister = name;
        if (e.Titelart == 'P') z->Pokalsieger = name;
        if (e.Titelart == 'S') z->Supercupsieger = name;
    }
    // 0 sorts the latest year first, 1 the earliest first, and any other value by the club name of
    // the mode. For the supercup mode that last choice leaves the rows in store order.
    if (sortierung == 0) {
        auswahlSortiere(zeilen, [](const auto& a, const auto& b) { return a.Jahr > b.Jahr; });
    } else if (sortierung == 1) {
        auswahlSortiere(zeilen, [](const auto& a, const auto& b) { return a.Jahr < b.Jahr; });
    } else if (modus != QStringLiteral("Supercupsieger")) {
        const bool nachMeister = modus == QStringLiteral("Meister");
        auswahlSortiere(zeilen, [nachMeister](const TChampionDruckzeile& a, const TChampionDruckzeile& b) {
            // The mode, not the print kind, picks the column to sort by, so a combined list opened
            // from the cup view is ordered by cup winner. Equal names follow by year.
            const int c = VergleicheNamen(nachMeister ? a.Meister : a.Pokalsieger, nachMeister ? b.Meister : b.Pokalsieger);
            if (c != 0) return c < 0;
            return a.Jahr < b.Jahr;
        });
    }
    return zeilen;
}

QString ChampionUeberschrift(const QString& adjektiv, int druckart, const QString& modus) {
    const QString kopf = QStringLiteral("Die ") + adjektiv;
    if (druckart == Druckart::Alle) return kopf + QStringLiteral(" Meister, Pokalsieger und Supercupsieger");
    if (druckart == Druckart::MeisterUndPokal) return kopf + QStringLiteral(" Meister und Pokalsieger");
    // For a single kind the mode text itself ends the title: "deutschen" and "Meister" give "Die
    // deutschen Meister".
    return kopf + u' ' + modus;
}

int ChampionExportZeilen(const std::vector<TChampionDruckzeile>& zeilen, int druckart, const QString& modus,
                         const QString& ueberschrift) {
    const bool breit = druckart == Druckart::Alle;
    const int schnitt = breit ? 117 : 80;
    // The three-column export uses longer lines and fewer entry lines per page. The page number
    // column follows the cut width: 117 - 6 = 111, or 80 - 6 = 74.
    SeitenweiseAusgabe aus({.Breite = 120,
                            .Schnittbreite = schnitt,
                            .Kopfzeilen = 6,
                            .LetzteEintragszeile = breit ? 42 : 58,
                            .RegelLaenge = 117,
                            .RegelSpalte = 2,
                            .SeitenSpalte = schnitt - 6});
    aus.kopf(1).einfuegen(2, ueberschrift.left(60));
    aus.kopf(2).einfuegen(2, QString(117, u'_'));
    aus.kopf(5).einfuegen(2, QStringLiteral("Jahr"));
    if (druckart >= Druckart::MeisterUndPokal) {
        aus.kopf(5).einfuegen(8, QStringLiteral("Double"));
        // The name columns at 16, 49 and 83 are at least 33 characters apart, which leaves a gap
        // after the 30 characters that BaueDruckzeilen allows a name.
        aus.kopf(5).einfuegen(16, QStringLiteral("Meister"));
        aus.kopf(5).einfuegen(49, QStringLiteral("Pokalsieger"));
        if (breit) aus.kopf(5).einfuegen(83, QStringLiteral("Supercupsieger"));
    } else {
        if (druckart != Druckart::Supercupsieger) aus.kopf(5).einfuegen(8, QStringLiteral("Double"));
        // With a single kind the mode text is the column heading, so `modus` and `druckart` must
        // name the same kind.
        aus.kopf(5).einfuegen(16, modus);
    }
    aus.kopf(6).einfuegen(2, QString(117, u'-'));
    for (const TChampionDruckzeile& z : zeilen) {
        // Points to the one name to print for a single kind; it stays null for the combined lists,
        // which is how the code below tells the two layouts apart.
        const QString* spalte16 = nullptr;
        if (druckart == Druckart::Meister) spalte16 = &z.Meister;
        if (druckart == Druckart::Pokalsieger) spalte16 = &z.Pokalsieger;
        if (druckart == Druckart::Supercupsieger) spalte16 = &z.Supercupsieger;
        // Left out before a line is requested, so that a year without a name takes up no line on
        // the page.
        if (spalte16 && spalte16->isEmpty()) continue;
        AusgabeZeile& zeile = aus.neueZeile();
        zeile.einfuegen(2, z.Jahr);
        if (z.Double == 1 && druckart != Druckart::Supercupsieger) zeile.einfuegen(10, QStringLiteral("Ja"));
        if (spalte16) {
            zeile.einfuegen(16, *spalte16);
        } else {
            zeile.einfuegen(16, z.Meister);
            zeile.einfuegen(49, z.Pokalsieger);
            if (breit) zeile.einfuegen(83, z.Supercupsieger);
        }
    }
    return aus.abschliessen();
}
