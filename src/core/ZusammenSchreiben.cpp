/*
 * Writes a group of records so that a failed write can be followed by putting the old bytes back.
 * schreibeZusammen serves one file and reads the old bytes of every order before its first write.
 * Schreibfolge only collects steps in setze and kuerze; its schreibe then runs them in that order
 * and reads each record just before replacing it. Files held in memory by Dateipuffer take part
 * without old bytes being kept for them.
 */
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
    // Counts the finished writes, so it is also the index of the order that failed. If the third
    // write throws, it is 2 and the loop below restores orders 1 and 0; the failed one needs
    // nothing, since RecordDatei::schreibe leaves the file as before.
    std::size_t geschrieben = 0;
    try {
        for (; geschrieben < auftraege.size(); ++geschrieben) {
            datei.schreibe(auftraege[geschrieben].nr, auftraege[geschrieben].satz);
        }
    } catch (const IoFehler& fehler) {
        try {
            for (std::size_t i = geschrieben; i-- > 0;) {
                const void* vorher = alt[i].constData();
                // Empty bytes mark a record that was appended. It has no old content to restore
                // and goes when the file is cut below.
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

// Copies the record's bytes, so the caller may reuse its buffer at once. The file is kept only as
// a pointer.
void Schreibfolge::setze(RecordDatei& datei, qint64 satzgroesse, qint64 nr, const void* satz) {
    schritte_.push_back(
        {&datei, satzgroesse, nr, false, QByteArray(static_cast<const char*>(satz), static_cast<qsizetype>(satzgroesse))});
}

// A cutting step uses nr for the number of records to keep and carries no bytes.
void Schreibfolge::kuerze(RecordDatei& datei, qint64 satzgroesse, qint64 saetze) {
    schritte_.push_back({&datei, satzgroesse, saetze, true, {}});
}

void Schreibfolge::schreibe() {
    // What a record written held before, to be put back: none for a place at or after the end.
    struct Vorher {
        const Schritt* schritt;
        QByteArray bytes;
    };
    std::vector<Vorher> geschrieben;
    // Each file with the number of records it held before the first step.
    std::vector<std::pair<RecordDatei*, qint64>> laengen;
    const auto merkeLaenge = [&laengen](RecordDatei& datei, qint64 satzgroesse) {
        // Only the first step on a file notes its length; a later one would count records this
        // save has already appended.
        for (const auto& [d, n] : laengen) {
            if (d == &datei) return;
        }
        laengen.emplace_back(&datei, datei.groesse() / satzgroesse);
    };
    QByteArray jetzt;
    try {
        for (const Schritt& s : schritte_) {
            merkeLaenge(*s.datei, s.satzgroesse);
            if (s.kuerzen) {
                if (s.datei->anzahl() > s.nr) s.datei->kuerzen(s.nr);
                continue;
            }
            // The buffer is reused for each step. A copy kept in geschrieben shares its bytes
            // until data() is called here again, which detaches the buffer and leaves the kept
            // copy unchanged.
            jetzt.resize(static_cast<qsizetype>(s.satzgroesse));
            const bool da = s.datei->lese(s.nr, static_cast<void*>(jetzt.data()));
            if (da && jetzt == s.bytes) continue;
            // In memory nothing but the first write can fail: nothing to put back.
            const bool gehalten = Dateipuffer::gehalten(s.datei->pfad()) != nullptr;
            // Noted before the write, so the record whose write fails is among those put back.
            if (!gehalten) geschrieben.push_back({&s, da ? jetzt : QByteArray()});
            s.datei->schreibe(s.nr, static_cast<const void*>(s.bytes.constData()));
        }
    } catch (const IoFehler& fehler) {
        try {
            // Newest first matters when a place is written twice: the second entry holds the bytes
            // of the first write, and only the older entry, restored last, holds the original
            // ones.
            for (auto it = geschrieben.rbegin(); it != geschrieben.rend(); ++it) {
                if (!it->bytes.isEmpty()) {
                    it->schritt->datei->schreibe(it->schritt->nr, static_cast<const void*>(it->bytes.constData()));
                }
            }
            // Removes appended records: with 10 records before and one appended at place 10, the
            // count of 11 is cut back to 10.
            for (const auto& [datei, saetze] : laengen) {
                if (Dateipuffer::gehalten(datei->pfad()) == nullptr && datei->anzahl() > saetze) datei->kuerzen(saetze);
            }
        } catch (const IoFehler&) {
            throw IoFehler(fehler.datei(), fehler.grund() + QStringLiteral("\rDie Datei konnte nicht wiederhergestellt "
                                                                          "werden und ist teilweise geändert."));
        }
        throw;
    }
}
