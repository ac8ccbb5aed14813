#pragma once
// The drag pair of the squad editors: players are dragged from a source list onto the squad
// list to add them, and from the squad list onto a "Löschen" button to remove them. A left
// press on a line selects it and announces the list; moving the mouse with the button held
// starts the drag. The squad list takes drags from the source list only, the button drags from
// the squad list only; over any other target the no-drop cursor shows. A drag carries the
// object name of the list it comes from (`ZiehDaten`), so a drop event with such data drives
// the pair as a drag of the user does.

#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

class Auswahlliste;
class QAbstractButton;
class QComboBox;
class QLabel;
class QListWidget;
class QMimeData;
class QPushButton;
class QWidget;

class KaderZiehListen : public QObject {
    Q_OBJECT

public:
    KaderZiehListen(QListWidget* quelle, QListWidget* kader, QAbstractButton* loeschen, QObject* eltern);

    static const QString MimeTyp;
    // The data of a drag from the list of that object name.
    static QMimeData* ZiehDaten(const QString& liste);

signals:
    // A left press on a line of the list.
    void gedrueckt(QListWidget* liste);
    // A drag from the source list was dropped on the squad list.
    void hinzufuegen();
    // A drag from the squad list was dropped on the button.
    void entfernen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The list a drag onto `ziel` must come from; null for an object that takes no drag.
    QListWidget* erlaubteQuelle(QObject* ziel) const;
    bool druecke(QListWidget* liste, QEvent* ereignis);
    bool bewege(QListWidget* liste, QEvent* ereignis);

    QListWidget* quelle_;
    QListWidget* kader_;
    // The lists' viewports, which take the mouse and the drops; kept as they were given, so that
    // events of a list being destroyed are told apart without calling into it.
    QObject* quelleFlaeche_;
    QObject* kaderFlaeche_;
    QAbstractButton* loeschen_;
    QListWidget* gedrueckt_ = nullptr;
    QPoint start_;
};

// The parts the squad editors build alike.
namespace kaderfenster {

// Keeps the widget's room in its layout while it is hidden.
void behalteRaum(QWidget* w);
// A list of that object name, at least `zeichen` characters wide and 16 lines high, whose line
// only the user chooses (the focus alone makes none current).
Auswahlliste* neueListe(QWidget* eltern, const char* name, int zeichen);
// Fills the list with `zeilen`; it widens to its widest line (up to two fifths of the largest
// window), and its window grows with it.
void Fuelle(QListWidget* liste, const std::vector<QString>& zeilen);
// The square "Löschen" button ("LoeschButton") that squad lines are dragged onto.
QPushButton* neuerLoeschKnopf(QWidget* eltern);
// The club choice ("ComboBox1"): the clubs of the open season, none chosen yet.
QComboBox* neueVereinsAuswahl(QWidget* eltern);
// The crest of the club (of the open league) fitted into `wappen`; hidden when it has none.
void ZeigeWappen(QLabel* wappen, std::uint16_t verein);

}  // namespace kaderfenster
