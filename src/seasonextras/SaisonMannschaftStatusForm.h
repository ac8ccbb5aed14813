#pragma once
// The dialog "Saison Mannschaftsstatus": champion, cup winner, promoted and relegated clubs of
// the open season, written as the status letters of the season record.

#include <QDialog>
#include <array>

#include "seasonextras/Mannschaftsstatus.h"

class QComboBox;
class QLabel;

class TSaisonMannschaftStatus : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonMannschaftStatus(QWidget* eltern = nullptr);

private:
    void ComboBoxClick(int tag);
    void OkButtonClick();
    TStatusAuswahl Auswahl() const;

    std::array<QComboBox*, StatusListen + 1> listen_{};  // by tag, 1 to 14
    std::array<QLabel*, StatusListen + 1> wappen_{};
};
