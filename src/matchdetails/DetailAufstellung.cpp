/*
 * Applies the results of the pick window, the drags, the substitution dialog and a copied line-up
 * to the working copy, and builds captions, counters, questions and refusals from it. A line-up
 * slot pairs a player with the tag of his position; a substitution slot names the tag its player
 * left and the bench tag it is shown on. These tags tie both records together, so a move rewrites
 * both, and a position cannot be emptied while a substitution points at it. No window is opened
 * here: refusals and notices go back to the caller as values.
 */
#include "matchdetails/DetailAufstellung.h"

#include "core/TSaisonDaten.h"
#include "matchdetails/DetailLaden.h"

namespace {

meldung::Meldung information(const QString& text) {
    return {meldung::Art::Information, text, meldung::Knoepfe::Ok, {}};
}

meldung::Meldung fehler(const QString& text) { return {meldung::Art::Fehler, text, meldung::Knoepfe::Ok, {}}; }

bool istPitchTag(int tag, int seite) {
    const int basis = seite == 2 ? 100 : 0;
    return tag > basis && tag <= basis + 50;
}

bool istBankTag(int tag) { return (tag >= 51 && tag <= 54) || (tag >= 151 && tag <= 154); }

// The test for tag 0 matters because a free slot holds position 0; without it a search for 0 would
// return the first free slot as occupied. Result 0 means that nobody stands on the tag, as slots
// count from 1.
int slotAufTag(const TDetailAufstellung& a, int tag) {
    for (int k = 1; k <= 11; ++k) {
        if (a.Position[k] == tag && tag != 0) return k;
    }
    return 0;
}

QString mitNummer(std::uint8_t nummer, const QString& name) {
    return (nummer != 0 ? QString::number(nummer) + QStringLiteral(" ") : QString()) + name;
}

// Minute 67, number 14, "Muster" and "9 Beispiel" give "(67.) 14 Muster für 9 Beispiel"; minute 0
// drops the bracket and number 0 the shirt number. The name is cut to 30 characters here, while
// `fuer` is used at the length the caller gave it.
QString bankBeschriftung(std::uint8_t minute, std::uint8_t nummer, const QString& name, const QString& fuer) {
    QString text;
    if (minute != 0) text = QStringLiteral("(") + QString::number(minute) + QStringLiteral(".) ");
    return text + mitNummer(nummer, name.left(30)) + QStringLiteral(" für ") + fuer;
}

void geaendert(TDetailpuffer& puffer) {
    puffer.DetailsGeaendert = true;
    puffer.StatistikGeaendert = true;
}

int benutzteWechsel(const TDetailWechsel& w) {
    int n = 0;
    for (const TDetailWechselPlatz& p : w.Platz) n += p.Ausgewechselt != 0 ? 1 : 0;
    return n;
}

}  // namespace

QString KeinEingabemodusText() { return QStringLiteral("Bitte aktivieren Sie erst einen der oberen Auswahl Button."); }

int SeiteDesTags(int tag) { return tag >= 100 ? 2 : 1; }

int BesetztePositionen(const TDetailpuffer& puffer, int seite, int ausserTag) {
    int n = 0;
    for (const std::uint8_t p : puffer.Aufstellung[seite].Position) {
        if (p != 0 && p != ausserTag && istPitchTag(p, seite)) ++n;
    }
    return n;
}

QString ZaehlerText(const TDetailpuffer& puffer, int seite) {
    return QStringLiteral("Ausgewählte Spieler : ") + QString::number(BesetztePositionen(puffer, seite));
}

std::optional<meldung::Meldung> PruefeSpielerauswahl(const TDetailpuffer& puffer, int tag) {
    const int seite = SeiteDesTags(tag);
    // With eleven placed, a click on occupied tag 5 counts ten others and passes, so the player
    // there can be replaced; free tag 7 counts eleven and is refused.
    if (BesetztePositionen(puffer, seite, tag) < 11) return std::nullopt;
    return information(QStringLiteral("Es wurden bereits 11 Spieler für die Mannschaft \r") +
                       puffer.Vereinsnamen[seite] + QStringLiteral(" ausgewählt."));
}

