#pragma once
// The window "Neuer Verein": adds one club to the club file of the current league and closes
// with OK once it is stored.

#include <QDialog>
#include <QString>

#include "platform/ErstesZeigen.h"

class Ansichtskopf;
class QLineEdit;

class TMannschaftNeu : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TMannschaftNeu(QWidget* eltern = nullptr);

    // The name of the club added (after OK).
    QString Vereinsname() const { return vereinsname_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FormActivate();
    void AuswahlButtonClick();
    void OkButtonClick();
    void trimmeFelder();

    Ansichtskopf* ligaKopf_;
    QLineEdit* name_;
    QLineEdit* wappen_;
    QString vereinsname_;
};
