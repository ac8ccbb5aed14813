/*
 * Shows the built-in help as a list of pages beside a text browser. The constructor builds the
 * list from hilfe::seiten() and stores a context number in every item. List entries, the contents
 * button and outside callers go through zeigeKontext, which merely sets the browser's source; the
 * browser then asks HilfeBrowser::loadResource for the HTML. Its sourceChanged signal leads to
 * seiteGewechselt, which brings the list selection and the window title in line, so links and the
 * history buttons need no code for that. The text stays empty until zeigeKontext is first called.
 */
#include "platform/HilfeFenster.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QCollator>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/FensterGroesse.h"
#include "platform/HilfeSeiten.h"

namespace {

// The groups of the contents list in the order of the menus; a page belongs to the group of
// its context's range.
struct Gruppe {
    int von;
    int bis;
    const char* name;
    // A second range of the group. The windows without a help number of their own are numbered
    // from 9900: pickers, output dialogs and tool windows up to 10074, statistics from 10075.
    int weiterVon = 0;
    // With the defaults 0 and -1 the second range is empty: no number is both at least 0 and at
    // most -1.
    int weiterBis = -1;

    // Both ends of a range belong to it: 10074 falls into the last group, 10075 into "Statistiken"
    // through its second range.
    bool enthaelt(int kontext) const {
        return (kontext >= von && kontext <= bis) || (kontext >= weiterVon && kontext <= weiterBis);
    }
};
// The ranges must not overlap, since the constructor lists a page under every group that contains
// its context.
constexpr Gruppe kGruppen[] = {
    {1000, 1999, "Liga"},          {2000, 2999, "Saison"},     {8000, 8999, "Verein"},
    {4000, 4999, "Spielerkader"},  {7000, 7999, "Trainer"},    {3000, 3999, "Schiedsrichter"},
    {5000, 5999, "Spieltag"},      {6000, 6999, "Statistiken", 10075, 11999}, {9000, 9899, "Service"},
    {9900, 10074, "Auswahl- und Ausgabefenster"},
};

}  // namespace

// Only HTML requests for a known help page are answered here; an empty result, like any other
// resource type, falls through to Qt's own loading.
QVariant HilfeBrowser::loadResource(int typ, const QUrl& adresse) {
    if (typ == QTextDocument::HtmlResource) {
        const QString html = hilfe::seitenHtml(adresse);
        if (!html.isEmpty()) return html;
    }
    return QTextBrowser::loadResource(typ, adresse);
}

// Calls QTextEdit's version on purpose, passing over the one of QTextBrowser that steps through
// the links.
bool HilfeBrowser::focusNextPrevChild(bool vorwaerts) { return QTextEdit::focusNextPrevChild(vorwaerts); }

