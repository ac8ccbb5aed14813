#include "matchdetails/SpielpaarungDetailForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "core/DatumRoutinen.h"
#include "core/TextRoutinen.h"
#include "matchdetails/DetailGruppen.h"
#include "core/LigaBackupSaison.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TGrabberDatenClass.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "matchdetails/GrabberDatenInfoForm.h"
#include "matchdetails/GrabberImport.h"
#include "matchdetails/DetailAufstellung.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/DetailTrainer.h"
#include "matchdetails/SpielerDialogTeile.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungAufstellungUebernehmenForm.h"
#include "matchdetails/SpielpaarungAuswechslungForm.h"
#include "matchdetails/SpielpaarungBemerkungForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "matchdetails/SpielpaarungTrainerForm.h"
#include "core/BildLookups.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int HilfeKontext = 5010;
const QString PositionMimeTyp = QStringLiteral("application/x-fedrano-position");
const QString DatumLeer = QStringLiteral("Datum");
const QString UhrzeitLeer = QStringLiteral("Uhrzeit");
const QString ModusAufstellung = QStringLiteral("Aufstellung");
const QString ModusUebernahme = QStringLiteral("Aufstellung Übern.");
const QString ModusWechsel = QStringLiteral("Auswechslung");
const QString ModusTore = QStringLiteral("Torschützen");
const QString ModusVerwarnungen = QStringLiteral("Verwarnungen");

bool istFeldTag(int tag) { return (tag >= 1 && tag <= 50) || (tag >= 101 && tag <= 150); }

// A row of pitch positions of the home half, counted from the goal line, and where its buttons
// stand across the pitch (in fifths of its width, as centres).
struct Feldreihe {
    std::vector<int> tags;
    std::vector<double> mitten;
};

const std::vector<Feldreihe>& feldreihen() {
    static const std::vector<Feldreihe> reihen = [] {
        const std::vector<double> fuenf{0.5, 1.5, 2.5, 3.5, 4.5};
        const std::vector<double> vier{1.0, 2.0, 3.0, 4.0};
        const auto folge = [](int von, int bis) {
            std::vector<int> t;
            for (int i = von; i <= bis; ++i) t.push_back(i);
            return t;
        };
        return std::vector<Feldreihe>{
            {{1}, {2.5}},
            {{2, 3, 4}, {1.5, 2.5, 3.5}},
            {{42, 43}, {2.0, 3.0}},
            {folge(5, 9), fuenf},
            {folge(10, 13), vier},
            {folge(14, 18), fuenf},
            {folge(19, 22), vier},
            {folge(23, 27), fuenf},
            {folge(28, 31), vier},
            {folge(32, 36), fuenf},
            {folge(44, 47), vier},
            {folge(37, 41), fuenf},
        };
    }();
    return reihen;
}

QString anzeigeDatumAus(const QString& ttmmjjjj) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), ttmmjjjj);
}

QString vergleichsDatumAus(const QString& ttPunktMm) {
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"), ttPunktMm);
}

bool breiterSchirm() {
    const QScreen* schirm = QApplication::primaryScreen();
    return schirm == nullptr || schirm->size().width() >= 1024;
}

// A column width given in pixels of the classic 8-point dialog font, in the grid's font; the
// picture columns keep their pixels.
int spaltenbreite(const QWidget* grid, int pixel, bool bild) {
    if (bild) return pixel;
    const int zeichen = std::max(1, grid->fontMetrics().averageCharWidth());
    return pixel * zeichen / 5;
}

}  // namespace

// A pitch, bench or coach button. The whole button takes a click, also while it has no caption
// (a radio button alone takes it only on its circle and caption); a caption longer than the
// button is shortened with "…" and shown whole as its tool tip. Pitch buttons also take
// drops, which they hand to the editor.
class Positionsknopf : public QRadioButton {
public:
    explicit Positionsknopf(QWidget* eltern) : QRadioButton(eltern) { setAutoExclusive(false); }

    std::function<bool(const QMimeData*)> NimmtAn;
    std::function<void(const QMimeData*)> Ablegen;

    std::function<void()> BeschriftungGeaendert;

    const QString& Beschriftung() const { return voll_; }
    void SetzeBeschriftung(const QString& text) {
        const bool neu = text != voll_;
        voll_ = text;
        setToolTip(text);
        kuerze();
        if (neu && BeschriftungGeaendert) BeschriftungGeaendert();
    }
    // The width the button needs to show its whole caption.
    int VolleBreite() const { return breiteMit(voll_); }
    // The part of that width that is not caption text: the dot and the margins.
    int Randbreite() const { return breiteMit(QString()); }

protected:
    bool hitButton(const QPoint& punkt) const override { return rect().contains(punkt); }
    void resizeEvent(QResizeEvent* ereignis) override {
        QRadioButton::resizeEvent(ereignis);
        kuerze();
    }
    void dragEnterEvent(QDragEnterEvent* ereignis) override { pruefe(ereignis); }
    void dragMoveEvent(QDragMoveEvent* ereignis) override { pruefe(ereignis); }
    void dropEvent(QDropEvent* ereignis) override {
        if (!NimmtAn || !NimmtAn(ereignis->mimeData())) {
            ereignis->ignore();
            return;
        }
        ereignis->acceptProposedAction();
        if (Ablegen) Ablegen(ereignis->mimeData());
    }

private:
    void kuerze() {
        if (!grund_) grund_ = font();
        if (font() != *grund_) setFont(*grund_);
        setText(voll_);
        if (voll_.isEmpty() || width() <= 0) return;
        // A caption a little too long for its room takes a smaller font, down to one still
        // readable, before it is shortened.
        QFont kleiner = *grund_;
        for (double punkte = grund_->pointSizeF() - 0.5; sizeHint().width() > width() && punkte >= kKleinstePunkte;
             punkte -= 0.5) {
            kleiner.setPointSizeF(punkte);
            setFont(kleiner);
        }
        if (sizeHint().width() <= width()) return;
        int rest = fontMetrics().horizontalAdvance(voll_) - (sizeHint().width() - width());
        while (sizeHint().width() > width() && rest > 0) {
            setText(fontMetrics().elidedText(voll_, Qt::ElideRight, rest));
            rest -= std::max(1, fontMetrics().averageCharWidth() / 2);
        }
        if (sizeHint().width() > width()) setText(QString());
    }
    int breiteMit(const QString& beschriftung) const {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text = beschriftung;
        const QFontMetrics mass(grund_ ? *grund_ : font());
        option.fontMetrics = mass;
        const QSize text = mass.size(Qt::TextShowMnemonic, beschriftung);
        return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this).width();
    }
    void pruefe(QDragMoveEvent* ereignis) {
        if (NimmtAn && NimmtAn(ereignis->mimeData())) {
            ereignis->acceptProposedAction();
        } else {
            ereignis->ignore();
        }
    }

    static constexpr double kKleinstePunkte = 6;
    QString voll_;
    std::optional<QFont> grund_;  // the font the button was given
};

