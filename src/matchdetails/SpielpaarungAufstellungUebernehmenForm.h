#pragma once
// Copying a line-up from another match ("Aufstellung für " + club + " übernehmen"): the editor
// hands it the club and the current match; it lists the club's matches with a stored line-up of
// the club, and "Uebernehmen" closes with OK and answers the chosen line-up, turned to the club's
// side. The league context is pushed while the dialog is open and popped when it closes.

#include <QDialog>
#include <optional>

#include "matchdetails/AufstellungUebernahme.h"
#include "platform/ErstesZeigen.h"

class QComboBox;
class QPushButton;

class TSpielpaarungAufstellungUebernehmen : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSpielpaarungAufstellungUebernehmen(QWidget* eltern = nullptr);

    void SetzeAufruf(const AufstellungUebernahmeAufruf& aufruf) { logik_.SetzeAufruf(aufruf); }
    // The chosen line-up once the dialog closed with OK; none otherwise.
    const std::optional<AufstellungUebernahmeAntwort>& Antwort() const { return antwort_; }

    void done(int ergebnis) override;

private:
    void FormActivate();
    void UebernehmenButtonClick();

    TAufstellungUebernahme logik_;
    std::optional<AufstellungUebernahmeAntwort> antwort_;
    QComboBox* paarungen_;
    QPushButton* uebernehmen_;
};
