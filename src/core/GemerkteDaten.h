#pragma once
// Dates converted between two fixed masks with DatumUmwandeln, for a run that meets the same
// dates again and again (the matches of a season): each text is converted once and its result
// remembered. A text whose result is empty after trimming is not remembered: it is converted,
// and reported by the conversion, again each time it comes.

#include <QHash>
#include <QString>

class GemerkteDaten {
public:
    GemerkteDaten(QString zielMaske, QString quellMaske);

    // DatumUmwandeln(zielMaske, quellMaske, wert), converted once per text.
    QString umgewandelt(const QString& wert);

private:
    QString ziel_;
    QString quelle_;
    QHash<QString, QString> bekannt_;
};
