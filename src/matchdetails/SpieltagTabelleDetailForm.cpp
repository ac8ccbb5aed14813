/*
 * Shows one match in a dialog and starts the follow-up actions from it. The constructor builds
 * empty widgets and the grids' paint callbacks; showing the dialog runs FormActivate, which loads
 * the match into ansicht_ and has ZeigeSpiel copy it into the widgets. The grid callbacks, the
 * click handlers and the output read that same ansicht_ later, so it has to be loaded first.
 * Clicks on player labels and on the flag arrive through eventFilter. The actions end by loading
 * the match again, but the display stays as it is once a printout has set NeuAufbauen to 0.
 */
#include "matchdetails/SpieltagTabelleDetailForm.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "core/BildLookups.h"
#include "core/BitmapNamen.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/DatumRoutinen.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonDateien.h"
#include "core/SpielDetailsPflege.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "matchdetails/Feldordnung.h"
#include "matchdetails/SpielAnsichtAusgabe.h"
#include "matchdetails/SpieltagTabelleBemerkungForm.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"
#include "shell/Druckausgabe.h"

// Points to the view constructed last and is null again after that view is destroyed.
TSpieltagTabelleDetail* SpieltagTabelleDetail = nullptr;

// The pitch: its picture drawn upright behind the player labels (the home half at the top, as
// the labels stand), stretched to the panel. The shown labels stand on their rows as the pitch
// lays them out from their font, on two lines or in a smaller font where a row is full.
class TSpieltagTabelleDetail::SpielfeldBild : public QWidget {
public:
    // The font is kept here as the fixed starting point for measuring. ordne() overwrites each
    // label's own font, so taking it from the labels would start the next layout from an already
    // reduced size.
    SpielfeldBild(QWidget* eltern, const QFont& schrift) : QWidget(eltern), schrift_(schrift) {
        setObjectName(QStringLiteral("ImageSpielfeld"));
    }
    // A null picture is allowed; paintEvent then fills the panel with plain green.
    void setzeBild(const QPixmap& bild) {
        bild_ = bild;
        update();
    }
    void setzeLabels(const std::map<int, QLabel*>& labels) { labels_ = labels; }

    // The shown labels placed on their rows again, after their texts changed.
    void ordne() {
        std::map<int, QString> texte;
        // isHidden() reports what setVisible() was last told for the label itself. isVisible()
        // would also be false while the dialog is not on screen yet, and the layout would then
        // skip every label.
        for (const auto& [tag, label] : labels_)
            if (!label->isHidden()) texte[tag] = label->text();
        const Feldmass mass{schrift_, [](const QFont& schrift, const QString& zeilen) {
                                // A little room beside the text, so that a label never wraps
                                // its lines otherwise than they were measured.
                                const QFontMetrics m(schrift);
                                // size() honours the line breaks in the text, so a name on two
                                // lines is measured as two lines. With an average character width
                                // of 7 the extra room is 7 / 2 + 2 = 5 pixels.
                                return m.size(0, zeilen) + QSize(m.averageCharWidth() / 2 + 2, 0);
                            }};
        // at() throws for a tag without a label, so the layout has to return tags that were handed
        // in through texte.
        for (const auto& [tag, platz] : OrdneFeld(rect(), texte, mass)) {
            QLabel* label = labels_.at(tag);
            label->setFont(platz.schrift);
            label->setGeometry(platz.rect);
        }
    }

protected:
    // Row positions depend on the panel's size, so each resize lays the labels out again. Moving
    // the child labels does not resize this widget, so no loop arises.
    void resizeEvent(QResizeEvent*) override { ordne(); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (bild_.isNull()) {
            p.fillRect(rect(), QColor(0, 128, 0));
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // Moving the origin to the right edge and turning by 90 degrees makes the picture's x
            // axis run down the panel and its y axis run from right to left. That is why the
            // target rectangle swaps width and height: on a panel of 300 by 500 the picture fills
            // 500 by 300 in turned coordinates, its top left corner lands at the top right (300,
            // 0) and its right edge at the bottom.
            p.translate(width(), 0);
            p.rotate(90);
            p.drawPixmap(QRect(0, 0, height(), width()), bild_);
        }
    }

private:
    QPixmap bild_;
    QFont schrift_;
    std::map<int, QLabel*> labels_;
};

