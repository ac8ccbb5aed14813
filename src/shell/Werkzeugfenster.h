#pragma once
// The frame of the small tool windows that offer the ways a person gets into a file ("Spielerkader
// erweitern", "Neue Trainer", "Schiedsrichter"): one row of picture buttons that the arrow keys
// move between and Enter presses, F1 for the window's help, the first show that places the window
// and focuses its first button, and the place over the button of the opener that opened it. A
// window adds its buttons, what they open and where exactly it sits:
//
//     TXxxErweitern::TXxxErweitern(QWidget* eltern)
//         : TWerkzeugfenster(eltern, QStringLiteral("XxxErweitern"), QStringLiteral("Xxx"), hilfe::Xxx) {
//         neu_ = NeuerKnopf("NeuButton", QIcon(QStringLiteral(":/knoepfe/neu.png")), QStringLiteral("Neu"));
//         SchliesseReihe();
//     }

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>

class QAbstractButton;
class QIcon;
class QHBoxLayout;
class QToolButton;
class Tastenwahl;

class TWerkzeugfenster : public QDialog {
    Q_OBJECT

protected:
    TWerkzeugfenster(QWidget* eltern, const QString& objektName, const QString& titel, int hilfeKontext);

    void showEvent(QShowEvent* ereignis) override;
    // Runs once, before the window is first shown.
    virtual void FormActivate() = 0;

    // A picture button at the end of the row, `hinweis` its tool tip and accessible name.
    QToolButton* NeuerKnopf(const char* name, const QIcon& bild, const QString& hinweis);
    // Ends the row after its last button.
    void SchliesseReihe();

    // The owner's focused button, the one that opened the window; none when it has none in view.
    const QAbstractButton* Ausloeser() const;
    // The window stands with its frame's top-left corner where `ecke` puts it for the window's
    // size with its frame (title bar included, as the window system draws it), kept whole on the
    // screen (Fensterplatz.h).
    void Platziere(std::function<QPoint(const QSize& mitRahmen)> ecke);

private:
    int hilfeKontext_;
    Tastenwahl* wahl_;
    QHBoxLayout* reihe_;
    int knoepfe_ = 0;
    bool aktiviert_ = false;
};
