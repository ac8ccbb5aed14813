/*
 * Runs the window from the choice of a club to its table and its output. A user's choice or the
 * queued start with a preset club reaches ComboBox1Click, which has chronik_ read the files, shows
 * the crest and goes on to RadioGroup1Click. That method, which also answers a mode switch, sets
 * the mode in chronik_ and refills the grid. The painting callbacks and the output take their rows
 * from the same chronik_, so it must be up to date before the grid is filled.
 */
#include "coaches/VereinsTrainerChronikForm.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <array>

#include "coaches/TrainerAnzeige.h"
#include "coaches/TrainerFensterTeile.h"
#include "coaches/VereinsTrainerChronikAusgabe.h"
#include "coaches/VereinsTrainerChronikReport.h"
#include "core/TextRoutinen.h"
#include "core/IoFehler.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

constexpr int FlaggenSpalte = 1;
constexpr int ZeilenSichtbar = 20;  // the heading row included

}  // namespace

TVereinsTrainerChronik::TVereinsTrainerChronik(QWidget* eltern)
    : TrainerLigenFenster(eltern, {.objektName = QStringLiteral("VereinsTrainerChronik"),
                                    .titel = QStringLiteral("Vereins Trainer Chronik"),
                                    .hilfeKontext = HilfeKontext,
                                    .historieText = QStringLiteral("H&istorie")}) {
    vereine_ = new QComboBox(this);
    vereine_->setObjectName(QStringLiteral("ComboBox1"));
    vereine_->setMinimumContentsLength(40);
    vereine_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* vereinLabel = new QLabel(QStringLiteral("&Verein:"), this);
    vereinLabel->setBuddy(vereine_);
    wappen_ = new QLabel(this);
    wappen_->setObjectName(QStringLiteral("WappenImage"));
    wappen_->hide();
    modus_ = new RadioGruppe(QString(), this);
    modus_->setObjectName(QStringLiteral("RadioGroup1"));
    modus_->fuegeHinzu(QStringLiteral("Überblick"), QStringLiteral("UeberblickRadio"));
    modus_->fuegeHinzu(QStringLiteral("Detail"), QStringLiteral("DetailRadio"));
    // Set before the signal is connected below, so it triggers no fill; the group stays disabled
    // until FuelleTabelle has rows.
    modus_->SetItemIndex(0);
    modus_->setEnabled(false);
    auto* wahl = new QVBoxLayout;
    auto* vereinZeile = new QHBoxLayout;
    vereinZeile->addWidget(vereinLabel);
    vereinZeile->addWidget(vereine_, 1);
    wahl->addLayout(vereinZeile);
    wahl->addWidget(modus_);
    wahl->addStretch(1);
    oben()->insertWidget(0, wappen_, 0, Qt::AlignTop);
    oben()->insertLayout(1, wahl, 1);
    VorDemGrid({vereine_, modus_});

    // Loaded once and copied into the paint callback, so that painting a heading cell loads
    // nothing.
    std::array<QPixmap, 3> haende{BilanzBild(BilanzKoepfe[0].Bild), BilanzBild(BilanzKoepfe[1].Bild),
                                  BilanzBild(BilanzKoepfe[2].Bild)};
    Grid()->OnDrawCell = [this, haende](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        // Asked on every paint because the counts start at a different column in each mode.
        const int bilanz = chronik_.ErsteBilanzSpalte();
        if (zeile == 0) {
            if (spalte < bilanz || spalte >= bilanz + 3) return;
            const QPixmap& hand = haende[static_cast<std::size_t>(spalte - bilanz)];
            if (!hand.isNull()) p.drawPixmap(r.left() + 1, r.top() + (r.height() - hand.height()) / 2, hand);
            return;
        }
        if (spalte == FlaggenSpalte && chronik_.MitFlagge(zeile)) {
            ZeichneTrainerFlagge(p, r, chronik_.HoleZeile(zeile).Nationalitaet);
        }
    };
    Grid()->OnCellBrushFont = [this](TMyStringGrid* g, int, int zeile, QBrush&, TMyStringGrid::ZellSchrift& schrift) {
        // Row 0 is the heading and a row past the entries has no data, so HoleZeile is asked for 1
        // to size only.
        if (zeile < 1 || zeile > static_cast<int>(chronik_.Eintraege().size())) return;
        schrift.farbe = TrainerZeilenFarbe(zeile == g->Row(), chronik_.HoleZeile(zeile).AndereDatei == 1);
    };
    keine_ = Hinweis(QStringLiteral("KeineChronikLabel"), QStringLiteral("Es konnte keine Trainer Chronik ermittelt werden. "));

    // activated fires on a user's choice, even of the same club again, but not on the
    // setCurrentIndex calls in ZeigeVereine; a preset club therefore needs FormActivate.
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
    connect(modus_, &RadioGruppe::ItemIndexGeaendert, this, [this] { RadioGroup1Click(); });

    // Fills the list and selects a preset club ahead of the queued step below, which takes the
    // club from the list's current text.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { ZeigeVereine(); });
    // The window is painted before the files of a preset club are read.
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] {
        if (VorgabeVerein != 0) FormActivate();
    });
}

