/*
 * Copies chosen coaches from another league's coach file into that of the own league, and keeps
 * the list they are gathered in. UebernehmeTrainer first plans everything in memory: it skips
 * coaches already present, reads the records from the other league, hands out new numbers and
 * translates clubs by name. Only then does it write, coach by coach. The file routines work on the
 * global LigaControl and Mannschaften, so small guard objects switch these between the leagues and
 * put them back even when an exception is thrown.
 */
#include "coaches/TrainerUebernahme.h"

#include <limits>
#include <optional>

#include "coaches/TrainerAuswahl.h"
#include "coaches/TrainerdatenAendern.h"
#include "core/BildLookups.h"
#include "core/Dateinamen.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Pfade.h"
#include "core/TMannschaft.h"
#include "core/TSeparateDatenClass.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"
#include "players/SpielerUebernahme.h"

namespace {

constexpr int MaxZeilenImText = 70;
constexpr int MaxVereinsname = 40;

// Sets the availability flag of the user's picture store for the other league while it lives
// and gives the flag its value back on every way out.
class ZusatzInfoFlagge {
public:
    // The old value is saved before anything else. The flag is only ever raised here: when the
    // other league has no such file, it keeps the value of the own league.
    explicit ZusatzInfoFlagge(const TLigaControl& quelle) : alt_(DatenVerfuegbarkeit[VerfuegbarZusatzInfo]) {
        const QString name = Stammdateiname("ZusatzInfo", quelle.StammExt.sv());
        const std::optional<QString> datei = pfad::dateiIn(quelle.StammPfad, name);
        if (datei && pfad::istDatei(*datei)) DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = 1;
    }
    ~ZusatzInfoFlagge() { DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = alt_; }
    ZusatzInfoFlagge(const ZusatzInfoFlagge&) = delete;
    ZusatzInfoFlagge& operator=(const ZusatzInfoFlagge&) = delete;

private:
    std::uint8_t alt_;
};

// Makes `ziel` the current context and keeps the clubs in memory, both given back on every way
// out; meanwhile Mannschaften holds the clubs of the own league.
class ZielSchritt {
public:
    // The clubs in memory are saved before they are cleared; LadeMannschaften can then fill the
    // list for the own league without losing what the caller had loaded.
    explicit ZielSchritt(const TLigaControl& ziel) : ziel_(ziel) {
        LigaControl = ziel_;
        SichereMannschaften();
        ClearMannschaften();
    }
    ~ZielSchritt() {
        StelleMannschaftenWiederHer();
        LigaControl = ziel_;
    }
    ZielSchritt(const ZielSchritt&) = delete;
    ZielSchritt& operator=(const ZielSchritt&) = delete;

private:
    // Held by reference and read again in the destructor, so the context passed in must outlive
    // this object.
    const TLigaControl& ziel_;
};

// One coach as he is written: his three records, and the picture reference he gets.
struct Geplant {
    TTrainer trainer{};
    TTrainerStationen stationen{};
    TTrainerErfolge erfolge{};
    QString bildReferenz;  // empty: none
};

std::uint16_t naechste(qint64 nummer, const TLigaControl& ziel) {
    // Numbers are 16 bits wide: 65535 is still handed out, 65536 throws. The calls all happen
    // while planning, before the first write, which is what makes the message's statement that
    // nothing was written true.
    if (nummer > std::numeric_limits<std::uint16_t>::max()) {
        throw IoFehler(ziel.StammPfad, QStringLiteral("Die Trainerdatei hat keinen Platz für weitere Trainer. "
                                                      "Es wurde nichts geschrieben."));
    }
    return static_cast<std::uint16_t>(nummer);
}

// The coach's three records in the other league; none when his number is not found there.
struct QuellTrainer {
    TTrainer trainer{};
    std::optional<TTrainerStationen> stationen;
    std::optional<TTrainerErfolge> erfolge;
};

std::optional<QuellTrainer> LadeQuellTrainer(std::uint16_t nummer, const TLigaControl& quelle) {
    // Restores the own league's context on each return, including the one for a number not found.
    // Without it the next search for duplicates would run in the other league's file.
    const LigaControlSicherung sicherung;
    LigaControl = quelle;
    const std::optional<TTrainerSaetze> saetze = LeseTrainerSaetze(nummer);
    if (!saetze) return std::nullopt;
    const TTrainerStationen& s = saetze->stationen;
    const TTrainerErfolge& e = saetze->erfolge;
    QuellTrainer q;
    q.trainer = saetze->trainer;
    // A record of the chain is his only when it is of its kind and carries his number.
    if (s.Datensatzart == 'S' && s.TrainerNummer == nummer) {
        q.stationen = s;
        // The achievements hang on the station record, so they count only when that record was
        // accepted and names exactly this record number. A stale link would otherwise bring in
        // another coach's achievements.
        if (s.ErfolgeSatz != 0 && e.Datensatzart == 'E' && e.TrainerNummer == nummer && e.Satznummer == s.ErfolgeSatz) {
            q.erfolge = e;
        }
    }
    return q;
}

// The club of the other league by name in the own league (Mannschaften); 0 when none. A station
// held now goes only to a club that carries the name now: a club of the own league that once
// had it (under its former number) is another club, with coaches of its own.
std::uint16_t UebersetzeVerein(std::uint16_t verein, const TLigaControl& quelle, bool nurAktuell = false) {
    if (verein == 0) return 0;
    // Club numbers belong to one league's file, so the name is the only bridge: the number is
    // looked up to a name there and the name to a number here.
    const QString name = VereinsNameInLiga(verein, quelle.LigaName.sv()).left(MaxVereinsname);
    if (name.trimmed().isEmpty()) return 0;
    if (!nurAktuell) return VereinsNummerVonName(name);
    const QString gesucht = Suchschluessel(name);
    for (const TMannschaft& m : Mannschaften) {
        // Compares search keys instead of the raw names, and passes over entries without a number
        // and clubs that are not current.
        if (m.VereinsNummer != 0 && IstAktuellerVerein(Mannschaften, m) && Suchschluessel(m.Name.q()) == gesucht) return m.VereinsNummer;
    }
    return 0;
}

bool gleichePerson(const TTrainer& a, const TTrainer& b) {
    // The coach's number is left out on purpose, since each league numbers its coaches for itself.
    // All three fields must be equal; a different birth date makes another person.
    return a.Nachname == b.Nachname && a.Vorname == b.Vorname && a.Geburtsdatum == b.Geburtsdatum;
}

// Whether the own file holds the coach, or this take-over already writes him: the other league
// may hold one person under two numbers, and both may be chosen.
bool SchonVorhanden(const TTrainer& kandidat, const std::vector<Geplant>& plan, const TLigaControl& ziel,
                    const std::function<void(const QString&)>& hinweis) {
    // Results of the query start at index 1; element 0 is only a placeholder.
    std::vector<TTrainer> t(1);
    std::vector<TTrainerStationen> s;
    std::vector<TTrainerErfolge> e;
    std::uint16_t anzahl = 0;
    // Searches the league LigaControl points to, so it needs ZielSchritt to be in force. The
    // surname only narrows the search, gleichePerson decides.
    TrainerAbfrage(kandidat.Nachname.q(), "SearchName", anzahl, t, s, e);
    int gefunden = 0;
    for (std::size_t i = 1; i <= anzahl; ++i) {
        if (gleichePerson(t[i], kandidat)) ++gefunden;
    }
    for (const Geplant& g : plan) {
        if (gleichePerson(g.trainer, kandidat)) ++gefunden;
    }
    // One notice for each match, so a coach found twice is reported twice; with an empty `hinweis`
    // the coach is passed over silently.
    for (int i = 0; i < gefunden && hinweis; ++i)
        hinweis(TrainerVorhandenText(TrainerAuswahlZeile(kandidat), ziel.LigaName.q()));
    return gefunden > 0;
}

}  // namespace

