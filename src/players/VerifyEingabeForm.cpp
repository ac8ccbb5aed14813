/*
 * Puts the duplicate decision logic into a modal Qt dialog. The constructor builds only the labels
 * and the list; the texts, lines and buttons are filled in on the first show, so the caller must
 * set the mode, names and candidates before exec. The button slots record a decision in the logic
 * base class and then accept, which leads to done, where an open decision turns into a cancel. The
 * caller reads the decision afterwards, not the return code of exec.
 */
#include "players/VerifyEingabeForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <vector>

#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"

namespace {

// A double "\r" from the explanation becomes two line feeds, which the label shows as an empty
// line between paragraphs.
QString zeilenumbrueche(QString text) { return text.replace(u'\r', u'\n'); }

}  // namespace

TVerifyEingabe::TVerifyEingabe(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("VerifyEingabe"));
    setWindowTitle(QStringLiteral("Spielerauswahl"));

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("LabelText"));
    text_->setWordWrap(true);
    text_->setMinimumWidth(schriftmass::zeichen(text_, 60));
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("LabelName"));
    QFont fett = name_->font();
    fett.setBold(true);
    name_->setFont(fett);
    name_->setWordWrap(true);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setMinimumSize(schriftmass::zeichen(liste_, 70), schriftmass::zeilen(liste_, 8));

    layout_ = new QVBoxLayout(this);
    layout_->addWidget(text_);
    layout_->addWidget(name_);
    layout_->addWidget(liste_, 1);
}

void TVerifyEingabe::showEvent(QShowEvent* ereignis) {
    // Runs once per dialog object because OrdneSchaltflaechen adds new buttons on each call; a
    // second pass would show them twice. A dialog shown again therefore keeps its first texts and
    // candidates.
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TVerifyEingabe::FormActivate() {
    text_->setText(zeilenumbrueche(HinweisText()));
    name_->setText(UeberschriftText());
    liste_->clear();
    for (const QString& zeile : Zeilen()) liste_->addItem(zeile);
    // Nothing is preselected, so pressing the default button at once brings the message in
    // ListeButtonClick instead of taking the first person unseen.
    liste_->setCurrentRow(-1);
    liste_->clearSelection();
    OrdneSchaltflaechen();
    liste_->setFocus();
}

// The buttons of the mode, and only those: the two take-over buttons, whose captions name
// leagues, each in a row of its own; the others in the button row with cancel and help. The
// first button that takes a decision is the default. The dialog is centred vertically on the
// screen.
void TVerifyEingabe::OrdneSchaltflaechen() {
    // The qualified name reaches the base class; the plain name would find this method, which
    // hides it.
    const Schaltflaechen k = TVerifyEingabeLogik::OrdneSchaltflaechen();
    setWindowTitle(k.titel);
    const auto zeilenKnopf = [this](const QString& text, const char* name) {
        auto* knopf = new QPushButton(text, this);
        knopf->setObjectName(QString::fromLatin1(name));
        // Added to the layout straight away, so these rows stand below the list and above the
        // button row, which is added last.
        layout_->addWidget(knopf);
        return knopf;
    };
    std::vector<QPushButton*> entscheidungen;
    if (k.gefunden) {
        QPushButton* gefunden = zeilenKnopf(k.gefundenText, "GefundenButton");
        // This button shares the slot of the list button, so modes 3 and 4 also need a selected
        // line before the found player is taken.
        connect(gefunden, &QPushButton::clicked, this, &TVerifyEingabe::ListeButtonClick);
        entscheidungen.push_back(gefunden);
    }
    if (k.uebernehme) {
        QPushButton* uebernehme = zeilenKnopf(k.uebernehmeText, "UebernehmeButton");
        connect(uebernehme, &QPushButton::clicked, this, &TVerifyEingabe::UebernehmeButtonClick);
        entscheidungen.push_back(uebernehme);
    }
    auto* knoepfe = new Knopfleiste(this);
    if (k.liste) {
        QPushButton* liste = knoepfe->knopf(QStringLiteral("&Gefundener Spieler übernehmen"), QStringLiteral("ListeButton"));
        connect(liste, &QPushButton::clicked, this, &TVerifyEingabe::ListeButtonClick);
        entscheidungen.push_back(liste);
    }
    if (k.eingabe) {
        QPushButton* eingabe = knoepfe->knopf(QStringLiteral("&Ihre Eingabe übernehmen"), QStringLiteral("EingabeButton"));
        connect(eingabe, &QPushButton::clicked, this, &TVerifyEingabe::EingabeButtonClick);
        entscheidungen.push_back(eingabe);
    }
    QPushButton* abbrechen = knoepfe->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
    knoepfe->hilfe(hilfe::DuplikatAuswahl);
    layout_->addWidget(knoepfe);
    abbrechen->setAutoDefault(false);
    // Push buttons in a QDialog are auto-default and would become the default on getting the
    // focus. Switching that off keeps Enter on the one set below: the list button in modes 1 and
    // 2, the replace button in 3 and 4, the entry button in 5.
    for (QPushButton* b : entscheidungen) b->setAutoDefault(false);
    if (!entscheidungen.empty()) entscheidungen.front()->setDefault(true);

    // The size must be settled before the height is read for centring. On a screen with top 0 and
    // height 1080, a dialog 480 high moves to y = 300; x stays as it is.
    adjustSize();
    if (const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect flaeche = bildschirm->geometry();
        move(x(), flaeche.top() + qRound((flaeche.height() - frameGeometry().height()) / 2.0));
    }
}

void TVerifyEingabe::ListeButtonClick() {
    const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
    // The list row serves directly as candidate index, since the items were added in the order of
    // Zeilen. Without a selection the dialog stays open.
    if (gewaehlt.isEmpty() || !UebernehmeAuswahl(liste_->row(gewaehlt.first()))) {
        meldung::fehler(KeineAuswahlText());
        return;
    }
    accept();
}

void TVerifyEingabe::EingabeButtonClick() {
    // The decision has to be set before accept, because accept calls done, and done turns an open
    // decision into a cancel.
    EingabeUebernehmen();
    accept();
}

void TVerifyEingabe::UebernehmeButtonClick() {
    AndereLigaUebernehmen();
    accept();
}

// The cancel button, Escape and the close box all end here without a decision: cancel.
void TVerifyEingabe::done(int ergebnis) {
    Schliessen();
    QDialog::done(ergebnis);
}
