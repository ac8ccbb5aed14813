#pragma once
// Copying a line-up from another match ("Aufstellung für " + club + " übernehmen"): lists the
// club's matches with a stored line-up of the club; "Uebernehmen" places the chosen line-up
// into the global line-up records, turned to the club's side, and closes with OK. The league
// context is pushed while the dialog is open and popped when it closes.

#include <QDialog>
#include <cstdint>

#include "matchdetails/AufstellungUebernahme.h"

class QComboBox;
class QPushButton;

class TSpielpaarungAufstellungUebernehmen : public QDialog {
    Q_OBJECT

public:
    explicit TSpielpaarungAufstellungUebernehmen(QWidget* eltern = nullptr);

    void SetzeVereinsName(const QString& name) { vereinsName_ = name; }
    void SetzeVereinsNummer(std::uint16_t nummer) { logik_.VereinsNummer = nummer; }
    void SetzeVereinsNummern(std::uint16_t heim, std::uint16_t gast);
    void SetzeRelegationsSpiel(const TRelegationsspielDaten& spiel) { logik_.RelegationsSpiel = spiel; }

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void UebernehmenButtonClick();

    TAufstellungUebernahme logik_;
    QString vereinsName_;
    bool aktiviert_ = false;
    QComboBox* paarungen_;
    QPushButton* uebernehmen_;
};