bool TrainerUebernahmeListe::Fuege(const TTrainer& trainer) {
    for (const TTrainer& t : eintraege_) {
        // The coach number is enough here as long as the list holds coaches of a single league.
        if (t.TrainerNummer == trainer.TrainerNummer) return false;
    }
    eintraege_.push_back(trainer);
    SortiereNachName(eintraege_);
    return true;
}

bool TrainerUebernahmeListe::Entferne(int zeile) {
    if (zeile < 0 || zeile >= Anzahl()) return false;
    // The last entry fills the gap and the sort afterwards restores the order, so the line numbers
    // shown before the call no longer hold.
    eintraege_[static_cast<std::size_t>(zeile)] = eintraege_.back();
    eintraege_.pop_back();
    SortiereNachName(eintraege_);
    return true;
}

QStringList TrainerUebernahmeListe::Zeilen() const {
    QStringList zeilen;
    for (const TTrainer& t : eintraege_) {
        if (t.TrainerNummer != 0) zeilen << TrainerAuswahlZeile(t);
    }
    return zeilen;
}

QString TrainerZweimalText(const QString& zeile) {
    return QStringLiteral("Der Trainer ") + zeile.left(MaxZeilenImText) +
           QStringLiteral("\rkann nicht zweimal ausgewählt werden.");
}

