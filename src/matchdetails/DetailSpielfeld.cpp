#include "matchdetails/DetailSpielfeld.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"

namespace {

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

}  // namespace

bool IstFeldTag(int tag) { return (tag >= 1 && tag <= 50) || (tag >= 101 && tag <= 150); }

Positionsknopf::Positionsknopf(QWidget* eltern) : QRadioButton(eltern) { setAutoExclusive(false); }

void Positionsknopf::SetzeBeschriftung(const QString& text) {
    const bool neu = text != voll_;
    voll_ = text;
    setToolTip(text);
    kuerze();
    if (neu && BeschriftungGeaendert) BeschriftungGeaendert();
}

void Positionsknopf::resizeEvent(QResizeEvent* ereignis) {
    QRadioButton::resizeEvent(ereignis);
    kuerze();
}

void Positionsknopf::dragEnterEvent(QDragEnterEvent* ereignis) { pruefe(ereignis); }

void Positionsknopf::dragMoveEvent(QDragMoveEvent* ereignis) { pruefe(ereignis); }

void Positionsknopf::dropEvent(QDropEvent* ereignis) {
    if (!AblageErlaubt || !AblageErlaubt(ereignis->mimeData())) {
        ereignis->ignore();
        return;
    }
    ereignis->acceptProposedAction();
    if (Ablegen) Ablegen(ereignis->mimeData());
}

void Positionsknopf::kuerze() {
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

int Positionsknopf::breiteMit(const QString& beschriftung) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = beschriftung;
    const QFontMetrics mass(grund_ ? *grund_ : font());
    option.fontMetrics = mass;
    const QSize text = mass.size(Qt::TextShowMnemonic, beschriftung);
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this).width();
}

void Positionsknopf::pruefe(QDragMoveEvent* ereignis) {
    if (AblageErlaubt && AblageErlaubt(ereignis->mimeData())) {
        ereignis->acceptProposedAction();
    } else {
        ereignis->ignore();
    }
}

void SetzeBeschriftung(const std::map<int, Positionsknopf*>& knoepfe, int tag, const QString& text) {
    const auto k = knoepfe.find(tag);
    if (k == knoepfe.end()) return;
    k->second->SetzeBeschriftung(text);
}

DetailSpielfeld::DetailSpielfeld(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("SpielfeldPanel"));
    const QScreen* schirm = QApplication::primaryScreen();
    const bool klein = schirm != nullptr && schirm->size().height() <= 600;
    bild_ = LadeBitmap(klein ? QStringLiteral("SPIELFELD800") : QStringLiteral("SPIELFELD"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

std::vector<int> DetailSpielfeld::FeldTags() {
    std::vector<int> tags;
    for (const Feldreihe& reihe : feldreihen()) {
        for (const int t : reihe.tags) {
            tags.push_back(t);
            tags.push_back(t + 100);
        }
    }
    return tags;
}

void DetailSpielfeld::setzeKnoepfe(std::map<int, Positionsknopf*> knoepfe, const QFont& schrift) {
    knoepfe_ = std::move(knoepfe);
    for (auto& [tag, knopf] : knoepfe_) knopf->BeschriftungGeaendert = [this] { ordne(); };
    probe_ = new QRadioButton(QStringLiteral("Xg"), this);
    probe_->setFont(schrift);
    probe_->hide();
}

QSize DetailSpielfeld::minimumSizeHint() const {
    return {schriftmass::zeichen(this, 5 * 8.5), 24 * (knopfHoehe() + 1)};
}

QSize DetailSpielfeld::sizeHint() const { return {schriftmass::zeichen(this, 5 * 14), 24 * (knopfHoehe() + 6)}; }

void DetailSpielfeld::paintEvent(QPaintEvent*) {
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

void DetailSpielfeld::ordne() {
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

void DetailSpielfeld::packe(std::vector<Platz>& plaetze) const {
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
