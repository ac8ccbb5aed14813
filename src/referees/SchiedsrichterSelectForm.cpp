#include "referees/SchiedsrichterSelectForm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/IoFehler.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Ansichtskopf.h"
#include "shell/BefehlsRegister.h"

TSchiedsrichterSelect::TSchiedsrichterSelect(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SchiedsrichterSelect"));
    setWindowTitle(QStringLiteral("Schiedsrichter Auswahl"));

    auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::Liga, .textName = QStringLiteral("Label1")});
    suchFeld_ = new QLineEdit(this);
    suchFeld_->setObjectName(QStringLiteral("Edit1"));
    suchFeld_->setMaxLength(30);
    auto* suchText = new QLabel(QStringLiteral("Such&kriterium (Name)"), this);
    suchText->setObjectName(QStringLiteral("Label2"));
    suchText->setBuddy(suchFeld_);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("ListBox1"));
    liste_->setMinimumSize(schriftmass::zeichen(liste_, 52), schriftmass::zeilen(liste_, 14));
    auto* listenText = new QLabel(QStringLiteral("Schiedsrichter&datenbank"), this);
    listenText->setObjectName(QStringLiteral("Label3"));
    listenText->setBuddy(liste_);

    auto* knoepfe = new Knopfleiste(this);
    info_ = knoepfe->knopf(QStringLiteral("Schiedsr. &Info"), QStringLiteral("SchiriInfoButton"));
    info_->setEnabled(false);
    QPushButton* hilfe = knoepfe->hilfe(hilfe::SchiedsrichterAuswahl);
    QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
    for (QPushButton* k : {info_, hilfe, zurueck}) k->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kopf);
    layout->addWidget(suchText);
    layout->addWidget(suchFeld_);
    layout->addWidget(listenText);
    layout->addWidget(liste_, 1);
    layout->addWidget(knoepfe);

    connect(suchFeld_, &QLineEdit::textChanged, this, &TSchiedsrichterSelect::Edit1Change);
    connect(info_, &QPushButton::clicked, this, &TSchiedsrichterSelect::SchiriInfoButtonClick);
    // A double click anywhere in the list, an empty one included.
    liste_->viewport()->installEventFilter(this);
    connect(zurueck, &QPushButton::clicked, this, &QDialog::reject);
    suchFeld_->setFocus();
}

bool TSchiedsrichterSelect::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == liste_->viewport() && ereignis->type() == QEvent::MouseButtonDblClick) {
        SchiriInfoButtonClick();
        return true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TSchiedsrichterSelect::Edit1Change(const QString& text) {
    SchiedsrichterNamenssuche::Schritt schritt;
    try {
        schritt = suche_.TextGeaendert(text);
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        schritt.neuGeladen = true;
    }
    if (schritt.neuGeladen) FuelleListe();
    if (schritt.auswahl) liste_->setCurrentRow(*schritt.auswahl);
    // The information card opens only where its window is registered.
    info_->setEnabled(schritt.knopfAktiv && Befehlsregister().hatSchiedsrichterInfo());
}

void TSchiedsrichterSelect::FuelleListe() {
    liste_->clear();
    liste_->addItems(suche_.Zeilen());
}

void TSchiedsrichterSelect::SchiriInfoButtonClick() {
    const QList<QListWidgetItem*> gewaehlt = liste_->selectedItems();
    if (gewaehlt.isEmpty()) {
        meldung::information(QStringLiteral("Es wurde kein Schiedsrichter ausgewählt."));
        suchFeld_->setFocus();
        return;
    }
    const int element = suche_.Element(liste_->row(gewaehlt.first()));
    const std::uint16_t nummer = suche_.Liste()[static_cast<std::size_t>(element)].SchiedsrichterNummer;
    Befehlsregister().oeffneSchiedsrichterInfo(this, {nummer});
}
