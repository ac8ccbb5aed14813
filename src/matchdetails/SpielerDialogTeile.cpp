/*
 * Supplies the player dialogs with ready-made widgets and with the two halves of the player drag,
 * packing and unpacking a player number. It keeps no state: list contents come from the caller's
 * TSpielerListe, and the squad tool window is reached through Befehlsregister().
 */
#include "matchdetails/SpielerDialogTeile.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/RadioGruppe.h"
#include "shell/BefehlsRegister.h"

// The buttons are added in the order of Listenordnung (0, 1, 2); change both together wherever a
// button's index is used as the sort order.
RadioGruppe* ErzeugeSortierGruppe(QWidget* eltern) {
    auto* gruppe = new RadioGruppe(QStringLiteral("Sortieren nach ..."), eltern);
    gruppe->setObjectName(QStringLiteral("RadioGroupSort1"));
    gruppe->fuegeHinzu(QStringLiteral("Name"), QStringLiteral("SortNameRadio"));
    gruppe->fuegeHinzu(QStringLiteral("Rückennr."), QStringLiteral("SortNummerRadio"));
    gruppe->fuegeHinzu(QStringLiteral("Position"), QStringLiteral("SortPositionRadio"));
    return gruppe;
}

QHBoxLayout* SpielerlisteMitSortierung(QListWidget* liste, RadioGruppe* sortierung, QPushButton* neuerSpieler) {
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(sortierung);
    rechts->addStretch();
    rechts->addWidget(neuerSpieler);
    auto* mitte = new QHBoxLayout;
    mitte->addWidget(liste, 1);
    mitte->addLayout(rechts);
    return mitte;
}

// Each entry gives one row, even player 0 with its empty line, so row i stays entry i of
// `eintraege`.
void ZeigeSpielerListe(QListWidget* liste, const TSpielerListe& eintraege, const QString& datum, Listenart art) {
    liste->clear();
    for (const TSpielerListenEintrag& e : eintraege) liste->addItem(SpielerListenZeile(e, datum, art));
}

QPushButton* ErzeugeNeuerSpielerKnopf(QWidget* eltern) {
    auto* knopf = new QPushButton(QStringLiteral("&Neuer Spieler"), eltern);
    knopf->setObjectName(QStringLiteral("NeuerSpielerButton"));
    // In a QDialog a push button is auto-default, and Enter could otherwise press this one.
    knopf->setAutoDefault(false);
    return knopf;
}

void AktiviereNeuerSpielerKnopf(QPushButton* knopf, bool relegation) {
    knopf->setEnabled(!relegation && Befehlsregister().hatSpielerkaderErweitern());
}

bool ErweitereKader(QWidget* besitzer, std::uint16_t verein) {
    const std::optional<SpielerkaderErweiternAntwort> antwort =
        Befehlsregister().oeffneSpielerkaderErweitern(besitzer, VereinsAufruf{verein});
    return antwort && antwort->KaderGeaendert;
}

// The data has no parent; whoever receives it owns it until it is handed to a QDrag. The number
// travels as decimal text, 812 as "812".
QMimeData* SpielerMimeDaten(std::uint16_t spieler) {
    auto* daten = new QMimeData;
    daten->setData(SpielerMimeTyp, QByteArray::number(spieler));
    return daten;
}

std::optional<std::uint16_t> SpielerAusMimeDaten(const QMimeData* daten) {
    if (daten == nullptr || !daten->hasFormat(SpielerMimeTyp)) return std::nullopt;
    bool ok = false;
    const uint nummer = daten->data(SpielerMimeTyp).toUInt(&ok);
    // The range is tested before the narrowing cast, which would turn 65537 into player 1. Text
    // that is no number leaves `ok` false.
    if (!ok || nummer == 0 || nummer > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(nummer);
}
