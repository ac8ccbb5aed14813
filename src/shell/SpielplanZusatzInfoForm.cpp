/*
 * Lets the user edit the extras and the date of a match, with paarungen_ as the working list in
 * both modes and gewaehlt_ as the index into it (-1 for none). The setters must run before the
 * dialog is first shown, because FormShow then fills the list from them. Choosing a pairing goes
 * through PaarungGewaehlt to PaarungLaden, which copies the stored record into the fields;
 * AenderungSpeichern takes the opposite way. While the dialog fills the fields itself, laedt_
 * keeps that from being counted in geaendert_ as a user's change.
 */
#include "shell/SpielplanZusatzInfoForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/IoFehler.h"
#include "core/SaisonDateien.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLigaControl.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/SpielplanZusatzEingabe.h"

namespace {

// Lists 00 to `bis` in two digits, so that row number and value agree: row 7 reads "07". These
// texts are also what is stored and what Waehle searches for.
QListWidget* Zahlenliste(int bis, const QString& name, QWidget* eltern) {
    auto* liste = new QListWidget(eltern);
    liste->setObjectName(name);
    for (int i = 0; i <= bis; ++i) liste->addItem(QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
    // Five whole rows, and room for the numbers beside the vertical scroll bar: no scrolling
    // sideways.
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int rahmen = 2 * liste->frameWidth();
    const int leiste = liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
    liste->setFixedWidth(schriftmass::zeichen(liste, 5) + leiste + rahmen);
    // The height comes from the size of row 0, so the items have to be added before this.
    liste->setFixedHeight(5 * liste->sizeHintForRow(0) + rahmen);
    return liste;
}

// A text that is not in the list leaves the current row alone; after a reset that is "00".
void Waehle(QListWidget* liste, const QString& text) {
    const QList<QListWidgetItem*> treffer = liste->findItems(text, Qt::MatchExactly);
    if (treffer.isEmpty()) return;
    liste->setCurrentItem(treffer.first());
    liste->scrollToItem(treffer.first(), QAbstractItemView::PositionAtTop);
}

QString Gewaehlt(const QListWidget* liste) {
    return liste->currentItem() ? liste->currentItem()->text() : QStringLiteral("00");
}

}  // namespace

// Builds the controls and leaves them locked until a pairing is loaded. The pairing list cannot be
// filled here, because mode, matchday and clubs are set only after construction; FormShow does it
// once the dialog has appeared.
TSpielplanZusatzInfo::TSpielplanZusatzInfo(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SpielplanZusatzInfo"));
    setWindowTitle(QStringLiteral("Spielplan Detail Zusatzangaben"));

    kopf_ = new QLabel(Ansichtskopf::LigaUndSaison(), this);
    kopf_->setObjectName(QStringLiteral("LigaLabel"));
    spieltagLabel_ = new QLabel(this);
    spieltagLabel_->setObjectName(QStringLiteral("SpieltagLabel"));
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));
    Ansichtskopf::ZeigeLigaFlagge(flagge_);

    auto* paarungGruppe = new QGroupBox(QStringLiteral("Spielpaarung "), this);
    paarung_ = new QComboBox(paarungGruppe);
    paarung_->setObjectName(QStringLiteral("PaarungComboBox"));
    paarung_->setMinimumWidth(schriftmass::zeichen(paarung_, 60));
    (new QVBoxLayout(paarungGruppe))->addWidget(paarung_);

    auto* angaben = new QGroupBox(this);
    angaben->setObjectName(QStringLiteral("AngabenGruppe"));
    datumKnopf_ = new QRadioButton(QStringLiteral("Datum"), angaben);
    datumKnopf_->setObjectName(QStringLiteral("DatumRadioButton"));
    // It is used like a push button: its text carries the date and DatumClick unchecks it after
    // each use, so it takes no part in radio exclusivity.
    datumKnopf_->setAutoExclusive(false);
    stunde_ = Zahlenliste(23, QStringLiteral("StundeListBox"), angaben);
    minute_ = Zahlenliste(59, QStringLiteral("MinuteListBox"), angaben);
    auto* doppelpunkt = new QLabel(QStringLiteral(" : "), angaben);
    QFont fett = doppelpunkt->font();
    fett.setBold(true);
    doppelpunkt->setFont(fett);
    nummer_ = new QLineEdit(angaben);
    nummer_->setObjectName(QStringLiteral("SpielNummerEdit"));
    // The limits of 15 here and 50 for the venue equal the cuts in ZusatzEintragBauen, so typed
    // text is not shortened unnoticed when it is stored.
    nummer_->setMaxLength(15);
    ort_ = new QComboBox(angaben);
    ort_->setObjectName(QStringLiteral("SpielortComboBox"));
    ort_->setEditable(true);
    // An editable combo box is needed first: before setEditable(true), lineEdit() returns null.
    ort_->lineEdit()->setMaxLength(50);
    ort_->setMinimumWidth(schriftmass::zeichen(ort_, 45));
    standardOrt_ = new QCheckBox(QStringLiteral("Spielort als Default Spielort übernehmen."), angaben);
    standardOrt_->setObjectName(QStringLiteral("StandardOrtCheckBox"));

    auto* zeit = new QHBoxLayout;
    zeit->addWidget(stunde_);
    zeit->addWidget(doppelpunkt);
    zeit->addWidget(minute_);
    zeit->addStretch(1);
    auto* form = new QFormLayout(angaben);
    form->addRow(QStringLiteral("Datum : "), datumKnopf_);
    form->addRow(QStringLiteral("Uhrzeit :"), zeit);
    form->addRow(QStringLiteral("Spielnummer :"), nummer_);
    form->addRow(QStringLiteral("Spielort :"), ort_);
    form->addRow(QString(), standardOrt_);

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe->hilfe(2100);
    knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));

    // activated is emitted for a choice by the user, not for setCurrentIndex. The code can
    // therefore clear the selection without triggering the "select a pairing" message, and
    // FormShow has to call PaarungGewaehlt itself.
    connect(paarung_, &QComboBox::activated, this, &TSpielplanZusatzInfo::PaarungGewaehlt);
    connect(datumKnopf_, &QRadioButton::clicked, this, &TSpielplanZusatzInfo::DatumClick);
    connect(speichern_, &QPushButton::clicked, this, &TSpielplanZusatzInfo::SpeichernClick);
    connect(loeschen_, &QPushButton::clicked, this, &TSpielplanZusatzInfo::LoeschenClick);
    // The signals of the two lists and of the venue box also fire when code changes the value,
    // which is why resetting and loading have to set laedt_.
    connect(stunde_, &QListWidget::currentRowChanged, this, &TSpielplanZusatzInfo::Geaendert);
    connect(minute_, &QListWidget::currentRowChanged, this, &TSpielplanZusatzInfo::Geaendert);
    connect(nummer_, &QLineEdit::textEdited, this, &TSpielplanZusatzInfo::Geaendert);
    connect(ort_, &QComboBox::currentTextChanged, this, &TSpielplanZusatzInfo::Geaendert);

    auto* kopfLinks = new QVBoxLayout;
    kopfLinks->addWidget(kopf_);
    kopfLinks->addWidget(spieltagLabel_);
    auto* kopf = new QHBoxLayout;
    kopf->addLayout(kopfLinks, 1);
    kopf->addWidget(flagge_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(paarungGruppe);
    layout->addWidget(angaben);
    layout->addWidget(knoepfe);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    EingabeZuruecksetzen(false);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormShow(); });
}

