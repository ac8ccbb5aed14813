/*
 * Works out how the leagues of a club's history rank against the current one and turns the result
 * into bars, markers, labels and legend entries. BerechneEbenen comes first: it lays out one
 * season per year, gives each a level relative to the current league (0) and derives the class
 * flags from the levels. SetzeAchsenTexte and ZeichneGrafik then read those flags, and AchsenText
 * names the heights that ZeichneGrafik uses. The league list in TLigaGrafik is the shared memory
 * of the calculation: a level found for one season holds for later seasons of the same league
 * name.
 */
#include "clubs/LigaSaisongrafik.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"

namespace {

const QString Strich = QString(9, u'-');

// The words are decoded as UTF-8 because "Lizenzrückgabe" holds an umlaut; the comparison is
// case-sensitive.
bool hat(const QString& text, const char* wort) { return text.contains(QString::fromUtf8(wort)); }

// The level of the league list entry of the season's name, when it is known.
bool holeLigaEbene(const std::vector<TLigaEbene>& ligen, TGrafikSaison& s) {
    for (const TLigaEbene& l : ligen) {
        // An entry still at -128 counts as not found, which makes BerechneEbenen derive the level
        // from the season before.
        if (l.LigaName == s.LigaName && l.Ebene != -128) {
            s.Ebene = l.Ebene;
            return true;
        }
    }
    return false;
}

// Stores a derived level under its league, so that later seasons get it through holeLigaEbene
// instead of deriving their own. A name without an entry changes nothing.
void setzeLigaEbene(std::vector<TLigaEbene>& ligen, const TGrafikSaison& s) {
    for (TLigaEbene& l : ligen) {
        if (l.LigaName == s.LigaName) {
            l.Ebene = s.Ebene;
            return;
        }
    }
}

// Adds a league at its first season only. A Regionalliga enters at -10 and therefore needs no
// derivation; other leagues enter with the season's level, which is -128 when it is still to be
// derived.
void merkeLiga(std::vector<TLigaEbene>& ligen, const TGrafikSaison& s) {
    const QString name = s.Unbekannt ? QStringLiteral("unbekannt") : s.LigaName;
    for (const TLigaEbene& l : ligen) {
        if (l.LigaName == name) return;
    }
    ligen.push_back({name, name.contains(QStringLiteral("Regionalliga")) ? -10 : s.Ebene});
}

// 1999 becomes "1999/00", or "1999" for calendar years. The text must equal that of the overview
// rows, as BerechneEbenen matches them by it.
QString saisonText(int jahr, bool kalenderjahre) {
    if (kalenderjahre) return QString::number(jahr);
    return QString::number(jahr) + u'/' + QString::number((jahr + 1) % 100).rightJustified(2, u'0');
}

// The bitmap name is the key of an entry, so a second text for the same colour is dropped.
void neuerLegendenEintrag(std::vector<TLegendenEintrag>& legende, const std::vector<TLigaEbene>& ligen,
                          const QString& text, const char* bitmap) {
    const QString name = QString::fromLatin1(bitmap);
    if (std::none_of(legende.begin(), legende.end(), [&](const TLegendenEintrag& e) { return e.Bitmap == name; })) {
        legende.push_back({text.left(40), name});
    }
    const auto regionalligen = std::count_if(ligen.begin(), ligen.end(), [](const TLigaEbene& l) {
        return l.LigaName.toUpper().contains(QStringLiteral("REGIONALLIGA"));
    });
    // One colour may stand for several regional leagues, such as "Regionalliga Nord" and
    // "Regionalliga Süd"; with more than one in the list the entry gets the common name instead of
    // that of the first.
    if (regionalligen <= 1) return;
    for (TLegendenEintrag& e : legende) {
        if (e.Text.toUpper().contains(QStringLiteral("REGIONALLIGA"))) {
            e.Text = QStringLiteral("Regionalliga");
            return;
        }
    }
}

}  // namespace

