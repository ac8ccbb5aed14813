/*
 * Shows the goals and cautions of the working copy in two grids and runs the dialog that adds,
 * changes or deletes one of them. The show methods keep the prepared rows in a member vector and
 * fill the text cells from it; the paint callbacks later read the same vector by row index for
 * pictures and red counters. The dialog methods write to the working copy through the functions of
 * DetailEreignisse and leave the grids as they are, so the caller has to show them again
 * afterwards.
 */
#include "matchdetails/DetailEreignisRaster.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>

#include "matchdetails/DetailAufstellung.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"

namespace {

// The width is that of the primary screen, wherever the editor stands; without a screen the wide
// layout is used.
bool breiterSchirm() {
    const QScreen* schirm = QApplication::primaryScreen();
    return schirm == nullptr || schirm->size().width() >= 1024;
}

// A column width given in pixels of the classic 8-point dialog font, in the grid's font; the
// picture columns keep their pixels.
int spaltenbreite(const QWidget* grid, int pixel, bool bild) {
    // Crests and cards are drawn unscaled, so their columns must not follow the font.
    if (bild) return pixel;
    const int zeichen = std::max(1, grid->fontMetrics().averageCharWidth());
    // The base is an average character width of 5 pixels: in a font of 7 pixels, 112 becomes 112 *
    // 7 / 5 = 156. Multiplying first keeps the rounding loss below one pixel.
    return pixel * zeichen / 5;
}

// Every row of the grid shows, without a scroll bar.
void zeigeAlleZeilen(TMyStringGrid* grid) { grid->setMinimumHeight(grid->sizeHint().height()); }

}  // namespace

// The callbacks set here capture this object, so it has to stay alive at its address while the
// grids can paint. The labels and grids belong to the editor as their Qt parent and are not
// deleted here.
DetailEreignisRaster::DetailEreignisRaster(QWidget* editor, TDetailpuffer& puffer,
                                           const std::map<QString, QPixmap>& bilder)
    : editor_(editor), puffer_(puffer), bilder_(bilder) {
    QFont fett = editor->font();
    fett.setBold(true);
    toreTitel_ = new QLabel(QStringLiteral("Torschützen"), editor);
    toreTitel_->setFont(fett);
    tore_ = new TMyStringGrid(editor);
    tore_->setObjectName(QStringLiteral("MyStringGrid1"));
    verwarnungenTitel_ = new QLabel(QStringLiteral("Verwarnungen/Platzverweise"), editor);
    verwarnungenTitel_->setFont(fett);
    verwarnungen_ = new TMyStringGrid(editor);
    verwarnungen_->setObjectName(QStringLiteral("MyStringGrid2"));
    for (TMyStringGrid* g : {tore_, verwarnungen_}) {
        // Without header rows, a grid row number is also the index into the row vector, which the
        // drawing relies on.
        g->SetFixedRows(0);
        g->SetFixedCols(0);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Rows as low as their text and pictures allow.
        g->SetDefaultRowHeight(18);
        // Both grids share one painter; the sender tells it which row vector applies.
        g->OnDrawCell = [this](TMyStringGrid* sender, int spalte, int zeile, QPainter& maler, const QRect& r) {
            zeichneZelle(sender, spalte, zeile, maler, r);
        };
        g->hide();
    }
    tore_->SetColCount(5);
    verwarnungen_->SetColCount(6);
    tore_->SetSpaltenAusrichtung(3, Qt::AlignRight);
    verwarnungen_->SetSpaltenAusrichtung(4, Qt::AlignRight);
    verwarnungen_->OnCellBrushFont = [this](TMyStringGrid*, int spalte, int zeile, QBrush&,
                                            TMyStringGrid::ZellSchrift& schrift) {
        faerbeVerwarnung(spalte, zeile, schrift.farbe);
    };
}

