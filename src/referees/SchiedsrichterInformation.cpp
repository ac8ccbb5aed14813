#include "referees/SchiedsrichterInformation.h"

#include <algorithm>
#include <string_view>

#include "core/AuswahlsortierungNachRang.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/PersonenLookups.h"
#include "core/SaisonDetailLeser.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"

namespace {

constexpr int SeitenZeilen = 69;
constexpr int ZeilenBreite = 120;
constexpr int Schnittbreite = 100;
constexpr int TabellenSpalte = 45;

bool nichtLeer(const PString<40>& text) { return IstNichtLeer(text.q()); }
bool nichtLeer(const PString<25>& text) { return IstNichtLeer(text.q()); }

void zaehle(TSchiedsrichterSaisonZeile& zeile, std::uint8_t rolle) {
    if (rolle == EinsatzSchiedsrichter) ++zeile.Spiele;
    if (rolle == EinsatzAssistent) ++zeile.AssistentSpiele;
    if (rolle == EinsatzVierter) ++zeile.VierterSpiele;
}

void addiereKarten(TSchiedsrichterSaisonZeile& zeile, const TKartenUndElfmeter& k) {
    zeile.Gelb = static_cast<std::uint16_t>(zeile.Gelb + k.Gelb);
    zeile.GelbRot = static_cast<std::uint16_t>(zeile.GelbRot + k.GelbRot);
    zeile.Rot = static_cast<std::uint16_t>(zeile.Rot + k.Rot);
    zeile.Elfmeter = static_cast<std::uint16_t>(zeile.Elfmeter + k.Elfmeter);
}

// The column at which a count starts: `spalten` for one, two and three or more digits.
int zahlSpalte(int wert, int eins, int zwei, int drei) {
    if (wert < 10) return eins;
    if (wert < 100) return zwei;
    return drei;
}

}  // namespace

void SortiereEinsatzliste(std::vector<TSchiedsrichterEinsatz>& liste) {
    // Season and date of each match as numbers that order as the texts do: the characters from
    // the first in the high bytes (behind the end of a text zeros), then the length, which
    // orders a text behind the same text cut short by zeros.
    struct Schluessel {
        std::uint64_t saison = 0;
        std::uint64_t datum = 0;
        std::uint8_t datumLaenge = 0;
        std::size_t platz = 0;
    };
    const auto zeichen = [](std::string_view text) {
        std::uint64_t wert = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            wert = (wert << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
        }
        return wert;
    };
    static_assert(PString<7>::kapazitaet < 8 && PString<8>::kapazitaet == 8);
    std::vector<Schluessel> schluessel(liste.size());
    for (std::size_t k = 0; k < liste.size(); ++k) {
        const TSchiedsrichterEinsatz& e = liste[k];
        PString<8> datum = e.Datum;
        if (e.SpielNummer >= ErsteRelegationsNummer) SetzeSortierDatum(datum, e.Datum);
        // Seven characters at most: the length takes the lowest byte.
        schluessel[k] = {zeichen(e.Saison.sv()) | e.Saison.size(), zeichen(datum.sv()),
                         static_cast<std::uint8_t>(datum.size()), k};
    }
    auswahlSortiereNachRang(schluessel, [](const Schluessel& a, const Schluessel& b) {
        if (a.saison != b.saison) return a.saison < b.saison;
        if (a.datum != b.datum) return a.datum < b.datum;
        return a.datumLaenge < b.datumLaenge;
    });
    std::vector<TSchiedsrichterEinsatz> sortiert;
    sortiert.reserve(liste.size());
    for (const Schluessel& s : schluessel) sortiert.push_back(std::move(liste[s.platz]));
    liste = std::move(sortiert);
}

bool SchiedsrichterInformation::LadeSchiedsrichter(std::uint16_t nummer) {
    kopf_ = TSchiedsrichter{};
    folge_ = TSchiedsrichter{};
    std::vector<TSchiedsrichter> liste(3);
    ClearSchiedsrichterListe(liste);
    liste[0].SchiedsrichterNummer = nummer;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
    if (anzahl == 0) return false;
    const std::size_t n = std::min<std::size_t>(anzahl, liste.size() - 1);
    SchiedsrichterBilderSetzen(std::span<TSchiedsrichter>(liste).subspan(1, n));
    kopf_ = liste[1];
    if (anzahl >= 2) folge_ = liste[2];
    return true;
}

