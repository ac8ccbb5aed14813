/*
 * Takes a player out of one club's squad and, where a new club was chosen, puts him into another,
 * working on the global season state (LigaControl, SaisonDaten, Spieltage, Kader, SaisonSpieler,
 * SpielerPuffer). The choice methods read a league or squad into those globals, copy what they
 * need into members and put league, season and squad back. They build on each other: league before
 * club, club before player. Speichere then reads the seasons afresh, changes them in memory and
 * writes in a fixed order: old squad, new squad, player record.
 */
#include "players/Spielertransfer.h"

#include <QDate>
#include <algorithm>
#include <memory>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaSortClass.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "players/KaderEintraege.h"
#include "players/SpielerNeu.h"

namespace {

using KaderKopie = Arr1<TKaderEintrag, MaxKaderEintraege>;

// Limits the name part of a player line; birth date and position are appended after the cut and
// stay readable.
constexpr int MaxZeile = 70;
// Highest index used on Spieltage; both date methods check against it before they read a matchday.
constexpr std::size_t MaxSpieltage = 46;

// The position word in brackets with a leading blank, or nothing, so that a player without a
// position gets no empty brackets.
QString positionsText(char position) {
    const QString wort = PositionsWort(position);
    return wort.isEmpty() ? QString() : QStringLiteral(" (") + wort + QStringLiteral(")");
}

// The context of a league of the index with the open season's name.
TLigaControl kontextVon(const std::string& name, const PString<7>& saison) {
    // WaehleLiga works on the global LigaControl, so the open league's context is kept here and
    // comes back when the function returns its copy.
    LigaControlSicherung sicherung;
    WaehleLiga(name);
    TLigaControl kontext = LigaControl;
    kontext.Saison = saison;
    return kontext;
}

// Season record, matchdays and squad of the season of the current context.
void ladeSeite() {
    const std::string saison = LigaControl.Saison.str();
    const std::string ext = LigaControl.LigaExt.str();
    // Cleared first, so that nothing of the season in memory before mixes with the one being read.
    ClearSaisonDaten();
    if (!LadeSaisonDaten(saison, ext, LigaControl.DatenPfad)) {
        throw IoFehler(LigaControl.DatenPfad, QStringLiteral("Die Saison ") + LigaControl.Saison.q() +
                                                  QStringLiteral(" der Liga ") + LigaControl.LigaName.q() +
                                                  QStringLiteral(" wurde nicht gefunden."));
    }
    ClearSpieltage();
    LadeSpieltage(saison, ext, LigaControl.DatenPfad);
    ClearKader();
    LadeKader(saison, ext, LigaControl.DatenPfad);
}

// Empty for club 0, for a club without a crest name and for a crest whose file does not exist, so
// a non-empty result names an existing file.
QString wappenDatei(std::uint16_t verein, const TLigaControl& liga) {
    if (verein == 0) return {};
    const QString name = WappenDatei(liga.Saison.sv(), verein, liga.LigaName.sv());
    if (name.isEmpty()) return {};
    const QString datei = pfad::datei(WappenPfad, name);
    return pfad::istDatei(datei) ? datei : QString();
}

// Keeps file and reason of the failed write and adds a line on what had already been saved, since
// by then the files are partly changed.
[[noreturn]] void wirfMitStand(const IoFehler& fehler, const QString& stand) {
    throw IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\r") + stand);
}

}  // namespace

// waehleLiga recognises this entry by the words "Unbekannte Liga"; a new wording has to keep them.
const QString SpielertransferLogik::UnbekannteLiga = QStringLiteral("--- Unbekannte Liga ---");

