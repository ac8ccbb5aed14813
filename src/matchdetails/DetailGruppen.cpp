/*
 * Turns the editor's working copy back into the fixed records that are stored for a match.
 * FuelleDetailgruppen clears a copy of the stored groups and passes it, together with the array of
 * counts, through one fill function per group. Groups with several records raise their count
 * before writing, so records are numbered from 1 and lie without gaps; the total is added up after
 * the last fill function. FuelleRelegationsHauptsatz works apart from these groups and derives a
 * relegation match's main record from the one in the working copy. Both leave the working copy
 * unchanged and return new values.
 */
#include "matchdetails/DetailGruppen.h"

#include <vector>

#include "core/DatumRoutinen.h"

namespace {

void fuelleAufstellungen(const TDetailpuffer& puffer, TSpielDetailGruppen& g, DetailAnzahlen& n) {
    for (int seite = 1; seite <= 2; ++seite) {
        const TDetailAufstellung& a = puffer.Aufstellung[seite];
        if (a.VereinsNummer == 0) continue;
        // A side without a club takes no record, so a lone away line-up lands in record 1. The
        // record number therefore does not tell the side, and LadeAufstellungen has to work it out
        // again.
        TDetailDatensatz& satz = g.Aufstellungen[++n[0]];
        satz.Detailart = 'A';
        satz.Aufstellung.Kennzeichen = puffer.Aufstellungskennung;
        satz.Aufstellung.VereinsNummer = a.VereinsNummer;
        for (int k = 1; k <= 11; ++k) {
            satz.Aufstellung.SpielerNummern[k] = a.Spieler[k];
            satz.Aufstellung.Positionen[k] = a.Position[k];
        }
    }
}

void fuelleWechsel(const TDetailpuffer& puffer, TSpielDetailGruppen& g, DetailAnzahlen& n) {
    for (int seite = 1; seite <= 2; ++seite) {
        const TDetailWechsel& w = puffer.Wechsel[seite];
        if (w.VereinsNummer == 0) continue;
        const int basis = seite == 1 ? 50 : 150;
        TDetailDatensatz& satz = g.Auswechslungen[++n[1]];
        satz.Detailart = 'U';
        TAuswechslungDaten& u = satz.Auswechslung;
        // The position of each player going off; a substitute's old bench tag is replaced by his
        // new bench number once, so that a later renumbering cannot move it again.
        int positionAus[5] = {0, 0, 0, 0, 0};
        bool umgesetzt[5] = {false, false, false, false, false};
        bool genommen[5] = {false, false, false, false, false};
        int quelle[5] = {0, 0, 0, 0, 0};
        for (int k = 1; k <= 4; ++k) positionAus[k] = w.Platz[k].PositionAus;
        // Each round takes the earliest used slot that is still free. Home slots with the minutes
        // 70, 46 and 60 get the bench numbers 53, 51 and 52.
        for (int l = 1; l <= 4; ++l) {
            int wahl = 0;
            for (int k = 1; k <= 4; ++k) {
                if (genommen[k] || w.Platz[k].Ausgewechselt == 0) continue;
                if (wahl == 0 || w.Platz[k].Minute < w.Platz[wahl].Minute) wahl = k;
            }
            if (wahl == 0) break;
            genommen[wahl] = true;
            // Remembered so that the position can be written after the loop: with equal minutes
            // slot 1 is picked before slot 2, yet slot 2's renumbering may still change where slot
            // 1's player went off.
            quelle[l] = wahl;
            const int alteBank = w.Platz[wahl].Bankplatz;
            const int neueBank = basis + l;
            // Just the side's own bench numbers, 51 to 54 or 151 to 154, are followed; an empty
            // bench number of 0 must not match an empty PositionAus.
            if (alteBank > basis && alteBank <= basis + 4) {
                for (int k = 1; k <= 4; ++k) {
                    // Compares with the old PositionAus in w, not with the changed positionAus, so
                    // old and new numbers do not mix. When the substitute of bench 52 moves to 51,
                    // the slot in which he goes off changes from 52 to 51.
                    if (!umgesetzt[k] && w.Platz[k].PositionAus == alteBank) {
                        positionAus[k] = neueBank;
                        umgesetzt[k] = true;
                    }
                }
            }
            u.VereinsNummern[l] = w.VereinsNummer;
            u.SpielerRaus[l] = w.Platz[wahl].Ausgewechselt;
            u.SpielerRein[l] = w.Platz[wahl].Eingewechselt;
            u.Banknummern[l] = static_cast<std::uint16_t>(neueBank);
            u.Minuten[l] = w.Platz[wahl].Minute;
        }
        // The positions are written once all renumbering is known.
        for (int l = 1; l <= 4; ++l) {
            if (quelle[l] != 0) u.PositionenRaus[l] = static_cast<std::uint16_t>(positionAus[quelle[l]]);
        }
    }
}

void fuelleEreignisse(const TDetailpuffer& puffer, TSpielDetailGruppen& g, DetailAnzahlen& n) {
    // Starting with a "full" record makes the first event open one. Seven goals give a record with
    // five entries and a second with two.
    int imSatz = 5;
    const auto neuesEreignis = [&](char art) -> TSpielEreignis& {
        if (imSatz == 5) {
            ++n[2];
            imSatz = 0;
            g.Ereignisse[n[2]].Detailart = art;
        }
        return g.Ereignisse[n[2]].Ereignis.Eintrag[++imSatz];
    };
    for (const TDetailEreignis& z : puffer.Torzeilen) {
        if (z.Art != 'T' || z.VereinsNummer == 0 || z.SpielerNummer == 0) continue;
        TSpielEreignis& e = neuesEreignis('T');
        e.VereinsNummer = z.VereinsNummer;
        // The running score is copied as it stands in the row. ZeigeTore counts it, so it has to
        // run after the last change to the goals and before this.
        e.HeimTore = z.StandHeim;
        e.GastTore = z.StandGast;
        e.SpielerNummer = z.SpielerNummer;
        e.Art = z.TorOderKartenart;
        e.Minute = z.Minute;
        e.Kennzeichen = z.ErgebnisAnzeigen;
    }
    // Detailart holds for a whole record, so cautions must not fill up the last goal record.
    imSatz = 5;
    for (const TDetailEreignis& z : puffer.Verwarnungszeilen) {
        if (z.Art != 'V' || z.VereinsNummer == 0 || z.SpielerNummer == 0) continue;
        TSpielEreignis& e = neuesEreignis('V');
        e.VereinsNummer = z.VereinsNummer;
        e.HeimTore = z.StandHeim;
        e.GastTore = z.StandGast;
        e.SpielerNummer = z.SpielerNummer;
        e.Art = z.TorOderKartenart;
        e.Minute = z.Minute == KeineMinute ? 0 : z.Minute;
        e.LaufendeZahl = z.Kartenzaehler;
    }
}

void fuelleBemerkungen(const TDetailpuffer& puffer, TSpielDetailGruppen& g, DetailAnzahlen& n) {
    for (const TDetailBemerkung& b : puffer.Bemerkungen) {
        if (b.Art == ' ' || b.Art == '\0') continue;
        TDetailDatensatz& satz = g.BemerkungsZeilen[++n[3]];
        satz.Detailart = b.Art;
        satz.Bemerkung.Text.setQ(b.Text);
    }
    for (const TDetailDatensatz& uebrig : puffer.UebrigeBemerkungen) {
        // Tested before the count is raised, because place 53 is the last one of the group.
        if (n[3] == 53) break;
        TDetailDatensatz& satz = g.BemerkungsZeilen[++n[3]];
        satz.Detailart = uebrig.Detailart;
        satz.Bemerkung = uebrig.Bemerkung;
    }
}

void fuelleFehlelfmeter(const TDetailpuffer& puffer, TSpielDetailGruppen& g, DetailAnzahlen& n) {
    int platz = 0;
    TElfmeterDaten& e = g.VerschosseneElfmeter.Elfmeter;
    for (const TDetailFehlelfmeter& f : puffer.Fehlelfmeter) {
        if (f.Schuetze == 0) continue;
        ++platz;
        e.VereinsNummern[platz] = f.VereinsNummer;
        e.Schuetzen[platz] = f.Schuetze;
        e.Minuten[platz] = f.Minute;
        e.Torhueter[platz] = f.Torhueter;
    }
    if (platz > 0) {
        g.VerschosseneElfmeter.Detailart = 'E';
        n[4] = 1;
    }
}

void fuelleTrainer(const TDetailpuffer& puffer, TSpielDetailGruppen& g, DetailAnzahlen& n) {
    const std::vector<TTrainerKandidat>& k = puffer.TrainerKandidaten;
    std::size_t gewaehlt[3] = {0, 0, 0};
    for (int seite = 1; seite <= 2; ++seite) {
        for (std::size_t i = 1; i < k.size() && gewaehlt[seite] == 0; ++i) {
            // Index 0 means "none", as candidates count from 1. For the home side the last
            // condition excludes nobody; for the away side it stops the home coach from being
            // taken twice when both sides share club and league.
            if (k[i].Ausgewaehlt == 1 && k[i].VereinsNummer == puffer.Vereinsnummern[seite] &&
                k[i].LigaExt == puffer.LigaExtensionen[seite] && i != gewaehlt[1]) {
                gewaehlt[seite] = i;
            }
        }
        for (std::size_t i = 1; i < k.size() && gewaehlt[seite] == 0; ++i) {
            if (k[i].Ausgewaehlt == 1 && k[i].VereinsNummer == 0 && i != gewaehlt[1]) gewaehlt[seite] = i;
        }
    }
    if (gewaehlt[1] == 0 && gewaehlt[2] == 0) return;
    TDetailDatensatz& satz = g.SpielTrainer;
    satz.Detailart = 'I';
    if (gewaehlt[1] != 0) {
        // Club and league come from the candidate, so a coach found by the fallback is stored with
        // club 0, not with the side's club.
        satz.Trainer.HeimTrainer = k[gewaehlt[1]].TrainerNummer;
        satz.Trainer.HeimVerein = k[gewaehlt[1]].VereinsNummer;
        satz.Trainer.HeimLigaExt = k[gewaehlt[1]].LigaExt;
    }
    if (gewaehlt[2] != 0) {
        satz.Trainer.GastTrainer = k[gewaehlt[2]].TrainerNummer;
        satz.Trainer.GastVerein = k[gewaehlt[2]].VereinsNummer;
        satz.Trainer.GastLigaExt = k[gewaehlt[2]].LigaExt;
    }
    n[7] = 1;
}

}  // namespace

