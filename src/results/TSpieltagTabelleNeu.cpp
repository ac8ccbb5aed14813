#include "results/TSpieltagTabelleNeu.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "core/Cp1252.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/VereinsLookups.h"

namespace {

constexpr int MaxSpiele = 12;

int spieleProSpieltag() { return std::min<int>(SaisonDaten.SpieleProSpieltag, MaxSpiele); }

bool gueltigerSpieltag(int spieltag) { return decltype(Spieltage)::gueltig(spieltag); }

bool torquotientGilt() { return SaisonDaten.Torquotient == 1; }

// A text of up to eight characters: the sort key of a match while a matchday is loaded.
struct Schluessel {
    char z[8];
    std::uint8_t n;

    std::string_view sv() const { return {z, n}; }
    void setze(std::string_view text) {
        n = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), sizeof z));
        std::copy_n(text.data(), n, z);
    }
    void haenge(std::string_view teil) {
        const std::size_t m = std::min<std::size_t>(teil.size(), sizeof z - n);
        std::copy_n(teil.data(), m, z + n);
        n = static_cast<std::uint8_t>(n + m);
    }
};

// Characters `von` to `von + laenge` of a text, as far as it reaches.
std::string_view teil(std::string_view text, std::size_t von, std::size_t laenge) {
    if (von >= text.size()) return {};
    return text.substr(von, laenge);
}

// The dates of a matchday are rearranged as the date routines rearrange them, part by part:
// "TTMMJJJJ" to "JJJJMMTT" and back.
Schluessel sortierschluessel(std::string_view datumTTMMJJJJ) {
    Schluessel s{};
    s.haenge(teil(datumTTMMJJJJ, 4, 4));
    s.haenge(teil(datumTTMMJJJJ, 2, 2));
    s.haenge(teil(datumTTMMJJJJ, 0, 2));
    return s;
}

Schluessel datumAusSchluessel(std::string_view jjjjmmtt) {
    Schluessel s{};
    s.haenge(teil(jjjjmmtt, 6, 2));
    s.haenge(teil(jjjjmmtt, 4, 2));
    s.haenge(teil(jjjjmmtt, 0, 4));
    return s;
}

constexpr std::string_view SchluesselSpielfrei = "9999998";
constexpr std::string_view SchluesselAnnuliert = "9999997";
constexpr std::string_view SchluesselLeer = "9999999";
constexpr std::string_view SchluesselOhneDatum = "9999900";

// The calendar day of a date "TT.MM.JJJJ"; none for any other text.
std::optional<std::chrono::sys_days> kalendertag(std::string_view d) {
    if (d.size() != 10 || d[2] != '.' || d[5] != '.') return std::nullopt;
    auto zahl = [&](std::size_t von, std::size_t laenge) -> std::optional<int> {
        int wert = 0;
        for (std::size_t i = von; i < von + laenge; ++i) {
            if (d[i] < '0' || d[i] > '9') return std::nullopt;
            wert = wert * 10 + (d[i] - '0');
        }
        return wert;
    };
    const auto tag = zahl(0, 2);
    const auto monat = zahl(3, 2);
    const auto jahr = zahl(6, 4);
    if (!tag || !monat || !jahr) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{*jahr}, std::chrono::month{static_cast<unsigned>(*monat)},
                                          std::chrono::day{static_cast<unsigned>(*tag)}};
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::sys_days{ymd};
}

// "TTMMJJJJ" as "TT.MM.JJJJ"; a text of ten characters is taken as it stands.
std::string gepunktet(std::string_view datum) {
    if (datum.size() == 10) return std::string(datum);
    std::string s;
    s.append(teil(datum, 0, 2)).append(".").append(teil(datum, 2, 2)).append(".").append(teil(datum, 4, 4));
    return s;
}

