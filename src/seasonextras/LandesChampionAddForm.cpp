/*
 * Edits one title of a champions store and hands the checked input to the free save functions. The
 * constructor builds the fields for adding; a following SetzeEintrag fills them and switches to
 * changing. SpeichernButtonClick gathers the fields into a TChampionEingabe, has it checked and
 * calls SpeichereNeu or SpeichereAenderung; a reported error moves the focus to the field it
 * names. After an addition the fields are emptied for the next title, while a change closes the
 * dialog. vereine_ mirrors the club box and supplies the crest name for a picked club.
 */
#include "seasonextras/LandesChampionAddForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/ZPfad.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "seasonextras/Champions.h"
#include "seasonextras/TrainerTitel.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectBildForm.h"

namespace {

// Singular form for the window title, at most 20 characters. Without a country table it is empty,
// and the callers then drop the blank that would follow it.
QString adjektivEinzahl() {
    return Laender ? Laender->NationalitaetMitLand(LigaControl.LandKuerzel.q(), TLaender::Einzahl).left(20) : QString();
}

}  // namespace

TLandesChampionAdd::TLandesChampionAdd(TNationaleChampion& store, const QString& modus, QWidget* eltern)
    : QDialog(eltern), store_(store), modus_(modus), titelart_(TitelartVonModus(modus)) {
    setObjectName(QStringLiteral("LandesChampionAdd"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .schrift = Ansichtskopf::Schrift::Normal});

    jahr_ = new QLineEdit(this);
    jahr_->setObjectName(QStringLiteral("Edit1"));
    jahr_->setMaxLength(4);
    verein_ = new QComboBox(this);
    verein_->setObjectName(QStringLiteral("ComboBox1"));
    verein_->setEditable(true);
    verein_->setMaxVisibleItems(11);
    verein_->lineEdit()->setMaxLength(30);
    verein_->setInsertPolicy(QComboBox::NoInsert);
    wappen_ = new QLineEdit(this);
    wappen_->setObjectName(QStringLiteral("Edit2"));
    wappen_->setMaxLength(15);
    wappenWahl_ = new QPushButton(QStringLiteral("A&uswahl"), this);
    wappenWahl_->setObjectName(QStringLiteral("AuswahlButton1"));
    wappenWahl_->setAutoDefault(false);
    foto_ = new QLineEdit(this);
    foto_->setObjectName(QStringLiteral("Edit3"));
    foto_->setMaxLength(20);
    foto_->setToolTip(QStringLiteral(".JPG / .BMP"));
    auto* fotoWahl = new QPushButton(QStringLiteral("Aus&wahl"), this);
    fotoWahl->setObjectName(QStringLiteral("AuswahlButton2"));
    fotoWahl->setAutoDefault(false);
    double_ = new QCheckBox(QStringLiteral("Double Gewinner (Meister und Pokalsieger)"), this);
    double_->setObjectName(QStringLiteral("CheckBox1"));
    // A supercup winner has no Double. Hiding the box is also what makes SpeichernButtonClick
    // store false for this kind of title.
    double_->setVisible(titelart_ != TNationaleChampion::Supercupsieger);

    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Jahr"), jahr_);
    felder->addRow(QStringLiteral("Verein"), verein_);
    auto* wappenZeile = new QHBoxLayout;
    wappenZeile->addWidget(wappen_, 1);
    wappenZeile->addWidget(wappenWahl_);
    felder->addRow(QStringLiteral("Vereinswappen"), wappenZeile);
    auto* fotoZeile = new QHBoxLayout;
    fotoZeile->addWidget(foto_, 1);
    fotoZeile->addWidget(fotoWahl);
    felder->addRow(QStringLiteral("Mannschaftsfoto"), fotoZeile);
    felder->addRow(double_);

    auto* gruppe = new QGroupBox(QStringLiteral("Bemerkung"), this);
    bemerkung_ = new QPlainTextEdit(gruppe);
    bemerkung_->setObjectName(QStringLiteral("Memo1"));
    bemerkung_->setTabChangesFocus(true);
    // setPlainText emits textChanged again, so the handler runs a second time; by then the text
    // has at most 200 characters and the recursion ends there.
    connect(bemerkung_, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = bemerkung_->toPlainText();
        if (t.size() > 200) bemerkung_->setPlainText(t.left(200));
    });
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(bemerkung_);

    auto* knoepfe = new Knopfleiste(this);
    auto* speichern = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    hilfe_ = knoepfe->knopf(QStringLiteral("&Hilfe"), QStringLiteral("HilfeButton"), QDialogButtonBox::HelpRole);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    // The help page is picked at the moment of the call, because aendern_ is still false here and
    // is set later by SetzeEintrag.
    auto zeigeHilfe = [this] { hilfe::zeige(aendern_ ? 6150 : 6170); };
    connect(hilfe_, &QPushButton::clicked, this, zeigeHilfe);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, zeigeHilfe);

    connect(speichern, &QPushButton::clicked, this, &TLandesChampionAdd::SpeichernButtonClick);
    connect(wappenWahl_, &QPushButton::clicked, this, &TLandesChampionAdd::AuswahlButton1Click);
    connect(fotoWahl, &QPushButton::clicked, this, &TLandesChampionAdd::AuswahlButton2Click);
    // activated comes from a choice of the user and not from setCurrentIndex, so filling the
    // dialog in SetzeEintrag does not replace the stored crest name with the one from the club
    // list.
    connect(verein_, &QComboBox::activated, this, [this](int) { ComboBox1Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(felder);
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);

    const QString adjektiv = adjektivEinzahl();
    setWindowTitle((adjektiv.isEmpty() ? QString() : adjektiv + u' ') + modus_ + QStringLiteral(" hinzufügen"));
    LadeVereinsliste();
}

