#pragma once
// The window "Liga Ändern": changes a league of the league index in place. It stays open after
// each save and is closed with its cancel button.

#include "shell/LigaFormular.h"

class QCheckBox;

class TLigaAendern : public LigaFormular {
    Q_OBJECT

public:
    explicit TLigaAendern(QWidget* eltern = nullptr);

private:
    void ComboBox1Click();
    void CheckBox3Click();
    void FlaggenImageDblClick() override;
    void SpeichernButtonClick();
    void FormularZuruecksetzen();
    void fuelleLigen();

    QComboBox* ligen_;
    QCheckBox* unterdruecken_;
};
