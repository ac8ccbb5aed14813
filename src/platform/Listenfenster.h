#pragma once
// The body of a list window: a group box with the list (a string grid, one row per entry under
// its header row) and the button row "&Hinzufügen", "&Ändern", "&Löschen", the window's own
// buttons, "&Hilfe" and the closing button. The list is filled whenever the window is shown or
// becomes active again (after an editor or a message box it opened has closed) and after each
// of its three actions; a refill keeps the selected row while the list still has it, and one
// that finds the rows as they were (an editor cancelled, a question answered No) leaves the list
// as it was.
//
//     liste_ = new Listenfenster(this, {.hilfe = 2180});
//     liste_->grid()->SetColCount(5);                    // header row, widths: the window's own
//     liste_->Zeilen = [] { return BonusZeilen(); };     // the rows, read when the list fills
//     connect(liste_, &Listenfenster::hinzufuegen, this, &TX::HinzufuegenButtonClick);
//     connect(liste_, &Listenfenster::aendern, this, &TX::AendernButtonClick);   // with its row
//     connect(liste_, &Listenfenster::loeschen, this, &TX::LoeschenButtonClick);
//     layout->addWidget(new Ansichtskopf(this));
//     layout->addWidget(liste_, 1);
//
// "&Ändern" (also a double click on a row, unless the window says otherwise), "&Löschen" and the
// window's own buttons are enabled only while the list has rows; "&Ändern" and "&Löschen" act
// only on a selected row, the window's own buttons as the window connects them.
// The list has no default button: Enter never adds or deletes by accident. An empty list shows
// its header row alone.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class Knopfleiste;
class QDialog;
class QPushButton;
class TMyStringGrid;

class Listenfenster : public QWidget {
    Q_OBJECT

public:
    struct Knopf {
        QString text;
        QString name;
    };
    struct Art {
        int hilfe = 0;  // help context of "&Hilfe" and F1
        QString gridName = QStringLiteral("MyStringGrid1");
        QString gruppenName{};  // object name of the group box; none when empty
        QString gruppenTitel{};  // title of the group box; none when empty
        QString abbruchText = QStringLiteral("&Abbrechen");
        QString abbruchName = QStringLiteral("AbbrechenButton");
        bool doppelklickAendert = true;
        // A fill that finds other rows than those shown (the list opening, a row added, changed or
        // deleted) selects the first row; else the selected row stays while the list has it.
        bool ersteZeileWaehlen = false;
        // Buttons after "&Löschen", enabled while the list has rows.
        std::vector<Knopf> weitereKnoepfe{};
    };

    // Builds the body in `fenster` and fills the list whenever `fenster` is shown or activated.
    Listenfenster(QDialog* fenster, const Art& art);

    // The rows below the header, read each time the list fills.
    std::function<std::vector<QStringList>()> Zeilen;
    // Runs before the rows are read, each time the window is shown or activated (a window that
    // opens its store then).
    std::function<void()> BeimAktivieren;

    // Fills the list from `Zeilen`.
    void fuelle();
    // The selected row (1 = the first entry); 0: none.
    int gewaehlt() const { return gewaehlt_; }
    int anzahl() const { return anzahl_; }

    TMyStringGrid* grid() const { return grid_; }
    Knopfleiste* knoepfe() const { return knoepfe_; }
    // A button of the row by object name; null when there is none.
    QPushButton* knopf(const QString& name) const;

signals:
    void hinzufuegen();
    void aendern(int zeile);
    void loeschen(int zeile);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void mitZeile(void (Listenfenster::*signal)(int));

    TMyStringGrid* grid_;
    Knopfleiste* knoepfe_;
    std::vector<QPushButton*> zeilenKnoepfe_;  // enabled only while the list has rows
    std::vector<QStringList> gezeigt_;          // the rows shown now
    bool ersteZeileWaehlen_;
    int gewaehlt_ = 0;
    int anzahl_ = 0;
};