QString TrainerEntferntText(const QString& zeile) {
    return QStringLiteral("Der Trainer ") + zeile + QStringLiteral("\rwurde aus der Übernahmeliste entfernt !");
}

QString TrainerVorhandenText(const QString& zeile, const QString& eigeneLiga) {
    return QStringLiteral("Der Trainer ") + zeile.left(MaxZeilenImText) +
           QStringLiteral("\rist bereits in der Trainer Datenbank der\r") + eigeneLiga + QStringLiteral(" vorhanden.");
}

QString TrainerAufgenommenText(const QString& eigeneLiga) {
    return QStringLiteral("Die ausgewählten Trainer wurden in die Trainerdatenbank \rder ") + eigeneLiga +
           QStringLiteral(" aufgenommen.");
}

TLigaControl TrainerQuellKontext(const TLiga& liga) {
    TLigaControl lc;
    // Clears the context first, so that fields not set below don't carry stray values.
    ClearLigaControl(lc);
    lc.LigaName = liga.LigaName;
    lc.LigaExt = liga.LigaExt;
    lc.DatenPfad = VonZPfad(liga.DatenPfad.q());
    lc.StammExt = liga.StammExt;
    // Master data and season data of the other league share one folder here; DatenPfad must
    // therefore be converted before this line.
    lc.StammPfad = lc.DatenPfad;
    lc.TrainerBilderPfad = VonZPfad(liga.TrainerBilderPfad.q());
    lc.FlaggenBitmap = LigaFlaggenDatei(liga.LigaName.sv());
    return lc;
}

int OffeneStation(const TTrainerStationen& stationen) {
    for (int i = 1; i <= 35; ++i) {
        const TTrainerStation& st = stationen.Stationen[i];
        // A start without an end means the coach still holds the post. The first such slot wins:
        // with slot 1 ended and slots 2 and 4 open the result is 2. A slot without a start is
        // never open, and 0 means none, which callers use as false.
        if (!st.Beginn.empty() && st.Ende.empty()) return i;
    }
    return 0;
}

