#include "core/TBilderSpezialClass.h"

#include <QFile>

#include "core/RecordDatei.h"
#include "core/SaisonSeitenSpeicher.h"

std::unique_ptr<TBilderSpezial> BilderSpezial;

TBilderSpezial::TBilderSpezial(const QString& verzeichnis, std::string_view ligaExt)
    : verzeichnis_(verzeichnis), ligaExt_(ligaExt.substr(0, 3)) {}

QString TBilderSpezial::SpielerBild(std::uint16_t nummer) const { return bild(Bildart::Spieler, nummer); }
QString TBilderSpezial::TrainerBild(std::uint16_t nummer) const { return bild(Bildart::Trainer, nummer); }
QString TBilderSpezial::SchiedsrichterBild(std::uint16_t nummer) const {
    return bild(Bildart::Schiedsrichter, nummer);
}

bool TBilderSpezial::Vorhanden() const {
    const std::optional<QString> pfad =
        speicherDatei(verzeichnis_, QStringLiteral("BilderInfo.") + cp1252::zuQString(ligaExt_));
    return pfad && QFile::exists(*pfad);
}

QString TBilderSpezial::bild(char art, std::uint16_t nummer) const {
    const QString keins = QStringLiteral("NONE");
    const std::optional<QString> pfad =
        speicherDatei(verzeichnis_, QStringLiteral("BilderInfo.") + cp1252::zuQString(ligaExt_));
    if (!pfad || !QFile::exists(*pfad)) return keins;
    RecordDatei datei(*pfad, sizeof(TBilderInfoEintrag), RecordDatei::Modus::Lesen);
    TBilderInfoEintrag satz;
    for (qint64 i = 0; datei.lese(i, satz); ++i) {
        if (satz.Bildart == art && satz.PersonNummer == nummer) {
            const bool nurLeer = satz.Bild.sv().find_first_not_of(' ') == std::string_view::npos;
            return nurLeer ? keins : satz.Bild.q();
        }
    }
    return keins;
}
