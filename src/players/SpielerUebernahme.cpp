/*
 * Takes players collected from another league or from stored data into a club's squad in the open
 * season, and keeps the list they are collected in. KaderUebernahmeLogik holds that list, the open
 * context and the chosen source league; its entries are marked Neu or Entfernt, and nothing
 * reaches the files until SpeichereUebernahme runs. That function first decides for each new
 * player whether he matches a stored record, then checks the room in the squad, then writes the
 * player records and last the squad. The steps share LigaControl, SpielerPuffer, SaisonSpieler and
 * Kader, so their order matters.
 */
#include "players/SpielerUebernahme.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "core/Auswahlsortierung.h"
#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TSeparateDatenClass.h"
#include "core/TLigaSortClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Meldungen.h"
#include "players/KaderEintraege.h"
#include "players/KaderLoeschVerbot.h"
#include "players/SpielerNeu.h"
#include "players/SpielerkaderDatenbank.h"
#include "players/VerifyEingabe.h"

namespace {

// "Nachname, Vorname" of a player, as the take-over's messages name him.
QString SpielerName(const TSpieler& s) {
    const QString vorname = s.Vorname.q().trimmed();
    return vorname.isEmpty() ? s.Nachname.q() : s.Nachname.q() + QStringLiteral(", ") + vorname;
}

// What became of one collected player before anything is written.
enum class Weg { Keiner, Neu, Vorhanden };

// One plan per list index, filled by the decision pass and read by the writing pass. The default
// Keiner leaves an entry out of the writing.
struct Plan {
    Weg weg = Weg::Keiner;
    TSpieler gefunden{};      // Vorhanden: the open league's record
    QString bild;             // other league: the picture name the stores give
};

// Keeps DatenVerfuegbarkeit[12] and puts it back, so that the open league's picture lookups
// never consult the store of another league.
class ZusatzInfoFlagge {
public:
    ZusatzInfoFlagge() : wert_(DatenVerfuegbarkeit[VerfuegbarZusatzInfo]) {}
    ~ZusatzInfoFlagge() { DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = wert_; }
    // A copy would write the flag back a second time from its own destructor, so copying is ruled
    // out.
    ZusatzInfoFlagge(const ZusatzInfoFlagge&) = delete;
    ZusatzInfoFlagge& operator=(const ZusatzInfoFlagge&) = delete;

private:
    std::uint8_t wert_;
};

// Brings a name into the form handed to SucheSpieler: put through GrossAscii first, then turned
// into code page 1252 bytes.
std::string suchText(const QString& text) { return cp1252::vonQString(GrossAscii(text)); }

// An entry added and removed again before saving is Neu and Entfernt at once: it is not taken over
// here, and it frees no squad entry either, because it never had one.
bool zuUebernehmen(const TUebernahmeEintrag& e) { return e.Neu && !e.Entfernt; }

// The picture names the chosen league's stores give the collected players.
std::vector<QString> bilderDerQuelle(const std::vector<TUebernahmeEintrag>& liste, const TLigaControl& quelle) {
    const ZusatzInfoFlagge flagge;
    const QString zusatz = pfad::datei(quelle.StammPfad, QStringLiteral("ZusatzInfo.") + quelle.StammExt.q());
    if (pfad::istDatei(zusatz)) DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = 1;
    std::vector<TSpieler> kopien;
    kopien.reserve(liste.size());
    for (const TUebernahmeEintrag& e : liste) {
        TSpieler s = e.Spieler;
        // NimmAuf sets the number inside Spieler to 0, so the number from the chosen league is put
        // back from Spielernummer for the picture lookup.
        s.SpielerNummer = e.Spielernummer;
        kopien.push_back(s);
    }
    // Stays on the chosen league when the function returns; the caller sets the open context again
    // before it searches or writes.
    LigaControl = quelle;
    SpielerBilderSetzen(kopien);
    std::vector<QString> bilder;
    bilder.reserve(kopien.size());
    for (const TSpieler& s : kopien) bilder.push_back(s.Bild.q());
    return bilder;
}

QString aktivText(const TSpieler& spieler, std::uint16_t verein) {
    return SchonImKaderText(SpielerkaderDatenbankLogik::ListenText(spieler, false).left(70), VereinsName(verein),
                            QStringLiteral("Der Spieler wird nicht in den Spielerkader übernommen."));
}

// The last-club rule of a matched player: he stays with his in-club-since when he came from the
// same club of the chosen league, else he joins the club in the open season's year unless the
// record names the club already.
void letzterVereinsRegel(TSpieler& satz, const TSpieler& quelle, std::uint16_t q, std::uint16_t verein,
                         const QString& jahr) {
    // q is 0 when the club was not found in the chosen league, and without the first test it would
    // match a player whose last club is 0. With q = 12 and a source player whose last club is 12,
    // the record takes the new club number and keeps his date. A record that already names the
    // club, without such a match, stays unchanged.
    if (q != 0 && quelle.LetzterVerein == q) {
        satz.LetzterVerein = verein;
        satz.ImVereinSeit = quelle.ImVereinSeit;
    } else if (satz.LetzterVerein != verein) {
        satz.LetzterVerein = verein;
        satz.ImVereinSeit.setQ(jahr);
    }
}

}  // namespace