TLigaGrafik BerechneEbenen(const std::vector<TVereinsSaisonZeile>& zeilen, bool kalenderjahre,
                           const QString& aktuelleLiga, const QString& verein) {
    TLigaGrafik g;
    if (zeilen.empty()) return g;
    for (const TVereinsSaisonZeile& z : zeilen) g.M = std::max<int>(g.M, z.AnzahlVereine);
    // Relies on the ascending order of the rows. Rows for 1995/96 and 1998/99 give four seasons;
    // the two between them find no row and stay Unbekannt.
    const int y1 = zeilen.front().Saison.left(4).toInt();
    const int y2 = zeilen.back().Saison.left(4).toInt();
    for (int y = y1; y <= y2; ++y) {
        TGrafikSaison s;
        s.Saison = saisonText(y, kalenderjahre);
        g.Saisons.push_back(s);
    }
    auto& saisons = g.Saisons;
    auto& ligen = g.Ligen;

    for (TGrafikSaison& s : saisons) {
        // With several rows for one season the last one sets league and place, while the remarks
        // of all of them add up.
        for (const TVereinsSaisonZeile& z : zeilen) {
            if (z.Saison != s.Saison) continue;
            s.Ebene = -128;
            s.LigaName = z.LigaName.left(40);
            s.AnzahlVereine = z.AnzahlVereine;
            s.Platz = z.Platz;
            s.EigeneLiga = z.EigeneLiga;
            s.Unbekannt = 0;
            if (s.EigeneLiga) s.Ebene = 0;
            s.IstAbsteiger += hat(z.Bemerkung, "Absteiger") ? 1 : 0;
            s.IstAufsteiger += hat(z.Bemerkung, "Aufsteiger") ? 1 : 0;
            s.IstMeister += hat(z.Bemerkung, "Meister") ? 1 : 0;
            // The conditional binds more weakly than the ors, so either remark counts as 1.
            s.HatLizenzentzug += hat(z.Bemerkung, "Lizenzentzug") || hat(z.Bemerkung, "Lizenzrückgabe") ? 1 : 0;
        }
        // A gap year ranks below the -10 of a Regionalliga.
        if (s.Unbekannt) s.Ebene = -20;
        if (s.EigeneLiga) s.Ebene = 0;
        const QString gross = s.LigaName.toUpper();
        // A first Bundesliga other than the current league is higher by its name alone and needs
        // no remarks.
        if (!s.EigeneLiga && gross.contains(QStringLiteral("BUNDESLIGA")) && gross.contains(QStringLiteral("1."))) {
            s.Ebene = 10;
        }
        merkeLiga(ligen, s);
    }

    for (std::size_t i = 0; i < saisons.size(); ++i) {
        TGrafikSaison& s = saisons[i];
        // holeLigaEbene also writes the level into the season, so a season skipped here already
        // has it.
        if (s.Unbekannt || holeLigaEbene(ligen, s)) continue;
        TGrafikSaison vor;
        if (i > 0) {
            vor = saisons[i - 1];
        } else {
            // The first season has no predecessor. Level 0 without remarks lets none of the rules
            // below apply; the default Unbekannt = 1 would wrongly lift the season to level 1.
            vor.Ebene = 0;
            vor.Unbekannt = 0;
        }
        // Later rules override earlier ones. Relegation from the current league (0) gives -1,
        // promotion from -1 gives 0, and a league first met after a gap year (-20) gets -19. A
        // named league that no rule reaches becomes 100 and so counts as higher.
        if (vor.IstAbsteiger) s.Ebene = vor.Ebene - 1;
        if (vor.IstAufsteiger) s.Ebene = vor.Ebene + 1;
        if (vor.Unbekannt) s.Ebene = vor.Ebene + 1;
        if (s.LigaName == vor.LigaName) s.Ebene = vor.Ebene;
        if (!s.LigaName.isEmpty() && s.Ebene == -128) s.Ebene = 100;
        setzeLigaEbene(ligen, s);
    }

    // Only seasons with an empty league name can still be at -128, since the pass above gives a
    // named one at least 100 when nothing else fits.
    for (TGrafikSaison& s : saisons) {
        if (s.Ebene != -128) continue;
        if (!holeLigaEbene(ligen, s)) s.Unbekannt = 1;
        if (s.Ebene > 0) s.HoehereLiga = 1;
    }

    // The flags below come from comparing each season with its neighbour, so equal levels must
    // stand together, from the highest down.
    auswahlSortiere(saisons, [](const TGrafikSaison& a, const TGrafikSaison& b) {
        return a.Ebene > b.Ebene || (a.Ebene == b.Ebene && a.Saison < b.Saison);
    });
    if (!saisons.empty()) {
        if (saisons[0].Ebene > 0) saisons[0].HoehereLiga = 1;
        if (saisons[0].Ebene < 0) saisons[0].TieferLiga1 = 1;
    }
    for (std::size_t i = 1; i < saisons.size(); ++i) {
        TGrafikSaison& s = saisons[i];
        const TGrafikSaison& vor = saisons[i - 1];
        if (s.Ebene < vor.Ebene && !s.EigeneLiga) {
            if (!vor.TieferLiga1) {
                s.TieferLiga1 = 1;
            } else if (!vor.TieferLiga2) {
                s.TieferLiga2 = 1;
            } else {
                s.TieferLiga3 = 1;
            }
        } else if (s.Ebene == vor.Ebene) {
            // Seasons of one level share their class: with the levels 0, -1, -1 the second -1
            // takes TieferLiga1 from the first.
            if (s.Ebene > 0) s.HoehereLiga = 1;
            s.TieferLiga1 = vor.TieferLiga1;
            s.TieferLiga2 = vor.TieferLiga2;
            s.TieferLiga3 = vor.TieferLiga3;
        }
    }
    // Back to season order, on which chart positions, paging and the search for the first matching
    // name in SetzeAchsenTexte depend.
    auswahlSortiere(saisons, [](const TGrafikSaison& a, const TGrafikSaison& b) { return a.Saison < b.Saison; });

    const QString name = verein.toUpper();
    if (name.contains(QStringLiteral("HANSA ROSTOCK")) || name.contains(QStringLiteral("DYNAMO DRESDEN"))) {
        // For these two clubs only the league name decides what is higher. A first season that got
        // level 100 for want of a predecessor loses its marker unless it was a first Bundesliga.
        for (TGrafikSaison& s : saisons) s.HoehereLiga = 0;
        for (TGrafikSaison& s : saisons) {
            if (s.Unbekannt) continue;
            const QString gross = s.LigaName.toUpper();
            if ((s.LigaName.contains(QStringLiteral("1.")) || gross.contains(QStringLiteral("ERSTE"))) &&
                gross.contains(QStringLiteral("BUNDESLIGA")) && !s.EigeneLiga) {
                s.HoehereLiga = 1;
            }
        }
    }

    const QString aktuell = aktuelleLiga.toUpper();
    if (aktuell.contains(QStringLiteral("REGIONALLIGA")) ||
        (aktuell.contains(QStringLiteral("3.")) && aktuell.contains(QStringLiteral("BUNDESLIGA")))) {
        // Seasons in any Regionalliga now count as the current league and draw a bar by place. The
        // class flags must go as well, because SetzeAchsenTexte reads TieferLiga1 without
        // excluding own-league seasons for the Regionalliga label.
        for (TGrafikSaison& s : saisons) {
            if (!s.LigaName.toUpper().contains(QStringLiteral("REGIONALLIGA"))) continue;
            s.EigeneLiga = 1;
            s.HoehereLiga = s.TieferLiga1 = s.TieferLiga2 = s.TieferLiga3 = 0;
        }
    }

    // Taken from the league list, in which gap years stand as "unbekannt" at -20; a single gap
    // year is thus enough to open the lower band.
    g.HatHoehereLiga = std::any_of(ligen.begin(), ligen.end(), [](const TLigaEbene& l) { return l.Ebene > 0; });
    g.HatTiefereLiga = std::any_of(ligen.begin(), ligen.end(), [](const TLigaEbene& l) { return l.Ebene < 0; });
    return g;
}

