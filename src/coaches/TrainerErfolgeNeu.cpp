/*
 * Translates one success entry of a coach between its stored title flags and the check boxes of a
 * dialog. The table Boxen ties each box to its name, caption and flags, and both directions go
 * through it: ErfolgsEingaben reads an entry into dialog input, UebernimmErfolg writes the input
 * back. PruefeErfolg stands between them and has to accept the input first, because
 * UebernimmErfolg checks nothing itself.
 */
#include "coaches/TrainerErfolgeNeu.h"

#include "coaches/TrainerListen.h"
#include "coaches/TrainerStationDetail.h"
#include "core/DatumRoutinen.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

// One row of the box table. Both flags are indexes into Titel; `grenze` is the first year of the
// later era, kept as text because TitelFlag compares text.
struct BoxArt {
    const char* name;
    const char* text;
    int flag;         // the flag of the box (of the later era for an era box)
    int fruehesFlag;  // an era box: the flag before `grenze`; -1 otherwise
    const char* grenze;
};

// In ErfolgsBox order.
constexpr BoxArt Boxen[AnzahlErfolgsBoxen] = {
    {"CheckBoxMeister", "Meister ", trainertitel::Meister, -1, ""},
    {"CheckBoxPokalsieger", "Pokalsieger", trainertitel::Pokalsieger, -1, ""},
    {"CheckBoxLigaPokal", "Ligapokal", trainertitel::Ligapokal, -1, ""},
    {"CheckBoxSuperpokal", "Supercup", trainertitel::Supercup, -1, ""},
    {"CheckBoxChampion", "Champions League / Europapokal der Landesmeister", trainertitel::ChampionsLeague,
     trainertitel::Landesmeister, "1993"},
    {"CheckBoxUEFACup", "Europa League / UEFA Cup", trainertitel::EuropaLeague, trainertitel::UefaCup, "2010"},
    {"CheckBoxUEFASupercup", "UEFA Supercup", trainertitel::UefaSupercup, -1, ""},
    {"CheckBoxEuroPokalsieger", "Europapokal der Pokalsieger", trainertitel::EuropapokalPokalsieger, -1, ""},
    {"CheckBoxWeltpokal", "Weltpokal", trainertitel::Weltpokal, -1, ""},
    {"CheckBoxFifaKlubWM", "FIFA Klub WM", trainertitel::FifaKlubWm, -1, ""},
    {"CheckBoxEuropameister", "Europameister", trainertitel::Europameister, -1, ""},
    {"CheckBoxVEuropameister", "Vize Europameister", trainertitel::VizeEuropameister, -1, ""},
    {"CheckBoxWeltmeister", "Weltmeister", trainertitel::Weltmeister, -1, ""},
    {"CheckBoxVWeltmeister", "Vize Weltmeister", trainertitel::VizeWeltmeister, -1, ""},
};

// The enum value is the row number, so a new box must take the same place in ErfolgsBox and in
// Boxen.
const BoxArt& art(ErfolgsBox box) { return Boxen[static_cast<int>(box)]; }

// The test for a negative flag keeps the -1 of a box without an earlier era from indexing Titel.
bool gesetzt(const TTrainerErfolg& e, int flag) { return flag >= 0 && e.Titel[flag] == 1; }

bool vereinGewaehlt(const QString& verein) { return !verein.isEmpty() && verein != KeinVereinEintrag; }

// The boxes won without a club.
constexpr ErfolgsBox OhneVerein[] = {ErfolgsBox::Europameister, ErfolgsBox::VEuropameister, ErfolgsBox::Weltmeister,
                                     ErfolgsBox::VWeltmeister};

}  // namespace

const char* ErfolgsBoxName(ErfolgsBox box) { return art(box).name; }

QString ErfolgsBoxText(ErfolgsBox box) { return QString::fromUtf8(art(box).text); }

std::array<QString, AnzahlNationaleBoxen> NationaleBoxTexte(const QString& adjektiv) {
    if (adjektiv.isEmpty()) {
        return {ErfolgsBoxText(ErfolgsBox::Meister), ErfolgsBoxText(ErfolgsBox::Pokalsieger),
                ErfolgsBoxText(ErfolgsBox::LigaPokal), ErfolgsBoxText(ErfolgsBox::Superpokal)};
    }
    return {adjektiv + QStringLiteral(" Meister"), adjektiv + QStringLiteral(" Pokalsieger"),
            adjektiv + QStringLiteral(" Ligapokal"), adjektiv + QStringLiteral(" Superpokal")};
}

