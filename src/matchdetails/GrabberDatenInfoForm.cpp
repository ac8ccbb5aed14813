/*
 * Shows the open problems of an import in a grid and lets them be ticked off one at a time.
 * LeseDatei builds the reader from the match number, so SetzeSpielNummer has to come before it,
 * and passes each problem to FuegeHinzu. The counter anzahl_ follows the grid rows without the
 * header, and every change of it ends in passeGridAn. SpeichernErlaubt goes out when the last row
 * is ticked off and again when the window closes.
 */
#include "matchdetails/GrabberDatenInfoForm.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/IoFehler.h"
#include "core/VereinsLookups.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"

TGrabberDatenInfo::TGrabberDatenInfo(QWidget* editor, const QString& titel) : QDialog(editor, Qt::Tool) {
    setObjectName(QStringLiteral("GrabberDatenInfo"));
    setWindowTitle(titel);
    Knopfleiste::hilfeTaste(this, hilfe::ImportPruefung);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->SetColCount(4);
    grid_->SetRowCount(1);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(0);
    grid_->RichteListeEin();
    grid_->FuelleZeile(0, {QStringLiteral("Funktion"), QStringLiteral("Verein"), QStringLiteral("Name"),
                           QStringLiteral("Nachricht")});
    grid_->SetDefaultRowHeight(Zeilenhoehe);
    grid_->RichteEin({{14, 22, 22, 60}, ZeilenOhneScrollbalken});
    grid_->hide();
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) {
        // The header is row 0 and must not become the row that gets ticked off.
        if (zeile >= 1) gewaehlt_ = zeile;
    });
    layout->addWidget(grid_);

    auto* knoepfe = new QDialogButtonBox(this);
    erledigt_ = knoepfe->addButton(QStringLiteral("&Erledigt"), QDialogButtonBox::AcceptRole);
    erledigt_->setObjectName(QStringLiteral("ErledigtButton"));
    erledigt_->setDefault(true);
    erledigt_->setEnabled(false);
    QPushButton* abbruch = knoepfe->addButton(QStringLiteral("&Abbruch"), QDialogButtonBox::RejectRole);
    abbruch->setObjectName(QStringLiteral("AbbruchButton"));
    connect(erledigt_, &QPushButton::clicked, this, &TGrabberDatenInfo::ErledigtButtonClick);
    connect(abbruch, &QPushButton::clicked, this, &TGrabberDatenInfo::AbbruchButtonClick);
    layout->addWidget(knoepfe);
}

TGrabberDatenInfo::~TGrabberDatenInfo() = default;

bool TGrabberDatenInfo::LeseDatei(const TDetailpuffer& puffer) {
    try {
        // A throwing constructor leaves daten_ as it was, because the assignment is then not
        // reached.
        daten_ = std::make_unique<TGrabberDaten>(spielNummer_);
    } catch (const ImportDateiBeschaedigt& fehler) {
        meldung::fehler(fehler.meldung());
        return false;
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        return false;
    }
    for (const TGrabberMeldung& m : GrabberProbleme(*daten_, puffer)) FuegeHinzu(m);
    return true;
}

void TGrabberDatenInfo::FuegeHinzu(const TGrabberMeldung& meldung) {
    // RowCount includes the header, so it is also the index of the new row: the first problem
    // lands in row 1.
    const int zeile = grid_->RowCount();
    grid_->SetRowCount(zeile + 1);
    grid_->FuelleZeile(zeile, {meldung.Funktion, meldung.VereinsNummer != 0 ? VereinsName(meldung.VereinsNummer) : QString(),
                               meldung.Name, meldung.Nachricht});
    ++anzahl_;
    erledigt_->setEnabled(true);
    passeGridAn();
}

void TGrabberDatenInfo::ErledigtButtonClick() {
    if (anzahl_ == 0) return;
    // The remembered row may lie outside the list, so it is forced into 1 to anzahl_.
    const int zeile = std::clamp(gewaehlt_, 1, anzahl_);
    grid_->removeRow(zeile - grid_->FixedRows());
    --anzahl_;
    // The mark stays at the same height: ticking off row 3 of 3 leaves 2 rows and moves it to 2.
    // The inner max keeps the upper bound at 1 for an empty list, since clamp needs a range that
    // is not reversed.
    gewaehlt_ = std::clamp(zeile, 1, std::max(anzahl_, 1));
    passeGridAn();
    if (anzahl_ == 0) {
        erledigt_->setEnabled(false);
        emit SpeichernErlaubt();
    }
}

void TGrabberDatenInfo::passeGridAn() {
    grid_->setVisible(anzahl_ > 0);
    // The header takes one of the six rows: five problems fit exactly, the sixth turns the scroll
    // bar on and the height stays at six rows.
    const int zeilen = std::min(anzahl_ + 1, ZeilenOhneScrollbalken);
    const int hoehe = std::max(Zeilenhoehe, grid_->MindestZeilenhoehe());
    grid_->setVerticalScrollBarPolicy(anzahl_ + 1 > ZeilenOhneScrollbalken ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    grid_->setFixedHeight(zeilen * hoehe + 4);
}

void TGrabberDatenInfo::done(int ergebnis) {
    // However the window is left (close box, "&Abbruch", Escape): the reader goes, saving is
    // allowed again.
    daten_.reset();
    emit SpeichernErlaubt();
    QDialog::done(ergebnis);
}
