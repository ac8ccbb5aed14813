#pragma once
// A printed page as a reader sees it. Every text of the page is drawn as the printer draws it
// (through the report's own painting, at the resolution of a PDF printer) and measured by the
// glyph runs it gives, without the blanks at its ends. On that measure a page is faulty where
//  - two texts cover each other (a head printed on the next one, "Abwehr12"), or stand side by
//    side on a line less than half a millimetre apart ("Zuschauer GesamtZuschauerschnitt");
//  - a text runs out of its frame (a head wider than its column, a name cut at its box);
//  - a text runs past the edge of the sheet.

#include <QRectF>
#include <QStringList>
#include <vector>

#include "platform/ReportDokument.h"

namespace druckbild {

// A text of the page with the frame it was given and the box it is drawn in, in the report's unit.
struct GezeichneterText {
    QString text;
    QRectF rahmen;
    QRectF box;       // the whole text as drawn; empty for a text of blanks only
    QRectF sichtbar;  // what shows of it: a text drawn without leave to pass its frame is cut there
    bool geschnitten = false;  // drawn without leave to pass its frame
};

// The texts of page `seite` (from 1) of the document, in printing order.
std::vector<GezeichneterText> TexteDerSeite(const report::ReportDokument& dokument, int seite);

// The faults of page `seite`, one line each naming the texts.
QStringList FehlerDerSeite(const report::ReportDokument& dokument, int seite);

}  // namespace druckbild
