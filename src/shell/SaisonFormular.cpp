/*
 * Builds the input form shared by the season windows and reads it back as text. The constructor
 * creates the numbered fields, lists and radio groups, and a derived window then places them with
 * one call of ordneAn. The map edits_ is the shared state: the accessors, the trimming and the
 * arrow keys look fields up there by number. Numbers count up from aufbau.vereine, so the two
 * windows can place the same fields at different numbers. leseFelder hands the contents over
 * unconverted, leaving the checking of values to its caller.
 */
#include "shell/SaisonFormular.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/TLiga.h"
#include "platform/EnterWeiter.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"

namespace {

// The pattern also matches an empty text, so a count field can be left blank and readers must
// expect an empty string. The validator is a child of the field and is deleted with it.
QLineEdit* zahlFeld(QWidget* eltern, int nummer, int laenge) {
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QStringLiteral("Edit%1").arg(nummer));
    e->setMaxLength(laenge);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(schriftmass::zeichen(e, laenge + 4));
    return e;
}

}  // namespace

SaisonFormular::SaisonFormular(QWidget* eltern, const Aufbau& aufbau)
    : ErstesZeigen(eltern), aufbau_(aufbau), enter_(new EnterWeiter(this)) {
    // The loop bounds and offsets here must agree with the accessors in the class. With vereine =
    // 2 the counts are Edit2 to Edit9, "Anz. Spieltage" is Edit10, and the pairing rows take
    // Edit11 to Edit13 and Edit14 to Edit16.
    for (int i = 0; i < 8; ++i) nimmFeldAuf(aufbau.vereine + i, zahlFeld(this, aufbau.vereine + i, aufbau.laengen[i]));
    nimmFeldAuf(aufbau.vereine + 8, zahlFeld(this, aufbau.vereine + 8, 2));
    for (int zeile = 0; zeile < 2; ++zeile) {
        const int erstes = aufbau.vereine + 9 + 3 * zeile;
        nimmFeldAuf(erstes, zahlFeld(this, erstes, 2));
        auto* name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("Edit%1").arg(erstes + 1));
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::NoFocus);
        // Entered in the map directly instead of through nimmFeldAuf: the field takes no focus, so
        // it needs neither the arrow keys nor Enter. Being in the map, it is still found by
        // ligaFeld and trimmed by leseFelder.
        edits_[erstes + 1] = name;
        nimmFeldAuf(erstes + 2, zahlFeld(this, erstes + 2, 2));
        auto* liste = new QComboBox(this);
        liste->setObjectName(QStringLiteral("ComboBox%1").arg(zeile + 2));
        // The list stays disabled until fuelleLigalisten has given it items.
        liste->setEnabled(false);
        andereLiga_[static_cast<std::size_t>(zeile)] = liste;
    }

    punktsystem_ = new RadioGruppe(QStringLiteral("Punktsystem"), this);
    punktsystem_->setObjectName(QString::fromLatin1(aufbau.punktsystemName));
    punktsystem_->fuegeHinzu(QStringLiteral("3 - 1 - 0"), QStringLiteral("Punkte310"));
    punktsystem_->fuegeHinzu(QStringLiteral("2 - 1 - 0"), QStringLiteral("Punkte210"));
    punktsystem_->SetItemIndex(0);
    doppelrunde_ = new RadioGruppe(QStringLiteral("Doppelrunde"), this);
    doppelrunde_->setObjectName(QString::fromLatin1(aufbau.doppelrundeName));
    doppelrunde_->fuegeHinzu(QStringLiteral("Nein"), QStringLiteral("DoppelrundeNein"));
    doppelrunde_->fuegeHinzu(QStringLiteral("Ja"), QStringLiteral("DoppelrundeJa"));
    doppelrunde_->SetItemIndex(0);
    // The index was set before the signal is connected below, so DoppelrundeClick has not run and
    // the field must be hidden by hand to match "Nein".
    spieltage()->hide();
    connect(doppelrunde_, &RadioGruppe::ItemIndexGeaendert, this, &SaisonFormular::DoppelrundeClick);

    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));
    flagge_->setMinimumSize(schriftmass::zeichen(flagge_, 8), schriftmass::zeilen(flagge_, 3));
    flagge_->setAlignment(Qt::AlignCenter);
    flagge_->hide();
}