int TitelFlag(ErfolgsBox box, const QString& jahr) {
    const BoxArt& a = art(box);
    // With 1992 the Champion box gives Landesmeister, with 1993 ChampionsLeague. Comparing text
    // follows the order of the years as long as both have four digits.
    if (a.fruehesFlag >= 0 && jahr < QString::fromLatin1(a.grenze)) return a.fruehesFlag;
    return a.flag;
}

TErfolgEingaben ErfolgsEingaben(const TTrainerErfolg& erfolg) {
    TErfolgEingaben e;
    e.jahr = erfolg.Jahr.q();
    const QString verein = VereinsName(erfolg.VereinsNummer);
    // A club that the drop-down list does not offer stays empty, since the dialog could not select
    // it.
    if (!verein.isEmpty() && TrainerVereinsEintraege().contains(verein)) e.verein = verein;
    e.ausland = erfolg.Ausland == 1;
    for (int i = 0; i < AnzahlErfolgsBoxen; ++i) e.titel[i] = gesetzt(erfolg, Boxen[i].flag) || gesetzt(erfolg, Boxen[i].fruehesFlag);
    return e;
}

TErfolgPruefung PruefeErfolg(const TErfolgEingaben& e) {
    using F = ErfolgFeld;
    const QString jahr = e.jahr.trimmed();
    if (jahr.isEmpty()) return {false, QStringLiteral("Bitte geben Sie einen Jahr ein."), F::Edit1};
    if (!SaisonGueltig(jahr)) return {false, QStringLiteral("Fehlerhafte Eingabe bei Jahr."), F::Edit1};

    bool ohneVerein = e.ausland;
    for (const ErfolgsBox box : OhneVerein) ohneVerein = ohneVerein || e.titel[static_cast<int>(box)];
    const bool verein = vereinGewaehlt(e.verein);
    // Must come before the next check: ohneVerein is also true for abroad, so in the other order
    // an abroad entry with a club would get the message about world and European champions.
    if (e.ausland && verein)
        return {false, QStringLiteral("Bei Ausland Erfolg darf kein Verein ausgewählt werden."), F::ComboBox1};
    if (ohneVerein && verein)
        return {false, QStringLiteral("Bei Welt- oder Europameister darf kein Verein ausgewählt werden."), F::ComboBox1};
    if (!ohneVerein && !verein) return {false, QStringLiteral("Bitte wählen Sie einen Verein aus."), F::ComboBox1};

    bool titel = false;
    for (const bool b : e.titel) titel = titel || b;
    if (!titel) {
        return {false, QStringLiteral("Bitte wählen Sie einen Nationalen und / oder Internationalen Erfolge aus."),
                F::ComboBox1};
    }
    return {};
}

void UebernimmErfolg(const TErfolgEingaben& e, TTrainerErfolg& erfolg) {
    // Trimmed before the era is chosen: a space sorts before the digits, so " 1995" would compare
    // below "1993" and set the earlier title.
    const QString jahr = e.jahr.trimmed();
    erfolg.Jahr.setQ(jahr);
    erfolg.VereinsNummer = e.ausland || !vereinGewaehlt(e.verein) ? 0 : VereinsNummerVonName(e.verein);
    erfolg.Ausland = e.ausland ? 1 : 0;
    for (int i = 0; i < AnzahlErfolgsBoxen; ++i) {
        const BoxArt& a = Boxen[i];
        // An entry moved from 1990 to 1995 with the Champion box checked loses Landesmeister and
        // gains ChampionsLeague. Clearing inside the loop works only while no two boxes share a
        // flag; otherwise a later box would wipe an earlier result.
        erfolg.Titel[a.flag] = 0;
        if (a.fruehesFlag >= 0) erfolg.Titel[a.fruehesFlag] = 0;
        erfolg.Titel[TitelFlag(static_cast<ErfolgsBox>(i), jahr)] = e.titel[i] ? 1 : 0;
    }
}

QString ErfolgsDialogTitel(const QString& trainerName) {
    return IstNichtLeer(trainerName) ? QStringLiteral("Trainererfolge für ") + trainerName
                                     : QStringLiteral("Trainer Erfolge hinzufügen");
}
