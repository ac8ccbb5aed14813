/*
 * Repeats a save with the failure moved one step further each time, until a run passes in which no
 * step fails; that run ends the loop and gives the step count. Two loops do this, one with a
 * single failing step and one in which all later steps fail too. PruefeJedenSchreibfehler builds
 * on the first: it takes the files' bytes before and after an undisturbed save and holds the
 * result of each disturbed run against both.
 */
#include "support/Schreibfehler.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#include "core/IoFehler.h"
#include "core/Schreibstoerung.h"
#include "support/TestDateien.h"

int JederSchrittScheitert(const std::function<void()>& vorbereite, const std::function<void()>& speichere,
                          const std::function<void(const Schreiblauf&)>& pruefe, int hoechstens) {
    for (int schritt = 1; schritt <= hoechstens; ++schritt) {
        vorbereite();
        Schreiblauf lauf;
        bool ausgeloest = false;
        {
            // The disturbance lives only for the save, so vorbereite and pruefe run outside it.
            // Its flag has to be read before the block ends, and is read after a caught IoFehler
            // too.
            Schreibstoerung stoerung(schritt);
            try {
                speichere();
            } catch (const IoFehler& f) {
                lauf.gescheitert = true;
                lauf.fehler = f.meldung();
            }
            ausgeloest = stoerung.Ausgeloest();
        }
        // Kept apart from gescheitert, so that pruefe can notice a failed step which the save did
        // not report by throwing.
        lauf.schritt = ausgeloest ? schritt : 0;
        SCOPED_TRACE(testing::Message() << "step " << schritt << (ausgeloest ? " failed" : " (none failed)"));
        pruefe(lauf);
        // For a save of three steps, runs 1 to 3 each fail and run 4 finds no step left, which
        // gives 3.
        if (!ausgeloest) return schritt - 1;
    }
    ADD_FAILURE() << "the save takes more than " << hoechstens << " steps";
    return hoechstens;
}

int NachJedemSchrittBeendet(const std::function<void()>& vorbereite, const std::function<void()>& speichere,
                            const std::function<void(int, const Schreiblauf&)>& pruefe, int hoechstens) {
    for (int fertig = 0; fertig <= hoechstens; ++fertig) {
        vorbereite();
        Schreiblauf lauf;
        bool ausgeloest = false;
        {
            // With fertig at 2, steps 1 and 2 go through and step 3 and all after it fail.
            Schreibstoerung stoerung(fertig + 1, EIO, Schreibstoerung::Dauer::Fortan);
            try {
                speichere();
            } catch (const IoFehler& f) {
                lauf.gescheitert = true;
                lauf.fehler = f.meldung();
            }
            ausgeloest = stoerung.Ausgeloest();
        }
        lauf.schritt = ausgeloest ? fertig + 1 : 0;
        SCOPED_TRACE(testing::Message() << "ended after " << fertig << " steps" << (ausgeloest ? "" : " (none failed)"));
        pruefe(fertig, lauf);
        if (!ausgeloest) return fertig;
    }
    ADD_FAILURE() << "the save takes more than " << hoechstens << " steps";
    return hoechstens;
}

int PruefeJedenSchreibfehler(const QStringList& dateien, const std::function<void()>& vorbereite,
                             const std::function<void()>& speichere,
                             const std::vector<Zwischenstand>& zwischenstaende, const QString& unveraendert) {
    // What each file holds: its bytes, or none when it does not exist.
    const auto stand = [&dateien] {
        std::vector<std::optional<QByteArray>> s;
        for (const QString& d : dateien) {
            s.push_back(QFile::exists(d) ? std::optional(leseDateiBytes(d)) : std::nullopt);
        }
        return s;
    };
    // Taken before vorbereite has run, so vorbereite must not change these files itself.
    const std::vector<std::optional<QByteArray>> alt = stand();
    const auto zuruecksetzen = [&] {
        for (qsizetype i = 0; i < dateien.size(); ++i) {
            const std::optional<QByteArray>& a = alt[static_cast<std::size_t>(i)];
            if (a) {
                schreibeDateiBytes(dateien[i], *a);
            } else {
                // A file created by the previous run would otherwise stay and be taken for a new
                // one.
                QFile::remove(dateien[i]);
            }
        }
        vorbereite();
    };
    zuruecksetzen();
    speichere();
    // Later runs are compared with these bytes, so the save must write the same content each time
    // it starts from the same state.
    const std::vector<std::optional<QByteArray>> neu = stand();
    return JederSchrittScheitert(zuruecksetzen, speichere, [&](const Schreiblauf& lauf) {
        EXPECT_EQ(lauf.gescheitert, lauf.schritt != 0) << lauf.fehler.toStdString();
        const std::vector<std::optional<QByteArray>> jetzt = stand();
        std::vector<bool> istNeu;
        for (std::size_t i = 0; i < jetzt.size(); ++i) {
            const bool n = jetzt[i] == neu[i];
            EXPECT_TRUE(n || jetzt[i] == alt[i]) << dateien[static_cast<qsizetype>(i)].toStdString()
                                                 << " is neither as before nor as after";
            // A file the save leaves unchanged counts as not new. If the first and third of three
            // files change and only the first was written, this gives true, false, false, and a
            // Zwischenstand must match that exactly.
            istNeu.push_back(n && neu[i] != alt[i]);
        }
        if (!lauf.gescheitert) {
            EXPECT_TRUE(jetzt == neu) << "a save that went through left a file as before";
            return;
        }
        if (std::none_of(istNeu.begin(), istNeu.end(), [](bool n) { return n; })) {
            // Nothing was written, and the error says so.
            for (const Zwischenstand& z : zwischenstaende)
                EXPECT_FALSE(lauf.fehler.contains(z.text)) << "all files as before: " << lauf.fehler.toStdString();
            EXPECT_TRUE(lauf.fehler.contains(unveraendert)) << lauf.fehler.toStdString();
            return;
        }
        const auto passt = std::find_if(zwischenstaende.begin(), zwischenstaende.end(),
                                        [&](const Zwischenstand& z) { return z.neu == istNeu; });
        // Stops here because passt is dereferenced next; it leaves only this lambda, and the
        // remaining steps still run.
        ASSERT_NE(passt, zwischenstaende.end()) << "a failed save left some files new: " << lauf.fehler.toStdString();
        EXPECT_TRUE(lauf.fehler.contains(passt->text)) << lauf.fehler.toStdString();
    });
}
