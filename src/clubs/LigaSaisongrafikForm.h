#pragma once
// The window "Liga Saisongrafik": a club's league history as a chart, 17 seasons a page, with
// its legend; printed for a chosen range of seasons. Opened by the club season overview, which
// hands over its rows sorted by season.

#include <QDialog>
#include <vector>

#include "clubs/LigaGrafikReport.h"
#include "clubs/LigaSaisongrafik.h"
#include "platform/ErstesZeigen.h"

class Grafikrahmen;
class QLabel;
class QPushButton;

class TLigaSaisongrafik : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    TLigaSaisongrafik(const std::vector<TVereinsSaisonZeile>& zeilen, QWidget* eltern = nullptr);

    void SetzeVereinsName(const QString& name) { vereinsName_ = name.left(75); }

    const TLigaGrafik& Grafik() const { return grafik_; }
    const std::vector<TLegendenEintrag>& Legende() const { return legende_; }
    int Seite() const { return seite_; }
    int Seiten() const;

private:
    void FormActivate();
    void ZeichneSeite();
    void ZeigeLegende();
    void NaechsteSeiteButtonClick();
    void VorigeSeiteButtonClick();
    void DruckenButtonClick();

    const std::vector<TVereinsSaisonZeile>& zeilen_;
    QString vereinsName_;
    TLigaGrafik grafik_;
    TLigaGrafikAnsicht ansicht_;
    std::vector<TLegendenEintrag> legende_;
    int seite_ = 0;

    Grafikrahmen* rahmen_;
    std::vector<std::pair<QLabel*, QLabel*>> legendenSlots_;
    QPushButton* vorige_;
    QPushButton* naechste_;
};