// The junior rule passes leagues with the same junior flag. For an open league of class 'A' it
// also passes leagues without the flag, so an A junior can move up to the seniors, while a senior
// league without that class is not offered junior leagues.
SpielertransferLogik::SpielertransferLogik() : offeneLiga_(LigaControl) {
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga& l = LigaListe[i];
        if (l.LigaName.sv().empty() || l.SaisonOeffnenUnterdruecken != 0) continue;
        if ((l.FrauenLiga != 0) != (offeneLiga_.FrauenLiga != 0)) continue;
        const bool junioren = (l.JuniorenLiga != 0) == (offeneLiga_.JuniorenLiga != 0) ||
                              (offeneLiga_.JuniorenKlasse == 'A' && l.JuniorenLiga == 0);
        if (!junioren || !SpielerDateiVorhanden(l.LigaName.sv())) continue;
        ligen_.push_back(l.LigaName.str());
    }
}

// Shared by both sides; `kontext` and `gewaehlt` are the members of the side chosen. `gewaehlt`
// turns true after the season was read and is false on any other way out, so a context left from
// an earlier choice is not taken for a valid one.
SpielertransferLogik::LigaWahl SpielertransferLogik::waehleLiga(const QString& name, TLigaControl& kontext,
                                                                bool& gewaehlt) {
    gewaehlt = false;
    LigaWahl wahl;
    if (name.isEmpty()) {
        wahl.fehler = QStringLiteral("Bitte wählen Sie eine Liga aus.");
        return wahl;
    }
    // Neither error nor information: the choice is allowed, but the side stays unchosen and
    // Speichere will write the old squad alone.
    if (name.contains(QStringLiteral("Unbekannte Liga"))) return wahl;
    const std::string ligaName = cp1252::vonQString(name);
    kontext = kontextVon(ligaName, offeneLiga_.Saison);
    // A context that does not carry the chosen name shows that the league could not be selected.
    if (kontext.LigaName.sv() != ligaName) {
        wahl.information = QStringLiteral("Für die ausgewählte Liga gibt es keine Saison ") + offeneLiga_.Saison.q();
        return wahl;
    }
    // From here SaisonDaten belongs to the chosen league; the normal end and the IoFehler path
    // both have to restore the open season's record.
    SichereSaisonDaten();
    try {
        ClearSaisonDaten();
        if (LadeSaisonDaten(kontext.Saison.sv(), kontext.LigaExt.sv(), kontext.DatenPfad)) {
            auto vereine = std::make_unique<TMannschaftsListe>();
            ClearMannschaftsListe(*vereine);
            LadeMannschaftenVon(kontext.StammPfad, kontext.StammExt.sv(), *vereine);
            // The club count comes from the file, so it is capped at the size of the slot array.
            const std::size_t plaetze =
                std::min<std::size_t>(SaisonDaten.AnzahlVereine, SaisonDaten.VereinsNummern.groesse);
            for (std::size_t i = 1; i <= plaetze; ++i) {
                // Slots hold club numbers, and the names come from the league's club file. Empty
                // slots (0) and clubs without a name are left out; the first match ends the
                // search, so a slot gives at most one name.
                const std::uint16_t nummer = SaisonDaten.VereinsNummern[i];
                for (const TMannschaft& m : *vereine) {
                    if (nummer != 0 && m.VereinsNummer == nummer && !m.Name.sv().empty()) {
                        wahl.vereine << m.Name.q();
                        break;
                    }
                }
            }
            gewaehlt = true;
        } else {
            wahl.information =
                QStringLiteral("Für die ausgewählte Liga gibt es keine Saison ") + offeneLiga_.Saison.q();
        }
    } catch (const IoFehler&) {
        StelleSaisonDatenWiederHer();
        throw;
    }
    StelleSaisonDatenWiederHer();
    return wahl;
}

// Club, player lines and player belong to the previous league and are dropped before the new one
// is read, even if reading fails.
SpielertransferLogik::LigaWahl SpielertransferLogik::WaehleAlteLiga(const QString& name) {
    alterVerein_ = 0;
    spieler_.clear();
    alterSpieler_ = TSpieler{};
    return waehleLiga(name, alteLiga_, alteGewaehlt_);
}

