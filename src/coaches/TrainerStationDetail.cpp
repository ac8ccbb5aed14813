/*
 * Turns a stored station of a coach into the texts and list items of its dialog and back again. A
 * station to edit passes through StationsEingaben into a TStationEingaben; after the user's
 * changes PruefeStation judges that input and UebernimmStation writes it into the station. The
 * writing step repeats none of the checks except for a season that cannot be found, so
 * PruefeStation has to pass first. List positions and stored codes are tied together here, which
 * makes the order of the item lists part of the stored data.
 */
#include "coaches/TrainerStationDetail.h"

#include "core/DatumRoutinen.h"
#include "core/LigaRoutinen.h"
#include "core/NamenVergleich.h"
#include "core/TMannschaft.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// Position of "Trainer im Ausland" in TrainerFunktionsEintraege, counted from 0. It must stay the
// last item, because FunktionVonEintrag treats the items below it as codes of their own.
constexpr int FunktionAusland = 11;
constexpr std::uint8_t CodeAusland = 99;

const QString Anzeigemaske = QStringLiteral("TT.MM.JJJJ");
const QString Sortiermaske = QStringLiteral("JJJJMMTT");

// Two values mean no club: the empty text of a list with nothing chosen and the entry of three
// blanks.
bool vereinGewaehlt(const QString& verein) { return !verein.isEmpty() && verein != KeinVereinEintrag; }

// Text that is no number becomes 0 in toInt and is refused by the same range test as "0" or "13".
bool monatGueltig(const QString& monat) {
    const int m = monat.trimmed().toInt();
    return m >= 1 && m <= 12;
}

// "JJJJMMTT" of a date button, "JJJJMM" of a month and a year, else the year (maybe empty).
QString kodiere(const QString& datum, const QString& monat, const QString& jahr) {
    // A date chosen on the button wins over whatever stands in the month and year fields.
    if (datum != DatumKnopfLeer) return DatumUmwandeln(Sortiermaske, Anzeigemaske, datum);
    // The month is padded to two digits, so "3" and "2004" give "200403"; zeige tells the formats
    // apart by length and would not recognise "20043".
    if (IstNichtLeer(monat)) return jahr.trimmed() + QStringLiteral("%1").arg(monat.trimmed().toInt(), 2, 10, QLatin1Char('0'));
    return jahr.trimmed();
}

// Fills the date button or the month and year fields from a stored date.
void zeige(const QString& gespeichert, QString& datum, QString& monat, QString& jahr) {
    // The length alone tells the format: "2004" fills the year, "200403" gives month "03" and year
    // "2004", eight characters go to the date button. An empty text or another length leaves the
    // fields as they came in.
    switch (gespeichert.size()) {
        case 4: jahr = gespeichert; break;
        case 6:
            monat = gespeichert.mid(4, 2);
            jahr = gespeichert.left(4);
            break;
        case 8: datum = DatumUmwandeln(Anzeigemaske, Sortiermaske, gespeichert); break;
        default: break;
    }
}

}  // namespace

QStringList TrainerVereinsEintraege() {
    QStringList namen;
    for (const TMannschaft& m : Mannschaften) {
        const QString name = m.Name.q();
        if (!name.isEmpty()) namen << name;
    }
    SortiereNamen(namen);
    // Put in front only after the sorting, so that the entry for no club is the first whatever the
    // names are.
    namen.prepend(KeinVereinEintrag);
    return namen;
}

QStringList TrainerFunktionsEintraege() {
    return {QString(),
            QStringLiteral("Cheftrainer"),
            QStringLiteral("Co-Trainer "),
            QStringLiteral("Interimstrainer"),
            QStringLiteral("Teamchef"),
            QStringLiteral("Torwarttrainer"),
            QStringLiteral("Amateurtrainer"),
            QStringLiteral("Jugendtrainer"),
            QStringLiteral("Spielertrainer"),
            QStringLiteral("DFB Bundestrainer"),
            QStringLiteral("DFB-Trainer"),
            QStringLiteral("Trainer im Ausland")};
}

// The position of a reason is its stored code. New reasons belong at the end; one inserted earlier
// would give stations already saved a different reason.
QStringList TrainerAbgangsEintraege() {
    return {QStringLiteral(" "),
            QStringLiteral("Vorzeitig entlassen"),
            QStringLiteral("Vom Traineramt zurückgetreten"),
            QStringLiteral("Vertrag wurde aufgelöst"),
            QStringLiteral("Freigestellt für Trainerlehrgang"),
            QStringLiteral("Vereinsinsolvenz"),
            QStringLiteral("Beurlaubt"),
            QStringLiteral("Neue Aufgabe im Verein")};
}

std::uint8_t FunktionVonEintrag(int eintrag) {
    if (eintrag == FunktionAusland) return CodeAusland;
    if (eintrag >= 1 && eintrag < FunktionAusland) return static_cast<std::uint8_t>(eintrag);
    return 0;
}

// Codes 12 to 98 have no item and give -1, so the list shows nothing chosen; saved like that,
// FunktionVonEintrag makes the code 0.
int EintragVonFunktion(std::uint8_t funktion) {
    if (funktion > 98) return FunktionAusland;
    return funktion <= FunktionAusland ? funktion : -1;
}

std::uint8_t AbgangVonEintrag(int eintrag) {
    return eintrag >= 0 && eintrag < TrainerAbgangsEintraege().size() ? static_cast<std::uint8_t>(eintrag) : 0;
}

int EintragVonAbgang(std::uint8_t abgang) { return abgang < TrainerAbgangsEintraege().size() ? abgang : -1; }