TAchsenTexte SetzeAchsenTexte(const TLigaGrafik& g) {
    TAchsenTexte t;
    if (g.HatHoehereLiga) {
        t.Hoeher = QStringLiteral("Höhere Liga");
        // The first season that fits decides the label; without one the general text stays.
        for (const TGrafikSaison& s : g.Saisons) {
            const QString n = s.LigaName.toUpper();
            if (!s.HoehereLiga || !n.contains(QStringLiteral("BUNDESLIGA"))) continue;
            if (n.contains(QStringLiteral("1.")) || n.contains(QStringLiteral("ERSTE"))) {
                t.Hoeher = QStringLiteral("1.Liga");
                break;
            }
            if (n.contains(QStringLiteral("2.")) || n.contains(QStringLiteral("ZWEITE"))) {
                t.Hoeher = QStringLiteral("2.Liga");
                break;
            }
        }
    }
    if (g.HatTiefereLiga) {
        t.Tiefer = QStringLiteral("Andere Liga");
        for (const TGrafikSaison& s : g.Saisons) {
            if (!s.TieferLiga1) continue;
            const QString n = s.LigaName.toUpper();
            if (!s.EigeneLiga && n.contains(QStringLiteral("BUNDESLIGA")) &&
                (n.contains(QStringLiteral("2.")) || n.contains(QStringLiteral("ZWEITE")))) {
                t.Tiefer = QStringLiteral("2.Liga");
                break;
            }
            if ((n.contains(QStringLiteral("3.")) && n.contains(QStringLiteral("BUNDESLIGA"))) ||
                n.contains(QStringLiteral("REGIONALLIGA"))) {
                t.Tiefer = QStringLiteral("RL-Liga oder tiefer Liga");
                break;
            }
        }
    }
    return t;
}

