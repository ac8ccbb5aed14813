#pragma once
// Print options of the matchday page. Landscape prints the whole page on the printer (table
// with statistics or with the preview of the next matchday); portrait prints table and
// statistics, the table only or the statistics only, or writes the text file.
//
// Before showing, the caller sets `Inhalt` (3 or 4: which landscape item is preselected) and
// `VorschauSichtbar` (whether the page's preview tab is shown: only then the landscape
// contents can be chosen). After OK: `Ausrichtung` 'Q' or 'H', `Ausgabeziel` 1 printer or
// 2 text file, `Inhalt` (landscape 3 table and statistics, 4 table and preview; portrait
// 6 table and statistics, 5 table only, 3 statistics only), `Kopien`, `Dateiname`.

#include <QChar>

#include "shell/Ausgabedialog.h"

class QRadioButton;
class RadioGruppe;

class TSelectDrucken3 : public Ausgabedialog {
    Q_OBJECT

public:
    explicit TSelectDrucken3(QWidget* eltern = nullptr);

    bool VorschauSichtbar = false;
    int Inhalt = 3;
    QChar Ausrichtung = u'Q';

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormatGewaehlt();
    void OkButtonClick();
    bool Drucken();

    QRadioButton* querformat_;
    QRadioButton* hochformat_;
    RadioGruppe* querZiel_;
    RadioGruppe* querInhalt_;
    RadioGruppe* hochZiel_;
    RadioGruppe* hochInhalt_;
};
