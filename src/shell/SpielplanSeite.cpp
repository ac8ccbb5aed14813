/*
 * Holds one matchday while it is being edited and writes it to the season only in
 * `SpieltagUebernehmen`. A page starts with `SetzeSpieltag` and `SeiteLeeren`, followed by
 * `NeueSeite` for a fresh matchday or `SpieltagLaden` for a stored one. Placing clubs moves names
 * between `liste_` and the slots, where `belegt_` decides whether a slot accepts a club and
 * `slotName_` what it shows. Slots and rows count from 1, index 0 staying unused, and row r owns
 * slots 2r - 1 and 2r. Dates are kept as shown on the buttons and converted to TTMMJJJJ for
 * storing.
 */
#include "shell/SpielplanSeite.h"

#include <algorithm>
#include <memory>

#include "core/DatumRoutinen.h"
#include "core/NamenVergleich.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Meldungen.h"

namespace {

const QString AchtLeer = QStringLiteral("        ");

QString AlsAnzeige(const QString& ttmmjjjj) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), ttmmjjjj);
}

QString AlsSpeicher(const QString& anzeige) {
    return DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), anzeige);
}

// A date button without a date can be blank or read `DatumKnopfText`, so both have to count as
// none.
bool OhneDatum(const QString& text) { return text.trimmed().isEmpty() || text == DatumKnopfText; }

// 0 stands for no usable number: text that is none, values below 1 and values that do not fit 16
// bits.
std::uint16_t ZahlAus(const QString& text) {
    const std::optional<int> zahl = GanzzahlAusText(text);
    return zahl && *zahl > 0 && *zahl <= 0xFFFF ? static_cast<std::uint16_t>(*zahl) : 0;
}

}  // namespace

SpielplanSeite::SpielplanSeite() {
    n_ = std::min<int>(Slots, std::max(SaisonDaten.AnzahlVereine, SaisonDaten.ZweiteVereinsanzahl));
    zeilenMitDatum_ = std::min<int>(Zeilen, SaisonDaten.SpieleProSpieltag);
    if (n_ % 2 == 1) zeilenMitDatum_ = std::max(0, zeilenMitDatum_ - 1);
    // 18 clubs give 17 matchdays. 17 clubs also give 17, as one club is idle each time, and with 9
    // matches per matchday only rows 1 to 8 have a date of their own. A double round makes 68 of
    // the 17.
    kapazitaet_ = n_ % 2 == 0 ? n_ - 1 : n_;
    if (SaisonDaten.Doppelrunde == 'J') kapazitaet_ *= 4;
}

int SpielplanSeite::ErsterFreierSpieltag() {
    const int spieltage = std::min<int>(46, SaisonDaten.AnzahlSpieltage);
    for (int md = 1; md <= spieltage; ++md) {
        if (Spieltage[md].Spieltagnummer == 0) return md;
    }
    return 0;
}

void SpielplanSeite::SeiteLeeren() {
    geaendert_ = false;
    belegt_.fill(false);
    liste_.clear();
    slotName_.fill(QString());
    for (Zeile& z : zeilen_) {
        // The match number outlives the reset; `SpielNummernVergeben` or `SpieltagLaden` replaces
        // it for the rows they fill.
        const std::uint16_t nummer = z.spielNummer;
        z = Zeile{};
        z.spielNummer = nummer;
        z.datum = DatumKnopfText;
        z.uhrzeit = QStringLiteral("Uhrzeit");
    }
    spieltagDatum_ = DatumKnopfText;
}

// Relies on `SeiteLeeren` having run: the names are appended to `liste_`, so a list left over
// would offer clubs twice. With a first half of 17, matchday 18 is the first one mirrored, and
// there the list stays empty because all clubs come from the source matchday.
void SpielplanSeite::NeueSeite() {
    if (spieltag_ > kapazitaet_) {
        RueckrundeSpiegeln();
        return;
    }
    for (int i = 1; i <= n_; ++i) liste_.append(VereinsName(SaisonDaten.VereinsNummern[i]));
    SortiereNamen(liste_);
    SpielNummernVergeben();
}

