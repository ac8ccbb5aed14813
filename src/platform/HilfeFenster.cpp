#include "platform/HilfeFenster.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "platform/HilfeSeiten.h"

QVariant HilfeBrowser::loadResource(int typ, const QUrl& adresse) {
    if (typ == QTextDocument::HtmlResource) {
        const QString html = hilfe::seitenHtml(adresse);
        if (!html.isEmpty()) return html;
    }
    return QTextBrowser::loadResource(typ, adresse);
}

bool HilfeBrowser::focusNextPrevChild(bool vorwaerts) { return QTextEdit::focusNextPrevChild(vorwaerts); }

HilfeFenster::HilfeFenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("HilfeFenster"));
    setAttribute(Qt::WA_QuitOnClose, false);

    inhalt_ = new QListWidget(this);
    inhalt_->setObjectName(QStringLiteral("InhaltListe"));
    for (const hilfe::Seite& s : hilfe::seiten()) {
        auto* eintrag = new QListWidgetItem(s.kontext == 0 ? QStringLiteral("Inhalt") : s.titel, inhalt_);
        eintrag->setData(Qt::UserRole, s.kontext);
    }
    connect(inhalt_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* e) { zeigeKontext(e->data(Qt::UserRole).toInt()); });
    connect(inhalt_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* e) { zeigeKontext(e->data(Qt::UserRole).toInt()); });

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
    inhalt_->setMinimumWidth(fm.averageCharWidth() * 28);
    resize(fm.averageCharWidth() * 110, fm.height() * 36);
}

void HilfeFenster::zeigeKontext(int kontext) { text_->setSource(hilfe::seitenAdresse(kontext)); }

int HilfeFenster::kontext() const { return hilfe::kontextVon(text_->source()); }

void HilfeFenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HilfeFenster::seiteGewechselt(const QUrl& adresse) {
    const int kontext = hilfe::kontextVon(adresse);
    for (int i = 0; i < inhalt_->count(); ++i) {
        if (inhalt_->item(i)->data(Qt::UserRole).toInt() != kontext) continue;
        inhalt_->setCurrentRow(i);
        setWindowTitle(QStringLiteral("Fedrano Hilfe - ") + inhalt_->item(i)->text());
        return;
    }
    setWindowTitle(QStringLiteral("Fedrano Hilfe"));
}