void TVereinsTrainerChronik::ZeigeVereine() {
    kopf()->aktualisiere();
    vereine_->addItems(VereinsTrainerChronik::VereinsListe());
    // Adding items to an empty combo box selects the first one; -1 undoes that, so no club counts
    // as chosen yet.
    vereine_->setCurrentIndex(-1);
    if (VorgabeVerein == 0) {
        // The club is what the window asks for first.
        vereine_->setFocus();
        return;
    }
    vereine_->setCurrentIndex(VereinsTrainerChronik::VorgabeIndex(
        [this] {
            QStringList liste;
            for (int i = 0; i < vereine_->count(); ++i) liste << vereine_->itemText(i);
            return liste;
        }(),
        VorgabeVerein));
    vereine_->setEnabled(false);
}

void TVereinsTrainerChronik::FormActivate() { ComboBox1Click(); }

void TVereinsTrainerChronik::ComboBox1Click() {
    if (vereine_->currentIndex() < 0) {
        meldung::information(QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        return;
    }
    try {
        // Lives inside the try block, so it is destroyed before the catch block opens its message.
        const WarteAnzeige warten(this);
        chronik_.Ermittle(vereine_->currentText());
    } catch (const IoFehler& fehler) {
        // There is no return here: the steps below show whatever chronik_ holds after the failed
        // read.
        meldung::fehler(fehler.meldung());
    }
    if (isVisible()) QApplication::setActiveWindow(this);
    ZeigeWappen();
    // Called directly so that the newly read entries are shown in the mode already selected, which
    // may be Detail.
    RadioGroup1Click();
    ++ermittlungen_;
}

void TVereinsTrainerChronik::RadioGroup1Click() {
    // Any index other than 1, -1 included, means the overview.
    chronik_.WendeModusAn(modus_->ItemIndex() == 1 ? VereinsTrainerChronik::Detail
                                                   : VereinsTrainerChronik::Ueberblick);
    FuelleTabelle();
}

void TVereinsTrainerChronik::FuelleTabelle() {
    const std::vector<QStringList> zellen = chronik_.Zellen();
    const int anzahl = static_cast<int>(zellen.size());
    if (anzahl == 0) {
        ZeigeKeineZeilen();
        // Without rows there is nothing to switch, so the mode is locked until a later club fills
        // the table.
        modus_->setEnabled(false);
        keine_->show();
        return;
    }
    keine_->hide();
    TMyStringGrid* grid = Grid();
    const QStringList titel = chronik_.Titel();
    grid->SetColCount(static_cast<int>(titel.size()));
    grid->SetRowCount(anzahl + 1);
    grid->FuelleZeile(0, titel);
    const int bilanz = chronik_.ErsteBilanzSpalte();
    for (int c = 0; c < grid->ColCount(); ++c) {
        // Cells 3 to 5 hold the counts in Detail, 5 to 7 in the overview. Column 6 thus changes
        // between text and count on a mode switch, so alignment and tip are set anew for every
        // column, with an empty tip on the text columns.
        const bool zahl = c >= bilanz && c < bilanz + 3;
        grid->SetSpaltenAusrichtung(c, zahl ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        if (QTableWidgetItem* kopf = grid->horizontalHeaderItem(c)) {
            kopf->setToolTip(zahl ? QString::fromUtf8(BilanzKoepfe[static_cast<std::size_t>(c - bilanz)].Hinweis)
                                  : QString());
        }
    }
    FuelleTrainerZeilen(grid, zellen, FlaggenSpalte, [this](int r) {
        return chronik_.MitFlagge(r) ? Laender->NameVonKuerzel(chronik_.HoleZeile(r).Nationalitaet) : QString();
    });
    QList<double> breiten(grid->ColCount(), 3.0);
    breiten[FlaggenSpalte] = 5;
    grid->RichteEin({breiten, ZeilenSichtbar});
    // True for the text columns only: with the counts starting at 5 it is false for 1, 5, 6 and 7.
    // bilanz is copied, so the callback does not depend on a local of this call.
    ZeigeTrainerGrid(grid, [bilanz](int c) { return c != FlaggenSpalte && (c < bilanz || c >= bilanz + 3); });
    modus_->setEnabled(true);
    ZeigeZeilen();
    WachseMitZeilen();
}

void TVereinsTrainerChronik::ZeigeWappen() {
    // Hidden first, so that a club with no file or an unreadable picture does not keep the crest
    // of the one before.
    wappen_->hide();
    const QString datei = VereinsTrainerChronik::WappenDatei(chronik_.VereinsNummer());
    if (datei.isEmpty()) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    wappen_->setPixmap(bild.scaledToHeight(schriftmass::zeilen(this, 4), Qt::SmoothTransformation));
    wappen_->show();
}

void TVereinsTrainerChronik::DruckenButtonClick() {
    const int anzahl = static_cast<int>(chronik_.Eintraege().size());
    if (anzahl == 0) return;
    TSelectDrucken1 ausgabe(this);
    ausgabe.setWindowTitle(QStringLiteral("Vereins Trainer Chronik ausgeben"));
    ausgabe.SetzeSeitenanzahl(static_cast<std::uint16_t>(AnzahlSeiten(anzahl, 28, 28)));
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Declared ahead of the report, so the cells outlive it; the report reads them while it
    // prints.
    const std::vector<QStringList> zellen = chronik_.Zellen();
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Landscape);
        BaueVereinsTrainerChronikReport(bericht, chronik_.VereinsText(), chronik_.AktuellerModus(), chronik_.Eintraege(),
                                        zellen);
        bericht.drucke(ausgabe.Druckauftrag());
        return;
    }
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] { 
        return VereinsTrainerChronikExport(chronik_.VereinsText(), chronik_.AktuellerModus(), chronik_.Eintraege(), zellen);
     });
}