SpielertransferLogik::LigaWahl SpielertransferLogik::WaehleNeueLiga(const QString& name) {
    neuerVerein_ = 0;
    return waehleLiga(name, neueLiga_, neueGewaehlt_);
}

// Fills spieler_ and the display lines in step. The club number stays 0 if the league was not read
// or the name is not found there; the result is then empty without a message.
SpielertransferLogik::SpielerWahl SpielertransferLogik::WaehleAlterVerein(const QString& name) {
    spieler_.clear();
    alterSpieler_ = TSpieler{};
    alterVerein_ = alteGewaehlt_ ? SucheVereinInLiga(name, alteLiga_).value_or(0) : 0;
    SpielerWahl wahl;
    if (alterVerein_ == 0) return wahl;

    std::vector<std::uint16_t> nummern;
    {
        // LadeKader fills the global Kader, which holds the open season's squad. The copy is put
        // back after the numbers are collected and also when reading fails.
        const auto offenerKader = std::make_unique<KaderKopie>(Kader);
        try {
            ClearKader();
            LadeKader(alteLiga_.Saison.sv(), alteLiga_.LigaExt.sv(), alteLiga_.DatenPfad);
        } catch (const IoFehler&) {
            Kader = *offenerKader;
            throw;
        }
        // Status 'A' marks the active entries; players who have already left the club are not
        // offered again.
        for (const TKaderEintrag& k : Kader) {
            if (k.KaderStatus == 'A' && k.VereinsNummer == alterVerein_ && k.SpielerNummer != 0)
                nummern.push_back(k.SpielerNummer);
        }
        Kader = *offenerKader;
    }
    if (nummern.empty()) {
        wahl.information = QStringLiteral("Für die ausgewählte Mannschaft ist kein \rSpielerkader vorhanden.");
        return wahl;
    }
    // SaisonDaten and Spieltage still hold the open season here, so the names are shown as of its
    // date and not that of the old league.
    const QString datum = Referenzdatum();
    LigaControlSicherung sicherung;
    // The player records are read through the current context, so the old league must be current
    // until they are loaded.
    LigaControl = alteLiga_;
    ClearSaisonSpieler();
    // The numbers go into slots from 1 on, for LadeSaisonSpieler to complete; numbers beyond the
    // size of SaisonSpieler are left out.
    for (std::size_t i = 0; i < nummern.size() && i < MaxSaisonSpieler; ++i)
        SaisonSpieler[i + 1].SpielerNummer = nummern[i];
    LadeSaisonSpieler();
    SortiereSaisonSpieler('N');
    for (const TSpieler& s : SaisonSpieler) {
        // The first slot without a number ends the filled part.
        if (s.SpielerNummer == 0) break;
        // Record and line are added in the same pass, so line n of the list is spieler_[n];
        // WaehleSpieler depends on this.
        spieler_.push_back(s);
        QString zeile = SpielerAnzeigeName(s, true, datum).left(MaxZeile);
        const QString geburt = s.Geburtsdatum.q().trimmed();
        // Stored without dots: 05031998 is appended as ", 05.03.1998". A blank date adds nothing.
        if (!geburt.isEmpty())
            zeile +=
                QStringLiteral(", ") + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), geburt);
        wahl.zeilen.push_back(zeile + positionsText(s.Spielerposition));
    }
    return wahl;
}

void SpielertransferLogik::WaehleNeuerVerein(const QString& name) {
    neuerVerein_ = neueGewaehlt_ ? SucheVereinInLiga(name, neueLiga_).value_or(0) : 0;
}

// A line outside the list gives an empty record, whose number 0 means that no player is chosen.
void SpielertransferLogik::WaehleSpieler(int zeile) {
    alterSpieler_ = zeile >= 0 && zeile < static_cast<int>(spieler_.size()) ? spieler_[static_cast<std::size_t>(zeile)]
                                                                            : TSpieler{};
}

QString SpielertransferLogik::AltesWappen() const { return wappenDatei(alterVerein_, alteLiga_); }