bool DetailEreignisRaster::ZeigeTore(std::vector<TTorAnzeigeZeile> zeilen) {
    // The vector is replaced before the row count and the cells, since both are derived from it.
    torZeilen_ = std::move(zeilen);
    const std::array<int, 5> breiten =
        breiterSchirm() ? std::array<int, 5>{21, 35, 112, 24, 104} : std::array<int, 5>{21, 24, 95, 22, 80};
    for (int i = 0; i < 5; ++i) tore_->SetColWidths(i, spaltenbreite(tore_, breiten[static_cast<std::size_t>(i)], i == 0));
    tore_->SetRowCount(static_cast<int>(torZeilen_.size()));
    for (std::size_t i = 0; i < torZeilen_.size(); ++i) {
        const TTorAnzeigeZeile& z = torZeilen_[i];
        // The first cell stays without text because the crest is painted there.
        tore_->FuelleZeile(static_cast<int>(i), {QString(), z.Stand, z.Name, z.Minute, z.Art});
    }
    // The names and goal kinds whole.
    tore_->SpalteNachInhalt(2, 40);
    tore_->SpalteNachInhalt(4, 40);
    // The height comes from the size hint, so this has to follow the setting of the rows.
    zeigeAlleZeilen(tore_);
    const bool sichtbar = !torZeilen_.empty();
    tore_->setVisible(sichtbar);
    toreTitel_->setVisible(sichtbar);
    return sichtbar;
}

void DetailEreignisRaster::ZeigeVerwarnungen() {
    // The leading :: is needed because this method hides the free function of the same name. That
    // call also sorts the caution rows of the working copy.
    verwarnungsZeilen_ = ::ZeigeVerwarnungen(puffer_);
    const std::array<int, 6> breiten = breiterSchirm() ? std::array<int, 6>{21, 17, 40, 160, 35, 20}
                                                      : std::array<int, 6>{21, 17, 40, 135, 30, 20};
    for (int i = 0; i < 6; ++i) {
        verwarnungen_->SetColWidths(i, spaltenbreite(verwarnungen_, breiten[static_cast<std::size_t>(i)], i <= 1));
    }
    verwarnungen_->SetRowCount(static_cast<int>(verwarnungsZeilen_.size()));
    for (std::size_t i = 0; i < verwarnungsZeilen_.size(); ++i) {
        const TVerwarnungAnzeigeZeile& z = verwarnungsZeilen_[i];
        // Crest and card are painted into the first two cells, and the sixth column gets no text.
        verwarnungen_->FuelleZeile(static_cast<int>(i), {QString(), QString(), z.Zaehler, z.Name, z.Minute});
    }
    verwarnungen_->SpalteNachInhalt(3, 40);
    zeigeAlleZeilen(verwarnungen_);
    const bool sichtbar = !verwarnungsZeilen_.empty();
    verwarnungen_->setVisible(sichtbar);
    verwarnungenTitel_->setVisible(sichtbar);
}

void DetailEreignisRaster::Verberge() {
    for (QWidget* w : std::initializer_list<QWidget*>{tore_, verwarnungen_, toreTitel_, verwarnungenTitel_}) w->hide();
}

// Rows beyond the vector are skipped, as vector and row count change one after the other. A
// negative row turns into a huge index in the cast and fails the same test.
void DetailEreignisRaster::zeichneZelle(TMyStringGrid* grid, int spalte, int zeile, QPainter& maler,
                                        const QRect& rect) const {
    const auto zeichne = [&](const QString& name, QPoint versatz) {
        const auto bild = bilder_.find(name);
        // A picture that is not loaded leaves the cell blank.
        if (bild != bilder_.end() && !bild->second.isNull()) maler.drawPixmap(rect.topLeft() + versatz, bild->second);
    };
    const auto i = static_cast<std::size_t>(zeile);
    if (grid == tore_) {
        if (spalte == 0 && i < torZeilen_.size() && !torZeilen_[i].Wappen.isEmpty()) zeichne(torZeilen_[i].Wappen, {});
        return;
    }
    if (i >= verwarnungsZeilen_.size()) return;
    const TVerwarnungAnzeigeZeile& z = verwarnungsZeilen_[i];
    if (spalte == 0 && !z.Wappen.isEmpty()) zeichne(z.Wappen, {});
    if (spalte == 1) {
        // Offset of the card within its cell, by picture: 4 pixels from the left, or 3 for the two
        // named below, the second of them also 2 down.
        QPoint versatz(4, 0);
        if (z.Karte == QStringLiteral("GRKARTE")) versatz = {3, 0};
        if (z.Karte == QStringLiteral("ZEITSTRAFE")) versatz = {3, 2};
        zeichne(z.Karte, versatz);
    }
}

// Only the counter column can turn red; whether it does was decided when the row was built.
void DetailEreignisRaster::faerbeVerwarnung(int spalte, int zeile, QColor& farbe) const {
    const auto i = static_cast<std::size_t>(zeile);
    if (spalte == 2 && i < verwarnungsZeilen_.size() && verwarnungsZeilen_[i].RoteSchrift) farbe = Qt::red;
}

