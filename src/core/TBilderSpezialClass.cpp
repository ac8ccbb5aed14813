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

QString TBilderSpezial::bild(char art, std::uint16_t nummer) const { return BildAus(Saetze(), art, nummer); }

std::vector<TBilderInfoEintrag> TBilderSpezial::Saetze() const {
    std::vector<TBilderInfoEintrag> saetze;
    const std::optional<QString> pfad =
        speicherDatei(verzeichnis_, QStringLiteral("BilderInfo.") + cp1252::zuQString(ligaExt_));
    if (!pfad || !QFile::exists(*pfad)) return saetze;
    RecordDatei datei(*pfad, sizeof(TBilderInfoEintrag), RecordDatei::Modus::Lesen);
    saetze.resize(static_cast<std::size_t>(datei.anzahl()));
    saetze.resize(static_cast<std::size_t>(datei.leseSaetze(0, std::span<TBilderInfoEintrag>(saetze))));
    return saetze;
}

QString TBilderSpezial::BildAus(std::span<const TBilderInfoEintrag> saetze, char art, std::uint16_t nummer) {
    const QString keins = QStringLiteral("NONE");
    for (const TBilderInfoEintrag& satz : saetze) {
        if (satz.Bildart == art && satz.PersonNummer == nummer) {
            const bool nurLeer = satz.Bild.sv().find_first_not_of(' ') == std::string_view::npos;
            return nurLeer ? keins : satz.Bild.q();
        }
    }
    return keins;
}
