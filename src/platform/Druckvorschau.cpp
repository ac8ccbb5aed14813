/*
 * Shows the pages a print order selects and prints that order on request. The constructor picks
 * the pages and sets up the shared printer before it builds the preview widget on it. The widget
 * calls maleVorschau when it needs the pages drawn, and both its change signal and the page
 * buttons end in aktualisiere, which sets the page text and the buttons. Page numbers in this
 * window are the preview widget's own, counted from 1 over the pages drawn.
 */
#include "platform/Druckvorschau.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/FensterGroesse.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"

namespace {

QPushButton* neuerKnopf(QWidget* eltern, QHBoxLayout* zeile, const QString& text, const char* name) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QLatin1String(name));
    zeile->addWidget(k);
    return k;
}

QString seitenText(int seite, int anzahl) { return QStringLiteral("Seite %1 von %2").arg(seite).arg(anzahl); }

}  // namespace

Druckvorschau::Druckvorschau(const report::ReportDokument& dokument, const report::DruckAuftrag& auftrag,
                             QWidget* eltern)
    : ErstesZeigen(eltern), dokument_(dokument), auftrag_(auftrag) {
    setObjectName(QStringLiteral("Druckvorschau"));
    setWindowTitle(QStringLiteral("Druckvorschau"));
    // The pages that print, each once.
    seiten_ = report::druckSeiten(dokument.seitenAnzahl(), {1, auftrag.vonSeite, auftrag.bisSeite});
    QPrinter& drucker = report::aktuellerDrucker();
    // Has to come before the preview widget is made, which takes the layout of its pages from this
    // printer.
    report::richteDruckerEin(drucker, dokument);

    auto* seitenZeile = new QHBoxLayout;
    erste_ = neuerKnopf(this, seitenZeile, QStringLiteral("&Erste Seite"), "ErsteSeiteButton");
    vorige_ = neuerKnopf(this, seitenZeile, QStringLiteral("&Vorige Seite"), "VorigeSeiteButton");
    seitenText_ = new QLabel(this);
    seitenText_->setObjectName(QStringLiteral("SeitenLabel"));
    seitenText_->setAlignment(Qt::AlignCenter);
    // The label is made wide enough for its longest text, so that the buttons beside it stay put
    // while paging: with 12 pages "Seite 12 von 12" is measured. An empty report is measured as
    // "Seite 1 von 1".
    const int anzahl = std::max(seitenAnzahl(), 1);
    seitenText_->setMinimumWidth(seitenText_->fontMetrics().horizontalAdvance(seitenText(anzahl, anzahl)) +
                                 schriftmass::zeichen(this, 2));
    seitenZeile->addWidget(seitenText_);
    naechste_ = neuerKnopf(this, seitenZeile, QStringLiteral("&Nächste Seite"), "NaechsteSeiteButton");
    letzte_ = neuerKnopf(this, seitenZeile, QStringLiteral("&Letzte Seite"), "LetzteSeiteButton");
    seitenZeile->addStretch(1);

    // The widget keeps a pointer to the printer without owning it, so the printer must outlive
    // this window.
    vorschau_ = new QPrintPreviewWidget(&drucker, this);
    vorschau_->setObjectName(QStringLiteral("Vorschau"));
    vorschau_->setMinimumSize(schriftmass::zeichen(this, 40), schriftmass::zeilen(this, 16));
    connect(vorschau_, &QPrintPreviewWidget::paintRequested, this, &Druckvorschau::maleVorschau);
    // Scrolling in the preview changes the current page as well, without any of the buttons; this
    // keeps text and buttons in step with it.
    connect(vorschau_, &QPrintPreviewWidget::previewChanged, this, &Druckvorschau::aktualisiere);

    connect(erste_, &QPushButton::clicked, this, [this] { zeigeSeite(1); });
    // The number is not checked here: aktualisiere disables this button on page 1, as it does the
    // next one on the last page.
    connect(vorige_, &QPushButton::clicked, this, [this] { zeigeSeite(aktuelleSeite() - 1); });
    connect(naechste_, &QPushButton::clicked, this, [this] { zeigeSeite(aktuelleSeite() + 1); });
    connect(letzte_, &QPushButton::clicked, this, [this] { zeigeSeite(seitenAnzahl()); });

    // The size of the pages at the left of the bottom row, the buttons of the dialog at its right.
    auto* untereZeile = new QHBoxLayout;
    QPushButton* ganz = neuerKnopf(this, untereZeile, QStringLiteral("Ganze Sei&te"), "GanzeSeiteButton");
    QPushButton* breite = neuerKnopf(this, untereZeile, QStringLiteral("Seiten&breite"), "SeitenbreiteButton");
    QPushButton* groesser = neuerKnopf(this, untereZeile, QStringLiteral("Ver&größern"), "VergroessernButton");
    QPushButton* kleiner = neuerKnopf(this, untereZeile, QStringLiteral("Ver&kleinern"), "VerkleinernButton");
    connect(ganz, &QPushButton::clicked, vorschau_, &QPrintPreviewWidget::fitInView);
    connect(breite, &QPushButton::clicked, vorschau_, &QPrintPreviewWidget::fitToWidth);
    // Enlarging multiplies the scale by 1.25 and shrinking divides it by 1.25, so one step each
    // way gives the old size back.
    connect(groesser, &QPushButton::clicked, this, [this] { vorschau_->zoomIn(1.25); });
    connect(kleiner, &QPushButton::clicked, this, [this] { vorschau_->zoomOut(1.25); });
    untereZeile->addStretch(1);
    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton")), &QPushButton::clicked, this,
            &Druckvorschau::Drucken);
    knoepfe->abbruch(QStringLiteral("&Schließen"), QStringLiteral("SchliessenButton"));
    knoepfe->hilfe(hilfe::Druckvorschau);
    untereZeile->addWidget(knoepfe);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(seitenZeile);
    layout->addWidget(vorschau_, 1);
    layout->addLayout(untereZeile);

    // As large as a window may be, with the frame it shows with: the pages are what it is for.
    beimErstenZeigen(Zeitpunkt::Vorher, [this] { resize(GroessterInhalt(this)); });
    // Sets the text and the buttons once now, without waiting for the first signal of the preview.
    aktualisiere();
}