// Marks list entries that agree in last name, first initial and birth date, so that the save does
// not take one for a stored duplicate of the other. Two empty first names count as the same
// initial.
void MarkiereZwillinge(std::vector<TUebernahmeEintrag>& liste) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const TSpieler& a = liste[i].Spieler;
        for (std::size_t j = i + 1; j < liste.size(); ++j) {
            const TSpieler& b = liste[j].Spieler;
            const std::string_view va = a.Vorname.sv();
            const std::string_view vb = b.Vorname.sv();
            const bool gleichesInitial = va.substr(0, 1) == vb.substr(0, 1);
            if (a.Nachname.sv() == b.Nachname.sv() && gleichesInitial && a.Geburtsdatum.sv() == b.Geburtsdatum.sv()) {
                liste[i].Zwilling = true;
                liste[j].Zwilling = true;
                // The first partner is enough, because the partner looks for the next one in his
                // own turn: with equal entries at 0, 2 and 5, i = 0 marks 0 and 2, and i = 2 marks
                // 5.
                break;
            }
        }
    }
}

QString NichtUebernommenText(const QString& nachname) {
    return QStringLiteral("Der Spieler ") + nachname + QStringLiteral(" wird nicht ") +
           QStringLiteral("in den Spielerkader übernommmen.");
}

