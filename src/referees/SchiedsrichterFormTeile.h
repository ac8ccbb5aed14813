#pragma once
// Controls the referee editors share: Enter that moves on as Tab does, the date buttons with
// the date dialog, the remark field and the referee's picture.

#include <QObject>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QWidget;

namespace schiri {

// Installed on a control, Enter moves to the next control as Tab does.
class EnterAlsTab : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// A radio button that serves as the button of a date: caption "Datum", never shown checked,
// a tab stop of its own.
QRadioButton* DatumsKnopf(QWidget* eltern, const QString& objektName);

// The date dialog for a date button, captioned `titel`, its first header line from first name
// and name, preset with the button's date. After OK the caption becomes the confirmed date, or
// "Datum" when none was confirmed; without OK nothing changes.
void WaehleDatum(QWidget* eltern, QRadioButton* knopf, const QString& titel, const QString& vorname,
                 const QString& name);

// A remark field that takes at most the 200 characters the record stores.
QPlainTextEdit* BemerkungsFeld(QWidget* eltern);

// The referee's picture box: a fixed place in font units, the picture stretched into it.
QLabel* BildFeld(QWidget* eltern);
// Shows the picture of the picture name in the box, or hides it when there is none.
void ZeigeBild(QLabel* bild, const QString& bildname);

}  // namespace schiri
