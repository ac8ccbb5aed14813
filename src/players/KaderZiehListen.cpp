/*
 * Turns presses and moves on two lists into drags, and drops on the squad list or the button into
 * signals, and builds widgets the squad windows share. One event filter sits on both viewports and
 * the button: a press stores list and position, a move past the start distance runs the drag, and
 * a drop is checked against the one list its target takes from. No line is moved here; that is
 * left to the receivers of hinzufuegen and entfernen.
 */
#include "players/KaderZiehListen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "core/BildLookups.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/Auswahlliste.h"
#include "platform/FensterGroesse.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Schriftmass.h"

const QString KaderZiehListen::MimeTyp = QStringLiteral("application/x-fedrano-spielerliste");

KaderZiehListen::KaderZiehListen(QListWidget* quelle, QListWidget* kader, QAbstractButton* loeschen, QObject* eltern)
    : QObject(eltern),
      quelle_(quelle),
      kader_(kader),
      quelleFlaeche_(quelle->viewport()),
      kaderFlaeche_(kader->viewport()),
      loeschen_(loeschen) {
    for (QListWidget* liste : {quelle_, kader_}) {
        liste->setDragEnabled(false);
        // Mouse and drag events of an item view arrive at its viewport, so a filter on the list
        // itself would miss them.
        liste->viewport()->installEventFilter(this);
    }
    kader_->viewport()->setAcceptDrops(true);
    kader_->setAcceptDrops(true);
    loeschen_->setAcceptDrops(true);
    loeschen_->installEventFilter(this);
}

QMimeData* KaderZiehListen::ZiehDaten(const QString& liste) {
    auto* daten = new QMimeData;
    daten->setData(MimeTyp, liste.toUtf8());
    return daten;
}

QListWidget* KaderZiehListen::erlaubteQuelle(QObject* ziel) const {
    if (ziel == kaderFlaeche_) return quelle_;
    if (ziel == loeschen_) return kader_;
    return nullptr;
}

// Returns false on every path, so the list still handles the press itself. A press beside the
// lines does not set gedrueckt_ and so starts no drag.
bool KaderZiehListen::druecke(QListWidget* liste, QEvent* ereignis) {
    auto* maus = static_cast<QMouseEvent*>(ereignis);
    if (maus->button() != Qt::LeftButton) return false;
    QListWidgetItem* zeile = liste->itemAt(maus->position().toPoint());
    if (zeile == nullptr) return false;
    liste->setCurrentItem(zeile);
    gedrueckt_ = liste;
    start_ = maus->position().toPoint();
    emit gedrueckt(liste);
    return false;
}

bool KaderZiehListen::bewege(QListWidget* liste, QEvent* ereignis) {
    auto* maus = static_cast<QMouseEvent*>(ereignis);
    if (gedrueckt_ != liste || !(maus->buttons() & Qt::LeftButton)) return false;
    // The distance is the sum of both axes: with a start distance of 10, a move by 6 and 3 is
    // still a click, one by 6 and 4 starts the drag.
    if ((maus->position().toPoint() - start_).manhattanLength() < QApplication::startDragDistance()) return false;
    // Cleared before exec, which blocks until the drop and swallows the button's release, so a
    // later move cannot start a second drag.
    gedrueckt_ = nullptr;
    auto* drag = new QDrag(liste);
    drag->setMimeData(ZiehDaten(liste->objectName()));
    drag->exec(Qt::MoveAction);
    return true;
}

