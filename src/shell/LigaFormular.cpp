/*
 * Creates and serves the controls shared by the two league windows. The constructor makes the
 * controls without arranging them; a derived constructor then builds its league group with
 * LigaGruppe and passes it to ordneAn, which lays out everything and creates the buttons. Until
 * ordneAn has run, speichern_ must not be used. The edit fields are addressed by number through
 * edit(n), and leseFelder relies on the same numbers when it copies the form into a LigaFelder for
 * saving. List items carry league indexes as data, with 0 kept for the first link item and -1
 * meaning no choice.
 */
#include "shell/LigaFormular.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/NamenVergleich.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLiga.h"
#include "core/ZPfad.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "shell/SelectPfadForm.h"

namespace {

QLineEdit* neuesEdit(QWidget* eltern, int n, int laenge) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QStringLiteral("Edit%1").arg(n));
    e->setMaxLength(laenge);
    return e;
}

}  // namespace

LigaFormular::LigaFormular(QWidget* eltern, const Namen& namen) : QDialog(eltern), namen_(namen) {
    // Slot 0 of edits_ stays null so that the number of a field is also its index.
    edits_[1] = neuesEdit(this, 1, 44);
    // A directory may be typed in its native form, longer than the stored form that must fit the
    // field; the save refuses what does not fit, so these fields take any length.
    for (int n = 2; n <= 6; ++n) edits_[static_cast<std::size_t>(n)] = neuesEdit(this, n, 32767);
    edits_[7] = neuesEdit(this, 7, 3);
    for (int n : {8, 9, 11, 12}) edits_[static_cast<std::size_t>(n)] = neuesEdit(this, n, 20);
    // These two stand beside the caption "Ab dem Jahr" and take a year of four characters.
    for (int n : {10, 13}) edits_[static_cast<std::size_t>(n)] = neuesEdit(this, n, 4);
    auto* enter = new EnterWeiter(this);
    for (int n = 1; n <= 13; ++n) enter->beobachte(edit(n));

    land_ = new QComboBox(this);
    land_->setObjectName(QString::fromLatin1(namen.land));
    verknuepfung_ = new QComboBox(this);
    verknuepfung_->setObjectName(QString::fromLatin1(namen.verknuepfung));
    klasse_ = new QComboBox(this);
    klasse_->setObjectName(QString::fromLatin1(namen.klasse));
    klasse_->addItems(JuniorenKlassen());
    // -1 means no class chosen. The list appears only while the junior box is checked; ordneAn
    // connects the two.
    klasse_->setCurrentIndex(-1);
    klasse_->hide();
    for (QComboBox* liste : {land_, verknuepfung_, klasse_}) enter->beobachte(liste);

    laender_.ListeEuropa();
    QStringList laender;
    // The country list counts from 1. The names are sorted afterwards, so a position in land_ says
    // nothing about the country table and the name itself is the key.
    for (int i = 1; i <= laender_.AnzahlListe(); ++i) laender << laender_.ListenEintrag(i);
    SortiereNamen(laender);
    land_->addItems(laender);
    land_->setCurrentIndex(-1);

    radioGruppe_ = new QGroupBox(QStringLiteral("Am Saisonende ist der Tabellenführer "), this);
    radioGruppe_->setObjectName(QStringLiteral("RadioGroup1"));
    saisonende_ = new QButtonGroup(this);
    auto* radioLayout = new QVBoxLayout(radioGruppe_);
    const char* items[] = {"Landesmeister", "Aufsteiger", "Qualifikant"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(items[i]), radioGruppe_);
        r->setObjectName(QStringLiteral("Radio") + QString::fromLatin1(items[i]));
        // The button's id is its position, 0 to 2. setzeSaisonende selects by this id and
        // leseFelder reports it, with -1 when none is checked.
        saisonende_->addButton(r, i);
        radioLayout->addWidget(r);
    }

    zusatz_ = new QGroupBox(QStringLiteral("Zusatz Angaben"), this);
    zusatz_->setObjectName(QStringLiteral("ZusatzGruppe"));
    frauen_ = new QCheckBox(QStringLiteral("Liga im Frauen Bereich"), zusatz_);
    frauen_->setObjectName(QStringLiteral("CheckBox2"));
    junioren_ = new QCheckBox(QStringLiteral("Liga im Junioren Bereich"), zusatz_);
    junioren_->setObjectName(QStringLiteral("CheckBox3"));

    erweiterung_ = new QGroupBox(this);
    erweiterung_->setObjectName(QStringLiteral("GroupBox4"));
    auto* erweiterungLayout = new QHBoxLayout(erweiterung_);
    erweiterungLayout->addWidget(new QLabel(QStringLiteral("Datei Erweiterung :"), erweiterung_));
    erweiterungLayout->addWidget(edit(7));
    edit(7)->setMaximumWidth(schriftmass::zeichen(edit(7), 6));
    // An explicit hide is needed: otherwise the group would appear together with the window.
    // leseFelder passes this state on to the save.
    erweiterung_->hide();

    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));
    flagge_->setAlignment(Qt::AlignCenter);
    flagge_->setFrameShape(QFrame::Panel);
    flagge_->setFrameShadow(QFrame::Sunken);
    flagge_->setMinimumSize(schriftmass::zeichen(flagge_, 12), schriftmass::zeilen(flagge_, 4));
    // A QLabel has no signal for a double click, so eventFilter picks it out.
    flagge_->installEventFilter(this);
    zeigeFlagge(QStringLiteral("NONE"));
}

