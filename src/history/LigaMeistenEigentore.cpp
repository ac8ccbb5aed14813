#include "history/LigaMeistenEigentore.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/Pfade.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "seasonstats/SaisonMasken.h"

void LigaMeistenEigentore::BerechneStatistik(const Fortschritt& fortschritt) {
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
                const std::uint8_t eigentore = k.LigaZaehler.Eigentore;
                if (eigentore == 0) continue;
                const auto [it, neu] = zeileVon.try_emplace(k.SpielerNummer, zeilen_.size());
                if (neu) {
                    TEigentorZeile z;
                    z.Spieler.SpielerNummer = k.SpielerNummer;
                    z.ErsteEigentorSaison = e.Saison;
                    zeilen_.push_back(z);
                }
                TEigentorZeile& z = zeilen_[it->second];
                z.Eigentore = static_cast<std::uint16_t>(
                    std::min<int>(z.Eigentore + eigentore, std::numeric_limits<std::uint16_t>::max()));
                z.LetzteEigentorSaison = e.Saison;
            }
        });
        const std::string neueste = liste.Eintrag(liste.AnzahlSaisons()).Saison.str();
        std::vector<std::uint16_t> nummern;
        for (const TEigentorZeile& z : zeilen_) nummern.push_back(z.Spieler.SpielerNummer);
        const std::map<std::uint16_t, TSpieler> spieler = AllzeitSpielerHolen(nummern);
        for (TEigentorZeile& z : zeilen_) {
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
    AllzeitSortiere(zeilen_, [](const TEigentorZeile& z) { return z.Eigentore; });
}

QString LigaMeistenEigentore::KopfLiga() { return QString::fromStdString(LigaNameVonExt(LigaControl.StammExt.sv())); }

bool LigaMeistenEigentore::AktivGelistet() const {
    return std::any_of(zeilen_.begin(), zeilen_.end(), [](const TEigentorZeile& z) { return z.Aktiv == 1; });
}

QString LigaMeistenEigentore::Name(const TEigentorZeile& zeile) { return AllzeitName(zeile.Spieler, ImmerNeuerName); }

QStringList LigaMeistenEigentore::Zellen(int k) const {
    const TEigentorZeile& z = HoleZeile(k);
    return {RangZelle(k), Name(z), WertZelle(z.Eigentore), VereinsName(z.LetzterVerein), QStringLiteral(" ")};
}

SpielerEigentoreAufruf LigaMeistenEigentore::EigentoreAufruf(const TEigentorZeile& zeile) {
    SpielerEigentoreAufruf a;
    a.SpielerNummer = zeile.Spieler.SpielerNummer;
    a.Nachname = zeile.Spieler.Nachname.q();
    a.Vorname = zeile.Spieler.Vorname.q();
    a.NeuerName = zeile.Spieler.NeuerName.q();
    a.NeuerNameAb = zeile.Spieler.NeuerNameAb.q();
    a.ErsteSaison = zeile.ErsteEigentorSaison.q();
    a.LetzteSaison = zeile.LetzteEigentorSaison.q();
    a.Eigentore = zeile.Eigentore;
    return a;
}

const TEigentorZeile& LigaMeistenEigentore::HoleZeile(int k) const {
    static const TEigentorZeile leer{};
    if (k < 1 || k > Zeilenanzahl()) return leer;
    return zeilen_[static_cast<std::size_t>(k - 1)];
}

int LigaMeistenEigentore::Seitenanzahl() const { return AnzahlSeiten(Zeilenanzahl(), ZeilenJeSeite, ZeilenJeSeite); }

int LigaMeistenEigentore::SchreibeTextExport() const {
    AllzeitExport aus(86, 85, 86, 85);
    aus.kopf(1).einfuegen(1, ueberschrift_);
    aus.kopf(2).einfuegen(1, QStringLiteral("Spieler mit den meisten Eigentoren"));
    aus.kopfRegel(3);
    aus.kopf(6).einfuegen(7, QStringLiteral("Name"));
    aus.kopf(6).einfuegen(44, QStringLiteral("Eigentore"));
    aus.kopf(6).einfuegen(55, QStringLiteral("Letzter Verein"));
    aus.kopfRegel(7);
    for (int k = 1; k <= Zeilenanzahl(); ++k) {
        const TEigentorZeile& z = HoleZeile(k);
        AusgabeZeile& zeile = aus.zeile(z.Aktiv == 1);
        zeile.rechtsbuendig(5, QString::number(k) + u'.');
        zeile.einfuegen(7, Name(z) + (z.Aktiv == 1 ? QStringLiteral(" **") : QString()));
        zeile.einfuegen(45, NachStellenEingerueckt(z.Eigentore, {3, 2, 1}));
        zeile.einfuegen(55, VereinsName(z.LetzterVerein));
    }
    return aus.abschliessen();
}