// The pitch: the picture "SPIELFELD" drawn upright (home half at the top, its goal line at the
// upper edge; the away half mirrored below) with the pitch buttons standing on their rows.
class TSpielpaarungDetail::Spielfeld : public QWidget {
public:
    explicit Spielfeld(QWidget* eltern) : QWidget(eltern) {
        setObjectName(QStringLiteral("SpielfeldPanel"));
        const QScreen* schirm = QApplication::primaryScreen();
        const bool klein = schirm != nullptr && schirm->size().height() <= 600;
        bild_ = LadeBitmap(klein ? QStringLiteral("SPIELFELD800") : QStringLiteral("SPIELFELD"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void setzeKnoepfe(std::map<int, Positionsknopf*> knoepfe, const QFont& schrift) {
        knoepfe_ = std::move(knoepfe);
        for (auto& [tag, knopf] : knoepfe_) knopf->BeschriftungGeaendert = [this] { ordne(); };
        probe_ = new QRadioButton(QStringLiteral("Xg"), this);
        probe_->setFont(schrift);
        probe_->hide();
    }

    QSize minimumSizeHint() const override {
        return {schriftmass::zeichen(this, 5 * 8.5), 24 * (knopfHoehe() + 1)};
    }
    QSize sizeHint() const override {
        return {schriftmass::zeichen(this, 5 * 14), 24 * (knopfHoehe() + 6)};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter maler(this);
        if (bild_.isNull()) {
            maler.fillRect(rect(), QColor(40, 130, 60));
            return;
        }
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.translate(width(), 0);
        maler.rotate(90);
        maler.drawPixmap(QRect(0, 0, height(), width()), bild_);
    }

    void resizeEvent(QResizeEvent*) override { ordne(); }
    void showEvent(QShowEvent*) override { ordne(); }

public:
    // Each button stands with its dot at the left of its place; its caption reaches to the right
    // beyond the place as far as the row leaves room (see packe).
    void ordne() {
        const double band = height() / 24.0;
        const double fuenftel = width() / 5.0;
        const int hoeheImBand = std::min(static_cast<int>(band) - 1, knopfHoehe() + 4);
        const int hoehe = std::max(knopfHoehe(), hoeheImBand);
        const int breite = std::max(1, static_cast<int>(fuenftel) - 2);
        const auto& reihen = feldreihen();
        for (std::size_t r = 0; r < reihen.size(); ++r) {
            // The twelve rows of a half take bands 0 to 11 (home) and 23 down to 12 (away).
            for (const bool heim : {true, false}) {
                const double mitteY = heim ? (static_cast<double>(r) + 0.5) * band
                                           : height() - (static_cast<double>(r) + 0.5) * band;
                std::vector<Platz> plaetze;
                for (std::size_t i = 0; i < reihen[r].tags.size(); ++i) {
                    const int tag = reihen[r].tags[i] + (heim ? 0 : 100);
                    const auto k = knoepfe_.find(tag);
                    if (k == knoepfe_.end()) continue;
                    // The goalkeeper stands alone in his row and may take two places' width.
                    const int b = reihen[r].tags.size() == 1 ? 2 * breite : breite;
                    plaetze.push_back({k->second, static_cast<int>(reihen[r].mitten[i] * fuenftel - b / 2.0), b});
                }
                packe(plaetze);
                for (const Platz& p : plaetze)
                    p.knopf->setGeometry(p.links, static_cast<int>(mitteY - hoehe / 2.0), p.breite, hoehe);
            }
        }
    }

private:
    struct Platz {
        Positionsknopf* knopf;
        int links;
        int breite;
    };

    // Captioned buttons of a row take the width of their whole caption: each starts at its place
    // or right of the one before, and the row moves left where its last caption would leave the
    // pitch. Only a row whose captions together are wider than the pitch shortens them.
    // Buttons without a caption keep their place.
    void packe(std::vector<Platz>& plaetze) const {
        std::vector<Platz*> beschriftet;
        for (Platz& p : plaetze) {
            if (p.knopf->Beschriftung().isEmpty()) continue;
            p.breite = std::max(p.breite, p.knopf->VolleBreite());
            beschriftet.push_back(&p);
        }
        constexpr int abstand = 2;
        int ende = 0;
        for (Platz* p : beschriftet) {
            p->links = std::max(p->links, ende);
            ende = p->links + p->breite + abstand;
        }
        int grenze = width();
        for (auto p = beschriftet.rbegin(); p != beschriftet.rend(); ++p) {
            (*p)->links = std::min((*p)->links, grenze - (*p)->breite);
            grenze = (*p)->links - abstand;
        }
        if (beschriftet.empty() || beschriftet.front()->links >= 0) return;
        // Too full: the captions' texts share what the dots leave of the pitch in proportion to
        // their lengths, so that the buttons shrink their fonts alike (they take a smaller font
        // before they shorten a caption).
        int texte = 0;
        int raender = abstand * static_cast<int>(beschriftet.size() - 1);
        for (const Platz* p : beschriftet) {
            const int rand = p->knopf->Randbreite();
            texte += std::max(1, p->breite - rand);
            raender += rand;
        }
        const int frei = std::max(0, width() - raender);
        int links = 0;
        for (Platz* p : beschriftet) {
            const int rand = p->knopf->Randbreite();
            const long long text = std::max(1, p->breite - rand);
            p->links = links;
            p->breite = rand + static_cast<int>(text * frei / texte);
            links += p->breite + abstand;
        }
    }

    // The height a pitch button's caption needs.
    int knopfHoehe() const { return probe_ == nullptr ? 16 : probe_->sizeHint().height(); }

    QPixmap bild_;
    std::map<int, Positionsknopf*> knoepfe_;
    QRadioButton* probe_ = nullptr;  // a captioned button, for the height a caption needs
};

TSpielpaarungDetail::TSpielpaarungDetail(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SpielpaarungDetail"));
    setWindowTitle(QStringLiteral("Spielpaarung Detail Eingabe"));

    // The pitch with its 94 position buttons.
    spielfeld_ = new Spielfeld(this);
    QFont klein = font();
    klein.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.8));
    std::map<int, Positionsknopf*> feld;
    QPalette weissAufRasen = palette();
    weissAufRasen.setColor(QPalette::WindowText, Qt::white);
    weissAufRasen.setColor(QPalette::ButtonText, Qt::white);
    for (const Feldreihe& reihe : feldreihen()) {
        for (const int t : reihe.tags) {
            for (const int tag : {t, t + 100}) {
                auto* k = new Positionsknopf(spielfeld_);
                k->setObjectName(QStringLiteral("RadioButton") + QString::number(tag));
                k->setFont(klein);
                k->setPalette(weissAufRasen);
                k->setFocusPolicy(Qt::NoFocus);
                k->setAcceptDrops(true);
                k->NimmtAn = [this](const QMimeData* daten) { return RadioButtonDragOver(daten); };
                k->Ablegen = [this, tag](const QMimeData* daten) { RadioButtonDragDrop(tag, daten); };
                k->installEventFilter(this);
                connect(k, &QRadioButton::clicked, this, [this, tag] { RadioButtonClick(tag); });
                feld[tag] = k;
                knoepfe_[tag] = k;
            }
        }
    }
    spielfeld_->setzeKnoepfe(feld, klein);

    // The bench with the small crests.
    bank_ = new QGroupBox(QStringLiteral("Ein-/Auswechslungen"), this);
    bank_->setObjectName(QStringLiteral("GroupBoxWechsel"));
    auto* bankLayout = new QGridLayout(bank_);
    for (int seite = 1; seite <= 2; ++seite) {
        const int s = seite - 1;
        wappenKlein_[s] = new QLabel(bank_);
        wappenKlein_[s]->setObjectName(QStringLiteral("ImageWappenKlein") + QString::number(seite));
        bankLayout->addWidget(wappenKlein_[s], s * 4, 0, 4, 1, Qt::AlignTop);
        for (int platz = 1; platz <= 4; ++platz) {
            const int tag = (seite == 1 ? 50 : 150) + platz;
            auto* k = new Positionsknopf(bank_);
            k->setObjectName(QStringLiteral("RadioButton") + QString::number(tag));
            k->setFocusPolicy(Qt::NoFocus);
            k->setFont(klein);
            k->hide();
            connect(k, &QRadioButton::clicked, this, [this, tag] { RadioButtonClick(tag); });
            knoepfe_[tag] = k;
            bankLayout->addWidget(k, s * 4 + platz - 1, 1);
        }
    }
    bankLayout->setColumnStretch(1, 1);

    // Large crests and the coaches beside the pitch.
    auto* wappenSpalte = new QVBoxLayout;
    for (int seite = 1; seite <= 2; ++seite) {
        const int s = seite - 1;
        wappenGross_[s] = new QLabel(this);
        wappenGross_[s]->setObjectName(QStringLiteral("ImageWappenGross") + QString::number(seite));
        wappenGross_[s]->setAlignment(Qt::AlignCenter);
        wappenGross_[s]->setMinimumSize(schriftmass::zeichen(this, 15), schriftmass::zeilen(this, 4));
        const int tag = 200 + seite;
        auto* trainer = new Positionsknopf(this);
        trainer->setObjectName(QStringLiteral("RadioButton") + QString::number(tag));
        trainer->setToolTip(QStringLiteral("Trainer"));
        connect(trainer, &QRadioButton::clicked, this, [this, tag] { RadioButtonTrainerClick(tag); });
        knoepfe_[tag] = trainer;
        if (seite == 1) {
            wappenSpalte->addWidget(wappenGross_[s]);
            wappenSpalte->addWidget(trainer);
            wappenSpalte->addStretch();
        } else {
            wappenSpalte->addStretch();
            wappenSpalte->addWidget(trainer);
            wappenSpalte->addWidget(wappenGross_[s]);
        }
    }

    // Labels, date, kick-off and spectators.
    ligaLabel_ = new QLabel(this);
    ligaLabel_->setObjectName(QStringLiteral("LabelLiga"));
    QFont fett = font();
    fett.setBold(true);
    ligaLabel_->setFont(fett);
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("ImageFlagge"));
    spieltagLabel_ = new QLabel(this);
    spieltagLabel_->setObjectName(QStringLiteral("LabelSpieltag"));
    paarungLabel_ = new QLabel(this);
    paarungLabel_->setObjectName(QStringLiteral("LabelPaarung"));
    paarungLabel_->setFont(fett);
    spielortLabel_ = new QLabel(this);
    spielortLabel_->setObjectName(QStringLiteral("LabelSpielort"));
    datum_ = new QRadioButton(DatumLeer, this);
    datum_->setObjectName(QStringLiteral("RadioButtonDatum"));
    datum_->setAutoExclusive(false);
    uhrzeit_ = new QRadioButton(UhrzeitLeer, this);
    uhrzeit_->setObjectName(QStringLiteral("RadioButtonUhrzeit"));
    uhrzeit_->setAutoExclusive(false);
    edit1_ = new QLineEdit(this);
    edit1_->setObjectName(QStringLiteral("Edit1"));
    edit1_->setMaxLength(7);
    edit1_->setMaximumWidth(schriftmass::zeichen(edit1_, 10));
    edit1_->installEventFilter(this);
    for (int seite = 1; seite <= 2; ++seite) {
        zaehler_[seite - 1] = new QLabel(this);
        zaehler_[seite - 1]->setObjectName(QStringLiteral("LabelZaehler") + QString::number(seite));
    }

