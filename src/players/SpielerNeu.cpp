/*
 * Checks the entries of the player form, converts them to and from the stored records, and saves a
 * new or changed player. A save touches up to three stores in turn: the player file through
 * SpielerPuffer, the squad through the shared Kader array, and a separately kept picture. Each
 * step can fail on its own, so the error of a later step is thrown on with a text saying what is
 * already written. The small functions before the saves supply their parts: the next player
 * number, the squad mark and the search for a squad entry.
 */
#include "players/SpielerNeu.h"

#include <string>

#include "core/BildLookups.h"
#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/KaderDatei.h"
#include "core/LigaBackup.h"
#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/SpielerDatei.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TLigaSortClass.h"
#include "core/TSaisonDaten.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "players/KaderEintraege.h"
#include "players/PersonenBild.h"
#include "players/VerifyEingabe.h"

namespace {

// Stands in the record's Bild when there is no picture; AenderungsEingaben turns it back into an
// empty entry.
const QString KeinBild = QStringLiteral("NONE");

// The index follows the order of PositionsEintraege: 1 gives 'T' for "Tor", 4 gives 'S' for
// "Sturm". The empty entry 0 gives a zero character, an index outside the list a blank.
char positionsBuchstabe(int position) {
    static const char buchstaben[] = {'\0', 'T', 'A', 'M', 'S'};
    return position >= 0 && position <= 4 ? buchstaben[position] : ' ';
}

// The directories the saves write into: the player file's and the season files'.
void pruefeVerzeichnisse() {
    // Both saves come here before they change a record in memory or in a file.
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.StammPfad).has_value(), LigaControl.StammPfad);
    GespeichertOderFehler(pfad::verzeichnis(LigaControl.DatenPfad).has_value(), LigaControl.DatenPfad);
}

// The error of a later step, with what the earlier steps have written.
[[noreturn]] void wirfMitStand(const IoFehler& fehler, const QString& stand) {
    // Keeps the file and reason of the first error and puts the state reached on a new line below
    // it.
    throw IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\r") + stand);
}