void SpielplanSeite::SpielNummernVergeben() {
    std::uint16_t hoechste = 0;
    const int spieltage = std::min<int>(46, SaisonDaten.AnzahlSpieltage);
    for (int md = 1; md <= spieltage; ++md) {
        // Matchdays without fixtures do not count towards the highest number.
        if (Spieltage[md].Spieltagnummer == 0) continue;
        for (int r = 1; r <= Zeilen; ++r) hoechste = std::max(hoechste, Spieltage[md].Paarungen[r].Spielnummer);
    }
    const int spiele = std::min<int>(Zeilen, SaisonDaten.SpieleProSpieltag);
    // With 27 as the highest number and 9 matches, rows 1 to 9 get 28 to 36.
    for (int r = 1; r <= spiele; ++r) zeilen_[r].spielNummer = static_cast<std::uint16_t>(hoechste + r);
}

void SpielplanSeite::RueckrundeSpiegeln() {
    const int quelle = spieltag_ - kapazitaet_;
    // Comes before the range check, so the rows are numbered even when there is no source matchday
    // to mirror.
    SpielNummernVergeben();
    if (quelle < 1 || quelle > 46) return;
    const TSpieltag& tag = Spieltage[quelle];
    for (int r = 1; r <= Zeilen; ++r) {
        const std::uint16_t vereine[2] = {tag.Paarungen[r].HeimVerein, tag.Paarungen[r].GastVerein};
        for (int seite = 0; seite < 2; ++seite) {
            const QString name = VereinsName(vereine[seite]);
            // A missing home club ends the row at once, so its away club is not placed either.
            if (vereine[seite] == 0 || name.isEmpty()) break;
            // The home club of row 3 moves to slot 6 and the away club to slot 5.
            int slot = seite == 0 ? 2 * r : 2 * r - 1;
            // For an odd count the last row holds just the idle club: with 17 clubs, row 9 would
            // put it into slot 18, so it goes back to slot 17.
            if (n_ % 2 == 1 && slot > n_) slot = n_;
            zeigeVerein(slot, name);
        }
    }
    for (int r = 1; r <= Zeilen; ++r) {
        zeilen_[r].datumAktiv = true;
        zeilen_[r].zusatzAktiv = true;
    }
}

void SpielplanSeite::SpieltagLaden() {
    // Marks blank slots as taken too, so `SetzeAusListe` and `VerschiebeSlot` refuse every target
    // on a loaded page until `ZurueckInListe` has freed one.
    belegt_.fill(true);
    if (spieltag_ < 1 || spieltag_ > 46) return;
    const TSpieltag& tag = Spieltage[spieltag_];
    spieltagDatum_ = AlsAnzeige(tag.Datum.q());
    if (spieltagDatum_.isEmpty()) spieltagDatum_ = DatumKnopfText;
    for (int r = 1; r <= Zeilen; ++r) {
        const TSpielpaarung& p = tag.Paarungen[r];
        slotName_[2 * r - 1] = VereinsName(p.HeimVerein).trimmed();
        slotName_[2 * r] = VereinsName(p.GastVerein).trimmed();
        Zeile& z = zeilen_[r];
        z.spielNummer = p.Spielnummer;
        z.uhrzeit = SpielplanZusatz.AnstossText(p.Spielnummer);
        z.uhrzeitAktiv = true;
        z.datum = p.Datum.empty() ? QString() : AlsAnzeige(p.Datum.q());
        z.datumAktiv = true;
        z.zusatzAktiv = true;
        z.zusatzOk = false;
    }
}

QString SpielplanSeite::SlotText(int slot) const {
    if (slotName_[slot].isEmpty()) return {};
    return slot % 2 == 1 ? slotName_[slot] + AchtLeer : AchtLeer + slotName_[slot];
}

// Keeps the name trimmed, because `ZurueckInListe` finds the club by comparing trimmed names.
void SpielplanSeite::zeigeVerein(int slot, const QString& name) {
    slotName_[slot] = name.trimmed();
    belegt_[slot] = true;
}