int UebernehmeTrainer(std::span<const TTrainer> auswahl, const TLigaControl& ziel, const TLigaControl& quelle,
                      const std::function<void(const QString&)>& hinweis) {
    // Declared first and so destroyed last: the flag covers the picture lookup as well as the
    // writing.
    const ZusatzInfoFlagge flagge(quelle);

    // The picture names completed from the other league's stores.
    std::vector<TTrainer> kopien(auswahl.begin(), auswahl.end());
    {
        const LigaControlSicherung sicherung;
        LigaControl = quelle;
        TrainerBilderSetzen(kopien);
    }

    // From here on the own league is the context. Its clubs must be loaded before the loop,
    // because UebersetzeVerein looks names up in Mannschaften.
    const ZielSchritt schritt(ziel);
    LadeMannschaften();
    std::vector<TTrainer> t(1);
    std::vector<TTrainerStationen> s;
    std::vector<TTrainerErfolge> e;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "Anzahl", anzahl, t, s, e);
    // With a count of 100 the first coach gets record 100 and number 101, his stations record 101
    // and his achievements, if he has any, record 102. The next coach then gets number 102 and
    // record 103, or record 102 if the first had no achievements.
    qint64 naechsterSatz = anzahl;
    qint64 naechsteNummer = anzahl;

    std::vector<Geplant> plan;
    for (std::size_t k = 0; k < auswahl.size(); ++k) {
        const TTrainer& gewaehlt = auswahl[k];
        if (SchonVorhanden(gewaehlt, plan, ziel, hinweis)) continue;
        const std::optional<QuellTrainer> q = LadeQuellTrainer(gewaehlt.TrainerNummer, quelle);
        // Skipped before a number is handed out, so a coach who is not found leaves no gap in the
        // numbering.
        if (!q) continue;

        Geplant g;
        const std::uint16_t satz = naechste(naechsterSatz, ziel);
        const std::uint16_t nummer = naechste(++naechsteNummer, ziel);
        g.trainer = q->trainer;
        g.trainer.TrainerNummer = nummer;
        g.trainer.Satznummer = satz;
        g.trainer.Spiele = 0;
        g.trainer.StationenSatz = naechste(satz + 1, ziel);
        g.stationen.Datensatzart = 'S';
        g.stationen.TrainerNummer = nummer;
        g.stationen.Satznummer = g.trainer.StationenSatz;
        naechsterSatz = satz + 2;
        if (q->stationen) {
            // Of his stations only the open one is taken over, into slot 1, and only if its club
            // is a current club of the own league; otherwise the new stations record stays empty.
            if (const int offen = OffeneStation(*q->stationen)) {
                const TTrainerStation& alt = q->stationen->Stationen[offen];
                if (const std::uint16_t verein = UebersetzeVerein(alt.VereinsNummer, quelle, true)) {
                    TTrainerStation& neu = g.stationen.Stationen[1];
                    neu = alt;
                    neu.VereinsNummer = verein;
                    // The matches stay with the league in which they were played.
                    neu.Siege = 0;
                    neu.Unentschieden = 0;
                    neu.Niederlagen = 0;
                }
            }
        }
        if (q->erfolge) {
            g.erfolge = *q->erfolge;
            g.erfolge.Satznummer = naechste(naechsterSatz, ziel);
            g.erfolge.TrainerNummer = nummer;
            // Former names count here, unlike for the open station, since an achievement may lie
            // in the past. A club unknown to the own league becomes 0.
            for (TTrainerErfolg& erfolg : g.erfolge.Erfolge) erfolg.VereinsNummer = UebersetzeVerein(erfolg.VereinsNummer, quelle);
            g.stationen.ErfolgeSatz = g.erfolge.Satznummer;
            naechsterSatz = g.erfolge.Satznummer + 1;
        }
        const TTrainer& vervollstaendigt = kopien[k];
        // A reference is needed only when the completion gave a picture name that differs from the
        // coach's own record. The birth dates must agree too, so that the picture is not attached
        // to a different person.
        if (!(vervollstaendigt.Bild == q->trainer.Bild) && vervollstaendigt.Geburtsdatum == q->trainer.Geburtsdatum) {
            g.bildReferenz = vervollstaendigt.Bild.q();
        }
        plan.push_back(g);
    }

    if (plan.empty()) return 0;
    GespeichertOderFehler(pfad::verzeichnis(ziel.StammPfad).has_value(), ziel.StammPfad);
    QStringList geschrieben;
    QString ohneBild;
    try {
        // Written in the order of the plan, because the record numbers were reserved in that
        // order.
        for (const Geplant& g : plan) {
            SchreibeTrainer("Neu", 0, g.trainer, g.stationen, g.erfolge);
            // Noted only after the records are written, so the error text below lists just the
            // coaches who are really in the file.
            geschrieben << TrainerListenZeile(TrainerKurz(g.trainer));
            if (!g.bildReferenz.isEmpty()) {
                // Set before the picture is stored and cleared after it. If storing throws, it
                // names the coach who was saved but is still without his picture.
                ohneBild = geschrieben.back();
                TSeparateDaten(ziel.StammPfad, ziel.StammExt.sv()).SetzeTrainerBild(g.trainer.TrainerNummer,
                                                                                   ziel.StammExt.sv(), g.bildReferenz);
                ohneBild.clear();
            }
        }
    } catch (const IoFehler& fehler) {
        // Keeps the file and reason of the first error and adds how far the take-over got. Coaches
        // already written stay; when chosen again, they are recognised by SchonVorhanden and
        // skipped.
        throw IoFehler(fehler.datei(),
                       fehler.grund() + QStringLiteral("\r") +
                           UebernahmeAbgebrochenText(geschrieben, ohneBild, QStringLiteral("Übernommen wurden"),
                                                     QStringLiteral("Wählen Sie die übrigen Trainer noch einmal aus, "
                                                                    "um die Übernahme zu vollenden.")));
    }
    return static_cast<int>(geschrieben.size());
}
