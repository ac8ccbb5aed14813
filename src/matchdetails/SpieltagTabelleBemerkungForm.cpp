/*
 * Shows referees, remark text and missed penalties of one match without letting the user change
 * them. The setters only collect values in aufruf_; nothing on screen changes until FormActivate
 * hands them to BaueBemerkungsAnsicht and copies the result into the labels. That happens on each
 * show event, so the setters must be called before the window is shown. The arrays of controls
 * count from 1, in step with the arrays of the view data.
 */
#include "matchdetails/SpieltagTabelleBemerkungForm.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/DatumRoutinen.h"
#include "platform/Knopfleiste.h"
#include "platform/Hilfe.h"

// Points to the window created last, and is null before the first one exists or after that one is
// destroyed.
TSpieltagTabelleBemerkung* SpieltagTabelleBemerkung = nullptr;

namespace {

QLabel* neuesLabel(QWidget* eltern, const char* name, const QString& text = {}) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

// Builds the fixed frame of the window with empty labels and registers the window in the global
// pointer. Texts, pictures and visibility come later from FormActivate.
TSpieltagTabelleBemerkung::TSpieltagTabelleBemerkung(QWidget* eltern) : QDialog(eltern) {
    SpieltagTabelleBemerkung = this;
    setObjectName(QStringLiteral("SpieltagTabelleBemerkung"));
    setWindowTitle(QStringLiteral("Anzeigen der Bemerkungen"));
    Knopfleiste::hilfeTaste(this, hilfe::SpielAnsichtBemerkungen);
    auto* layout = new QVBoxLayout(this);

    auto* schiri = new QGroupBox(QStringLiteral("Schiedsrichter"), this);
    schiri->setObjectName(QStringLiteral("GroupBox1"));
    auto* raster = new QGridLayout(schiri);
    titel_[1] = neuesLabel(schiri, "Label1", QStringLiteral("Schiedsrichter"));
    titel_[2] = neuesLabel(schiri, "Label2", QStringLiteral("Assistenten"));
    titel_[3] = neuesLabel(schiri, "Label3", QStringLiteral("4. Offizieller"));
    // These tables count from 0 and the control arrays from 1, hence the i - 1 in the loop below.
    const char* panelNamen[4] = {"SchiriPanel", "SchiriAssiPanel1", "SchiriAssiPanel2", "VierterAssiPanel"};
    const char* bildNamen[4] = {"SchiriBild", "AssiSchiriBild1", "AssiSchiriBild2", "SchiriVierterAssiBild"};
    const char* namenNamen[4] = {"LabelSchiri1", "LabelSchiri2", "LabelSchiri3", "LabelSchiri4"};
    raster->addWidget(titel_[1], 0, 0, Qt::AlignHCenter);
    // Three titles stand over four panels: this one spans columns 1 and 2, which hold panels 2 and
    // 3.
    raster->addWidget(titel_[2], 0, 1, 1, 2, Qt::AlignHCenter);
    raster->addWidget(titel_[3], 0, 3, Qt::AlignHCenter);
    for (int i = 1; i <= 4; ++i) {
        panels_[i] = new QFrame(schiri);
        panels_[i]->setObjectName(QString::fromLatin1(panelNamen[i - 1]));
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        auto* pl = new QVBoxLayout(panels_[i]);
        bilder_[i] = neuesLabel(panels_[i], bildNamen[i - 1]);
        bilder_[i]->setFixedSize(fontMetrics().height() * 6, fontMetrics().height() * 8);
        // Pictures of different sizes are stretched to the fixed frame, so they cannot shift the
        // layout, though their proportions may change.
        bilder_[i]->setScaledContents(true);
        pl->addWidget(bilder_[i]);
        raster->addWidget(panels_[i], 1, i - 1, Qt::AlignHCenter);
        namen_[i] = neuesLabel(schiri, namenNamen[i - 1]);
        namen_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        namen_[i]->setWordWrap(true);
        namen_[i]->setMinimumHeight(fontMetrics().height() * 2);
        namen_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
        raster->addWidget(namen_[i], 2, i - 1);
    }
    layout->addWidget(schiri);

    auto* text = new QGroupBox(QStringLiteral("Bemerkungstext"), this);
    text->setObjectName(QStringLiteral("GroupBox2"));
    auto* tl = new QVBoxLayout(text);
    memo_ = new QPlainTextEdit(text);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setStyleSheet(QStringLiteral("background-color: silver;"));
    memo_->setFixedHeight(fontMetrics().height() * 6);
    tl->addWidget(memo_);
    layout->addWidget(text);

    auto* elfmeter = new QHBoxLayout;
    heim_ = new QGroupBox(QStringLiteral("Verschossene Elfmeter"), this);
    heim_->setObjectName(QStringLiteral("GroupBox3"));
    gast_ = new QGroupBox(QStringLiteral("Verschossene Elfmeter"), this);
    gast_->setObjectName(QStringLiteral("GroupBox4"));
    auto* hl = new QVBoxLayout(heim_);
    auto* gl = new QVBoxLayout(gast_);
    for (int i = 1; i <= 6; ++i) {
        QGroupBox* box = i <= 3 ? heim_ : gast_;
        // The temporary byte array lives until the end of the whole statement, and neuesLabel
        // makes its own string from it, so the pointer is not used after its data is gone.
        elfmeter_[i] = neuesLabel(box, QStringLiteral("LabelSpieler%1").arg(i).toLatin1().constData());
        // Labels 1 to 3 belong to the home side and keep their number as tag; 4 to 6 belong to the
        // away side and get 101 to 103. Label 5, for example, gets 100 + 5 - 3 = 102.
        elfmeter_[i]->setProperty("tag", i <= 3 ? i : 100 + i - 3);
        elfmeter_[i]->setMinimumHeight(fontMetrics().height() * 2);
        elfmeter_[i]->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
        (i <= 3 ? hl : gl)->addWidget(elfmeter_[i]);
    }
    elfmeter->addWidget(heim_);
    elfmeter->addWidget(gast_);
    layout->addLayout(elfmeter);

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    layout->addWidget(knoepfe);
}

TSpieltagTabelleBemerkung::~TSpieltagTabelleBemerkung() {
    // If a newer window has taken over the pointer, destroying this older one must not clear it.
    if (SpieltagTabelleBemerkung == this) SpieltagTabelleBemerkung = nullptr;
}

// As in the two setters below, index 1 is the home side and 2 the away side.
void TSpieltagTabelleBemerkung::SetzeLigaExtensionen(const std::string& heim, const std::string& gast) {
    aufruf_.LigaExtensionen[1] = heim;
    aufruf_.LigaExtensionen[2] = gast;
}

void TSpieltagTabelleBemerkung::SetzeVereinsNummern(std::uint16_t heim, std::uint16_t gast) {
    aufruf_.Vereinsnummern[1] = heim;
    aufruf_.Vereinsnummern[2] = gast;
}

void TSpieltagTabelleBemerkung::SetzeMannschaftsnamen(const QString& heim, const QString& gast) {
    aufruf_.Vereinsnamen[1] = heim;
    aufruf_.Vereinsnamen[2] = gast;
}

// Stores the date with the year first, the target pattern being the first argument: "31.12.1999"
// becomes "19991231". The cut keeps it to these eight characters.
void TSpieltagTabelleBemerkung::SetzeDatum(const QString& datum) {
    aufruf_.Spieldatum =
        DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"), datum).left(8);
}

// The function is kept for later fillings, not called here, so whatever it captures must stay
// valid as long as the window may be shown. The same holds for SetzeSeiten.
void TSpieltagTabelleBemerkung::SetzeRueckennummern(
    std::function<std::uint8_t(std::uint16_t verein, std::uint16_t spieler, int seite)> lookup) {
    aufruf_.Rueckennummer = std::move(lookup);
}

void TSpieltagTabelleBemerkung::SetzeSeiten(std::function<int(std::uint16_t verein, std::uint16_t spieler)> seite) {
    aufruf_.Seite = std::move(seite);
}

void TSpieltagTabelleBemerkung::showEvent(QShowEvent* ereignis) {
    // Filling before the base class handles the event means the window does not appear with the
    // texts of the previous match.
    FormActivate();
    QDialog::showEvent(ereignis);
}

// Fetches the whole view once and then sets every control, including visibility in both
// directions, so nothing is left over when the window is reused for another match.
void TSpieltagTabelleBemerkung::FormActivate() {
    const TBemerkungsAnsicht a = BaueBemerkungsAnsicht(aufruf_);
    for (int i = 1; i <= 3; ++i) titel_[i]->setVisible(a.TitelSichtbar[i]);
    for (int i = 1; i <= 4; ++i) {
        // The line break before the bracket is a line feed on screen.
        namen_[i]->setText(QString(a.Namen[i]).remove(u'\r'));
        namen_[i]->setVisible(a.NameSichtbar[i]);
        panels_[i]->setVisible(a.PanelSichtbar[i]);
        // An empty path and a file that cannot be loaded both give a null pixmap. The picture
        // label is then hidden, while the panel around it follows its own flag.
        const QPixmap bild = a.Bilder[i].isEmpty() ? QPixmap() : QPixmap(a.Bilder[i]);
        bilder_[i]->setPixmap(bild);
        bilder_[i]->setVisible(!bild.isNull());
    }
    // The text below is appended, so without clearing first the remark of the previous match would
    // remain above it.
    memo_->clear();
    if (a.BemerkungSichtbar) memo_->appendPlainText(a.Bemerkung);
    memo_->setVisible(a.BemerkungSichtbar);
    heim_->setTitle(a.TitelHeim);
    gast_->setTitle(a.TitelGast);
    // Here the carriage return itself becomes the line break, so "A\rB" shows as two lines. In the
    // names above it is dropped, because a line feed does the breaking there.
    for (int i = 1; i <= 6; ++i) elfmeter_[i]->setText(QString(a.Elfmeter[i]).replace(u'\r', u'\n'));
}
