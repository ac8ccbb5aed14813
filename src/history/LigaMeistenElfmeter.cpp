#include "history/LigaMeistenElfmeter.h"

#include <QLocale>
#include <algorithm>
#include <limits>
#include <map>

#include "core/Auswahlsortierung.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/Saisondatei.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonMasken.h"

namespace {

std::uint16_t addiert(std::uint16_t summe, int dazu) {
    return static_cast<std::uint16_t>(std::min<int>(summe + dazu, std::numeric_limits<std::uint16_t>::max()));
}

// Surnames compared without regard to case in the user's locale: < 0, 0 or > 0.
int NamensVergleich(const TElfmeterSpielerZeile& a, const TElfmeterSpielerZeile& b) {
    return QString::localeAwareCompare(a.Spieler.Nachname.q().toCaseFolded(), b.Spieler.Nachname.q().toCaseFolded());
}

}  // namespace

QString LigaMeistenElfmeter::Fenstertitel() const {
    return modus_ == Modus::Verwandelt ? QStringLiteral("Die meisten verwandelten Elfmeter")
                                       : QStringLiteral("Die meisten verschossenen Elfmeter");
}

QString LigaMeistenElfmeter::Listentitel() const {
    return modus_ == Modus::Verwandelt ? QStringLiteral("Spieler mit den meisten verwandelten Elfmeter")
                                       : QStringLiteral("Spieler mit den meisten verschossenen Elfmeter");
}

QString LigaMeistenElfmeter::Elfmetertext() const {
    return modus_ == Modus::Verwandelt ? QStringLiteral("Verwandelte Elfmeter")
                                       : QStringLiteral("Verschossene Elfmeter");
}

void LigaMeistenElfmeter::BerechneStatistik(const Fortschritt& fortschritt) {
    zeilen_.clear();
    ueberschrift_ = KopfLiga();
    kopf_ = LigaControl.LigaName.q();
    KontextWache wache;
    {
        const pfad::Vorgang vorgang;
        TLigaSaisonList liste(LigaControl);
        liste.Suchen(AlleSaisonsMaske(Saisondateiart::Kaderdatei));
        std::map<std::uint16_t, std::size_t> zeileVon;
        FuerJedeKaderSaison(liste, fortschritt, [this, &zeileVon](const TLigaSaisonEintrag& e) {
            for (const TKaderEintrag& k : Kader) {
                const std::uint8_t tore = k.LigaZaehler.Elfmetertore;
                const std::uint8_t verschossen = k.LigaZaehler.VerschosseneElfmeter;
                if (tore == 0 && verschossen == 0) continue;
                const auto [it, neu] = zeileVon.try_emplace(k.SpielerNummer, zeilen_.size());
                if (neu) {
                    TElfmeterSpielerZeile z;
                    z.Spieler.SpielerNummer = k.SpielerNummer;
                    z.ErsteElfmeterSaison = e.Saison;
                    zeilen_.push_back(z);
                }
                TElfmeterSpielerZeile& z = zeilen_[it->second];
                z.Verwandelt = addiert(z.Verwandelt, tore);
                z.Verschossen = addiert(z.Verschossen, verschossen);
                z.Gesamt = addiert(z.Verwandelt, z.Verschossen);
                z.LetzteElfmeterSaison = e.Saison;
            }
        });
        const std::string neueste = liste.Eintrag(liste.AnzahlSaisons()).Saison.str();
        std::vector<std::uint16_t> nummern;
        nummern.reserve(zeilen_.size());
        for (const TElfmeterSpielerZeile& z : zeilen_) nummern.push_back(z.Spieler.SpielerNummer);
        const std::map<std::uint16_t, TSpieler> spieler = AllzeitSpielerHolen(nummern);
        for (TElfmeterSpielerZeile& z : zeilen_) {
            z.Quote = z.Gesamt == 0 ? 0.0 : 100.0 * static_cast<double>(Anzahl(z)) / static_cast<double>(z.Gesamt);
            const auto it = spieler.find(z.Spieler.SpielerNummer);
            if (it == spieler.end()) continue;
            const TSpieler& s = it->second;
            z.Spieler = ListenSpieler(s.SpielerNummer, &s);
            z.LetzteSaison = s.LetzteSaison;
            z.LetzterVerein = s.LetzterVerein;
            z.Aktiv = IstAktiv(s.LetzteSaison.sv(), neueste) ? 1 : 0;
        }
    }
    wache.beende();
}

void LigaMeistenElfmeter::Sortiere(Ordnung ordnung) {
    sortierung_ = ordnung;
    const bool verwandelt = modus_ == Modus::Verwandelt;
    auswahlSortiere(zeilen_, [ordnung, verwandelt](const TElfmeterSpielerZeile& a, const TElfmeterSpielerZeile& b) {
        switch (ordnung) {
        case Ordnung::Name:
            if (const int v = NamensVergleich(a, b); v != 0) return v < 0;
            return a.Gesamt > b.Gesamt;
        case Ordnung::Gesamt:
            if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
            return NamensVergleich(a, b) < 0;
        case Ordnung::Elfmeter:
            if (verwandelt) {
                if (a.Verwandelt != b.Verwandelt) return a.Verwandelt > b.Verwandelt;
                if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
                return a.Spieler.Nachname.sv() < b.Spieler.Nachname.sv();
            }
            if (a.Verschossen != b.Verschossen) return a.Verschossen > b.Verschossen;
            if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
            return NamensVergleich(a, b) < 0;
        case Ordnung::Quote:
            if (a.Quote != b.Quote) return a.Quote > b.Quote;
            if (a.Gesamt != b.Gesamt) return a.Gesamt > b.Gesamt;
            return NamensVergleich(a, b) < 0;
        }
        return false;
    });
}

