/*
 * Edits one bonus record in steps: a matchday fills the pairing list, and a chosen pairing reveals
 * the club names and points fields and enables the save button. Saving goes through the shared
 * Bonuspunkte pointer, which the list window sets and resets, so it is checked for null here. The
 * matchday in aendern_ decides at that point whether the record replaces an old one or is added.
 */
#include "seasonextras/SaisonBonuspunkteAddForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/IoFehler.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Zeichenfilter.h"
#include "seasonextras/Bonusliste.h"
#include "seasonextras/Eintragsrahmen.h"
#include "shell/SpielpaarungsFelder.h"

namespace {

QLabel* Beschriftung(const QString& name, const QString& text, QWidget* eltern) {
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    return label;
}

}  // namespace

TSaisonBonuspunkteAdd::TSaisonBonuspunkteAdd(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonBonuspunkteAdd"));
    setWindowTitle(QStringLiteral("Saison Bonuspunkte hinzufügen"));

    auto* gruppe = new QGroupBox(this);
    felder_ = new SpielpaarungsFelder(gruppe);
    labelMannschaft1_ = Beschriftung(QStringLiteral("LabelMannschaft1"), QString(), gruppe);
    labelMannschaft2_ = Beschriftung(QStringLiteral("LabelMannschaft2"), QString(), gruppe);
    labelPunkte1_ = Beschriftung(QStringLiteral("LabelPunkte1"), QStringLiteral("+/- Punkte"), gruppe);
    labelPunkte2_ = Beschriftung(QStringLiteral("LabelPunkte2"), QStringLiteral("+/- Punkte"), gruppe);
    edit2_ = ZweistelligesFeld(QStringLiteral("Edit2"), gruppe);
    edit3_ = ZweistelligesFeld(QStringLiteral("Edit3"), gruppe);

    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(new QLabel(QStringLiteral("Spieltag"), gruppe), 0, 0);
    raster->addWidget(felder_->spieltag(), 0, 1, Qt::AlignLeft);
    raster->addWidget(new QLabel(QStringLiteral("Spielpaarung"), gruppe), 1, 0);
    raster->addWidget(felder_->liste(), 1, 1, 1, 3);
    raster->addWidget(labelMannschaft1_, 2, 1);
    raster->addWidget(labelPunkte1_, 2, 2);
    raster->addWidget(edit2_, 2, 3);
    raster->addWidget(labelMannschaft2_, 3, 1);
    raster->addWidget(labelPunkte2_, 3, 2);
    raster->addWidget(edit3_, 3, 3);

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = SpeichernKnoepfe(knoepfe, 2190);

    connect(speichern_, &QPushButton::clicked, this, &TSaisonBonuspunkteAdd::SpeichernButtonClick);
    connect(felder_->spieltag(), &QLineEdit::textChanged, this, &TSaisonBonuspunkteAdd::Edit1Change);
    connect(felder_->liste(), &QComboBox::currentIndexChanged, this, &TSaisonBonuspunkteAdd::ComboBox1Change);
    // The points fields take digits, "-" and Backspace; Enter moves to the next field.
    new Zeichenfilter(this, {edit2_, edit3_}, [](QChar c) { return c.isDigit() || c == QLatin1Char('-'); });
    new EnterWeiter(this, {edit2_, edit3_});

    LegeEintragsrahmenAn(this, gruppe, knoepfe);
    // Has to come last: it touches the pairing fields, the labels, both points fields and the save
    // button, whose pointers hold no value until they are assigned above.
    SetzeEingabenZurueck();
}

void TSaisonBonuspunkteAdd::SetzeBonuspunkte(const TBonuspunkteEintrag& satz) {
    setWindowTitle(QStringLiteral("Saison Bonuspunkte ändern"));
    aendern_ = satz;
    // The matchday goes first because setting its text runs Edit1Change at once. That fills the
    // pairings waehle picks from, and if it fails it clears both points fields, so points set
    // earlier would be lost.
    felder_->spieltag()->setText(QString::number(satz.Spieltag));
    edit2_->setText(QString::number(satz.BonusHeim));
    edit3_->setText(QString::number(satz.BonusGast));
    felder_->waehle(satz.HeimVerein, satz.GastVerein);
}

void TSaisonBonuspunkteAdd::Edit1Change() {
    if (!felder_->fuellePaarungen()) {
        SetzeEingabenZurueck();
        return;
    }
    // A new matchday leaves saving blocked until ComboBox1Change sees a chosen pairing.
    speichern_->setEnabled(false);
}

void TSaisonBonuspunkteAdd::SetzeEingabenZurueck() {
    felder_->leere();
    edit2_->clear();
    edit3_->clear();
    ZeigePunktefelder(false);
    speichern_->setEnabled(false);
}

void TSaisonBonuspunkteAdd::ZeigePunktefelder(bool sichtbar) {
    // The element type is spelled out because labels and line edits are different pointer types,
    // from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{labelMannschaft1_, labelMannschaft2_, labelPunkte1_, labelPunkte2_,
                                                      edit2_, edit3_}) {
        w->setVisible(sichtbar);
    }
}

void TSaisonBonuspunkteAdd::ComboBox1Change() {
    const TPaarungsEintrag* paarung = felder_->gewaehlt();
    // Changes of the index can also mean that nothing is selected, for instance when a list is
    // emptied; the fields then stay as they are.
    if (paarung == nullptr) return;
    labelMannschaft1_->setText(VereinsName(paarung->HeimVerein).left(30));
    labelMannschaft2_->setText(VereinsName(paarung->GastVerein).left(30));
    ZeigePunktefelder(true);
    speichern_->setEnabled(true);
}

void TSaisonBonuspunkteAdd::SpeichernButtonClick() {
    const TPaarungsEintrag* paarung = felder_->gewaehlt();
    if (paarung == nullptr) return;
    // Both clubs need an entry; an empty field is refused and not taken as zero.
    if (!IstNichtLeer(edit2_->text()) || !IstNichtLeer(edit3_->text())) {
        meldung::fehler(QStringLiteral("Bitte geben Sie ein Punktzahl ein."));
        edit2_->setFocus();
        return;
    }
    TBonuspunkteEintrag satz{};
    satz.Spieltag = static_cast<std::uint8_t>(felder_->Spieltag());
    satz.SpielNummer = paarung->SpielNummer;
    satz.HeimVerein = paarung->HeimVerein;
    satz.GastVerein = paarung->GastVerein;
    satz.BonusHeim = BonusWert(edit2_->text().trimmed());
    satz.BonusGast = BonusWert(edit3_->text().trimmed());
    // The list window leaves the store null when its file could not be read. Nothing is written
    // then, and the dialog stays open.
    if (!Bonuspunkte) return;
    try {
        // Matchday 0 is the initial value of aendern_ and means add mode. In change mode aendern_
        // still holds the record as it was handed in, so Ersetzen gets the old and the new state
        // side by side.
        if (aendern_.Spieltag != 0) {
            Bonuspunkte->Ersetzen(aendern_, satz);
            accept();
            return;
        }
        // When the record is not taken, the reset below is skipped and the inputs stay for
        // correction.
        if (!Bonuspunkte->Hinzufuegen(satz)) return;
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    SetzeEingabenZurueck();
    felder_->spieltag()->setFocus();
}