TGefuellteDetails FuelleDetailgruppen(const TDetailpuffer& puffer, const TSpielDetailGruppen& gespeichert) {
    TGefuellteDetails ergebnis{gespeichert, {}};
    TSpielDetailGruppen& g = ergebnis.Gruppen;
    DetailAnzahlen& n = ergebnis.Anzahlen;
    ClearSpielDetails(g);
    fuelleAufstellungen(puffer, g, n);
    fuelleWechsel(puffer, g, n);
    fuelleEreignisse(puffer, g, n);
    fuelleBemerkungen(puffer, g, n);
    fuelleFehlelfmeter(puffer, g, n);
    g.SpielSchiedsrichter.Detailart = 'S';
    g.SpielSchiedsrichter.Schiedsrichter.Schiedsrichter = puffer.Schiedsrichterteam.Schiedsrichter;
    g.SpielSchiedsrichter.Schiedsrichter.Assistent1 = puffer.Schiedsrichterteam.Assistent1;
    g.SpielSchiedsrichter.Schiedsrichter.Assistent2 = puffer.Schiedsrichterteam.Assistent2;
    g.SpielSchiedsrichter.Schiedsrichter.VierterOffizieller = puffer.Schiedsrichterteam.VierterOffizieller;
    n[5] = 1;
    fuelleTrainer(puffer, g, n);
    // Element 6 is not filled here and not added. Two line-ups, two substitution records, three
    // event records, four remarks, the referees and the coaches give 13.
    n[8] = static_cast<std::uint8_t>(n[0] + n[1] + n[2] + n[3] + n[4] + n[5] + n[7]);
    n[9] = puffer.Detailanzahlen[9];
    return ergebnis;
}