void TSpielplanZusatzInfo::SetzeMannschaftsnamen(const QString& heim, const QString& gast) {
    heimName_ = heim.left(30);
    gastName_ = gast.left(30);
}

void TSpielplanZusatzInfo::SetzeVereine(std::uint16_t heim, const QString& heimLiga, std::uint16_t gast,
                                        const QString& gastLiga) {
    heimVerein_ = VereinDerOffenenLiga(heim, cp1252::vonQString(heimLiga));
    gastVerein_ = VereinDerOffenenLiga(gast, cp1252::vonQString(gastLiga));
    // Set even if both numbers came out as 0: FormShow then keeps 0 as "no club of the open
    // league" and does not look the names up.
    vereineGegeben_ = true;
}

QString TSpielplanZusatzInfo::HoleUhrzeit(std::uint16_t spielNummer) { return SpielplanZusatz.AnstossText(spielNummer); }

QString TSpielplanZusatzInfo::HoleZusatzangabe(std::uint16_t spielNummer) {
    return SpielplanZusatz.SpielortText(spielNummer);
}

// Both modes fill paarung_ and paarungen_ in the same order, so a box index is also an index into
// the vector. The single match is loaded at once, while a matchday waits for the user's choice.
void TSpielplanZusatzInfo::FormShow() {
    spieltagLabel_->setText(spieltag_ == 0 ? QStringLiteral("Relegationsspiel")
                                           : QString::number(spieltag_) + QStringLiteral(". Spieltag"));
    paarung_->clear();
    if (modus_ == ModusEinzelspiel) {
        TSpielpaarung p{};
        p.Spielnummer = spielNummer_;
        p.HeimVerein = vereineGegeben_ ? heimVerein_ : VereinsNummerVonName(heimName_);
        p.GastVerein = vereineGegeben_ ? gastVerein_ : VereinsNummerVonName(gastName_);
        p.Datum.setQ(datum_);
        // The single match becomes a one-element list, so loading, saving and deleting can use the
        // same index logic as for a matchday.
        paarungen_ = {p};
        paarung_->addItem(heimName_ + QStringLiteral(" - ") + gastName_);
        paarung_->setCurrentIndex(0);
        PaarungGewaehlt(0);
        return;
    }
    paarungen_ = PaarungenDesSpieltags(spieltag_);
    for (const TSpielpaarung& p : paarungen_) paarung_->addItem(PaarungsText(p));
    paarung_->setCurrentIndex(-1);
    paarung_->setFocus();
}