// Reads the clubs again and rebuilds the box from them. The :: picks the free function, which this
// method's own name hides. Adding the first item to an empty box selects it, so the index goes
// back to -1 and no club is preselected.
void TLandesChampionAdd::LadeVereinsliste() {
    vereine_ = ::LadeVereinsliste(store_);
    verein_->clear();
    for (const TVereinsWahl& w : vereine_) verein_->addItem(w.Name);
    verein_->setCurrentIndex(-1);
}

// Switches the dialog to change mode. The title and remark are kept as they came in, since
// SpeichereAenderung needs the old state next to the new input.
void TLandesChampionAdd::SetzeEintrag(const TChampionEintrag& titel, const TChampionBemerkung& bemerkung) {
    alt_ = titel;
    altBemerkung_ = bemerkung;
    aendern_ = true;
    const QString adjektiv = adjektivEinzahl();
    setWindowTitle((adjektiv.isEmpty() ? QString() : adjektiv + u' ') + modus_ + QStringLiteral(" ändern"));
    jahr_->setText(titel.Jahr.q());
    wappen_->setText(titel.Wappen.q());
    foto_->setText(titel.Mannschaftsfoto.q());
    double_->setChecked(titel.Double == 1);
    // The club may be missing from the list; findText then gives -1 and the name is put in as free
    // text.
    verein_->setCurrentIndex(verein_->findText(titel.Name.q(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (verein_->currentIndex() < 0) verein_->setEditText(titel.Name.q());
    // With VonHand 0 the year, club and crest are locked. The photo, the Double mark and the
    // remark stay open to change.
    if (titel.VonHand == 0) {
        jahr_->setEnabled(false);
        wappen_->setEnabled(false);
        verein_->setEnabled(false);
        wappenWahl_->setEnabled(false);
    }
    if (titel.HatBemerkung == 1) bemerkung_->setPlainText(bemerkung.Bemerkung.q());
}

// Copies the crest name of the picked club. A typed name that matches no list entry leaves the
// crest field as it is.
void TLandesChampionAdd::ComboBox1Click() {
    for (const TVereinsWahl& w : vereine_) {
        if (w.Name == verein_->currentText()) {
            wappen_->setText(w.Wappen);
            return;
        }
    }
}

void TLandesChampionAdd::fokus(ChampionFeld feld) {
    switch (feld) {
        case ChampionFeld::Jahr: jahr_->setFocus(); break;
        case ChampionFeld::Verein: verein_->setFocus(); break;
        case ChampionFeld::Wappen: wappen_->setFocus(); break;
        case ChampionFeld::Foto: foto_->setFocus(); break;
    }
}

// Reports the first problem the free check returns and puts the cursor in the field concerned.
// True means there was none and saving may go on.
bool TLandesChampionAdd::EingabePruefen(const TChampionEingabe& e) {
    const auto fehler = ::EingabePruefen(e);
    if (!fehler) return true;
    meldung::fehler(fehler->Text);
    fokus(fehler->Feld);
    return false;
}

// The trimmed texts are written back first, so that the fields show exactly what is checked and
// stored.
void TLandesChampionAdd::SpeichernButtonClick() {
    jahr_->setText(jahr_->text().trimmed());
    wappen_->setText(wappen_->text().trimmed());
    foto_->setText(foto_->text().trimmed());
    TChampionEingabe e;
    e.Jahr = jahr_->text();
    e.Verein = verein_->currentText().trimmed();
    e.Wappen = wappen_->text();
    e.Foto = foto_->text();
    e.Bemerkung = bemerkung_->toPlainText();
    e.Double = double_->isVisible() && double_->isChecked();
    if (!EingabePruefen(e)) return;
    try {
        if (aendern_) {
            // A returned error keeps the dialog open with the input intact. Success ends it with
            // accept(), so the clearing code at the end belongs to add mode alone.
            if (const auto fehler = SpeichereAenderung(store_, titelart_, modus_, alt_, altBemerkung_, e)) {
                meldung::fehler(fehler->Text);
                fokus(fehler->Feld);
                return;
            }
            meldung::information(QStringLiteral("Die Eingabe wurde gespeichert."));
            accept();
            return;
        }
        if (const auto fehler = SpeichereNeu(store_, titelart_, modus_, e)) {
            meldung::fehler(fehler->Text);
            fokus(fehler->Feld);
            return;
        }
        meldung::information(QStringLiteral("Der ") + modus_ + u' ' + e.Verein + QStringLiteral(" wurde gespeichert."));
        // Runs for a new title once it is stored. It stands inside the try block, so an IoFehler
        // raised here is reported like one from saving, and the fields stay filled.
        AktualisiereTrainerTitel(e.Jahr, e.Verein, modus_);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    // A club typed in for the first time is not in the box yet, so the list is read again from the
    // store that now holds its title. This empties the box, hence it works on the copy in e.
    if (verein_->findText(e.Verein, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) LadeVereinsliste();
    jahr_->clear();
    verein_->setCurrentIndex(-1);
    // Index and edit text are both reset, so that neither a picked nor a typed club is carried
    // into the next title.
    verein_->setEditText(QString());
    wappen_->clear();
    foto_->clear();
    bemerkung_->clear();
    double_->setChecked(false);
    jahr_->setFocus();
}

// Lets the user pick a crest picture, starting from the name already entered. Cancelling changes
// nothing but the trimmed blanks.
void TLandesChampionAdd::AuswahlButton1Click() {
    wappen_->setText(wappen_->text().trimmed());
    if (!pfad::istVerzeichnis(WappenPfad)) {
        meldung::information(QStringLiteral("Der Daten Pfad für die Wappen ist nicht vorhanden.\r(") + WappenPfad + u')');
        return;
    }
    TSelectBild wahl(this);
    wahl.setWindowTitle(QStringLiteral("Auswahl eines Vereinswappen"));
    wahl.Verzeichnis = WappenPfad;
    wahl.BildName = wappen_->text();
    const QString verein = verein_->currentText().trimmed();
    // The caption names the club if there is one and is cut to 60 characters, prefix included.
    wahl.Beschreibung = verein.isEmpty() ? QString() : (QStringLiteral("Vereinswappen auswählen für ") + verein).left(60);
    if (wahl.exec() == QDialog::Accepted) wappen_->setText(wahl.BildName);
}

// Works like the crest choice, but on the photo folder from the league settings, which is stored
// in a form that VonZPfad has to convert first.
void TLandesChampionAdd::AuswahlButton2Click() {
    foto_->setText(foto_->text().trimmed());
    const QString verzeichnis = VonZPfad(LigaControl.ChampionBilderPfad);
    // A blank setting counts as missing whatever VonZPfad makes of it. The message shows the path
    // as it is stored, not the converted one.
    if (LigaControl.ChampionBilderPfad.trimmed().isEmpty() || !pfad::istVerzeichnis(verzeichnis)) {
        meldung::information(QStringLiteral("Das Verzeichnis mit den Mannschaftsfotos \r") + LigaControl.ChampionBilderPfad +
                             QStringLiteral(" ist nicht vorhanden"));
        return;
    }
    TSelectBild wahl(this);
    wahl.setWindowTitle(QStringLiteral("Auswahl eines Mannschaftsfoto"));
    wahl.Verzeichnis = verzeichnis;
    wahl.BildName = foto_->text();
    // For a Meister and the year 1998 this gives "Meisterfoto 1998"; without a year it is just
    // "Meisterfoto".
    wahl.Beschreibung = modus_ + QStringLiteral("foto") + (jahr_->text().trimmed().isEmpty() ? QString() : u' ' + jahr_->text().trimmed());
    if (wahl.exec() == QDialog::Accepted) foto_->setText(wahl.BildName);
}