    // The input modes.
    auto* modusZeile = new QGridLayout;
    const std::array<QString, 5> modi{ModusAufstellung, ModusUebernahme, ModusWechsel, ModusTore, ModusVerwarnungen};
    for (std::size_t i = 0; i < modi.size(); ++i) {
        auto* k = new QToolButton(this);
        k->setObjectName(QStringLiteral("SpeedButton") + QString::number(i + 1));
        k->setText(modi[i]);
        k->setCheckable(true);
        connect(k, &QToolButton::clicked, this, [this, k] { SpeedButtonClick(k); });
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        modusKnoepfe_.push_back(k);
        modusZeile->addWidget(k, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    }
    bemerkung_ = new QToolButton(this);
    bemerkung_->setObjectName(QStringLiteral("BemerkungButton"));
    bemerkung_->setText(QStringLiteral("Bemerkung"));
    bemerkung_->setCheckable(true);
    connect(bemerkung_, &QToolButton::clicked, this, [this] { BemerkungButtonClick(); });
    bemerkung_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    modusZeile->addWidget(bemerkung_, 1, 2);

    // The two grids.
    toreTitel_ = new QLabel(QStringLiteral("Torschützen"), this);
    toreTitel_->setFont(fett);
    tore_ = new TMyStringGrid(this);
    tore_->setObjectName(QStringLiteral("MyStringGrid1"));
    verwarnungenTitel_ = new QLabel(QStringLiteral("Verwarnungen/Platzverweise"), this);
    verwarnungenTitel_->setFont(fett);
    verwarnungen_ = new TMyStringGrid(this);
    verwarnungen_->setObjectName(QStringLiteral("MyStringGrid2"));
    for (TMyStringGrid* g : {tore_, verwarnungen_}) {
        g->SetFixedRows(0);
        g->SetFixedCols(0);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->OnDrawCell = [this](TMyStringGrid* sender, int spalte, int zeile, QPainter& maler, const QRect& r) {
            MyStringGridDrawCell(sender, spalte, zeile, maler, r);
        };
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g](int, int) { MyStringGridDblClick(g); });
        g->hide();
    }
    tore_->SetColCount(5);
    verwarnungen_->SetColCount(6);
    tore_->SetSpaltenAusrichtung(3, Qt::AlignRight);
    verwarnungen_->SetSpaltenAusrichtung(4, Qt::AlignRight);
    verwarnungen_->OnCellBrushFont = [this](TMyStringGrid*, int spalte, int zeile, QBrush&,
                                            TMyStringGrid::ZellSchrift& schrift) {
        MyStringGrid2CellBrushFont(spalte, zeile, schrift.farbe);
    };

    // The button row.
    auto* knoepfe = new Knopfleiste(this);
    speichern_ = knoepfe->ok(QStringLiteral("&Speichern"), QStringLiteral("SpeichernButton"));
    loeschen_ = knoepfe->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    loeschen_->setEnabled(false);
    trainerNeu_ = knoepfe->knopf(QStringLiteral("&Neuer Trainer"), QStringLiteral("TrainerNeuButton"));
    abbruch_ = knoepfe->abbruch();
    QPushButton* hilfe = knoepfe->hilfe(HilfeKontext);
    hilfe->disconnect();
    connect(hilfe, &QPushButton::clicked, this, [this] { HilfeButtonClick(); });

    // Layout: pitch with counters and bench at left, crests and coaches beside it, the rest at right.
    auto* links = new QVBoxLayout;
    links->addWidget(spielfeld_, 1);
    auto* zaehlerZeile = new QHBoxLayout;
    zaehlerZeile->addWidget(zaehler_[0]);
    zaehlerZeile->addStretch();
    zaehlerZeile->addWidget(zaehler_[1]);
    links->addLayout(zaehlerZeile);

    auto* kopf = new QGridLayout;
    kopf->addWidget(ligaLabel_, 0, 0);
    kopf->addWidget(flagge_, 0, 1, 3, 1, Qt::AlignRight | Qt::AlignTop);
    kopf->addWidget(spieltagLabel_, 1, 0);
    kopf->addWidget(paarungLabel_, 2, 0);
    kopf->addWidget(spielortLabel_, 3, 0, 1, 2);
    kopf->setColumnStretch(0, 1);

    auto* datumZeile = new QHBoxLayout;
    datumZeile->addWidget(datum_);
    datumZeile->addWidget(uhrzeit_);
    datumZeile->addStretch();
    auto* zuschauerLabel = new QLabel(QStringLiteral("&Zuschauer :"), this);
    zuschauerLabel->setBuddy(edit1_);
    datumZeile->addWidget(zuschauerLabel);
    datumZeile->addWidget(edit1_);

    auto* rechts = new QVBoxLayout;
    rechts->addLayout(kopf);
    rechts->addLayout(datumZeile);
    rechts->addLayout(modusZeile);
    rechts->addWidget(toreTitel_);
    rechts->addWidget(tore_, 1);
    rechts->addWidget(verwarnungenTitel_);
    rechts->addWidget(verwarnungen_, 1);
    rechts->addStretch();
    rechts->addWidget(bank_);

    auto* mitte = new QHBoxLayout;
    // The pitch takes the larger share of the room: its captions need it.
    mitte->addLayout(links, 3);
    mitte->addLayout(wappenSpalte);
    mitte->addLayout(rechts, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mitte, 1);
    layout->addWidget(knoepfe);

    connect(abbruch_, &QPushButton::clicked, this, [this] { AbbrechenButtonClick(); });
    connect(speichern_, &QPushButton::clicked, this, [this] { SpeichernButtonClick(); });
    connect(loeschen_, &QPushButton::clicked, this, [this] { LoeschenButtonClick(); });
    connect(trainerNeu_, &QPushButton::clicked, this, [this] { TrainerNeuButtonClick(); });
    connect(datum_, &QRadioButton::clicked, this, [this] { RadioButtonDatumClick(); });
    connect(uhrzeit_, &QRadioButton::clicked, this, [this] { RadioButtonUhrzeitClick(); });

    FormCreate();
}

TSpielpaarungDetail::~TSpielpaarungDetail() = default;