// Adding a field to this grid makes it a child of the group instead of the window. fokussiere
// still finds it, since findChild also searches nested children.
QGroupBox* LigaFormular::LigaGruppe(const QString& titel,
                                    std::initializer_list<std::pair<const char*, QWidget*>> zeilen) {
    auto* gruppe = new QGroupBox(titel, this);
    gruppe->setObjectName(QStringLiteral("LigaGruppe"));
    auto* layout = new QGridLayout(gruppe);
    int zeile = 0;
    for (const auto& [text, feld] : zeilen) {
        auto* label = new QLabel(QString::fromUtf8(text), gruppe);
        label->setBuddy(feld);
        layout->addWidget(label, zeile, 0);
        layout->addWidget(feld, zeile, 1);
        ++zeile;
    }
    layout->setColumnStretch(1, 1);
    return gruppe;
}

void LigaFormular::ordneAn(QGroupBox* ligaGruppe) {
    auto* oben = new QHBoxLayout;
    oben->addWidget(ligaGruppe, 1);
    oben->addWidget(flagge_, 0, Qt::AlignTop);

    // The grid is made here, not in the constructor, and ends at row 1. A derived window can add
    // rows below once ordneAn has returned.
    auto* zusatzLayout = new QGridLayout(zusatz_);
    zusatzLayout->addWidget(frauen_, 0, 0);
    zusatzLayout->addWidget(junioren_, 1, 0);
    zusatzLayout->addWidget(klasse_, 1, 1);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(radioGruppe_);
    mitte->addWidget(erweiterung_);
    mitte->addWidget(zusatz_, 1);

    auto* pfade = new QGroupBox(QStringLiteral("Liga Datenpfade"), this);
    pfade->setObjectName(QStringLiteral("DatenpfadGruppe"));
    auto* pfadLayout = new QGridLayout(pfade);
    const char* pfadTexte[] = {"Ausgabepfad der Daten", "Datenpfad für die Spielerbilder",
                               "Datenpfad für die Schiedsrichterbilder", "Datenpfad für die Trainerbilder",
                               "Datenpfad für die Bilder der Champions"};
    for (int i = 0; i < 5; ++i) {
        // The first button has Alt+U for itself; the four others share Alt+W, which steps between
        // them.
        auto* knopf = new QPushButton(i == 0 ? QStringLiteral("A&uswählen") : QStringLiteral("Aus&wählen"), pfade);
        knopf->setObjectName(QStringLiteral("AuswahlButton%1").arg(i + 1));
        // Buttons in a dialog are auto-default unless told otherwise, and Enter in a field could
        // then open a directory chooser.
        knopf->setAutoDefault(false);
        // Choosers count from 1 and their fields from 2: chooser 1 fills Edit2, chooser 5 fills
        // Edit6.
        connect(knopf, &QPushButton::clicked, this, [this, i] { AuswahlButtonClick(i + 1); });
        auto* text = new QLabel(QString::fromUtf8(pfadTexte[i]), pfade);
        text->setBuddy(edit(i + 2));
        pfadLayout->addWidget(text, i, 0);
        pfadLayout->addWidget(edit(i + 2), i, 1);
        pfadLayout->addWidget(knopf, i, 2);
    }
    pfadLayout->setColumnMinimumWidth(1, schriftmass::zeichen(pfade, 50));
    pfadLayout->setColumnStretch(1, 1);

    auto* bitmaps = new QGroupBox(QStringLiteral("Pokal Bitmaps"), this);
    bitmaps->setObjectName(QStringLiteral("BitmapGruppe"));
    auto* bitmapLayout = new QGridLayout(bitmaps);
    // `edit` and `jahr` are field numbers; a `jahr` of 0 means the row has no year. The second
    // row, for example, puts Edit9 beside Edit10.
    const struct {
        const char* text;
        int edit;
        int jahr;
    } zeilen[] = {{"Bitmap des Meisterpokal / Meisterschale", 8, 0},
                  {"Bitmap eines neuen Meisterpokal / Meisterschale", 9, 10},
                  {"Bitmap des Pokal für die Pokalsieger", 11, 0},
                  {"Bitmap eines neuen Pokal für die Pokalsieger", 12, 13}};
    int zeile = 0;
    for (const auto& z : zeilen) {
        bitmapLayout->addWidget(new QLabel(QString::fromUtf8(z.text), bitmaps), zeile, 0);
        bitmapLayout->addWidget(edit(z.edit), zeile, 1);
        if (z.jahr) {
            bitmapLayout->addWidget(new QLabel(QStringLiteral("Ab dem Jahr"), bitmaps), zeile, 2);
            bitmapLayout->addWidget(edit(z.jahr), zeile, 3);
            edit(z.jahr)->setMaximumWidth(schriftmass::zeichen(edit(z.jahr), 7));
        }
        ++zeile;
    }

    auto* knoepfe = new Knopfleiste(this);
    // speichern_ gets its value here, so derived constructors connect or disable it only after
    // ordneAn.
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    knoepfe->hilfe(namen_.hilfe);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addLayout(mitte);
    layout->addWidget(pfade);
    layout->addWidget(bitmaps);
    layout->addWidget(knoepfe);

    // `toggled` also fires when code changes the box, so loading a record or resetting the form
    // shows or hides the list too.
    connect(junioren_, &QCheckBox::toggled, klasse_, &QWidget::setVisible);
}

