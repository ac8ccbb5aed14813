/*
 * Adds up own goals per player over the squad entries, ranks the players and delivers the rows as
 * grid cells, as the call data for a player's own goals and as a text file. BerechneStatistik
 * fills zeilen_, which the grid cells and the text file read through HoleZeile.
 */
#include "history/LigaMeistenEigentore.h"

#include "core/VereinsLookups.h"

void LigaMeistenEigentore::BerechneStatistik(const Fortschritt& fortschritt) {
    // The first lambda passes only entries with a nonzero counter, the second adds that counter to
    // the player's row: entries with 2 and 1 own goals make 3.
    SammleKader(
        fortschritt, &TEigentorZeile::ErsteEigentorSaison, &TEigentorZeile::LetzteEigentorSaison,
        [](const TKaderEintrag& k) { return k.LigaZaehler.Eigentore != 0; },
        [](TEigentorZeile& z, const TKaderEintrag& k) { z.Eigentore = Addiert(z.Eigentore, k.LigaZaehler.Eigentore); });
    AllzeitSortiere(zeilen_, [](const TEigentorZeile& z) { return z.Eigentore; });
}

QString LigaMeistenEigentore::Name(const TEigentorZeile& zeile) { return AllzeitName(zeile.Spieler, ImmerNeuerName); }

QStringList LigaMeistenEigentore::Zellen(int k) const {
    const TEigentorZeile& z = HoleZeile(k);
    return {RangZelle(k), Name(z), WertZelle(z.Eigentore), VereinsName(z.LetzterVerein), QStringLiteral(" ")};
}

SpielerEigentoreAufruf LigaMeistenEigentore::EigentoreAufruf(const TEigentorZeile& zeile) {
    SpielerEigentoreAufruf a = AufrufVon<SpielerEigentoreAufruf>(zeile, &TEigentorZeile::ErsteEigentorSaison,
                                                                &TEigentorZeile::LetzteEigentorSaison);
    // AufrufVon is given only the two season members specific to this list; the later name, its
    // starting point and the total are added here.
    a.NeuerName = zeile.Spieler.NeuerName.q();
    a.NeuerNameAb = zeile.Spieler.NeuerNameAb.q();
    a.Eigentore = zeile.Eigentore;
    return a;
}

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
        // Only an Aktiv value of 1 puts ** after the name, the same test that aus.zeile receives
        // above.
        zeile.einfuegen(7, Name(z) + (z.Aktiv == 1 ? QStringLiteral(" **") : QString()));
        zeile.einfuegen(45, NachStellenEingerueckt(z.Eigentore, {3, 2, 1}));
        zeile.einfuegen(55, VereinsName(z.LetzterVerein));
    }
    return aus.abschliessen();
}
