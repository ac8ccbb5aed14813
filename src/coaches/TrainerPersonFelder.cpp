/*
 * Builds the personal input fields of a coach and converts between them and TTrainerEingaben.
 * Zeige fills the widgets from such a value and Eingaben reads them back; GepruefteEingaben adds
 * the checks, and Leere is Zeige with a default value. The birth date has no edit of its own: the
 * caption of its button is the value. The picture preview follows the picture name through
 * signals, so code that sets the name also updates the preview.
 */
#include "coaches/TrainerPersonFelder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "coaches/TrainerListen.h"
#include "core/TLigaControl.h"
#include "platform/EnterWeiter.h"
#include "platform/Schriftmass.h"
#include "players/PersonenBildWahl.h"
#include "players/PersonenFelder.h"

TrainerPersonFelder::TrainerPersonFelder(QWidget* eltern, const Art& art) : QWidget(eltern) {
    // The four edits are numbered on from here: 1 gives Edit1 to Edit4, 2 gives Edit2 to Edit5, in
    // the order surname, first name, nickname, picture.
    const int n = art.ersteEditNummer;
    status_ = new QComboBox(this);
    status_->setObjectName(QStringLiteral("ComboBox1"));
    // Eingaben and Zeige rely on the order of the entries: index 0 is "Aktiv", index 1 "Inaktiv".
    status_->addItems(TrainerStatusEintraege());
    const auto edit = [](int nummer) { return QStringLiteral("Edit%1").arg(nummer); };
    nachname_ = NeuesTextfeld(this, edit(n), MaxTrainerNachname, 22);
    vorname_ = NeuesTextfeld(this, edit(n + 1), MaxTrainerVorname, 16);
    spitzname_ = NeuesTextfeld(this, edit(n + 2), MaxTrainerSpitzname, 16);
    geburtsdatum_ = NeuerDatumsknopf(this, "RadioButton1");
    nationalitaet_ = new QComboBox(this);
    nationalitaet_->setObjectName(QStringLiteral("ComboBox2"));
    nationalitaet_->addItems(NationalitaetenEintraege());
    nationalitaet_->setMaxVisibleItems(20);
    bild_ = NeuesTextfeld(this, edit(n + 3), MaxBildnameLaenge, 14);
    auswahl_ = NeuerFeldKnopf(this, QStringLiteral("Aus&wahl"), QStringLiteral("AuswahlButton"));
    separat_ = new QCheckBox(art.separatText, this);
    separat_->setObjectName(QStringLiteral("CheckBox1"));
    bemerkung_ = new QPlainTextEdit(this);
    bemerkung_->setObjectName(QStringLiteral("Memo1"));
    // Tab leaves the remark instead of inserting a tab character, so the keyboard can reach the
    // fields after it.
    bemerkung_->setTabChangesFocus(true);
    bemerkung_->setMinimumSize(schriftmass::zeichen(bemerkung_, 22), schriftmass::zeilen(bemerkung_, 3));
    vorschau_ = new QLabel(this);
    vorschau_->setObjectName(QStringLiteral("TrainerbildPanel"));
    vorschau_->setFixedSize(schriftmass::zeilen(vorschau_, 5), schriftmass::zeilen(vorschau_, 6));
    vorschau_->setAlignment(Qt::AlignCenter);
    vorschau_->hide();

    auto* felder = new QGridLayout(this);
    felder->setContentsMargins(0, 0, 0, 0);
    int reihe = 0;
    // Adds a label and its field as the next grid row. The buddy receives the focus from the
    // label's shortcut; `feld` is given when the buddy sits inside a container, as the picture
    // edit does, and the container goes into the grid instead.
    auto zeile = [&](const QString& text, QWidget* buddy, QWidget* feld = nullptr) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        felder->addWidget(l, reihe, 0);
        felder->addWidget(feld ? feld : buddy, reihe, 1, Qt::AlignLeft);
        ++reihe;
    };
    zeile(QStringLiteral("Status :"), status_);
    zeile(QStringLiteral("&Name :"), nachname_);
    zeile(QStringLiteral("&Vorname :"), vorname_);
    zeile(QStringLiteral("&Ruf-/Spitzname :"), spitzname_);
    zeile(QStringLiteral("&Geburtsdatum :"), geburtsdatum_);
    zeile(QStringLiteral("Nati&onalität :"), nationalitaet_);
    auto* bildZeile = new QWidget(this);
    auto* bildLayout = new QHBoxLayout(bildZeile);
    bildLayout->setContentsMargins(0, 0, 0, 0);
    bildLayout->addWidget(bild_);
    bildLayout->addWidget(new QLabel(QStringLiteral(".JPG / .BMP"), bildZeile));
    bildLayout->addWidget(auswahl_);
    zeile(QStringLiteral("Trainer&bild :"), bild_, bildZeile);
    auto* bemerkungLabel = new QLabel(QStringLiteral("B&emerkung :"), this);
    bemerkungLabel->setBuddy(bemerkung_);
    felder->addWidget(bemerkungLabel, 0, 2);
    // Seven rows have been added, so reihe is 7 here. The remark spans rows 1 to 6 below its
    // label, the preview rows 0 to 7, and the box takes row 7 across columns 0 to 2. A further
    // call of zeile moves these along.
    felder->addWidget(bemerkung_, 1, 2, reihe - 1, 1);
    felder->addWidget(vorschau_, 0, 3, reihe + 1, 1, Qt::AlignCenter);
    felder->addWidget(separat_, reihe, 0, 1, 3);
    felder->setColumnStretch(2, 1);

    new EnterWeiter(this, {status_, nachname_, vorname_, spitzname_, geburtsdatum_, nationalitaet_, bild_, auswahl_,
                           separat_});

    connect(geburtsdatum_, &QRadioButton::clicked, this, &TrainerPersonFelder::RadioButton1Click);
    connect(auswahl_, &QPushButton::clicked, this, &TrainerPersonFelder::AuswahlButtonClick);
    connect(bild_, &QLineEdit::textChanged, this, &TrainerPersonFelder::ZeigeBild);
    connect(spitzname_, &QLineEdit::textChanged, this, &TrainerPersonFelder::ZeigeBild);
    connect(bemerkung_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = bemerkung_->toPlainText();
        // QPlainTextEdit has no length limit of its own, so longer text is cut after the change.
        // The blocker keeps setPlainText from triggering this handler again, and the cursor is
        // moved because setPlainText puts it back at the start.
        if (text.size() <= MaxTrainerBemerkung) return;
        const QSignalBlocker sperre(bemerkung_);
        bemerkung_->setPlainText(text.left(MaxTrainerBemerkung));
        bemerkung_->moveCursor(QTextCursor::End);
    });
    // Has to stay at the end: it writes to nearly all the widgets created above.
    Leere();
}

