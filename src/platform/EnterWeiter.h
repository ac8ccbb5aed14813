#pragma once
// Return and Enter in an input field move the focus on to the next control, as Tab does, instead
// of pressing the dialog's default button:
//
//     new EnterWeiter(this, {name_, vorname_, geburtsdatum_});
//
// The focus moves within `bereich` as its focusNextChild moves it (for a window or a panel of
// one, the window's tab order). A field's own key handling still sees every other key.

#include <QObject>
#include <initializer_list>

class QWidget;

class EnterWeiter : public QObject {
    Q_OBJECT

public:
    // Watches `felder`; belongs to `bereich`.
    explicit EnterWeiter(QWidget* bereich, std::initializer_list<QWidget*> felder = {});
    // Watches one more field.
    void beobachte(QWidget* feld);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QWidget* bereich_;
};