// Returns false with a text when the squad has too little room, and throws IoFehler when writing
// fails. In both cases the list gets no new numbers or records, but twin marks and the cleared Neu
// of refused players remain, since the decisions work on the caller's list directly.
UebernahmeErgebnis SpeichereUebernahme(std::vector<TUebernahmeEintrag>& liste, const UebernahmeEingaben& e,
                                       const UebernahmeEntscheidung& entscheide) {
    const bool andereLiga = e.variante == UebernahmeVariante::AndereLiga;
    const QString saison = e.offenerKontext.Saison.q();
    const QString jahr = saison.left(4);

    // Preparation.
    std::vector<QString> bilder;
    if (andereLiga) {
        ClearSaisonSpieler();
        bilder = bilderDerQuelle(liste, e.quellKontext);
    }
    // Searches, directory checks and writes below go by LigaControl, which bilderDerQuelle has
    // left on the chosen league.
    LigaControl = e.offenerKontext;
    // The number of the player's club in the chosen league, 0 when there is none; the last-club
    // rule depends on it.
    const std::uint16_t q = SucheVereinInLiga(e.vereinsText, e.quellKontext).value_or(0);
    MarkiereZwillinge(liste);

    // The decisions, before anything is written.
    std::vector<Plan> plaene(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) {
        TUebernahmeEintrag& eintrag = liste[i];
        if (andereLiga) plaene[i].bild = bilder[i];
        if (!zuUebernehmen(eintrag)) continue;
        const TSpieler& spieler = eintrag.Spieler;
        // The search puts its hits into SaisonSpieler from index 1 and their number into c, so the
        // hits of the previous player have to go first.
        ClearSaisonSpieler();
        std::uint16_t c = 0;
        SucheSpieler(suchText(spieler.Nachname.q()), suchText(spieler.Vorname.q()), spieler.Geburtsdatum.sv(), 'N', c);
        c = static_cast<std::uint16_t>(std::min<std::size_t>(c, MaxSaisonSpieler));
        // The preset answer leads to a new record. It stands when the search has no hits, and also
        // for a twin whose first hit is not the same player; no question is asked for him.
        std::uint8_t entscheidung = TVerifyEingabeLogik::ErgebnisAndereLiga;
        if (c > 0) {
            if (GleicherSpieler(spieler, SaisonSpieler[1])) {
                ClearSpielerPuffer();
                SpielerPuffer = SaisonSpieler[1];
                entscheidung = TVerifyEingabeLogik::ErgebnisGefunden;
            } else if (!eintrag.Zwilling) {
                ClearSpielerPuffer();
                SpielerPuffer = spieler;
                UebernahmeDuplikat frage;
                frage.modus = andereLiga ? 3 : 4;
                frage.namenText = e.ligaText;
                frage.ligaName = e.offenerKontext.LigaName.q();
                frage.andereLigaName = e.ligaText;
                frage.kandidaten = std::span<const TSpieler>(&SaisonSpieler[1], MaxSaisonSpieler - 1);
                // An answer of ErgebnisGefunden must leave the chosen record in SpielerPuffer,
                // because the plan takes it from there.
                entscheidung = entscheide(frage);
            }
        }
        if (entscheidung == TVerifyEingabeLogik::ErgebnisGefunden) {
            plaene[i].weg = Weg::Vorhanden;
            plaene[i].gefunden = SpielerPuffer;
            if (andereLiga) {
                // A matched player who is active at another club is refused with a message.
                // Clearing Neu keeps him out of the passes that follow.
                if (const auto anderer = AktiverKaderVerein(SpielerPuffer.SpielerNummer, e.verein)) {
                    plaene[i].weg = Weg::Keiner;
                    eintrag.Neu = false;
                    meldung::information(aktivText(SpielerPuffer, *anderer));
                }
            }
        } else if (entscheidung == TVerifyEingabeLogik::ErgebnisAndereLiga) {
            plaene[i].weg = Weg::Neu;
        } else {
            // Any other answer means that the player is not taken; the mark is cleared in the
            // caller's list and stays so even if the save stops later.
            eintrag.Neu = false;
            meldung::information(NichtUebernommenText(spieler.Nachname.q()));
        }
    }
    ClearSaisonSpieler();

    // The squad entries the save frees and takes; nothing is written when they do not suffice.
    std::vector<std::size_t> frei;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const TUebernahmeEintrag& eintrag = liste[i];
        if (!eintrag.Entfernt || eintrag.Neu) continue;
        for (std::size_t k = 1; k <= MaxKaderEintraege; ++k) {
            // Number 0 is excluded because it would match empty squad entries. The search in frei
            // keeps two list entries with the same number from freeing one squad entry twice.
            if (Kader[k].VereinsNummer == e.verein && Kader[k].SpielerNummer == eintrag.Spieler.SpielerNummer &&
                eintrag.Spieler.SpielerNummer != 0 && std::find(frei.begin(), frei.end(), k) == frei.end()) {
                frei.push_back(k);
                break;
            }
        }
    }
    std::set<std::uint16_t> imKader;  // player numbers of the squad after the removals
    std::set<std::uint16_t> imVerein;  // those at the club
    // Entries about to be freed count as room: 3 removals and 10 free entries give 13. The loop
    // skips the removals, so they are not counted again and their players are missing from both
    // sets.
    std::size_t freieEintraege = frei.size();
    for (std::size_t k = 1; k <= MaxKaderEintraege; ++k) {
        if (std::find(frei.begin(), frei.end(), k) != frei.end()) continue;
        const TKaderEintrag& eintrag = Kader[k];
        if (KaderEintragFrei(eintrag.KaderStatus)) ++freieEintraege;
        if (eintrag.SpielerNummer == 0) continue;
        // Comes before the status test on purpose for the wider set: an entry with a free status
        // that still carries a number counts in imKader but not in imVerein.
        imKader.insert(eintrag.SpielerNummer);
        if (!KaderEintragFrei(eintrag.KaderStatus) && eintrag.VereinsNummer == e.verein)
            imVerein.insert(eintrag.SpielerNummer);
    }
    // Whether the entry gets a squad entry (a matched player who has one keeps his).
    const auto brauchtEintrag = [&](std::size_t i) {
        if (!zuUebernehmen(liste[i]) || plaene[i].weg == Weg::Keiner) return false;
        if (plaene[i].weg == Weg::Neu) return true;
        const std::uint16_t nr = plaene[i].gefunden.SpielerNummer;
        // From another league only an entry at this club counts as present. In the other variant
        // an entry at any club does, so a player already listed elsewhere gets no second one.
        return andereLiga ? imVerein.count(nr) == 0 : imKader.count(nr) == 0;
    };
    std::size_t neue = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (brauchtEintrag(i)) ++neue;
    }
    // With 5 players needing an entry, 3 removals and 1 free entry, 4 places face 5 players and
    // the save ends here, before the first write.
    if (neue > freieEintraege) return {false, KaderOhneRaumText(saison, neue, freieEintraege)};

    // Both directories are checked before the first record, so a missing one cannot stop the save
    // with half the players written.
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.DatenPfad).has_value(), LigaControl.DatenPfad);
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);

    // The records, player by player; the list takes them only when the squad file is written.
    // A failure names the players written so far.
    std::vector<TUebernahmeEintrag> ergebnis = liste;
    std::vector<bool> eintragen(liste.size(), false);
    QStringList geschrieben;
    QString ohneBild;
    // Wraps a file error: same file, but the reason is extended by the players already in the
    // database and by the advice to save again.
    const auto abbruch = [&](const IoFehler& fehler) {
        const QString weiter = QStringLiteral(
            "Der Spielerkader wurde nicht gespeichert. Speichern Sie noch einmal, um die Übernahme zu vollenden.");
        const QString wer = QStringLiteral("In die Spielerdatenbank geschrieben wurden");
        const QString stand = UebernahmeAbgebrochenText(geschrieben, ohneBild, wer, weiter);
        return IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\r") + stand);
    };
    try {
        for (std::size_t i = 0; i < liste.size(); ++i) {
            TUebernahmeEintrag& eintrag = ergebnis[i];
            if (!zuUebernehmen(eintrag) || plaene[i].weg == Weg::Keiner) continue;
            // Gives the same answer as in the count above, because it reads the unchanged liste
            // and the sets, not the copy being edited.
            eintragen[i] = brauchtEintrag(i);
            if (plaene[i].weg == Weg::Neu) {
                // Asked anew for each player, since the record written before changes the answer.
                // If search 'A' gives 1200, the new record is number 1201 with "Neu"; if search
                // 'X' then gives 37, record 37 is overwritten with "Update" instead.
                std::uint16_t n = 0;
                SucheSpieler("", "", "", 'A', n);
                std::uint16_t nummer = static_cast<std::uint16_t>(n + 1);
                std::string_view befehl = "Neu";
                if (andereLiga) {
                    std::uint16_t x = 0;
                    SucheSpieler("", "", "", 'X', x);
                    if (x > 0) {
                        nummer = x;
                        befehl = "Update";
                    }
                }
                TSpieler satz = eintrag.Spieler;
                // Must run before LetzterVerein is overwritten below: a player from the same club
                // of the chosen league keeps his date, others start in the open season's year.
                if (q == 0 || satz.LetzterVerein != q) satz.ImVereinSeit.setQ(jahr);
                satz.SpielerStatus = 'A';
                satz.SpielerNummer = nummer;
                satz.LetzteSaison.setQ(saison);
                satz.KarriereSpiele = 0;
                satz.KarriereTore = 0;
                satz.LetzterVerein = e.verein;
                ClearSpielerPuffer();
                SpielerPuffer = satz;
                SchreibeSpieler(befehl);
                // Added after the write, so a player whose record failed is not named as written.
                geschrieben << SpielerName(satz);
                if (andereLiga && plaene[i].bild != satz.Bild.q()) {
                    // Set before the picture is stored and cleared afterwards. If the store fails
                    // in between, the message names him as written without his picture.
                    ohneBild = SpielerName(satz);
                    TSeparateDaten zusatz(LigaControl.StammPfad, LigaControl.StammExt.sv());
                    zusatz.SetzeSpielerBild(nummer, LigaControl.StammExt.sv(), plaene[i].bild);
                    ohneBild.clear();
                }
                // The squad pass below reads number, club and date from here.
                eintrag.Spieler = satz;
            } else {
                TSpieler satz = plaene[i].gefunden;
                if (andereLiga) {
                    letzterVereinsRegel(satz, eintrag.Spieler, q, e.verein, jahr);
                    // Catches a record that already named the club but had no date, a case the
                    // last-club rule leaves alone.
                    if (satz.ImVereinSeit.q().trimmed().isEmpty()) satz.ImVereinSeit.setQ(jahr);
                    satz.LetzteSaison.setQ(saison);
                    ClearSpielerPuffer();
                    SpielerPuffer = satz;
                    SchreibeSpieler("Update");
                    geschrieben << SpielerName(satz);
                } else if (satz.LetzteSaison.q().left(4) < jahr) {
                    // Reached only when the record's last season began earlier, compared by the
                    // first four characters: "2021" is brought up to "2023", while a record of the
                    // same year is not written at all.
                    satz.LetzteSaison.setQ(saison);
                    letzterVereinsRegel(satz, eintrag.Spieler, q, e.verein, jahr);
                    ClearSpielerPuffer();
                    SpielerPuffer = satz;
                    SchreibeSpieler("Update");
                    geschrieben << SpielerName(satz);
                }
                eintrag.Spieler = satz;
            }
        }

        // The squad: removals, then the new entries, sorted by club and written.
        SchreibeGeaendertenKader(frei, [&] {
            for (std::size_t i = 0; i < ergebnis.size(); ++i) {
                if (!eintragen[i]) {
                    // What is left here are matched players who keep the squad entry they have;
                    // they count as taken over without a new one.
                    if (zuUebernehmen(ergebnis[i])) ergebnis[i].Neu = false;
                    continue;
                }
                const TUebernahmeEintrag& eintrag = ergebnis[i];
                // Used without a test for empty: the count before the writing has ensured enough
                // places, provided that the removals in frei are carried out before this callback.
                const std::optional<std::size_t> platz = FreierKaderEintrag();
                if (andereLiga) {
                    // LetzterVerein equals e.verein at this point, because both ways of writing
                    // the record set it or found it so. Squad code and shirt number start as blank
                    // and 0; the other variant takes them from the list entry.
                    Kader[*platz] = NeuerKaderEintrag(eintrag.Spieler, eintrag.Spieler.LetzterVerein,
                                                      eintrag.Spieler.ImVereinSeit.q(), ' ', 0);
                } else {
                    Kader[*platz] = NeuerKaderEintrag(eintrag.Spieler, e.verein, eintrag.ImVereinAb,
                                                      eintrag.KaderKennung, eintrag.Rueckennummer);
                }
            }
        });
    } catch (const IoFehler& fehler) {
        throw abbruch(fehler);
    }
    for (TUebernahmeEintrag& eintrag : ergebnis) {
        // Players just saved count as old from now on, so the next save does not take them again.
        if (zuUebernehmen(eintrag)) eintrag.Neu = false;
    }
    // Only after the squad file is written does the caller's list receive the new numbers and
    // records; an error earlier leaves them in the discarded copy.
    liste = std::move(ergebnis);
    return {true, SpielerkaderDatenbankLogik::SpeicherText(saison)};
}