void SpielplanSeite::leereSlot(int slot) {
    slotName_[slot].clear();
    belegt_[slot] = false;
}

// Only switches buttons on, once both slots of the row are taken; switching them off is left to
// the methods that empty a slot.
void SpielplanSeite::zeileAktivieren(int zeile) {
    if (belegt_[2 * zeile - 1] && belegt_[2 * zeile]) {
        zeilen_[zeile].datumAktiv = true;
        zeilen_[zeile].zusatzAktiv = true;
    }
}

bool SpielplanSeite::SetzeAusListe(int slot, const QString& name) {
    if (slot < 1 || slot > n_ || belegt_[slot]) return false;
    const qsizetype i = liste_.indexOf(name);
    if (i < 0) return false;
    zeigeVerein(slot, name);
    // Removed only after the slot has its copy, since `name` may refer to an element of `liste_`
    // itself.
    liste_.removeAt(i);
    geaendert_ = true;
    zeileAktivieren((slot + 1) / 2);
    return true;
}

bool SpielplanSeite::VerschiebeSlot(int von, int nach) {
    if (von < 1 || von > n_ || nach < 1 || nach > n_ || von == nach) return false;
    if (belegt_[nach] || slotName_[von].isEmpty()) return false;
    zeigeVerein(nach, slotName_[von]);
    leereSlot(von);
    geaendert_ = true;
    const int quellZeile = (von + 1) / 2;
    // The source row loses its date only when both slots are empty; a move within a row, such as
    // slot 5 to 6, keeps it.
    if (!belegt_[2 * quellZeile - 1] && !belegt_[2 * quellZeile]) {
        zeilen_[quellZeile].datumAktiv = false;
        zeilen_[quellZeile].datum.clear();
    }
    zeileAktivieren((nach + 1) / 2);
    return true;
}

bool SpielplanSeite::ZurueckInListe(int slot) {
    if (slot < 1 || slot > n_) return false;
    // A copy, as `leereSlot` clears the slot before the name goes into the list.
    const QString name = slotName_[slot];
    if (name.isEmpty()) return false;
    bool gefunden = false;
    // The slots hold names and no numbers, so the club is looked up by name among the first n of
    // the season; any other name stays where it is.
    for (int i = 1; i <= n_ && !gefunden; ++i) {
        gefunden = VereinsName(SaisonDaten.VereinsNummern[i]).trimmed() == name;
    }
    if (!gefunden) return false;
    leereSlot(slot);
    liste_.append(name);
    SortiereNamen(liste_);
    geaendert_ = true;
    const int r = (slot + 1) / 2;
    Zeile& z = zeilen_[r];
    // One missing club is enough to disable the row's buttons, but the date survives as long as
    // the other club is still there.
    z.datumAktiv = false;
    z.zusatzAktiv = false;
    z.uhrzeitAktiv = false;
    if (!belegt_[2 * r - 1] && !belegt_[2 * r]) z.datum.clear();
    z.uhrzeit.clear();
    z.zusatzOk = false;
    return true;
}

SpielplanSeite::DatumVorgabe SpielplanSeite::Datumsvorgabe(int knopf, const QString& ligaKopf,
                                                           const QString& spieltagKopf) const {
    DatumVorgabe v;
    const QString saison = SaisonDaten.Saison.q();
    if (knopf == 0) {
        if (!OhneDatum(spieltagDatum_)) v.datum = spieltagDatum_;
        v.kopf1 = ligaKopf;
        v.kopf2 = spieltagKopf;
        v.vorgabeJahr = ZahlAus(saison.left(4));
        // Characters 5 to 8 of the stored TTMMJJJJ are the year, so after the turn of the year the
        // picker opens in the year of the matchday before.
        if (spieltag_ > 1 && spieltag_ <= 46) {
            // A matchday before without a date gives no year: the season's first year then.
            const std::uint16_t jahr = ZahlAus(Spieltage[spieltag_ - 1].Datum.q().mid(4, 4));
            if (jahr != 0) v.vorgabeJahr = jahr;
        }
        return v;
    }
    const Zeile& z = zeilen_[knopf];
    if (!OhneDatum(z.datum)) {
        v.datum = z.datum;
    } else if (!OhneDatum(spieltagDatum_)) {
        v.datum = spieltagDatum_;
    }
    v.kopf1 = ligaKopf;
    v.kopf2 = slotName_[2 * knopf - 1] + QStringLiteral(" - ") + slotName_[2 * knopf];
    v.vorgabeJahr = ZahlAus(saison.left(2));
    return v;
}

