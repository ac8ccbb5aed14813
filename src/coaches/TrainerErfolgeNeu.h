#pragma once
// One success entry of a coach without its window ("Trainer Erfolge hinzufügen"): the fourteen
// title boxes with the flags they stand for, the captions of the national boxes, the checks of
// the input in their order, and the entry the input gives. Opened by the coach data change; it
// reads and writes no coach file.
//
// Two boxes stand for a pair of titles of which the year chooses one: the Champions League from
// 1993 on (before: the European Champion Clubs' Cup), the Europa League from 2010 on (before:
// the UEFA Cup). Saving an entry clears both flags of each pair and sets the one of its year,
// so a changed year moves the title instead of counting it twice, and unchecking removes it.

#include <QString>
#include <QStringList>
#include <array>

#include "core/TTrainer.h"
#include "players/Feldpruefung.h"

// The title boxes in the dialog's order: the four national ones, then the ten international
// ones, of which the last four are won without a club.
enum class ErfolgsBox {
    Meister,
    Pokalsieger,
    LigaPokal,
    Superpokal,
    Champion,
    UEFACup,
    UEFASupercup,
    EuroPokalsieger,
    Weltpokal,
    FifaKlubWM,
    Europameister,
    VEuropameister,
    Weltmeister,
    VWeltmeister,
};
inline constexpr int AnzahlErfolgsBoxen = 14;
inline constexpr int AnzahlNationaleBoxen = 4;

// The object names ("CheckBoxMeister" ...) and captions of the boxes; the national captions
// with the league country's adjective (see NationaleBoxTexte).
const char* ErfolgsBoxName(ErfolgsBox box);
QString ErfolgsBoxText(ErfolgsBox box);
// With an adjective: adjective + " Meister", " Pokalsieger", " Ligapokal", " Superpokal";
// without: "Meister ", "Pokalsieger", "Ligapokal", "Supercup".
std::array<QString, AnzahlNationaleBoxen> NationaleBoxTexte(const QString& adjektiv);

// The flag a box sets for an entry of `jahr` (the era boxes by the year compared as text).
int TitelFlag(ErfolgsBox box, const QString& jahr);

// The input of the dialog.
struct TErfolgEingaben {
    QString jahr;                              // Edit1
    QString verein;                            // ComboBox1: the club's name, "   ", empty: none chosen
    bool ausland = false;                      // CheckBoxAusland
    std::array<bool, AnzahlErfolgsBoxen> titel{};  // the boxes, in ErfolgsBox order
};

// The input an entry shows: year, its club's name (empty when the club is not in the club
// file), the abroad box, and each box from its flag (an era box from either flag of its pair).
TErfolgEingaben ErfolgsEingaben(const TTrainerErfolg& erfolg);

enum class ErfolgFeld { Edit1, ComboBox1 };

using TErfolgPruefung = TFeldPruefung<ErfolgFeld>;

// The checks in their order (the year trimmed); the first that fails gives its error text.
TErfolgPruefung PruefeErfolg(const TErfolgEingaben& e);

// After the checks: year, club (0 with the abroad box or without a club), the abroad flag and
// every title flag of a box from its state; both flags of each era pair are cleared first and
// the one of the year set. The reserved bytes stay.
void UebernimmErfolg(const TErfolgEingaben& e, TTrainerErfolg& erfolg);

// The dialog's caption: "Trainererfolge für " + the coach's name, "Trainer Erfolge hinzufügen"
// without one.
QString ErfolgsDialogTitel(const QString& trainerName);