namespace {

// The parent owns the label. The object name matters beyond identification: SpielerLabelClick
// tells pitch labels from substitution labels by its prefix.
QLabel* neuesLabel(QWidget* eltern, const QString& name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

// A height of exactly 600 still counts as small. A widget without a screen counts as normal.
bool kleinerBildschirm(const QWidget* w) {
    const QScreen* s = w->screen();
    return s != nullptr && s->geometry().height() <= 600;
}

}  // namespace

TSpieltagTabelleDetail::TSpieltagTabelleDetail(QWidget* eltern) : QDialog(eltern) {
    SpieltagTabelleDetail = this;
    DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen] = 1;
    setObjectName(QStringLiteral("SpieltagTabelleDetail"));
    setWindowTitle(QStringLiteral("Anzeigen Spielpaarung Information"));
    Knopfleiste::hilfeTaste(this, hilfe::SpielAnsicht);

    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QGridLayout;
    ligaLabel_ = neuesLabel(this, QStringLiteral("LabelLiga"));
    QFont fett = ligaLabel_->font();
    fett.setBold(true);
    ligaLabel_->setFont(fett);
    spieltagLabel_ = neuesLabel(this, QStringLiteral("LabelSpieltag"));
    datumLabel_ = neuesLabel(this, QStringLiteral("LabelDatum"));
    uhrzeitLabel_ = neuesLabel(this, QStringLiteral("LabelUhrzeit"));
    kopf->addWidget(ligaLabel_, 0, 0);
    kopf->addWidget(spieltagLabel_, 1, 0);
    kopf->addWidget(datumLabel_, 0, 1, Qt::AlignRight);
    kopf->addWidget(uhrzeitLabel_, 1, 1, Qt::AlignRight);
    haupt->addLayout(kopf);

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte, 1);

    // Left: pairing, crests, result and the pitch.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("SpielfeldPanel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* links = new QVBoxLayout(panel);
    auto* paarungZeile = new QHBoxLayout;
    // Four text lines high, so the crests grow with the font. At a font height of 16 the picture
    // gets 64 pixels and its frame 66, the 2 extra pixels being the layout's margins of 1 on each
    // side.
    const int wappen = fontMetrics().height() * 4;
    for (int seite = 1; seite <= 2; ++seite) {
        auto* wp = new QFrame(panel);
        wp->setObjectName(QStringLiteral("PanelWappen%1").arg(seite));
        wp->setFixedSize(wappen + 2, wappen + 2);
        auto* wl = new QVBoxLayout(wp);
        wl->setContentsMargins(1, 1, 1, 1);
        wappenGross_[seite] = neuesLabel(wp, QStringLiteral("ImageWappenGross%1").arg(seite));
        wappenGross_[seite]->setScaledContents(true);
        wl->addWidget(wappenGross_[seite]);
        // The row must read crest, texts, crest. Side 1 is therefore added at once, while the
        // second pass first builds the text column and then adds its own crest.
        if (seite == 1) paarungZeile->addWidget(wp);
        if (seite == 2) {
            auto* texte = new QVBoxLayout;
            paarungLabel_ = neuesLabel(panel, QStringLiteral("Spielpaarung"));
            const QFont gross = schriftmass::grossFett(paarungLabel_, 1.3);
            paarungLabel_->setFont(gross);
            paarungLabel_->setAlignment(Qt::AlignHCenter);
            ergebnisLabel_ = neuesLabel(panel, QStringLiteral("ErgebnisLabel"));
            ergebnisLabel_->setFont(gross);
            ergebnisLabel_->setAlignment(Qt::AlignHCenter);
            sportgerichtLabel_ = neuesLabel(
                panel, QStringLiteral("LabelSportgericht"),
                QStringLiteral("Für diese Spielpaarung ist ein Sportgerichtsurteil vorhanden."));
            sportgerichtLabel_->setStyleSheet(QStringLiteral("color: blue;"));
            sportgerichtLabel_->setAlignment(Qt::AlignHCenter);
            sportgerichtLabel_->setWordWrap(true);
            texte->addWidget(paarungLabel_);
            texte->addWidget(ergebnisLabel_);
            texte->addWidget(sportgerichtLabel_);
            paarungZeile->addLayout(texte, 1);
            paarungZeile->addWidget(wp);
        }
    }
    links->addLayout(paarungZeile);

    trainerLabels_[1] = neuesLabel(panel, QStringLiteral("TrainerLabel1"));
    trainerLabels_[2] = neuesLabel(panel, QStringLiteral("TrainerLabel2"));
    trainerLabels_[2]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    trainerLabels_[1]->setProperty("tag", 201);
    trainerLabels_[2]->setProperty("tag", 202);
    links->addWidget(trainerLabels_[1]);

    QFont spielerSchrift = font();
    spielerSchrift.setPointSizeF(font().pointSizeF() * 0.8);
    auto* feld = new SpielfeldBild(panel, spielerSchrift);
    for (const Feldreihe& reihe : Feldreihen()) {
        for (const int heimTag : reihe.tags) {
            // Each home position has a guest twin whose tag is 100 higher. These tags are also the
            // keys under which ZeigeSpiel looks up the players in ansicht_.Spielfeld.
            for (const int tag : {heimTag, heimTag + 100}) {
                // Numbers the object names without a gap between the sides: home tag 1 gives
                // SpielerLabel1, guest tag 101 gives 101 - 51 = SpielerLabel50. The names stay
                // unique as long as home tags lie between 1 and 49; a home tag 50 would share its
                // name with guest tag 101.
                const int nummer = tag < 100 ? tag : tag - 51;
                QLabel* l = neuesLabel(feld, QStringLiteral("SpielerLabel%1").arg(nummer));
                l->setProperty("tag", tag);
                l->setFont(spielerSchrift);
                l->setStyleSheet(QStringLiteral("color: #a0e0ff;"));
                l->setWordWrap(true);
                l->setVisible(false);
                // A QLabel has no clicked signal, so the dialog watches the label's mouse events
                // itself.
                l->installEventFilter(this);
                spielerLabels_[tag] = l;
            }
        }
    }
    // The pitch takes a copy of the map, so this has to follow the loop; labels added to
    // spielerLabels_ afterwards would not be laid out.
    feld->setzeLabels(spielerLabels_);
    // Room for a row of five names of 21 characters in the smallest font, and for 24 rows.
    QFont kleinste = spielerSchrift;
    kleinste.setPointSizeF(KleinsteFeldschrift);
    // The height is 24 lines plus a tenth. The integer product is formed before the division, so
    // the tenth is not lost: a line spacing of 12 gives 12 * 24 * 11 / 10 = 316 pixels.
    feld->setMinimumSize(QFontMetrics(kleinste).averageCharWidth() * 21 * 5,
                         QFontMetrics(spielerSchrift).lineSpacing() * 24 * 11 / 10);
    links->addWidget(feld, 1);
    links->addWidget(trainerLabels_[2]);
    for (QLabel* t : trainerLabels_) t->setVisible(false);
    feldBild_ = feld;

    auto* ort = new QGroupBox(panel);
    ort->setObjectName(QStringLiteral("GroupBox1"));
    auto* ortLayout = new QGridLayout(ort);
    ortLayout->addWidget(neuesLabel(ort, QStringLiteral("Label1"), QStringLiteral("Spielort :")), 0, 0);
    spielortLabel_ = neuesLabel(ort, QStringLiteral("LabelSpielort"));
    ortLayout->addWidget(spielortLabel_, 0, 1);
    ortLayout->addWidget(neuesLabel(ort, QStringLiteral("Label2"), QStringLiteral("Zuschauer :")), 1, 0);
    zuschauerLabel_ = neuesLabel(ort, QStringLiteral("LabelZuschauer"), QStringLiteral("0"));
    ortLayout->addWidget(zuschauerLabel_, 1, 1);
    ortLayout->setColumnStretch(1, 1);
    links->addWidget(ort);
    mitte->addWidget(panel, 3);

    // Right: substitutions, goals, cautions, buttons and the flag.
    auto* rechts = new QVBoxLayout;
    auto* wechsel = new QGroupBox(QStringLiteral("Ein-/Auswechslungen"), this);
    wechsel->setObjectName(QStringLiteral("GroupBox2"));
    auto* wl = new QGridLayout(wechsel);
    // Read once while building, so the row heights chosen below stay for the life of the dialog
    // even if the season's setting changes.
    const int limit = SaisonDaten.AuswechslungenProSpiel;
    for (int seite = 1; seite <= 2; ++seite) {
        wappenKlein_[seite] = neuesLabel(wechsel, QStringLiteral("ImageWappenKlein%1").arg(seite));
        wappenKlein_[seite]->setVisible(false);
        // Side 1 takes grid rows 0 to 3, the separator row 4 and side 2 rows 5 to 8.
        const int basis = seite == 1 ? 0 : 5;
        wl->addWidget(wappenKlein_[seite], basis, 0, Qt::AlignTop);
        for (int k = 1; k <= 4; ++k) {
            const int nummer = (seite - 1) * 4 + k;
            QLabel* l = neuesLabel(wechsel, QStringLiteral("AuswechslLabel%1").arg(nummer));
            // The tags run from 51 to 54 for side 1 and from 151 to 154 for side 2, while the
            // object names count from 1 to 8. ZeigeSpiel looks up ansicht_.Bank by these tags and
            // ties the small crests to 51 and 151, so the numbering must change in both places
            // together.
            const int tag = (seite == 1 ? 50 : 150) + k;
            l->setProperty("tag", tag);
            l->setVisible(false);
            l->installEventFilter(this);
            // A season of at most three substitutions keeps no room for a fourth.
            if (k < 4 || limit > 3) wl->setRowMinimumHeight(basis + k - 1, fontMetrics().height());
            wl->addWidget(l, basis + k - 1, 1);
            wechselLabels_[tag] = l;
        }
        if (seite == 1) {
            auto* trenner = new QGroupBox(wechsel);
            trenner->setObjectName(QStringLiteral("GroupBox5"));
            trenner->setFixedHeight(fontMetrics().height() / 2);
            wl->addWidget(trenner, 4, 0, 1, 2);
        }
    }
    wl->setColumnStretch(1, 1);
    wechselBox_ = wechsel;
    // ZeigeSpiel uses the same 44 characters as its lower limit when it sets this width again for
    // each match, so both values belong together.
    wechsel->setMinimumWidth(fontMetrics().averageCharWidth() * 44);
    rechts->addWidget(wechsel);

    auto* toreBox = new QGroupBox(QStringLiteral("Torschützen"), this);
    toreBox->setObjectName(QStringLiteral("GroupBox3"));
    auto* tl = new QVBoxLayout(toreBox);
    tore_ = new TMyStringGrid(toreBox);
    tore_->setObjectName(QStringLiteral("MyStringGrid1"));
    // Without header rows, grid row r is entry r of ansicht_.Tore. The paint callbacks below rely
    // on this, and the cards grid is set up in the same way.
    tore_->SetFixedRows(0);
    tore_->SetFixedCols(0);
    tore_->SetColCount(5);
    tore_->SetDefaultRowHeight(18);
    tore_->RichteEin({{2, 5, 14.5, 6, 15}, 8});
    tore_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tl->addWidget(tore_);
    rechts->addWidget(toreBox, 1);

    auto* kartenBox = new QGroupBox(QStringLiteral("Verwarnungen/Platzverweise"), this);
    kartenBox->setObjectName(QStringLiteral("GroupBox4"));
    auto* kl = new QVBoxLayout(kartenBox);
    karten_ = new TMyStringGrid(kartenBox);
    karten_->setObjectName(QStringLiteral("MyStringGrid2"));
    karten_->SetFixedRows(0);
    karten_->SetFixedCols(0);
    karten_->SetColCount(6);
    karten_->SetDefaultRowHeight(18);
    karten_->RichteEin({{2, 2, 4, 20, 6, 1}, 8});
    karten_->setSelectionBehavior(QAbstractItemView::SelectRows);
    kl->addWidget(karten_);
    rechts->addWidget(kartenBox, 1);

    const auto silber = [](TMyStringGrid*, int, int, QBrush& brush, TMyStringGrid::ZellSchrift&) {
        brush = QBrush(QColor(192, 192, 192));
    };
    tore_->OnCellBrushFont = silber;
    // Takes the grey background from the goals grid's callback and adds red text in column 2 for
    // rows marked with RoteSchrift.
    karten_->OnCellBrushFont = [this, silber](TMyStringGrid* g, int spalte, int zeile, QBrush& brush,
                                              TMyStringGrid::ZellSchrift& schrift) {
        silber(g, spalte, zeile, brush, schrift);
        const auto& k = ansicht_.Karten;
        // The callbacks read ansicht_ at paint time. After a new load the lists may already be
        // shorter than the grid's row count, which ZeigeSpiel adjusts later, so the row is checked
        // before it is used as an index.
        if (spalte == 2 && zeile >= 0 && zeile < static_cast<int>(k.size()) &&
            k[static_cast<std::size_t>(zeile)].RoteSchrift)
            schrift.farbe = Qt::red;
    };
    tore_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (spalte != 0 || zeile < 0 || zeile >= static_cast<int>(ansicht_.Tore.size())) return;
        // Column 0 holds no text; the crest of the scoring row's WappenSeite is painted there,
        // scaled to the row height. A club without a small crest leaves the cell empty.
        const QPixmap& w = kleineWappen_[ansicht_.Tore[static_cast<std::size_t>(zeile)].WappenSeite];
        if (!w.isNull()) p.drawPixmap(r.topLeft(), w.scaledToHeight(r.height()));
    };
    karten_->OnDrawCell = [this](TMyStringGrid*, int spalte, int zeile, QPainter& p, const QRect& r) {
        if (zeile < 0 || zeile >= static_cast<int>(ansicht_.Karten.size())) return;
        const TAnsichtKartenZeile& z = ansicht_.Karten[static_cast<std::size_t>(zeile)];
        if (spalte == 0) {
            const QPixmap& w = kleineWappen_[z.WappenSeite];
            if (!w.isNull()) p.drawPixmap(r.topLeft(), w.scaledToHeight(r.height()));
        } else if (spalte == 1 && !z.Karte.isEmpty()) {
            // The offset from the cell's corner depends on the kind of card, because the card
            // picture is drawn in its own size and not fitted to the row as the crest is. An empty
            // picture name draws nothing.
            const QPoint versatz = z.Kartenart == 2 ? QPoint(2, 0) : z.Kartenart == 4 ? QPoint(2, 2) : QPoint(3, 1);
            p.drawPixmap(r.topLeft() + versatz, LadeBitmap(z.Karte));
        }
    };

    bemerkung_ = new QPushButton(QStringLiteral("&Schiedsrichter / Bemerkungen"), this);
    bemerkung_->setObjectName(QStringLiteral("BemerkungButton"));
    rechts->addWidget(bemerkung_);
    auto* knoepfe = new QHBoxLayout;
    drucken_ = new QPushButton(QStringLiteral("&Drucken"), this);
    drucken_->setObjectName(QStringLiteral("DruckenButton"));
    // As the default button it is also triggered by the Enter key.
    drucken_->setDefault(true);
    drucken_->setAutoDefault(true);
    auto* zurueck = new QPushButton(QStringLiteral("&Zurück"), this);
    zurueck->setObjectName(QStringLiteral("ZurueckButton"));
    flaggenPanel_ = new QFrame(this);
    flaggenPanel_->setObjectName(QStringLiteral("FlaggenPanel"));
    auto* fl = new QVBoxLayout(flaggenPanel_);
    fl->setContentsMargins(1, 1, 1, 1);
    flagge_ = neuesLabel(flaggenPanel_, QStringLiteral("ImageFlagge"));
    // Keeps a ratio of 3 to 2 at any font size: a font height of 18 gives 36 by 24 pixels.
    flagge_->setFixedSize(fontMetrics().height() * 2, fontMetrics().height() * 4 / 3);
    flagge_->setScaledContents(true);
    flagge_->installEventFilter(this);
    fl->addWidget(flagge_);
    knoepfe->addWidget(drucken_);
    knoepfe->addWidget(zurueck);
    knoepfe->addWidget(flaggenPanel_);
    rechts->addLayout(knoepfe);
    mitte->addLayout(rechts, 2);

    connect(bemerkung_, &QPushButton::clicked, this, &TSpieltagTabelleDetail::BemerkungButtonClick);
    connect(drucken_, &QPushButton::clicked, this, &TSpieltagTabelleDetail::DruckenButtonClick);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
}

