#pragma once
// The keyboard side of a choice of one of many buttons laid out in rows and columns (the day
// and month panels of the date picker, the matchday buttons): the arrow keys move the focus by
// column (left, right, in reading order) and by row (up, down, in the same column), skipping
// what is disabled or hidden; Enter, Return or Space chooses the focused one. The whole choice
// is one Tab stop: the focused button, or else the chosen or the first usable one.
//
//     auto* wahl = new Tastenwahl(this);
//     for (int t = 1; t <= 31; ++t) wahl->fuegeHinzu(panel[t], (t - 1) / 8, (t - 1) % 8);
//
// Buttons are chosen with click(); other widgets with the function given to fuegeHinzu. The
// widgets show their focus themselves (ZeichneFokusRahmen).

#include <QObject>
#include <functional>
#include <vector>

class QPainter;
class QWidget;

class Tastenwahl : public QObject {
    Q_OBJECT

public:
    explicit Tastenwahl(QObject* eltern = nullptr);

    // Adds `w` at row `zeile`, column `spalte`. `waehlen` chooses it (empty for a button).
    void fuegeHinzu(QWidget* w, int zeile, int spalte, std::function<void()> waehlen = {});

    // The one that is the Tab stop (and gets the focus when the choice is entered).
    void setzeTabStopp(QWidget* w);
    QWidget* tabStopp() const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Eintrag {
        QWidget* w;
        int zeile;
        int spalte;
        std::function<void()> waehlen;
    };

    int index(const QObject* w) const;
    bool benutzbar(int i) const;
    // The usable entry the key leads to from entry `von`; `von` itself when there is none.
    int ziel(int von, int taste) const;
    void ordneTabStopp();

    std::vector<Eintrag> eintraege_;
    int tabStopp_ = -1;
};

// The focus mark of a chooser's button: a frame in the highlight colour inside its edge.
void ZeichneFokusRahmen(QWidget* w, QPainter& p);
