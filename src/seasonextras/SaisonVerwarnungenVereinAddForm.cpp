/*
 * Records the yellow, yellow-red and red cards of both clubs in one match, as a new record or as a
 * change of an existing one. Entry runs from the matchday, which fills the pairings, to the chosen
 * pairing, which reveals the card fields and enables saving if the match has no other record. The
 * six fields in karten_ keep one order throughout: home before away, and yellow, yellow-red, red
 * within each. aendern_ decides the mode, and matchday 0 in it means adding.
 */
#include "seasonextras/SaisonVerwarnungenVereinAddForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Zeichenfilter.h"
#include "seasonextras/Vereinsverwarnungen.h"
#include "seasonextras/Eintragsrahmen.h"
#include "shell/SpielpaarungsFelder.h"

namespace {

// Moves three existing fields into a titled box, one per row. The caller keeps using them through
// karten_; the box only becomes their Qt parent.
QGroupBox* Kartengruppe(const QString& name, const QString& titel, QLineEdit* gelb, QLineEdit* gelbRot, QLineEdit* rot,
                        QWidget* eltern) {
    auto* gruppe = new QGroupBox(titel, eltern);
    gruppe->setObjectName(name);
    auto* raster = new QGridLayout(gruppe);
    int zeile = 0;
    for (auto [text, feld] : {std::pair{QStringLiteral("Gelbe Karten"), gelb},
                              std::pair{QStringLiteral("Gelb-Rote Karten"), gelbRot},
                              std::pair{QStringLiteral("Rote Karten"), rot}}) {
        feld->setParent(gruppe);
        raster->addWidget(new QLabel(text, gruppe), zeile, 0);
        raster->addWidget(feld, zeile++, 1);
    }
    return gruppe;
}

}  // namespace