bool DetailEreignisRaster::NeuesEreignis(int tag, bool tor) {
    // Tested before the dialog opens, because NeuesTor and NeueVerwarnung store nothing when all
    // rows are taken and their answer to that is not looked at below.
    if (const std::optional<meldung::Meldung> m = PruefeNeuesEreignis(puffer_, tor)) {
        meldung::zeige(*m);
        return false;
    }
    const int seite = SeiteDesTags(tag);
    const std::uint16_t verein = puffer_.Vereinsnummern[seite];
    const std::uint16_t spieler = SpielerAufKnopf(puffer_, tag);
    TSpielpaarungTorschVerw d(puffer_, editor_);
    d.setWindowTitle((tor ? QStringLiteral("Torschütze ") : QStringLiteral("Verwarnung ")) + puffer_.Vereinsnamen[seite]);
    d.Modus = QStringLiteral("Neu");
    d.VereinsNummer = verein;
    d.Seite = static_cast<std::uint8_t>(seite);
    d.SpielDatum = puffer_.Spieldatum;
    d.SpielerNummer = spieler;
    d.Minute = 0;
    d.Art = 0;
    // The field holds a byte: without the limit, 300 cards would arrive as 44.
    d.AnzahlGelbeKarten = static_cast<std::uint8_t>(std::min(255, AnzahlGelbeKarten(spieler)));
    d.ErgebnisAnzeigen = 1;
    d.Sortierung = puffer_.Sortierung;
    d.exec();
    // Done before the result is looked at, so a squad changed in the dialog is taken over even
    // when no event is entered.
    if (d.KaderGeaendert) SaisonSpielerAlsKaderliste(puffer_, seite);
    if (d.Ergebnis != QStringLiteral("OK")) return false;
    if (tor) {
        NeuesTor(puffer_, verein, d.Eingabe());
    } else {
        const TVerwarnungsErgebnis r = NeueVerwarnung(puffer_, verein, d.Eingabe());
        // The same text appears once for each hint counted.
        for (int i = 0; i < r.Hinweise; ++i) meldung::information(VereinswechselText());
    }
    return true;
}

bool DetailEreignisRaster::BearbeiteZeile(bool tor, int zeile) {
    if (zeile < 1 || zeile > (tor ? MaxTorzeilen : MaxVerwarnungszeilen)) return false;
    // A copy, so the dialog works on the row as it was; changes reach the working copy only
    // through the functions called below with the row number.
    const TDetailEreignis row = tor ? puffer_.Torzeilen[zeile] : puffer_.Verwarnungszeilen[zeile];
    if (!row.inGebrauch()) return false;
    const int seite = SeiteDerZeile(puffer_, row);
    BereiteSeiteVor(puffer_, seite);
    TSpielpaarungTorschVerw d(puffer_, editor_);
    d.setWindowTitle((tor ? QStringLiteral("Torschütze ") : QStringLiteral("Verwarnung ")) + puffer_.Vereinsnamen[seite]);
    d.Modus = QStringLiteral("Ändern");
    d.SetzeEreignis(row);
    if (!tor) d.AnzahlGelbeKarten = static_cast<std::uint8_t>(std::min(255, AnzahlGelbeKarten(row.SpielerNummer)));
    d.VereinsNummer = row.VereinsNummer;
    d.Seite = static_cast<std::uint8_t>(seite);
    d.Sortierung = puffer_.Sortierung;
    d.SpielDatum = puffer_.Spieldatum;
    d.exec();
    if (d.KaderGeaendert) SaisonSpielerAlsKaderliste(puffer_, seite);
    // Any result other than these two leaves the row untouched.
    if (d.Ergebnis == QStringLiteral("OK")) {
        if (tor) {
            AendereTor(puffer_, zeile, d.Eingabe());
        } else {
            const TVerwarnungsErgebnis r = AendereVerwarnung(puffer_, zeile, d.Eingabe());
            for (int i = 0; i < r.Hinweise; ++i) meldung::information(VereinswechselText());
        }
    } else if (d.Ergebnis == QStringLiteral("Löschen")) {
        if (tor) {
            EntferneTor(puffer_, zeile);
        } else {
            EntferneVerwarnung(puffer_, zeile);
        }
    }
    // True says that the dialog ran, even if it was left without a change, unlike NeuesEreignis.
    return true;
}
