#pragma once
// The print preview: the pages of a laid-out report as the printer will print them (the pages the
// output dialog chose, once), before anything is printed. "&Drucken" prints them on the current
// printer with the copies and pages the output dialog chose and closes the preview; "&Schließen"
// and Escape close it without printing. Page by page with "&Erste Seite" to "&Letzte Seite",
// enlarged and reduced with the zoom buttons. Shown through report::zeigeVorschau.
//
//     Druckvorschau vorschau(dokument, auftrag, eltern);
//     vorschau.exec();  // Accepted when it printed

#include <QDialog>
#include <vector>

#include "platform/ErstesZeigen.h"
#include "platform/ReportAusgabe.h"
#include "platform/ReportDokument.h"

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

class Druckvorschau : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    Druckvorschau(const report::ReportDokument& dokument, const report::DruckAuftrag& auftrag,
                  QWidget* eltern = nullptr);
    ~Druckvorschau() override;

    // The pages shown (those that print, once) and the one in view, from 1.
    int seitenAnzahl() const { return static_cast<int>(seiten_.size()); }
    int aktuelleSeite() const;

private:
    void maleVorschau(QPrinter* drucker);
    void Drucken();
    void zeigeSeite(int seite);
    void aktualisiere();

    report::ReportDokument dokument_;
    report::DruckAuftrag auftrag_;
    std::vector<int> seiten_;
    QPrintPreviewWidget* vorschau_;
    QLabel* seitenText_;
    QPushButton* erste_;
    QPushButton* vorige_;
    QPushButton* naechste_;
    QPushButton* letzte_;
};