// Registers a field for lookup, arrow keys and Enter in one step. A number already in use would be
// overwritten in the map, so a window's own fields need a number outside the range the constructor
// fills.
void SaisonFormular::nimmFeldAuf(int nummer, QLineEdit* feld) {
    edits_[nummer] = feld;
    feld->installEventFilter(this);
    enter_->beobachte(feld);
}

// Gives null for a number that was not registered. The accessors pass this on unchecked, so they
// may be used only once the constructor has filled the map.
QLineEdit* SaisonFormular::edit(int n) const {
    const auto it = edits_.find(n);
    return it == edits_.end() ? nullptr : it->second;
}

// Call this once, at the end of the derived constructor: it installs the window's top layout, and
// a widget can hold only one. The group layouts take over the fields, which thereby become
// children of their group boxes; lookups by object name still work because they search all levels.
void SaisonFormular::ordneAn(QLayout* oben, QWidget* knoepfe, QWidget* zusatz) {
    auto* saison = new QGroupBox(QStringLiteral("Saison"), this);
    saison->setObjectName(QStringLiteral("SaisonGruppe"));
    auto* international = new QGroupBox(QStringLiteral("Internationale Wettbewerbe"), this);
    international->setObjectName(QStringLiteral("InternationalGruppe"));
    auto* saisonLayout = new QGridLayout(saison);
    auto* internationalLayout = new QGridLayout(international);
    for (int i = 0; i < 8; ++i) {
        // The first five counts go to the left group, the other three to the right one starting
        // again at row 0. Count 6, for example, lands in row 1 of the right group.
        QGridLayout* l = i < 5 ? saisonLayout : internationalLayout;
        const int zeile = i < 5 ? i : i - 5;
        auto* text = new QLabel(QString::fromUtf8(aufbau_.texte[static_cast<std::size_t>(i)]), this);
        text->setBuddy(zahl(i));
        l->addWidget(text, zeile, 0);
        l->addWidget(zahl(i), zeile, 1);
    }
    // The empty row 3 takes the spare height, so the three rows stay at the top beside the taller
    // group.
    internationalLayout->setRowStretch(3, 1);

    auto* runde = new QHBoxLayout;
    runde->addWidget(doppelrunde_);
    auto* spieltageText = new QLabel(QStringLiteral("Anz. Spieltage"), this);
    spieltageText->setObjectName(QStringLiteral("SpieltageLabel"));
    spieltageText->setBuddy(spieltage());
    spieltageText->hide();
    // The caption is local to this method, so it follows the radio group through its own
    // connection, using the same condition as DoppelrundeClick does for the field.
    connect(doppelrunde_, &RadioGruppe::ItemIndexGeaendert, spieltageText,
            [spieltageText](int item) { spieltageText->setVisible(item == 1); });
    runde->addWidget(spieltageText);
    runde->addWidget(spieltage());
    runde->addStretch();

    auto* relegation = new QGroupBox(QStringLiteral("Entscheidungspiele / Relegationsspiele"), this);
    relegation->setObjectName(QStringLiteral("RelegationGruppe"));
    auto* relegationLayout = new QGridLayout(relegation);
    for (int zeile = 0; zeile < 2; ++zeile) {
        int spalte = 0;
        relegationLayout->addWidget(new QLabel(QStringLiteral("Platzierung und Liga "), this), zeile, spalte++);
        relegationLayout->addWidget(eigenerPlatz(zeile), zeile, spalte++);
        relegationLayout->addWidget(ligaFeld(zeile), zeile, spalte++);
        relegationLayout->addWidget(new QLabel(QStringLiteral("gegen"), this), zeile, spalte++);
        relegationLayout->addWidget(new QLabel(QStringLiteral("Platzierung und Liga "), this), zeile, spalte++);
        relegationLayout->addWidget(andererPlatz(zeile), zeile, spalte++);
        relegationLayout->addWidget(andereLiga_[static_cast<std::size_t>(zeile)], zeile, spalte++);
    }
    // Columns 2 and 6 hold the two league names; they take the spare width while the place fields
    // stay narrow.
    relegationLayout->setColumnStretch(2, 1);
    relegationLayout->setColumnStretch(6, 1);

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(saison);
    gruppen->addWidget(international);
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(punktsystem_);
    wahl->addLayout(runde, 1);
    if (zusatz) wahl->addWidget(zusatz);

    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    if (oben) kopf->addLayout(oben, 1);
    kopf->addWidget(flagge_, 0, Qt::AlignTop | Qt::AlignRight);
    layout->addLayout(kopf);
    layout->addLayout(gruppen);
    layout->addLayout(wahl);
    layout->addWidget(relegation);
    layout->addWidget(knoepfe);
}