TRelegationsHauptsatz FuelleRelegationsHauptsatz(const TDetailpuffer& puffer, const QString& zuschauer) {
    // Starting from the loaded record keeps the fields not set below, such as ErsterDetailsatz.
    TRelegationsHauptsatz satz = puffer.RelegationsSaetze[1];
    if (puffer.ToreErfasst != 0) {
        satz.ErgebnisKennung = 1;
        // toUInt gives 0 for text that is not a number, so a blank score counts as 0 goals.
        satz.HeimTore = static_cast<std::uint8_t>(puffer.ToreText[1].toUInt());
        satz.GastTore = static_cast<std::uint8_t>(puffer.ToreText[2].toUInt());
    } else if (satz.ErgebnisKennung == 0 && puffer.RelegationsSpiel.HeimTore != 255) {
        // Without goal rows a new main record takes the result the caller knows.
        satz.ErgebnisKennung = 1;
        // 255 home goals stand for a match without a result. The test for ErgebnisKennung 0 keeps
        // an already stored result from being replaced.
        satz.HeimTore = puffer.RelegationsSpiel.HeimTore;
        satz.GastTore = puffer.RelegationsSpiel.GastTore;
    }
    // DatumUmwandeln takes the target pattern first, then the pattern of the given text. An empty
    // date skips the conversion and clears the stored one.
    satz.Datum.setQ(puffer.DatumText.isEmpty()
                        ? QString()
                        : DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), puffer.DatumText));
    satz.Zuschauer.setQ(zuschauer.left(5));
    satz.Verlaengerung = puffer.RelegationsSpiel.NachVerlaengerung;
    satz.Elfmeterschiessen = puffer.RelegationsSpiel.NachElfmeterschiessen;
    return satz;
}