TAuswahlErgebnis UebernimmSpielerauswahl(TDetailpuffer& puffer, int tag, std::uint16_t verein,
                                         const TSpielerauswahl& auswahl) {
    TAuswahlErgebnis ergebnis;
    const int seite = SeiteDesTags(tag);
    // The limit is tested again because a drop from the pick window gets here without
    // PruefeSpielerauswahl. Removing a placed player passes it, as his own position is not
    // counted.
    if (BesetztePositionen(puffer, seite, tag) >= 11) {
        ergebnis.Meldung = information(QStringLiteral("Es wurden bereits 11 Spieler für den \r") +
                                       puffer.Vereinsnamen[seite] + QStringLiteral(" ausgewählt."));
        return ergebnis;
    }
    // This comes before the result is looked at, so an enlarged squad is taken over whatever was
    // chosen; the namesake test below also reads that squad list.
    if (auswahl.KaderGeaendert) SaisonSpielerAlsKaderliste(puffer, seite);
    const bool ok = auswahl.Ergebnis == QStringLiteral("OK") || auswahl.Ergebnis == QStringLiteral("DragDrop");
    const bool loeschen = auswahl.Ergebnis == QStringLiteral("Löschen");
    if (!ok && !loeschen) return ergebnis;
    puffer.Sortierung = auswahl.Sortierung;
    TDetailAufstellung& a = puffer.Aufstellung[seite];

    if (ok) {
        a.VereinsNummer = verein;
        // An empty display name leaves the slots alone. Otherwise a slot already on the tag is
        // reused, so that one position never fills two slots; a new position takes the first free
        // one.
        if (!auswahl.AnzeigeName.isEmpty()) {
            int slot = slotAufTag(a, tag);
            if (slot == 0) {
                for (int k = 1; k <= 11 && slot == 0; ++k) {
                    if (a.Position[k] == 0) slot = k;
                }
                if (slot != 0) a.Position[slot] = static_cast<std::uint8_t>(tag);
            }
            if (slot != 0) a.Spieler[slot] = auswahl.SpielerNummer;
        }
        QString name;
        // The first name is written out if the squad list holds a namesake, else cut to its
        // initial: "Max" and "Muster" with number 10 give "10 Max Muster" or "10 M. Muster". A
        // blank first name leaves the display name alone.
        if (!auswahl.Vorname.trimmed().isEmpty() &&
            NamensvetterVorhanden(auswahl.SpielerNummer, puffer.Kaderlisten[seite])) {
            name = auswahl.Vorname + QStringLiteral(" ") + auswahl.AnzeigeName;
        } else if (!auswahl.Vorname.trimmed().isEmpty()) {
            name = auswahl.Vorname.left(1) + QStringLiteral(". ") + auswahl.AnzeigeName;
        } else {
            name = auswahl.AnzeigeName;
        }
        ergebnis.Beschriftung = mitNummer(auswahl.RueckenNummer, name);
    } else {
        // A substitution whose player left from this tag would point at an empty position after
        // the removal, so it has to be deleted first.
        for (const TDetailWechselPlatz& w : puffer.Wechsel[seite].Platz) {
            if (w.Ausgewechselt != 0 && w.PositionAus == tag) {
                ergebnis.Meldung = information(QStringLiteral(
                    "Der Spieler kann erst gelöscht werden, wenn \rdie Ein- und Auswechslung gelöscht wird."));
                return ergebnis;
            }
        }
        if (const int slot = slotAufTag(a, tag)) {
            a.Spieler[slot] = 0;
            a.Position[slot] = 0;
        }
    }
    ergebnis.Zaehler = ZaehlerText(puffer, seite);
    ergebnis.Geaendert = true;
    geaendert(puffer);
    return ergebnis;
}