QString LigaMeistenElfmeter::Sortiertext() const {
    switch (sortierung_) {
    case Ordnung::Name: return QStringLiteral("Sortiert nach Namen");
    case Ordnung::Gesamt: return QStringLiteral("Sortiert nach Elfmeter Gesamt");
    case Ordnung::Quote: return QStringLiteral("Sortiert nach Elfmeter Quote");
    case Ordnung::Elfmeter: break;
    }
    return modus_ == Modus::Verwandelt ? QStringLiteral("Sortiert nach verwandelten Elfmeter")
                                       : QStringLiteral("Sortiert nach verschossenen Elfmeter");
}

QString LigaMeistenElfmeter::KopfLiga() { return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv())); }

bool LigaMeistenElfmeter::AktivGelistet() const {
    return std::any_of(zeilen_.begin(), zeilen_.end(), [](const TElfmeterSpielerZeile& z) { return z.Aktiv == 1; });
}

QString LigaMeistenElfmeter::Name(const TElfmeterSpielerZeile& zeile) {
    QString name = zeile.Spieler.Nachname.q();
    if (!zeile.Spieler.Vorname.empty()) name += QStringLiteral(", ") + zeile.Spieler.Vorname.q();
    return name.left(75);
}

std::uint16_t LigaMeistenElfmeter::Anzahl(const TElfmeterSpielerZeile& zeile) const {
    return modus_ == Modus::Verwandelt ? zeile.Verwandelt : zeile.Verschossen;
}

QString LigaMeistenElfmeter::QuoteText(double quote) { return QLocale().toString(quote, 'f', 1) + u'%'; }

QStringList LigaMeistenElfmeter::Zellen(int k, int extra) const {
    const TElfmeterSpielerZeile& z = HoleZeile(k);
    const QString quote = QuoteText(z.Quote);
    const int vorQuote = quote.size() == 4 ? 4 : quote.size() == 5 ? 2 : 0;
    const int anzahl = Anzahl(z);
    return {RangZelle(k),
            Name(z),
            WertZelle(z.Gesamt, extra),
            QString((anzahl < 10 ? 10 : 8) + extra, u' ') + QString::number(anzahl),
            QString(vorQuote, u' ') + quote,
            VereinsName(z.LetzterVerein),
            QStringLiteral(" ")};
}

SpielerElfmeterAufruf LigaMeistenElfmeter::ElfmeterAufruf(const TElfmeterSpielerZeile& zeile) {
    SpielerElfmeterAufruf a;
    a.SpielerNummer = zeile.Spieler.SpielerNummer;
    a.Nachname = zeile.Spieler.Nachname.q();
    a.Vorname = zeile.Spieler.Vorname.q();
    a.ErsteSaison = zeile.ErsteElfmeterSaison.q();
    a.LetzteSaison = zeile.LetzteElfmeterSaison.q();
    a.Gesamt = zeile.Gesamt;
    return a;
}

const TElfmeterSpielerZeile& LigaMeistenElfmeter::HoleZeile(int k) const {
    static const TElfmeterSpielerZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

int LigaMeistenElfmeter::Seitenanzahl() const { return AnzahlSeiten(Zeilenanzahl(), ZeilenJeSeite, ZeilenJeSeite); }

int LigaMeistenElfmeter::SchreibeTextExport() const {
    TSeitenFormat f;
    f.Breite = 80;
    f.Schnittbreite = 82;
    f.Kopfzeilen = 8;
    f.LetzteEintragszeile = 8 + ExportZeilenJeSeite;
    f.RegelLaenge = 74;
    f.SeitenEnde = 74;
    SeitenweiseAusgabe aus(f);
    aus.setzeFusszeilen({{1, QString()}, {1, QString()}, {1, QString()}});
    aus.setzeMarkierteFusszeilen({{1, QString()}, {1, QStringLiteral("** Spieler ist noch aktiv")}});
    aus.kopf(1).einfuegen(1, ueberschrift_);
    aus.kopf(2).einfuegen(1, Listentitel());
    aus.kopf(3).einfuegen(1, Sortiertext());
    aus.kopf(4).einfuegen(1, QString(74, u'_'));
    aus.kopf(6).einfuegen(32, QStringLiteral("Elfmeter"));
    AusgabeZeile& titel = aus.kopf(7);
    titel.einfuegen(7, QStringLiteral("Name"));
    titel.einfuegen(30, QStringLiteral("Gesamt"));
    titel.einfuegen(38, modus_ == Modus::Verwandelt ? QStringLiteral("Verw.") : QStringLiteral("Vers."));
    titel.einfuegen(45, QStringLiteral("Quote"));
    titel.einfuegen(52, QStringLiteral("Letzter Verein"));
    aus.kopf(8).einfuegen(1, QString(74, u'_'));
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TElfmeterSpielerZeile& z = HoleZeile(k);
        const bool aktiv = z.Aktiv == 1;
        AusgabeZeile& zeile = aus.neueZeile();
        if (aktiv) aus.markiereSeite();
        zeile.rechtsbuendig(5, QString::number(k) + u'.');
        const QString name = Name(z);
        zeile.einfuegen(7, aktiv ? name.left(20) + QStringLiteral(" **") : name.left(23));
        zeile.rechtsbuendig(33, QString::number(z.Gesamt));
        zeile.rechtsbuendig(40, QString::number(Anzahl(z)));
        zeile.rechtsbuendig(49, QuoteText(z.Quote));
        zeile.einfuegen(52, VereinsName(z.LetzterVerein));
    }
    return aus.abschliessen();
}
