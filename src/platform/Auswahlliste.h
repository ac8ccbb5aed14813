#pragma once
// A list whose entry is chosen by the user alone. A plain list that gets the focus from the
// keyboard or from the program makes its first row the current one without selecting it, and a
// window that reads the current row then takes a row for chosen that nobody chose. This list
// keeps no current row when it gets the focus, and none is reported current meanwhile: a row
// becomes current when it is clicked or reached with a key (Down then starts at the first row). `gewaehlt` is the entry that is
// selected, nullptr when none is; `gewaehlteZeile` its row, -1 when none is.
//
//     dateien_ = new Auswahlliste(this);
//     ...
//     if (const QListWidgetItem* eintrag = dateien_->gewaehlt()) name = eintrag->text();

#include <QListWidget>

class Auswahlliste : public QListWidget {
    Q_OBJECT

public:
    explicit Auswahlliste(QWidget* eltern = nullptr);

    QListWidgetItem* gewaehlt() const;
    // The row of the chosen entry; -1 when none is chosen.
    int gewaehlteZeile() const;

protected:
    void focusInEvent(QFocusEvent* ereignis) override;
};