bool KaderZiehListen::eventFilter(QObject* objekt, QEvent* ereignis) {
    QListWidget* liste = objekt == quelleFlaeche_ ? quelle_ : objekt == kaderFlaeche_ ? kader_ : nullptr;
    switch (ereignis->type()) {
        case QEvent::MouseButtonPress:
            if (liste) return druecke(liste, ereignis);
            break;
        case QEvent::MouseMove:
            if (liste) return bewege(liste, ereignis);
            break;
        case QEvent::MouseButtonRelease:
            if (liste) gedrueckt_ = nullptr;
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: {
            QListWidget* erlaubt = erlaubteQuelle(objekt);
            if (erlaubt == nullptr) break;
            auto* ziehen = static_cast<QDropEvent*>(ereignis);
            const QMimeData* daten = ziehen->mimeData();
            // The sender is known by its object name alone, so the two lists need different names.
            const bool passt =
                daten && daten->hasFormat(MimeTyp) && QString::fromUtf8(daten->data(MimeTyp)) == erlaubt->objectName();
            if (!passt) {
                // Returning true keeps the refused event from the list's own drop handling.
                ziehen->ignore();
                return true;
            }
            ziehen->setDropAction(Qt::MoveAction);
            ziehen->accept();
            if (ereignis->type() == QEvent::Drop) {
                if (erlaubt == quelle_) {
                    emit hinzufuegen();
                } else {
                    emit entfernen();
                }
            }
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(objekt, ereignis);
}

namespace kaderfenster {

namespace {

constexpr int LoeschKnopfGroesse = 50;

}  // namespace

void behalteRaum(QWidget* w) {
    QSizePolicy politik = w->sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    w->setSizePolicy(politik);
}

Auswahlliste* neueListe(QWidget* eltern, const char* name, int zeichen) {
    auto* liste = new Auswahlliste(eltern);
    liste->setObjectName(QString::fromLatin1(name));
    liste->setMinimumSize(schriftmass::zeichen(liste, zeichen), schriftmass::zeilen(liste, 16));
    behalteRaum(liste);
    return liste;
}

void Fuelle(QListWidget* liste, const std::vector<QString>& zeilen) {
    liste->clear();
    for (const QString& z : zeilen) liste->addItem(z);
    // Two lists and the button between them side by side in the largest window.
    ListeNachInhalt(*liste, GroesstesFenster.width() * 2 / 5);
}

QPushButton* neuerLoeschKnopf(QWidget* eltern) {
    auto* loeschen = new QPushButton(QStringLiteral("Löschen"), eltern);
    loeschen->setObjectName(QStringLiteral("LoeschButton"));
    loeschen->setAutoDefault(false);
    loeschen->setFocusPolicy(Qt::NoFocus);
    // The longest of the three lengths makes the square: a hint of 75 by 24 gives 75 by 75, one of
    // 40 by 24 gives 50 by 50.
    const int seite = std::max({LoeschKnopfGroesse, loeschen->sizeHint().width(), loeschen->sizeHint().height()});
    loeschen->setFixedSize(seite, seite);
    loeschen->setToolTip(QStringLiteral("Spieler aus dem Spielerkader hierher ziehen, um ihn zu löschen"));
    behalteRaum(loeschen);
    return loeschen;
}

QComboBox* neueVereinsAuswahl(QWidget* eltern) {
    auto* verein = new QComboBox(eltern);
    verein->setObjectName(QStringLiteral("ComboBox1"));
    verein->setMinimumWidth(schriftmass::zeichen(verein, 32));
    verein->addItems(SaisonVereinsnamen());
    // Filling an empty combo box makes its first entry current, so that choice is taken back.
    verein->setCurrentIndex(-1);
    return verein;
}

// Hides first, so each early return leaves no crest of the club shown before. Club 0, an empty
// name, one beginning with "NONE.", a missing file and an unreadable picture all end that way.
void ZeigeWappen(QLabel* wappen, std::uint16_t verein) {
    wappen->hide();
    if (verein == 0) return;
    const QString name = WappenDatei(LigaControl.Saison.str(), verein, LigaControl.LigaName.str());
    if (name.isEmpty() || name.startsWith(QStringLiteral("NONE."), Qt::CaseInsensitive)) return;
    const QString datei = pfad::datei(WappenPfad, name);
    if (!pfad::istDatei(datei)) return;
    const QPixmap bild = LadeTransparentesBitmap(datei);
    if (bild.isNull()) return;
    // Fitted into the label's present size, which must be set beforehand: 100 by 200 in a label of
    // 50 by 50 becomes 25 by 50.
    wappen->setPixmap(bild.scaled(wappen->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    wappen->show();
}

}  // namespace kaderfenster
