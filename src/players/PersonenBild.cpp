#include "players/PersonenBild.h"

#include <QDir>

#include "core/Datenverfuegbarkeit.h"
#include "core/Pfade.h"
#include "core/TBilderSpezialClass.h"
#include "core/TLigaControl.h"
#include "core/TSeparateDatenClass.h"
#include "platform/Meldungen.h"

namespace {

const QString KeinBild = QStringLiteral("NONE");

QString bilderWort(Personenart art) {
    return art == Personenart::Spieler ? QStringLiteral("Spielerbilder") : QStringLiteral("Trainerbilder");
}

TSeparateDaten zusatzInfo() { return TSeparateDaten(LigaControl.StammPfad, LigaControl.StammExt.sv()); }

}  // namespace

QString BildVerzeichnisFrage(Personenart art, const QString& verzeichnis) {
    return QStringLiteral("Soll der Datenpfad für die ") + bilderWort(art) + QStringLiteral(" angelegt werden ?\r(") +
           verzeichnis + QStringLiteral(")");
}

bool BildVerzeichnisBereit(Personenart art, const QString& verzeichnis) {
    if (verzeichnis.trimmed().isEmpty()) {
        meldung::fehler(QStringLiteral("Für diese Liga ist kein Verzeichnis der ") + bilderWort(art) +
                        QStringLiteral(" angegeben."));
        return false;
    }
    if (pfad::verzeichnis(verzeichnis)) return true;
    if (!meldung::frageJaNein(BildVerzeichnisFrage(art, verzeichnis))) return false;
    if (!QDir().mkpath(pfad::finde(verzeichnis))) {
        meldung::fehler(QStringLiteral("Das Verzeichnis ") + verzeichnis +
                        QStringLiteral(" konnte nicht angelegt werden."));
        return false;
    }
    return true;
}

TGekuerzterBildname KuerzeBildname(const QString& gewaehlt, const QString& laengenText) {
    if (gewaehlt.size() <= MaxBildnameLaenge) return {gewaehlt, QString()};
    return {gewaehlt.left(MaxBildnameLaenge),
            laengenText + QString::number(gewaehlt.size()) + QStringLiteral(" Zeichen.") + QStringLiteral("\r") +
                QStringLiteral("Es darf jedoch maximal 20 Zeichen lang sein.")};
}

QString BildnameUngueltigText() {
    return QStringLiteral("Der Bildname ist kein einfacher Dateiname.\r"
                          "Er darf weder \"/\", \"\\\", \":\" noch \"..\" enthalten.");
}

void SetzePersonenBild(Personenart art, std::uint16_t nummer, const QString& bild) {
    TSeparateDaten store = zusatzInfo();
    if (art == Personenart::Spieler) {
        store.SetzeSpielerBild(nummer, LigaControl.StammExt.sv(), bild);
    } else {
        store.SetzeTrainerBild(nummer, LigaControl.StammExt.sv(), bild);
    }
}

void LoeschePersonenBild(Personenart art, std::uint16_t nummer) {
    TSeparateDaten store = zusatzInfo();
    if (art == Personenart::Spieler) {
        store.LoescheSpielerBild(nummer, LigaControl.StammExt.sv());
    } else {
        store.LoescheTrainerBild(nummer, LigaControl.StammExt.sv());
    }
}

void AktualisiereBildReferenz(Personenart art, std::uint16_t nummer, bool separat, const QString& bild,
                              bool hatteReferenz) {
    if (separat && !bild.trimmed().isEmpty()) {
        SetzePersonenBild(art, nummer, bild);
    } else if (!separat && hatteReferenz) {
        LoeschePersonenBild(art, nummer);
    }
}

bool BildReferenzVorhanden(Personenart art, std::uint16_t nummer) {
    QString name = KeinBild;
    if (DatenVerfuegbarkeit[VerfuegbarZusatzInfo]) {
        const TSeparateDaten store = zusatzInfo();
        name = art == Personenart::Spieler ? store.SpielerBild(nummer, LigaControl.StammExt.sv())
                                           : store.TrainerBild(nummer, LigaControl.StammExt.sv());
    }
    if (name == KeinBild) {
        const TBilderSpezial store(LigaControl.StammPfad, LigaControl.StammExt.sv());
        name = art == Personenart::Spieler ? store.SpielerBild(nummer) : store.TrainerBild(nummer);
    }
    return name != KeinBild;
}