// With M = 18 and a higher league, 21 is blank, 20 the higher label, 19 a divider, 18 place "1"
// and 1 place "18". The places run against the values so that the best one is on top.
QString AchsenText(int wert, const TLigaGrafik& g, const TAchsenTexte& texte) {
    const int m = g.M;
    if (g.HatHoehereLiga) {
        if (wert == m + 3) return QStringLiteral(" ");
        if (wert == m + 2) return texte.Hoeher;
        if (wert == m + 1) return Strich;
    }
    if (wert >= 1 && wert <= m) return QString::number(m - wert + 1);
    if (wert == 0) return Strich;
    if (wert == -1) return texte.Tiefer;
    return QStringLiteral(" ");
}

std::vector<TGrafikPunkt> ZeichneGrafik(const TLigaGrafik& g, int von, int bis, const QString& eigeneLiga,
                                        std::vector<TLegendenEintrag>& legende) {
    std::vector<TGrafikPunkt> punkte;
    // Both ends are clamped, so callers may pass a full page range; a last page simply returns
    // fewer entries.
    for (int i = std::max(von, 0); i <= bis && i < static_cast<int>(g.Saisons.size()); ++i) {
        const TGrafikSaison& s = g.Saisons[static_cast<std::size_t>(i)];
        TGrafikPunkt p;
        p.Saison = s.Saison;
        if (s.EigeneLiga) {
            // Measured against the largest club count, not the season's own: with M = 18, place 1
            // gives 18 and place 16 gives 3, the value AchsenText labels "16".
            p.Balken = g.M - s.Platz + 1;
            if (s.IstAufsteiger || s.IstMeister) {
                p.Farbe = Balkenfarbe::Grau;
                // Champions and promoted clubs share the grey, so the legend names whichever comes
                // first in the range.
                neuerLegendenEintrag(legende, g.Ligen,
                                     s.IstMeister ? QStringLiteral("Meister") : QStringLiteral("Aufsteiger"), "LEGENDEGRAY");
            } else if (s.HatLizenzentzug) {
                p.Farbe = Balkenfarbe::Schwarz;
                neuerLegendenEintrag(legende, g.Ligen, QStringLiteral("Lizenzentzug"), "LEGENDEBLACK");
            } else {
                p.Farbe = Balkenfarbe::Blau;
                neuerLegendenEintrag(legende, g.Ligen, eigeneLiga, "LEGENDEBLUE");
            }
        } else if (s.HoehereLiga) {
            p.Marker = true;
            neuerLegendenEintrag(legende, g.Ligen, s.LigaName, "LEGENDEAQUA");
        } else if (s.Unbekannt) {
            // The axis ends at -3, so this bar reaches its foot.
            p.Balken = -4;
            p.Farbe = Balkenfarbe::Rot;
            neuerLegendenEintrag(legende, g.Ligen, QStringLiteral("Unbekannte Liga"), "LEGENDERED");
        } else if (s.TieferLiga3) {
            p.Balken = -3;
            p.Farbe = Balkenfarbe::Gelb;
            neuerLegendenEintrag(legende, g.Ligen, s.LigaName, "LEGENDEYELLOW");
        } else if (s.TieferLiga2) {
            p.Balken = -2;
            p.Farbe = Balkenfarbe::Tuerkis;
            neuerLegendenEintrag(legende, g.Ligen, s.LigaName, "LEGENDETEAL");
        } else if (s.TieferLiga1) {
            p.Balken = -1;
            p.Farbe = Balkenfarbe::Gruen;
            neuerLegendenEintrag(legende, g.Ligen, s.LigaName, "LEGENDEGREEN");
        }
        // A season of none of the classes keeps its position with an empty entry.
        punkte.push_back(p);
    }
    return punkte;
}

QString EigeneLigaTitel(const QString& ligaName, const QString& stammLigaName, bool istStammLiga) {
    const QString gross = ligaName.toUpper();
    if (gross.contains(QStringLiteral("2.")) && gross.contains(QStringLiteral("BUNDESLIGA")) && !istStammLiga) {
        return stammLigaName;
    }
    return ligaName;
}

QString LigaGrafikTitel(const QString& verein) {
    return QStringLiteral("Liga Grafiküberblick für ") + verein.trimmed();
}
