#pragma once
// The window "Globale Vereins Suche": finds clubs by a wildcard pattern in every league of the
// index and lists each with its league, last season and crest; a hit's club data can be
// changed (the search then runs again) or its season overview opened.

#include <QDialog>
#include <vector>

#include "clubs/GlobaleSuche.h"

class QLabel;
class QLineEdit;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TGlobaleMannschaftsSuche : public QDialog {
    Q_OBJECT

public:
    explicit TGlobaleMannschaftsSuche(QWidget* eltern = nullptr);

    const std::vector<TVereinsTreffer>& Treffer() const { return treffer_; }

private:
    void EditMaNameChange();
    // The hits of the last search go out of sight, with the crest and the buttons that act on them.
    void VerbergeTreffer();
    void SuchenButtonClick();
    void RadioGroup1Click();
    void MyStringGrid1SelectCell(int zeile);
    void AendernButtonClick();
    void UeberblickButtonClick();
    void ZeigeTreffer();
    void ZeigeWappen();
    const TVereinsTreffer* aktuellerTreffer() const;

    std::vector<TVereinsTreffer> treffer_;
    bool gesucht_ = false;
    int aktuelleZeile_ = 0;

    QLineEdit* muster_;
    RadioGruppe* ordnung_;
    TMyStringGrid* grid_;
    QLabel* info_;
    QLabel* wappen_;
    QPushButton* suchen_;
    QPushButton* aendern_;
    QPushButton* ueberblick_;
};