QString UebernahmeAbgebrochenText(const QStringList& geschrieben, const QString& ohneBild, const QString& wer,
                                  const QString& weiter) {
    if (geschrieben.isEmpty()) return QStringLiteral("Es wurde nichts gespeichert.");
    QString text = wer + QStringLiteral(": ") + geschrieben.join(QStringLiteral("; ")) + QStringLiteral(".");
    if (!ohneBild.isEmpty()) text += QStringLiteral(" Die Bildinformation von ") + ohneBild + QStringLiteral(" fehlt.");
    return text + QStringLiteral("\r") + weiter;
}

// Turns a visible row into a list index by passing over removed entries: with entry 1 of three
// removed, row 1 is index 2. A negative row or one past the end gives -1.
int EintragAufZeile(const std::vector<TUebernahmeEintrag>& liste, int zeile) {
    if (zeile < 0) return -1;
    int n = 0;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].Entfernt) continue;
        if (n == zeile) return static_cast<int>(i);
        ++n;
    }
    return -1;
}

bool SchonImKader(const std::vector<TUebernahmeEintrag>& liste, const TSpieler& spieler) {
    return std::any_of(liste.begin(), liste.end(), [&spieler](const TUebernahmeEintrag& e) {
        // Compares names and birth date exactly. Removed entries do not count, so a player can be
        // added again after his removal.
        return !e.Entfernt && e.Spieler.Nachname.sv() == spieler.Nachname.sv() &&
               e.Spieler.Vorname.sv() == spieler.Vorname.sv() &&
               e.Spieler.Geburtsdatum.sv() == spieler.Geburtsdatum.sv();
    });
}