QString SchiedsrichterInformation::NameText() const { return SchiedsrichterKartenName(kopf_); }

QString SchiedsrichterInformation::GeburtsdatumText() const { return SchiedsrichterGeburtsdatum(kopf_); }

QString SchiedsrichterInformation::AlterWohnortText() const {
    QString text;
    if (nichtLeer(folge_.Wohnort)) text += folge_.Wohnort.q();
    if (nichtLeer(folge_.Verband)) text += u'/' + folge_.Verband.q();
    if (nichtLeer(folge_.Verein)) text += u'\n' + folge_.Verein.q();
    return text;
}

bool SchiedsrichterInformation::HatEinsaetze() const {
    return kopf_.EinsaetzeSchiedsrichter != 0 || kopf_.EinsaetzeAssistent != 0 || kopf_.EinsaetzeVierterOffizieller != 0;
}

bool SchiedsrichterInformation::HatPlatzverweise() const { return kopf_.RoteKarten != 0 || kopf_.GelbRoteKarten != 0; }

void SchiedsrichterInformation::StarteScan() {
    saisonzeilen_.clear();
    einsatzliste_.clear();
    gridZeilen_.clear();
    scan_.Starte(kopf_);
}

int SchiedsrichterInformation::ScanSchritt() {
    int gridZeile = 0;
    const bool fertig = scan_.Schritt([&](const TSchiedsrichterGangSchritt& schritt, const TLigaSaisonEintrag& naechster) {
        const TLigaSaisonEintrag& e = schritt.eintrag;
        if (saisonzeilen_.empty() || !(saisonzeilen_.back().Saison == e.Saison)) {
            TSchiedsrichterSaisonZeile neu;
            neu.Saison = e.Saison;
            neu.LigaName = e.LigaName;
            neu.LigaExt = e.LigaExt;
            saisonzeilen_.push_back(neu);
        }
        TSchiedsrichterSaisonZeile& zeile = saisonzeilen_.back();
        const std::uint16_t nummer = kopf_.SchiedsrichterNummer;
        if (schritt.geladen) {
            const QString datenPfad = BleibenderDatenPfad(e.DatenPfad);
            const SaisonDetailLeser details;
            const VereinsKartenDerSaison vereinsKarten;
            const int spieltage = std::min<int>(SaisonDaten.AktuellerSpieltag, 46);
            const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
            std::vector<const TDetailDatensatz*> kette;
            for (int tag = 1; tag <= spieltage; ++tag) {
                for (int k = 1; k <= spiele; ++k) {
                    const TSpielpaarung& p = Spieltage[tag].Paarungen[k];
                    if (!details.LeseKette(p.Spielnummer, kette)) continue;
                    const std::uint8_t rolle = SchiedsrichterRolle(SchiedsrichterTeam(kette), nummer);
                    if (rolle == 0) continue;
                    zaehle(zeile, rolle);
                    if (rolle == EinsatzSchiedsrichter) {
                        addiereKarten(zeile, KartenUndElfmeter(kette));
                        const TVerwarnungsSummen v = vereinsKarten.Summen(p.Spielnummer);
                        addiereKarten(zeile, {v.Gelb, v.GelbRot, v.Rot, 0});
                    }
                    TSchiedsrichterEinsatz& einsatz = einsatzliste_.emplace_back();
                    einsatz.Saison = e.Saison;
                    einsatz.SpielNummer = p.Spielnummer;
                    einsatz.Einsatzart = rolle;
                    einsatz.HeimVerein = p.HeimVerein;
                    einsatz.GastVerein = p.GastVerein;
                    SetzeSortierDatum(einsatz.Datum, p.Datum);
                    einsatz.LigaExt = e.LigaExt;
                    einsatz.DatenPfad = datenPfad;
                }
            }
            for (const TRelegationsHauptsatz& r : RelegationsspieleDerSaison()) {
                if (!LadeRelegationsspielDetails(r.Spielnummer)) continue;
                const std::uint8_t rolle = SchiedsrichterRolle(nummer);
                if (rolle == 0) continue;
                zaehle(zeile, rolle);
                if (rolle == EinsatzSchiedsrichter) addiereKarten(zeile, ZaehleKartenUndElfmeter());
                TSchiedsrichterEinsatz einsatz;
                einsatz.Saison = e.Saison;
                einsatz.SpielNummer = r.Spielnummer;
                einsatz.Einsatzart = rolle;
                einsatz.HeimVerein = r.HeimVerein;
                einsatz.GastVerein = r.GastVerein;
                einsatz.Datum = r.Datum;
                einsatz.LigaExt = e.LigaExt;
                einsatz.DatenPfad = datenPfad;
                einsatz.HeimLigaExt = r.HeimLigaExt;
                einsatz.GastLigaExt = r.GastLigaExt;
                einsatzliste_.push_back(einsatz);
            }
        }
        schliesseZeileAb(naechster, gridZeile);
    });
    if (fertig) {
        SortiereEinsatzliste(einsatzliste_);
        BrecheScanAb();
    }
    return gridZeile;
}

