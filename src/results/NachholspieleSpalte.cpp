/*
 * Creates the sort choice and the buttons, wires them to the window and lays them out beside the
 * list side that is handed in. The caller's description supplies texts, object names, help context
 * and spacing. The caller gets back the sort choice and its own buttons, whose clicks it has to
 * connect itself; help and back are wired here and not handed back.
 */
#include "results/NachholspieleSpalte.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/RadioGruppe.h"

NachholspieleSpalte BaueNachholspieleSpalte(QDialog* fenster, QLayout* links, const NachholspieleSpaltenArt& art,
                                            std::function<void()> neuSortiert) {
    NachholspieleSpalte spalte;
    spalte.sortierung = new RadioGruppe(QStringLiteral("Sortieren nach .."), fenster);
    spalte.sortierung->setObjectName(QStringLiteral("SortierGruppe"));
    spalte.sortierung->fuegeHinzu(art.ersteSortierung, art.ersteSortierungName);
    spalte.sortierung->fuegeHinzu(QStringLiteral("Datum"), QStringLiteral("DatumSortierung"));
    // The first key is preselected before the signal is connected below, so this call cannot run
    // neuSortiert while the window is still being built.
    spalte.sortierung->SetItemIndex(0);

    const auto knopf = [fenster](const QString& text, const QString& name) {
        auto* k = new QPushButton(text, fenster);
        k->setObjectName(name);
        k->setAutoDefault(false);
        return k;
    };
    for (const auto& [text, name] : art.knoepfe) spalte.knoepfe.push_back(knopf(text, name));
    QPushButton* hilfe = knopf(QStringLiteral("&Hilfe"), QStringLiteral("HilfeButton"));
    QPushButton* zurueck = knopf(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));

    QObject::connect(spalte.sortierung, &RadioGruppe::ItemIndexGeaendert, fenster, std::move(neuSortiert));
    QObject::connect(zurueck, &QPushButton::clicked, fenster, &QDialog::reject);
    // Copied because the click handler can outlive art, which is only a reference to the caller's
    // description.
    const int kontext = art.hilfeKontext;
    QObject::connect(hilfe, &QPushButton::clicked, fenster, [kontext] { hilfe::zeige(kontext); });
    Knopfleiste::hilfeTaste(fenster, kontext);

    auto* rechts = new QVBoxLayout;
    rechts->addSpacing(fenster->fontMetrics().height() * art.abstandZeilen);
    rechts->addWidget(spalte.sortierung);
    for (QPushButton* k : spalte.knoepfe) rechts->addWidget(k);
    rechts->addStretch(1);
    rechts->addWidget(hilfe);
    rechts->addWidget(zurueck);
    auto* layout = new QHBoxLayout(fenster);
    layout->addLayout(links, 1);
    layout->addLayout(rechts);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return spalte;
}