TSpieltagTabelleDetail::~TSpieltagTabelleDetail() {
    DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen] = 0;
    // Clears the global pointer only if it still means this view; a view created later has put
    // itself there and keeps its entry.
    if (SpieltagTabelleDetail == this) SpieltagTabelleDetail = nullptr;
}

// Only stores the parameters. They take effect when FormActivate next copies them into ansicht_,
// and NeuAufbauen is left alone, so while it is 0 a new call does not change the display.
void TSpieltagTabelleDetail::SetzeAufruf(const SpielAnsichtAufruf& aufruf) {
    Spielmodus = aufruf.Spielmodus;
    Spieltag = aufruf.Spieltag;
    SpielNummer = aufruf.SpielNummer;
}

// Qt also sends a show event when a minimised window is restored, so the match may be loaded more
// than once without harm to the parameters.
void TSpieltagTabelleDetail::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    FormActivate();
}

void TSpieltagTabelleDetail::FormActivate() {
    // After a printout the display is frozen at what was printed. ImageFlaggeClick sets the value
    // back to 1 when the editor has saved.
    if (NeuAufbauen != 1) return;
    ansicht_.Spielmodus = Spielmodus;
    ansicht_.Spieltag = Spieltag;
    ansicht_.SpielNummer = SpielNummer;
    ansicht_.Lade();
    ZeigeSpiel();
}

