#pragma once
// What the windows "Neue Liga" and "Liga Ändern" share: the edit fields Edit1 to Edit13, the
// country, link and junior-class lists, the season-end radio group, the check boxes, the
// hidden extension group GroupBox4, the flag picture, the five directory choosers and the
// buttons. Enter in a field moves to the next control; a double click on the flag shows or
// hides GroupBox4. Each window lays out its league group and reads its own lists.

#include <QDialog>
#include <QString>
#include <array>
#include <initializer_list>
#include <utility>

#include "core/TLaenderClass.h"
#include "shell/LigaVerwaltung.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class LigaFormular : public QDialog {
    Q_OBJECT

protected:
    // The object names of the country, link and class lists, the five chooser prompts, and the
    // help context of the window.
    struct Namen {
        const char* land;
        const char* verknuepfung;
        const char* klasse;
        std::array<QString, 5> auswahlTitel;
        int hilfe;
    };

    LigaFormular(QWidget* eltern, const Namen& namen);

    // The window's layout: `ligaGruppe` at the top beside the flag, then the radio group with
    // the additions and GroupBox4, the directories, the trophy pictures and the buttons.
    void ordneAn(QGroupBox* ligaGruppe);
    // The group of the league's name and links ("LigaGruppe"): a row per caption and field.
    QGroupBox* LigaGruppe(const QString& titel, std::initializer_list<std::pair<const char*, QWidget*>> zeilen);

    // Trims every edit field and reads the fields into `felder`.
    void leseFelder(LigaFelder& felder);
    // Puts the focus on the control of that object name.
    void fokussiere(const QString& name);
    // The picture file in FlaggenImage; "NONE" shows "ICONBALL".
    void zeigeFlagge(const QString& datei);
    // Fills the link list: its first item, then every league with files of its own, sorted.
    void fuelleVerknuepfungen();
    // Selects the item of a list whose data is `wert`; none when there is none.
    static void waehleDaten(QComboBox* liste, int wert);
    void setzeSaisonende(int item);

    QLineEdit* edit(int n) const { return edits_[static_cast<std::size_t>(n)]; }

    TLaender laender_;
    QComboBox* land_;
    QComboBox* verknuepfung_;
    QComboBox* klasse_;
    QGroupBox* radioGruppe_;
    QButtonGroup* saisonende_;
    QCheckBox* frauen_;
    QCheckBox* junioren_;
    QGroupBox* zusatz_;
    QGroupBox* erweiterung_;
    QLabel* flagge_;
    QPushButton* speichern_;

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void AuswahlButtonClick(int knopf);
    virtual void FlaggenImageDblClick() = 0;

    Namen namen_;
    std::array<QLineEdit*, 14> edits_{};
};
