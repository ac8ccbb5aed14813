#pragma once
// The matchday field and the pairing list of the small season editors (bonus points, club
// cautions, rulings): the matchday field "Edit1" takes two digits (Enter moves on as Tab does),
// and the list "ComboBox1" offers the pairings of the typed matchday of the open season. The
// editor lays both out and decides what a change of either does.
//
//     felder_ = new SpielpaarungsFelder(gruppe);
//     raster->addWidget(felder_->spieltag(), 0, 1, Qt::AlignLeft);
//     raster->addWidget(felder_->liste(), 1, 1);
//     connect(felder_->spieltag(), &QLineEdit::textChanged, this, [this] {
//         if (!felder_->fuellePaarungen()) SetzeEingabenZurueck();
//     });
//     ...
//     if (const TPaarungsEintrag* p = felder_->gewaehlt()) satz.SpielNummer = p->SpielNummer;

#include <QObject>
#include <cstdint>
#include <vector>

#include "shell/Spielpaarungsliste.h"

class QComboBox;
class QLineEdit;
class QString;
class QWidget;

// A field of the small season editors for two characters (a matchday, goals, points, cards),
// four average characters wide.
QLineEdit* ZweistelligesFeld(const QString& name, QWidget* eltern);

class SpielpaarungsFelder : public QObject {
    Q_OBJECT

public:
    // `nurZiffern`: the matchday field drops every key but digits, Backspace and Enter.
    explicit SpielpaarungsFelder(QWidget* eltern, bool nurZiffern = true);

    QLineEdit* spieltag() const { return spieltag_; }
    QComboBox* liste() const { return liste_; }

    // The typed matchday; 0 when the field holds no number.
    int Spieltag() const;
    // Fills the list with the pairings of the typed matchday, none chosen, and enables it when it
    // has any; true when it has.
    bool fuellePaarungen();
    const std::vector<TPaarungsEintrag>& paarungen() const { return paarungen_; }
    // The chosen pairing; null when none.
    const TPaarungsEintrag* gewaehlt() const;
    // Chooses the entry of the list that reads "<home> - <away>" (each name cut to 30).
    void waehle(std::uint16_t heim, std::uint16_t gast);
    // Empties the matchday field and the list, without their change signals, and disables the list.
    void leere();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QLineEdit* spieltag_;
    QComboBox* liste_;
    std::vector<TPaarungsEintrag> paarungen_;
};
