#pragma once
// The national champions, cup winners or supercup winners of the current league's country, one
// row per year with crest, team photo, the trophy of the era and a remark; a ranking by titles;
// adding, changing and deleting entries; print and text export.

#include <QDialog>
#include <memory>
#include <vector>

#include "core/AnsichtsKontext.h"
#include "core/TNationaleChampionClass.h"
#include "platform/ErstesZeigen.h"
#include "seasonextras/Champions.h"

class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TLandesChampion : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TLandesChampion(QWidget* eltern = nullptr);
    ~TLandesChampion() override;

    // "Meister", "Pokalsieger" or "Supercupsieger"; set before the window is shown.
    QString Titelart;

    void done(int ergebnis) override;

private:
    void Einrichten();
    void LadeEintraege();
    // After the editor: the entries read again and shown in the chosen order where they changed.
    void NachDemEditor();
    void RadioGroup1SortClick();
    void FuelleListe();
    void FuelleTitelanzahlListe();
    void ZeigeBemerkung();
    void ZeigeChampionWappen();
    void ZeigeMannschaftsfoto();
    void ZeigePokal();
    void StringGrid1SelectCell(int zeile);
    void HinzufuegenButtonClick();
    void AendernButtonClick();
    void LoeschenButtonClick();
    void ErfolgeButtonClick();
    void DruckenButtonClick();
    void SpielerkaderButtonClick();
    void HilfeButtonClick();
    const TChampionEintrag* gewaehlterEintrag() const;

    bool eingerichtet_ = false;
    bool rangliste_ = false;
    int gewaehlt_ = 0;
    char titelart_ = 'M';
    QString adjektiv_;
    AnsichtsKontext kontext_;
    std::unique_ptr<TNationaleChampion> store_;
    std::vector<TChampionEintrag> eintraege_;
    std::vector<TTitelAnzahl> rangliste_zeilen_;
    std::vector<TPokalBild> pokale_;
    std::vector<QPixmap> pokalBilder_;

    TMyStringGrid* grid_;
    RadioGruppe* sortierung_;
    QLabel* wappen_;
    QLabel* foto_;
    QLabel* pokal_;
    QLabel* pokalLabel_;
    QLabel* bemerkung_;
    QLabel* doubleText_;
    QLabel* pokalKlein_;
    QWidget* pokalPanel_;
    QWidget* wappenPanel_;
    QWidget* bildPanel_;
    QPushButton* hinzufuegen_;
    QPushButton* aendern_;
    QPushButton* loeschen_;
    QPushButton* erfolge_;
    QPushButton* drucken_;
    QPushButton* spielerkader_;
};
