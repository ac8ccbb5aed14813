#pragma once
// The window "Vereinsdaten Ändern": corrects a club's name and crests in the league's club
// file. Opened from the menu it stays open for further clubs; with a preset club (the global
// club search) it edits that club alone and closes after saving.

#include <QDialog>
#include <QString>

#include "platform/ErstesZeigen.h"

class QComboBox;
class QLineEdit;

class TMannschaftdatenAendern : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TMannschaftdatenAendern(QWidget* eltern = nullptr);

    // The club to edit, set before the window is shown; empty: any club of the list.
    QString VorgabeVerein;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FuelleListe();
    void FormActivate();
    void ComboBox1Change();
    void AuswahlButtonClick(QLineEdit* feld);
    void SpeichernButtonClick();
    void leereFelder();

    QComboBox* vereine_;
    QLineEdit* edits_[4];
};