void SchiedsrichterInformation::schliesseZeileAb(const TLigaSaisonEintrag& naechster, int& gridZeile) {
    const TSchiedsrichterSaisonZeile& zeile = saisonzeilen_.back();
    if (naechster.Saison == zeile.Saison || !zeile.HatEinsaetze()) return;
    gridZeilen_.push_back(saisonzeilen_.size() - 1);
    gridZeile = GridZeilen();
}

const TSchiedsrichterSaisonZeile& SchiedsrichterInformation::GridZeile(int r) const {
    return saisonzeilen_.at(gridZeilen_.at(static_cast<std::size_t>(r - 1)));
}

QStringList SchiedsrichterInformation::ZellenVon(const TSchiedsrichterSaisonZeile& z) {
    const QString eins(1, u' ');
    const QString zwei(2, u' ');
    return {z.Saison.q(),
            Zahlfeld(z.Spiele, eins, {5, 3, 1}),
            Zahlfeld(z.AssistentSpiele, eins, {5, 3, 1}),
            Zahlfeld(z.VierterSpiele, eins, {3, 1}),
            Zahlfeld(z.Gelb, zwei, {4, 2, 0}),
            Zahlfeld(z.GelbRot, zwei, {3, 1, 0}),
            Zahlfeld(z.Rot, zwei, {3, 1, 0}),
            Zahlfeld(z.Elfmeter, zwei, {3, 1, 0})};
}

QStringList SchiedsrichterInformation::Zellen(int r) const { return ZellenVon(GridZeile(r)); }

QStringList SchiedsrichterInformation::Ueberschriften() {
    QStringList titel(InfoSpalten);
    titel[0] = QStringLiteral("Saison ");
    return titel;
}

TSchiedsrichterSaisonZeile SchiedsrichterInformation::SaisonZeileFuer(const QString& saison) const {
    for (const TSchiedsrichterSaisonZeile& z : saisonzeilen_)
        if (z.Saison.q() == saison && z.HatEinsaetze()) return z;
    return {};
}

TSchiedsrichterSaisonZeile SchiedsrichterInformation::ErsteZeileMitSpielen() const {
    for (const TSchiedsrichterSaisonZeile& z : saisonzeilen_)
        if (z.Spiele != 0 || z.AssistentSpiele != 0) return z;
    return {};
}

QStringList SchiedsrichterInformation::BemerkungsZeilen(const TSchiedsrichter& s) {
    QStringList zeilen;
    if (!IstNichtLeer(s.Bemerkung.q())) return zeilen;
    QString offen = QStringLiteral(" ");
    const std::string_view roh = s.Bemerkung.sv();
    for (std::size_t i = 0; i <= roh.size(); ++i) {
        const char c = i < roh.size() ? roh[i] : '\0';
        if (c == '\0') {
            zeilen << offen;
            break;
        }
        if (c == '\r') {
            zeilen << offen;
            offen = QStringLiteral(" ");
            continue;
        }
        if (c == '\n') continue;
        offen += cp1252::zuQString(std::string_view(&c, 1));
        if (c == ' ' && offen.size() > 38) {
            zeilen << offen;
            offen = QStringLiteral(" ");
        }
    }
    return zeilen;
}

