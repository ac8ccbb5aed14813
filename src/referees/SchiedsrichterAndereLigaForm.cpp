#include "referees/SchiedsrichterAndereLigaForm.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "platform/Meldungen.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 3010;
const QString ZiehFormat = QStringLiteral("application/x-fedrano-schiedsrichterliste");

QString quelleVon(const QMimeData* daten) {
    return daten && daten->hasFormat(ZiehFormat) ? QString::fromLatin1(daten->data(ZiehFormat)) : QString();
}

}  // namespace

TSchiedsrichterAndereLiga::TSchiedsrichterAndereLiga(QWidget* eltern)
    : TAndereLigaUebernahme(eltern, {.objektName = QStringLiteral("SchiedsrichterAndereLiga"),
                                     .titel = QStringLiteral("Schiedsrichter aus einer anderen Liga übernehmen"),
                                     .kopf = {.textName = QStringLiteral("Label1")},
                                     .suchLaenge = 30,
                                     .listenBreite = 50,
                                     .datenbankText = QStringLiteral("Schiedsrichter Datenbank der\n"),
                                     .infoText = QStringLiteral("Schiedsr. &Info"),
                                     .infoName = QStringLiteral("SchiriInfoButton"),
                                     .hilfeKontext = HilfeKontext}) {
    for (QListWidget* l : {liste1_, liste2_}) l->viewport()->installEventFilter(this);
    liste2_->viewport()->setAcceptDrops(true);
    loeschen_->setAcceptDrops(true);
    loeschen_->installEventFilter(this);

    connect(suchFeld_, &QLineEdit::textChanged, this, &TSchiedsrichterAndereLiga::Edit1Change);
    connect(info_, &QPushButton::clicked, this, &TSchiedsrichterAndereLiga::SchiriInfoButtonClick);
}

TSchiedsrichterAndereLiga::~TSchiedsrichterAndereLiga() = default;

std::unique_ptr<QMimeData> TSchiedsrichterAndereLiga::ZiehDaten(const QString& quelle) {
    auto daten = std::make_unique<QMimeData>();
    daten->setData(ZiehFormat, quelle.toLatin1());
    return daten;
}

TLigaControl TSchiedsrichterAndereLiga::QuellKontext(const TLiga& liga) {
    WaehleLiga(liga.LigaName.sv());
    return LigaControl;
}

void TSchiedsrichterAndereLiga::LeereAuswahl() {
    uebernahme_.Leere();
    suche_ = SchiedsrichterNamenssuche(SchiedsrichterNamenssuche::Abfrage::Name);
}

QStringList TSchiedsrichterAndereLiga::Uebernahmezeilen() const { return uebernahme_.Zeilen(); }

void TSchiedsrichterAndereLiga::EntferneUebernahme(int zeile) {
    if (zeile >= 0 && zeile < uebernahme_.Anzahl()) uebernahme_.Entferne(zeile);
}

QString TSchiedsrichterAndereLiga::EntferntText(const QString& text) const {
    return QStringLiteral("Der Schiedsrichter ") + text + QStringLiteral("\rwurde aus der Übernahmeliste entfernt !");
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

void TSchiedsrichterAndereLiga::SchreibeUebernahme() {
    const TSchiriUebernahme plan = PlaneUebernahme(uebernahme_.Eintraege(), Ziel(), Quelle());
    for (const QString& text : plan.Duplikate) meldung::information(text);
    if (::SchreibeUebernahme(plan)) {
        meldung::information(QStringLiteral("Die neuen Schiedsrichter wurde in die \rSchiedsrichter Datenbank aufgenommen."));
    }
}