// Runs repeatedly on the same widgets. Each label and grid is therefore set or hidden again, also
// where the new data has no entry, so that nothing of an earlier display remains.
void TSpieltagTabelleDetail::ZeigeSpiel() {
    const TSpielAnsicht& a = ansicht_;
    // Chosen on each display, so a dialog moved to another screen gets the matching picture the
    // next time it is filled.
    feldBild_->setzeBild(LadeBitmap(kleinerBildschirm(this) ? Spielfeld800 : Spielfeld));
    ligaLabel_->setText(a.LigaText);
    spieltagLabel_->setText(a.SpieltagText);
    datumLabel_->setText(a.DatumText);
    uhrzeitLabel_->setText(a.UhrzeitText);
    paarungLabel_->setText(a.PaarungText);
    ergebnisLabel_->setText(a.ErgebnisText);
    ergebnisLabel_->setVisible(a.ErgebnisSichtbar);
    sportgerichtLabel_->setText(a.SportgerichtText);
    sportgerichtLabel_->setVisible(a.SportgerichtSichtbar);
    spielortLabel_->setText(a.Spielort);
    zuschauerLabel_->setText(a.Zuschauer);

    const QPixmap flagge = Ansichtskopf::LigaFlagge();
    flagge_->setPixmap(flagge);
    // Without a flag the panel disappears, and with it the click target that opens the editor.
    flaggenPanel_->setVisible(!flagge.isNull());

    for (int seite = 1; seite <= 2; ++seite) {
        const TVereinswappen& w = a.Puffer.Vereinswappen[seite];
        const QPixmap gross = w.GrossDatei.isEmpty() ? QPixmap() : LadeTransparentesBitmap(w.GrossDatei);
        wappenGross_[seite]->setPixmap(gross);
        wappenGross_[seite]->setVisible(!gross.isNull());
        // The small crest is kept in kleineWappen_ because the grid callbacks paint from there.
        // Its label in the substitutions box starts hidden and is shown further down if that side
        // has a first substitution.
        kleineWappen_[seite] = w.KleinDatei.isEmpty() ? QPixmap() : LadeTransparentesBitmap(w.KleinDatei);
        wappenKlein_[seite]->setPixmap(kleineWappen_[seite]);
        wappenKlein_[seite]->setVisible(false);
    }

    // The hand cursor appears under the same condition that SpielerLabelClick tests, so it does
    // not promise a click that would do nothing.
    const bool klickbar = Befehlsregister().hatSpielerHistorie();
    for (auto& [tag, label] : spielerLabels_) {
        // Hidden and reset first: a position without an entry in Spielfeld then simply stays
        // hidden. Its old text may remain, since ordne() skips hidden labels.
        label->setVisible(false);
        label->setToolTip(QString());
        label->unsetCursor();
        const auto it = a.Spielfeld.find(tag);
        if (it == a.Spielfeld.end()) continue;
        label->setText(it->second.Text);
        label->setAlignment(it->second.Zentriert ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
        label->setToolTip(it->second.Hinweis);
        if (klickbar) label->setCursor(Qt::PointingHandCursor);
        label->setVisible(true);
    }
    // Has to follow the loop, because the layout depends on which labels are shown and on their
    // new texts. A resize alone would not happen when only the match changes.
    feldBild_->ordne();
    for (auto& [tag, label] : wechselLabels_) {
        label->setVisible(false);
        label->setToolTip(QString());
        label->unsetCursor();
        const auto it = a.Bank.find(tag);
        if (it == a.Bank.end()) continue;
        label->setText(it->second.Text);
        label->setToolTip(it->second.Hinweis);
        if (klickbar) label->setCursor(Qt::PointingHandCursor);
        label->setVisible(true);
        // Tags 51 and 151 are the first substitution row of each side, so a crest appears only
        // beside a side that has an entry there.
        if (tag == 51 && !kleineWappen_[1].isNull()) wappenKlein_[1]->setVisible(true);
        if (tag == 151 && !kleineWappen_[2].isNull()) wappenKlein_[2]->setVisible(true);
    }
    // The room kept for the substitutions, wider where a match's need more.
    wechselBox_->setMinimumWidth(
        std::max(fontMetrics().averageCharWidth() * 44, wechselBox_->minimumSizeHint().width()));
    for (int seite = 1; seite <= 2; ++seite) {
        trainerLabels_[seite]->setText(a.Trainer[seite].Text);
        trainerLabels_[seite]->setToolTip(a.Trainer[seite].Hinweis);
        // A coach number of 0 means that there is no coach to show.
        trainerLabels_[seite]->setVisible(a.Trainer[seite].TrainerNummer != 0);
    }

    // The rows must exist before they are filled. With no goals the count is 0 and the grid is
    // hidden, while its titled box stays.
    tore_->SetRowCount(static_cast<int>(a.Tore.size()));
    for (std::size_t r = 0; r < a.Tore.size(); ++r) {
        const TAnsichtTorZeile& z = a.Tore[r];
        tore_->FuelleZeile(static_cast<int>(r), {QString(), z.Stand, z.Name, z.Minute, z.Art});
    }
    // The names and goal kinds whole.
    tore_->SpalteNachInhalt(2, 40);
    tore_->SpalteNachInhalt(4, 40);
    tore_->setVisible(!a.Tore.empty());
    karten_->SetRowCount(static_cast<int>(a.Karten.size()));
    for (std::size_t r = 0; r < a.Karten.size(); ++r) {
        const TAnsichtKartenZeile& z = a.Karten[r];
        // The empty texts in columns 0 and 1 leave room for the crest and the card, which
        // OnDrawCell paints from ansicht_.Karten.
        karten_->FuelleZeile(static_cast<int>(r), {QString(), QString(), z.Anzahl, z.Name, z.Minute, QString()});
    }
    karten_->SpalteNachInhalt(3, 40);
    karten_->setVisible(!a.Karten.empty());
    // Every row shows, without a scroll bar.
    for (TMyStringGrid* g : {tore_, karten_}) g->setMinimumHeight(g->sizeHint().height());
    // An empty icon is set on purpose when there is no information, so that the mark of an earlier
    // display goes away.
    bemerkung_->setIcon(a.InfoBild ? QIcon(LadeBitmap(QStringLiteral("INFO"))) : QIcon());
}

// Reacts to the release of any mouse button. The flag is recognised by its pointer, the player
// labels by their tag property. Returning true ends the handling of the event there; everything
// else goes on to QDialog.
bool TSpieltagTabelleDetail::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonRelease) {
        if (objekt == flagge_) {
            ImageFlaggeClick();
            return true;
        }
        if (auto* label = qobject_cast<QLabel*>(objekt); label != nullptr && label->property("tag").isValid()) {
            SpielerLabelClick(label);
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Opens the history of the player behind a label. The order is fixed: find the player, save the
// league context, switch the league if needed, fetch the player's record, run the window, restore
// the context and load the match again.
void TSpieltagTabelleDetail::SpielerLabelClick(QLabel* label) {
    if (SpielerHistorieAktiv != 0 || !Befehlsregister().hatSpielerHistorie()) return;
    const int tag = label->property("tag").toInt();
    std::uint16_t spieler = 0;
    std::uint16_t verein = 0;
    int seite = 1;
    // The prefix of the object name decides which map the tag belongs to: Spielfeld for the pitch,
    // Bank for the substitutions.
    if (label->objectName().startsWith(QStringLiteral("SpielerLabel"))) {
        if (const auto it = ansicht_.Spielfeld.find(tag); it != ansicht_.Spielfeld.end()) {
            spieler = it->second.Spieler;
            verein = it->second.Verein;
            seite = it->second.Seite;
        }
    } else if (const auto it = ansicht_.Bank.find(tag); it != ansicht_.Bank.end()) {
        spieler = it->second.Spieler;
        verein = it->second.Verein;
        seite = it->second.Seite;
    }
    // Covers a label without an entry as well as an entry without a player number. Returning
    // before PushLigaControl keeps push and pop in balance.
    if (spieler == 0) return;
    // The league may be switched below, so the current context is saved. Any new way out before
    // PopLigaControl would leave the wrong league selected and the depth above 0, and
    // ImageFlaggeClick would then refuse to open the editor.
    PushLigaControl();
    if (Spielmodus == SpielmodusRelegation) {
        // The side of the label, not the club's number, names the league: clubs of two leagues
        // may carry one number.
        const TRelegationsHauptsatz& h = ansicht_.RelegationsSatz;
        const std::string ext = seite == 1 ? h.HeimLigaExt.str() : h.GastLigaExt.str();
        if (ext != LigaControl.LigaExt.sv()) {
            WaehleLigaNachExt(ext);
            // The club list has to belong to the league just chosen, so the old one is emptied
            // before loading. If the league is already the right one, both steps are skipped.
            ClearMannschaften();
            LadeMannschaften();
        }
    }
    SpielerPuffer = ansicht_.HoleSpieler(spieler, verein, seite);
    Befehlsregister().oeffneSpielerHistorie(this, {SpielerPuffer, verein});
    PopLigaControl();
    // The history may have loaded other matches into the detail groups: the match is loaded
    // again, and shown again unless a printout froze the display.
    if (NeuAufbauen == 1) {
        FormActivate();
    } else {
        // This object is discarded after loading. Using ansicht_ instead would change the data
        // behind a display that is meant to stay as printed.
        TSpielAnsicht neu;
        neu.Spielmodus = Spielmodus;
        neu.Spieltag = Spieltag;
        neu.SpielNummer = SpielNummer;
        neu.Lade();
    }
}

void TSpieltagTabelleDetail::ImageFlaggeClick() {
    // Only for the open season itself: a view that borrows another season (a pushed context)
    // would otherwise let the editor change that season with the open season's extras.
    if (LigaControlTiefe() != 0 || LigaControl.Saison.sv() != SaisonDaten.Saison.sv()) return;
    if (!Befehlsregister().hatSpielDetailEditor()) return;
    SpielDetailAufruf aufruf;
    aufruf.Spielmodus = Spielmodus;
    if (Spielmodus == SpielmodusRelegation) {
        // A relegation match is identified by its own number alone; a league match needs matchday
        // and match number together.
        aufruf.RelegationsSpiel = ansicht_.RelegationsSpiel;
    } else {
        aufruf.Spieltag = Spieltag;
        aufruf.SpielNummer = SpielNummer;
    }
    const std::optional<SpielDetailAntwort> antwort = Befehlsregister().oeffneSpielDetailEditor(this, aufruf);
    // No answer, or any other way of closing, leaves the fixture list untouched. FormActivate
    // below still runs, but after a printout it then does nothing.
    if (antwort && antwort->Abschluss == AbschlussGespeichert) {
        UebernimmEditorErgebnis(*antwort);
        // What the editor saved is shown, also after a printout.
        NeuAufbauen = 1;
    }
    FormActivate();
}

// Carries date and score from the editor into the fixture list in Spieltage and saves it.
// Relegation matches and matchday numbers outside the array are left out.
void TSpieltagTabelleDetail::UebernimmEditorErgebnis(const SpielDetailAntwort& antwort) {
    if (Spielmodus == SpielmodusRelegation || !Arr1<TSpieltag, 46>::gueltig(Spieltag)) return;
    TSpieltag& tag = Spieltage[Spieltag];
    // Looks at no more than 12 pairings: a season with 9 matches per matchday gives 9, one with 18
    // gives 12.
    const int anzahl = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int i = 1; i <= anzahl; ++i) {
        TSpielpaarung& spiel = tag.Paarungen[i];
        // The pairing is found by its match number, not by its place in the list. If none fits,
        // nothing is changed or saved.
        if (spiel.Spielnummer != SpielNummer) continue;
        // A blank date: the details were stored under the fixture's date, which stays.
        if (!antwort.Datum.trimmed().isEmpty())
            spiel.Datum.setQ(DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), antwort.Datum));
        // Set after the new date is stored, so the label shows it. BemerkungButtonClick passes on
        // the date from this label.
        datumLabel_->setText(SpieldatumImSpielplan(static_cast<std::uint8_t>(Spieltag), SpielNummer));
        if (antwort.ToreErfasst) {
            bool okHeim = false;
            bool okGast = false;
            const int heim = antwort.HeimTore.toInt(&okHeim);
            const int gast = antwort.GastTore.toInt(&okGast);
            // Both scores are taken or neither. "3" and "1" are stored; "3" and an empty text keep
            // the old score, because toInt() fails for the second. 255 is refused although it
            // would fit into the byte.
            if (okHeim && okGast && heim >= 0 && heim < 255 && gast >= 0 && gast < 255) {
                spiel.HeimTore = static_cast<std::uint8_t>(heim);
                spiel.GastTore = static_cast<std::uint8_t>(gast);
            }
        }
        // Saves for each pairing found, even when the scores were refused, so that a new date is
        // not lost.
        SpeichereSpieltage();
        return;
    }
}

