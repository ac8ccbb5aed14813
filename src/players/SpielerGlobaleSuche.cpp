#include "players/SpielerGlobaleSuche.h"

#include <QCollator>
#include <span>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/SpielerDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"

namespace {

bool passt(const QString& feld, const TSuchKriterium& k) {
    const QString name = GrossAscii(feld);
    return k.praefix ? name.startsWith(k.schluessel) : name == k.schluessel;
}

QString positionsText(char position) {
    switch (position) {
        case 'A': return QStringLiteral(" Abwehr");
        case 'M': return QStringLiteral("Mittelfeld");
        case 'S': return QStringLiteral("  Sturm");
        case 'T': return QStringLiteral("   Tor");
        default: return QStringLiteral(" ");
    }
}

// Whether the league is searched: a name, its own person files, a data directory to enter.
bool durchsucht(const TLiga& liga) {
    if (liga.LigaName.empty() || !(liga.LigaExt == liga.StammExt)) return false;
    const QString verzeichnis = VonZPfad(liga.DatenPfad.q());
    return !verzeichnis.isEmpty() && pfad::istVerzeichnis(verzeichnis);
}

void sucheInLiga(const TLiga& liga, const TGlobaleSuchKriterien& k, std::vector<TSpielerSuchTreffer>& treffer) {
    ClearSaisonSpieler();
    ClearMannschaften();
    WaehleLiga(liga.LigaName.sv());
    LadeMannschaften();
    std::uint16_t anzahl = 0;
    SucheSpieler(cp1252::vonQString(k.name.schluessel), cp1252::vonQString(k.vorname.schluessel),
                 cp1252::vonQString(k.geburtsdatum), 'G', anzahl);
    std::vector<TSpieler> passend;
    for (std::size_t i = 1; i <= anzahl && i <= MaxSaisonSpieler; ++i) {
        if (PasstZuKriterien(SaisonSpieler[i], k)) passend.push_back(SaisonSpieler[i]);
    }
    if (passend.empty()) return;
    SpielerBilderSetzen(passend);
    for (const TSpieler& kandidat : passend) {
        TSpielerSuchTreffer t;
        t.LigaName = LigaControl.LigaName;
        t.LigaExt = LigaControl.LigaExt;
        t.Spieler = kandidat;
        t.VereinsName = VereinsName(kandidat.LetzterVerein);
        t.BilderPfad = LigaControl.SpielerBilderPfad;
        t.Bilddatei = FindeBildDatei(t.BilderPfad, kandidat.Bild.q());
        treffer.push_back(std::move(t));
    }
}

}  // namespace

TSuchKriterium NamensKriterium(const QString& text) {
    const QString t = text.trimmed();
    const qsizetype stern = t.indexOf(QLatin1Char('*'));
    if (t.isEmpty()) return {QString(), true};
    if (stern == t.size() - 1) return {GrossAscii(t.left(stern)), true};
    return {GrossAscii(t), false};
}

TSuchKriterium VornamensKriterium(const QString& text, bool ohneVorname) {
    if (ohneVorname) return {QString(), false};
    return NamensKriterium(text);
}

bool PasstZuKriterien(const TSpieler& s, const TGlobaleSuchKriterien& k) {
    const bool name = passt(s.Nachname.q(), k.name) || passt(s.NeuerName.q(), k.name) ||
                      passt(s.Kuenstlername.q(), k.name);
    const bool vorname = passt(s.Vorname.q(), k.vorname);
    const bool datum = k.geburtsdatum.isEmpty() || k.geburtsdatum == s.Geburtsdatum.q();
    return name && vorname && datum;
}

