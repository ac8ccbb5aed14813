#pragma once
// Checks on a drawn chart: every text it draws (axis labels and titles, value labels, legend),
// recorded with the box it takes, must be whole (not shortened with an ellipsis), inside the
// drawing and clear of every other text.
//
//     const auto texte = grafikpruefung::texteVon(*ansicht->chart());   // on screen
//     const auto gedruckt = grafikpruefung::texteVon(eintrag.bild, eintrag.groesse);   // printed
//     EXPECT_EQ(grafikpruefung::maengel(texte, groesse), QStringList());

#include <QPicture>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QChart;

namespace grafikpruefung {

struct Text {
    QString text;
    QRectF kasten;  // in the drawing's pixels
};

// The texts the chart draws at its current size, in its own coordinates.
std::vector<Text> texteVon(QChart& chart);
// The texts a recorded picture of `groesse` pixels draws.
std::vector<Text> texteVon(const QPicture& bild, const QSizeF& groesse);

// What is wrong with the texts of a drawing of `groesse` pixels: each shortened text, each text
// reaching past the drawing and each pair of texts that overlap ("a | b").
QStringList maengel(const std::vector<Text>& texte, const QSizeF& groesse);

// The texts, in drawing order.
QStringList nurTexte(const std::vector<Text>& texte);

}  // namespace grafikpruefung