int SchiedsrichterInformation::Exportiere(const QString& titel) const {
    const QStringList bemerkung = BemerkungsZeilen(kopf_);
    const bool folge = HatFolgesatz();
    int karte = 12;
    if (folge) karte = nichtLeer(folge_.Verein) ? 14 : 13;
    const int bemerkungsEnde = bemerkung.isEmpty() ? karte + 11 : karte + 13 + static_cast<int>(bemerkung.size());
    const int tabellenEnde = 9 + GridZeilen();
    AusgabeZeilen.vorbereiten(std::max({SeitenZeilen, bemerkungsEnde, tabellenEnde}), ZeilenBreite);

    const QString name = NameText();
    AusgabeZeilen[2].einfuegen(1, titel);
    AusgabeZeilen[3].einfuegen(1, QString(100, u'_'));
    AusgabeZeilen[6].einfuegen(ZentrierteSpalte(1, 96, static_cast<int>(name.size())), name);
    AusgabeZeilen[8].einfuegen(1, QStringLiteral("Geburstsdatum : ") + GeburtsdatumText());
    AusgabeZeilen[10].einfuegen(1, QStringLiteral("Wohnort       : ") + kopf_.Wohnort.q());
    AusgabeZeilen[11].einfuegen(1, QStringLiteral("Verein        : ") + kopf_.Verein.q());
    AusgabeZeilen[12].einfuegen(1, QStringLiteral("Verband       : ") + kopf_.Verband.q());
    if (folge) {
        QString alt = QStringLiteral("Alter Wohnort : ");
        if (nichtLeer(folge_.Wohnort)) alt += folge_.Wohnort.q();
        if (nichtLeer(folge_.Verband)) alt += u'/' + folge_.Verband.q();
        AusgabeZeilen[13].einfuegen(1, alt);
        if (nichtLeer(folge_.Verein)) AusgabeZeilen[14].einfuegen(17, folge_.Verein.q());
    }
    const int l = karte;
    const auto summe = [l](int versatz, const QString& text, int wert, bool gelb) {
        AusgabeZeile& z = AusgabeZeilen[l + versatz];
        z.einfuegen(1, text);
        const int spalte = gelb && wert >= 1000 ? 29 : zahlSpalte(wert, 32, 31, 30);
        z.einfuegen(spalte, QString::number(wert));
    };
    AusgabeZeilen[l + 2].einfuegen(1, QStringLiteral("Einsätze"));
    summe(3, QStringLiteral(" Schiedsrichter           : "), kopf_.EinsaetzeSchiedsrichter, false);
    summe(4, QStringLiteral(" Schiedsrichter-Assistent : "), kopf_.EinsaetzeAssistent, false);
    summe(5, QStringLiteral(" Vierter Offizieller      : "), kopf_.EinsaetzeVierterOffizieller, false);
    AusgabeZeilen[l + 7].einfuegen(1, QStringLiteral("Verwarnungen/Platzverweise/Elfmeter"));
    summe(8, QStringLiteral(" Gelbe Karten             : "), kopf_.GelbeKarten, true);
    summe(9, QStringLiteral(" Gelb-Rote Karten         : "), kopf_.GelbRoteKarten, false);
    summe(10, QStringLiteral(" Rote Karten              : "), kopf_.RoteKarten, false);
    summe(11, QStringLiteral(" Elfmeter                 : "), kopf_.Elfmeter, false);
    int letzte = l + 11;
    if (!bemerkung.isEmpty()) {
        AusgabeZeilen[l + 13].einfuegen(1, QStringLiteral("Bemerkung"));
        letzte = l + 13;
        for (const QString& zeile : bemerkung) AusgabeZeilen[++letzte].einfuegen(1, zeile);
    }

    AusgabeZeilen[8].einfuegen(TabellenSpalte,
                               QStringLiteral("Saison  Einsätze  A-Einsätze  4.Off.  GK  GRK  RK  Elfm."));
    AusgabeZeilen[9].einfuegen(TabellenSpalte, QString(56, u'-'));
    struct Spalte {
        int eins, zwei, drei;
    };
    static constexpr Spalte spalten[7] = {{57, 56, 56}, {69, 68, 68}, {78, 77, 77}, {84, 83, 82},
                                          {89, 88, 87}, {93, 92, 92}, {98, 97, 96}};
    for (int r = 1; r <= GridZeilen(); ++r) {
        const TSchiedsrichterSaisonZeile& z = GridZeile(r);
        AusgabeZeile& zeile = AusgabeZeilen[9 + r];
        zeile.einfuegen(TabellenSpalte, z.Saison.q());
        const std::array<int, 7> werte = z.Werte();
        for (int k = 0; k < 7; ++k) {
            if (werte[k] == 0) continue;
            const Spalte& s = spalten[k];
            zeile.einfuegen(zahlSpalte(werte[k], s.eins, s.zwei, s.drei), QString::number(werte[k]));
        }
    }
    AusgabeZeilen.kuerzen(Schnittbreite);
    return std::max(letzte, 9 + GridZeilen());
}