// Empties all inputs and enables or locks them according to `aktiv`. The delete button ends up
// disabled either way, and PaarungLaden enables it again when a record exists. gewaehlt_ is not
// touched, so callers that drop the selection must set it to -1 themselves.
void TSpielplanZusatzInfo::EingabeZuruecksetzen(bool aktiv) {
    laedt_ = true;
    stunde_->setCurrentRow(0);
    stunde_->scrollToTop();
    minute_->setCurrentRow(0);
    minute_->scrollToTop();
    nummer_->clear();
    datumKnopf_->setText(QStringLiteral("Datum"));
    ort_->clear();
    ort_->setEditText(QString());
    standardOrt_->setChecked(false);
    geaendert_ = false;
    laedt_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{datumKnopf_, stunde_, minute_, nummer_, ort_, speichern_}) {
        w->setEnabled(aktiv);
    }
    loeschen_->setEnabled(false);
}

void TSpielplanZusatzInfo::Geaendert() {
    if (!laedt_) geaendert_ = true;
}

// Offers to save pending changes before another pairing replaces them in the fields; answering no
// discards them. An index outside paarungen_ is refused before anything changes.
void TSpielplanZusatzInfo::PaarungGewaehlt(int index) {
    if (index < 0 || index >= static_cast<int>(paarungen_.size())) {
        meldung::information(QStringLiteral("Sie müssen eine Spielpaarung auswählen."));
        return;
    }
    if (geaendert_ && gewaehlt_ >= 0 &&
        meldung::frageJaNein(QStringLiteral("Die letzte Änderung wurde nicht gespeichert.\rSoll die Änderung nun "
                                            "gespeichert werden."),
                             meldung::Art::Information)) {
        // gewaehlt_ still points to the pairing being left, so the fields are saved to that one;
        // PaarungLaden moves the index afterwards.
        AenderungSpeichern();
    }
    PaarungLaden(index);
}

// Starts from empty, enabled fields and overlays them with what is stored for the match. A match
// without a record shows 00:00, no number and the home club's default venue if the list has it.
void TSpielplanZusatzInfo::PaarungLaden(int index) {
    EingabeZuruecksetzen(true);
    gewaehlt_ = index;
    const TSpielpaarung& p = paarungen_[static_cast<std::size_t>(index)];
    const TSpielplanZusatzEintrag eintrag = SpielplanZusatz.Eintrag(p.Spielnummer);
    // The reset has just cleared laedt_, so it is set again for the filling below.
    laedt_ = true;
    ort_->addItems(OrteDesVereinsListe(p.HeimVerein));
    // The default venue is preselected first so that the venue of a stored record, handled below,
    // can replace it.
    if (p.HeimVerein != 0)
        ort_->setCurrentIndex(ort_->findText(SpielplanZusatz.StandardOrt(p.HeimVerein), Qt::MatchExactly));
    if (eintrag.SpielNummer != 0) {
        loeschen_->setEnabled(true);
        standardOrt_->setChecked(eintrag.IstStandardOrt == 1);
        nummer_->setText(eintrag.SpielNummerText.q());
        // A blank hour or minute means none was stored, and the list stays on the "00" from the
        // reset.
        if (!eintrag.AnstossStunde.q().trimmed().isEmpty()) Waehle(stunde_, eintrag.AnstossStunde.q());
        if (!eintrag.AnstossMinute.q().trimmed().isEmpty()) Waehle(minute_, eintrag.AnstossMinute.q());
        const int ort = ort_->findText(eintrag.Spielort.q(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (ort >= 0) ort_->setCurrentIndex(ort);
    }
    // Index -1 means that the club has no venues or that its default is not among them; the text
    // is then emptied too, so that no leftover is saved as the venue.
    if (ort_->currentIndex() < 0) ort_->setEditText(QString());
    const QString datum = p.Datum.q();
    // The pairing keeps the date as TTMMJJJJ and the button shows it as TT.MM.JJJJ. The caption
    // "Datum" stands for no date, and Datumsanzeige relies on exactly that word.
    datumKnopf_->setText(datum.trimmed().isEmpty() || datum == QStringLiteral("Datum")
                             ? QStringLiteral("Datum")
                             : DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum));
    laedt_ = false;
    geaendert_ = false;
}

// Reverses the conversion made in PaarungLaden. The button text is where a picked date waits until
// it is saved, and no date comes back as an empty string.
QString TSpielplanZusatzInfo::Datumsanzeige() const {
    const QString text = datumKnopf_->text();
    if (text == QStringLiteral("Datum")) return {};
    return DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), text);
}