void TSpieltagTabelleDetail::BemerkungButtonClick() {
    TSpieltagTabelleBemerkung bemerkung(this);
    bemerkung.setWindowTitle(paarungLabel_->text());
    const TDetailpuffer& p = ansicht_.Puffer;
    bemerkung.SetzeMannschaftsnamen(p.Vereinsnamen[1], p.Vereinsnamen[2]);
    bemerkung.SetzeVereinsNummern(p.Vereinsnummern[1], p.Vereinsnummern[2]);
    bemerkung.SetzeLigaExtensionen(p.LigaExtensionen[1], p.LigaExtensionen[2]);
    bemerkung.SetzeDatum(datumLabel_->text());
    // The window asks for shirt numbers and sides through callbacks into ansicht_. It is a local
    // object that ends with this method, so the captured pointer stays valid as long as it can
    // call them.
    bemerkung.SetzeRueckennummern(
        [this](std::uint16_t verein, std::uint16_t spieler, int seite) {
            return ansicht_.Rueckennummer(verein, spieler, seite);
        });
    bemerkung.SetzeSeiten(
        [this](std::uint16_t verein, std::uint16_t spieler) { return ansicht_.SeiteDesVereins(verein, spieler); });
    bemerkung.exec();
    FormActivate();
}

void TSpieltagTabelleDetail::DruckenButtonClick() {
    DruckeOderSchreibe(this, {.titel = QStringLiteral("Spielpaarunginformation ausgeben"),
                              .bericht =
                                  [&](report::Report& bericht) {
                                      // Set while the report is being built and not at the click
                                      // itself, so a text export does not freeze the display.
                                      NeuAufbauen = 0;
                                      BaueSpielAnsichtReport(bericht, ansicht_);
                                  },
                              .textdatei = [&] { return SpielAnsichtExport(ansicht_); }});
    // Loads the match again after a text export; after a printout NeuAufbauen is 0 and nothing
    // happens.
    FormActivate();
}