// The trimmed text is written back into the fields first, so the form shows exactly what is read.
// Numbers stay strings and may be empty.
void SaisonFormular::leseFelder(SaisonFelder& f) {
    for (const auto& [nummer, feld] : edits_) feld->setText(feld->text().trimmed());
    // The order of these pointers is the field numbering: entry i receives count i. Reordering one
    // side alone would silently swap values, for example promoted and relegated clubs.
    QString* ziele[] = {&f.vereine,        &f.aufsteiger, &f.absteiger,       &f.qualifikanten,
                        &f.auswechslungen, &f.uefaCup,    &f.championsLeague, &f.clQualifikation};
    for (int i = 0; i < 8; ++i) *ziele[i] = zahl(i)->text();
    f.punktsystem = punktsystem_->ItemIndex();
    f.doppelrunde = doppelrunde_->ItemIndex();
    f.spieltage = spieltage()->text();
    for (int zeile = 0; zeile < 2; ++zeile) {
        QComboBox* liste = andereLiga_[static_cast<std::size_t>(zeile)];
        // The index is -1 while nothing is chosen and 0 for the blank item; league names begin at
        // 1. The text is passed along with it.
        f.relegation[static_cast<std::size_t>(zeile)] = {eigenerPlatz(zeile)->text(), andererPlatz(zeile)->text(),
                                                         liste->currentIndex(), liste->currentText()};
    }
}

// LigaListe is read from index 1, and unnamed entries are left out. Refilling drops whatever was
// chosen in both lists before.
void SaisonFormular::fuelleLigalisten() {
    QStringList namen;
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (!LigaListe[i].LigaName.empty()) namen << LigaListe[i].LigaName.q();
    }
    for (QComboBox* liste : andereLiga_) {
        liste->clear();
        liste->addItem(QStringLiteral(" "));
        liste->addItems(namen);
        // Adding the first item to an empty combo box makes it current, so the choice has to be
        // cleared again afterwards.
        liste->setCurrentIndex(-1);
        liste->setEnabled(true);
    }
}

void SaisonFormular::zeigeFlagge(const QString& datei) {
    // "NONE" stands for no flag and is not tried as a file name. A file that cannot be loaded also
    // yields a null picture, so both cases hide the label.
    zeigeFlaggenbild(datei == QStringLiteral("NONE") ? QPixmap() : QPixmap(datei));
}

void SaisonFormular::zeigeFlaggenbild(const QPixmap& bild) {
    flagge_->setPixmap(bild);
    flagge_->setVisible(!bild.isNull());
}

// The name is the object name of a widget, such as "Edit11". An empty or unknown name leaves the
// focus where it is.
void SaisonFormular::fokussiere(const QString& name) {
    if (name.isEmpty()) return;
    if (auto* w = findChild<QWidget*>(name)) w->setFocus();
}

bool SaisonFormular::erreichbar(int nummer) const {
    const QLineEdit* feld = edit(nummer);
    return feld && feld->isEnabled();
}

void SaisonFormular::DoppelrundeClick(int item) { spieltage()->setVisible(item == 1); }

// Handles the arrow keys for the fields up to letztesNummernfeld; other fields and keys fall
// through to the dialog. With a last number of 9, Down in field 8 moves to 9, while Down in 9
// moves nowhere.
bool SaisonFormular::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            for (const auto& [nummer, feld] : edits_) {
                if (feld != objekt || nummer > aufbau_.letztesNummernfeld) continue;
                const int ziel = nummer + (taste == Qt::Key_Up ? -1 : 1);
                if (ziel <= aufbau_.letztesNummernfeld && erreichbar(ziel)) edit(ziel)->setFocus();
                // The key counts as handled even when there is no field to move to, so the line
                // edit does not see it.
                return true;
            }
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}
