/*
 * Moves squad entries between the global Kader and a season's file as plain images of
 * TKaderEintrag, one record after another. The two readers build the file name the same way and
 * differ in where the records go. Saving packs the entries it keeps without gaps, so an entry's
 * place in the file can differ from its place in Kader. Saving and holding both take season and
 * extension from OffeneSaison and kaderExt, and have to go on doing so to mean the same file.
 */
#include "core/KaderDatei.h"

#include <QByteArray>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "core/Cp1252.h"
#include "core/Dateipuffer.h"
#include "core/OffeneSaisonDatei.h"
#include "core/Pfade.h"
#include "core/RecordDatei.h"
#include "core/Ruecksetzpruefung.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

namespace {

QString alsName(const std::string& name) { return cp1252::zuQString(name); }

// Whether an entry of that status is saved: "A" and the leaving ones, by a table of the 256 byte
// values.
bool wirdGespeichert(char status) {
    // Built at compile time. The loop starts at 1, so a zero status stays false without
    // AbgangStatus being asked about it.
    static constexpr std::array<bool, 256> Gespeichert = [] {
        std::array<bool, 256> tabelle{};
        for (std::size_t b = 1; b < tabelle.size(); ++b) {
            const auto c = static_cast<char>(b);
            tabelle[b] = c == 'A' || AbgangStatus.enthaelt(c);
        }
        return tabelle;
    }();
    // Where char is signed, byte 0xE4 is -28; the cast makes it 228, a valid index.
    return Gespeichert[static_cast<unsigned char>(status)];
}

}  // namespace

void LadeKader(std::string_view saison, std::string_view ext, const QString& verzeichnis) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::Kader, "LadeKader", saison, ext, verzeichnis);
    std::optional<RecordDatei> datei =
        RecordDatei::lesenIn(verzeichnis, alsName(Saisondateiname(saison, 'N', ext)), sizeof(TKaderEintrag));
    if (!datei || !datei->vorhanden()) return;
    // Only the elements a record is read for are overwritten, which is why LadeOffeneSaisonNeu
    // calls ClearKader first.
    datei->leseSaetze(0, std::span<TKaderEintrag>(Kader.begin(), Kader.end()));
}

void LeseKaderSaetze(std::string_view saison, std::string_view ext, const QString& verzeichnis,
                     std::vector<TKaderEintrag>& ziel) {
    ziel.clear();
    std::optional<RecordDatei> datei =
        RecordDatei::lesenIn(verzeichnis, alsName(Saisondateiname(saison, 'N', ext)), sizeof(TKaderEintrag));
    if (!datei || !datei->vorhanden()) return;
    // A negative count becomes 0 before the cast, which would otherwise turn -1 into a huge size;
    // the upper limit then caps an overlong file.
    ziel.resize(std::min<std::size_t>(static_cast<std::size_t>(std::max<qint64>(datei->anzahl(), 0)), MaxKaderEintraege));
    // The span covers the size set above; the outer resize then cuts the vector down to the number
    // of records actually read.
    ziel.resize(static_cast<std::size_t>(datei->leseSaetze(0, std::span<TKaderEintrag>(ziel))));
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
    // The bytes may start uninitialized because the loop below fills them all: it uses the same
    // test as the count, and the two must stay alike.
    QByteArray inhalt(static_cast<qsizetype>(std::count_if(Kader.begin(), Kader.end(), gespeichert)) *
                          static_cast<qsizetype>(sizeof(TKaderEintrag)),
                      Qt::Uninitialized);
    char* ziel = inhalt.data();
    for (const TKaderEintrag& k : Kader) {
        if (!gespeichert(k)) continue;
        // The file layout is the memory layout of TKaderEintrag, so a changed field there changes
        // the file format.
        std::memcpy(ziel, &k, sizeof(TKaderEintrag));
        ziel += sizeof(TKaderEintrag);
    }
    const QString tmpName = alsName(SaisonTmpName(saison, 'N'));
    if (inhalt.isEmpty()) {
        // The temporary file is looked for in the target's own directory.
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
