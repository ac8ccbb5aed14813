#pragma once
// The season views listing players (the penalty lists, the penalty heroes, the cards per
// player, the penalty takers of a club), on their logic class (TStatistikAnsichtMit): beside
// the grid the picture of the chosen row's player (SpielerBildPanel, from the logic's
// SpielerSatz(k), or the row's picture name), under the view's own labels; it follows the
// chosen row.

#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <initializer_list>

#include "platform/MyStringGrid.h"
#include "seasonstats/SpielerAuswahl.h"
#include "seasonstats/TStatistikAnsicht.h"

template <class Logik, class Basis = TStatistikAnsicht>
class TSpielerListenAnsicht : public TStatistikAnsichtMit<Logik, Basis> {
protected:
    using TStatistikAnsichtMit<Logik, Basis>::TStatistikAnsichtMit;

    // The column beside the grid: the view's widgets `oben`, the picture, room to grow below.
    void SpielerBildNeben(std::initializer_list<QWidget*> oben = {}) {
        bildPanel_ = new SpielerBildPanel(this);
        auto* rechts = new QVBoxLayout;
        for (QWidget* teil : oben) rechts->addWidget(teil);
        rechts->addWidget(bildPanel_);
        rechts->addStretch(1);
        this->Koerper()->addLayout(rechts);
        QObject::connect(this->Grid(), &TMyStringGrid::SelectCell, this, [this] { ZeigeSpielerBild(); });
    }

    // The picture of the chosen row's player; hidden while no row is chosen.
    void ZeigeSpielerBild() {
        const int zeile = this->GewaehlteZeile(this->statistik_.Zeilenanzahl());
        if (zeile == 0) bildPanel_->hide();
        else if constexpr (requires(const Logik& l) { l.SpielerSatz(zeile); })
            bildPanel_->ZeigeSpieler(this->statistik_.SpielerSatz(zeile));
        else bildPanel_->ZeigeBild(this->statistik_.HoleZeile(zeile).Bild);
    }

    // Shows the logic's rows with the chosen player's picture, or `keineZeilen` without a picture
    // when there are none; `knopf`, the view's button on the chosen row, is enabled with rows
    // while `verfuegbar`.
    void ZeigeSpielerZeilen(const QString& keineZeilen, QPushButton* knopf, bool verfuegbar) {
        if (this->statistik_.Zeilenanzahl() == 0) {
            this->ZeigeKeineDaten(keineZeilen);
            bildPanel_->hide();
            knopf->setEnabled(false);
            return;
        }
        this->ZeigeZeilenVon(this->statistik_);
        knopf->setEnabled(verfuegbar);
        ZeigeSpielerBild();
    }

    SpielerBildPanel* bildPanel_ = nullptr;
};
