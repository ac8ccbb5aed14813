/*
 * Takes one player from his stored record to the texts of the edit side and back into the file.
 * WaehleSpieler and AenderungAusSatz fill the input, PruefeAenderung checks it, and
 * SpeichereSpielerAenderung guards the name, rebuilds the record and writes it. The save does not
 * run PruefeAenderung itself, so the caller has to do that first. SaisonSpieler is shared by all
 * of this: it holds the hits the user chooses from and is also what the name search fills.
 */
#include "players/SpielerDatenbankAendern.h"

#include <array>
#include <span>
#include <vector>

#include "core/BildLookups.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/LigaBackupSaison.h"
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TLigaSortClass.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "players/KaderEintraege.h"
#include "players/PersonenBild.h"
#include "players/SpielerNeu.h"

namespace {

const QString KeinBild = QStringLiteral("NONE");

// Anything but a whole number from 1 to 65535 becomes 0; "70000" gives 0 instead of wrapping round
// to 4464.
std::uint16_t zahl(const QString& text) {
    const std::optional<int> n = GanzzahlAusText(text);
    return n && *n > 0 && *n <= 0xFFFF ? static_cast<std::uint16_t>(*n) : 0;
}

}  // namespace

QString SpielerAendernListenZeile(const TSpieler& s) {
    QString zeile = s.Nachname.q();
    if (!s.Vorname.q().trimmed().isEmpty()) zeile += QStringLiteral(", ") + s.Vorname.q();
    if (!s.Geburtsdatum.q().trimmed().isEmpty())
        zeile += QStringLiteral(", ") + DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), s.Geburtsdatum.q());
    const QString verein = s.LetzterVerein != 0 ? VereinsName(s.LetzterVerein) : QString();
    zeile += QStringLiteral(" (") + PositionsWort(s.Spielerposition);
    // A blank and a null character both mean no position, so a player with only a club gets no
    // comma in front of it.
    const bool mitPosition = s.Spielerposition != ' ' && s.Spielerposition != '\0';
    if (mitPosition && !verein.isEmpty()) zeile += QStringLiteral(", ");
    zeile += verein + QStringLiteral(")");
    return zeile.left(70);
}

// The order is tied to the letter table in BaueGeaendertenSatz: entry 3, "Mittelfeld", is stored
// as 'M'. Change both together.
QStringList AendernPositionsEintraege() {
    return {QStringLiteral("  "), QStringLiteral("Tor"), QStringLiteral("Abwehr"), QStringLiteral("Mittelfeld"),
            QStringLiteral("Sturm")};
}

QStringList LetzterVereinEintraege() {
    // The leading blank lets the user choose no club; BaueGeaendertenSatz trims it to nothing and
    // stores club number 0.
    QStringList namen{QStringLiteral(" ")};
    for (const TMannschaft& m : Mannschaften) {
        if (m.Name.empty()) break;
        namen << m.Name.q();
    }
    return namen;
}

TGewaehlterSpieler WaehleSpieler(const TSpieler& eintrag) {
    TGewaehlterSpieler gewaehlt{eintrag, false};
    // The lookup works on a copy, so the result can be compared with the stored field and nothing
    // but the picture is taken over.
    TSpieler kopie = eintrag;
    SpielerBilderSetzen(std::span<TSpieler>(&kopie, 1));
    if (kopie.Bild.sv() != eintrag.Bild.sv()) {
        gewaehlt.spieler.Bild = kopie.Bild;
        gewaehlt.bildSeparat = true;
    }
    return gewaehlt;
}

TSpielerAenderung AenderungAusSatz(const TSpieler& s, bool bildSeparat) {
    TSpielerAenderung e;
    e.nachname = s.Nachname.q();
    e.vorname = s.Vorname.q();
    e.neuerName = s.NeuerName.q();
    e.kuenstlername = s.Kuenstlername.q();
    e.imVereinSeit = s.ImVereinSeit.q();
    e.spiele = QString::number(s.KarriereSpiele);
    e.tore = QString::number(s.KarriereTore);
    e.neuerNameAb = KnopfAusDatum(s.NeuerNameAb.q(), QStringLiteral("JJJJMMTT"));
    e.geburtsdatum = KnopfAusDatum(s.Geburtsdatum.q(), QStringLiteral("TTMMJJJJ"));
    // "NONE" never reaches the input: the name and the tick are set only for a real picture, and
    // an empty name is turned back into "NONE" on saving.
    if (s.Bild.sv() != "NONE") {
        e.bild = s.Bild.q();
        e.bildSeparat = bildSeparat;
    }
    e.position = PositionsEintrag(s.Spielerposition);
    const QString code1 = s.Nationalitaet1.q().trimmed();
    e.nationalitaet1 = PersonenLaender().NameVonKuerzel(code1.isEmpty() ? QStringLiteral("BRD") : code1);
    e.nationalitaet2 = PersonenLaender().NameVonKuerzel(s.Nationalitaet2.q().trimmed());
    e.letzterVerein = s.LetzterVerein != 0 ? VereinsName(s.LetzterVerein).left(30) : QString();
    return e;
}

TAendernPruefung PruefeAenderung(const TSpielerAenderung& e) {
    using F = AendernFeld;
    // The first failed check ends the test, so the user gets one message and one control to
    // correct. The shared name check is handed this dialog's controls to point to.
    if (const TAendernPruefung namen = PruefeSpielerNamen(e, F::Edit2, F::Edit4, F::ComboBox1); !namen.ok) return namen;
    if (const std::optional<QString> fehler = BildnameFehler(e.bild, QStringLiteral("Spielerbild")))
        return {false, *fehler, F::Edit6};
    if (const std::optional<QString> fehler = ImVereinSeitFehler(e.imVereinSeit)) return {false, *fehler, F::Edit7};
    return {};
}