void TSpielplanZusatzInfo::DatumClick() {
    TMyDate picker(this);
    picker.setWindowTitle(QStringLiteral("Datum für Spielpaarung eingeben"));
    picker.SetzeDatum(datumKnopf_->text());
    // Only the first two characters of the season text are used: one starting with "20" gives 20.
    // If they are not a number above 0, the picker keeps its own VorgabeJahr.
    const std::optional<int> jahrhundert = GanzzahlAusText(LigaControl.Saison.q().left(2));
    if (jahrhundert && *jahrhundert > 0) picker.VorgabeJahr = static_cast<std::uint16_t>(*jahrhundert);
    picker.SetzeUeberschrift(LigaControl.LigaName.q(), paarung_->itemText(gewaehlt_));
    // The button keeps its old date unless the picker was accepted, took a date over and returns a
    // non-empty one.
    if (picker.exec() == QDialog::Accepted && picker.DatumUebernommen && !picker.HoleDatum().isEmpty()) {
        datumKnopf_->setText(picker.HoleDatum());
    }
    datumKnopf_->setChecked(false);
    stunde_->setFocus();
}

// Stores the record first and the date second, in one try block. An IoFehler is reported and gives
// false with geaendert_ unchanged, but steps already completed are not rolled back.
bool TSpielplanZusatzInfo::AenderungSpeichern() {
    if (gewaehlt_ < 0) return false;
    TSpielpaarung& p = paarungen_[static_cast<std::size_t>(gewaehlt_)];
    const ZusatzAngaben angaben{Gewaehlt(stunde_), Gewaehlt(minute_), nummer_->text(), ort_->currentText(),
                                standardOrt_->isChecked()};
    const std::uint16_t nummer = modus_ == ModusEinzelspiel ? spielNummer_ : p.Spielnummer;
    const QString datum = Datumsanzeige();
    try {
        // Blank input yields no record, so nothing is passed to the store; removing a record is
        // the job of LoeschenClick.
        if (const auto eintrag = ZusatzEintragBauen(nummer, spieltag_, p.HeimVerein, angaben)) {
            SpielplanZusatz.Speichern(*eintrag);
        }
        if (modus_ == ModusEinzelspiel) {
            // The date of a single match goes no further than datum_, where the caller fetches it
            // with HoleDatum.
            datum_ = datum;
        } else {
            // The copy must be taken before SpielDatumSetzen changes Spieltage, because
            // BucheVerlegteSpiele is handed the earlier state.
            const auto vorher = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
            if (SpielDatumSetzen(spieltag_, p.Spielnummer, datum)) {
                // paarungen_ holds copies of the slots, so the copy needs the new date too;
                // otherwise choosing the pairing again would show the old one.
                p.Datum.setQ(datum);
                GespeichertOderFehler(SpeichereSpieltage(), LigaControl.DatenPfad);
                BucheVerlegteSpiele(*vorher);
            }
        }
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return false;
    }
    geaendert_ = false;
    return true;
}

void TSpielplanZusatzInfo::SpeichernClick() {
    if (!AenderungSpeichern()) return;
    // A single match ends the dialog with OK. In matchday mode it stays open with locked fields,
    // ready for the next pairing.
    if (modus_ == ModusEinzelspiel) {
        accept();
        return;
    }
    EingabeZuruecksetzen(false);
    gewaehlt_ = -1;
    paarung_->setCurrentIndex(-1);
}

// Removes the match's record from SpielplanZusatz only; the date in Spieltage stays. The dialog
// remains open in both modes with nothing selected.
void TSpielplanZusatzInfo::LoeschenClick() {
    if (gewaehlt_ < 0) return;
    if (!meldung::frageJaNein(QStringLiteral("Wollen Sie die Angaben zu der Spielpaarung wirklich löschen ?"))) return;
    const TSpielpaarung& p = paarungen_[static_cast<std::size_t>(gewaehlt_)];
    try {
        SpielplanZusatz.Loeschen(modus_ == ModusEinzelspiel ? spielNummer_ : p.Spielnummer);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    // The message needs gewaehlt_ for the pairing's text, so it comes before the index is reset.
    meldung::information(QStringLiteral("Die Angaben für die Spielpaarung \r") + paarung_->itemText(gewaehlt_) +
                         QStringLiteral("\rwurden gelöscht !"));
    EingabeZuruecksetzen(false);
    gewaehlt_ = -1;
    paarung_->setCurrentIndex(-1);
}
