/*
 * Takes the player coming on and the minute for one substitution and leaves them in public fields,
 * which Eingabe() bundles. The inputs have to be set before the first showing, when FormActivate
 * builds liste_ and shows the player going off. RadioGroupSort1Click sorts, shows and reselects by
 * EingewechselterSpieler, so a choice survives a new sort order or a reloaded squad as long as the
 * player is still listed. The minute is only typed text until OkButtonClick checks and stores it.
 */
#include "matchdetails/SpielpaarungAuswechslungForm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "matchdetails/SpielerDialogTeile.h"
#include "platform/Auswahlliste.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "platform/Hilfe.h"

TSpielpaarungAuswechslung::TSpielpaarungAuswechslung(TDetailpuffer& puffer, QWidget* eltern)
    : ErstesZeigen(eltern), puffer_(puffer) {
    setObjectName(QStringLiteral("SpielpaarungAuswechslung"));
    setWindowTitle(QStringLiteral("Auswechslung"));
    Knopfleiste::hilfeTaste(this, hilfe::Auswechslung);

    ausLabel_ = new QLabel(this);
    ausLabel_->setObjectName(QStringLiteral("AuswechselLabel"));
    einLabel_ = new QLabel(this);
    einLabel_->setObjectName(QStringLiteral("EinwechselLabel"));
    liste1_ = new Auswahlliste(this);
    liste1_->setObjectName(QStringLiteral("ListBox1"));
    liste1_->setMinimumSize(schriftmass::zeichen(liste1_, 52), schriftmass::zeilen(liste1_, 14));
    sortierung_ = ErzeugeSortierGruppe(this);
    minute_ = new QLineEdit(this);
    minute_->setObjectName(QStringLiteral("Edit1"));
    minute_->setMaxLength(3);
    minute_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), minute_));
    minute_->setMaximumWidth(schriftmass::zeichen(minute_, 6));
    neuerSpieler_ = ErzeugeNeuerSpielerKnopf(this);

    auto* knoepfe = new Knopfleiste(this);
    ok_ = knoepfe->ok();
    QPushButton* loeschen = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe->abbruch();

    auto* felder = new QFormLayout;
    felder->addRow(QStringLiteral("Ausgewechselt :"), ausLabel_);
    felder->addRow(QStringLiteral("Eingewechselt :"), einLabel_);
    felder->addRow(QStringLiteral("Minute :"), minute_);
    QHBoxLayout* mitte = SpielerlisteMitSortierung(liste1_, sortierung_, neuerSpieler_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(mitte);
    layout->addWidget(knoepfe);

    connect(liste1_, &QListWidget::currentRowChanged, this, [this](int) { ListBox1Click(); });
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this](int) { RadioGroupSort1Click(); });
    connect(ok_, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { LoeschenButtonClick(); });
    connect(neuerSpieler_, &QPushButton::clicked, this, [this] { NeuerSpielerButtonClick(); });
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

// The braces fill TWechselEingabe by position, so this order has to follow the order of its
// fields.
TWechselEingabe TSpielpaarungAuswechslung::Eingabe() const {
    return {Ergebnis, AusgewechselterSpieler, EingewechselterSpieler, Minute, RueckenNummer, Sortierung, KaderGeaendert};
}

void TSpielpaarungAuswechslung::FormActivate() {
    AktiviereNeuerSpielerKnopf(neuerSpieler_, puffer_.Spielmodus == SpielmodusRelegation);
    for (int i = 1; i <= MaxListenSpieler; ++i) {
        const TSpieler& s = SaisonSpieler[static_cast<std::size_t>(i)];
        // Entries with number 0 are passed over, so an AusgewechselterSpieler of 0 matches none of
        // them and the label stays empty.
        if (s.SpielerNummer == 0 || s.SpielerNummer != AusgewechselterSpieler) continue;
        const TSpielerListenEintrag e = SpielerListenEintrag(puffer_, Seite, VereinsNummer, s);
        QString text = e.RueckenNummer != 0 ? QString::number(e.RueckenNummer) + QStringLiteral(" ") : QString();
        text += SpielerAnzeigeNameAm(e, SpielDatum);
        if (!e.Vorname.trimmed().isEmpty()) text += QStringLiteral(", ") + e.Vorname;
        ausLabel_->setText(text.left(30));
        break;
    }
    liste_ = WechselListe(puffer_, Seite, VereinsNummer, EingewechselterSpieler);
    sortierung_->blockSignals(true);
    sortierung_->SetItemIndex(Sortierung);
    sortierung_->blockSignals(false);
    // Called directly because the signal was blocked above. It also selects the stored player
    // coming on, which the currentRow() test for the minute depends on.
    RadioGroupSort1Click();
    // The stored minute goes into the field once, with the player coming on; from then on the
    // field holds what the user types, also when the list is shown again.
    if (liste1_->currentRow() >= 0) minute_->setText(Minute != 0 ? QString::number(Minute) : QString());
    KaderGeaendert = false;
    minute_->setFocus();
}