// Cuts a list line to 70 characters and then before the first bracket: "Muster, Max (1990)"
// becomes "Muster, Max " with its trailing blank.
QString NamensTeil(const QString& zeile) {
    const QString kurz = zeile.left(70);
    const qsizetype klammer = kurz.indexOf(QLatin1Char('('));
    return klammer < 0 ? kurz : kurz.left(klammer);
}

// A returned text means the removal is forbidden; nullopt covers both a removal and a row without
// an entry. Entries marked Neu skip the check, since they have no squad entry yet.
std::optional<QString> EntferneEintrag(std::vector<TUebernahmeEintrag>& liste, int zeile, std::uint16_t verein) {
    const int i = EintragAufZeile(liste, zeile);
    if (i < 0) return std::nullopt;
    TUebernahmeEintrag& eintrag = liste[static_cast<std::size_t>(i)];
    if (!eintrag.Neu) {
        for (std::size_t k = 1; k <= MaxKaderEintraege; ++k) {
            const TKaderEintrag& kader = Kader[k];
            if (KaderEintragFrei(kader.KaderStatus) || kader.VereinsNummer != verein ||
                kader.SpielerNummer != eintrag.Spieler.SpielerNummer)
                continue;
            const QString verbot = KaderLoeschVerbot(kader);
            if (!verbot.isEmpty()) return verbot;
            break;
        }
    }
    // Only marked: the entry stays in the list so that the save can find and free its squad entry.
    eintrag.Entfernt = true;
    return std::nullopt;
}

