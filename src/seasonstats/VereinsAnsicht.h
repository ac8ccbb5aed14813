#pragma once
// The statistics views that show one chosen club (its goals by the quarter hour, its
// spectators, its penalty takers, its highest wins, its streaks): the view's club list
// (`ComboBox1`, in the view's own group) with the club's crest beside it (`WappenImage`). The
// list is filled when the view is first shown; choosing a club shows its crest and computes its
// rows anew, an empty choice gives the view's message. A club the opener gives is chosen and the
// list locked. Also the match of a listed row, opened in its own season and league.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "seasonstats/TStatistikAnsicht.h"

class QComboBox;
class QGroupBox;
class QLabel;

// Opens the read-only match view on the match; an input or output error is shown.
void OeffneGelistetesSpiel(QWidget* besitzer, const QString& ligaExt, const QString& saison, std::uint16_t spieltag,
                           std::uint16_t spielNummer);

// How a view chooses its club.
struct VereinsWahl {
    std::function<QStringList()> vereine;                // the texts of the list
    std::function<std::uint16_t(const QString&)> nummer;  // the club of a text; 0 for none
    QString keinVerein;                                   // the message of an empty choice
    int namensLaenge = -1;  // the given club's name is looked up cut to this length (-1: whole)
    // A given club missing from the list gives the message of an empty choice once the view shows.
    bool vorgabeMelden = false;
    // The club group untitled, "Mannschaft" the label (`Label2`) before the list instead.
    bool beschriftet = false;
};

class TVereinsAnsicht : public TStatistikAnsicht {
    Q_OBJECT

public:
    // A club number other than 0 chooses that club and locks the list; before the window is shown.
    void SetzeVerein(std::uint16_t verein) { vorgabe_ = verein; }

protected:
    using TStatistikAnsicht::TStatistikAnsicht;

    // The view's group "Mannschaft" (`GroupBox1`) with its club list, names of 30 characters
    // wide, and the crest beside it; from now on choosing a club computes its rows.
    QGroupBox* VereinsGruppe(VereinsWahl wahl);
    // Shows `zellen` of the chosen club's rows: nothing without a club, `keineZeilen` for a club
    // without rows. `knopf`, the view's button on the chosen row, is enabled with rows while
    // `verfuegbar`. Whether rows show.
    bool ZeigeVereinsZeilen(const std::vector<QStringList>& zellen, const QString& keineZeilen, QPushButton* knopf,
                            bool verfuegbar);
    // The text chosen in the club list; empty without a list.
    QString VereinsText() const;

    void showEvent(QShowEvent* ereignis) override;

    // The chosen club; 0 while none is.
    std::uint16_t verein_ = 0;
    // A club the opener gives (before the view is shown); 0 for none.
    std::uint16_t vorgabe_ = 0;

private:
    void FuelleVereine();
    void ComboBox1Click();

    QComboBox* vereine_ = nullptr;
    QLabel* wappen_ = nullptr;
    VereinsWahl wahl_;
    bool vorgabeFehlt_ = false;
};
