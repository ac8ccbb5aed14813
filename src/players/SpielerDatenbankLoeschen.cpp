/*
 * Builds the texts for deleting a player, looks for squads that still hold him and frees his
 * record. KaderMitSpieler and LoescheSpieler are separate steps: the deletion does not check the
 * squads itself, so a caller has to ask first. Both work through global data, Kader for the squads
 * and SpielerPuffer for the record to be written.
 */
#include "players/SpielerDatenbankLoeschen.h"

#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/VereinsLookups.h"
#include "players/PersonenBild.h"

QString SpielerLoeschenListenZeile(const TSpieler& s) {
    QString zeile = s.Nachname.q();
    if (!s.Vorname.q().trimmed().isEmpty()) zeile += QStringLiteral(", ") + s.Vorname.q();
    // A stored date such as 01021980 appears as 01.02.1980.
    if (!s.Geburtsdatum.q().trimmed().isEmpty())
        zeile += QStringLiteral(", ") +
                 DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), s.Geburtsdatum.q());
    return zeile.left(50);
}

QString LoeschenFrage(const QString& zeile) {
    return QStringLiteral("Soll der ausgewählt Spieler ") + zeile + QStringLiteral("\r") +
           QStringLiteral("wirklich aus der Datenbank gelöscht werden ?");
}

QString GeloeschtText(const QString& zeile) {
    return QStringLiteral("Der Spieler ") + zeile + QStringLiteral(" wurde erfolgreich gelöscht.");
}

QString NochImKaderText(const QString& zeile, const TKaderFundstelle& fund) {
    return QStringLiteral("Der Spieler ") + zeile + QStringLiteral(" kann nicht gelöscht werden.") +
           QStringLiteral("\r") + QStringLiteral("Er befindet sich noch im Spielerkader von ") + fund.vereinsName +
           QStringLiteral(" in der ") + QStringLiteral("Saison ") + fund.saison;
}

std::vector<TKaderFundstelle> KaderMitSpieler(std::uint16_t nummer) {
    std::vector<TKaderFundstelle> funde;
    // LadeKader fills the global Kader, so its content is kept here and put back on both ways out,
    // also when reading a season throws.
    const auto gesichert = Kader;
    try {
        TLigaSaisonList liste(LigaControl);
        liste.Suchen(QStringLiteral("*N."));
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            const TLigaSaisonEintrag eintrag = liste.Eintrag(i);
            ClearKader();
            LadeKader(eintrag.Saison.sv(), eintrag.LigaExt.sv(), eintrag.DatenPfad);
            for (const TKaderEintrag& k : Kader) {
                if (k.SpielerNummer == nummer) {
                    funde.push_back({eintrag.Saison.q(), VereinsName(k.VereinsNummer)});
                    break;
                }
            }
        }
    } catch (...) {
        Kader = gesichert;
        throw;
    }
    Kader = gesichert;
    return funde;
}

void LoescheSpieler(std::uint16_t nummer) {
    // Checked before anything is written. The buffer is then cleared before status and number go
    // in, so no field of an earlier record reaches the file. The picture comes last, so an
    // exception while writing the record leaves it alone.
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);
    ClearSpielerPuffer();
    SpielerPuffer.SpielerStatus = 'D';
    SpielerPuffer.SpielerNummer = nummer;
    SchreibeSpieler("Update");
    LoescheBildDesGeloeschten(Personenart::Spieler, nummer);
}