void SpielplanSeite::DatumUebernehmen(int knopf, const std::optional<QString>& datum) {
    geaendert_ = true;
    if (knopf != 0) {
        zeilen_[knopf].datum = datum.value_or(QString());
        return;
    }
    // Must be read before the new date overwrites it, as the loop below uses it to tell which rows
    // followed the old matchday date.
    const QString vorher = OhneDatum(spieltagDatum_) ? QString() : spieltagDatum_;
    spieltagDatum_ = datum.value_or(DatumKnopfText);
    // Up to the current matchday the rows keep their dates when the matchday date changes.
    if (spieltag_ <= SaisonDaten.AktuellerSpieltag) return;
    for (int r = 1; r <= Zeilen; ++r) {
        // A row with a different date of its own is left alone, and a blank row follows when the
        // matchday had no date. A row still reading `DatumKnopfText` does not match; it takes the
        // matchday date on storing.
        if (zeilen_[r].datum == vorher) zeilen_[r].datum = datum.value_or(QString());
    }
}

QString SpielplanSeite::ZusatzDatum(int zeile) const {
    if (!OhneDatum(zeilen_[zeile].datum)) return AlsSpeicher(zeilen_[zeile].datum);
    if (!OhneDatum(spieltagDatum_)) return AlsSpeicher(spieltagDatum_);
    return {};
}

void SpielplanSeite::ZusatzUebernommen(int zeile, const QString& datum) {
    geaendert_ = true;
    Zeile& z = zeilen_[zeile];
    z.zusatzOk = true;
    z.datum = datum.trimmed().isEmpty() ? QString() : AlsAnzeige(datum);
    // Read again from the extras store, where the kick-off time is looked up by match number.
    z.uhrzeit = SpielplanZusatz.AnstossText(z.spielNummer);
    z.uhrzeitAktiv = true;
}

// Number 0 means that no match is stored in the row yet, so its clubs are free. Otherwise status 1
// or 2 or an entry found by `SucheSpielIndex` fixes them; the position found is not needed.
bool SpielplanSeite::istFestgelegt(int spieltag, int zeile) {
    const TSpielpaarung& p = Spieltage[spieltag].Paarungen[zeile];
    if (p.Spielnummer == 0) return false;
    if (p.Spielstatus == 1 || p.Spielstatus == 2) return true;
    int position = 0;
    return SucheSpielIndex(p.Spielnummer, position);
}

