#pragma once
// The wait box: a small window with one centred message. The caller creates it, shows it
// with `ZeigeSofort` (which paints it before returning), does its long work and destroys it.

#include <QDialog>

class QLabel;

class TNachrichtenBox1 : public QDialog {
    Q_OBJECT

public:
    explicit TNachrichtenBox1(QWidget* eltern = nullptr);

    // "\r" in the text is a line break.
    void SetzeText(const QString& text);
    // Shows the box without waiting and paints it at once.
    void ZeigeSofort();

private:
    QLabel* text_;
};
