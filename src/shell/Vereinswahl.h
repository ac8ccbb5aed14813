#pragma once
// The chooser of a club of the open season: the list `ComboBox1` and beside it the club's crest
// `WappenImage`, hidden until a club with a crest in the season is chosen. The caller lays the
// two out, fills the list and reads the choice:
//
//     std::tie(vereine_, wappen_) = Vereinswahl(gruppe, {.inhaltZeichen = 30});
//     ...
//     ZeigeSaisonWappen(wappen_, VereinsNummerVonName(vereine_->currentText()), 2.5);

#include <cstdint>
#include <tuple>
#include <utility>

class QComboBox;
class QLabel;
class QWidget;

struct VereinswahlArt {
    int inhaltZeichen = 0;  // the list fits names of this many characters (its minimum contents length); 0: any
    int breiteZeichen = 0;  // the list is at least this many average characters wide; 0: no minimum
};

// The list and the hidden crest in `eltern`, in this order.
std::pair<QComboBox*, QLabel*> Vereinswahl(QWidget* eltern, const VereinswahlArt& art);

// The club's crest of the open season (its file below WappenPfad, named as stored) in `wappen`,
// `zeilen` lines of its font high (0: as drawn); hidden when the club has none or its file cannot
// be read.
void ZeigeSaisonWappen(QLabel* wappen, std::uint16_t verein, double zeilen = 0);
// The same crest as drawn, its file found in any letter case of its name; the label keeps its
// last picture while it is hidden.
void ZeigeVereinsWappen(QLabel* wappen, std::uint16_t verein);
// The same, scaled to fit a box `zeichen` average characters of the label's font wide and
// `zeilen` lines high.
void ZeigeVereinsWappen(QLabel* wappen, std::uint16_t verein, int zeichen, int zeilen);
