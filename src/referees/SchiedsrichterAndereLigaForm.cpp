#include "referees/SchiedsrichterAndereLigaForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/LigaLookups.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 3010;
const QString ZiehFormat = QStringLiteral("application/x-fedrano-schiedsrichterliste");

QString quelleVon(const QMimeData* daten) {
    return daten && daten->hasFormat(ZiehFormat) ? QString::fromLatin1(daten->data(ZiehFormat)) : QString();
}

}  // namespace

TSchiedsrichterAndereLiga::TSchiedsrichterAndereLiga(QWidget* eltern)
    : QDialog(eltern), wache_(std::make_unique<KontextWache>()), eigen_(LigaControl) {
    setObjectName(QStringLiteral("SchiedsrichterAndereLiga"));
    setWindowTitle(QStringLiteral("Schiedsrichter aus einer anderen Liga übernehmen"));

    auto* kopf = new Ansichtskopf(this, {.textName = QStringLiteral("Label1")});
    ligaBox_ = new QComboBox(this);
    ligaBox_->setObjectName(QStringLiteral("ComboBox1"));
    ligaBox_->setMinimumWidth(schriftmass::zeichen(ligaBox_, 36));
    auto* ligaText = new QLabel(QStringLiteral("Übernehmen aus der Li&ga"), this);
    ligaText->setBuddy(ligaBox_);
    suchFeld_ = new QLineEdit(this);
    suchFeld_->setObjectName(QStringLiteral("Edit1"));
    suchFeld_->setMaxLength(30);
    suchFeld_->setEnabled(false);
    auto* suchText = new QLabel(QStringLiteral("Such&kriterium (Name)"), this);
    suchText->setBuddy(suchFeld_);
    label5_ = new QLabel(this);
    label5_->setObjectName(QStringLiteral("Label5"));
    label6_ = new QLabel(this);
    label6_->setObjectName(QStringLiteral("Label6"));
    liste1_ = new QListWidget(this);
    liste1_->setObjectName(QStringLiteral("ListBox1"));
    liste2_ = new QListWidget(this);
    liste2_->setObjectName(QStringLiteral("ListBox2"));
    for (QListWidget* l : {liste1_, liste2_}) {
        l->setMinimumSize(schriftmass::zeichen(l, 50), schriftmass::zeilen(l, 12));
        l->viewport()->installEventFilter(this);
    }
    liste2_->viewport()->setAcceptDrops(true);
    label5_->setBuddy(liste1_);
    label6_->setBuddy(liste2_);

    auto* knoepfe = new Knopfleiste(this);
    loeschen_ = knoepfe->knopf(QStringLiteral("Löschen"), QStringLiteral("LoeschButton"));
    loeschen_->setAcceptDrops(true);
    loeschen_->installEventFilter(this);
    loeschen_->setFocusPolicy(Qt::NoFocus);
    speichern_ = knoepfe->knopf(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    info_ = knoepfe->knopf(QStringLiteral("Schiedsr. &Info"), QStringLiteral("SchiriInfoButton"));
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    QPushButton* abbrechen = knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    for (QPushButton* k : {loeschen_, speichern_, info_, hilfe, abbrechen}) k->setAutoDefault(false);

    auto* listen = new QGridLayout;
    listen->addWidget(label5_, 0, 0);
    listen->addWidget(label6_, 0, 1);
    listen->addWidget(liste1_, 1, 0);
    listen->addWidget(liste2_, 1, 1);
    auto* oben = new QGridLayout;
    oben->addWidget(ligaText, 0, 0);
    oben->addWidget(ligaBox_, 1, 0);
    oben->addWidget(suchText, 0, 1);
    oben->addWidget(suchFeld_, 1, 1);
    oben->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addLayout(oben);
    layout->addLayout(listen, 1);
    layout->addWidget(knoepfe);

    ligen_ = LigenMitGleichenDateien();
    for (const TLiga& liga : ligen_) ligaBox_->addItem(liga.LigaName.q());
    ligaBox_->setCurrentIndex(-1);

    connect(ligaBox_, &QComboBox::activated, this, &TSchiedsrichterAndereLiga::ComboBox1Click);
    connect(suchFeld_, &QLineEdit::textChanged, this, &TSchiedsrichterAndereLiga::Edit1Change);
    connect(speichern_, &QPushButton::clicked, this, &TSchiedsrichterAndereLiga::SpeichernButtonClick);
    connect(info_, &QPushButton::clicked, this, &TSchiedsrichterAndereLiga::SchiriInfoButtonClick);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    Grundzustand();
}

TSchiedsrichterAndereLiga::~TSchiedsrichterAndereLiga() = default;

std::unique_ptr<QMimeData> TSchiedsrichterAndereLiga::ZiehDaten(const QString& quelle) {
    auto daten = std::make_unique<QMimeData>();
    daten->setData(ZiehFormat, quelle.toLatin1());
    return daten;
}

void TSchiedsrichterAndereLiga::done(int ergebnis) {
    // The open league and season come back however the window is left.
    if (wache_) {
        try {
            wache_->beende();
        } catch (const IoFehler& fehler) {
            meldung::fehler(fehler.meldung());
        }
        wache_.reset();
    }
    QDialog::done(ergebnis);
}

void TSchiedsrichterAndereLiga::Grundzustand() {
    uebernahme_.Leere();
    liste2_->clear();
    liste1_->clear();
    ligaBox_->setEnabled(true);
    ligaBox_->setCurrentIndex(-1);
    suchFeld_->blockSignals(true);
    suchFeld_->clear();
    suchFeld_->blockSignals(false);
    suchFeld_->setEnabled(false);
    suche_ = SchiedsrichterNamenssuche(SchiedsrichterNamenssuche::Abfrage::Name);
    speichern_->setEnabled(false);
    info_->setEnabled(false);
    ZeigeListen(false);
}

void TSchiedsrichterAndereLiga::ZeigeListen(bool sichtbar) {
    for (QWidget* w : std::initializer_list<QWidget*>{label5_, label6_, liste1_, liste2_, loeschen_}) {
        w->setVisible(sichtbar);
    }
}

void TSchiedsrichterAndereLiga::ComboBox1Click() {
    const int index = ligaBox_->currentIndex();
    if (index < 0 || index >= static_cast<int>(ligen_.size())) {
        meldung::fehler(QStringLiteral("Bitte wählen Sie eine Liga aus."));
        ligaBox_->setFocus();
        return;
    }
    uebernahme_.Leere();
    liste2_->clear();
    const TLiga& liga = ligen_[static_cast<std::size_t>(index)];
    label5_->setText(QStringLiteral("Schiedsrichter Datenbank der\n") + liga.LigaName.q());
    label6_->setText(QStringLiteral("Übernehmen in die ") + eigen_.LigaName.q());
    WaehleLiga(liga.LigaName.sv());
    andere_ = LigaControl;
    suche_ = SchiedsrichterNamenssuche(SchiedsrichterNamenssuche::Abfrage::Name);
    liste1_->clear();
    suchFeld_->blockSignals(true);
    suchFeld_->clear();
    suchFeld_->blockSignals(false);
    suchFeld_->setEnabled(true);
    info_->setEnabled(false);
    ZeigeListen(true);
    suchFeld_->setFocus();
}

void TSchiedsrichterAndereLiga::Edit1Change(const QString& text) {
    SchiedsrichterNamenssuche::Schritt schritt;
    try {
        schritt = suche_.TextGeaendert(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        schritt.neuGeladen = true;
    }
    if (schritt.neuGeladen) FuelleListe();
    if (schritt.auswahl) liste1_->setCurrentRow(*schritt.auswahl);
    info_->setEnabled(schritt.knopfAktiv && Befehlsregister().hatSchiedsrichterInfo());
    zuletzt_ = liste1_->objectName();
}

void TSchiedsrichterAndereLiga::FuelleListe() {
    liste1_->clear();
    for (int z = 0;; ++z) {
        const int element = suche_.Element(z);
        if (element == 0) break;
        liste1_->addItem(UebernahmeZeile(suche_.Liste()[static_cast<std::size_t>(element)]));
    }
}

bool TSchiedsrichterAndereLiga::eventFilter(QObject* objekt, QEvent* ereignis) {
    for (QListWidget* liste : {liste1_, liste2_}) {
        if (objekt != liste->viewport()) continue;
        if (ereignis->type() == QEvent::MouseButtonPress) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            if (maus->button() == Qt::LeftButton && liste->itemAt(maus->position().toPoint())) {
                zuletzt_ = liste->objectName();
                gedrueckt_ = liste;
                druckPunkt_ = maus->position().toPoint();
            }
        } else if (ereignis->type() == QEvent::MouseButtonRelease) {
            gedrueckt_ = nullptr;
        } else if (ereignis->type() == QEvent::MouseMove && gedrueckt_ == liste) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            if ((maus->buttons() & Qt::LeftButton) &&
                (maus->position().toPoint() - druckPunkt_).manhattanLength() >= QApplication::startDragDistance()) {
                gedrueckt_ = nullptr;
                auto* ziehen = new QDrag(liste);
                ziehen->setMimeData(ZiehDaten(liste->objectName()).release());
                ziehen->exec(Qt::MoveAction);
                return true;
            }
        }
    }
    const bool aufListe2 = objekt == liste2_->viewport();
    const bool aufLoeschen = objekt == loeschen_;
    if (aufListe2 || aufLoeschen) {
        const auto typ = ereignis->type();
        if (typ == QEvent::DragEnter || typ == QEvent::DragMove) {
            auto* ziehen = static_cast<QDragMoveEvent*>(ereignis);
            const QString quelle = quelleVon(ziehen->mimeData());
            const bool nimmt = aufListe2 ? !quelle.isEmpty() : quelle == liste2_->objectName();
            if (nimmt) {
                ziehen->acceptProposedAction();
            } else {
                ziehen->ignore();
            }
            return true;
        }
        if (typ == QEvent::Drop) {
            auto* fallen = static_cast<QDropEvent*>(ereignis);
            const QString quelle = quelleVon(fallen->mimeData());
            fallen->acceptProposedAction();
            if (aufListe2 && quelle == liste1_->objectName()) ListBox2DragDrop();
            if (aufLoeschen && quelle == liste2_->objectName()) LoeschButtonDragDrop();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TSchiedsrichterAndereLiga::ListBox2DragDrop() {
    const int zeile = liste1_->currentRow();
    const int element = suche_.Element(zeile);
    if (zeile < 0 || element == 0) return;
    const TSchiedsrichter& satz = suche_.Liste()[static_cast<std::size_t>(element)];
    if (!uebernahme_.Fuege(satz)) {
        meldung::information(QStringLiteral("Der Schiedsrichter ") + liste1_->item(zeile)->text() +
                             QStringLiteral("\rkann nicht zweimal ausgewählt werden."));
        return;
    }
    ZeigeUebernahmeliste();
}

void TSchiedsrichterAndereLiga::LoeschButtonDragDrop() {
    const int zeile = liste2_->currentRow();
    if (zeile < 0 || zeile >= uebernahme_.Anzahl()) return;
    const QString text = liste2_->item(zeile)->text();
    uebernahme_.Entferne(zeile);
    ZeigeUebernahmeliste();
    meldung::information(QStringLiteral("Der Schiedsrichter ") + text +
                         QStringLiteral("\rwurde aus der Übernahmeliste entfernt !"));
}

void TSchiedsrichterAndereLiga::ZeigeUebernahmeliste() {
    liste2_->clear();
    liste2_->addItems(uebernahme_.Zeilen());
    const bool leer = uebernahme_.Anzahl() == 0;
    speichern_->setEnabled(!leer);
    ligaBox_->setEnabled(leer);
}

void TSchiedsrichterAndereLiga::SchiriInfoButtonClick() {
    const bool ausSuche = zuletzt_ == liste1_->objectName();
    const int zeile = (ausSuche ? liste1_ : liste2_)->currentRow();
    std::uint16_t nummer = 0;
    if (ausSuche && zeile >= 0 && suche_.Element(zeile) != 0) {
        nummer = suche_.Liste()[static_cast<std::size_t>(suche_.Element(zeile))].SchiedsrichterNummer;
    } else if (!ausSuche && zeile >= 0 && zeile < uebernahme_.Anzahl()) {
        nummer = uebernahme_.Eintraege()[static_cast<std::size_t>(zeile) + 1].SchiedsrichterNummer;
    }
    if (nummer == 0) return;
    try {
        // The information reads the clubs of the other league.
        ClearMannschaften();
        LadeMannschaften();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return;
    }
    Befehlsregister().oeffneSchiedsrichterInfo(this, {nummer});
}

void TSchiedsrichterAndereLiga::SpeichernButtonClick() {
    try {
        const TSchiriUebernahme plan = PlaneUebernahme(uebernahme_.Eintraege(), eigen_, andere_);
        for (const QString& text : plan.Duplikate) meldung::information(text);
        if (SchreibeUebernahme(plan)) {
            meldung::information(
                QStringLiteral("Die neuen Schiedsrichter wurde in die \rSchiedsrichter Datenbank aufgenommen."));
        }
    } catch (const IoFehler& fehler) {
        // The take-over list stays for another try in the chosen league.
        LigaControl = andere_;
        meldung::fehler(fehler.meldung());
        return;
    }
    LigaControl = eigen_;
    Grundzustand();
}
