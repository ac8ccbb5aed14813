/*
 * Builds the part of a history window that does not depend on its row type: the column beside the
 * grid, the season button, the grid's columns and the call of the chart. The constructor arranges
 * the widgets once; the derived window then sets its columns and shows its rows, which also
 * switches the season button.
 */
#include "history/HistorieAnsicht.h"

#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "history/LigaHistoryGrafikForm.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"

THistorieAnsicht::THistorieAnsicht(Aufbau aufbau, HistorieArt art, QWidget* eltern)
    : TStatistikAnsicht(std::move(aufbau), eltern) {
    // The lambda defers the call to the click, because SaisonInfoButtonClick is pure virtual and
    // has no implementation yet while this constructor runs.
    saisonInfo_ = ZeilenKnopf(QStringLiteral("&Saison Info"), QStringLiteral("SaisonInfoButton"),
                              [this] { SaisonInfoButtonClick(); });

    summen_ = new HistorieSummenBox(art, this);
    // The totals and the sort choice stand beside the grid, so that the window stays low.
    layout()->removeWidget(Sortierung());
    // Created without a parent; addLayout below hands the column to the body's layout, which then
    // owns it.
    rechts_ = new QVBoxLayout;
    rechts_->addWidget(summen_);
    rechts_->addWidget(Sortierung());
    rechts_->addStretch(1);
    Koerper()->addLayout(rechts_, 1);
    if (art == HistorieArt::Karten) ZeigeKartenImKopf(*Grid());
}

void THistorieAnsicht::SchalteSaisonInfo(bool zeilen) { saisonInfo_->setEnabled(zeilen && SaisonDienstDa()); }

void THistorieAnsicht::SetzeHistorieSpalten(const QStringList& titel, int abstand) {
    Grid()->hide();
    QList<double> zeichen;
    for (const QString& t : titel) {
        // With abstand 2 the caption "Tore Gesamt" (11 characters) gets 13, while an empty card
        // caption falls back to 7.
        if (t == QStringLiteral("Liga")) zeichen << 32;
        else if (t == QStringLiteral("Saison")) zeichen << 8.5;
        else zeichen << std::max<double>(7, t.size() + abstand);
    }
    SetzeSpalten(titel, zeichen);
    // Numbers start right after "Saison", with or without a league column before it; without a
    // "Saison" caption indexOf gives -1 and every column is right-aligned.
    for (int i = static_cast<int>(titel.indexOf(QStringLiteral("Saison"))) + 1; i < titel.size(); ++i)
        Grid()->SetSpaltenAusrichtung(i, Qt::AlignRight | Qt::AlignVCenter);
}

void THistorieAnsicht::ZeigeGrafik(const LigaHistoryGrafikQuelle& quelle, int modus, const QString& liga,
                                   const QString& verein) {
    TLigaHistoryGrafik grafik(quelle, this);
    grafik.SetzeModus(modus);
    grafik.SetzeVerein(verein);
    grafik.SetzeLiga(liga);
    // ItemIndex counts from 0, the chart's sort order from 1. exec then blocks until the chart
    // closes, so quelle has to live only as long as this call.
    grafik.SetzeSortierung(Sortierung()->ItemIndex() + 1);
    grafik.exec();
}
