#include "players/SpielerNationalitaetUebernahme.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/PersonenDatei.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "core/TextRoutinen.h"

namespace {

constexpr int Blockgroesse = 200;

using Person = std::tuple<std::string, std::string, std::string>;

Person PersonVon(const TSpieler& s) {
    return {personendatei::gross(s.Nachname.sv()), personendatei::gross(s.Vorname.sv()), s.Geburtsdatum.str()};
}

std::vector<std::uint16_t> Nummern(int von, int bis) {
    std::vector<std::uint16_t> n;
    for (int k = von; k <= bis; ++k) n.push_back(static_cast<std::uint16_t>(k));
    return n;
}

std::uint16_t Satzanzahl() {
    std::uint16_t n = 0;
    SucheSpieler({}, {}, {}, 'A', n);
    return n;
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

    const std::uint16_t n = Satzanzahl();
    const std::map<std::uint16_t, TSpieler> eigene = LeseSpielerNachNummern(Nummern(1, n));

    WaehleLiga(zielLiga);
    const TLigaControl ziel = LigaControl;
    const std::uint16_t gesamt = Satzanzahl();
    std::map<std::uint16_t, TSpieler> fremde = LeseSpielerNachNummern(Nummern(1, gesamt));
    // The last record of each person in file order.
    std::map<Person, std::uint16_t> index;
    for (const auto& [nummer, s] : fremde) {
        if (!s.Nachname.empty()) index[PersonVon(s)] = nummer;
    }
    std::map<std::uint16_t, bool> geaendert;

    for (int anfang = 1; anfang <= n; anfang += Blockgroesse) {
        if (melde) melde(UebernahmeFortschrittText(zielName, UebernahmeProzent(anfang - 1, n)));
        const int ende = std::min<int>(n, anfang + Blockgroesse - 1);
        // The block's players; of several of one person only the first takes part, and a player
        // without surname ends the block's list.
        std::map<Person, const TSpieler*> block;
        for (auto it = eigene.lower_bound(static_cast<std::uint16_t>(anfang));
             it != eigene.end() && it->first <= ende; ++it) {
            if (it->second.Nachname.empty()) break;
            block.try_emplace(PersonVon(it->second), &it->second);
        }
        for (const auto& [person, quelle] : block) {
            const auto treffer = index.find(person);
            if (treffer == index.end()) continue;
            TSpieler& z = fremde[treffer->second];
            bool neu = false;
            if (!quelle->Nationalitaet1.empty() && z.Nationalitaet1.empty()) {
                z.Nationalitaet1 = quelle->Nationalitaet1;
                neu = true;
            }
            if (!quelle->Nationalitaet2.empty() && z.Nationalitaet2.empty()) {
                z.Nationalitaet2 = quelle->Nationalitaet2;
                neu = true;
            }
            if (!neu) continue;
            ++zahlen.Updates;
            geaendert[treffer->second] = true;
        }
    }

    std::vector<TSpieler> saetze;
    for (const auto& [nummer, ja] : geaendert) saetze.push_back(fremde[nummer]);
    LigaControl = ziel;
    SchreibeSpielerUpdates(saetze);
    zahlen.Gesamt = gesamt;
    for (const auto& [nummer, s] : fremde) zahlen.Ohne += s.Nationalitaet1.q().trimmed().isEmpty() ? 1 : 0;
    if (melde) melde(UebernahmeFortschrittText(zielName, 100));
    LigaControl = offen;
    return zahlen;
}
