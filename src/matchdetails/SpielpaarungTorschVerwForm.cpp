/*
 * Lets the user pick a player, a minute and a kind for one goal or caution and hands them back
 * through public fields. The caller sets those fields and the caption first; FormActivate then
 * builds the controls from them. A choice in the list writes the player fields at once, while
 * minute, kind and sort order are read from the controls in OkButtonClick. The fields can
 * therefore have changed even after a cancel, and Ergebnis tells whether they count. The vector
 * liste_ and the rows of the list box share one order, so code that changes liste_ must call
 * zeigeListe afterwards.
 */
#include "matchdetails/SpielpaarungTorschVerwForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "matchdetails/Ereignisarten.h"
#include "matchdetails/SpielerDialogTeile.h"
#include "platform/Auswahlliste.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"
#include "platform/Hilfe.h"

// Only builds and wires the controls. Player, mode and club are not known yet, because the caller
// sets them after construction, so everything that depends on them waits for FormActivate.
TSpielpaarungTorschVerw::TSpielpaarungTorschVerw(TDetailpuffer& puffer, QWidget* eltern)
    : ErstesZeigen(eltern), puffer_(puffer) {
    setObjectName(QStringLiteral("SpielpaarungTorschVerw"));
    setWindowTitle(QStringLiteral("Torschützen"));
    Knopfleiste::hilfeTaste(this, hilfe::TorVerwarnung);

    spielerCaption_ = new QLabel(QStringLiteral("Torschütze :"), this);
    spielerCaption_->setObjectName(QStringLiteral("SpielerCaptionLabel"));
    nameLabel_ = new QLabel(this);
    nameLabel_->setObjectName(QStringLiteral("SpielerLabel"));
    gelbLabel_ = new QLabel(this);
    gelbLabel_->setObjectName(QStringLiteral("GelbeKartenLabel"));
    liste1_ = new Auswahlliste(this);
    liste1_->setObjectName(QStringLiteral("ListBox1"));
    liste1_->setMinimumSize(schriftmass::zeichen(liste1_, 52), schriftmass::zeilen(liste1_, 14));
    sortierung_ = ErzeugeSortierGruppe(this);

    auto* minuteLabel = new QLabel(QStringLiteral("Minute :"), this);
    minute_ = new QLineEdit(this);
    minute_->setObjectName(QStringLiteral("Edit1"));
    minute_->setMaxLength(3);
    // Zero digits are allowed, so the field can be left empty; OkButtonClick turns that into
    // minute 0.
    minute_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), minute_));
    minute_->setMaximumWidth(schriftmass::zeichen(minute_, 6));
    minuteLabel->setBuddy(minute_);

    ergebnisGruppe_ = new QGroupBox(QStringLiteral("Ergebnis"), this);
    ergebnisGruppe_->setObjectName(QStringLiteral("ErgebnisGroupBox"));
    ergebnisAnzeigen_ = new QCheckBox(QStringLiteral("Ergebnis beim Torschützen anzeigen"), ergebnisGruppe_);
    ergebnisAnzeigen_->setObjectName(QStringLiteral("ErgebnisCheckBox"));
    (new QVBoxLayout(ergebnisGruppe_))->addWidget(ergebnisAnzeigen_);

    artGruppe_ = new QGroupBox(QStringLiteral("Art des Tores"), this);
    artGruppe_->setObjectName(QStringLiteral("ArtGroupBox"));
    art_ = new QComboBox(artGruppe_);
    art_->setObjectName(QStringLiteral("ComboBox1"));
    (new QVBoxLayout(artGruppe_))->addWidget(art_);

    kader_ = new QPushButton(QStringLiteral("&Gesamter Spielerkader anzeigen"), this);
    kader_->setObjectName(QStringLiteral("SpielerKaderButton"));
    // Without this, Enter in the minute field could press this button instead of the OK button,
    // since a push button in a dialog is an auto default button by default.
    kader_->setAutoDefault(false);
    neuerSpieler_ = ErzeugeNeuerSpielerKnopf(this);

    auto* knoepfe = new Knopfleiste(this);
    ok_ = knoepfe->ok();
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    knoepfe->abbruch();

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(sortierung_);
    auto* minuteZeile = new QHBoxLayout;
    minuteZeile->addWidget(minuteLabel);
    minuteZeile->addWidget(minute_);
    minuteZeile->addStretch();
    rechts->addLayout(minuteZeile);
    rechts->addWidget(artGruppe_);
    rechts->addWidget(ergebnisGruppe_);
    rechts->addWidget(gelbLabel_);
    rechts->addStretch();
    rechts->addWidget(kader_);
    rechts->addWidget(neuerSpieler_);

    auto* mitte = new QHBoxLayout;
    mitte->addWidget(liste1_, 1);
    mitte->addLayout(rechts);
    auto* layout = new QVBoxLayout(this);
    auto* nameZeile = new QHBoxLayout;
    nameZeile->addWidget(spielerCaption_);
    nameZeile->addWidget(nameLabel_, 1);
    layout->addLayout(nameZeile);
    layout->addLayout(mitte);
    layout->addWidget(knoepfe);

    connect(liste1_, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // Covers moving through the list with the keyboard. The focus test keeps out the row changes
    // that zeigeListe causes itself while it refills the list, which would otherwise count as a
    // choice by the user.
    connect(liste1_, &QListWidget::currentRowChanged, this, [this](int) {
        if (liste1_->hasFocus()) ListBox1Click();
    });
    connect(sortierung_, &RadioGruppe::ItemIndexGeaendert, this, [this](int) { RadioGroupSort1Click(); });
    connect(ok_, &QPushButton::clicked, this, [this] { OkButtonClick(); });
    connect(loeschen_, &QPushButton::clicked, this, [this] { LoeschenButtonClick(); });
    connect(kader_, &QPushButton::clicked, this, [this] { SpielerKaderButtonClick(); });
    connect(neuerSpieler_, &QPushButton::clicked, this, [this] { NeuerSpielerButtonClick(); });
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

// The caption is the only store of the mode, so rewording it changes behaviour. The constructor's
// "Torschützen" also contains "Torschütze", which makes goal mode the state before the caller sets
// a caption.
bool TSpielpaarungTorschVerw::Torschuetze() const { return windowTitle().contains(QStringLiteral("Torschütze")); }
bool TSpielpaarungTorschVerw::Verwarnung() const { return windowTitle().contains(QStringLiteral("Verwarnung")); }

// Translates the stored markers into the dialog's own: UnbekannterTorschuetze becomes -1 and
// KeineMinute becomes 0, which FormActivate shows as an empty field. Must run before the dialog is
// shown.
void TSpielpaarungTorschVerw::SetzeEreignis(const TDetailEreignis& zeile) {
    SpielerNummer = zeile.SpielerNummer == UnbekannterTorschuetze ? -1 : zeile.SpielerNummer;
    AnzeigeName = zeile.AnzeigeName;
    Vorname = zeile.Vorname;
    RueckenNummer = zeile.RueckenNummer;
    Minute = zeile.Minute == KeineMinute ? 0 : zeile.Minute;
    Art = zeile.TorOderKartenart;
    ErgebnisAnzeigen = zeile.ErgebnisAnzeigen;
}

TEreignisEingabe TSpielpaarungTorschVerw::Eingabe() const {
    TEreignisEingabe e;
    // The reverse of SetzeEreignis: -1 becomes the stored marker again, while 0 stays 0.
    // FormActivate and LadeSpielerkader also use this conversion when they ask for the player
    // list.
    e.SpielerNummer = SpielerNummer < 0 ? UnbekannterTorschuetze : static_cast<std::uint16_t>(SpielerNummer);
    e.Art = Art;
    e.Minute = Minute;
    e.AnzeigeName = AnzeigeName;
    e.Vorname = Vorname;
    e.RueckenNummer = RueckenNummer;
    e.ErgebnisAnzeigen = ErgebnisAnzeigen;
    e.Sortierung = Sortierung;
    return e;
}

// Turns the caller's fields into the state of the controls. The order matters: the list is loaded
// and sorted first, the player is settled next, and zeigeListe comes after both because it selects
// the row from SpielerNummer.
void TSpielpaarungTorschVerw::FormActivate() {
    const bool relegation = puffer_.Spielmodus == SpielmodusRelegation;
    AktiviereNeuerSpielerKnopf(neuerSpieler_, relegation);
    nameLabel_->clear();
    KaderGeaendert = false;
    liste_ = TorVerwarnungsListe(puffer_, Seite, VereinsNummer, Eingabe().SpielerNummer);
    // With signals on, setting the index could start RadioGroupSort1Click, which would show the
    // list before the player is settled. The sorting is done explicitly below instead.
    sortierung_->blockSignals(true);
    sortierung_->SetItemIndex(Sortierung);
    sortierung_->blockSignals(false);
    SortiereSpielerListe(liste_, Sortierung);

    art_->clear();
    if (Torschuetze()) {
        gelbLabel_->clear();
        ergebnisGruppe_->setVisible(true);
        ergebnisAnzeigen_->setChecked(ErgebnisAnzeigen != 0);
        // A goal needs some scorer, so a missing player (0) or an empty list falls back to the
        // unknown scorer. A caution has no such fallback.
        if (SpielerNummer <= 0 || liste_.empty()) unbekannterTorschuetze();
        artGruppe_->setTitle(QStringLiteral("Art des Tores"));
        const std::vector<TArtEintrag> tabelle = TorartTabelle(relegation);
        for (const QString& text : AuswahlTexte(tabelle)) art_->addItem(text);
        // Going by its use, TextZuCode takes the code and yields the text, and CodeZuText in
        // OkButtonClick goes the other way. If the text is not in the box, findText gives -1 and
        // nothing is selected.
        art_->setCurrentIndex(art_->findText(TextZuCode(tabelle, Art)));
    } else {
        ergebnisGruppe_->setVisible(false);
        artGruppe_->setTitle(QStringLiteral("Art der Verwarnung"));
        spielerCaption_->setText(QStringLiteral("Spielername :"));
        // This first count comes from the caller's field; later ones are looked up in
        // ListBox1Click when another player is chosen.
        if (!relegation) zeigeGelbeKarten(AnzahlGelbeKarten);
        const std::vector<TArtEintrag> tabelle = KartenartTabelle();
        for (const QString& text : AuswahlTexte(tabelle)) art_->addItem(text);
        // The yellow card is the preset, and only the codes 1 to 4 replace it. A new caution with
        // Art 0 therefore keeps "Gelbe Karte", while Art 3 selects the text of code 3.
        art_->setCurrentIndex(art_->findText(QStringLiteral("Gelbe Karte")));
        if (Art >= 1 && Art <= 4) art_->setCurrentIndex(art_->findText(TextZuCode(tabelle, Art)));
    }
    minute_->setText(Minute != 0 ? QString::number(Minute) : QString());
    zeigeListe();
    loeschen_->setEnabled(Modus != QStringLiteral("Neu"));
    // From here the minute lives only in the input field, and OkButtonClick writes it back.
    // Leaving by cancel thus ends with Minute 0 and an empty Ergebnis.
    Minute = 0;
    Ergebnis.clear();
    minute_->setFocus();
}

void TSpielpaarungTorschVerw::unbekannterTorschuetze() {
    SpielerNummer = -1;
    AnzeigeName = UnbekannterTorschuetzeText;
    Vorname.clear();
    RueckenNummer = 0;
    nameLabel_->setText(UnbekannterTorschuetzeText);
}

void TSpielpaarungTorschVerw::zeigeGelbeKarten(int anzahl) { gelbLabel_->setText(GelbeKartenText(anzahl)); }

// Refills the list box from liste_ and selects the current player again, so the choice survives a
// new sort order or a reload as long as the player is still in the list.
void TSpielpaarungTorschVerw::zeigeListe() {
    ZeigeSpielerListe(liste1_, liste_, SpielDatum, Listenart::TorVerwarnung);
    if (Torschuetze()) liste1_->addItem(UnbekannterTorschuetzeZeile());
    kader_->setEnabled(!liste_.empty());
    int zeile = -1;
    // The unknown scorer was added last, behind the players. With 14 players he is on row 14,
    // which is also the first row that ListBox1Click no longer finds in liste_.
    if (SpielerNummer < 0 && Torschuetze()) zeile = liste1_->count() - 1;
    for (std::size_t i = 0; i < liste_.size() && SpielerNummer > 0; ++i) {
        if (liste_[i].SpielerNummer == SpielerNummer) {
            zeile = static_cast<int>(i);
            const std::uint8_t minute = Minute;
            setzeSpieler(liste_[i]);
            Minute = minute;
        }
    }
    // If the player is not in the list, zeile is still -1 and no row is selected; the player
    // fields keep their values.
    liste1_->setCurrentRow(zeile);
}

// Copies a list entry into the result fields and the name label. A Kuenstlername replaces both
// names and leaves Vorname empty; otherwise the name valid on SpielDatum is used. Shirt 9 gives "9
// Name, Vorname", and shirt 0 is left out.
void TSpielpaarungTorschVerw::setzeSpieler(const TSpielerListenEintrag& e) {
    SpielerNummer = e.SpielerNummer;
    RueckenNummer = static_cast<std::uint8_t>(e.RueckenNummer);
    if (!e.Kuenstlername.trimmed().isEmpty()) {
        AnzeigeName = e.Kuenstlername;
        Vorname.clear();
    } else {
        Vorname = e.Vorname.trimmed();
        AnzeigeName = SpielerAnzeigeNameAm(e, SpielDatum);
    }
    QString text = RueckenNummer != 0 ? QString::number(RueckenNummer) + QStringLiteral(" ") : QString();
    text += AnzeigeName;
    if (!Vorname.isEmpty()) text += QStringLiteral(", ") + Vorname;
    nameLabel_->setText(text);
}

void TSpielpaarungTorschVerw::ListBox1Click() {
    const int zeile = liste1_->currentRow();
    if (zeile < 0) return;
    // A row behind the last entry of liste_ is the added one for the unknown scorer. Testing this
    // first also keeps the access below within the vector.
    if (zeile >= static_cast<int>(liste_.size())) {
        unbekannterTorschuetze();
    } else {
        const TSpielerListenEintrag& e = liste_[static_cast<std::size_t>(zeile)];
        setzeSpieler(e);
        if (Verwarnung() && puffer_.Spielmodus != SpielmodusRelegation) {
            // The leading :: is needed because the field AnzahlGelbeKarten hides the function of
            // the same name.
            zeigeGelbeKarten(::AnzahlGelbeKarten(e.SpielerNummer));
        }
    }
    minute_->setFocus();
}

// Checks the input and only then writes minute, kind and the other results, so an objection leaves
// them untouched and the dialog open.
void TSpielpaarungTorschVerw::OkButtonClick() {
    minute_->setText(minute_->text().trimmed());
    TTorVerwarnungPruefung p;
    p.Verwarnung = Verwarnung();
    p.Neu = Modus == QStringLiteral("Neu");
    p.SpielerNummer = SpielerNummer;
    p.AnzeigeName = AnzeigeName;
    p.Kartentext = art_->currentText();
    p.Minute = minute_->text();
    const std::optional<TTorVerwarnungEinwand> einwand =
        PruefeTorVerwarnung(p, puffer_, [](const QString& frage) { return meldung::frageJaNein(frage); });
    if (einwand) {
        // An objection can come without a message; the dialog then just stays open.
        if (einwand->Meldung) meldung::zeige(*einwand->Meldung);
        if (einwand->Fokus == TorVerwarnungFokus::Minute) minute_->setFocus();
        return;
    }
    if (minute_->text().isEmpty()) minute_->setText(QStringLiteral("0"));
    Minute = static_cast<std::uint8_t>(minute_->text().toInt());
    Art = CodeZuText(Verwarnung() ? KartenartTabelle() : TorartTabelle(puffer_.Spielmodus == SpielmodusRelegation),
                     art_->currentText());
    if (Torschuetze()) ErgebnisAnzeigen = ergebnisAnzeigen_->isChecked() ? 1 : 0;
    // The index can be -1 when no button is chosen. Without the max the cast to a byte would turn
    // it into 255.
    Sortierung = static_cast<std::uint8_t>(std::max(0, sortierung_->ItemIndex()));
    Ergebnis = QStringLiteral("OK");
    accept();
}

// Empties the player, minute and kind without any check. It closes with accept just as OK does, so
// the caller must tell the two apart by Ergebnis.
void TSpielpaarungTorschVerw::LoeschenButtonClick() {
    SpielerNummer = 0;
    Minute = 0;
    RueckenNummer = 0;
    Art = 0;
    AnzeigeName.clear();
    Vorname.clear();
    Ergebnis = QStringLiteral("Löschen");
    accept();
}

// Swaps the list for the whole squad. Later sorting works on this larger list, until
// LadeSpielerkader puts the usual selection back.
void TSpielpaarungTorschVerw::SpielerKaderButtonClick() {
    liste_ = GanzerKader(puffer_, Seite, VereinsNummer);
    SortiereSpielerListe(liste_, static_cast<std::uint8_t>(std::max(0, sortierung_->ItemIndex())));
    zeigeListe();
}

void TSpielpaarungTorschVerw::RadioGroupSort1Click() {
    SortiereSpielerListe(liste_, static_cast<std::uint8_t>(std::max(0, sortierung_->ItemIndex())));
    zeigeListe();
}

// Reads the squad into the working copy first, because the list is built from there.
// RadioGroupSort1Click then sorts and shows it with the current order. The call needs its leading
// ::, or the method would call itself.
void TSpielpaarungTorschVerw::LadeSpielerkader() {
    ::LadeSpielerkader(puffer_, VereinsNummer);
    liste_ = TorVerwarnungsListe(puffer_, Seite, VereinsNummer, Eingabe().SpielerNummer);
    RadioGroupSort1Click();
}

// If ErweitereKader returns false, the list and KaderGeaendert stay as they are.
void TSpielpaarungTorschVerw::NeuerSpielerButtonClick() {
    if (!ErweitereKader(this, VereinsNummer)) return;
    KaderGeaendert = true;
    LadeSpielerkader();
}

void TSpielpaarungTorschVerw::LadeKaderNeu(bool geaendert) {
    // The flag is only ever raised here, so a cancelled editor does not wipe out an earlier
    // change. The reload happens in both cases.
    if (geaendert) KaderGeaendert = true;
    LadeSpielerkader();
}