QMimeData* TSpielpaarungDetail::PositionMimeDaten(int tag) {
    auto* daten = new QMimeData;
    daten->setData(PositionMimeTyp, QByteArray::number(tag));
    return daten;
}

void TSpielpaarungDetail::FormCreate() {
    OrdneAuswechselbank();
    const QPixmap bild = Ansichtskopf::LigaFlagge();
    if (bild.isNull()) {
        flagge_->hide();
    } else {
        flagge_->setPixmap(bild.scaledToHeight(std::min(bild.height(), schriftmass::zeilen(this, 3)),
                                               Qt::SmoothTransformation));
    }
    for (const QString& karte : {QStringLiteral("GKARTE"), QStringLiteral("GRKARTE"), QStringLiteral("RKARTE"),
                                 QStringLiteral("ZEITSTRAFE")}) {
        bilder_[karte] = LadeBitmap(karte);
    }
    puffer_.Spielmodus = SpielmodusLiga;
    puffer_.Aufstellungskennung = 'T';
    const QScreen* schirm = screen();
    const QSize flaeche = schirm != nullptr ? schirm->availableSize() : QSize(1024, 768);
    resize(std::min(1024, flaeche.width()), std::min(712, flaeche.height()));
}

void TSpielpaarungDetail::OrdneAuswechselbank() {
    const bool vierter = ::OrdneAuswechselbank(SaisonDaten.AuswechslungenProSpiel);
    for (const int tag : {54, 154}) knoepfe_[tag]->setProperty("gesperrt", !vierter);
}

void TSpielpaarungDetail::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    if (geladen_) return;
    geladen_ = true;
    FormActivate();
    QTimer::singleShot(ImportVerzoegerungMs, this, &TSpielpaarungDetail::Timer1Timer);
}

void TSpielpaarungDetail::Timer1Timer() {
    if (puffer_.DetailsVorhanden) return;
    const QString datei = TGrabberDaten::ImportDatei(puffer_.SpielNummer);
    if (!pfad::istDatei(datei)) return;
    puffer_.ImportDatei = datei;
    auto* info = new TGrabberDatenInfo(this, paarungLabel_->text());
    info->SetzeSpielNummer(puffer_.SpielNummer);
    if (!info->LeseDatei(puffer_)) {
        delete info;
        return;
    }
    std::vector<TGrabberMeldung> abgewiesen;
    const std::optional<TImportSpieldaten> spieldaten = ImportiereAlles(puffer_, *info->Daten(), SpielplanZusatz, abgewiesen);
    for (const TGrabberMeldung& m : abgewiesen) info->FuegeHinzu(m);
    ZeigeAufstellungen();
    ZeigeWechsel();
    ZeigeTore();
    ZeigeVerwarnungen();
    if (spieldaten) {
        if (!spieldaten->Zuschauer.isEmpty()) edit1_->setText(spieldaten->Zuschauer);
        if (!spieldaten->Datum.isEmpty()) datum_->setText(spieldaten->Datum);
        if (!spieldaten->Spielort.isEmpty()) spielortLabel_->setText(spieldaten->Spielort);
        const TSpielplanZusatzEintrag& e = *puffer_.ImportierterZusatz;
        uhrzeit_->setText(e.AnstossStunde.empty()
                              ? UhrzeitLeer
                              : e.AnstossStunde.q() + u':' + e.AnstossMinute.q() + QStringLiteral(" Uhr"));
    }
    if (info->Anzahl() == 0) {
        delete info;
        return;
    }
    grabberInfo_ = info;
    connect(info, &TGrabberDatenInfo::SpeichernErlaubt, this, [this] { speichern_->setEnabled(true); });
    connect(this, &QDialog::finished, info, &QWidget::close);
    // Below the editor on a high screen, else just above its save button.
    const QScreen* bildschirm = screen();
    const bool hoch = bildschirm == nullptr || bildschirm->geometry().height() >= 900;
    info->move(x() + 70, hoch ? y() + frameGeometry().height() : y() + speichern_->mapTo(this, QPoint()).y() - 50);
    info->show();
    info->raise();
    speichern_->setEnabled(false);
}

