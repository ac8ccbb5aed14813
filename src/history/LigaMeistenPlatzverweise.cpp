#include "history/LigaMeistenPlatzverweise.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/Auswahlsortierung.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonMasken.h"

namespace {

std::uint16_t addiert(std::uint16_t summe, int dazu) {
    return static_cast<std::uint16_t>(std::min<int>(summe + dazu, std::numeric_limits<std::uint16_t>::max()));
}

// A red or yellow-red count in the grid: two blanks before one digit, a blank for none.
QString KartenZelle(int wert) { return wert == 0 ? QStringLiteral(" ") : NachStellenEingerueckt(wert, {2, 0}); }

// A count in the text file: one blank before one digit.
QString ExportZahl(int wert) { return (wert < 10 ? QStringLiteral(" ") : QString()) + QString::number(wert); }

}  // namespace

void LigaMeistenPlatzverweise::BerechneStatistik(const Fortschritt& fortschritt) {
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
                const std::uint8_t gelbRot = k.LigaZaehler.GelbRoteKarten;
                const std::uint8_t rot = k.LigaZaehler.RoteKarten;
                if (gelbRot == 0 && rot == 0) continue;
                const auto [it, neu] = zeileVon.try_emplace(k.SpielerNummer, zeilen_.size());
                if (neu) {
                    TPlatzverweisZeile z;
                    z.Spieler.SpielerNummer = k.SpielerNummer;
                    z.ErstePlatzverweisSaison = e.Saison;
                    zeilen_.push_back(z);
                }
                TPlatzverweisZeile& z = zeilen_[it->second];
                z.GelbRot = addiert(z.GelbRot, gelbRot);
                z.Rot = addiert(z.Rot, rot);
                z.Gesamt = addiert(z.GelbRot, z.Rot);
                z.LetztePlatzverweisSaison = e.Saison;
            }
        });
        const std::string neueste = liste.Eintrag(liste.AnzahlSaisons()).Saison.str();
        std::vector<std::uint16_t> nummern;
        for (const TPlatzverweisZeile& z : zeilen_) nummern.push_back(z.Spieler.SpielerNummer);
        const std::map<std::uint16_t, TSpieler> spieler = AllzeitSpielerHolen(nummern);
        for (TPlatzverweisZeile& z : zeilen_) {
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
    auswahlSortiere(zeilen_, [](const TPlatzverweisZeile& spaeter, const TPlatzverweisZeile& bisher) {
        if (spaeter.Gesamt != bisher.Gesamt) return spaeter.Gesamt > bisher.Gesamt;
        if (spaeter.Rot != bisher.Rot) return spaeter.Rot > bisher.Rot;
        return spaeter.Spieler.Nachname.sv() < bisher.Spieler.Nachname.sv();
    });
}

QString LigaMeistenPlatzverweise::KopfLiga() {
    return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv()));
}

bool LigaMeistenPlatzverweise::AktivGelistet() const {
    return std::any_of(zeilen_.begin(), zeilen_.end(), [](const TPlatzverweisZeile& z) { return z.Aktiv == 1; });
}

QString LigaMeistenPlatzverweise::Name(const TPlatzverweisZeile& zeile) {
    QString name = zeile.Spieler.Nachname.q();
    if (!zeile.Spieler.Vorname.empty()) name += QStringLiteral(", ") + zeile.Spieler.Vorname.q();
    return name.left(75);
}

QStringList LigaMeistenPlatzverweise::Zellen(int k) const {
    const TPlatzverweisZeile& z = HoleZeile(k);
    return {RangZelle(k),        Name(z),
            WertZelle(z.Gesamt), KartenZelle(z.Rot),
            KartenZelle(z.GelbRot), VereinsName(z.LetzterVerein),
            QStringLiteral(" ")};
}

SpielerPlatzverweiseAufruf LigaMeistenPlatzverweise::PlatzverweiseAufruf(const TPlatzverweisZeile& zeile) {
    SpielerPlatzverweiseAufruf a;
    a.SpielerNummer = zeile.Spieler.SpielerNummer;
    a.Nachname = zeile.Spieler.Nachname.q();
    a.Vorname = zeile.Spieler.Vorname.q();
    a.ErsteSaison = zeile.ErstePlatzverweisSaison.q();
    a.LetzteSaison = zeile.LetztePlatzverweisSaison.q();
    a.GelbRot = zeile.GelbRot;
    a.Rot = zeile.Rot;
    a.Gesamt = zeile.Gesamt;
    return a;
}

const TPlatzverweisZeile& LigaMeistenPlatzverweise::HoleZeile(int k) const {
    static const TPlatzverweisZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

int LigaMeistenPlatzverweise::Seitenanzahl() const {
    return AnzahlSeiten(Zeilenanzahl(), ZeilenJeSeite, ZeilenJeSeite);
}

int LigaMeistenPlatzverweise::SchreibeTextExport() const {
    AllzeitExport aus(80, 80, 74, 74);
    aus.kopf(1).einfuegen(1, ueberschrift_);
    aus.kopf(2).einfuegen(1, QStringLiteral("Die Spieler mit den meisten Platzverweisen"));
    aus.kopfRegel(3);
    aus.kopf(6).einfuegen(7, QStringLiteral("Name"));
    aus.kopf(6).einfuegen(33, QStringLiteral("Gesamt"));
    aus.kopf(6).einfuegen(42, QStringLiteral("RK"));
    aus.kopf(6).einfuegen(46, QStringLiteral("GRK"));
    aus.kopf(6).einfuegen(51, QStringLiteral("Letzter Verein"));
    aus.kopfRegel(7);
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TPlatzverweisZeile& z = HoleZeile(k);
        const bool aktiv = z.Aktiv == 1;
        AusgabeZeile& zeile = aus.zeile(aktiv);
        zeile.rechtsbuendig(5, QString::number(k) + u'.');
        const QString name = Name(z);
        zeile.einfuegen(7, aktiv ? name.left(25) + QStringLiteral(" **") : name.left(28));
        zeile.einfuegen(35, ExportZahl(z.Gesamt));
        zeile.einfuegen(42, ExportZahl(z.Rot));
        zeile.einfuegen(46, ExportZahl(z.GelbRot));
        zeile.einfuegen(51, VereinsName(z.LetzterVerein));
    }
    return aus.abschliessen();
}