// Returns a pointer into the shared array, so writing through it changes the list. Number 0 would
// match an empty element; SpeichereGeaenderteDaten turns it away beforehand.
TSpieler* saisonSpieler(std::uint16_t nummer) {
    for (TSpieler& s : SaisonSpieler) {
        if (s.SpielerNummer == nummer) return &s;
    }
    return nullptr;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid.
const TLaender& PersonenLaender() {
    static const TLaender tabelle;
    return tabelle;
}

std::string SpielerSuchtext(const QString& text) { return cp1252::vonQString(GrossAscii(text)); }

// The order is a contract: the index is `kaderStatus`, which SpeichereGeaenderteDaten turns into
// 'A', 'G', 'T' or 'V' and AenderungsEingaben turns back. An entry moved here has to move there
// too.
QStringList KaderStatusEintraege() {
    return {QStringLiteral("Aktiv"), QStringLiteral("Ausgeliehen"), QStringLiteral("Transfer"),
            QStringLiteral("Vertrag aufgelöst")};
}

QStringList PositionsEintraege() {
    return {QString(), QStringLiteral("Tor"), QStringLiteral("Abwehr"), QStringLiteral("Mittelfeld"),
            QStringLiteral("Sturm")};
}

QStringList NationalitaetenEintraege() {
    // A table of its own, because building the list changes the table and the shared one is const.
    TLaender tabelle;
    tabelle.ListeFuerKontinente({TLaender::AlleLaender});
    QStringList namen;
    for (int i = 1; i <= tabelle.AnzahlListe(); ++i) namen << tabelle.ListenEintrag(i);
    SortiereNamen(namen);
    // Added after the sorting so that the blank choice is sure to stand first.
    namen.prepend(QStringLiteral(" "));
    return namen;
}

// The checks run in a fixed order and the first that fails decides both the message and the field
// it belongs to, so of several mistakes one is reported at a time.
TEingabePruefung PruefeEingabe(const TSpielerEingaben& e) {
    using F = SpielerNeuFeld;
    if (e.verein.trimmed().isEmpty()) return {false, QStringLiteral("Bitte wählen Sie eine Mannschaft aus!"), F::ComboBox1};
    if (const TEingabePruefung namen = PruefeSpielerNamen(e, F::Edit1, F::Edit3, F::ComboBox3); !namen.ok) return namen;
    if (!e.rueckennummer.isEmpty()) {
        const std::optional<int> nummer = GanzzahlAusText(e.rueckennummer);
        if (!nummer || *nummer < 0) return {false, QStringLiteral("Die Rückennummer muß numerisch sein"), F::Edit5};
    }
    if (const std::optional<QString> fehler = ImVereinSeitFehler(e.imVereinSeit)) return {false, *fehler, F::Edit6};
    if (const std::optional<QString> fehler = BildnameFehler(e.bild, QStringLiteral("Spielerbild")))
        return {false, *fehler, F::Edit7};
    return {};
}

std::optional<QString> ImVereinSeitFehler(const QString& imVereinSeit) {
    if (imVereinSeit.isEmpty() || SaisonGueltig(imVereinSeit)) return std::nullopt;
    return QStringLiteral("Fehlerhafte Eingabe von \"Im Verein ab Saison\".");
}

// Sets neither SpielerNummer nor SpielerStatus; those are the caller's. Season, club and
// ImVereinSeit are overwritten without a look at the old values, which is why
// SpeichereGeaenderteDaten puts them back for an older season.
void UebertrageEingaben(const TSpielerEingaben& e, TSpieler& spieler) {
    spieler.Nachname.setQ(e.nachname);
    spieler.NeuerName.setQ(e.neuerName);
    spieler.Vorname.setQ(e.vorname.left(20));
    spieler.Kuenstlername.setQ(e.kuenstlername);
    spieler.LetzterVerein = VereinsNummerVonName(e.verein);
    spieler.ImVereinSeit.setQ(e.imVereinSeit);
    spieler.LetzteSaison = SaisonDaten.Saison.sv();
    // The two dates are stored in different orders: this one year first, the birth date below day
    // first. The duplicate search in SpeichereNeuenSpieler builds its birth date in the same
    // day-first form.
    spieler.NeuerNameAb.setQ(DatumAusKnopf(e.neuerNameAb, QStringLiteral("JJJJMMTT")));
    spieler.Nationalitaet1.setQ(PersonenLaender().KuerzelVonName(e.nationalitaet1));
    spieler.Nationalitaet2.setQ(PersonenLaender().KuerzelVonName(e.nationalitaet2));
    spieler.Bild.setQ(e.bild.isEmpty() ? KeinBild : e.bild);
    spieler.Geburtsdatum.setQ(DatumAusKnopf(e.geburtsdatum, QStringLiteral("TTMMJJJJ")));
    spieler.Spielerposition = positionsBuchstabe(e.position);
}

QString SpielerBildHinweis(const QString& vorname, const QString& nachname) {
    if (!IstNichtLeer(nachname)) return QString();
    return (QStringLiteral("Spielerbild für ") + vorname + QStringLiteral(" ") + nachname + QStringLiteral(" auswählen."))
        .left(60);
}

// The record holds one byte: "17" gives 17, while an empty text, a text without a number or a
// value outside 0 to 255 gives 0, which AenderungsEingaben shows as an empty field.
std::uint8_t Rueckennummer(const TSpielerEingaben& e) {
    const std::optional<int> nummer = GanzzahlAusText(e.rueckennummer);
    return nummer && *nummer >= 0 && *nummer <= 255 ? static_cast<std::uint8_t>(*nummer) : 0;
}

// The number of a deleted record is used up first. Otherwise the next number is the count of
// records plus one, so an empty file starts with 1.
TNeueSpielerNummer NeueSpielerNummer() {
    std::uint16_t geloescht = 0;
    SucheSpieler("", "", "", 'X', geloescht);
    if (geloescht > 0) return {geloescht, true};
    std::uint16_t anzahl = 0;
    SucheSpieler("", "", "", 'A', anzahl);
    // One more would wrap the 16-bit number round to 0, which stands for no player.
    if (anzahl == 0xFFFF) {
        throw IoFehler(LigaControl.StammPfad,
                       QStringLiteral("Die Spielerdatei ist voll: es kann keine weitere Spielernummer vergeben werden."));
    }
    return {static_cast<std::uint16_t>(anzahl + 1), false};
}

// Counts on from the first year instead of reading the short second one, so the century comes out
// right: "1999/00" gives "2000". A text that is not seven characters long gives an empty result.
QString ZweitesSaisonJahr(const QString& saison) {
    if (saison.size() != 7) return QString();
    const std::optional<int> jahr = GanzzahlAusText(saison.left(4));
    if (!jahr || *jahr < 0) return QString();
    return QStringLiteral("%1").arg(*jahr + 1, 4, 10, QLatin1Char('0'));
}

// For the season "2023/24", "2020" gives 'M', "2023" a blank and "2024" 'R'. The years are
// compared as text, which keeps their order as long as they have four digits.
char KaderKennung(const QString& saison, const QString& imVereinSeit) {
    if (saison.size() != 7 || imVereinSeit.isEmpty()) return ' ';
    if (imVereinSeit < saison.left(4)) return 'M';
    if (imVereinSeit == ZweitesSaisonJahr(saison)) return 'R';
    return ' ';
}

// The order of the tests decides. In "2023/24" a change from "2022" to "2024" gives 'M', because
// the change is tested first; an unchanged "2024" gives 'R', and an unchanged "2022" keeps the
// mark it had.
char GeaenderteKaderKennung(const QString& saison, const QString& neu, const QString& alt, char bisher) {
    if (neu.isEmpty()) return ' ';
    if (saison.size() != 7) return bisher;
    if (neu != alt) return 'M';
    if (neu == ZweitesSaisonJahr(saison)) return 'R';
    return bisher;
}

// The mark is handed in and not worked out here, because SpeichereNeuenSpieler derives it before
// it fills an empty ImVereinSeit.
TKaderEintrag NeuerKaderEintrag(const TSpieler& spieler, std::uint16_t verein, const QString& imVereinSeit,
                                char kennung, std::uint8_t rueckennummer) {
    TKaderEintrag k;
    nullen(k);
    k.KaderStatus = 'A';
    k.KaderKennung = kennung;
    k.VereinsNummer = verein;
    k.SpielerNummer = spieler.SpielerNummer;
    k.ImVereinSeit.setQ(imVereinSeit);
    k.Trikotnummer = rueckennummer;
    k.Spielerposition = spieler.Spielerposition;
    k.Reserviert16 = 0;
    k.LigaZaehler = ClearKaderZaehler();
    k.RelegationsZaehler = ClearKaderZaehler();
    k.DritteZaehler = ClearKaderZaehler();
    return k;
}

// The squad entries count from 1; element 0 is not looked at.
std::optional<std::size_t> FreierKaderEintrag() {
    for (std::size_t i = 1; i <= MaxKaderEintraege; ++i) {
        if (KaderEintragFrei(Kader[i].KaderStatus)) return i;
    }
    return std::nullopt;
}

// Any occupied entry counts here, whatever its status, but the club must match as well.
std::optional<std::size_t> KaderEintragVon(std::uint16_t verein, std::uint16_t spieler) {
    for (std::size_t i = 1; i <= MaxKaderEintraege; ++i) {
        const TKaderEintrag& k = Kader[i];
        if (!KaderEintragFrei(k.KaderStatus) && k.VereinsNummer == verein && k.SpielerNummer == spieler) return i;
    }
    return std::nullopt;
}

// Looks across all clubs, but an entry with status 'T' does not count: a player transferred away
// can be taken into the squad again in the same season.
std::optional<std::size_t> KaderEintragImKader(std::uint16_t spieler) {
    for (std::size_t i = 1; i <= MaxKaderEintraege; ++i) {
        const TKaderEintrag& k = Kader[i];
        const bool imKader = k.KaderStatus == 'A' || k.KaderStatus == 'G' || k.KaderStatus == 'V';
        if (imKader && k.SpielerNummer == spieler) return i;
    }
    return std::nullopt;
}

QString BereitsImKaderText(const TSpieler& spieler, const QString& vereinsName) {
    QString name = spieler.Nachname.q().trimmed();
    const QString vorname = spieler.Vorname.q().trimmed();
    if (!vorname.isEmpty()) name += QStringLiteral(", ") + vorname;
    return QStringLiteral("Der Spieler ") + name.left(45) + QStringLiteral(" ist bereits im Kader von ") + vereinsName +
           QStringLiteral(".") + QStringLiteral("\r") +
           QStringLiteral("Aus diesem Grund kann er nicht noch einmal aufgenommen werden.");
}

QString KaderVollText(const QString& saison) {
    return QStringLiteral("Der Spielerkader der Saison ") + saison +
           QStringLiteral(" ist voll: alle 750 Kadereinträge sind belegt.\rDer Spieler wurde nicht gespeichert.");
}

QString AufgenommenText(const QString& saison) {
    return QStringLiteral("Spieler wurde in die Spieler Datenbank und für die\rSaison ") + saison +
           QStringLiteral(" aufgenommen.");
}

QString KeinSpielerGewaehltText() {
    return QStringLiteral("Es ist kein Spieler zur Änderung ausgewählt.\rEs wurde nichts gespeichert.");
}

// The way back from the stored records to the form. Position, shirt number and squad status come
// from the squad entry alone; with a null `eintrag` they keep their defaults, and the first year
// of the current season is offered, "2023" for "2023/24".
TSpielerEingaben AenderungsEingaben(const TSpieler& spieler, const TKaderEintrag* eintrag, const QString& verein,
                                    bool bildSeparat) {
    TSpielerEingaben e;
    e.verein = verein;
    e.nachname = spieler.Nachname.q().trimmed();
    e.vorname = spieler.Vorname.q().trimmed();
    e.neuerName = spieler.NeuerName.q().trimmed();
    e.kuenstlername = spieler.Kuenstlername.q().trimmed();
    e.neuerNameAb = KnopfAusDatum(spieler.NeuerNameAb.q(), QStringLiteral("JJJJMMTT"));
    e.geburtsdatum = KnopfAusDatum(spieler.Geburtsdatum.q(), QStringLiteral("TTMMJJJJ"));
    e.nationalitaet1 = PersonenLaender().NameVonKuerzel(spieler.Nationalitaet1.q());
    e.nationalitaet2 = PersonenLaender().NameVonKuerzel(spieler.Nationalitaet2.q());
    if (spieler.Bild.sv() != "NONE") {
        e.bild = spieler.Bild.q().trimmed();
        e.bildSeparat = bildSeparat;
    }
    if (!eintrag) {
        e.kaderStatus = 0;
        e.imVereinSeit = SaisonDaten.Saison.q().left(4);
        return e;
    }
    switch (eintrag->KaderStatus) {
        case 'G': e.kaderStatus = 1; break;
        case 'T': e.kaderStatus = 2; break;
        case 'V': e.kaderStatus = 3; break;
        // 'A' and any unknown letter show as active.
        default: e.kaderStatus = 0; break;
    }
    if (const int position = PositionsEintrag(eintrag->Spielerposition); position > 0) e.position = position;
    if (eintrag->Trikotnummer != 0) e.rueckennummer = QString::number(eintrag->Trikotnummer);
    e.imVereinSeit = eintrag->ImVereinSeit.q();
    return e;
}

// Takes a player into the database and the squad, or an existing player into the squad only.
// `entscheide` is asked when the search finds possible duplicates; if it answers ErgebnisGefunden,
// the chosen record must by then stand in SpielerPuffer, since the rest works on that buffer.
TSpeicherErgebnis SpeichereNeuenSpieler(const TSpielerEingaben& e, const DuplikatEntscheidung& entscheide) {
    using Art = TSpeicherErgebnis::Art;
    const QString saison = SaisonDaten.Saison.q();
    // Looked for first, so that a full squad ends the save before anything is written.
    const std::optional<std::size_t> freierEintrag = FreierKaderEintrag();
    if (!freierEintrag) return {Art::KaderVoll, KaderVollText(saison)};
    pruefeVerzeichnisse();
    const std::uint16_t verein = VereinsNummerVonName(e.verein);

    // The returns from here on call beende() first; a thrown error leaves the guard to its
    // destructor. A new return has to keep to this.
    KontextWache kontext;
    ClearSaisonSpieler();
    std::uint16_t kandidaten = 0;
    SucheSpieler(SpielerSuchtext(e.nachname), SpielerSuchtext(e.vorname),
                 cp1252::vonQString(DatumAusKnopf(e.geburtsdatum, QStringLiteral("TTMMJJJJ"))), 'N', kandidaten);
    const TNeueSpielerNummer nummer = NeueSpielerNummer();
    // Emptied before the question, so that no earlier player is taken for the chosen one.
    ClearSpielerPuffer();

    const std::uint8_t entscheidung = kandidaten == 0 ? TVerifyEingabeLogik::ErgebnisEingabe : entscheide(e.verein);
    const bool neu = entscheidung == TVerifyEingabeLogik::ErgebnisEingabe;
    if (!neu && entscheidung != TVerifyEingabeLogik::ErgebnisGefunden) {
        kontext.beende();
        return {Art::Abgebrochen, QString()};
    }

    TSpieler& satz = SpielerPuffer;
    if (neu) {
        ClearSpielerPuffer();
        satz.SpielerStatus = 'A';
        satz.SpielerNummer = nummer.nummer;
        UebertrageEingaben(e, satz);
        // A separately kept picture is stored by SetzePersonenBild below, so the record itself
        // names none.
        if (e.bildSeparat) satz.Bild = "NONE";
        // A reused number already has its record in the file, which is overwritten.
        SchreibeSpieler(nummer.wiederverwendet ? "Update" : "Neu");
    } else if (const std::optional<std::size_t> imKader = KaderEintragImKader(satz.SpielerNummer)) {
        const QString text = BereitsImKaderText(satz, VereinsName(Kader[*imKader].VereinsNummer));
        kontext.beende();
        return {Art::BereitsImKader, text};
    }

    const QString gespeicherteSaison = satz.LetzteSaison.q();
    try {
        if (neu && e.bildSeparat && !e.bild.trimmed().isEmpty()) SetzePersonenBild(Personenart::Spieler, satz.SpielerNummer, e.bild);
        QString imVereinSeit = satz.ImVereinSeit.q();
        // Worked out before an empty ImVereinSeit is filled from the form: an existing player
        // without that date gets a blank mark even if a year was typed in.
        const char kennung = KaderKennung(saison, imVereinSeit);
        if (imVereinSeit.isEmpty()) {
            imVereinSeit = e.imVereinSeit.trimmed();
            satz.ImVereinSeit.setQ(imVereinSeit);
        }
        satz.LetzterVerein = verein;
        Kader[*freierEintrag] = NeuerKaderEintrag(satz, verein, imVereinSeit, kennung, Rueckennummer(e));
        // Sorting moves the entries, so `freierEintrag` no longer points to the new one
        // afterwards.
        SortiereKaderNachVerein(1, BelegteKaderEintraege());
        SpeichereKader();
    } catch (const IoFehler& fehler) {
        // Nothing has been written for an existing player yet, so the error needs no addition.
        if (!neu) throw;
        wirfMitStand(fehler, QStringLiteral("Der Spieler wurde in die Spieler Datenbank aufgenommen, hat aber keinen "
                                            "Eintrag im Kader der Saison ") +
                                 saison + QStringLiteral("."));
    }

    // A player taken from the database moves on to this season and club, unless a later season
    // holds him already: then his record stays as it is.
    if (!neu && !(saison < gespeicherteSaison)) {
        // Club and ImVereinSeit were changed only in the buffer so far; this write brings them
        // into the file. A player stored with "2024/25" who joins the squad of "2023/24" does not
        // get here.
        satz.LetzteSaison.setQ(saison);
        try {
            SchreibeSpieler("Update");
        } catch (const IoFehler& fehler) {
            wirfMitStand(fehler, QStringLiteral("Der Spieler wurde in den Kader der Saison ") + saison +
                                     QStringLiteral(" aufgenommen, seine Daten in der Spieler Datenbank aber nicht "
                                                    "aktualisiert."));
        }
    }
    kontext.beende();
    return {Art::Gespeichert, AufgenommenText(saison)};
}

// Changes the records in memory first, then writes player file, squad and picture in this order.
// What is undone after an error depends on how far the writing came, so that memory agrees with
// the files.
TSpeicherErgebnis SpeichereGeaenderteDaten(const TSpielerEingaben& e, const TAenderungsAufruf& aufruf) {
    using Art = TSpeicherErgebnis::Art;
    if (aufruf.spieler == 0) return {Art::KeinSpieler, KeinSpielerGewaehltText()};
    pruefeVerzeichnisse();
    const QString saison = SaisonDaten.Saison.q();

    const std::optional<std::size_t> eintrag = KaderEintragVon(aufruf.verein, aufruf.spieler);
    // Old date and mark are kept now, because the entry is overwritten before the new mark is
    // worked out from them.
    const QString altSeit = eintrag ? Kader[*eintrag].ImVereinSeit.q() : QString();
    const char altKennung = eintrag ? Kader[*eintrag].KaderKennung : ' ';

    TSpieler* imSaison = saisonSpieler(aufruf.spieler);
    // The starting point is the list's record, or the one handed over if the player is not in the
    // list. Fields the form does not cover keep their values from it.
    const TSpieler vorher = imSaison ? *imSaison : aufruf.uebergeben;
    TSpieler satz = vorher;
    satz.SpielerNummer = aufruf.spieler;
    UebertrageEingaben(e, satz);
    // Changing a squad of an older season does not take the player back to it.
    if (saison < vorher.LetzteSaison.q()) {
        // Saving in "2022/23" a player last stored with "2023/24" keeps his later season, club and
        // date; the squad entry below still takes the typed date.
        satz.LetzteSaison = vorher.LetzteSaison;
        satz.LetzterVerein = vorher.LetzterVerein;
        satz.ImVereinSeit = vorher.ImVereinSeit;
    }
    if (imSaison) *imSaison = satz;
    SpielerPuffer = satz;
    // Only the record to be written loses the picture name; the one in the list, copied just
    // before, keeps it.
    if (e.bildSeparat) SpielerPuffer.Bild = "NONE";

    std::optional<TKaderEintrag> eintragVorher;
    if (eintrag) {
        TKaderEintrag& k = Kader[*eintrag];
        eintragVorher = k;
        static const char status[] = {'A', 'G', 'T', 'V'};
        // An index outside the list leaves the status as it was.
        if (e.kaderStatus >= 0 && e.kaderStatus <= 3) k.KaderStatus = status[e.kaderStatus];
        k.Spielerposition = satz.Spielerposition;
        k.ImVereinSeit.setQ(e.imVereinSeit.trimmed());
        k.KaderKennung = GeaenderteKaderKennung(saison, e.imVereinSeit.trimmed(), altSeit, altKennung);
        k.Trikotnummer = Rueckennummer(e);
    }
    const auto kaderZurueck = [&] {
        if (eintrag) Kader[*eintrag] = *eintragVorher;
    };

    try {
        SchreibeSpieler("Update");
    } catch (const IoFehler&) {
        // Nothing has reached a file, so list and squad entry both go back to their old state.
        if (imSaison) *imSaison = vorher;
        kaderZurueck();
        throw;
    }
    try {
        SpeichereKader();
    } catch (const IoFehler& fehler) {
        // Only the squad entry goes back: the player record is already in the file, and the list
        // has to go on matching it.
        kaderZurueck();
        wirfMitStand(fehler, QStringLiteral("Die Spielerdaten wurden gespeichert, der Kadereintrag aber nicht."));
    }
    try {
        // Comes last; if it fails, nothing is taken back, since both records are written.
        AktualisiereBildReferenz(Personenart::Spieler, aufruf.spieler, e.bildSeparat, e.bild, aufruf.bildSeparat);
    } catch (const IoFehler& fehler) {
        wirfMitStand(fehler, QStringLiteral("Spielerdaten und Kadereintrag wurden gespeichert, die Bildinformation "
                                            "aber nicht."));
    }
    return {Art::Gespeichert, QString()};
}