bool NameSchonVergeben(std::uint16_t nummer, const TSpielerAenderung& e) {
    // One element more than MaxSaisonSpieler, because the list is counted from 1.
    std::vector<TSpieler> gesichert(MaxSaisonSpieler + 1);
    SichereSaisonSpieler(gesichert, MaxSaisonSpieler);
    std::uint16_t anzahl = 0;
    bool vergeben = false;
    try {
        SucheSpieler(SpielerSuchtext(e.nachname), SpielerSuchtext(e.vorname),
                     cp1252::vonQString(DatumAusKnopf(e.geburtsdatum, QStringLiteral("TTMMJJJJ"))), 'N', anzahl);
        bool selbst = false;
        // Finding the player himself among the candidates clears the change: for player 12, hits
        // 12 and 40 are allowed, hit 40 alone is refused. The second bound keeps the index inside
        // the list should the count be larger.
        for (std::size_t i = 1; i <= anzahl && i <= MaxSaisonSpieler; ++i) selbst = selbst || SaisonSpieler[i].SpielerNummer == nummer;
        vergeben = anzahl > 0 && !selbst;
    } catch (...) {
        // The list must come back on an error too, since the caller's selection is an index into
        // it.
        StelleSaisonSpielerWiederHer(gesichert, MaxSaisonSpieler);
        throw;
    }
    StelleSaisonSpielerWiederHer(gesichert, MaxSaisonSpieler);
    return vergeben;
}

TSpieler BaueGeaendertenSatz(const TSpieler& gespeichert, const TSpielerAenderung& e) {
    // Starting from the stored record keeps the player number and all fields the input does not
    // cover.
    TSpieler s = gespeichert;
    s.SpielerStatus = 'A';
    s.Nachname.setQ(e.nachname.left(25));
    s.Vorname.setQ(e.vorname.left(20));
    s.NeuerName.setQ(e.neuerName.left(25));
    s.Kuenstlername.setQ(e.kuenstlername.left(20));
    const QString verein = e.letzterVerein.trimmed();
    s.LetzterVerein = verein.isEmpty() ? 0 : VereinsNummerVonName(verein);
    s.ImVereinSeit.setQ(e.imVereinSeit.left(7));
    s.NeuerNameAb.setQ(DatumAusKnopf(e.neuerNameAb, QStringLiteral("JJJJMMTT")));
    s.Nationalitaet1.setQ(PersonenLaender().KuerzelVonName(e.nationalitaet1));
    s.Nationalitaet2.setQ(PersonenLaender().KuerzelVonName(e.nationalitaet2));
    // A picture kept in the separate store is not named in the record; its name goes to
    // AktualisiereBildReferenz during the save.
    s.Bild.setQ(e.bild.isEmpty() || e.bildSeparat ? KeinBild : e.bild.left(20));
    s.KarriereSpiele = zahl(e.spiele);
    s.KarriereTore = zahl(e.tore);
    s.Geburtsdatum.setQ(DatumAusKnopf(e.geburtsdatum, QStringLiteral("TTMMJJJJ")));
    static const std::array<char, 5> buchstaben{' ', 'T', 'A', 'M', 'S'};
    // A position outside 0 to 4, such as -1 for no selection, is stored as a blank.
    s.Spielerposition = e.position >= 0 && e.position <= 4 ? buchstaben[static_cast<std::size_t>(e.position)] : ' ';
    return s;
}

TAenderungsErgebnis SpeichereSpielerAenderung(std::size_t auswahl, const TSpielerAenderung& e, bool bildSeparat) {
    // The selection counts from 1; an index out of range writes nothing and returns the same
    // result as a refused name.
    if (auswahl < 1 || auswahl > MaxSaisonSpieler) return {};
    const TSpieler gespeichert = SaisonSpieler[auswahl];
    const std::uint16_t nummer = gespeichert.SpielerNummer;
    if (NameSchonVergeben(nummer, e)) return {};
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);

    // SchreibeSpieler is given only the mode, the record travels in the global SpielerPuffer,
    // which therefore has to be filled first. The list entry is replaced after the write, so an
    // exception there leaves the list unchanged.
    SpielerPuffer = BaueGeaendertenSatz(gespeichert, e);
    SchreibeSpieler("Update");
    SaisonSpieler[auswahl] = SpielerPuffer;
    try {
        // Both flags are needed: where the picture is to be kept now, and whether it came from a
        // store when the player was chosen.
        AktualisiereBildReferenz(Personenart::Spieler, nummer, e.bildSeparat, e.bild, bildSeparat);
    } catch (const IoFehler& fehler) {
        // The record is already written here, so the reason is extended to say so. The exception
        // also skips the sorting: the entry is new but still stands in its old place.
        throw IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\rDie Spielerdaten wurden gespeichert, die "
                                                                      "Bildinformation aber nicht."));
    }

    SortiereSaisonSpieler('N');
    TAenderungsErgebnis ergebnis{true, -1};
    for (std::size_t i = 1; i <= MaxSaisonSpieler && SaisonSpieler[i].SpielerNummer != 0; ++i) {
        if (SaisonSpieler[i].SpielerNummer == nummer) {
            ergebnis.zeile = static_cast<int>(i) - 1;
            break;
        }
    }
    return ergebnis;
}