HilfeFenster::HilfeFenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("HilfeFenster"));
    // An open help window does not keep the application running once the last of its other windows
    // is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The contents page first, then the pages grouped by menu, each group sorted by title.
    inhalt_ = new QTreeWidget(this);
    inhalt_->setObjectName(QStringLiteral("InhaltListe"));
    inhalt_->setHeaderHidden(true);
    inhalt_->setColumnCount(1);
    inhalt_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    inhalt_->header()->setStretchLastSection(false);
    // The context under Qt::UserRole ties an entry to its page: oeffne reads it to navigate,
    // seiteGewechselt to find the entry again. The tooltip repeats the title for when the column
    // is cut off.
    const auto neuerEintrag = [](QTreeWidgetItem* eintrag, const QString& titel, int kontext) {
        eintrag->setText(0, titel);
        eintrag->setToolTip(0, titel);
        eintrag->setData(0, Qt::UserRole, kontext);
    };
    std::vector<hilfe::Seite> weitere;
    for (const hilfe::Seite& s : hilfe::seiten()) {
        if (s.kontext == 0) {
            // Created during this first pass, the contents entry stands above all groups; the
            // other pages are only collected for sorting.
            neuerEintrag(new QTreeWidgetItem(inhalt_), QStringLiteral("Inhalt"), 0);
        } else {
            weitere.push_back(s);
        }
    }
    // German collation places umlauts beside their base letters instead of after "z". Equal titles
    // keep their context order because the sort is stable.
    QCollator vergleich(QLocale(QLocale::German));
    std::stable_sort(weitere.begin(), weitere.end(),
                     [&vergleich](const hilfe::Seite& a, const hilfe::Seite& b) { return vergleich.compare(a.titel, b.titel) < 0; });
    for (const Gruppe& g : kGruppen) {
        // The heading is created with the first matching page, so a group without pages does not
        // appear.
        QTreeWidgetItem* gruppe = nullptr;
        for (const hilfe::Seite& s : weitere) {
            if (!g.enthaelt(s.kontext)) continue;
            if (!gruppe) {
                gruppe = new QTreeWidgetItem(inhalt_);
                gruppe->setText(0, QString::fromUtf8(g.name));
                // A heading has no page; -1 makes oeffne ignore clicks on it.
                gruppe->setData(0, Qt::UserRole, -1);
                QFont fett = gruppe->font(0);
                fett.setBold(true);
                gruppe->setFont(0, fett);
            }
            neuerEintrag(new QTreeWidgetItem(gruppe), s.titel, s.kontext);
        }
    }
    // A page outside every group stands at the end.
    for (const hilfe::Seite& s : weitere) {
        const bool inGruppe = std::any_of(std::begin(kGruppen), std::end(kGruppen),
                                          [&s](const Gruppe& g) { return g.enthaelt(s.kontext); });
        if (!inGruppe) neuerEintrag(new QTreeWidgetItem(inhalt_), s.titel, s.kontext);
    }
    inhalt_->expandAll();
    const auto oeffne = [this](QTreeWidgetItem* e) {
        const int kontext = e->data(0, Qt::UserRole).toInt();
        if (kontext >= 0) zeigeKontext(kontext);
    };
    // Activation covers the Enter key, the click signal a single mouse click.
    connect(inhalt_, &QTreeWidget::itemActivated, this, oeffne);
    connect(inhalt_, &QTreeWidget::itemClicked, this, oeffne);

    text_ = new HilfeBrowser(this);
    text_->setObjectName(QStringLiteral("HilfeText"));

    auto* teiler = new QSplitter(this);
    teiler->addWidget(inhalt_);
    teiler->addWidget(text_);
    teiler->setStretchFactor(1, 1);

    auto* inhaltKnopf = new QPushButton(QStringLiteral("&Inhalt"), this);
    inhaltKnopf->setObjectName(QStringLiteral("InhaltButton"));
    connect(inhaltKnopf, &QPushButton::clicked, this, [this] { zeigeKontext(0); });
    zurueck_ = new QPushButton(QStringLiteral("Zu&rück"), this);
    zurueck_->setObjectName(QStringLiteral("ZurueckButton"));
    connect(zurueck_, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(text_, &QTextBrowser::backwardAvailable, zurueck_, &QPushButton::setEnabled);
    vorwaerts_ = new QPushButton(QStringLiteral("&Vorwärts"), this);
    vorwaerts_->setObjectName(QStringLiteral("VorwaertsButton"));
    connect(vorwaerts_, &QPushButton::clicked, text_, &QTextBrowser::forward);
    connect(text_, &QTextBrowser::forwardAvailable, vorwaerts_, &QPushButton::setEnabled);
    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen->setObjectName(QStringLiteral("SchliessenButton"));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Nothing has been visited yet; from here on the browser's backwardAvailable and
    // forwardAvailable signals switch the two buttons.
    zurueck_->setEnabled(false);
    vorwaerts_->setEnabled(false);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(inhaltKnopf);
    leiste->addWidget(zurueck_);
    leiste->addWidget(vorwaerts_);
    leiste->addStretch();
    leiste->addWidget(schliessen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addWidget(teiler);

    connect(text_, &QTextBrowser::sourceChanged, this, &HilfeFenster::seiteGewechselt);

    const QFontMetrics fm = fontMetrics();
    // The contents as wide as their longest title, within half the largest window.
    inhalt_->resizeColumnToContents(0);
    // The column alone is not enough: the frame on both sides and a vertical scroll bar take their
    // share of the widget's width.
    const int titel = inhalt_->columnWidth(0) + 2 * inhalt_->frameWidth() +
                      inhalt_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, inhalt_);
    // At 7 pixels per character and a largest window of 1200, a need of 400 gives 400, a need of
    // 200 gives 252 (36 characters), and a need of 700 is cut to 600.
    inhalt_->setMinimumWidth(std::min(std::max(fm.averageCharWidth() * 36, titel), GroesstesFenster.width() / 2));
    resize(fm.averageCharWidth() * 110, fm.height() * 36);
}

void HilfeFenster::zeigeKontext(int kontext) { text_->setSource(hilfe::seitenAdresse(kontext)); }

int HilfeFenster::kontext() const { return hilfe::kontextVon(text_->source()); }

// A plain QWidget does not close on Escape as a QDialog does, so the key is handled here; other
// keys go on to the base class.
void HilfeFenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HilfeFenster::seiteGewechselt(const QUrl& adresse) {
    const int kontext = hilfe::kontextVon(adresse);
    // The iterator also visits the pages below the group headings. Making an item current emits
    // neither itemActivated nor itemClicked, so the selection does not start another navigation.
    for (QTreeWidgetItemIterator it(inhalt_); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() != kontext) continue;
        inhalt_->setCurrentItem(*it);
        setWindowTitle(QStringLiteral("Fedrano Hilfe - ") + (*it)->text(0));
        return;
    }
    setWindowTitle(QStringLiteral("Fedrano Hilfe"));
}