namespace {

// `lokal`: in the program's name order (VergleicheNamen), else by character code.
bool namensVor(const TSpieler& a, const TSpieler& b, bool lokal) {
    if (lokal) {
        const int nachname = VergleicheNamen(a.Nachname.q(), b.Nachname.q());
        if (nachname != 0) return nachname < 0;
        return VergleicheNamen(a.Vorname.q(), b.Vorname.q()) < 0;
    }
    if (a.Nachname.sv() != b.Nachname.sv()) return a.Nachname.sv() < b.Nachname.sv();
    return a.Vorname.sv() < b.Vorname.sv();
}

}  // namespace

void SortiereNachPositionsgruppe(std::vector<TUebernahmeEintrag>& liste, bool lokal) {
    for (TUebernahmeEintrag& e : liste) {
        // A missing position is turned into a blank in the record itself before the groups are
        // compared, and the record keeps that blank.
        if (e.Spieler.Spielerposition == '\0') e.Spieler.Spielerposition = ' ';
    }
    auswahlSortiere(liste.begin(), liste.end(), [lokal](const TUebernahmeEintrag& a, const TUebernahmeEintrag& b) {
        const int ga = PositionsGruppe(a.Spieler.Spielerposition);
        const int gb = PositionsGruppe(b.Spieler.Spielerposition);
        if (ga != gb) return ga < gb;
        return namensVor(a.Spieler, b.Spieler, lokal);
    });
}

void SortiereNachNamen(std::vector<TUebernahmeEintrag>& liste) {
    auswahlSortiere(liste.begin(), liste.end(), [](const TUebernahmeEintrag& a, const TUebernahmeEintrag& b) {
        return namensVor(a.Spieler, b.Spieler, true);
    });
}

