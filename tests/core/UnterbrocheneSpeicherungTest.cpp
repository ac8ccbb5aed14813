// A save that is killed halfway leaves the old or the new file, never none. Each save runs in
// a child process that the kernel kills (through a seccomp filter) at the first system call
// of one kind: flushing the temporary file to disk, or renaming it over the old file.

#include <QDir>
#include <QFile>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/LigaDat.h"
#include "core/MannschaftDatei.h"
#include "core/KaderDatei.h"
#include "core/SaisonDateien.h"
#include "core/TBonuspunkteClass.h"
#include "core/TKaderEintrag.h"
#include "core/TNationaleChampionClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TUEFA_WettbewerbClass.h"
#include "core/TVerwarnungenVereinClass.h"
#include "LigaTestdaten.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

enum class Haltepunkt { Keiner, Fsync, Umbenennen };

// Callers must not pass Keiner: it would fall through to the rename numbers.
// speichereImKindprozess checks for it first and installs no filter then.
std::vector<unsigned> systemaufrufe(Haltepunkt h) {
    if (h == Haltepunkt::Fsync) return {__NR_fsync, __NR_fdatasync};
    std::vector<unsigned> nr{__NR_renameat, __NR_renameat2};
#ifdef __NR_rename
    // Not every architecture has a plain rename call, so its number is added only where the kernel
    // headers define it.
    nr.push_back(__NR_rename);
#endif
    return nr;
}

