#pragma once
// Input fields that take only some characters: a printable character typed that `erlaubt`
// refuses is dropped; Backspace, the cursor and the function keys pass.
//
//     new Zeichenfilter(this, {edit3_, edit4_}, [](QChar c) { return c.isDigit() || c == u'X'; });

#include <QChar>
#include <QObject>
#include <functional>
#include <initializer_list>

class QWidget;

class Zeichenfilter : public QObject {
    Q_OBJECT

public:
    // Watches `felder`; belongs to `eltern`.
    Zeichenfilter(QObject* eltern, std::initializer_list<QWidget*> felder, std::function<bool(QChar)> erlaubt);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    std::function<bool(QChar)> erlaubt_;
};
