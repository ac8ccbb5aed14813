#pragma once
// The output dialog of the champions list: which titles (the list's kind alone, champions and
// cup winners, or all three) and where to (printer or text file).
// After OK: `Ausgabeziel` 1 printer (with copies and page range) or 2 text file (`Dateiname`),
// `Druckart` 3 to 7.

#include <QDialog>
#include <QString>

#include "platform/ReportAusgabe.h"

class RadioGruppe;

class TSelectDrucken5 : public QDialog {
    Q_OBJECT

public:
    // `modus`: the list's mode text; `seiten`: the number of pages for the page range.
    TSelectDrucken5(const QString& modus, int seiten, QWidget* eltern = nullptr);

    int Ausgabeziel = 0;
    int Druckart = 0;
    QString Dateiname;
    report::DruckAuftrag Druckauftrag;

private:
    void OkButtonClick();

    QString modus_;
    int seiten_;
    RadioGruppe* art_;
    RadioGruppe* ziel_;
};
