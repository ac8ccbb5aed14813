#pragma once
// The program's splash window at start and its about window (Help > "&Info"): a panel with
// the program's name, its slogan, the version and a picture.

#include <QDialog>

class QFrame;
class Knopfleiste;

class TInfo : public QDialog {
    Q_OBJECT

public:
    explicit TInfo(QWidget* eltern = nullptr);

    // As splash: borderless with a raised panel, no OK button; shown without waiting and
    // painted at once. The caller closes it.
    void ZeigeAlsSplash();
    // As about window: a dialog frame, a lowered panel and the OK button below it; modal.
    int ZeigeAlsInfo();
    // The about window's look without showing it.
    void RichteAlsInfoEin();

private:
    QFrame* panel_;
    Knopfleiste* knoepfe_;
};