std::optional<meldung::Meldung> PruefeHaelfte(const TDetailpuffer& puffer, int seite, int zielTag) {
    const int zielSeite = SeiteDesTags(zielTag);
    if (zielSeite == seite) return std::nullopt;
    return fehler(QStringLiteral("Der Spieler kann nicht in die Aufstellung des\r") + puffer.Vereinsnamen[zielSeite] +
                  QStringLiteral(" übernommen werden."));
}

QString StatusFrageText(const QString& statusText) {
    return QStringLiteral("Der ausgewählte Spieler hat den Status: ") + statusText +
           QStringLiteral("\rSoll er trotzdem in die Aufstellung übernommen werden?");
}

TVerschiebeErgebnis VerschiebeSpieler(TDetailpuffer& puffer, int quellTag, int zielTag) {
    TVerschiebeErgebnis ergebnis;
    const int seite = SeiteDesTags(quellTag);
    puffer.Seite = static_cast<std::uint8_t>(seite);
    ergebnis.Meldung = PruefeHaelfte(puffer, seite, zielTag);
    if (ergebnis.Meldung || zielTag == quellTag) return ergebnis;
    TDetailAufstellung& a = puffer.Aufstellung[seite];
    if (slotAufTag(a, zielTag) != 0) {
        ergebnis.Meldung = fehler(QStringLiteral("Die ausgewählte Position ist bereits von einem Spieler belegt."));
        return ergebnis;
    }
    const int slot = slotAufTag(a, quellTag);
    if (slot == 0) return ergebnis;
    a.Position[slot] = static_cast<std::uint8_t>(zielTag);
    // Substitutions are found by the tag their player left, so the entry must follow the move: if
    // the player on 5 goes to 9, an entry with 5 becomes 9. Otherwise BereiteWechselVor would not
    // find it, and the player on 9 could be removed despite it.
    for (TDetailWechselPlatz& w : puffer.Wechsel[seite].Platz) {
        if (w.Ausgewechselt != 0 && w.PositionAus == quellTag) {
            w.PositionAus = static_cast<std::uint8_t>(zielTag);
            break;
        }
    }
    puffer.DetailsGeaendert = true;
    ergebnis.Verschoben = true;
    return ergebnis;
}

TWechselVorlage BereiteWechselVor(const TDetailpuffer& puffer, int tag, const QString& beschriftung) {
    TWechselVorlage v;
    if (beschriftung.isEmpty()) {
        v.Meldung = information(QStringLiteral("Auswechslung ist nicht möglich."));
        return v;
    }
    const int seite = SeiteDesTags(tag);
    const TDetailWechsel& w = puffer.Wechsel[seite];
    // Substitutions from other tags are counted, so one already entered stays editable at the
    // limit: with three allowed and used, one of them from 5, tag 5 counts two and goes on, tag 8
    // counts three and is refused.
    int andere = 0;
    for (const TDetailWechselPlatz& p : w.Platz) {
        if (p.Ausgewechselt != 0 && p.PositionAus != tag) ++andere;
    }
    if (andere == SaisonDaten.AuswechslungenProSpiel) {
        v.Meldung = information(QStringLiteral("Es wurden bereits ") + QString::number(andere) +
                                QStringLiteral(" Auswechslungen eingegeben."));
        return v;
    }
    v.Beschriftung = beschriftung.left(25);
    // From a bench place the player going off is the one who came on there. The caption is built
    // anew from number and name, because the button's text also carries the minute and the player
    // he replaced.
    if (istBankTag(tag)) {
        for (const TDetailWechselPlatz& p : w.Platz) {
            if (p.Ausgewechselt != 0 && p.Bankplatz == tag) v.Ausgewechselt = p.Eingewechselt;
        }
        const std::uint16_t verein = puffer.Vereinsnummern[seite];
        v.Beschriftung = mitNummer(puffer.Rueckennummer(verein, v.Ausgewechselt, seite),
                                   AnzeigeNameImSpiel(puffer, v.Ausgewechselt, puffer.Spieldatum, seite));
    } else {
        const TDetailAufstellung& a = puffer.Aufstellung[seite];
        if (const int slot = slotAufTag(a, tag)) v.Ausgewechselt = a.Spieler[slot];
    }
    for (const TDetailWechselPlatz& p : w.Platz) {
        if (p.Ausgewechselt != 0 && p.PositionAus == tag) {
            v.Eingewechselt = p.Eingewechselt;
            v.Minute = p.Minute;
        }
    }
    return v;
}