// Kills this process at the first of the given system calls; false when the filter cannot be
// installed.
bool toeteBei(const std::vector<unsigned>& aufrufe) {
    // Loads the number of the system call, which every comparison below then tests.
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (unsigned nr : aufrufe) {
        // On a match the jump goes on to the kill statement right behind it, otherwise it skips
        // that one statement. Two numbers thus give a filter of 1 + 2 * 2 + 1 = 6 statements.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, nr, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    }
    // Everything else must pass, so that the save runs undisturbed up to the chosen call.
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog programm{static_cast<unsigned short>(filter.size()), filter.data()};
    // Without the no-new-privileges flag the kernel refuses a filter from an unprivileged process,
    // so it has to be set first.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programm) == 0;
}

// Getoetet means killed by the filter, Gespeichert that the save returned without an exception,
// and OhneFilter that the filter could not be installed.
enum class Ende { Getoetet, Gespeichert, Fehler, OhneFilter };

// The child works on a copy of the parent's memory. It sees what neuerStand prepared, but its own
// changes vanish with it, so each run of the same save starts from the same state.
Ende speichereImKindprozess(const std::function<void()>& speichern, Haltepunkt h) {
    const pid_t kind = fork();
    if (kind == 0) {
        // Exit code 77 is kept apart from 1, a save that threw, so the test can skip instead of
        // fail. _exit leaves without running the exit handlers or flushing the output buffers
        // copied from the parent.
        if (h != Haltepunkt::Keiner && !toeteBei(systemaufrufe(h))) _exit(77);
        try {
            speichern();
        } catch (...) {
            // An exception must not get out of the child, or a second copy of the test runner
            // would carry on with the remaining tests.
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    // A failed fork has to be caught before waitpid, which would take -1 as "any child".
    if (kind < 0 || waitpid(kind, &status, 0) != kind) return Ende::Fehler;
    // A process killed by a seccomp filter is reported as ended by SIGSYS. Any other signal is a
    // crash of the save itself.
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGSYS ? Ende::Getoetet : Ende::Fehler;
    if (WEXITSTATUS(status) == 77) return Ende::OhneFilter;
    return WEXITSTATUS(status) == 0 ? Ende::Gespeichert : Ende::Fehler;
}

struct Speicherung {
    const char* datei;
    const char* tmp;
    // Runs in the parent, once for each entry and after the old file is written, because some
    // entries load that file first.
    std::function<void()> neuerStand;  // changes memory so that the save writes new bytes
    // Runs only in child processes, up to five times for each entry: once for the reference bytes,
    // then a killed and a complete save for each of the two stops.
    std::function<void()> speichern;
};

class UnterbrocheneSpeicherung : public MitProgrammverzeichnis {};

TEST_F(UnterbrocheneSpeicherung, LeavesTheOldOrTheNewFileNeverNone) {
    LigaControl.DatenPfad = BasisPfad;
    LigaControl.StammPfad = BasisPfad;
    LigaControl.StammExt = "001";
    const QByteArray alterIndex = kopfSatz() + ligaSatz({.name = "Liga", .ext = "001"});
    const QByteArray alteVereine = mannschaftSatz(1, "Alt");
    const QByteArray alteSaison = saisonSatz("001", "2003/04", 34).bytes();

    // The entries run in this order in one process, so what neuerStand leaves in the global data
    // is still there for the entries after it.
    const Speicherung speicherungen[] = {
        {"LIGA.DAT", "LIGA.TMP",
         [] {
             ASSERT_TRUE(LadeLigaDat());
             LigaListe[1].LigaName = "Neue Liga";
         },
         [] { SpeichereLigaDat(); }},
        {"Mannschaft.001", "Mannschaft.TMP",
         [] {
             ASSERT_EQ(LadeMannschaften(), 1);
             Mannschaften[2] = ByteBuilder(120).u16(0, 2).pstr(2, 30, "Neu").als<TMannschaft>();
         },
         [] { SpeichereMannschaften(); }},
        {"2003-04C.001", "2003-04C.TMP",
         [] {
             ASSERT_TRUE(LadeSaisonDaten("2003/04", "001", BasisPfad));
             SaisonDaten.AnzahlVereine = 20;
         },
         [] { SpeichereSaisonDaten(); }},
        {"2003-04E.001", "2003-04E.TMP",
         [] {
             SaisonDaten.AnzahlSpieltage = 34;
             ASSERT_EQ(LadeSpieltage("2003/04", "001", BasisPfad), 1);
             Spieltage[1].Paarungen[1].HeimTore = 5;
         },
         [] { SpeichereSpieltage(); }},
        {"2003-04N.001", "2003-04N.TMP",
         [] {
             LadeKader("2003/04", "001", BasisPfad);
             // A second entry with another number gives the save bytes that the old file does not
             // have.
             Kader[2] = Kader[1];
             Kader[2].SpielerNummer = 9;
         },
         [] { SpeichereKader(); }},
        {"2003-04G.001", "2003-04G.TMP",
         [] { Sportgericht.Oeffnen("2003/04", "001", BasisPfad); },
         [] {
             TUrteil u = TSportgericht::LeererEintrag();
             u.Urteilsart = 1;
             u.Spieltag = 9;
             u.Verein1 = 2;
             Sportgericht.Hinzufuegen(u);
         }},
        {"2003-04B.001", "2003-04B.TMP", [] {},
         [] {
             // The object is created in the child, so the parent keeps nothing of the added entry
             // and neuerStand has nothing to do.
             TBonuspunkte bonus("2003/04", "001", BasisPfad);
             bonus.Hinzufuegen({.Spieltag = 4, .reserviert = 0, .SpielNummer = 30, .HeimVerein = 1,
                                .GastVerein = 2, .BonusHeim = 3, .BonusGast = -2});
         }},
        {"2003-04V.001", "2003-04V.TMP", [] {},
         [] {
             TVerwarnungenVerein verwarnungen("2003/04", "001", BasisPfad);
             TVereinsVerwarnung v{};
             v.Spieltag = 5;
             v.SpielNummer = 41;
             v.HeimVerein = 1;
             v.GastVerein = 2;
             v.GelbHeim = 6;
             verwarnungen.Hinzufuegen(v);
         }},
        {"2003-04U.001", "2003-04U.TMP", [] {},
         [] {
             TUEFA_Wettbewerb wettbewerbe("2003/04", "001", BasisPfad);
             TWettbewerbsAnzeige a;
             a.Verein = 2;
             a.VereinsLigaExt = QStringLiteral("001");
             a.Wettbewerb = QStringLiteral("UEFA Pokal");
             a.Runde = QStringLiteral("1. Runde");
             wettbewerbe.Hinzufuegen(a);
         }},
        {"Champion.001", "Champion.tmp", [] {},
         [] {
             TNationaleChampion champion("001", BasisPfad);
             TChampionEintrag titel = champion.LeererEintrag();
             titel.Titelart = 'M';
             titel.Jahr = "1999";
             titel.Verein = 1;
             champion.Hinzufuegen(titel);
         }},
    };
    const QByteArray altesUrteil = ByteBuilder(250).u8(0, 1).u8(1, 3).u16(2, 1).bytes();
    const QByteArray alterBonus = ByteBuilder(10).u8(0, 1).u16(2, 1).u16(4, 1).u16(6, 2).u8(8, 1).bytes();
    const QByteArray alterTitel = ByteBuilder(208).ch(0, 'S').ch(1, 'P').pstr(3, 4, "1990").u16(8, 1).bytes();
    // Matched to speicherungen by index: both lists need the same order and length, here ten. A
    // new save needs its old bytes at the same position.
    const QByteArray alt[] = {alterIndex,
                              alteVereine,
                              alteSaison,
                              spieltagSatz(1, "01082003", {{1, 1, 2, 1, 0, "01082003", 1}}),
                              ByteBuilder(70).ch(0, 'A').u16(2, 1).u16(4, 7).bytes(),
                              altesUrteil,
                              alterBonus,
                              ByteBuilder(14).u8(0, 1).u16(2, 1).u16(4, 1).u16(6, 2).u8(8, 1).bytes(),
                              ByteBuilder(10).u16(0, 1).pstr(2, 3, "001").u8(6, 1).u8(7, 1).bytes(),
                              alterTitel};

    for (std::size_t s = 0; s < std::size(speicherungen); ++s) {
        const Speicherung& sp = speicherungen[s];
        const QString ziel = basis(QString::fromLatin1(sp.datei));
        const QString tmpDatei = basis(QString::fromLatin1(sp.tmp));
        schreibeDateiBytes(ziel, alt[s]);
        sp.neuerStand();
        // A save without a kill supplies the reference bytes for the checks below.
        const Ende erstesMal = speichereImKindprozess(sp.speichern, Haltepunkt::Keiner);
        ASSERT_EQ(erstesMal, Ende::Gespeichert) << sp.datei;
        const QByteArray neu = leseDateiBytes(ziel);
        // If old and new bytes were equal, the comparisons after a kill could not tell which of
        // the two files was left.
        ASSERT_NE(neu, alt[s]) << sp.datei;

        for (Haltepunkt h : {Haltepunkt::Fsync, Haltepunkt::Umbenennen}) {
            SCOPED_TRACE(std::string(sp.datei) + (h == Haltepunkt::Fsync ? " at fsync" : " at rename"));
            // The run before has left the new bytes in place, so the old ones are put back for
            // each stop.
            schreibeDateiBytes(ziel, alt[s]);
            const Ende ende = speichereImKindprozess(sp.speichern, h);
            // Ends the whole test, not just this entry, since no later stop could be tested
            // either.
            if (ende == Ende::OhneFilter) GTEST_SKIP() << "seccomp filters are not available here";
            // Also shows that the save makes the call at all: without an fsync the child would
            // finish and return Gespeichert.
            ASSERT_EQ(ende, Ende::Getoetet);
            // The filter kills before the call is carried out, so even at the rename the old file
            // is still in place.
            EXPECT_EQ(leseDateiBytes(ziel), alt[s]);
            // Killed between writing the temporary file and renaming it: the new bytes wait
            // beside the old file.
            if (h == Haltepunkt::Umbenennen) {
                // This also pins the name of the temporary file. With a wrong name in the table,
                // the check below that it is gone would pass without testing anything.
                EXPECT_EQ(leseDateiBytes(tmpDatei), neu);
            }

            // The next save clears the leftover and replaces the file.
            ASSERT_EQ(speichereImKindprozess(sp.speichern, Haltepunkt::Keiner), Ende::Gespeichert);
            // The parent's memory has not changed since the first run, so the repeated save must
            // give the same bytes.
            EXPECT_EQ(leseDateiBytes(ziel), neu);
            EXPECT_FALSE(QFile::exists(tmpDatei));
        }
    }
}

}  // namespace