TTabellenZeile* zeileDesVereins(std::span<TTabellenZeile> zeilen, int vereine, std::uint16_t verein) {
    if (verein == 0) return nullptr;
    for (int i = 1; i <= vereine; ++i) {
        if (zeilen[static_cast<std::size_t>(i)].VereinsNummer == verein) return &zeilen[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

// The goal value the season sorts by, from the row's totals.
void torwertNeu(TTabellenZeile& z) {
    if (torquotientGilt()) {
        z.Torquotient = (z.Tore == 0 || z.Gegentore == 0) ? 0.0 : static_cast<double>(z.Tore) / z.Gegentore;
    } else {
        z.Tordifferenz = z.Tore - z.Gegentore;
    }
}

void zaehleSpiel(TTabellenZeile& z, int eigene, int andere, int sieg, int unentschieden) {
    ++z.Spiele;
    z.Tore += eigene;
    z.Gegentore += andere;
    if (eigene > andere) {
        ++z.Siege;
        z.Punkte += sieg;
    } else if (eigene < andere) {
        ++z.Niederlagen;
        z.Minuspunkte += sieg;
    } else {
        ++z.Unentschieden;
        z.Punkte += unentschieden;
        z.Minuspunkte += unentschieden;
    }
}

void zaehleGewertetenSieg(TTabellenZeile* sieger, TTabellenZeile* verlierer, int sieg) {
    if (sieger) {
        ++sieger->Spiele;
        ++sieger->Siege;
        sieger->Punkte += sieg;
    }
    if (verlierer) {
        ++verlierer->Spiele;
        ++verlierer->Niederlagen;
        verlierer->Minuspunkte += sieg;
    }
}

void zaehleNullPunkte(TTabellenZeile* z, int eigene, int andere) {
    if (!z) return;
    ++z->Spiele;
    ++z->Niederlagen;
    z->Tore += eigene;
    z->Gegentore += andere;
    torwertNeu(*z);
}

// True when `kandidat` ranks strictly above `bester`.
bool rangiertHoeher(const TTabellenZeile& kandidat, const TTabellenZeile& bester, bool quotient) {
    if (kandidat.Punkte != bester.Punkte) return kandidat.Punkte > bester.Punkte;
    if (bester.Zurueckgezogen || kandidat.Zurueckgezogen) return bester.Zurueckgezogen && !kandidat.Zurueckgezogen;
    if (kandidat.Minuspunkte != bester.Minuspunkte) return kandidat.Minuspunkte < bester.Minuspunkte;
    const auto mehrToreOderName = [&] {
        if (kandidat.Tore != bester.Tore) return kandidat.Tore > bester.Tore;
        return kandidat.Name.sv() < bester.Name.sv();
    };
    if (quotient) {
        const bool kandidatOhne = kandidat.Gegentore == 0;
        const bool besterOhne = bester.Gegentore == 0;
        if (kandidatOhne != besterOhne) return kandidatOhne;
        if (!kandidatOhne && kandidat.Torquotient != bester.Torquotient) {
            return kandidat.Torquotient > bester.Torquotient;
        }
        return mehrToreOderName();
    }
    if (kandidat.Tordifferenz != bester.Tordifferenz) return kandidat.Tordifferenz > bester.Tordifferenz;
    return mehrToreOderName();
}

}  // namespace

QString TabellenartText(Tabellenart art) {
    switch (art) {
        case Tabellenart::Standard: return QStringLiteral("Standardtabelle");
        case Tabellenart::Heim: return QStringLiteral("Heimtabelle");
        case Tabellenart::Auswaerts: return QStringLiteral("Auswärtstabelle");
        case Tabellenart::Vorrunde: return QStringLiteral("Vorrundentabelle");
        case Tabellenart::Rueckrunde: return QStringLiteral("Rückrundentabelle");
    }
    return {};
}

std::optional<Tabellenart> TabellenartAusText(const QString& text) {
    for (const Tabellenart art : {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                  Tabellenart::Vorrunde, Tabellenart::Rueckrunde}) {
        if (text == TabellenartText(art)) return art;
    }
    return std::nullopt;
}

TPunkteregel PunkteregelDerSaison() {
    const auto ziffer = [](char c) { return (c >= '0' && c <= '9') ? c - '0' : 0; };
    return {ziffer(SaisonDaten.Punktesystem.at1(1)), ziffer(SaisonDaten.Punktesystem.at1(2))};
}

int TSpieltagTabelleNeu::LadeSpieltag(int spieltag, TSpieltagsSpiele& spiele) {
    TabellenQuellen quellen;
    return LadeSpieltag(spieltag, spiele, quellen);
}

int TSpieltagTabelleNeu::LadeSpieltag(int spieltag, TSpieltagsSpiele& spiele, TabellenQuellen& quellen) {
    std::array<Schluessel, MaxSpiele + 1> schluessel{};
    for (int k = 1; k <= MaxSpiele; ++k) {
        TTabellenSpiel& s = spiele[k];
        s = TTabellenSpiel{};
        s.ErzielteHeimTore = -1;
        s.ErzielteGastTore = -1;
        schluessel[k].setze(SchluesselLeer);
    }
    const int anzahlSpiele = gueltigerSpieltag(spieltag) ? spieleProSpieltag() : 0;
    for (int k = 1; k <= anzahlSpiele; ++k) {
        TSpielpaarung& p = Spieltage[spieltag].Paarungen[k];
        TTabellenSpiel& s = spiele[k];
        s.Spieltag = static_cast<std::uint8_t>(spieltag);
        s.SpielNummer = p.Spielnummer;
        s.HeimVerein = p.HeimVerein;
        s.GastVerein = p.GastVerein;
        s.HeimTore = p.HeimTore;
        s.GastTore = p.GastTore;
        s.Spielstatus = p.Spielstatus;
        if (p.Spielstatus != 2) s.Anstoss = quellen.Anstoss(p.Spielnummer);
        if (p.Spielstatus == 1 && p.Datum.empty()) p.Datum = Spieltage[spieltag].Datum.sv();

        Schluessel& key = schluessel[k];
        key = sortierschluessel(p.Datum.sv());
        if (s.Spielstatus == 0 && s.HeimVerein != 0 && s.GastVerein == 0) key.setze(SchluesselSpielfrei);
        if (s.Spielstatus == 2) key.setze(SchluesselAnnuliert);
        if (s.HeimVerein == 0 && s.GastVerein == 0) key.setze(SchluesselLeer);

        if (const TUrteil* u = quellen.UrteilZumSpiel(s.SpielNummer)) {
            s.ErzielteHeimTore = s.HeimTore;
            s.ErzielteGastTore = s.GastTore;
            s.Urteilsart = u->Urteilsart;
            if (u->Urteilsart == Urteilsart::Punktwertung) {
                s.Wertung[0] = u->Wertung.zeichen[0];
                s.Wertung[1] = u->Wertung.zeichen[1];
            } else {
                s.HeimTore = u->Tore1;
                s.GastTore = u->Tore2;
            }
        } else if (quellen.SpieleAnnuliert(s.HeimVerein) || quellen.SpieleAnnuliert(s.GastVerein)) {
            s.Spielstatus = 2;
        }
    }

    for (int i = 1; i <= anzahlSpiele; ++i) {
        int beste = i;
        for (int j = i + 1; j <= anzahlSpiele; ++j) {
            const std::string_view kj = schluessel[j].sv();
            const std::string_view kb = schluessel[beste].sv();
            if (kj < kb || (kj == kb && spiele[j].Anstoss.sv() < spiele[beste].Anstoss.sv())) beste = j;
        }
        std::swap(spiele[i], spiele[beste]);
        std::swap(schluessel[i], schluessel[beste]);
    }

    int anzahl = 0;
    for (int k = 1; k <= MaxSpiele; ++k) {
        const std::string_view key = schluessel[k].sv();
        if (key > SchluesselOhneDatum) {
            spiele[k].Datum.clear();
        } else {
            spiele[k].Datum = datumAusSchluessel(key).sv();
        }
        if (spiele[k].HeimVerein != 0) ++anzahl;
    }
    return anzahl;
}

void TSpieltagTabelleNeu::BerechneTabelle(int spieltag, int vereine, int punkteSieg, int punkteUnentschieden,
                                          Tabellenart art, const TSpieltagsSpiele& spiele,
                                          std::span<TTabellenZeile> zeilen) {
    TabellenQuellen quellen;
    BerechneTabelle(spieltag, vereine, punkteSieg, punkteUnentschieden, art, spiele, zeilen, quellen);
}

void TSpieltagTabelleNeu::BerechneTabelle(int spieltag, int vereine, int punkteSieg, int punkteUnentschieden,
                                          Tabellenart art, const TSpieltagsSpiele& spiele,
                                          std::span<TTabellenZeile> zeilen, TabellenQuellen& quellen) {
    const int n = std::clamp<int>(vereine, 0, zeilen.empty() ? 0 : static_cast<int>(zeilen.size()) - 1);
    const bool standard = art == Tabellenart::Standard;
    for (int k = 1; k <= spieleProSpieltag(); ++k) {
        const TTabellenSpiel& s = spiele[k];
        TTabellenZeile* heim = zeileDesVereins(zeilen, n, s.HeimVerein);
        TTabellenZeile* gast = zeileDesVereins(zeilen, n, s.GastVerein);
        const bool aufDemPlatz = (s.Spielstatus == 1 && s.Urteilsart != Urteilsart::Punktwertung &&
                                  s.Urteilsart != Urteilsart::NullPunkte) ||
                                 (s.Spielstatus == 0 && s.Urteilsart == Urteilsart::Ergebniswertung);
        if (aufDemPlatz) {
            if (heim && art != Tabellenart::Auswaerts) {
                zaehleSpiel(*heim, s.HeimTore, s.GastTore, punkteSieg, punkteUnentschieden);
            }
            if (gast && art != Tabellenart::Heim) {
                zaehleSpiel(*gast, s.GastTore, s.HeimTore, punkteSieg, punkteUnentschieden);
            }
            if (heim) torwertNeu(*heim);
            if (gast) torwertNeu(*gast);
        } else if (standard && s.Urteilsart == Urteilsart::Punktwertung) {
            if (s.Wertung[0] == 'X') zaehleGewertetenSieg(heim, gast, punkteSieg);
            if (s.Wertung[1] == 'X') zaehleGewertetenSieg(gast, heim, punkteSieg);
        } else if (standard && s.Urteilsart == Urteilsart::NullPunkte) {
            zaehleNullPunkte(heim, s.HeimTore, s.GastTore);
            zaehleNullPunkte(gast, s.GastTore, s.HeimTore);
        }
    }

    if (standard) {
        for (const TUrteil& u : quellen.Urteile()) {
            if (u.Spieltag != spieltag) continue;
            TTabellenZeile* z = zeileDesVereins(zeilen, n, u.Verein1);
            if (!z) continue;
            if (u.Urteilsart == Urteilsart::Punktabzug) {
                z->Punkte -= u.Punktabzug;
                if (punkteSieg == 2) z->Minuspunkte += u.Punktabzug;
            } else if (u.Urteilsart == Urteilsart::Torabzug) {
                z->Tore -= u.Torabzug;
                torwertNeu(*z);
            } else if (u.Urteilsart == Urteilsart::Tabellenkorrektur) {
                z->Tore += u.Tore1;
                z->Gegentore += u.Tore2;
                torwertNeu(*z);
            }
        }
    }

    for (const TBonuspunkteEintrag& b : quellen.Bonuspunkte()) {
        if (b.Spieltag != spieltag) continue;
        for (int i = 1; i <= n; ++i) {
            TTabellenZeile& z = zeilen[static_cast<std::size_t>(i)];
            if (z.VereinsNummer == 0) continue;
            if (z.VereinsNummer == b.HeimVerein) {
                z.Punkte += b.BonusHeim;
                z.Minuspunkte -= b.BonusHeim;
            }
            if (z.VereinsNummer == b.GastVerein) {
                z.Punkte += b.BonusGast;
                z.Minuspunkte -= b.BonusGast;
            }
        }
    }

    if (punkteSieg == 3) {
        for (int i = 1; i <= n; ++i) zeilen[static_cast<std::size_t>(i)].Minuspunkte = 0;
    }
}

void TSpieltagTabelleNeu::SortiereTabelle(int vereine, std::span<TTabellenZeile> zeilen) {
    const int n = std::clamp<int>(vereine, 0, zeilen.empty() ? 0 : static_cast<int>(zeilen.size()) - 1);
    const bool quotient = torquotientGilt();
    const auto zeile = [&](int i) -> TTabellenZeile& { return zeilen[static_cast<std::size_t>(i)]; };
    for (int i = 1; i <= n; ++i) {
        int beste = i;
        for (int j = i + 1; j <= n; ++j) {
            if (rangiertHoeher(zeile(j), zeile(beste), quotient)) beste = j;
        }
        std::swap(zeile(i), zeile(beste));
    }
    for (int k = 2; k <= n; ++k) {
        const TTabellenZeile& z = zeile(k);
        const TTabellenZeile& v = zeile(k - 1);
        const bool gleich = z.Punkte == v.Punkte && z.Minuspunkte == v.Minuspunkte && z.Tore == v.Tore &&
                            z.Gegentore == v.Gegentore;
        zeile(k).EigenerRang = gleich ? 0 : 1;
    }
}

QString TSpieltagTabelleNeu::ErgebnisText(const TTabellenSpiel& spiel, int reihenfolge) {
    const auto zahl = [](int wert) { return std::to_string(wert); };
    const auto zeichen = [](char mark) { return mark == '\0' ? std::string() : std::string(1, mark); };
    const std::string wertung = zeichen(spiel.Wertung[0]) + ":" + zeichen(spiel.Wertung[1]);
    const bool punktwertung = spiel.Urteilsart == Urteilsart::Punktwertung;
    std::string text;
    if (spiel.Spielstatus == 1) {
        std::string platz;
        if (spiel.Urteilsart != 0) {
            platz = "(" + zahl(spiel.ErzielteHeimTore) + ":" + zahl(spiel.ErzielteGastTore) + ") ";
        }
        const std::string gewertet = punktwertung ? wertung : zahl(spiel.HeimTore) + ":" + zahl(spiel.GastTore);
        text = reihenfolge == 1 ? platz + gewertet : gewertet + " " + platz;
    } else if (spiel.Spielstatus == 2) {
        text = "annulliert";
    } else if (punktwertung) {
        text = wertung;
    } else if (spiel.GastVerein != 0) {
        if (IstVerlegt(spiel)) {
            text = "verlegt";
        } else if (spiel.Spieltag < SaisonDaten.AktuellerSpieltag) {
            text = "ausgef.";
        }
    }
    if (text.size() > 10) text.resize(10);
    return cp1252::zuQString(text);
}

bool TSpieltagTabelleNeu::IstVerlegt(const TTabellenSpiel& spiel) {
    if (spiel.Spieltag >= SaisonDaten.AnzahlSpieltage || !gueltigerSpieltag(spiel.Spieltag)) return false;
    const auto spielTag = kalendertag(gepunktet(spiel.Datum.sv()));
    const auto spieltagsTag = kalendertag(gepunktet(Spieltage[spiel.Spieltag].Datum.sv()));
    if (!spielTag || !spieltagsTag) return false;
    return *spielTag - *spieltagsTag > std::chrono::days{3};
}

QString TSpieltagTabelleNeu::SpielTextVonVerein(int spieltag, std::uint16_t verein) {
    TSpieltagsSpiele spiele;
    LadeSpieltag(spieltag, spiele);
    if (verein == 0) return {};
    for (int k = 1; k <= MaxSpiele; ++k) {
        const TTabellenSpiel& s = spiele[k];
        if (s.Spielstatus == 1 && (s.HeimVerein == verein || s.GastVerein == verein)) return s.Datum.q();
    }
    return {};
}

int TSpieltagTabelleNeu::EndeDerHinrunde() {
    const int vereine = SaisonDaten.AnzahlVereine;
    return vereine % 2 == 1 ? vereine : vereine - 1;
}

TTabellenBereich TSpieltagTabelleNeu::Bereich(Tabellenart art, int gewaehlterSpieltag) {
    const int aktuell = SaisonDaten.AktuellerSpieltag;
    const int letzter = SaisonDaten.AnzahlSpieltage;
    const int hinrunde = EndeDerHinrunde();
    switch (art) {
        case Tabellenart::Standard: return {1, gewaehlterSpieltag, letzter};
        case Tabellenart::Heim:
        case Tabellenart::Auswaerts: return {1, aktuell, letzter};
        case Tabellenart::Vorrunde: {
            const int bis = std::min(aktuell, hinrunde);
            return {1, bis, bis};
        }
        case Tabellenart::Rueckrunde: return {hinrunde + 1, aktuell, letzter};
    }
    return {1, gewaehlterSpieltag, letzter};
}

std::vector<TTabellenSpiel> TSpieltagTabelleNeu::VorgezogeneSpieleErmitteln(int von, int bis,
                                                                          TabellenQuellen& quellen) {
    std::vector<TTabellenSpiel> liste;
    TSpieltagsSpiele spiele;
    for (int m = std::max(von, 1); m <= std::min<int>(bis, decltype(Spieltage)::groesse); ++m) {
        LadeSpieltag(m, spiele, quellen);
        for (int k = 1; k <= MaxSpiele; ++k) {
            if (spiele[k].Spielstatus == 1) liste.push_back(spiele[k]);
        }
    }
    return liste;
}

TTabellenStand TSpieltagTabelleNeu::BaueTabelle(Tabellenart art, int gewaehlterSpieltag, TabellenQuellen& quellen) {
    TTabellenStand stand{};
    stand.Art = art;
    stand.Bereich = Bereich(art, gewaehlterSpieltag);
    stand.Punkte = PunkteregelDerSaison();
    const int sieg = stand.Punkte.Sieg;
    const int unentschieden = stand.Punkte.Unentschieden;

    std::vector<TTabellenZeile>& tabelle = stand.Tabelle;
    tabelle.push_back(TTabellenZeile{});
    for (const std::uint16_t verein : SaisonDaten.VereinsNummern) {
        if (verein == 0) continue;
        TTabellenZeile z{};
        z.EigenerRang = 1;
        z.VereinsNummer = verein;
        z.Name.setQ(VereinsName(verein));
        z.Zurueckgezogen = IstVereinZurueckgezogen(verein).Zurueckgezogen ? 1 : 0;
        tabelle.push_back(z);
    }
    stand.Vereine = static_cast<int>(tabelle.size()) - 1;
    const int n = stand.Vereine;

    // Start values go to the row of their club, whatever the order of the start table.
    if (const std::optional<TStartwerte>& start = quellen.Startwerte()) {
        for (int i = 1; i <= std::min<int>(n, StarttabellenZeilen); ++i) {
            const TStarttabellenEintrag& e = (*start)[i];
            TTabellenZeile* z = zeileDesVereins(tabelle, n, e.VereinsNummer);
            if (!z) continue;
            z->Spiele = e.Spiele;
            z->Siege = e.Siege;
            z->Unentschieden = e.Unentschieden;
            z->Niederlagen = e.Niederlagen;
            z->Tore = e.Tore;
            z->Gegentore = e.Gegentore;
            z->Punkte = e.Siege * sieg + e.Unentschieden * unentschieden;
            z->Minuspunkte = e.Unentschieden * unentschieden + e.Niederlagen * sieg;
            torwertNeu(*z);
        }
    }

    TSpieltagsSpiele& spiele = stand.Spiele;
    const TTabellenBereich& b = stand.Bereich;
    if (b.LetzterSpieltag == SaisonDaten.AktuellerSpieltag) {
        for (int m = std::max(b.LetzterSpieltag + 1, 1); m <= std::min<int>(b.Erweiterungsende, 46); ++m) {
            bool gespielt = false;
            for (int k = 1; k <= spieleProSpieltag(); ++k) gespielt |= Spieltage[m].Paarungen[k].Spielstatus == 1;
            if (!gespielt) continue;
            LadeSpieltag(m, spiele, quellen);
            BerechneTabelle(m, n, sieg, unentschieden, art, spiele, tabelle, quellen);
        }
    }

    stand.Vortabelle = tabelle;
    spiele = TSpieltagsSpiele{};
    stand.AnzahlSpiele = 0;
    for (int m = b.ErsterSpieltag; m <= b.LetzterSpieltag; ++m) {
        stand.Vortabelle = tabelle;
        stand.AnzahlSpiele = LadeSpieltag(m, spiele, quellen);
        BerechneTabelle(m, n, sieg, unentschieden, art, spiele, tabelle, quellen);
    }
    SortiereTabelle(n, stand.Vortabelle);
    SortiereTabelle(n, tabelle);
    return stand;
}

void TSpieltagTabelleNeu::SetzeWappenNamen(std::span<TTabellenZeile> zeilen, int vereine) {
    const int n = std::clamp<int>(vereine, 0, zeilen.empty() ? 0 : static_cast<int>(zeilen.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        TTabellenZeile& z = zeilen[static_cast<std::size_t>(i)];
        z.WappenName.setQ(WappenDatei(SaisonDaten.Saison.sv(), z.VereinsNummer, LigaControl.LigaName.sv()));
    }
}
