/*
 * Supplies building blocks for coach windows: a preset grid with its filling and sizing, pictures
 * and flags in labels, the block of personal details, and the call that opens a coach's page in
 * another league. A grid is created hidden, then filled, then sized and shown. The picture
 * functions hide their label first and show it again only after a picture was loaded, so a failed
 * load leaves no earlier one behind.
 */
#include "coaches/TrainerFensterTeile.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Schriftmass.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int FlaggenBreite = 23;
constexpr int FlaggenHoehe = 15;

QLabel* neuesLabel(QWidget* eltern, const QString& name) {
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    return l;
}

}  // namespace

TMyStringGrid* NeuesTrainerGrid(QWidget* eltern) {
    auto* grid = new TMyStringGrid(eltern);
    grid->setObjectName(QStringLiteral("MyStringGrid1"));
    grid->SetFixedRows(1);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->hide();
    return grid;
}

void ZeichneTrainerFlagge(QPainter& p, const QRect& zelle, const QString& kuerzel) {
    // Laender is null while no countries are loaded, and the cell then stays without a flag.
    if (!Laender || kuerzel.trimmed().isEmpty()) return;
    const QPixmap flagge = Laender->FlaggenBitmap(kuerzel.trimmed(), FlaggenBreite, FlaggenHoehe);
    if (!flagge.isNull()) p.drawPixmap(zelle.left() + 3, zelle.top() + 1, flagge);
}

void FuelleTrainerZeilen(TMyStringGrid* grid, const std::vector<QStringList>& zeilen, int flaggenSpalte,
                         const std::function<QString(int)>& flaggenHinweis) {
    const int anzahl = static_cast<int>(zeilen.size());
    grid->SetRowCount(anzahl + 1);
    // Row 0 is the heading, so grid row r takes entry r - 1 of the list.
    for (int r = 1; r <= anzahl; ++r) {
        grid->FuelleZeile(r, zeilen[static_cast<std::size_t>(r - 1)]);
        if (flaggenSpalte < 0 || !flaggenHinweis || !Laender) continue;
        // item() counts without the fixed heading row: grid row 1 is item row 0. A cell without an
        // item gives null and gets no hint.
        if (QTableWidgetItem* zelle = grid->item(r - grid->FixedRows(), flaggenSpalte)) {
            zelle->setToolTip(flaggenHinweis(r));
        }
    }
}

// The predicate is called for each column without a test, so an empty std::function would throw
// here. The grid is shown only after the widths are set.
void ZeigeTrainerGrid(TMyStringGrid* grid, const std::function<bool(int)>& nachInhalt, double hoechstens) {
    for (int c = 0; c < grid->ColCount(); ++c) {
        if (nachInhalt(c)) grid->SpalteNachInhalt(c, hoechstens);
    }
    grid->show();
}

void ZeigeTrainerbild(QLabel* label, const QString& bild, double zeilen) {
    label->hide();
    if (LigaControl.TrainerBilderPfad.isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(LigaControl.TrainerBilderPfad, bild);
    if (datei.isEmpty() || !pfad::istDatei(datei)) return;
    const QPixmap pixmap(datei);
    if (pixmap.isNull()) return;
    // The height is measured in text lines of the window that holds the label, so the picture
    // grows with the window's font.
    label->setPixmap(pixmap.scaledToHeight(schriftmass::zeilen(label->window(), zeilen), Qt::SmoothTransformation));
    label->show();
}

// Reads the flag file directly and at its own size, so it works without Laender being loaded,
// unlike ZeichneTrainerFlagge.
void ZeigeFlagge(QLabel* label, const QString& kuerzel) {
    label->hide();
    const QString code = kuerzel.trimmed();
    // The code becomes part of a path, so one that is no plain file name is turned down before the
    // path is built.
    if (code.isEmpty() || !IstEinfacherDateiname(code)) return;
    const QString datei = pfad::datei(FlaggenPfad, code + QStringLiteral(".gif"));
    if (!pfad::istDatei(datei)) return;
    const QPixmap flagge(datei);
    if (flagge.isNull()) return;
    label->setPixmap(flagge);
    label->show();
}

// The labels belong to the window, but the column layout has no parent yet: the caller has to put
// it into a layout of its own. The picture is not in that column and has to be placed separately.
TrainerPerson BaueTrainerPerson(QWidget* fenster, const QString& nameObjekt) {
    TrainerPerson p{};
    p.name = neuesLabel(fenster, nameObjekt);
    QFont gross = p.name->font();
    gross.setBold(true);
    // A 10 point font becomes 14 point.
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    p.name->setFont(gross);
    p.geburtsdatum = neuesLabel(fenster, QStringLiteral("GeburtsdatumLabel"));
    p.nationalitaet = neuesLabel(fenster, QStringLiteral("NationalitaetLabel"));
    p.flagge = neuesLabel(fenster, QStringLiteral("NationalitaetImage"));
    p.flagge->hide();
    p.bild = neuesLabel(fenster, QStringLiteral("TrainerImage"));
    p.bild->hide();
    p.spalte = new QVBoxLayout;
    p.spalte->addWidget(p.name);
    p.spalte->addWidget(p.geburtsdatum);
    auto* nation = new QHBoxLayout;
    nation->addWidget(p.flagge);
    nation->addWidget(p.nationalitaet);
    // The stretch keeps flag and nationality together at the left.
    nation->addStretch(1);
    p.spalte->addLayout(nation);
    return p;
}

void OeffneTrainerInformationInLiga(QWidget* fenster, const QString& ligaName, std::uint16_t nummer) {
    try {
        // Declared inside the try block, so the guard is already destroyed when the catch block
        // shows its message.
        KontextWache wache;
        // For the league already open neither the league nor its clubs are loaded again.
        if (ligaName != LigaControl.LigaName.q()) {
            WaehleLiga(cp1252::vonQString(ligaName));
            LadeMannschaften();
        }
        // The context is given back as soon as this call returns, so the page has the chosen
        // league only as long as the call lasts.
        Befehlsregister().oeffneTrainerInformation(fenster, {nummer});
        // Ending the guard within the try block lets an IoFehler raised by the restoring reach the
        // message box as well.
        wache.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
