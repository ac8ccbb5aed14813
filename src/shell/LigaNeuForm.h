#pragma once
// The window "Neue Liga": appends a new league to the league index. Closes with OK after the
// league was stored.

#include "shell/LigaFormular.h"

class TLigaNeu : public LigaFormular {
    Q_OBJECT

public:
    explicit TLigaNeu(QWidget* eltern = nullptr);

private:
    void ComboBox1Change();
    void FlaggenImageDblClick() override;
    void SpeichernButtonClick();
};
