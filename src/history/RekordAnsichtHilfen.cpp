#include "history/RekordAnsichtHilfen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include "core/IoFehler.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "matchdetails/SpielOeffnen.h"
#include "platform/Meldungen.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"

namespace {

RadioGruppe* Gruppe(QWidget* eltern, const QString& name, const QString& eins, const QString& zwei) {
    auto* gruppe = new RadioGruppe(QString(), eltern);
    gruppe->setObjectName(name);
    gruppe->fuegeHinzu(eins, name + QStringLiteral("Item0"));
    gruppe->fuegeHinzu(zwei, name + QStringLiteral("Item1"));
    gruppe->SetItemIndex(0);
    return gruppe;
}

}  // namespace

RadioGruppe* SerienArtGruppe(QWidget* eltern) {
    return Gruppe(eltern, QStringLiteral("RadioGroup1"), QStringLiteral("Siegesserie"),
                  QStringLiteral("Niederlagenserie"));
}

RadioGruppe* SerienTeilungGruppe(QWidget* eltern) {
    return Gruppe(eltern, QStringLiteral("RadioGroup2"), QStringLiteral("Saison übergreifend"),
                  QStringLiteral("Innerhalb einer Saison"));
}

QHBoxLayout* SerienWahl(RadioGruppe* art, RadioGruppe* teilung) {
    auto* wahl = new QHBoxLayout;
    wahl->addWidget(art);
    wahl->addWidget(teilung);
    return wahl;
}

void FuelleVereinsliste(QComboBox* liste) {
    liste->clear();
    liste->addItems(AktuelleVereineMitNamenskette());
    liste->setCurrentIndex(-1);
}

std::uint16_t GewaehlterVerein(const QString& text) { return VereinsNummerVonName(NameVorKlammer(text)); }

void ZeigeWappenDerAuswahl(QLabel* wappen, std::uint16_t verein) {
    const QString datei = WappenDatei(LigaControl.Saison.sv(), verein, LigaControl.LigaName.sv());
    const QPixmap bild = datei.isEmpty() ? QPixmap() : QPixmap(WappenPfad + datei);
    wappen->setPixmap(bild.isNull() ? QPixmap()
                                    : bild.scaledToHeight(schriftmass::zeilen(wappen, 2.5), Qt::SmoothTransformation));
    wappen->setVisible(!bild.isNull());
}

void OeffneGelistetesSpiel(QWidget* besitzer, const QString& ligaExt, const QString& saison, std::uint16_t spieltag,
                           std::uint16_t spielNummer) {
    try {
        OeffneSpiel(besitzer, {.LigaExt = ligaExt, .Saison = saison, .Spieltag = spieltag, .SpielNummer = spielNummer});
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}