TSaisonVerwarnungenVereinAdd::TSaisonVerwarnungenVereinAdd(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonVerwarnungenVereinAdd"));
    setWindowTitle(QStringLiteral("Saison Vereins bezogene Verwarnungen hinzufügen"));

    auto* gruppe = new QGroupBox(this);
    felder_ = new SpielpaarungsFelder(gruppe);
    for (std::size_t i = 0; i < karten_.size(); ++i) {
        // The object names run from Edit2 for index 0 to Edit7 for index 5.
        karten_[i] = ZweistelligesFeld(QStringLiteral("Edit%1").arg(i + 2), gruppe);
    }
    gruppeA_ = Kartengruppe(QStringLiteral("GroupBox2"), QStringLiteral("Mannschaft A"), karten_[0], karten_[1],
                            karten_[2], gruppe);
    gruppeB_ = Kartengruppe(QStringLiteral("GroupBox3"), QStringLiteral("Mannschaft B"), karten_[3], karten_[4],
                            karten_[5], gruppe);

    auto* raster = new QGridLayout(gruppe);
    raster->addWidget(new QLabel(QStringLiteral("Spieltag"), gruppe), 0, 0);
    raster->addWidget(felder_->spieltag(), 0, 1, Qt::AlignLeft);
    raster->addWidget(new QLabel(QStringLiteral("Spielpaarung"), gruppe), 1, 0);
    raster->addWidget(felder_->liste(), 1, 1, 1, 2);
    raster->addWidget(gruppeA_, 2, 1);
    raster->addWidget(gruppeB_, 2, 2);

    auto* knoepfe = new Knopfleiste(this);
    speichern_ = SpeichernKnoepfe(knoepfe, 2210);

    connect(speichern_, &QPushButton::clicked, this, &TSaisonVerwarnungenVereinAdd::SpeichernButtonClick);
    connect(felder_->spieltag(), &QLineEdit::textChanged, this, &TSaisonVerwarnungenVereinAdd::Edit1Change);
    connect(felder_->liste(), &QComboBox::currentIndexChanged, this, &TSaisonVerwarnungenVereinAdd::ComboBox1Change);
    // The six card fields take digits and Backspace; Enter moves to the next field.
    const std::initializer_list<QWidget*> kartenfelder{karten_[0], karten_[1], karten_[2],
                                                       karten_[3], karten_[4], karten_[5]};
    new Zeichenfilter(this, kartenfelder, [](QChar c) { return c.isDigit(); });
    new EnterWeiter(this, kartenfelder);

    LegeEintragsrahmenAn(this, gruppe, knoepfe);

    // If opening fails, store_ stays null and the dialog still appears; the methods that use
    // store_ test it first.
    try {
        store_ = std::make_unique<TVerwarnungenVerein>(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(),
                                                       LigaControl.DatenPfad);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    // Comes last because it hides the groups and disables the button created above.
    SetzeEingabenZurueck();
}

// Defined here, where the class of store_ is complete, as std::unique_ptr needs for deleting it.
TSaisonVerwarnungenVereinAdd::~TSaisonVerwarnungenVereinAdd() = default;

// Switches to change mode and fills the fields; the order of the steps matters. aendern_ comes
// first, so that the duplicate check can leave this record out. The matchday follows, because its
// change fills the pairings and may reset the card fields, and the pairing is chosen last from the
// filled list.
void TSaisonVerwarnungenVereinAdd::SetzeVerwarnung(const TVereinsVerwarnung& satz) {
    setWindowTitle(QStringLiteral("Vereins bezogene Verwarnungen ändern"));
    aendern_ = satz;
    felder_->spieltag()->setText(QString::number(satz.Spieltag));
    const std::uint8_t werte[6] = {satz.GelbHeim, satz.GelbRotHeim, satz.RotHeim,
                                   satz.GelbGast, satz.GelbRotGast, satz.RotGast};
    for (std::size_t i = 0; i < karten_.size(); ++i) karten_[i]->setText(QString::number(werte[i]));
    felder_->waehle(satz.HeimVerein, satz.GastVerein);
}

// A matchday without usable pairings resets the whole entry. Otherwise saving stays locked until
// ComboBox1Change has accepted a pairing from the new list.
void TSaisonVerwarnungenVereinAdd::Edit1Change() {
    if (!felder_->fuellePaarungen()) {
        SetzeEingabenZurueck();
        return;
    }
    speichern_->setEnabled(false);
}

// Leaves aendern_ alone, so a dialog opened for a change remains in change mode after a reset.
void TSaisonVerwarnungenVereinAdd::SetzeEingabenZurueck() {
    felder_->leere();
    for (QLineEdit* feld : karten_) feld->clear();
    gruppeA_->hide();
    gruppeB_->hide();
    speichern_->setEnabled(false);
    felder_->spieltag()->setFocus();
}

// Puts the names of the two clubs on the card groups and decides whether this match may be saved.
void TSaisonVerwarnungenVereinAdd::ComboBox1Change() {
    const TPaarungsEintrag* gewaehlt = felder_->gewaehlt();
    if (gewaehlt == nullptr) return;
    const TPaarungsEintrag& paarung = *gewaehlt;
    gruppeA_->setTitle(VereinsName(paarung.HeimVerein));
    gruppeB_->setTitle(VereinsName(paarung.GastVerein));
    gruppeA_->show();
    gruppeB_->show();
    // A match has one record: also a change may not move its record onto a match that has one.
    const std::optional<TVereinsVerwarnung> ausgenommen =
        aendern_.Spieltag != 0 ? std::optional<TVereinsVerwarnung>(aendern_) : std::nullopt;
    // In change mode the record being changed does not count: choosing its own match again is
    // accepted, while a match with another record is refused and keeps saving locked.
    if (store_ && HatVerwarnungFuerSpiel(*store_, paarung.SpielNummer, ausgenommen)) {
        meldung::fehler(VerwarnungVorhandenText);
        felder_->liste()->setFocus();
        speichern_->setEnabled(false);
        return;
    }
    speichern_->setEnabled(true);
}

// Builds the record from the six texts and stores it. Without an open store or a chosen pairing it
// does nothing.
void TSaisonVerwarnungenVereinAdd::SpeichernButtonClick() {
    const TPaarungsEintrag* paarung = felder_->gewaehlt();
    if (!store_ || paarung == nullptr) return;
    VerwarnungsTexte texte;
    for (std::size_t i = 0; i < karten_.size(); ++i) texte[i] = karten_[i]->text();
    const auto spieltag = static_cast<std::uint8_t>(felder_->Spieltag());
    const std::optional<TVereinsVerwarnung> satz = BaueVereinsVerwarnung(spieltag, *paarung, texte);
    // No record comes back when the entries make no warning; the user is told and returns to the
    // first card field with the texts kept.
    if (!satz) {
        meldung::fehler(KeineVerwarnungText);
        karten_[0]->setFocus();
        return;
    }
    // Error and success are reported separately: a message may appear although the record was
    // stored, so gespeichert alone decides whether the entry is finished.
    bool gespeichert = false;
    const std::optional<QString> fehler = aendern_.Spieltag != 0
                                              ? VerwarnungAendern(*store_, aendern_, *satz, gespeichert)
                                              : VerwarnungHinzufuegen(*store_, *satz, gespeichert);
    if (fehler) meldung::fehler(*fehler);
    if (!gespeichert) return;
    if (aendern_.Spieltag != 0) {
        accept();
        return;
    }
    // In add mode the dialog stays open and starts again at the matchday for the next match.
    SetzeEingabenZurueck();
}
