// A changed choice never shows or acts on the old result. Every window of the window check
// (FensterPruefung.h) is driven as a user drives it: every choice it offers (drop-down lists,
// radio buttons, check boxes, fields, the chosen row of a list or grid; Fensterzustand.h) is set
// to another value, the window computes (its "&Suchen" or "&Anzeigen" where it has one), and then
// one choice is changed again. The window must then show what a fresh window shows that is given
// the same final choices and computes; or, in a window that computes on its button, what that
// fresh window shows before it computes: nothing, with the buttons that act on the rows disabled.
// Each choice of the window is the changed one in turn.
//
// The fresh window is given the choices the window shows at the end; after another order or option
// (radio buttons, a check box) the texts the user typed into its fields, which such a choice never
// overwrites. It is given the changed choice first and then the others in the order the window
// shows them, so that what the window made of the earlier choices cannot hide behind the order;
// a chosen row, which means a row of the order the other choices make, comes last. Where the fresh
// window does not take the values that way, it takes them in the window's order, the chosen rows
// last, then in the window's order. A fresh window that takes them in no such order leaves that
// choice unchecked; the check says so on its output.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include "FensterDaten.h"
#include "FensterPruefung.h"
#include "Fensterlauf.h"
#include "Fensterzustand.h"

namespace {

using fensterpruefung::Fenster;
using namespace fensterzustand;

// The buttons that compute a window's result from its choices.
const QStringList Rechenknoepfe{QStringLiteral("SuchenButton"), QStringLiteral("AnzeigenButton")};

// Views that sort the rows they show in the order the rows have: rows equal in the sort key keep
// the order the previous sort gave them, so that after another sort choice the order of equal rows
// depends on the choices before. Their grids are compared as sets of rows after a sort choice.
const std::set<std::string> SortierenDieGezeigteFolge{"TSaisonElfmeterUeberblick", "TSaisonToreUeberblick",
                                                       "TTrainerSaison"};

// Windows with choices of which none can be compared with a fresh window, and why.
// Each is a dialog that computes and shows nothing from its choice: there is no old result that
// could stay in sight.
const std::map<std::string, std::string> OhneVergleich{
    {"TSelectDrucken1", "the choice of the output: acted on only by OK"},
    {"TSelectLiga", "the choice of one of two leagues: acted on only by OK"},
    {"TSaisonBonuspunkteAdd", "the entry of bonus points: its one field takes digits only, stored only by OK"},
    {"TSaisonVerwarnungenVereinAdd", "the entry of a club caution: its one field takes digits only, stored only by OK"},
};

// The rows of each string grid below its header as a set (in text order); a running number in
// the first column left out.
Zustand ZeilenAlsMenge(const Zustand& zustand) {
    static const QRegularExpression gitterzeile(QStringLiteral("^(.*TMyStringGrid#[^:]*)\\.(\\d+): (.*)$"));
    Zustand ergebnis;
    std::map<QString, QStringList> zeilen;
    for (const QString& z : zustand.zeilen) {
        const QRegularExpressionMatch m = gitterzeile.match(z);
        if (!m.hasMatch() || m.captured(2).toInt() < 2) {
            ergebnis.zeilen << z;
            continue;
        }
        zeilen[m.captured(1)] << m.captured(3);
    }
    for (auto& [gitter, texte] : zeilen) {
        bool laufend = true;
        for (int i = 0; i < texte.size(); ++i) laufend = laufend && texte[i].section(u'|', 0, 0).trimmed() == QString::number(i + 1) + u'.';
        if (laufend)
            for (QString& t : texte) t = t.section(u'|', 1);
        texte.sort();
        for (const QString& t : texte) ergebnis.zeilen << gitter + QStringLiteral(".*: ") + t;
    }
    return ergebnis;
}

// A window with more fields than this (an editor) changes only half as many in turn.
constexpr int MeisteFelder = 6;

void Rechne(QWidget& w) {
    for (const QString& name : Rechenknoepfe) {
        auto* k = w.findChild<QPushButton*>(name);
        if (!k || !k->isVisible() || !k->isEnabled()) continue;
        k->click();
        fensterlauf::Warte(w);
    }
}

bool HatRechenknopf(const QWidget& w) {
    return std::any_of(Rechenknoepfe.begin(), Rechenknoepfe.end(),
                       [&w](const QString& name) { return w.findChild<QPushButton*>(name) != nullptr; });
}

// The values the window's choices show now, by place, also of those disabled now.
std::map<QString, QString> Werte(QWidget& w) {
    std::map<QString, QString> werte;
    for (const Wahl& wahl : Wahlen(w, true)) werte[wahl.ort] = wahl.wert;
    return werte;
}

// Gives the window the values in the order of `folge` (each choice it offers then).
void Gib(QWidget& w, const std::vector<QString>& folge, const std::map<QString, QString>& werte) {
    for (const QString& ort : folge) {
        const auto soll = werte.find(ort);
        if (soll == werte.end()) continue;
        const std::vector<Wahl> jetzt = Wahlen(w);
        const Wahl* wahl = Finde(jetzt, ort);
        if (!wahl || wahl->wert == soll->second) continue;
        Setze(*wahl, soll->second);
        fensterlauf::Warte(w);
    }
}

// Whether the window's choices show the values (of the choices it has).
bool NimmtDieWerte(QWidget& w, const std::map<QString, QString>& werte) {
    const std::map<QString, QString> jetzt = Werte(w);
    return std::all_of(werte.begin(), werte.end(), [&jetzt](const auto& wert) {
        const auto da = jetzt.find(wert.first);
        return da == jetzt.end() || da->second == wert.second;
    });
}

// Sets every choice the window offers, in order, to its next value; the texts typed into fields
// by place.
void WaehleAlles(QWidget& w, const std::vector<QString>& orte, std::map<QString, QString>& getippt) {
    for (const QString& ort : orte) {
        const std::vector<Wahl> jetzt = Wahlen(w);
        const Wahl* wahl = Finde(jetzt, ort);
        if (!wahl) continue;
        const QStringList andere = AndereWerte(*wahl);
        if (andere.isEmpty()) continue;
        if (Setze(*wahl, andere.front()) && wahl->art == Art::Feld) getippt[ort] = andere.front();
        fensterlauf::Warte(w);
    }
}

class Wahlwechsel : public ::testing::TestWithParam<Fenster> {};

TEST_P(Wahlwechsel, AChangedChoiceShowsTheNewResultOrNone) {
    const Fenster& zeile = GetParam();
    std::vector<QString> orte;
    std::vector<QString> geaenderte;
    {
        fensterlauf::Offen erstes = fensterlauf::Oeffne(zeile);
        fensterlauf::Verneiner nein(erstes.fenster.get());
        const std::vector<Wahl> wahlen = Wahlen(*erstes.fenster);
        const auto felder = std::count_if(wahlen.begin(), wahlen.end(), [](const Wahl& w) { return w.art == Art::Feld; });
        int feld = 0;
        for (const Wahl& w : wahlen) {
            orte.push_back(w.ort);
            if (w.art != Art::Feld || felder <= MeisteFelder || ++feld <= MeisteFelder / 2) geaenderte.push_back(w.ort);
        }
    }
    int geprueft = 0;
    std::map<QString, QString> uebergangen;  // choice left unchecked -> why
    for (const QString& geaendert : geaenderte) {
        // The window: every choice to another value, computed, then the one choice changed again.
        fensterlauf::Offen a = fensterlauf::Oeffne(zeile);
        fensterlauf::Verneiner nein(a.fenster.get());
        QWidget& fa = *a.fenster;
        std::map<QString, QString> getippt;
        WaehleAlles(fa, orte, getippt);
        Rechne(fa);
        const std::vector<Wahl> vorher = Wahlen(fa);
        const Wahl* wahl = Finde(vorher, geaendert);
        if (!wahl || AndereWerte(*wahl).isEmpty()) {
            uebergangen[geaendert] = QStringLiteral("no other value to choose after the others were chosen");
            continue;
        }
        const QString name = Name(*wahl);
        const Art art = wahl->art;
        const QString wert = AndereWerte(*wahl).front();
        if (!Setze(*wahl, wert)) {
            uebergangen[geaendert] = QStringLiteral("the window does not take ") + wert;
            continue;
        }
        if (art == Art::Feld) getippt[geaendert] = wert;
        fensterlauf::Warte(fa);
        if (!fa.isVisible()) {
            uebergangen[geaendert] = QStringLiteral("the choice closes the window");
            continue;
        }
        const Zustand ist = Erfasse(fa);
        // The choices as the window shows them now. After another order or option (radio buttons, a
        // check box), a field holds what the user typed into it; choosing an entry of a list may fill
        // the fields with the entry's data.
        std::map<QString, QString> endwerte = Werte(fa);
        if (art == Art::Radio || art == Art::Haken || art == Art::Feld)
            for (const auto& [ort, text] : getippt)
                if (endwerte.count(ort)) endwerte[ort] = text;
        // A fresh window given the same choices: the changed one first, the others in order, the
        // chosen rows last; else the window's order with the chosen rows last; else its order.
        std::vector<QString> reihe, ohneZeilen, zeilen;
        for (const Wahl& w : Wahlen(fa, true)) {
            reihe.push_back(w.ort);
            const bool zeilenwahl = w.art == Art::Zeilenwahl || w.art == Art::Gitterzeile;
            (zeilenwahl ? zeilen : ohneZeilen).push_back(w.ort);
        }
        std::vector<QString> zuerst, zeilenZuletzt = ohneZeilen;
        zeilenZuletzt.insert(zeilenZuletzt.end(), zeilen.begin(), zeilen.end());
        const bool zeileGeaendert = art == Art::Zeilenwahl || art == Art::Gitterzeile;
        if (!zeileGeaendert) zuerst.push_back(geaendert);
        for (const QString& ort : zeilenZuletzt)
            if (zeileGeaendert || ort != geaendert) zuerst.push_back(ort);
        const std::vector<std::vector<QString>> folgen{zuerst, zeilenZuletzt, reihe};
        fensterlauf::Offen b;
        bool genommen = false;
        for (const std::vector<QString>& folge : folgen) {
            b = fensterlauf::Offen{};
            b = fensterlauf::Oeffne(zeile);
            nein.SetzeFenster(b.fenster.get());
            Gib(*b.fenster, folge, endwerte);
            if ((genommen = NimmtDieWerte(*b.fenster, endwerte))) break;
        }
        if (!genommen) {
            uebergangen[geaendert] = name + QStringLiteral(" = ") + wert + QStringLiteral(": a fresh window does not take the same choices");
            continue;
        }
        QWidget& fb = *b.fenster;
        const Zustand ungerechnet = Erfasse(fb);
        Rechne(fb);
        const Zustand soll = Erfasse(fb);
        ++geprueft;
        const bool nichts = HatRechenknopf(fb) && ist == ungerechnet;
        const bool alsMenge = art == Art::Radio && SortierenDieGezeigteFolge.count(zeile.name);
        EXPECT_TRUE(ist == soll || nichts || (alsMenge && ZeilenAlsMenge(ist) == ZeilenAlsMenge(soll)))
            << zeile.name << ": after " << name.toStdString() << " changed to " << wert.toStdString()
            << " the window shows what a fresh window with these choices does not show\n"
            << Unterschied(ist, soll).toStdString();
    }
    std::cout << zeile.name << ": " << geprueft << " of " << geaenderte.size() << " choices checked\n";
    for (const auto& [ort, warum] : uebergangen) std::cout << "  not checked: " << ort.toStdString() << ": " << warum.toStdString() << '\n';
    // A window whose choices all drop out would pass unseen: only the windows named here, for the
    // reason given, may do so.
    if (!geaenderte.empty() && geprueft == 0) {
        EXPECT_TRUE(OhneVergleich.count(zeile.name))
            << zeile.name << ": none of its " << geaenderte.size() << " choices could be checked";
    }
}

INSTANTIATE_TEST_SUITE_P(JedesFenster, Wahlwechsel, ::testing::ValuesIn(fensterpruefung::AlleFenster()),
                         [](const ::testing::TestParamInfo<Fenster>& info) { return std::string(info.param.name); });

}  // namespace