QString UnGespeichertFrage() {
    return QStringLiteral(
        "Der erstellte Spielerkader wurde nicht gespeichert.\rSoll der neue Spielerkader gespeichert werden?");
}
QString KeinVereinText() { return QStringLiteral("Bitte wählen Sie eine Mannschaft aus."); }
QString KeineLigaText() { return QStringLiteral("Bitte wählen Sie eine Liga aus."); }
QString HistorieNurDatenbankText() {
    return QStringLiteral(
        "Anzeigen der Spielerhistorie kann nur für einen \rSpieler aus der Spielerdatenbank aufgerufen werden.");
}

// offen_ is a copy of LigaControl at this moment, so the object has to be created while the open
// season's context is set.
KaderUebernahmeLogik::KaderUebernahmeLogik(std::vector<TLiga> ligen) : offen_(LigaControl), ligen_(std::move(ligen)) {}

std::vector<QString> KaderUebernahmeLogik::KaderZeilen() const {
    std::vector<QString> zeilen;
    for (const TUebernahmeEintrag& e : kaderliste_) {
        // Skips the same entries as EintragAufZeile, which is why a row of this list can be passed
        // back to Entferne.
        if (!e.Entfernt) zeilen.push_back(Zeile(e.Spieler));
    }
    return zeilen;
}

QString KaderUebernahmeLogik::KaderTitel() const {
    return QStringLiteral("Spielerkader ") + vereinsText_ + QStringLiteral(" für die Saison ") + offen_.Saison.q();
}

std::optional<QString> KaderUebernahmeLogik::Entferne(int zeile) {
    // Tested first because EntferneEintrag answers nullopt for a missing row too, which would
    // otherwise look like a successful change.
    if (EintragAufZeile(kaderliste_, zeile) < 0) return std::nullopt;
    if (std::optional<QString> verbot = EntferneEintrag(kaderliste_, zeile, verein_)) return verbot;
    NachEntfernen();
    geaendert_ = true;
    return std::nullopt;
}

bool KaderUebernahmeLogik::WaehleQuellLiga(const QString& ligaName) {
    const auto liga =
        std::find_if(ligen_.begin(), ligen_.end(), [&ligaName](const TLiga& l) { return l.LigaName.q() == ligaName; });
    if (liga == ligen_.end()) return false;
    ligaText_ = ligaName;
    {
        // Choosing a league changes the global LigaControl. The guard puts it back at the end of
        // the block, after quelle_ has taken its copy.
        const LigaControlSicherung sicherung;
        ::WaehleLiga(liga->LigaName.sv());
        quelle_ = LigaControl;
    }
    // The source stands for the league alone; the season that came with the choice is emptied.
    quelle_.Saison = PString<7>{};
    return true;
}

std::optional<QString> KaderUebernahmeLogik::NimmAuf(TUebernahmeEintrag eintrag, const QString& zeile) {
    if (SchonImKader(kaderliste_, eintrag.Spieler)) return SchonImKaderText(NamensTeil(zeile), vereinsText_);
    eintrag.Neu = true;
    eintrag.Entfernt = false;
    eintrag.Zwilling = false;
    // A number from the source means nothing in the open league's database. The save assigns one,
    // either from the matched record or a new one.
    eintrag.Spieler.SpielerNummer = 0;
    kaderliste_.push_back(eintrag);
    // Sorting moves entries, so row numbers obtained before this call no longer hold.
    SortiereKaderliste();
    geaendert_ = true;
    return std::nullopt;
}

UebernahmeErgebnis KaderUebernahmeLogik::SpeichereUebernahmeListe(UebernahmeVariante variante,
                                                                 const UebernahmeEntscheidung& entscheide) {
    const UebernahmeEingaben eingaben{variante, verein_, vereinsText_, ligaText_, quelle_, offen_};
    UebernahmeErgebnis ergebnis = SpeichereUebernahme(kaderliste_, eingaben, entscheide);
    // The list stays marked as changed when there was no room, and also when an IoFehler passes
    // through, so the question about unsaved changes still applies.
    if (ergebnis.gespeichert) geaendert_ = false;
    return ergebnis;
}