TTrainerEingaben TrainerPersonFelder::Eingaben() {
    // The trimmed text goes back into the edits, so the user sees what is handed on. This is why
    // the method is not const.
    for (QLineEdit* e : {nachname_, vorname_, spitzname_, bild_}) e->setText(e->text().trimmed());
    TTrainerEingaben e;
    // An index other than 1, including -1 for no selection, counts as active.
    e.status = status_->currentIndex() == 1 ? 1 : 0;
    e.nachname = nachname_->text();
    e.vorname = vorname_->text();
    e.spitzname = spitzname_->text();
    // This is the caption as shown, also when no date is chosen; TrainerGeburtsdatum converts it
    // later.
    e.geburtsdatum = geburtsdatum_->text();
    e.nationalitaet = GewaehlterText(nationalitaet_);
    e.bild = bild_->text();
    e.bildSeparat = separat_->isChecked();
    e.bemerkung = bemerkung_->toPlainText();
    return e;
}

std::optional<TTrainerEingaben> TrainerPersonFelder::GepruefteEingaben() {
    const TTrainerEingaben eingaben = Eingaben();
    // Two edits suffice for the focus, because PruefeTrainerEingabe refuses an input for its
    // surname or its picture name.
    if (ZeigeAblehnung(PruefeTrainerEingabe(eingaben), {nachname_, bild_})) return std::nullopt;
    return eingaben;
}

void TrainerPersonFelder::Zeige(const TTrainerEingaben& e) {
    status_->setCurrentIndex(e.status == 1 ? 1 : 0);
    nachname_->setText(e.nachname);
    vorname_->setText(e.vorname);
    spitzname_->setText(e.spitzname);
    geburtsdatum_->setText(e.geburtsdatum);
    // Index -1 clears the selection. findText returns -1 too for a name not in the list, so an
    // unknown country shows as none.
    nationalitaet_->setCurrentIndex(e.nationalitaet.isEmpty() ? -1 : nationalitaet_->findText(e.nationalitaet));
    bild_->setText(e.bild);
    separat_->setChecked(e.bildSeparat);
    bemerkung_->setPlainText(e.bemerkung);
    // setText sends textChanged just when the text differs. The explicit call refreshes the
    // preview when the same picture name is set again.
    ZeigeBild();
}

QString TrainerPersonFelder::Anzeigename() const {
    return TrainerAnzeigename(vorname_->text(), nachname_->text());
}

void TrainerPersonFelder::Leere() {
    // The defaults of TTrainerEingaben define the empty form, so a changed default there changes
    // what a new coach starts with.
    TTrainerEingaben leer;
    Zeige(leer);
}

void TrainerPersonFelder::ZeigeBild() { ZeigeBildVorschau(vorschau_, LigaControl.TrainerBilderPfad, bild_->text()); }

void TrainerPersonFelder::RadioButton1Click() {
    const QString vorname = vorname_->text().trimmed();
    const QString nachname = nachname_->text().trimmed();
    // The names are joined with a blank if there is a first name; otherwise the surname stands
    // alone, without a leading blank.
    WaehleKnopfDatum(this, geburtsdatum_, QStringLiteral("Geburtsdatum"),
                     vorname.isEmpty() ? nachname : vorname + QStringLiteral(" ") + nachname);
    // Moves on to the field after the date, as Enter would.
    nationalitaet_->setFocus();
}

void TrainerPersonFelder::AuswahlButtonClick() {
    TPersonenBildWahl wahl;
    wahl.art = Personenart::Trainer;
    wahl.verzeichnis = LigaControl.TrainerBilderPfad;
    wahl.titel = QStringLiteral("Auswahl eines Trainerbild");
    wahl.hinweis = TrainerBildHinweis(vorname_->text().trimmed(), nachname_->text().trimmed());
    wahl.laengenText = TrainerBildLaengenText();
    // The chosen name is meant for bild_, whose textChanged connection then updates the preview.
    WaehleBildFuer(window(), bild_, wahl);
    bild_->setFocus();
}