void LigaFormular::leseFelder(LigaFelder& f) {
    // The trimmed text is written back, so the form shows exactly what is handed to the save.
    for (int n = 1; n <= 13; ++n) edit(n)->setText(edit(n)->text().trimmed());
    f.name = edit(1)->text();
    f.datenPfad = edit(2)->text();
    f.spielerBilderPfad = edit(3)->text();
    f.schiedsrichterBilderPfad = edit(4)->text();
    f.trainerBilderPfad = edit(5)->text();
    f.championBilderPfad = edit(6)->text();
    f.ext = edit(7)->text();
    f.meisterpokal = edit(8)->text();
    f.neuerMeisterpokal = edit(9)->text();
    f.neuerMeisterpokalAb = edit(10)->text();
    f.pokalsiegerpokal = edit(11)->text();
    f.neuerPokalsiegerpokal = edit(12)->text();
    f.neuerPokalsiegerpokalAb = edit(13)->text();
    // Without a selection the name is empty, and the abbreviation is then looked up for that empty
    // name.
    f.land = land_->currentIndex() >= 0 ? land_->currentText() : QString();
    f.landKuerzel = laender_.KuerzelVonName(f.land);
    // -1 means nothing was chosen, while 0 is the first item, the entry for files of its own. From
    // 1 on it is an index in LigaListe.
    f.verknuepfung = verknuepfung_->currentIndex() >= 0 ? verknuepfung_->currentData().toInt() : -1;
    f.saisonende = saisonende_->checkedId();
    f.frauenLiga = frauen_->isChecked();
    f.juniorenLiga = junioren_->isChecked();
    f.juniorenKlasse = klasse_->currentIndex() >= 0 ? klasse_->currentText() : QString();
    // isHidden tells whether the group itself was hidden, regardless of whether the window is on
    // screen.
    f.erweiterungSichtbar = !erweiterung_->isHidden();
}

