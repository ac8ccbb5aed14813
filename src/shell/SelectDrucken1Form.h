#pragma once
// The output dialog every printing view opens first: printer (through the print dialog,
// with copies and an optional page range) or text file (through the save dialog). The
// caller sets the caption and, for reports of several pages, the page count, shows the
// dialog modally, and after OK reads the choice; it destroys the dialog only after the
// report or the file is done. While it exists the dialog is also `SelectDrucken1`.

#include <cstdint>

#include "platform/ReportAusgabe.h"
#include "shell/Ausgabedialog.h"

class RadioGruppe;

class TSelectDrucken1 : public Ausgabedialog {
    Q_OBJECT

public:
    explicit TSelectDrucken1(QWidget* eltern = nullptr);
    ~TSelectDrucken1() override;

    // The number of pages the print dialog offers (1 unless set).
    void SetzeSeitenanzahl(std::uint16_t seiten);
    // Copies and page range for the report that follows.
    report::DruckAuftrag Druckauftrag() const;

    std::uint16_t Seitenanzahl = 1;
    int VonSeite = 0;  // 0 and 0: all pages
    int BisSeite = 0;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void OkButtonClick();

    RadioGruppe* ziel_;
};

extern TSelectDrucken1* SelectDrucken1;
