#pragma once
// The window "Saison Restprogramm anzeigen": the remaining programme of up to eight clubs of the
// open season side by side, each with its crest and table position; printable and exportable.

#include <QDialog>
#include <array>
#include <vector>

#include "core/TTabellenSaetze.h"
#include "platform/ErstesZeigen.h"
#include "results/Restprogramm.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class TSaisonRestprogramm : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    static constexpr int Plaetze = 8;

    explicit TSaisonRestprogramm(QWidget* eltern = nullptr);

    // The slots as the printout (`furExport` false: table texts only where shown) or the
    // export (the table label's text whether shown or not) sees them.
    TRestprogrammSlots Slots(bool fuerExport) const;

private:
    void Initialisieren();
    void VereinGewaehlt(int slot);
    void DruckenClick();

    std::vector<TTabellenZeile> tabelle_;
    QLabel* label1_;
    QLabel* flagge_;
    QWidget* flaggenPanel_;
    std::array<QLabel*, Plaetze> wappen_{};
    std::array<QLabel*, Plaetze> tabInfo_{};
    std::array<QComboBox*, Plaetze> vereine_{};
    std::array<QListWidget*, Plaetze> listen_{};
    QPushButton* drucken_;
};