QString SpielertransferLogik::NeuesWappen() const {
    return neueGewaehlt_ ? wappenDatei(neuerVerein_, neueLiga_) : QString();
}

// The stored date is turned round, 24052025 becoming 20250524. Today's date also stands in when
// the matchday has no date of eight characters.
QString SpielertransferLogik::Referenzdatum() {
    const std::size_t tag = SaisonDaten.AktuellerSpieltag;
    if (tag >= 1 && tag <= MaxSpieltage) {
        const QString datum = Spieltage[tag].Datum.q().trimmed();
        if (datum.size() == 8) return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), datum);
    }
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

// With matchday 10 of 34 current, matchday 11 counts, and its date 02112024 gives 2024. With
// matchday 34 current there is no next one, so matchday 1 is read. Works on the season in memory,
// so the new club's season must be loaded first.
QString SpielertransferLogik::Beitrittsjahr() {
    const std::size_t aktuell = SaisonDaten.AktuellerSpieltag;
    const std::size_t tag = aktuell < SaisonDaten.AnzahlSpieltage ? aktuell + 1 : 1;
    const QString jahr = tag <= MaxSpieltage ? Spieltage[tag].Datum.q().mid(4, 4) : QString();
    if (IstZahl(jahr) && jahr.size() == 4) return jahr;
    // A matchday without a date: the season's first year.
    return SaisonDaten.Saison.q().left(4);
}

// The first failed check is the one reported. A contract that ended (2) needs no new league or
// club, and the unknown league (0) skips the club checks. Equal names are refused only where both
// clubs come from one club file.
SpielertransferLogik::Pruefung SpielertransferLogik::PruefeEingabe(const Eingaben& e) {
    if (e.alterVerein.isEmpty()) return {false, QStringLiteral("Bitte \"Alter Verein\" auswählen."), Feld::AlterVerein};
    if (e.spieler < 0) return {false, QStringLiteral("Bitte einen Spieler auswählen."), Feld::Spieler};
    if (e.art != 2 && e.neueLiga < 0) return {false, QStringLiteral("Bitte eine neue Liga auswählen."), Feld::NeueLiga};
    if (e.neueLiga > 0) {
        if (e.neuerVerein.isEmpty() && e.art != 2) {
            return {false, QStringLiteral("Bitte \"Neuer Verein\" auswählen."), Feld::NeuerVerein};
        }
        if (!e.neuerVerein.isEmpty() && e.neuerVerein == e.alterVerein && e.eineVereinsdatei) {
            return {false, QStringLiteral("Alter und neuer Verein können nicht identisch sein."), Feld::AlterVerein};
        }
    }
    if (e.art < 0) {
        return {false, QStringLiteral("Bitte Transfer, Ausgeliehen oder Vertrag aufgelöst auswählen."), Feld::Art};
    }
    return {};
}

