#include "core/KaderDatei.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "core/Cp1252.h"
#include "core/Dateipuffer.h"
#include "core/OffeneSaisonDatei.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

namespace {

QString alsName(const std::string& name) { return cp1252::zuQString(name); }

bool wirdGespeichert(char status) { return status == 'A' || AbgangStatus.enthaelt(status); }

}  // namespace

void LadeKader(std::string_view saison, std::string_view ext, const QString& verzeichnis) {
    std::optional<RecordDatei> datei =
        RecordDatei::lesenIn(verzeichnis, alsName(Saisondateiname(saison, 'N', ext)), sizeof(TKaderEintrag));
    if (!datei || !datei->vorhanden()) return;
    datei->leseSaetze(0, std::span<TKaderEintrag>(Kader.begin(), Kader.end()));
}

namespace {

// The extension the squad file of the open season is written under.
std::string kaderExt() {
    return LigaControl.IstRundenliga ? LigaControl.RundenStammExt.str() : OffeneSaisonExt();
}

}  // namespace

void SpeichereKader() {
    const std::string saison = OffeneSaison();
    const std::string ext = kaderExt();
    const std::optional<QString> pfad =
        dateiImVerzeichnis(LigaControl.DatenPfad, alsName(Saisondateiname(saison, 'N', ext)));
    if (!pfad) return;

    // The entries saved counted first, so that the buffer is taken once at its size.
    const auto gespeichert = [](const TKaderEintrag& k) { return wirdGespeichert(k.KaderStatus); };
    QByteArray inhalt;
    inhalt.reserve(static_cast<qsizetype>(std::count_if(Kader.begin(), Kader.end(), gespeichert)) *
                   static_cast<qsizetype>(sizeof(TKaderEintrag)));
    for (const TKaderEintrag& k : Kader) {
        if (gespeichert(k)) haengeAn(inhalt, k);
    }
    const QString tmpName = alsName(SaisonTmpName(saison, 'N'));
    if (inhalt.isEmpty()) {
        loescheDatei(pfad::datei(QFileInfo(*pfad).absolutePath(), tmpName));
        loescheDatei(*pfad);
    } else {
        ersetzeDatei(*pfad, tmpName, inhalt);
    }
}

void HalteKaderDatei(Dateipuffer& puffer) {
    const std::string saison = OffeneSaison();
    const std::string ext = kaderExt();
    puffer.halte(LigaControl.DatenPfad,
                 {alsName(Saisondateiname(saison, 'N', ext)), alsName(Saisondateiname(SaisonDaten.Saison.sv(), 'N', ext))},
                 alsName(SaisonTmpName(saison, 'N')));
}