TWechselErgebnis UebernimmWechsel(TDetailpuffer& puffer, int tag, const TWechselVorlage& vorlage,
                                  const TWechselEingabe& eingabe) {
    TWechselErgebnis ergebnis;
    const int seite = SeiteDesTags(tag);
    if (eingabe.KaderGeaendert) SaisonSpielerAlsKaderliste(puffer, seite);
    TDetailWechsel& w = puffer.Wechsel[seite];
    const int basis = seite == 1 ? 50 : 150;
    if (eingabe.Ergebnis == QStringLiteral("OK")) {
        puffer.Sortierung = eingabe.Sortierung;
        // An entry already made from this tag is overwritten; otherwise the first free slot of
        // four is taken. With none free the result keeps bench tag 0, so the caller has no bench
        // button to redraw.
        int slot = 0;
        for (int k = 1; k <= 4 && slot == 0; ++k) {
            if (w.Platz[k].Ausgewechselt != 0 && w.Platz[k].PositionAus == tag) slot = k;
        }
        for (int k = 1; k <= 4 && slot == 0; ++k) {
            if (w.Platz[k].Ausgewechselt == 0) slot = k;
        }
        if (slot == 0) return ergebnis;
        w.VereinsNummer = puffer.Vereinsnummern[seite];
        TDetailWechselPlatz& p = w.Platz[slot];
        p.PositionAus = static_cast<std::uint8_t>(tag);
        p.Ausgewechselt = eingabe.Ausgewechselt;
        p.Eingewechselt = eingabe.Eingewechselt;
        p.Minute = eingabe.Minute;
        // The bench tag follows from the slot: slot 2 gives 52 at home and 152 away, and 154, the
        // highest, still fits into eight bits.
        p.Bankplatz = static_cast<std::uint8_t>(basis + slot);
        ergebnis.Bankplatz = basis + slot;
        ergebnis.Beschriftung =
            bankBeschriftung(p.Minute, eingabe.RueckenNummer,
                             AnzeigeNameImSpiel(puffer, p.Eingewechselt, puffer.Spieldatum, seite), vorlage.Beschriftung);
    } else if (eingabe.Ergebnis == QStringLiteral("Löschen")) {
        puffer.Sortierung = eingabe.Sortierung;
        // The entry is found by its player going off, not by the tag. Its bench tag has to be read
        // before the reset wipes it; the other entries keep their slots, so their bench tags stay
        // valid.
        for (TDetailWechselPlatz& p : w.Platz) {
            if (p.Ausgewechselt != 0 && p.Ausgewechselt == eingabe.Ausgewechselt) {
                ergebnis.Bankplatz = p.Bankplatz;
                p = TDetailWechselPlatz{};
                break;
            }
        }
    } else {
        return ergebnis;
    }
    ergebnis.WappenZeigen = benutzteWechsel(w) > 0;
    geaendert(puffer);
    return ergebnis;
}

