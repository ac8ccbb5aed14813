#include "core/ZusammenSchreiben.h"

#include <QByteArray>
#include <vector>

#include "core/Dateipuffer.h"
#include "core/IoFehler.h"

void schreibeZusammen(RecordDatei& datei, qint64 satzgroesse, std::span<const Satzauftrag> auftraege) {
    // In memory only the first write can fail (a file opened to be read): nothing to put back.
    if (Dateipuffer::gehalten(datei.pfad())) {
        for (const Satzauftrag& a : auftraege) datei.schreibe(a.nr, a.satz);
        return;
    }
    const qint64 alteAnzahl = datei.anzahl();
    // What each place holds now; nothing for a place at or after the end.
    std::vector<QByteArray> alt;
    alt.reserve(auftraege.size());
    for (const Satzauftrag& a : auftraege) {
        QByteArray& bytes = alt.emplace_back();
        if (a.nr < alteAnzahl) {
            bytes.resize(static_cast<qsizetype>(satzgroesse));
            datei.lese(a.nr, static_cast<void*>(bytes.data()));
        }
    }
    std::size_t geschrieben = 0;
    try {
        for (; geschrieben < auftraege.size(); ++geschrieben) {
            datei.schreibe(auftraege[geschrieben].nr, auftraege[geschrieben].satz);
        }
    } catch (const IoFehler& fehler) {
        try {
            for (std::size_t i = geschrieben; i-- > 0;) {
                const void* vorher = alt[i].constData();
                if (!alt[i].isEmpty()) datei.schreibe(auftraege[i].nr, vorher);
            }
            if (datei.anzahl() > alteAnzahl) datei.kuerzen(alteAnzahl);
        } catch (const IoFehler&) {
            throw IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\rDie Datei konnte nicht wiederhergestellt "
                                                                          "werden und ist teilweise geändert."));
        }
        throw;
    }
}