void LigaFormular::fokussiere(const QString& name) {
    if (name.isEmpty()) return;
    // A name that no control bears changes nothing.
    if (auto* w = findChild<QWidget*>(name)) w->setFocus();
}

void LigaFormular::zeigeFlagge(const QString& datei) {
    const QPixmap bild = datei == QStringLiteral("NONE") ? QPixmap() : QPixmap(datei);
    // A picture that is missing or cannot be read gives a null pixmap and falls back to the same
    // image as "NONE".
    flagge_->setPixmap(bild.isNull() ? LadeBitmap(QStringLiteral("ICONBALL")) : bild);
}

void LigaFormular::fuelleVerknuepfungen() {
    verknuepfung_->clear();
    // Data 0 cannot clash with a league, because those start at 1.
    verknuepfung_->addItem(EigeneDateienEintrag, 0);
    std::vector<std::pair<QString, int>> ligen;
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        const TLiga& l = LigaListe[i];
        // Only a league whose StammExt is its own extension keeps files of its own. Leagues that
        // already use another's files are left out, so a link cannot point to a linked league.
        if (!l.LigaName.empty() && l.StammExt == l.LigaExt) ligen.emplace_back(l.LigaName.q(), static_cast<int>(i));
    }
    // The index moves along with its name, and leagues whose names compare equal keep the order of
    // LigaListe.
    std::stable_sort(ligen.begin(), ligen.end(),
                     [](const auto& a, const auto& b) { return VergleicheNamen(a.first, b.first) < 0; });
    for (const auto& [name, index] : ligen) verknuepfung_->addItem(name, index);
}

void LigaFormular::waehleDaten(QComboBox* liste, int wert) { liste->setCurrentIndex(liste->findData(wert)); }

void LigaFormular::setzeSaisonende(int item) {
    // An exclusive group does not let its checked button be unchecked, so -1 could not clear the
    // choice. The exclusivity is lifted while every button is set and restored afterwards.
    saisonende_->setExclusive(false);
    for (QAbstractButton* k : saisonende_->buttons()) k->setChecked(saisonende_->id(k) == item);
    saisonende_->setExclusive(true);
}

void LigaFormular::AuswahlButtonClick(int knopf) {
    // `knopf` runs from 1 to 5, so the field is one number higher, while the title array below
    // starts at 0.
    QLineEdit* feld = edit(knopf + 1);
    feld->setText(feld->text().trimmed());
    // The field may hold the stored form of a path; it is converted before the disk is asked about
    // it.
    const QString vorhanden = VonZPfad(feld->text());
    TSelectPfad wahl(this);
    wahl.Titelzeile = namen_.auswahlTitel[static_cast<std::size_t>(knopf - 1)];
    // The chooser opens in the field's directory if that exists. An empty field or a directory
    // that is gone starts it at BasisPfad.
    wahl.SetzePfad(!feld->text().isEmpty() && pfad::istVerzeichnis(vorhanden) ? vorhanden : BasisPfad);
    if (wahl.exec() == QDialog::Accepted) {
        const std::optional<QString> gespeichert = GespeicherterPfad(wahl.HolePfad());
        // No value means the chosen path is too long to be stored. The field keeps its old text
        // and gets the focus, and the return skips the move to the next field.
        if (!gespeichert) {
            meldung::fehler(PfadZuLangText());
            feld->setFocus();
            return;
        }
        feld->setText(*gespeichert);
        // The first chooser moves on to Edit3 only after a directory was accepted.
        if (knopf == 1) edit(3)->setFocus();
    }
    // Choosers 2 to 4 move on even after a cancel: chooser 2 belongs to Edit3 and goes to Edit4,
    // chooser 4 goes to Edit6. Chooser 5 has no path field after it.
    if (knopf >= 2 && knopf <= 4) edit(knopf + 2)->setFocus();
}

bool LigaFormular::eventFilter(QObject* objekt, QEvent* ereignis) {
    // The double click ends here; what it does is decided by the derived window. Other events take
    // the normal way.
    if (objekt == flagge_ && ereignis->type() == QEvent::MouseButtonDblClick) {
        FlaggenImageDblClick();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}