TAufstellungsAnzeige ZeigeAufstellungen(const TDetailpuffer& puffer) {
    TAufstellungsAnzeige anzeige;
    for (int seite = 1; seite <= 2; ++seite) {
        const TDetailAufstellung& a = puffer.Aufstellung[seite];
        for (int k = 1; k <= 11; ++k) {
            if (a.Position[k] == 0 || !istPitchTag(a.Position[k], seite)) continue;
            anzeige.Beschriftungen[a.Position[k]] =
                mitNummer(puffer.Rueckennummer(puffer.Vereinsnummern[seite], a.Spieler[k], seite),
                          AnzeigeNameImSpiel(puffer, a.Spieler[k], puffer.Spieldatum, seite));
        }
        anzeige.Zaehler[seite] = ZaehlerText(puffer, seite);
    }
    return anzeige;
}

TWechselAnzeige ZeigeWechsel(const TDetailpuffer& puffer) {
    TWechselAnzeige anzeige;
    for (int seite = 1; seite <= 2; ++seite) {
        const std::uint16_t verein = puffer.Vereinsnummern[seite];
        const int basis = seite == 1 ? 50 : 150;
        for (const TDetailWechselPlatz& p : puffer.Wechsel[seite].Platz) {
            // Free slots and entries without a bench tag of their side, 51 to 54 or 151 to 154,
            // are skipped, so the crest is switched on just for a side with a caption here.
            if (p.Ausgewechselt == 0 || p.Bankplatz <= basis || p.Bankplatz > basis + 4) continue;
            const QString raus = mitNummer(puffer.Rueckennummer(verein, p.Ausgewechselt, seite),
                                           AnzeigeNameImSpiel(puffer, p.Ausgewechselt, puffer.Spieldatum, seite).left(30));
            anzeige.Beschriftungen[p.Bankplatz] =
                bankBeschriftung(p.Minute, puffer.Rueckennummer(verein, p.Eingewechselt, seite),
                                 AnzeigeNameImSpiel(puffer, p.Eingewechselt, puffer.Spieldatum, seite), raus);
            anzeige.Wappen[seite] = true;
        }
    }
    return anzeige;
}

bool OrdneAuswechselbank(int auswechslungenProSpiel) { return auswechslungenProSpiel > 3; }

std::optional<QString> AufstellungUebernehmenFrage(const TDetailpuffer& puffer, int seite) {
    if (BesetztePositionen(puffer, seite) == 0) return std::nullopt;
    const int wechsel = benutzteWechsel(puffer.Wechsel[seite]);
    QString mitWechsel;
    if (wechsel == 1) mitWechsel = QStringLiteral("und Auswechslung");
    if (wechsel > 1) mitWechsel = QStringLiteral("und Auswechslungen");
    return QStringLiteral("Für ") + puffer.Vereinsnamen[seite] + QStringLiteral(" ist die Aufstellung ") + mitWechsel +
           QStringLiteral(" vorhanden.\r\rSoll die Aufstellung aus einer anderen Spielpaarung  übernommen werden ?");
}

// The chosen line-up travels through the shared `Aufstellungen` records, which are emptied first,
// so a caller that still needs them must save and restore them around this call, as
// DetailAufstellungsEingabe::AufstellungUebernehmen does.
std::optional<meldung::Meldung> UebernimmAufstellung(TDetailpuffer& puffer, int seite,
                                                     const AufstellungUebernahmeAntwort& antwort) {
    ClearAufstellungen();
    Aufstellungen[antwort.Seite] = antwort.Aufstellung;
    // This has to be read before the reset below, which empties the substitutions the notice
    // speaks of. They go because they refer to positions and players of the old line-up.
    const bool hatteWechsel = benutzteWechsel(puffer.Wechsel[seite]) > 0;
    puffer.Aufstellung[seite] = TDetailAufstellung{};
    puffer.Wechsel[seite] = TDetailWechsel{};
    LadeAufstellungen(puffer);
    geaendert(puffer);
    if (!hatteWechsel) return std::nullopt;
    return information(QStringLiteral("Die Auswechslungen für ") + puffer.Vereinsnamen[seite] +
                       QStringLiteral(" wurden entfernt."));
}