Druckvorschau::~Druckvorschau() = default;

// With no pages this gives 0 instead of asking the widget, so the text reads "Seite 0 von 0".
int Druckvorschau::aktuelleSeite() const { return seitenAnzahl() == 0 ? 0 : vorschau_->currentPage(); }

void Druckvorschau::maleVorschau(QPrinter* drucker) { report::maleSeiten(dokument_, *drucker, seiten_); }

// Refreshes the text and buttons itself, so they are right even if the widget sends no signal for
// a page set from the program.
void Druckvorschau::zeigeSeite(int seite) {
    vorschau_->setCurrentPage(seite);
    aktualisiere();
}

// On page 1 of 3 the first two buttons are off and the last two on, on page 3 the other way round;
// with one page or none all four are off.
void Druckvorschau::aktualisiere() {
    const int seite = aktuelleSeite();
    seitenText_->setText(seitenText(seite, seitenAnzahl()));
    erste_->setEnabled(seite > 1);
    vorige_->setEnabled(seite > 1);
    naechste_->setEnabled(seite < seitenAnzahl());
    letzte_->setEnabled(seite < seitenAnzahl());
}

void Druckvorschau::Drucken() {
    // Prints the order the window was opened with, whatever page or zoom is showing. The window
    // closes as accepted when printing succeeds and otherwise stays open, so that the user can try
    // again.
    if (report::druckeOderMelde(dokument_, report::aktuellerDrucker(), auftrag_)) accept();
}
