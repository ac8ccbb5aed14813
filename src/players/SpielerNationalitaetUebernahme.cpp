#include "players/SpielerNationalitaetUebernahme.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "core/TextRoutinen.h"

namespace {

constexpr int Blockgroesse = 200;

// A person as the takeover matches them, written into `person`: surname and first name
// upper-cased (a to z), birth date, each preceded by its length.
void PersonVon(const TSpieler& s, std::string& person) {
    person.clear();
    for (const std::string_view teil : {s.Nachname.sv(), s.Vorname.sv()}) {
        person += static_cast<char>(teil.size());
        for (const char c : teil) person += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    person += static_cast<char>(s.Geburtsdatum.size());
    person += s.Geburtsdatum.sv();
}

// A player of the open league as the takeover needs him: his number, whether he has a surname,
// his nationalities and the place of the same person's record among the target's records.
struct Quelle {
    std::uint16_t nummer;
    bool mitNachname;
    PString<3> nationalitaet1;
    PString<3> nationalitaet2;
    std::optional<std::size_t> ziel;
};

// Whether a stored nationality reads as blank text: every byte a blank, a control character
// from tab to carriage return or the no-break space (what QString::trimmed removes of the text).
bool OhneText(std::string_view code) {
    return std::all_of(code.begin(), code.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b == 0x20 || (b >= 0x09 && b <= 0x0d) || b == 0xa0;
    });
}

}  // namespace

QString UebernahmeFortschrittText(const QString& ligaName, std::int64_t prozent) {
    QString text = QStringLiteral("Update der Spieler Nationalität in der \r") + ligaName + QStringLiteral("\r") +
                   QStringLiteral(" wurde gestartet.");
    if (prozent != 0) text += QStringLiteral("\r\rVerarbeitet : ") + QString::number(prozent) + QStringLiteral("%");
    return text;
}

std::int64_t UebernahmeProzent(int verarbeitet, int gesamt) {
    return gesamt > 0 ? RundeHalbGerade(100.0 / gesamt * verarbeitet) : 0;
}

TUebernahmeZahlen UebernehmeInLiga(std::string_view zielLiga, const std::function<void(const QString&)>& melde) {
    const LigaControlSicherung sicherung;
    const TLigaControl offen = LigaControl;
    const QString zielName = QString::fromLatin1(zielLiga.data(), static_cast<qsizetype>(zielLiga.size()));
    TUebernahmeZahlen zahlen;

    // The target's records, and the last record of each person in file order.
    WaehleLiga(zielLiga);
    const TLigaControl ziel = LigaControl;
    std::vector<TSpieler> fremde;
    const std::uint16_t gesamt =
        DurchlaufeSpielerDatei([&fremde](std::uint16_t, const TSpieler& s) { fremde.push_back(s); });
    std::string personen;  // every key, one after the other; the index looks at them in place
    std::vector<std::size_t> anfaenge;
    std::string person;
    for (const TSpieler& s : fremde) {
        anfaenge.push_back(personen.size());
        if (s.Nachname.empty()) continue;
        PersonVon(s, person);
        personen += person;
    }
    anfaenge.push_back(personen.size());
    std::unordered_map<std::string_view, std::size_t> index;
    index.reserve(fremde.size());
    for (std::size_t i = 0; i < fremde.size(); ++i) {
        if (fremde[i].Nachname.empty()) continue;
        index[std::string_view(personen).substr(anfaenge[i], anfaenge[i + 1] - anfaenge[i])] = i;
    }

    // The open league's players with the target record of the same person.
    LigaControl = offen;
    std::vector<Quelle> eigene;
    const std::uint16_t n = DurchlaufeSpielerDatei([&](std::uint16_t nummer, const TSpieler& s) {
        PersonVon(s, person);
        const auto treffer = index.find(person);
        eigene.push_back({nummer, !s.Nachname.empty(), s.Nationalitaet1, s.Nationalitaet2,
                          treffer == index.end() ? std::nullopt : std::optional<std::size_t>(treffer->second)});
    });

    std::vector<bool> geaendert(fremde.size(), false);
    // The block in which a target record was last met: of several players of one person in a
    // block only the first takes part.
    std::vector<int> zuletztImBlock(fremde.size(), 0);
    auto naechster = eigene.begin();
    for (int anfang = 1; anfang <= n; anfang += Blockgroesse) {
        if (melde) melde(UebernahmeFortschrittText(zielName, UebernahmeProzent(anfang - 1, n)));
        const int ende = std::min<int>(n, anfang + Blockgroesse - 1);
        const int block = anfang / Blockgroesse + 1;
        while (naechster != eigene.end() && naechster->nummer < anfang) ++naechster;
        // A player without surname ends the block's list.
        for (auto it = naechster; it != eigene.end() && it->nummer <= ende && it->mitNachname; ++it) {
            if (!it->ziel || zuletztImBlock[*it->ziel] == block) continue;
            zuletztImBlock[*it->ziel] = block;
            TSpieler& z = fremde[*it->ziel];
            bool neu = false;
            if (!it->nationalitaet1.empty() && z.Nationalitaet1.empty()) {
                z.Nationalitaet1 = it->nationalitaet1;
                neu = true;
            }
            if (!it->nationalitaet2.empty() && z.Nationalitaet2.empty()) {
                z.Nationalitaet2 = it->nationalitaet2;
                neu = true;
            }
            if (!neu) continue;
            ++zahlen.Updates;
            geaendert[*it->ziel] = true;
        }
    }

    std::vector<TSpieler> saetze;
    for (std::size_t i = 0; i < fremde.size(); ++i) {
        if (geaendert[i]) saetze.push_back(fremde[i]);
    }
    LigaControl = ziel;
    SchreibeSpielerUpdates(saetze);
    zahlen.Gesamt = gesamt;
    for (const TSpieler& s : fremde) zahlen.Ohne += OhneText(s.Nationalitaet1.sv()) ? 1 : 0;
    if (melde) melde(UebernahmeFortschrittText(zielName, 100));
    LigaControl = offen;
    return zahlen;
}
