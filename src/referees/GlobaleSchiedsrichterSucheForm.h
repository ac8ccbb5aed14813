#pragma once
// The window "Globale Schiedsrichter Suche": searches the referee files of every league by
// surname, first name, birth date, home town and association, shows the hits of all leagues in
// one grid, changes a hit in its own league and opens the take-over from another league.

#include <QDialog>
#include <QStringList>
#include <vector>

#include "referees/GlobaleSchiedsrichterSuche.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class RadioGruppe;
class TMyStringGrid;

class TGlobaleSchiedsrichterSuche : public QDialog {
    Q_OBJECT

public:
    explicit TGlobaleSchiedsrichterSuche(QWidget* eltern = nullptr);

    const std::vector<TSchiedsrichterTreffer>& Treffer() const { return treffer_; }

private:
    void SuchenButtonClick();
    void AendernButtonClick();
    void AndereLigaButtonClick();
    void EditChange(const QString& text);
    // The hits of the last search go out of sight, with the buttons that act on them.
    void VerbergeTreffer();
    // A criterion changed: the last search's hits and its message go out of sight.
    void KriteriumGeaendert();
    void RadioButtonDatumClick();
    void CheckBox1Click(bool an);
    void RadioGroup1Click();
    void ZeigeTreffer();
    void ZeigeSchiedsrichterBild(int zeile);
    void MyStringGrid1SelectCell(int zeile);
    void Fokus(SchiriSuchFeld feld);
    SchiriTrefferOrdnung Ordnung() const;

    std::vector<TSchiedsrichterTreffer> treffer_;
    QStringList symbole_;  // the function symbol of each hit's row
    bool gesucht_ = false;
    int zeile_ = 0;  // the selected grid row, from 1
    QString letztesBild_;

    QLineEdit* nachname_;
    QLineEdit* vorname_;
    QRadioButton* datum_;
    QLineEdit* wohnort_;
    QLineEdit* verband_;
    QCheckBox* ohneVorname_;
    TMyStringGrid* grid_;
    QWidget* legende_;
    RadioGruppe* sortierung_;
    QLabel* infoMsg_;
    QWidget* bildPanel_;
    QLabel* bild_;
    QPushButton* suchen_;
    QPushButton* aendern_;
    QPushButton* andereLiga_;
};
