#pragma once
// The remarks dialog of the match-detail editor ("Bemerkungen"): the referee team, a free
// remark text and the missed penalties of both clubs, on three pages. It writes the editor's
// working copy itself on OK; `Geaendert` tells whether the details must be saved.

#include <QDialog>
#include <array>
#include <vector>

#include "matchdetails/BemerkungLogik.h"
#include "platform/ErstesZeigen.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TSpielpaarungBemerkung : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSpielpaarungBemerkung(TDetailpuffer& puffer, QWidget* eltern = nullptr);

    QString SpielDatum;  // "JJJJMMTT"
    bool Geaendert = false;

private:
    void FormActivate();
    void fuelleListen();
    void OkButtonClick();
    void NeuerSchiriButtonClick();
    void PageControl1Change();
    TBemerkungEingabe eingabe() const;
    void setzeMemo(const QString& text);

    TDetailpuffer& puffer_;
    QWidget* elfmeterSeite_ = nullptr;  // the page of the missed penalties
    bool memoSetzen_ = false;
    std::vector<TSchiedsrichter> schiedsrichter_;
    TSchiedsrichterListen listen_;
    std::array<std::vector<TElfmeterSpieler>, 2> spieler_;
    std::vector<TTorwart> torwarte_;

    QTabWidget* seiten_;
    std::array<QComboBox*, 4> team_{};  // ComboBox7 to ComboBox10
    QPlainTextEdit* memo_;
    std::array<QGroupBox*, 2> mannschaft_{};
    std::array<QLineEdit*, 6> minute_{};
    std::array<QComboBox*, 6> schuetze_{};
    std::array<QComboBox*, 6> torwart_{};
    QPushButton* neuerSchiri_;
};
