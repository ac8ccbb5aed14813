#pragma once
// The frame of a chart window below its head: a group box with the chart's title (bold; larger
// and blue where the window asks), a legend row the window fills (above the chart or below it),
// the chart view, and the button row with the window's own buttons, "&Drucken" and "&Zurück" (no
// button is the default).
//
//     rahmen_ = new Grafikrahmen(this, {.boxName = QStringLiteral("GroupBox1"), .grosserTitel = true});
//     rahmen_->grafik()->setMinimumSize(schriftmass::zeilen(this, 40), schriftmass::zeilen(this, 22));
//     connect(rahmen_, &Grafikrahmen::drucken, this, [this] {
//         Grafikrahmen::druckeQuer(this, [&](report::Report& r) { BaueMeinenReport(r, daten_); });
//     });
//     layout->addWidget(new Ansichtskopf(this));
//     layout->addWidget(rahmen_, 1);
//     legendenText_ = rahmen_->legendeHinzufuegen(LadeBitmap(QStringLiteral("LEGENDEBLUE")), 3).text;
//     ...
//     rahmen_->setzeTitel(daten_.Titel);
//     legendenText_->setText(daten_.Legende);
//     rahmen_->legende()->show();
//     rahmen_->grafik()->ZeigeGrafik(chart);

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class GrafikAnsicht;
class Knopfleiste;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace report {
class Report;
}

class Grafikrahmen : public QWidget {
    Q_OBJECT

public:
    struct Knopf {
        QString text;
        QString name;
    };
    struct Art {
        QString boxName = QStringLiteral("GroupBox1");
        QString titelName = QStringLiteral("LabelGrafikTitel");
        QString legendenName = QStringLiteral("LegendePanel");
        // The legend entries' object names: these followed by the entry's number (from 1).
        QString legendenBildName = QStringLiteral("LegendeImage");
        QString legendenTextName = QStringLiteral("LegendeText");
        bool grosserTitel = false;  // 1.3 times the size, blue
        bool legendeUnten = false;  // the legend row below the chart rather than above it
        // Buttons before "&Drucken", in this order.
        std::vector<Knopf> weitereKnoepfe = {};
    };

    Grafikrahmen(QDialog* fenster, const Art& art);

    void setzeTitel(const QString& titel);
    QLabel* titel() const { return titel_; }
    // The legend row, centred; hidden until the window shows it.
    QWidget* legende() const { return legende_; }
    struct Legendeneintrag {
        QLabel* bild;
        QLabel* text;
    };
    // Adds an entry (a picture and its text, which the window sets) at the end of the legend
    // row, with room for `abstandDanach` average characters after it.
    Legendeneintrag legendeHinzufuegen(const QPixmap& bild = {}, double abstandDanach = 0);
    // Puts a row of the window's own (crests, say) directly above the chart.
    void zeileUeberGrafik(QLayout* zeile);
    GrafikAnsicht* grafik() const { return grafik_; }
    QGroupBox* box() const { return box_; }
    Knopfleiste* knoepfe() const { return knoepfe_; }
    // A button of the row by object name; null when there is none.
    QPushButton* knopf(const QString& name) const;

    // The print dialog, then the report `baue` fills on a landscape page in the print preview,
    // from which the user prints it with the copies and pages chosen; nothing when the dialog is
    // cancelled.
    static void druckeQuer(QWidget* eltern, const std::function<void(report::Report&)>& baue);

signals:
    void drucken();

private:
    QGroupBox* box_;
    QLabel* titel_;
    QWidget* legende_;
    QHBoxLayout* legendenZeile_;
    QString legendenBildName_;
    QString legendenTextName_;
    int legendenEintraege_ = 0;
    QVBoxLayout* boxLayout_;
    GrafikAnsicht* grafik_;
    Knopfleiste* knoepfe_;
};