std::vector<TSpielerSuchTreffer> SucheSpielerGlobal(const TGlobaleSuchKriterien& kriterien,
                                                    const std::function<void(const QString&)>& fehler,
                                                    const std::function<void(int, int)>& fortschritt) {
    std::vector<TSpielerSuchTreffer> treffer;
    const std::vector<TLiga> ligen(LigaListe.begin() + (LigaListe.empty() ? 0 : 1),
                                   LigaListe.begin() + (LigaListe.empty() ? 0 : 1 + LigenInListe()));
    KontextWache kontext;
    for (std::size_t i = 0; i < ligen.size(); ++i) {
        if (fortschritt) fortschritt(static_cast<int>(i) + 1, static_cast<int>(ligen.size()));
        const pfad::Vorgang vorgang;
        if (!durchsucht(ligen[i])) continue;
        try {
            sucheInLiga(ligen[i], kriterien, treffer);
        } catch (const IoFehler& f) {
            if (fehler) fehler(f.meldung());
        }
    }
    kontext.beende();
    return treffer;
}

void SortiereNachLiga(std::vector<TSpielerSuchTreffer>& treffer) {
    auswahlSortiere(treffer, [](const TSpielerSuchTreffer& a, const TSpielerSuchTreffer& b) {
        if (a.LigaName.sv() != b.LigaName.sv()) return a.LigaName.sv() < b.LigaName.sv();
        if (a.Spieler.Nachname.sv() != b.Spieler.Nachname.sv()) return a.Spieler.Nachname.sv() < b.Spieler.Nachname.sv();
        return a.Spieler.Vorname.sv() < b.Spieler.Vorname.sv();
    });
}

void SortiereNachName(std::vector<TSpielerSuchTreffer>& treffer) {
    QCollator vergleich;
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    auswahlSortiere(treffer, [&vergleich](const TSpielerSuchTreffer& a, const TSpielerSuchTreffer& b) {
        if (const int n = vergleich.compare(a.Spieler.Nachname.q(), b.Spieler.Nachname.q()); n != 0) return n < 0;
        if (const int v = vergleich.compare(a.Spieler.Vorname.q(), b.Spieler.Vorname.q()); v != 0) return v < 0;
        if (a.Spieler.Geburtsdatum.sv() != b.Spieler.Geburtsdatum.sv())
            return a.Spieler.Geburtsdatum.sv() < b.Spieler.Geburtsdatum.sv();
        return a.LigaName.sv() < b.LigaName.sv();
    });
}

std::vector<TTrefferZeile> TrefferZeilen(const std::vector<TSpielerSuchTreffer>& treffer, bool nachLiga) {
    std::vector<TTrefferZeile> zeilen;
    zeilen.reserve(treffer.size());
    for (std::size_t i = 0; i < treffer.size(); ++i) {
        const TSpielerSuchTreffer& t = treffer[i];
        const bool ersteDerLiga = i == 0 || !(treffer[i - 1].LigaName == t.LigaName);
        const QString geburt = t.Spieler.Geburtsdatum.q().trimmed();
        zeilen.push_back({!nachLiga || ersteDerLiga ? t.LigaName.q() : QString(),
                          SpielerAnzeigeName(t.Spieler, true, QStringLiteral("99999999")).left(75),
                          geburt.isEmpty() ? QString()
                                           : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geburt),
                          positionsText(t.Spieler.Spielerposition),
                          t.Bilddatei == QStringLiteral("NONE") ? QStringLiteral(" ") : t.Bilddatei, t.VereinsName});
    }
    return zeilen;
}

void UebernimmAenderung(TSpielerSuchTreffer& treffer, const TSpieler& g) {
    TSpieler& s = treffer.Spieler;
    s.Nachname = g.Nachname;
    s.Vorname = g.Vorname;
    s.NeuerName = g.NeuerName;
    s.NeuerNameAb = g.NeuerNameAb;
    s.Kuenstlername = g.Kuenstlername;
    s.Geburtsdatum = g.Geburtsdatum;
    s.Spielerposition = g.Spielerposition;
    s.Bild = g.Bild;
    s.Nationalitaet1 = g.Nationalitaet1;
    s.Nationalitaet2 = g.Nationalitaet2;
    treffer.Bilddatei = FindeBildDatei(treffer.BilderPfad, g.Bild.q());
}

UebernahmeWeg WegDerUebernahme(const TSpielerSuchTreffer& treffer, std::string_view stammExt) {
    return treffer.LigaExt.sv() == stammExt ? UebernahmeWeg::Datenbank : UebernahmeWeg::AndereLiga;
}
