#pragma once
// The window "Trainer löschen": the user types the beginning of a surname, picks one of the
// coaches of the league's coach file for whom no match is recorded and deletes him after a
// confirmation. The list is read again only when the first letter changes, and after each
// deletion for the first letter alone.

#include <vector>

#include "coaches/TrainerNamensuche.h"
#include "core/TTrainer.h"
#include "shell/NamenssucheFenster.h"

class QPushButton;

class TTrainerLoeschen : public TNamenssucheFenster {
    Q_OBJECT

public:
    static constexpr int HilfeKontext = 7090;

    explicit TTrainerLoeschen(QWidget* eltern = nullptr);

    // The coaches listed, in the order shown.
    const std::vector<TTrainer>& Liste() const { return suche_.Liste(); }

private:
    void Edit1Change(const QString& text);
    void FuelleListe();
    void LoeschenButtonClick();

    TrainerNamensuche<TTrainer> suche_;
    QPushButton* loeschen_;
};