bool SpielplanSeite::SpieltagUebernehmen() {
    if (OhneDatum(spieltagDatum_)) {
        meldung::fehler(QStringLiteral("Es wurde kein Datum für den Spieltag eingegeben."));
        return false;
    }
    if (!liste_.isEmpty()) {
        meldung::fehler(QStringLiteral("Bitte vervollständigen Sie den Spielplan für den Spieltag"));
        return false;
    }
    if (spieltag_ < 1 || spieltag_ > 46) return false;
    std::array<std::uint16_t, Slots + 1> verein{};
    // The stored matchday needs club numbers, so the names are resolved once here for both the
    // check and the storing below.
    for (int slot = 1; slot <= Slots; ++slot) {
        if (!slotName_[slot].isEmpty()) verein[slot] = VereinsNummerVonName(slotName_[slot]);
    }
    TSpieltag& tag = Spieltage[spieltag_];
    // A played, annulled or detailed match keeps its clubs: its result belongs to them.
    for (int r = 1; r <= Zeilen; ++r) {
        const TSpielpaarung& p = tag.Paarungen[r];
        // An empty slot counts as unchanged, since the storing loop skips it and leaves the stored
        // club in place.
        const std::uint16_t heim = slotName_[2 * r - 1].isEmpty() ? p.HeimVerein : verein[2 * r - 1];
        const std::uint16_t gast = slotName_[2 * r].isEmpty() ? p.GastVerein : verein[2 * r];
        if ((heim != p.HeimVerein || gast != p.GastVerein) && istFestgelegt(spieltag_, r)) {
            meldung::fehler(QStringLiteral("Die Spielpaarung in Zeile %1 wurde bereits gespielt, annulliert "
                                           "oder hat Spieldetails.\rIhre Mannschaften können nicht geändert werden.")
                                .arg(r));
            return false;
        }
    }

    // The state before the first write, which `BucheVerlegteSpiele` needs at the end; it therefore
    // has to be copied before `tag` is changed.
    const auto vorher = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
    // From here on `ErsterFreierSpieltag` and `SpielNummernVergeben` treat the matchday as having
    // fixtures.
    tag.Spieltagnummer = static_cast<std::uint8_t>(spieltag_);
    const QString spieltagDatum = AlsSpeicher(spieltagDatum_);
    tag.Datum.setQ(spieltagDatum);
    QString vorigesDatum = spieltagDatum;
    for (int slot = 1; slot <= Slots; ++slot) {
        if (slotName_[slot].isEmpty()) continue;
        const int r = (slot + 1) / 2;
        TSpielpaarung& p = tag.Paarungen[r];
        // Even slots only add the away club; number and date of the row are handled with its home
        // slot.
        if (slot % 2 == 0) {
            p.GastVerein = verein[slot];
            continue;
        }
        // A number already stored is kept, because extras and match details are found by it.
        if (p.Spielnummer == 0) p.Spielnummer = zeilen_[r].spielNummer;
        p.HeimVerein = verein[slot];
        QString datum;
        if (r > zeilenMitDatum_) {
            // A row without a date of its own takes that of the last home slot stored before it:
            // with 17 clubs and 9 rows, row 9 gets the date of row 8.
            datum = vorigesDatum;
        } else {
            datum = OhneDatum(zeilen_[r].datum) ? spieltagDatum : AlsSpeicher(zeilen_[r].datum);
        }
        p.Datum.setQ(datum);
        vorigesDatum = datum;
    }

    for (int i = 1; i <= Slots; ++i) {
        const std::uint16_t zurueckgezogen = SaisonDaten.VereinsNummern[i];
        if (SaisonDaten.VereinsStatus[i] != 'R' || zurueckgezogen == 0) continue;
        for (int r = 1; r <= Zeilen; ++r) {
            TSpielpaarung& p = tag.Paarungen[r];
            if (p.HeimVerein == zurueckgezogen || p.GastVerein == zurueckgezogen) {
                p.Spielstatus = 2;
                // One match is enough, as the search for this club ends with the first row that
                // names it.
                break;
            }
        }
    }

    const int spiele = std::min<int>(Zeilen, SaisonDaten.SpieleProSpieltag);
    for (int r = 1; r <= spiele; ++r) {
        const TSpielpaarung& p = tag.Paarungen[r];
        if (p.HeimVerein == 0 || p.Spielnummer == 0) continue;
        TSpielplanZusatzEintrag eintrag = SpielplanZusatz.Eintrag(p.Spielnummer);
        // A venue already entered takes precedence over the home club's default.
        if (!eintrag.Spielort.empty()) continue;
        const QString ort = SpielplanZusatz.StandardOrt(p.HeimVerein).left(50);
        if (ort.trimmed().isEmpty()) continue;
        eintrag.SpielNummer = p.Spielnummer;
        eintrag.Spieltag = static_cast<std::uint8_t>(spieltag_);
        eintrag.HeimVerein = p.HeimVerein;
        eintrag.Spielort.setQ(ort);
        SpielplanZusatz.Speichern(eintrag);
    }
    // A match with details on another date counts for its coaches and among the cards there.
    BucheVerlegteSpiele(*vorher);
    // `geaendert_` is not touched by storing; `SetzeGeaendert` resets it.
    return true;
}