TStationEingaben NeueStationsEingaben() {
    TStationEingaben e;
    e.verein = KeinVereinEintrag;
    e.funktion = 1;
    e.abgang = 0;
    return e;
}

TStationEingaben StationsEingaben(const TTrainerStation& station) {
    TStationEingaben e;
    const QString verein = VereinsName(station.VereinsNummer);
    // A name missing from the list leaves `verein` empty instead of three blanks, so the dialog
    // opens with no club selected.
    if (!verein.isEmpty() && TrainerVereinsEintraege().contains(verein)) e.verein = verein;
    e.funktion = EintragVonFunktion(station.Trainerfunktion);
    e.abgang = EintragVonAbgang(station.Trainerabgang);
    zeige(station.Beginn.q(), e.beginnDatum, e.beginnMonat, e.beginnJahr);
    zeige(station.Ende.q(), e.endeDatum, e.endeMonat, e.endeJahr);
    return e;
}

TStationPruefung PruefeStation(const TStationEingaben& e) {
    using F = StationFeld;
    // value() gives an empty text for item -1, so a station without a function is treated like one
    // that needs a club.
    const QString funktion = TrainerFunktionsEintraege().value(e.funktion);
    // The rule hangs on the wording of the items: "DFB Bundestrainer", "DFB-Trainer" and "Trainer
    // im Ausland" go without a club. Rewording them changes the check.
    const bool ohneVerein = funktion.contains(QStringLiteral("Ausland")) || funktion.contains(QStringLiteral("DFB"));
    if (ohneVerein && vereinGewaehlt(e.verein)) {
        return {false,
                QStringLiteral("Als Angestellter beim DFB oder Trainer im Ausland,\rdarf kein Verein ausgewählt werden."),
                F::ComboBox1};
    }
    if (!ohneVerein && !vereinGewaehlt(e.verein))
        return {false, QStringLiteral("Bitte wählen Sie einen Verein aus."), F::ComboBox1};

    const QString monatFehler = QStringLiteral("Ungültige Eingabe beim Monatswert");
    const QString jahrFehler = QStringLiteral("Bitte 4-stellige Jahreszahl eingeben.");
    const QString ohneJahr = QStringLiteral("Eingabe nicht erlaubt. Monat muß mit Jahreszahl eingeben werden.");
    const bool beginnMonat = IstNichtLeer(e.beginnMonat);
    const bool beginnJahr = IstNichtLeer(e.beginnJahr);
    if (!beginnJahr && e.beginnDatum == DatumKnopfLeer)
        return {false, QStringLiteral("Bitte geben Sie den Beginn der Trainer Tätigkeit ein."), F::RadioButton1};
    if (beginnMonat && !monatGueltig(e.beginnMonat)) return {false, monatFehler, F::Edit1};
    if (beginnJahr && e.beginnJahr.trimmed().size() != 4) return {false, jahrFehler, F::Edit2};
    // Reached without a year only when the date button is set, since the check for a missing start
    // has already returned otherwise. It catches a month left over beside a chosen date.
    if (beginnMonat && !beginnJahr) return {false, ohneJahr, F::Edit2};

    // With an end date on the button the other end fields are not looked at, as UebernimmStation
    // ignores them too. Leaving all end fields empty is allowed and means that the station has not
    // ended.
    if (e.endeDatum != DatumKnopfLeer) return {};
    const bool endeMonat = IstNichtLeer(e.endeMonat);
    const bool endeJahr = IstNichtLeer(e.endeJahr);
    if (endeMonat && !monatGueltig(e.endeMonat)) return {false, monatFehler, F::Edit3};
    if (endeJahr && e.endeJahr.trimmed().size() != 4) return {false, jahrFehler, F::Edit4};
    if (endeMonat && !endeJahr) return {false, ohneJahr, F::Edit4};
    if (IstNichtLeer(e.saison) && !SaisonGueltig(e.saison.trimmed()))
        return {false, QStringLiteral("Die eingegebene Saison ist nicht korrekt."), F::Edit5};
    return {};
}

TStationPruefung UebernimmStation(const TStationEingaben& e, TTrainerStation& station) {
    // The end is worked out completely before the first field of `station` is set; this keeps the
    // station whole when the season is not found. Date comes before season, season before month
    // and year.
    QString ende;
    if (e.endeDatum != DatumKnopfLeer) {
        ende = DatumUmwandeln(Sortiermaske, Anzeigemaske, e.endeDatum);
    } else if (IstNichtLeer(e.saison)) {
        ende = LetztesSpieltagsDatum(e.saison.trimmed());
        if (ende.isEmpty())
            return {false, QStringLiteral("Eingegebene Saison nicht gefunden."), StationFeld::Edit5};
    } else {
        // The empty date text sends kodiere straight to month and year; with both blank the end is
        // stored empty.
        ende = kodiere(DatumKnopfLeer, e.endeMonat, e.endeJahr);
    }
    station.Beginn.setQ(kodiere(e.beginnDatum, e.beginnMonat, e.beginnJahr));
    station.Ende.setQ(ende);
    station.VereinsNummer = vereinGewaehlt(e.verein) ? VereinsNummerVonName(e.verein) : 0;
    station.Trainerfunktion = FunktionVonEintrag(e.funktion);
    station.Trainerabgang = AbgangVonEintrag(e.abgang);
    return {};
}

QString StationsDialogTitel(const QString& trainerName) {
    return IstNichtLeer(trainerName) ? QStringLiteral("Trainerstation für ") + trainerName
                                     : QStringLiteral("Trainerstation");
}
