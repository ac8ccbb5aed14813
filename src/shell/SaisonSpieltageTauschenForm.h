#pragma once
// The window "Spieltage tauschen": the matches of two matchdays of the open season change
// places. The window stays open after a swap.

#include <QDialog>

class QLineEdit;

class TSaisonSpieltageTauschen : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonSpieltageTauschen(QWidget* eltern = nullptr);

private:
    void OkButtonClick();

    QLineEdit* edit1_;
    QLineEdit* edit2_;
};