void TSpielpaarungDetail::SchliesseImportAb() {
    try {
        if (puffer_.ImportierterZusatz) {
            SpielplanZusatz.Speichern(*puffer_.ImportierterZusatz);
            puffer_.ImportierterZusatz.reset();
        }
        if (!puffer_.ImportDatei.isEmpty() && pfad::istDatei(puffer_.ImportDatei)) loescheDatei(puffer_.ImportDatei);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

void TSpielpaarungDetail::FormActivate() {
    LeereAnzeige();
    const TSpielAnzeige anzeige = LadeSpiel(puffer_);
    ligaLabel_->setText(anzeige.LigaText);
    spieltagLabel_->setText(anzeige.SpieltagText);
    if (!anzeige.SpielGefunden) {
        meldung::fehler(SpielNichtGefundenText(puffer_.Spieltag));
        puffer_.Abschluss = AbschlussAbgebrochen;
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    datum_->setText(anzeige.DatumKnopf);
    paarungLabel_->setText(anzeige.PaarungText);
    spielortLabel_->setText(anzeige.Spielort);
    uhrzeit_->setText(anzeige.AnstossKnopf);
    uhrzeit_->setEnabled(Befehlsregister().hatSpielplanZusatzInfo());
    edit1_->setText(anzeige.Zuschauer);
    loeschen_->setEnabled(anzeige.LoeschenAktiv);
    trainerNeu_->setEnabled(anzeige.NeuerTrainerAktiv && puffer_.Spielmodus == SpielmodusLiga &&
                            Befehlsregister().hatTrainerErweitern());
    ZeigeVereinswappen();
    ZeigeAufstellungen();
    ZeigeWechsel();
    if (puffer_.DetailsVorhanden) {
        ZeigeTore();
        ZeigeVerwarnungen();
    }
    ZeigeTrainer();
    if (anzeige.Ueberzaehlig) meldung::information(UeberzaehligText());
    loeseEingabeKnoepfe();
    fokusZuschauer();
}

void TSpielpaarungDetail::LeereAnzeige() {
    for (auto& [tag, knopf] : knoepfe_) {
        knopf->SetzeBeschriftung(QString());
        knopf->setChecked(false);
        if (tag > 50 && tag < 200 && !istFeldTag(tag)) knopf->hide();
    }
    for (int s = 0; s < 2; ++s) {
        zaehler_[s]->setText(QStringLiteral("Ausgewählte Spieler : 0"));
        wappenKlein_[s]->clear();
    }
    spielortLabel_->clear();
    edit1_->clear();
    datum_->setText(DatumLeer);
    uhrzeit_->setText(UhrzeitLeer);
    for (QWidget* w : std::initializer_list<QWidget*>{tore_, verwarnungen_, toreTitel_, verwarnungenTitel_}) w->hide();
}

void TSpielpaarungDetail::ZeigeVereinswappen() {
    for (int seite = 1; seite <= 2; ++seite) {
        const TVereinswappen& w = puffer_.Vereinswappen[seite];
        const QPixmap gross = LadeTransparentesBitmap(w.GrossDatei);
        if (!gross.isNull()) {
            wappenGross_[seite - 1]->setPixmap(
                gross.scaled(wappenGross_[seite - 1]->minimumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        } else {
            wappenGross_[seite - 1]->clear();
        }
        if (!w.KleinDatei.isEmpty() && !bilder_.count(w.KleinDatei)) bilder_[w.KleinDatei] = LadeTransparentesBitmap(w.KleinDatei);
    }
}

void TSpielpaarungDetail::setzeBeschriftung(int tag, const QString& text) {
    const auto k = knoepfe_.find(tag);
    if (k == knoepfe_.end()) return;
    k->second->SetzeBeschriftung(text);
}

void TSpielpaarungDetail::ZeigeAufstellungen() {
    const TAufstellungsAnzeige anzeige = ::ZeigeAufstellungen(puffer_);
    for (auto& [tag, knopf] : knoepfe_) {
        if (!istFeldTag(tag)) continue;
        const auto b = anzeige.Beschriftungen.find(tag);
        setzeBeschriftung(tag, b == anzeige.Beschriftungen.end() ? QString() : b->second);
    }
    for (int s = 0; s < 2; ++s) zaehler_[s]->setText(anzeige.Zaehler[s + 1]);
}

void TSpielpaarungDetail::ZeigeWechsel() {
    const TWechselAnzeige anzeige = ::ZeigeWechsel(puffer_);
    for (int seite = 1; seite <= 2; ++seite) {
        for (int platz = 1; platz <= 4; ++platz) {
            const int tag = (seite == 1 ? 50 : 150) + platz;
            Positionsknopf* k = knoepfe_[tag];
            const auto b = anzeige.Beschriftungen.find(tag);
            const bool belegt = b != anzeige.Beschriftungen.end() && !k->property("gesperrt").toBool();
            setzeBeschriftung(tag, belegt ? b->second : QString());
            k->setVisible(belegt);
        }
        const QString& klein = puffer_.Vereinswappen[seite].KleinDatei;
        const auto bild = bilder_.find(klein);
        if (anzeige.Wappen[seite] && bild != bilder_.end() && !bild->second.isNull()) {
            wappenKlein_[seite - 1]->setPixmap(bild->second);
        } else {
            wappenKlein_[seite - 1]->clear();
        }
    }
}

void TSpielpaarungDetail::ZeigeTore() {
    const TToreAnzeige anzeige = ::ZeigeTore(puffer_);
    torZeilen_ = anzeige.Zeilen;
    paarungLabel_->setText(anzeige.PaarungText);
    const std::array<int, 5> breiten =
        breiterSchirm() ? std::array<int, 5>{21, 35, 112, 24, 104} : std::array<int, 5>{21, 24, 95, 22, 80};
    for (int i = 0; i < 5; ++i) tore_->SetColWidths(i, spaltenbreite(tore_, breiten[static_cast<std::size_t>(i)], i == 0));
    tore_->SetRowCount(static_cast<int>(torZeilen_.size()));
    for (std::size_t i = 0; i < torZeilen_.size(); ++i) {
        const TTorAnzeigeZeile& z = torZeilen_[i];
        tore_->FuelleZeile(static_cast<int>(i), {QString(), z.Stand, z.Name, z.Minute, z.Art});
    }
    tore_->PasseGroesseAn();
    const bool sichtbar = !torZeilen_.empty();
    tore_->setVisible(sichtbar);
    toreTitel_->setVisible(sichtbar);
    if (sichtbar && isVisible()) tore_->setFocus();
}

void TSpielpaarungDetail::ZeigeVerwarnungen() {
    verwarnungsZeilen_ = ::ZeigeVerwarnungen(puffer_);
    const std::array<int, 6> breiten = breiterSchirm() ? std::array<int, 6>{21, 17, 40, 160, 35, 20}
                                                      : std::array<int, 6>{21, 17, 40, 135, 30, 20};
    for (int i = 0; i < 6; ++i) {
        verwarnungen_->SetColWidths(i, spaltenbreite(verwarnungen_, breiten[static_cast<std::size_t>(i)], i <= 1));
    }
    verwarnungen_->SetRowCount(static_cast<int>(verwarnungsZeilen_.size()));
    for (std::size_t i = 0; i < verwarnungsZeilen_.size(); ++i) {
        const TVerwarnungAnzeigeZeile& z = verwarnungsZeilen_[i];
        verwarnungen_->FuelleZeile(static_cast<int>(i), {QString(), QString(), z.Zaehler, z.Name, z.Minute});
    }
    verwarnungen_->PasseGroesseAn();
    const bool sichtbar = !verwarnungsZeilen_.empty();
    verwarnungen_->setVisible(sichtbar);
    verwarnungenTitel_->setVisible(sichtbar);
}

void TSpielpaarungDetail::MyStringGridDrawCell(TMyStringGrid* grid, int spalte, int zeile, QPainter& maler,
                                               const QRect& rect) {
    const auto zeichne = [&](const QString& name, QPoint versatz) {
        const auto bild = bilder_.find(name);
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
        QPoint versatz(4, 0);
        if (z.Karte == QStringLiteral("GRKARTE")) versatz = {3, 0};
        if (z.Karte == QStringLiteral("ZEITSTRAFE")) versatz = {3, 2};
        zeichne(z.Karte, versatz);
    }
}

void TSpielpaarungDetail::MyStringGrid2CellBrushFont(int spalte, int zeile, QColor& farbe) {
    const auto i = static_cast<std::size_t>(zeile);
    if (spalte == 2 && i < verwarnungsZeilen_.size() && verwarnungsZeilen_[i].RoteSchrift) farbe = Qt::red;
}

void TSpielpaarungDetail::ZeigeTrainer() {
    const Arr1<QString, 2> namen = ::ZeigeTrainer(puffer_);
    setzeBeschriftung(201, namen[1]);
    setzeBeschriftung(202, namen[2]);
}

void TSpielpaarungDetail::zeigeMeldung(const std::optional<meldung::Meldung>& m) const {
    if (m) meldung::zeige(*m);
}

void TSpielpaarungDetail::fokusZuschauer() {
    edit1_->setFocus();
    edit1_->setCursorPosition(edit1_->text().size());
}

void TSpielpaarungDetail::loeseEingabeKnoepfe() {
    for (QToolButton* k : modusKnoepfe_) k->setChecked(false);
    bemerkung_->setChecked(false);
    puffer_.Eingabeart.clear();
}

QString TSpielpaarungDetail::bezugsdatum() const {
    return datum_->text() == DatumLeer ? QString() : puffer_.Spieldatum;
}

void TSpielpaarungDetail::SpeedButtonClick(QToolButton* knopf) {
    for (QToolButton* k : modusKnoepfe_) k->setChecked(k == knopf);
    bemerkung_->setChecked(false);
    puffer_.Eingabeart = knopf->text();
}

void TSpielpaarungDetail::RadioButtonClick(int tag) {
    Positionsknopf* knopf = knoepfe_[tag];
    if (puffer_.Eingabeart.isEmpty()) {
        knopf->setChecked(false);
        meldung::information(KeinEingabemodusText());
        fokusZuschauer();
        return;
    }
    const int seite = SeiteDesTags(tag);
    BereiteSeiteVor(puffer_, seite);
    const QString modus = puffer_.Eingabeart;
    if (modus == ModusAufstellung) {
        if (istFeldTag(tag)) {
            OeffneSpielerauswahl(tag);
        } else {
            knopf->setChecked(false);
        }
        return;
    }
    knopf->setChecked(false);
    if (modus == ModusUebernahme) {
        AufstellungUebernehmen(seite);
    } else if (modus == ModusWechsel) {
        BearbeiteWechsel(tag);
    } else if (modus == ModusTore || modus == ModusVerwarnungen) {
        NeuesEreignis(tag);
    }
    KaderlisteInSaisonSpieler(puffer_, seite);
    puffer_.GeladenerVerein = puffer_.Vereinsnummern[seite];
    fokusZuschauer();
}

void TSpielpaarungDetail::OeffneSpielerauswahl(int tag) {
    Positionsknopf* knopf = knoepfe_[tag];
    if (const std::optional<meldung::Meldung> m = PruefeSpielerauswahl(puffer_, tag)) {
        knopf->setChecked(false);
        meldung::zeige(*m);
        return;
    }
    if (auswahl_ == nullptr) {
        auswahl_ = new TSpielpaarungAufstellung(puffer_, this);
        connect(auswahl_, &TSpielpaarungAufstellung::Verborgen, this, [this] { SpielerauswahlAbschliessen(); });
    }
    if (wartenderTag_ != 0 && wartenderTag_ != tag) knoepfe_[wartenderTag_]->setChecked(false);
    wartenderTag_ = tag;
    knopf->setChecked(true);
    const int seite = SeiteDesTags(tag);
    auswahl_->setWindowTitle(QStringLiteral("Spielerkader ") + puffer_.Vereinsnamen[seite]);
    auswahl_->SpielDatum = puffer_.Spieldatum;
    auswahl_->VereinsNummer = puffer_.Vereinsnummern[seite];
    auswahl_->Seite = static_cast<std::uint8_t>(seite);
    auswahl_->Sortierung = puffer_.Sortierung;
    auswahl_->Ergebnis.clear();
    if (!auswahl_->isVisible()) {
        const QRect rahmen = frameGeometry();
        auswahl_->adjustSize();
        auswahl_->move(rahmen.right() - auswahl_->width() - schriftmass::zeichen(this, 2), rahmen.top() + rahmen.height() / 4);
    }
    auswahl_->show();
    auswahl_->raise();
    auswahl_->activateWindow();
}

void TSpielpaarungDetail::SpielerauswahlAbschliessen() {
    const int tag = wartenderTag_;
    wartenderTag_ = 0;
    if (tag == 0 || auswahl_ == nullptr) return;
    const QString ergebnis = auswahl_->Ergebnis;
    if (ergebnis == QStringLiteral("OK") || ergebnis == QStringLiteral("Löschen")) {
        const int seite = SeiteDesTags(tag);
        const TAuswahlErgebnis r = UebernimmSpielerauswahl(puffer_, tag, auswahl_->VereinsNummer, auswahl_->Auswahl());
        zeigeMeldung(r.Meldung);
        KaderlisteInSaisonSpieler(puffer_, seite);
        puffer_.GeladenerVerein = puffer_.Vereinsnummern[seite];
        if (r.Geaendert) {
            setzeBeschriftung(tag, r.Beschriftung);
            zaehler_[seite - 1]->setText(r.Zaehler);
        }
    }
    knoepfe_[tag]->setChecked(false);
    fokusZuschauer();
}

bool TSpielpaarungDetail::RadioButtonDragOver(const QMimeData* daten) const {
    if (daten == nullptr) return false;
    if (daten->hasFormat(PositionMimeTyp)) return true;
    return auswahl_ != nullptr && SpielerAusMimeDaten(daten).has_value();
}

void TSpielpaarungDetail::RadioButtonDragDrop(int zielTag, const QMimeData* daten) {
    if (!RadioButtonDragOver(daten)) return;
    Positionsknopf* ziel = knoepfe_[zielTag];
    if (daten->hasFormat(PositionMimeTyp)) {
        const int quellTag = daten->data(PositionMimeTyp).toInt();
        if (!istFeldTag(quellTag)) return;
        const TVerschiebeErgebnis r = VerschiebeSpieler(puffer_, quellTag, zielTag);
        zeigeMeldung(r.Meldung);
        if (r.Verschoben) {
            setzeBeschriftung(zielTag, knoepfe_[quellTag]->Beschriftung());
            knoepfe_[quellTag]->setChecked(false);
            setzeBeschriftung(quellTag, QString());
        }
        if (r.Meldung && SeiteDesTags(zielTag) == SeiteDesTags(quellTag)) return;
    } else {
        ziel->setChecked(false);
        const int seite = auswahl_->Seite;
        puffer_.Seite = static_cast<std::uint8_t>(seite);
        if (const std::optional<meldung::Meldung> m = PruefeHaelfte(puffer_, seite, zielTag)) {
            meldung::zeige(*m);
        } else if (auswahl_->SpielerNummer == *SpielerAusMimeDaten(daten) &&
                   (auswahl_->StatusText.isEmpty() ||
                    meldung::frageJaNein(StatusFrageText(auswahl_->StatusText), meldung::Art::Information))) {
            TSpielerauswahl auswahl = auswahl_->Auswahl();
            auswahl.Ergebnis = QStringLiteral("DragDrop");
            const TAuswahlErgebnis r = UebernimmSpielerauswahl(puffer_, zielTag, auswahl_->VereinsNummer, auswahl);
            zeigeMeldung(r.Meldung);
            if (r.Geaendert) {
                setzeBeschriftung(zielTag, r.Beschriftung);
                zaehler_[seite - 1]->setText(r.Zaehler);
            }
            auswahl_->AktualisiereListe();
        }
    }
    fokusZuschauer();
    if (auswahl_ != nullptr && auswahl_->isVisible()) auswahl_->raise();
}

void TSpielpaarungDetail::RadioButtonMouseDown(int tag) {
    druckTag_ = 0;
    if (puffer_.Eingabeart != ModusAufstellung || !istFeldTag(tag) || knoepfe_[tag]->Beschriftung().isEmpty()) return;
    druckTag_ = tag;
}

void TSpielpaarungDetail::AufstellungUebernehmen(int seite) {
    if (const std::optional<QString> frage = AufstellungUebernehmenFrage(puffer_, seite)) {
        if (!meldung::frageJaNein(*frage)) return;
    }
    const std::uint8_t seiteVorher = puffer_.Seite;
    SichereSpielDetails();
    TSpielpaarungAufstellungUebernehmen d(this);
    AufstellungUebernahmeAufruf aufruf{puffer_.Vereinsnamen[seite], puffer_.Vereinsnummern[seite],
                                       puffer_.Vereinsnummern[1], puffer_.Vereinsnummern[2], std::nullopt};
    if (puffer_.Spielmodus == SpielmodusRelegation) aufruf.RelegationsSpiel = puffer_.RelegationsSpiel;
    d.SetzeAufruf(aufruf);
    if (d.exec() == QDialog::Accepted && d.Antwort()) {
        const std::optional<meldung::Meldung> hinweis = UebernimmAufstellung(puffer_, seite, *d.Antwort());
        ZeigeAufstellungen();
        ZeigeWechsel();
        zeigeMeldung(hinweis);
    }
    puffer_.Seite = seiteVorher;
    StelleSpielDetailsWiederHer();
}

void TSpielpaarungDetail::BearbeiteWechsel(int tag) {
    const int seite = SeiteDesTags(tag);
    const TWechselVorlage vorlage = BereiteWechselVor(puffer_, tag, knoepfe_[tag]->Beschriftung().left(25));
    if (vorlage.Meldung) {
        meldung::zeige(*vorlage.Meldung);
        return;
    }
    TSpielpaarungAuswechslung d(puffer_, this);
    d.setWindowTitle(QStringLiteral("Auswechslung ") + puffer_.Vereinsnamen[seite]);
    d.SpielDatum = puffer_.Spieldatum;
    d.VereinsNummer = puffer_.Vereinsnummern[seite];
    d.Seite = static_cast<std::uint8_t>(seite);
    d.Sortierung = puffer_.Sortierung;
    d.AusgewechselterSpieler = vorlage.Ausgewechselt;
    d.EingewechselterSpieler = vorlage.Eingewechselt;
    d.Minute = vorlage.Minute;
    d.exec();
    if (d.KaderGeaendert) SaisonSpielerAlsKaderliste(puffer_, seite);
    const TWechselErgebnis r = UebernimmWechsel(puffer_, tag, vorlage, d.Eingabe());
    if (r.Bankplatz != 0) ZeigeWechsel();
}

void TSpielpaarungDetail::NeuesEreignis(int tag) {
    const bool tor = puffer_.Eingabeart == ModusTore;
    if (const std::optional<meldung::Meldung> m = PruefeNeuesEreignis(puffer_, tor)) {
        meldung::zeige(*m);
        return;
    }
    const int seite = SeiteDesTags(tag);
    const std::uint16_t verein = puffer_.Vereinsnummern[seite];
    const std::uint16_t spieler = SpielerAufKnopf(puffer_, tag);
    TSpielpaarungTorschVerw d(puffer_, this);
    d.setWindowTitle((tor ? QStringLiteral("Torschütze ") : QStringLiteral("Verwarnung ")) + puffer_.Vereinsnamen[seite]);
    d.Modus = QStringLiteral("Neu");
    d.VereinsNummer = verein;
    d.Seite = static_cast<std::uint8_t>(seite);
    d.SpielDatum = puffer_.Spieldatum;
    d.SpielerNummer = spieler;
    d.Minute = 0;
    d.Art = 0;
    d.AnzahlGelbeKarten = static_cast<std::uint8_t>(std::min(255, AnzahlGelbeKarten(spieler)));
    d.ErgebnisAnzeigen = 1;
    d.Sortierung = puffer_.Sortierung;
    d.exec();
    if (d.KaderGeaendert) SaisonSpielerAlsKaderliste(puffer_, seite);
    if (d.Ergebnis != QStringLiteral("OK")) return;
    if (tor) {
        NeuesTor(puffer_, verein, d.Eingabe());
        ZeigeTore();
    } else {
        const TVerwarnungsErgebnis r = NeueVerwarnung(puffer_, verein, d.Eingabe());
        for (int i = 0; i < r.Hinweise; ++i) meldung::information(VereinswechselText());
        ZeigeVerwarnungen();
    }
}

void TSpielpaarungDetail::MyStringGridDblClick(TMyStringGrid* grid) {
    const bool tor = grid == tore_;
    QToolButton* modus = modusKnoepfe_[tor ? 3 : 4];
    SpeedButtonClick(modus);
    const int zeile = grid->Row() + 1;
    if (zeile < 1 || zeile > (tor ? MaxTorzeilen : MaxVerwarnungszeilen)) return;
    const TDetailEreignis row = tor ? puffer_.Torzeilen[zeile] : puffer_.Verwarnungszeilen[zeile];
    if (!row.inGebrauch()) return;
    const int seite = row.SpielerNummer == UnbekannterTorschuetze
                          ? (row.VereinsNummer == puffer_.Vereinsnummern[2] && puffer_.Vereinsnummern[1] != puffer_.Vereinsnummern[2] ? 2 : 1)
                          : SeiteDesSpielers(puffer_, row.SpielerNummer);
    BereiteSeiteVor(puffer_, seite);
    TSpielpaarungTorschVerw d(puffer_, this);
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
    if (tor) {
        ZeigeTore();
    } else {
        ZeigeVerwarnungen();
    }
    fokusZuschauer();
}

void TSpielpaarungDetail::RadioButtonDatumClick() {
    datum_->setChecked(false);
    TMyDate d(this);
    d.setWindowTitle(QStringLiteral("Datum für Spielpaarung eingeben"));
    if (datum_->text() != DatumLeer) d.SetzeDatum(datum_->text());
    d.SetzeUeberschrift(spieltagLabel_->text(),
                        puffer_.Vereinsnamen[1] + QStringLiteral(" - ") + puffer_.Vereinsnamen[2]);
    if (d.exec() == QDialog::Accepted) {
        // A confirmed date, the unchanged preset included, is taken; only a cleared date leaves
        // the button reading "Datum".
        const QString gewaehlt = d.DatumUebernommen ? d.HoleDatum() : QString();
        if (!gewaehlt.isEmpty()) {
            puffer_.DatumText = gewaehlt;
            puffer_.Spieldatum = vergleichsDatumAus(gewaehlt);
            datum_->setText(gewaehlt);
        } else {
            datum_->setText(DatumLeer);
        }
        if (puffer_.Spielmodus == SpielmodusRelegation && puffer_.TrainerAnzahl() == 0) {
            LadeTrainerKandidatenRelegation(puffer_);
            WaehleTrainerVor(puffer_);
            ZeigeTrainer();
        }
    }
    fokusZuschauer();
}

void TSpielpaarungDetail::RadioButtonUhrzeitClick() {
    uhrzeit_->setChecked(false);
    SpielplanZusatzAufruf aufruf;
    aufruf.Modus = ZusatzModusEinzelspiel;
    aufruf.Datum = datum_->text() == DatumLeer
                       ? DatumLeer
                       : DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), datum_->text());
    aufruf.Spieltag = static_cast<std::uint8_t>(puffer_.Spielmodus == SpielmodusRelegation ? 0 : puffer_.Spieltag);
    aufruf.SpielNummer = puffer_.SpielNummer;
    aufruf.HeimName = puffer_.Vereinsnamen[1];
    aufruf.GastName = puffer_.Vereinsnamen[2];
    const std::optional<SpielplanZusatzAntwort> antwort = Befehlsregister().oeffneSpielplanZusatzInfo(this, aufruf);
    if (antwort && antwort->Gespeichert) {
        const QString datum = antwort->Datum.trimmed().isEmpty() ? QString() : anzeigeDatumAus(antwort->Datum);
        datum_->setText(datum.isEmpty() ? DatumLeer : datum);
        puffer_.Spieldatum = datum.isEmpty() ? QString() : vergleichsDatumAus(datum);
        spielortLabel_->setText(SpielplanZusatz.SpielortText(puffer_.SpielNummer));
        const QString anstoss = SpielplanZusatz.AnstossText(puffer_.SpielNummer);
        uhrzeit_->setText(anstoss.isEmpty() ? UhrzeitLeer : anstoss);
    }
    fokusZuschauer();
}

void TSpielpaarungDetail::BemerkungButtonClick() {
    for (QToolButton* k : modusKnoepfe_) k->setChecked(false);
    bemerkung_->setChecked(true);
    TSpielpaarungBemerkung d(puffer_, this);
    d.setWindowTitle(puffer_.Vereinsnamen[1] + QStringLiteral(" - ") + puffer_.Vereinsnamen[2]);
    d.SpielDatum = puffer_.Spieldatum;
    if (d.exec() == QDialog::Accepted) {
        if (d.Geaendert) puffer_.DetailsGeaendert = true;
        puffer_.StatistikGeaendert = true;
    }
    loeseEingabeKnoepfe();
    fokusZuschauer();
}

void TSpielpaarungDetail::RadioButtonTrainerClick(int tag) {
    Positionsknopf* knopf = knoepfe_[tag];
    knopf->setChecked(false);
    if (puffer_.TrainerAnzahl() == 0) {
        meldung::information(KeinTrainerText());
        return;
    }
    const int seite = tag == 201 ? 1 : 2;
    TSpielpaarungTrainer d(puffer_, this);
    d.setWindowTitle(QStringLiteral("Trainer ") + puffer_.Vereinsnamen[seite]);
    d.VereinsNummer = puffer_.Vereinsnummern[seite];
    d.LigaExt = puffer_.LigaExtensionen[seite];
    if (d.exec() == QDialog::Accepted) {
        ZeigeTrainer();
        puffer_.DetailsGeaendert = true;
        puffer_.StatistikGeaendert = true;
    }
    knopf->setChecked(false);
}

void TSpielpaarungDetail::TrainerNeuButtonClick() {
    if (puffer_.Spielmodus != SpielmodusLiga) return;
    puffer_.LeereTrainerKandidaten();
    Befehlsregister().oeffneTrainerErweitern(this);
    LadeTrainerKandidaten(puffer_, puffer_.Vereinsnummern[1], puffer_.Vereinsnummern[2], bezugsdatum());
    WaehleTrainerVor(puffer_);
    ZeigeTrainer();
}

void TSpielpaarungDetail::HilfeButtonClick() { hilfe::zeige(HilfeKontext); }

bool TSpielpaarungDetail::Edit1KeyPress(QChar taste) const { return ZuschauerTasteErlaubt(edit1_->text(), taste); }

void TSpielpaarungDetail::AbbrechenButtonClick() {
    puffer_.Abschluss = AbschlussAbgebrochen;
    QDialog::reject();
}

void TSpielpaarungDetail::reject() { AbbrechenButtonClick(); }

void TSpielpaarungDetail::closeEvent(QCloseEvent* ereignis) {
    if (puffer_.Abschluss == 0) puffer_.Abschluss = AbschlussAbgebrochen;
    if (auswahl_ != nullptr) auswahl_->hide();
    QDialog::closeEvent(ereignis);
}

bool TSpielpaarungDetail::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == edit1_ && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString text = taste->text();
        if (taste->key() == Qt::Key_Backspace) return false;
        if (!text.isEmpty() && text.at(0).isPrint() && !Edit1KeyPress(text.at(0))) return true;
        return false;
    }
    auto* knopf = qobject_cast<QRadioButton*>(objekt);
    if (knopf == nullptr || knopf->parent() != spielfeld_) return QDialog::eventFilter(objekt, ereignis);
    const int tag = knopf->objectName().mid(QStringLiteral("RadioButton").size()).toInt();
    switch (ereignis->type()) {
        case QEvent::MouseButtonPress: {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            if (maus->button() == Qt::LeftButton) {
                druckPunkt_ = maus->position().toPoint();
                RadioButtonMouseDown(tag);
            }
            return false;
        }
        case QEvent::MouseMove: {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            if (druckTag_ == tag && (maus->buttons() & Qt::LeftButton) &&
                (maus->position().toPoint() - druckPunkt_).manhattanLength() >= QApplication::startDragDistance()) {
                druckTag_ = 0;
                knopf->setDown(false);
                auto* ziehen = new QDrag(knopf);
                ziehen->setMimeData(PositionMimeDaten(tag));
                ziehen->exec(Qt::MoveAction);
                return true;
            }
            return false;
        }
        default:
            return QDialog::eventFilter(objekt, ereignis);
    }
}

TDetailSpiel TSpielpaarungDetail::detailSpiel() const {
    TDetailSpiel spiel;
    spiel.Spieltag = static_cast<std::uint8_t>(puffer_.Spieltag);
    spiel.Spielnummer = puffer_.SpielNummer;
    spiel.HeimVerein = puffer_.Vereinsnummern[1];
    spiel.GastVerein = puffer_.Vereinsnummern[2];
    spiel.Datum = puffer_.DatumText;
    spiel.GespeichertesDatum = SpieldatumImSpielplan(spiel.Spieltag, spiel.Spielnummer);
    return spiel;
}

TRelegationsDetailSpiel TSpielpaarungDetail::relegationsSpiel() const {
    TRelegationsDetailSpiel spiel;
    spiel.Spielnummer = puffer_.SpielNummer;
    spiel.HeimVerein = puffer_.Vereinsnummern[1];
    spiel.GastVerein = puffer_.Vereinsnummern[2];
    spiel.HeimLigaExt = puffer_.LigaExtensionen[1];
    spiel.GastLigaExt = puffer_.LigaExtensionen[2];
    return spiel;
}

void TSpielpaarungDetail::zeigeIoFehler(const IoFehler& fehler) const {
    meldung::fehler(fehler.meldung() + QStringLiteral("\r\rDie Statistiken können unvollständig sein. Bitte den Service "
                                                      "Punkt - Statistik neu berechnen - laufen lassen."));
}

void TSpielpaarungDetail::PruefeVereinswechsel(int seite, const TSpielDetailGruppen& gruppen) {
    const std::uint16_t verein = puffer_.Vereinsnummern[seite];
    std::uint16_t spieler = 0;
    for (const TDetailDatensatz& satz : gruppen.Ereignisse) {
        if (satz.Detailart != 'V') continue;
        for (const TSpielEreignis& e : satz.Ereignis.Eintrag) {
            if (spieler == 0 && e.VereinsNummer == verein && e.SpielerNummer != 0) spieler = e.SpielerNummer;
        }
    }
    for (const TEntfernteVerwarnung& e : puffer_.EntfernteVerwarnungen) {
        if (spieler == 0 && e.VereinsNummer == verein) spieler = e.SpielerNummer;
    }
    if (spieler == 0) return;
    const int hinweise = ::PruefeVereinswechsel(spieler, verein);
    for (int i = 0; i < hinweise; ++i) meldung::information(VereinswechselText());
}

void TSpielpaarungDetail::SpeichernButtonClick() {
    const bool relegation = puffer_.Spielmodus == SpielmodusRelegation;
    puffer_.DatumText = datum_->text() == DatumLeer ? QString() : datum_->text();
    QString zuschauer = EntferneTausenderpunkte(edit1_->text().trimmed());
    if (zuschauer.isEmpty()) zuschauer = QStringLiteral("0");
    edit1_->setText(zuschauer);
    if (!IstZahl(zuschauer)) {
        meldung::fehler(QStringLiteral("Die Eingabe der Zuschauer muß numerisch sein."));
        fokusZuschauer();
        return;
    }
    const std::int32_t anzahl = zuschauer.toInt();
    // The main record of a relegation match keeps five characters.
    if (relegation && anzahl > 99999) {
        meldung::fehler(QStringLiteral("Die Zuschauerzahl eines Relegationsspiels kann höchstens 99.999 betragen."));
        fokusZuschauer();
        return;
    }
    const std::int32_t gespeicherteZuschauer =
        relegation ? puffer_.RelegationsSaetze[1].Zuschauer.q().trimmed().toInt() : SpielIndex.Zuschauer;
    if (anzahl != gespeicherteZuschauer) {
        puffer_.StatistikGeaendert = true;
        puffer_.IndexGeaendert = true;
    }
    // The goals grid is shown while a goal row is in use.
    puffer_.ToreErfasst = std::any_of(puffer_.Torzeilen.begin(), puffer_.Torzeilen.end(),
                                      [](const TDetailEreignis& e) { return e.inGebrauch(); })
                              ? 1
                              : 0;
    if (puffer_.DetailsGeaendert || puffer_.IndexGeaendert || puffer_.StatistikGeaendert) {
        const TSpielDetailGruppen gespeichert = GeladeneSpielDetails();
        // Unchanged details go back as stored, so that their chain keeps its bytes.
        const TSpielDetailGruppen neu =
            puffer_.DetailsGeaendert ? FuelleDetailgruppen(puffer_, gespeichert).Gruppen : gespeichert;
        try {
            const bool gespeichertOk =
                relegation ? SpeichereRelegationsDetailsMitStatistik(
                                 relegationsSpiel(), FuelleRelegationsHauptsatz(puffer_, QString::number(anzahl)), neu)
                           : SpeichereSpielDetailsMitStatistik(detailSpiel(), neu, anzahl);
            if (!gespeichertOk) {
                meldung::fehler(QStringLiteral(
                    "Die Details dieser Spielpaarung passen nicht in eine Detailkette; bitte Bemerkungen kürzen."));
                return;
            }
        } catch (const IoFehler& fehler) {
            zeigeIoFehler(fehler);
            return;
        }
        if (puffer_.DetailsGeaendert && !relegation) {
            for (int seite = 1; seite <= 2; ++seite) PruefeVereinswechsel(seite, neu);
        }
    }
    SchliesseImportAb();
    puffer_.Abschluss = AbschlussGespeichert;
    if (auswahl_ != nullptr) auswahl_->hide();
    accept();
}

void TSpielpaarungDetail::LoeschenButtonClick() {
    if (!meldung::frageJaNein(QStringLiteral("Wollen Sie wirklich alle Daten für diese Spielpaarung löschen ?"))) return;
    const TSpielDetailGruppen gespeichert = GeladeneSpielDetails();
    puffer_.DatumText = datum_->text() == DatumLeer ? QString() : datum_->text();
    const bool relegation = puffer_.Spielmodus == SpielmodusRelegation;
    try {
        if (relegation) {
            LoescheRelegationsDetailsMitStatistik(relegationsSpiel());
        } else {
            LoescheSpielDetailsMitStatistik(detailSpiel());
        }
        SpielplanZusatz.Loeschen(puffer_.SpielNummer);
    } catch (const IoFehler& fehler) {
        zeigeIoFehler(fehler);
        return;
    }
    puffer_.EntfernteVerwarnungen.clear();
    if (!relegation) {
        for (int seite = 1; seite <= 2; ++seite) PruefeVereinswechsel(seite, gespeichert);
    }

    LeereAnzeige();
    puffer_.LeereDetailpuffer();
    for (int seite = 1; seite <= 2; ++seite) puffer_.ToreText[seite] = QStringLiteral("0");
    paarungLabel_->setText(puffer_.Vereinsnamen[1] + QStringLiteral(" - ") + puffer_.Vereinsnamen[2]);
    if (!puffer_.DatumText.isEmpty()) datum_->setText(puffer_.DatumText);
    puffer_.RelegationsSaetze[1].ErsterDetailsatz = 0;
    if (relegation) {
        LadeTrainerKandidatenRelegation(puffer_);
    } else {
        puffer_.LeereTrainerKandidaten();
        LadeTrainerKandidaten(puffer_, puffer_.Vereinsnummern[1], puffer_.Vereinsnummern[2], bezugsdatum());
    }
    WaehleTrainerVor(puffer_);
    ZeigeTrainer();
    ZeigeVereinswappen();
    puffer_.DetailsGeaendert = puffer_.StatistikGeaendert = puffer_.IndexGeaendert = false;
    puffer_.DetailsVorhanden = false;
    puffer_.Detailanzahlen[9] = 0;
    loeschen_->setEnabled(false);
    fokusZuschauer();
}

TGrabberDatenInfo* TSpielpaarungDetail::ImportInfo() const { return grabberInfo_.data(); }