// The label leaves out shirt number 0, a blank first name, and the first name of a player shown
// under his Kuenstlername. The cut to 50 characters touches only the label; AnzeigeName and
// Vorname stay whole.
void TSpielpaarungAuswechslung::setzeSpieler(const TSpielerListenEintrag& e) {
    EingewechselterSpieler = e.SpielerNummer;
    RueckenNummer = static_cast<std::uint8_t>(e.RueckenNummer);
    Vorname = e.Vorname;
    AnzeigeName = SpielerAnzeigeNameAm(e, SpielDatum);
    QString text = RueckenNummer != 0 ? QString::number(RueckenNummer) + QStringLiteral(" ") : QString();
    text += AnzeigeName;
    if (!e.Vorname.trimmed().isEmpty() && AnzeigeName != e.Kuenstlername) text += QStringLiteral(", ") + e.Vorname;
    einLabel_->setText(text.left(50));
}

void TSpielpaarungAuswechslung::RadioGroupSort1Click() {
    SortiereSpielerListe(liste_, static_cast<std::uint8_t>(std::max(0, sortierung_->ItemIndex())));
    // Blocked because setCurrentRow would otherwise run ListBox1Click, which moves the focus to
    // the minute field; setzeSpieler is called directly instead.
    liste1_->blockSignals(true);
    ZeigeSpielerListe(liste1_, liste_, SpielDatum, Listenart::Wechsel);
    for (std::size_t i = 0; i < liste_.size(); ++i) {
        if (liste_[i].SpielerNummer == EingewechselterSpieler && EingewechselterSpieler != 0) {
            liste1_->setCurrentRow(static_cast<int>(i));
            setzeSpieler(liste_[i]);
        }
    }
    liste1_->blockSignals(false);
    // An empty list switches off sorting and OK but not "&Löschen", so a stored substitution can
    // still be removed.
    const bool leer = liste_.empty();
    sortierung_->setEnabled(!leer);
    ok_->setEnabled(!leer);
}

void TSpielpaarungAuswechslung::ListBox1Click() {
    const int zeile = liste1_->currentRow();
    if (zeile < 0 || zeile >= static_cast<int>(liste_.size())) return;
    setzeSpieler(liste_[static_cast<std::size_t>(zeile)]);
    minute_->setFocus();
}

// Tests the player taken over by setzeSpieler, not the current row. Minute, Sortierung and
// Ergebnis are written only after both checks have passed, so a refused entry leaves them as they
// were.
void TSpielpaarungAuswechslung::OkButtonClick() {
    minute_->setText(minute_->text().trimmed());
    if (EingewechselterSpieler == 0) {
        meldung::fehler(QStringLiteral("Bitte einen Einwechselspieler auswählen!"));
        return;
    }
    // The field admits three digits, up to 999, but Minute holds only eight bits: 120 passes, 121
    // is refused, and 300 would otherwise be stored as 44. An empty text reads as 0 here.
    if (minute_->text().toInt() > 120) {
        meldung::fehler(QStringLiteral("Die Minuten-Angabe darf maximal 120 Minuten sein."));
        minute_->setFocus();
        return;
    }
    // A missing minute is stored as 0, which FormActivate shows as an empty field again.
    if (minute_->text().isEmpty()) minute_->setText(QStringLiteral("0"));
    Sortierung = static_cast<std::uint8_t>(std::max(0, sortierung_->ItemIndex()));
    Minute = static_cast<std::uint8_t>(minute_->text().toInt());
    Ergebnis = QStringLiteral("OK");
    accept();
}

// Ends with accept() just like OK, so only Ergebnis tells a deletion from a choice.
// AusgewechselterSpieler keeps its value and still names the substitution meant.
void TSpielpaarungAuswechslung::LoeschenButtonClick() {
    EingewechselterSpieler = 0;
    Minute = 0;
    RueckenNummer = 0;
    Vorname.clear();
    AnzeigeName.clear();
    Ergebnis = QStringLiteral("Löschen");
    accept();
}

// The squad has to be read before the list is built from it. The minute field is not touched, so a
// minute already typed survives the reload.
void TSpielpaarungAuswechslung::LadeSpielerkader() {
    ::LadeSpielerkader(puffer_, VereinsNummer);
    liste_ = WechselListe(puffer_, Seite, VereinsNummer, EingewechselterSpieler);
    RadioGroupSort1Click();
}

void TSpielpaarungAuswechslung::NeuerSpielerButtonClick() {
    if (!ErweitereKader(this, VereinsNummer)) return;
    KaderGeaendert = true;
    LadeSpielerkader();
}

void TSpielpaarungAuswechslung::LadeKaderNeu(bool geaendert) {
    if (geaendert) KaderGeaendert = true;
    LadeSpielerkader();
}
