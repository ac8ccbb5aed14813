#pragma once
// The controls of a pairing and its result, shared by the fixture entry, the results window of
// a matchday and the postponed-matches window: a club panel with its small crest, a goal field
// (two digits) and the marks of the details button.

#include <QFrame>
#include <QLineEdit>
#include <QString>
#include <cstdint>

class QLabel;

// The ruling mark and the mark of saved details on a details button.
inline const QString UrteilMarke = QStringLiteral("\u2639");   // a frowning face
inline const QString DetailsMarke = QStringLiteral("\u2713");  // a tick

// A club's name in a panel with the club's small crest at its right (home) or left (away) end.
class VereinsPanel : public QFrame {
    Q_OBJECT

public:
    VereinsPanel(bool wappenRechts, QWidget* eltern);

    void setzeName(const QString& name);
    QString name() const;
    // The crest of the club in the open season (nothing when it has none); none clears it.
    void setzeWappen(std::uint16_t verein);
    void leere();
    bool hatWappen() const;

private:
    QLabel* name_;
    QLabel* wappen_;
};

// A goal field: at most two digits. Enter moves on to the next control; Up and Down ask the
// owner (`hoch`, `runter`) to move to the same field of the row above or below.
class TorFeld : public QLineEdit {
    Q_OBJECT

public:
    explicit TorFeld(QWidget* eltern);

signals:
    void hoch();
    void runter();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};
