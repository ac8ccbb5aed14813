/*
 * Builds the scorer window and fills it in two stages. The constructor lays out the widgets with
 * all buttons but help disabled. On the first showing Aktivieren writes the title and header, then
 * the queued Berechnen runs the calculation in liste_ and passes on to ZeigeListe, which shows
 * either the filled grid or a text. Grid row i holds entry i of liste_ from then on, and the
 * picture, the player information and the double click find their player through that row. Mode
 * and matchday must be set in liste_ before the window shows, because both stages read them there.
 */
#include "results/SpieltagTorschuetzenlisteForm.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "platform/Hilfe.h"
#include "platform/Inhaltsbreite.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "results/TorschuetzenReport.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/Druckausgabe.h"
#include "shell/WarteAnzeige.h"

namespace {

const QString WarteText = QStringLiteral("Die Daten werden ermittelt,  Bitte warten !");

}  // namespace

TSpieltagTorschuetzenliste::TSpieltagTorschuetzenliste(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("SpieltagTorschuetzenliste"));
    // A provisional title: the mode can be set only after construction, so Aktivieren writes the
    // title again.
    setWindowTitle(TorschuetzenFenstertitel(TorschuetzenModus::Tore));

    const auto label = [this](QWidget* eltern, const char* name) {
        auto* l = new QLabel(eltern);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    ligaLabel_ = label(this, "LabelLiga");
    QFont fett = ligaLabel_->font();
    fett.setBold(true);
    ligaLabel_->setFont(fett);
    spieltagLabel_ = label(this, "LabelSpieltag");
    datumLabel_ = label(this, "LabelDatum");
    datumLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    flagge_ = label(this, "FlaggenPanel");

    gruppe_ = new QGroupBox(this);
    gruppe_->setObjectName(QStringLiteral("GroupBox1"));
    grid_ = new TMyStringGrid(gruppe_);
    grid_->setObjectName(QStringLiteral("StringGrid1"));
    grid_->RichteListeEin(3, 1, {});
    grid_->hide();
    warten_ = label(gruppe_, "LabelInfoMsg1");
    warten_->setText(WarteText);
    warten_->setAlignment(Qt::AlignCenter);
    warten_->setStyleSheet(QStringLiteral("color: blue;"));
    warten_->hide();
    hinweis_ = label(gruppe_, "LabelInfoMsg2");
    hinweis_->setWordWrap(true);
    hinweis_->hide();
    bildPanel_ = label(gruppe_, "SpielerPanel");
    bildPanel_->setFrameShape(QFrame::Panel);
    bildPanel_->setFrameShadow(QFrame::Sunken);
    // Measured in characters and lines of the window's font, so the panel grows with the font.
    bildPanel_->setFixedSize(schriftmass::zeichen(this, 16), schriftmass::zeilen(this, 9));
    bild_ = label(bildPanel_, "SpielerImageFeld");
    // Stretches the picture to the label, which the layout fits into the panel; the proportions of
    // the picture are not kept.
    bild_->setScaledContents(true);
    auto* bildLayout = new QVBoxLayout(bildPanel_);
    bildLayout->setContentsMargins(2, 2, 2, 2);
    bildLayout->addWidget(bild_);
    bild_->hide();

    auto* listeLayout = new QVBoxLayout;
    listeLayout->addWidget(hinweis_);
    listeLayout->addWidget(grid_);
    listeLayout->addWidget(warten_);
    listeLayout->addStretch(1);
    auto* gruppenLayout = new QHBoxLayout(gruppe_);
    gruppenLayout->addLayout(listeLayout, 1);
    gruppenLayout->addWidget(bildPanel_, 0, Qt::AlignTop);

    const auto knopf = [this](const QString& text, const char* name) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default otherwise, and Enter pressed in the grid
        // would then click one of them.
        k->setAutoDefault(false);
        return k;
    };
    spielerInfo_ = knopf(QStringLiteral("Spieler &Info"), "SpielerInfoButton");
    drucken_ = knopf(QStringLiteral("&Drucken"), "DruckenButton");
    hilfe_ = knopf(QStringLiteral("&Hilfe"), "HilfeButton");
    zurueck_ = knopf(QStringLiteral("&Zurück"), "ZurueckButton");
    // These three stay locked until ZeigeListe has run: the first two need an entry to work on,
    // the third is released whether or not there are entries.
    spielerInfo_->setEnabled(false);
    drucken_->setEnabled(false);
    zurueck_->setEnabled(false);

    connect(spielerInfo_, &QPushButton::clicked, this, &TSpieltagTorschuetzenliste::SpielerInfoClick);
    // A double click does not pass through the button, so its enabled state has to be asked here.
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
        if (spielerInfo_->isEnabled()) SpielerInfoClick();
    });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this] { ZeigeSpielerbild(); });
    connect(drucken_, &QPushButton::clicked, this, &TSpieltagTorschuetzenliste::DruckenClick);
    connect(zurueck_, &QPushButton::clicked, this, &QDialog::reject);
    // Asks for the mode at each call, since it may be set after construction. The lambda holds a
    // copy of the window's pointer alone, so the copies handed on stay valid when the constructor
    // ends.
    const auto hilfeKontext = [this] { return TorschuetzenHilfeKontext(liste_.Modus()); };
    connect(hilfe_, &QPushButton::clicked, this, [hilfeKontext] { hilfe::zeige(hilfeKontext()); });
    Knopfleiste::hilfeTaste(this, hilfeKontext);

    auto* kopf = new QGridLayout;
    kopf->addWidget(ligaLabel_, 0, 0, 1, 2);
    kopf->addWidget(spieltagLabel_, 1, 0);
    kopf->addWidget(datumLabel_, 1, 1);
    kopf->addWidget(flagge_, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
    kopf->setColumnStretch(0, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(spielerInfo_);
    knoepfe->addWidget(drucken_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(hilfe_);
    knoepfe->addWidget(zurueck_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(gruppe_, 1);
    layout->addLayout(knoepfe);
    // The window takes the size of the grid once it is filled.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Ansichtskopf::ZeigeLigaFlagge(flagge_);
    // Berechnen blocks the event loop while it calculates, so it is queued behind Aktivieren,
    // whose header texts and wait label are then already set.
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { Aktivieren(); });
    beimErstenZeigen(Zeitpunkt::Eingereiht, [this] { Berechnen(); });
}

void TSpieltagTorschuetzenliste::Aktivieren() {
    setWindowTitle(TorschuetzenFenstertitel(liste_.Modus()));
    ligaLabel_->setText(liste_.LigaText());
    spieltagLabel_->setText(liste_.SpieltagText());
    datumLabel_->setText(liste_.DatumText());
    // In the mode Tore the calculation runs without this text, under the WarteAnzeige alone.
    if (liste_.Modus() != TorschuetzenModus::Tore) warten_->show();
}

void TSpieltagTorschuetzenliste::Berechnen() {
    // Paints at once; an ordinary update would wait for the event loop and so for the end of the
    // calculation.
    repaint();
    grid_->SetCells(0, 0, TorschuetzenSpaltentitel(liste_.Modus()));
    grid_->SetCells(1, 0, QStringLiteral("Spielername"));
    grid_->SetCells(2, 0, QStringLiteral("Mannschaft"));
    // The WarteAnzeige lives inside the try block, so it is gone before the handler shows its
    // message. After an IoFehler the method goes on: ZeigeListe shows what liste_ holds and
    // releases the back button.
    try {
        const WarteAnzeige warten(this);
        liste_.Berechne();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    ZeigeListe();
    // Also set after a reported IoFehler: it says that the attempt is over, not that it succeeded.
    berechnet_ = true;
}

void TSpieltagTorschuetzenliste::ZeigeListe() {
    // The hint above the grid costs one row: 19 list rows without it, 18 with it. RichteEin below
    // gets one more for the title row, so 20 or 19.
    maxZeilen_ = 19;
    if (!liste_.RundenHinweis().isEmpty()) {
        --maxZeilen_;
        hinweis_->setText(liste_.RundenHinweis());
        hinweis_->show();
    }
    const int n = liste_.AnzahlTorschuetzen();
    if (n > 0) {
        warten_->hide();
        spielerInfo_->setEnabled(Befehlsregister().hatSpielerSaisonInfo());
        drucken_->setEnabled(true);
        // Row 0 holds the column titles, so n entries need n + 1 rows.
        grid_->SetRowCount(n + 1);
        for (int i = 1; i <= n; ++i) grid_->FuelleZeile(i, liste_.GridZeile(i));
        grid_->RichteEin({{13, 34, 26}, maxZeilen_ + 1});
        SpaltenNachInhalt(*grid_);
        // The grid must be shown before the picture is asked for, because ZeigeSpielerbild returns
        // at once while the grid is hidden.
        grid_->show();
        grid_->SetRow(1);
        ZeigeSpielerbild();
    } else {
        // Replaces the wait text; when there is no text for the empty list, the label is hidden
        // instead of standing there blank.
        warten_->setText(liste_.LeerText());
        warten_->setVisible(!warten_->text().isEmpty());
        grid_->hide();
        bildPanel_->hide();
    }
    // Enabled before the focus is given, since a disabled button cannot take it.
    zurueck_->setEnabled(true);
    if (n > 0) {
        grid_->setFocus();
    } else {
        zurueck_->setFocus();
    }
}

// Turns the grid's current row into an entry number, with 0 for no entry. With 5 entries, rows 1
// to 5 come back unchanged, while the title row 0 or a row 6 gives 0.
int TSpieltagTorschuetzenliste::GewaehlteZeile() const {
    const int zeile = grid_->Row();
    return zeile >= 1 && zeile <= liste_.AnzahlTorschuetzen() ? zeile : 0;
}

void TSpieltagTorschuetzenliste::ZeigeSpielerbild() {
    // Ignores selection signals that arrive while the grid is still hidden and being filled.
    if (!grid_->isVisibleTo(this)) return;
    // Hidden first, so that each early return below leaves an empty panel and not the previous
    // player's picture.
    bild_->hide();
    const int zeile = GewaehlteZeile();
    if (zeile == 0 || LigaControl.SpielerBilderPfad.isEmpty()) return;
    // Trimmed before the cut, so leading blanks do not use up the 20 characters.
    const QString name = liste_.Spieler(zeile).Bild.q().trimmed().left(20);
    const QString datei = BildDateiJpgOderBmp(LigaControl.SpielerBilderPfad, name);
    if (datei.isEmpty()) return;
    const QPixmap bild(datei);
    // A file that exists but cannot be read as an image gives a null pixmap.
    if (bild.isNull()) return;
    bild_->setPixmap(bild);
    bild_->show();
}

void TSpieltagTorschuetzenliste::SpielerInfoClick() {
    const int zeile = GewaehlteZeile();
    // Guards the direct call as well: without a chosen entry or a registered command there is
    // nothing to open.
    if (zeile == 0 || !Befehlsregister().hatSpielerSaisonInfo()) return;
    SpielerAufruf aufruf;
    aufruf.Spieler = liste_.Spieler(zeile);
    aufruf.VereinsNummer = liste_.HoleTorschuetze(zeile).VereinsNummer;
    Befehlsregister().oeffneSpielerSaisonInfo(this, aufruf);
}

void TSpieltagTorschuetzenliste::DruckenClick() {
    // The report and the text file are both built from liste_, not from the grid, and take their
    // header from the labels, so it reads as in the window.
    DruckeOderSchreibe(
        this,
        {.titel = TorschuetzenAusgabetitel(liste_.Modus()),
         .seiten = AnzahlSeiten(liste_.AnzahlTorschuetzen(), 39, 39),
         .einheit = report::Einheit::ZehntelMm,
         .bericht =
             [&](report::Report& bericht) {
                 BaueTorschuetzenReport(bericht, liste_, ligaLabel_->text(), spieltagLabel_->text(),
                                        datumLabel_->text());
             },
         .textdatei = [&] { return liste_.Export(ligaLabel_->text(), spieltagLabel_->text(), datumLabel_->text()); },
         .vorschau = true});
}