SpielertransferLogik::Ergebnis SpielertransferLogik::Speichere(int art, const DuplikatEntscheidung& entscheide) {
    using Art = Ergebnis::Art;
    const QString fertig = art == 2 ? QStringLiteral("Der Vertrag der Spielers wurde aufgelöst.")
                                    : QStringLiteral("Der Spielertransfer wurde durchgeführt.");
    const QString saison = offeneLiga_.Saison.q();
    const std::uint16_t nummer = alterSpieler_.SpielerNummer;

    // Holds the open season's context while both sides are loaded over it; the returns below end
    // it explicitly.
    KontextWache wache;
    // The old side in memory: the player's entry at the old club leaves.
    LigaControl = alteLiga_;
    ladeSeite();
    for (TKaderEintrag& k : Kader) {
        if (!KaderEintragFrei(k.KaderStatus) && k.VereinsNummer == alterVerein_ && k.SpielerNummer == nummer) {
            // The kind picks the letter: 0 gives 'T', 1 gives 'G', 2 gives 'V'. The clamp keeps
            // the index inside the text. The change is in memory until SpeichereKader.
            k.KaderStatus = "TGV"[std::clamp(art, 0, 2)];
            break;
        }
    }
    // Without a new club the old squad is the only file to write, and the player's record stays as
    // it is.
    if (!neueGewaehlt_ || neuerVerein_ == 0) {
        GespeichertOderFehler(pfad::verzeichnis(LigaControl.DatenPfad).has_value(), LigaControl.DatenPfad);
        SpeichereKader();
        wache.beende();
        return {Art::Gespeichert, fertig};
    }

    // The player in the new league's database.
    TSpieler neu = alterSpieler_;
    // Holds for a move inside one player database: the player keeps his number and his record is
    // updated.
    bool vorhanden = true;
    const bool gleicheLiga = alteLiga_.LigaExt.sv() == neueLiga_.LigaExt.sv();
    // Two leagues can share one player database. The search for the player is needed only when the
    // databases differ, because his number means nothing in the other one.
    if (!gleicheLiga && alteLiga_.StammExt.sv() != neueLiga_.StammExt.sv()) {
        LigaControl = neueLiga_;
        neu.SpielerNummer = 0;
        ClearSaisonSpieler();
        std::uint16_t treffer = 0;
        SucheSpieler(cp1252::vonQString(GrossAscii(alterSpieler_.Nachname.q())),
                     cp1252::vonQString(GrossAscii(alterSpieler_.Vorname.q())), alterSpieler_.Geburtsdatum.sv(), 'N',
                     treffer);
        // The hits are handed on as a span over SaisonSpieler, so their count must not exceed its
        // size.
        treffer = static_cast<std::uint16_t>(std::min<std::size_t>(treffer, MaxSaisonSpieler));
        if (treffer == 0) {
            vorhanden = false;
        } else if (GleicherSpieler(SaisonSpieler[1], alterSpieler_)) {
            neu = SaisonSpieler[1];
        } else {
            // The span looks into the global SaisonSpieler, so the callback must use it before
            // another search or load refills the array.
            const std::uint8_t entscheidung = entscheide(alterSpieler_, neueLiga_.LigaName.q(),
                                                         std::span<const TSpieler>(&SaisonSpieler[1], treffer));
            if (entscheidung == 1) {
                vorhanden = false;
            } else if (entscheidung == 2) {
                // Answer 2 relies on the callback having put the chosen record into SpielerPuffer.
                neu = SpielerPuffer;
            } else {
                // Any other answer cancels; so far the changed status exists in memory alone, and
                // no file has been touched.
                wache.beende();
                return {Art::Abgebrochen, QStringLiteral("Der Spielertransfer wurde abgebrochen.")};
            }
        }
        if (!vorhanden) {
            std::uint16_t anzahl = 0;
            // Used here for the count: with 1200 records the new player gets 1201, so the count
            // has to match the highest number in use.
            SucheSpieler("", "", "", 'A', anzahl);
            neu.SpielerNummer = static_cast<std::uint16_t>(anzahl + 1);
        }
    }

    // The new side: its season in memory, the entry and the record.
    const auto alterKader = std::make_unique<KaderKopie>(Kader);
    const TSaisonDaten alteSaison = SaisonDaten;
    if (!gleicheLiga) {
        LigaControl = neueLiga_;
        ladeSeite();
    }
    // Must follow ladeSeite, as the year comes from the new league's matchdays.
    const QString jahr = Beitrittsjahr();
    neu.ImVereinSeit.setQ(jahr);
    neu.LetzterVerein = neuerVerein_;
    neu.LetzteSaison.setQ(saison);
    bool eintragDa = false;
    // A player already listed at the new club gets no second entry. A number just assigned cannot
    // be in the squad yet, so the search is skipped.
    if (vorhanden) {
        for (const TKaderEintrag& k : Kader) {
            if (!KaderEintragFrei(k.KaderStatus) && k.SpielerNummer == neu.SpielerNummer &&
                k.VereinsNummer == neuerVerein_)
                eintragDa = true;
        }
    }
    if (!eintragDa) {
        // Checked before the first write, so a full squad leaves both sides' files as they were.
        const std::optional<std::size_t> platz = FreierKaderEintrag();
        if (!platz) {
            wache.beende();
            return {Art::KaderVoll, QStringLiteral("Der Spielerkader der Saison ") + saison + QStringLiteral(" der ") +
                                        neueLiga_.LigaName.q() +
                                        QStringLiteral(" ist voll: alle 750 Kadereinträge sind belegt.\rDer "
                                                       "Spielertransfer wurde nicht gespeichert.")};
        }
        // In a season starting with 2024, joining in 2025 gives 'R' and joining in 2024 gives a
        // blank.
        const char kennung = jahr != saison.left(4) ? 'R' : ' ';
        Kader[*platz] = NeuerKaderEintrag(neu, neuerVerein_, jahr, kennung, 0);
        SortiereKaderNachVerein(1, BelegteKaderEintraege());
    }

    // The three directories are checked ahead of the first write, so that a missing one does not
    // leave the transfer half saved.
    GespeichertOderFehler(pfad::verzeichnis(alteLiga_.DatenPfad).has_value(), alteLiga_.DatenPfad);
    GespeichertOderFehler(pfad::verzeichnis(neueLiga_.DatenPfad).has_value(), neueLiga_.DatenPfad);
    GespeichertOderFehler(pfad::verzeichnis(neueLiga_.StammPfad).has_value(), neueLiga_.StammPfad);
    if (gleicheLiga) {
        SpeichereKader();
    } else {
        const auto neuerKader = std::make_unique<KaderKopie>(Kader);
        const TSaisonDaten neueSaison = SaisonDaten;
        // SpeichereKader writes the global squad for the current context. LigaControl, SaisonDaten
        // and Kader therefore change sides together; a mix would put one league's squad into the
        // other's file.
        LigaControl = alteLiga_;
        SaisonDaten = alteSaison;
        Kader = *alterKader;
        SpeichereKader();
        LigaControl = neueLiga_;
        SaisonDaten = neueSaison;
        Kader = *neuerKader;
        try {
            SpeichereKader();
        } catch (const IoFehler& fehler) {
            wirfMitStand(fehler, QStringLiteral("Der Spieler wurde im Kader der ") + alteLiga_.LigaName.q() +
                                     QStringLiteral(" abgemeldet, aber nicht in den Kader der ") +
                                     neueLiga_.LigaName.q() + QStringLiteral(" aufgenommen."));
        }
    }
    // The record comes last, after the squads, and LigaControl is that of the new side by now.
    // SchreibeSpieler takes its data from SpielerPuffer.
    SpielerPuffer = neu;
    try {
        if (vorhanden) {
            SchreibeSpieler("Update");
        } else {
            // A new record starts active and with career counters at zero; the copied counts
            // belong to the old database.
            SpielerPuffer.SpielerStatus = 'A';
            SpielerPuffer.KarriereSpiele = 0;
            SpielerPuffer.KarriereTore = 0;
            SchreibeSpieler("Neu");
        }
    } catch (const IoFehler& fehler) {
        wirfMitStand(fehler,
                     QStringLiteral("Die Spielerkader wurden gespeichert, die Daten des Spielers in der Spieler "
                                    "Datenbank der ") +
                         neueLiga_.LigaName.q() + QStringLiteral(" aber nicht."));
    }
    wache.beende();
    return {Art::Gespeichert, fertig};
}

// The league contexts remain, but with both flags false no club is looked up in them; the list of
// offered leagues stays usable.
void SpielertransferLogik::Zuruecksetzen() {
    alteGewaehlt_ = neueGewaehlt_ = false;
    alterVerein_ = neuerVerein_ = 0;
    spieler_.clear();
    ClearSpielerPuffer();
    alterSpieler_ = SpielerPuffer;
}
