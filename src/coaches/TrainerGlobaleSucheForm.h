#pragma once
// The window "Globale Trainer Suche": finds coaches by surname and first name (each a whole
// name or a beginning ending in "*") in the coach files of every league of the index and lists
// them sorted by league or by name, with the latest station, the picture and the status. From
// a hit the user opens the coach's information page, his history or the change of his record,
// each in the hit's league.

#include <vector>

#include "coaches/TrainerGlobaleSuche.h"
#include "shell/PersonenSucheFenster.h"

class QPushButton;

class TTrainerGlobaleSuche : public TPersonenSucheMit<TTrainerSuchTreffer> {
    Q_OBJECT

public:
    static constexpr int HilfeKontext = 7050;

    explicit TTrainerGlobaleSuche(QWidget* eltern = nullptr);

private:
    std::vector<TTrainerSuchTreffer> SucheAlle(const TSuchKriterium& name, const TSuchKriterium& vorname,
                                               const Fortschritt& fortschritt) override;
    std::vector<QStringList> Zeilen(bool nachLiga) const override;
    Bild BildDesTreffers(std::size_t treffer) const override;
    void SchalteAktionen() override;

    void InfoButtonClick();
    void HistorieButtonClick();
    void AendernButtonClick();
    // Makes the hit's league current and loads its clubs, runs `aktion` and gives the open
    // league back; an error of a file ends it with its box.
    template <typename Aktion>
    void InLigaDesTreffers(const TTrainerSuchTreffer& treffer, Aktion aktion);

    QPushButton* aendern_;
    QPushButton* information_;
    QPushButton* historie_;
};
