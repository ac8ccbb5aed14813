/*
 * Writes an invented football league to disk through the core routines and returns a description
 * of what it wrote. The constructor checks the options; erzeuge then enters the league in
 * LIGA.DAT, selects it and writes clubs, persons and seasons in that order, with daten_ collecting
 * what later steps need. The work goes through global records such as LigaListe, LigaControl and
 * Mannschaften, so the order of steps and the league selected at each moment matter. For the split
 * season 1991/92, a nested generator per round reuses the finished league's clubs and persons.
 */
#include "support/TestLigaGenerator.h"

namespace testliga {

// The random streams all derive from the one seed, so equal options repeat the same draws, and a
// draw taken from one stream does not shift the numbers of another. The options are checked before
// a file is touched; a bad one throws out of the constructor.
Generator::Generator(const QString& verzeichnis, const TestLiga::Optionen& o)
    : o_(o), zufall_(o.seed), extra_(o.seed ^ 0x5851F42D4C957F2Dull), karriere_(o.seed ^ 0x2545F4914F6CDD1Dull),
      trainerKarriere_(o.seed ^ 0x2545F4914F6CDD1Dull), elfmeter_(o.seed ^ 0x9FB21C651E98DF25ull),
      relegation_(o.seed ^ 0xD6E8FEB86659FD93ull), europa_(o.seed ^ 0xA0761D6478BD642Full) {
    pruefeOptionen();
    daten_.programmPfad = pfad(verzeichnis);
    daten_.ligaName = o.ligaName;
    daten_.ligaExt = o.ligaExt;
}

// The index entry has to exist before WaehleLiga can select the league by name, and clubs and
// persons have to exist before the seasons that refer to them. Call it once per generator, since
// daten_ is only ever added to.
TestLiga::Daten Generator::erzeuge() {
    schreibeLigaIndex();
    WaehleLiga(o_.ligaName);
    daten_.datenPfad = LigaControl.DatenPfad;
    // A detour: the other league is selected just to read its data directory, then this league is
    // selected again, because the writers below work on the selected league.
    if (o_.relegationMitDetails) {
        WaehleLigaNachExt(o_.relegationGegen);
        relegationsPfad_ = LigaControl.DatenPfad;
        WaehleLiga(o_.ligaName);
    }
    schreibeVereine();
    schreibeSpieler();
    schreibeSchiedsrichter();
    schreibeTrainer();
    // Coach careers are planned before the seasons, so that matches can be credited to the
    // stations while they are written, and saved only afterwards, when those records are final.
    if (o_.trainerKarrieren) planeKarrieren();
    for (int s = 0; s < o_.saisons; ++s) schreibeSaison(s);
    if (o_.karrieren) schreibeGeloeschteSpieler();
    if (o_.meister) schreibeTitel();
    if (o_.trainerKarrieren) schreibeKarrieren();
    if (o_.europapokal) schreibeEuropapokal();
    SchliesseSaison();
    // Listed before the rounds are written: they share this directory, and their files belong in
    // their own lists.
    sammleDateien();
    // Comes last because a round copies from the finished daten_ and its generator selects another
    // league in the global state.
    schreibeRunden();
    return daten_;
}

// Writes no club, player, coach or referee files: the round is linked to the league of `basis`, so
// their numbers are copied from there and just one season is written. Expects that league to be in
// the index already.
TestLiga::Daten Generator::erzeugeRunde(const TestLiga::Daten& basis, const std::vector<std::uint16_t>& vereine) {
    runde_ = true;
    schreibeLigaIndex();
    WaehleLiga(o_.ligaName);
    daten_.datenPfad = LigaControl.DatenPfad;
    for (const std::uint16_t verein : vereine) {
        const TestLiga::Namensaenderung& n = basis.namensaenderung;
        const TestLiga::Namensaenderung& n2 = basis.zweiteNamensaenderung;
        const bool umbenannt = n.alt != 0 && verein == n.neu;
        const bool zweiterName = n2.alt != 0 && verein == n2.neu;
        // A successor number is not in basis.vereine, so the search then ends at size(); that
        // position is not used, because the name comes from the name change instead.
        const auto stelle = std::find(basis.vereine.begin(), basis.vereine.end(), verein) - basis.vereine.begin();
        daten_.vereine.push_back(verein);
        daten_.vereinsNamen.push_back(umbenannt    ? n.neuerName
                                      : zweiterName ? n2.neuerName
                                                    : basis.vereinsNamen[static_cast<std::size_t>(stelle)]);
        daten_.spielerDesVereins[verein] = basis.spielerDesVereins.at(verein);
        daten_.trainerDesVereins[verein] = basis.trainerDesVereins.at(verein);
        // Both later names go back to n.alt, the club's first number, since the place belongs to
        // the club and not to its current number.
        ortDesVereins_[verein] = ortVon(umbenannt || zweiterName ? n.alt : verein);
    }
    daten_.schiedsrichter = basis.schiedsrichter;
    schreibeSaison(0);
    SchliesseSaison();
    sammleDateien();
    return daten_;
}

// cleanPath drops a trailing slash, so one is put back; file names are appended directly to the
// result.
QString Generator::pfad(const QString& verzeichnis) {
    QString p = QDir::cleanPath(verzeichnis);
    if (!p.endsWith(u'/')) p += u'/';
    return p;
}

// Throws std::invalid_argument at the first rule broken. Conditions that depend on the league
// index or the club file can only be checked later, in schreibeLigaIndex and schreibeVereine.
void Generator::pruefeOptionen() const {
    if (o_.saisons < 1 || o_.saisons > 60) throw std::invalid_argument("saisons: 1 to 60");
    if (o_.vereine < 4 || o_.vereine > 24) throw std::invalid_argument("vereine: 4 to 24");
    if (o_.spielerProVerein < 16 || o_.spielerProVerein > 40) {
        throw std::invalid_argument("spielerProVerein: 16 to 40");
    }
    // The single limits are not enough: 24 clubs of 40 players pass both, yet make 960 entries.
    if (o_.vereine * o_.spielerProVerein > 750) throw std::invalid_argument("more squad entries than 750");
    if (o_.schiedsrichter < 4) throw std::invalid_argument("schiedsrichter: at least 4");
    if (o_.ligaExt.empty() || o_.ligaExt.size() > 3 || o_.ligaName.empty() || o_.ligaName.size() > 44) {
        throw std::invalid_argument("ligaName or ligaExt too long or empty");
    }
    if (o_.ersteSaison < 1900 || o_.ersteSaison + o_.saisons > 2098) throw std::invalid_argument("ersteSaison");
    // The number of matchdays follows from the club count: 18 clubs play 34, while 17 also need 34
    // because one club rests on each.
    const int anzahlSpieltage = spieltageBei(o_.vereine);
    if (o_.gespielteSpieltage > anzahlSpieltage) throw std::invalid_argument("gespielteSpieltage");
    if (o_.laufendeSaison < -1 || o_.laufendeSaison > anzahlSpieltage) {
        throw std::invalid_argument("laufendeSaison: -1 to the number of matchdays");
    }
    // Seasons are counted from 1 here. A change in season 1 is refused, as the old name would then
    // never be played under; the later changes must follow in strictly rising seasons.
    if (o_.namensaenderung != 0 && (o_.namensaenderung < 2 || o_.namensaenderung > o_.saisons)) {
        throw std::invalid_argument("namensaenderung: 0 or 2 to saisons");
    }
    if (o_.zweiteNamensaenderung != 0 &&
        (o_.namensaenderung == 0 || o_.zweiteNamensaenderung <= o_.namensaenderung || o_.zweiteNamensaenderung > o_.saisons)) {
        throw std::invalid_argument("zweiteNamensaenderung: 0 or after namensaenderung up to saisons");
    }
    if (o_.rueckbenennung != 0 &&
        (o_.zweiteNamensaenderung == 0 || o_.rueckbenennung <= o_.zweiteNamensaenderung || o_.rueckbenennung > o_.saisons)) {
        throw std::invalid_argument("rueckbenennung: 0 or after zweiteNamensaenderung up to saisons");
    }
    if (o_.rueckzug < 0 || o_.rueckzug > o_.saisons) throw std::invalid_argument("rueckzug: 0 to saisons");
    if (o_.relegationGegen == o_.ligaExt) throw std::invalid_argument("relegationGegen: another league");
    if (o_.relegationMitDetails && o_.relegationGegen.empty())
        throw std::invalid_argument("relegationMitDetails: with relegationGegen");
    // Careers need room for two more entries per club: 18 clubs of 40 players pass the plain limit
    // with 720 but fail here with 756.
    if (o_.karrieren && o_.vereine * (o_.spielerProVerein + 2) > 750) {
        throw std::invalid_argument("karrieren: more squad entries than 750");
    }
    if (!o_.personenAus.empty() && (verknuepft() || o_.personenAus == o_.ligaExt)) {
        throw std::invalid_argument("personenAus: a league with files of its own, another than this one");
    }
    pruefeRunden();
}

// Example: a league starting in 1989 gives index 2, which counts only if it plays at least three
// seasons; otherwise the result is -1.
int Generator::geteilteSaison() const {
    const int index = 1991 - o_.ersteSaison;
    return index >= 0 && index < o_.saisons ? index : -1;
}

void Generator::pruefeRunden() const {
    if (!mitRunden()) return;
    const QString name = GrossAscii(cp1252::zuQString(o_.ligaName));
    // The pattern keeps a small ü between capitals because the name is upper-cased by GrossAscii,
    // which is expected to leave the umlaut as it is.
    if (!name.contains(QStringLiteral("BUNDESLIGA")) ||
        !(name.contains(QStringLiteral("NORD")) || name.contains(QStringLiteral(u"SüD"))) ||
        name.contains(QStringLiteral("AUFSTIEGSR")) || name.contains(QStringLiteral("ABSTIEGSR"))) {
        throw std::invalid_argument("rounds: a league named \"Bundesliga\" with \"Nord\" or \"Süd\"");
    }
    // 15 is the length of " Aufstiegsrunde" with its leading blank, the longer of the two
    // suffixes, so the league's own name may have at most 29 characters.
    if (o_.ligaName.size() + 15 > 44) throw std::invalid_argument("rounds: the league's name is too long");
    if (geteilteSaison() < 0) throw std::invalid_argument("rounds: the league plays 1991/92");
    // rueckzug counts seasons from 1 and geteilteSaison from 0, hence the + 1. A club withdrawn in
    // that season cannot enter a round, so 12 clubs means 13 at the start.
    const int aktive = o_.vereine - (o_.rueckzug == geteilteSaison() + 1 ? 1 : 0);
    if (aktive < 12) throw std::invalid_argument("rounds: 12 active clubs in 1991/92");
    if (verknuepft()) throw std::invalid_argument("rounds: the league has files of its own");
    for (const std::string& ext : {o_.aufstiegsrundeExt, o_.abstiegsrundeExt}) {
        if (!ext.empty() && (ext.size() > 3 || ext == o_.ligaExt))
            throw std::invalid_argument("rounds: an extension of its own");
    }
    // At least one extension is set at this point, so equal ones mean that both rounds would use
    // the same.
    if (o_.aufstiegsrundeExt == o_.abstiegsrundeExt) throw std::invalid_argument("rounds: two extensions");
}

void Generator::schreibeRunden() {
    if (!mitRunden()) return;
    // The index cannot be -1 here: with rounds requested, the constructor has already refused a
    // league that does not play 1991/92.
    const TestLiga::Saison& gruppe = daten_.saisonInhalte[static_cast<std::size_t>(geteilteSaison())];
    std::vector<std::uint16_t> aktive;
    for (const std::uint16_t verein : gruppe.vereine) {
        if (verein != gruppe.zurueckgezogen) aktive.push_back(verein);
    }
    const std::pair<std::string, const char*> runden[] = {{o_.aufstiegsrundeExt, " Aufstiegsrunde"},
                                                         {o_.abstiegsrundeExt, " Abstiegsrunde"}};
    for (std::size_t r = 0; r < 2; ++r) {
        const auto& [ext, wort] = runden[r];
        if (ext.empty()) continue;
        TestLiga::Optionen runde;
        runde.saisons = 1;
        runde.vereine = 6;
        // Each round gets a seed of its own, still derived from the league's, so the two differ
        // from each other but repeat from run to run.
        runde.seed = o_.seed ^ (0xA5A5A5A5ull * (r + 1));
        runde.ersteSaison = 1991;
        runde.ligaName = o_.ligaName + wort;
        runde.ligaExt = ext;
        runde.spielerProVerein = o_.spielerProVerein;
        runde.schiedsrichter = o_.schiedsrichter;
        runde.details = o_.details;
        // stammExt links the round to this league's club and person files; datenVerzeichnisVon
        // places its own files in the same directory, told apart by extension.
        runde.stammExt = o_.ligaExt;
        runde.datenVerzeichnisVon = o_.ligaExt;
        // The slice depends on r alone: the promotion round takes positions 0 to 5 and the
        // relegation round 6 to 11, even when the promotion round is not requested.
        const auto von = aktive.begin() + static_cast<std::ptrdiff_t>(6 * r);
        daten_.runden.push_back(
            Generator(daten_.programmPfad, runde).erzeugeRunde(daten_, std::vector<std::uint16_t>(von, von + 6)));
    }
}

// Leagues start at index 1; entry 0 is not one. The pointer leads into LigaListe and may dangle
// once the list grows, so use it before the new league is appended. Returns nullptr when no league
// has the extension.
const TLiga* Generator::ligaMitExt(const std::string& ext) {
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (LigaListe[i].LigaExt == ext) return &LigaListe[i];
    }
    return nullptr;
}

void Generator::schreibeLigaIndex() {
    SetzeBasisPfad(daten_.programmPfad);
    // A missing or unreadable index starts a new one holding just the zeroed entry 0. Otherwise
    // the league joins those already there, which is how linked and opposing leagues come to share
    // a directory.
    if (!QFileInfo::exists(daten_.programmPfad + QStringLiteral("LIGA.DAT")) || !LadeLigaDat()) {
        LigaListe.assign(1, TLiga{});
        nullen(LigaListe[0]);
        AnzahlLigen = 0;
        nullen(LigaDatKopf);
    }
    // Cuts or extends the list to entry 0 plus the counted leagues, so that push_back puts the new
    // one at the next index: with two leagues present, at 3.
    LigaListe.resize(LigenInListe() + 1);
    AnzahlLigen = static_cast<std::uint16_t>(LigenInListe());
    // Name and extension must be unique, since leagues are looked up by both. A second run with
    // the same options into the same directory therefore throws while the index still loads.
    for (std::size_t i = 1; i <= LigenInListe(); ++i) {
        if (LigaListe[i].LigaName == o_.ligaName || LigaListe[i].LigaExt == o_.ligaExt) {
            throw std::invalid_argument("a league of that name or extension is already in the index");
        }
    }
    if (verknuepft()) {
        const TLiga* stamm = ligaMitExt(o_.stammExt);
        // A league whose StammExt is its own extension keeps its own files. Links go directly to
        // such a league, never through another linked one.
        if (!stamm || stamm->StammExt.sv() != stamm->LigaExt.sv()) {
            throw std::invalid_argument("stammExt: a league of the index with files of its own");
        }
    }
    if (!o_.personenAus.empty()) {
        const TLiga* andere = ligaMitExt(o_.personenAus);
        if (!andere || andere->StammExt.sv() != andere->LigaExt.sv()) {
            throw std::invalid_argument("personenAus: a league of the index with files of its own");
        }
    }
    if (!o_.relegationGegen.empty()) {
        const TLiga* andere = ligaMitExt(o_.relegationGegen);
        if (!andere) throw std::invalid_argument("relegationGegen: a league of the index");
        relegationsLiga_ = andere->LigaName.str();
    }

    const std::string verzeichnisExt = o_.datenVerzeichnisVon.empty() ? o_.ligaExt : o_.datenVerzeichnisVon;
    if (!o_.datenVerzeichnisVon.empty() && !ligaMitExt(o_.datenVerzeichnisVon)) {
        throw std::invalid_argument("datenVerzeichnisVon: a league of the index");
    }
    // The same directory is written twice: here in the index's drive notation and below as the
    // real path for mkpath. With extension "ABC" both must end in DATEN and LABC, so change them
    // together.
    const std::string verzeichnis = "DATEN\\L" + verzeichnisExt + "\\";
    TLiga liga;
    nullen(liga);
    liga.LigaName = o_.ligaName;
    liga.LigaExt = o_.ligaExt;
    liga.LandKuerzel = "BRD";
    liga.SaisonendeModus = 'M';
    liga.DatenPfad = "Z:\\" + verzeichnis;
    // An unlinked league names itself here, which is what the checks above look for when a later
    // league wants to link to it.
    liga.StammExt = verknuepft() ? o_.stammExt : o_.ligaExt;
    liga.SpielerBilderPfad = "Z:\\BILDER\\SPIELER\\";
    liga.SchiedsrichterBilderPfad = "Z:\\BILDER\\SCHIRI\\";
    liga.TrainerBilderPfad = "Z:\\BILDER\\TRAINER\\";
    liga.ChampionBilderPfad = "Z:\\BILDER\\CHAMPION\\";
    liga.JuniorenKlasse = ' ';
    liga.FrauenLiga = o_.frauenLiga ? 1 : 0;
    liga.MeisterpokalBitmap = "NONE";
    liga.PokalsiegerpokalBitmap = "NONE";
    LigaListe.push_back(liga);
    ++AnzahlLigen;

    QDir basis(daten_.programmPfad);
    for (const char* unter : {"BILDER/SPIELER", "BILDER/SCHIRI", "BILDER/TRAINER", "BILDER/CHAMPION"}) {
        basis.mkpath(QString::fromLatin1(unter));
    }
    basis.mkpath(QStringLiteral("DATEN/L") + QString::fromStdString(verzeichnisExt));
    SpeichereLigaDat();
}

// The latest change is tested first. With changes in seasons 3, 5 and a return in 7, the old
// number holds for index 0 and 1, the first successor for 2 and 3, the second for 4 and 5, and the
// old one again from 6 on. A number other than n.alt comes back unchanged.
std::uint16_t Generator::vereinInSaison(std::uint16_t verein, int index) const {
    const TestLiga::Namensaenderung& n = daten_.namensaenderung;
    if (n.alt == 0 || verein != n.alt) return verein;
    const int saison = index + 1;
    if (o_.rueckbenennung != 0 && saison >= o_.rueckbenennung) return n.alt;
    if (o_.zweiteNamensaenderung != 0 && saison >= o_.zweiteNamensaenderung) return daten_.zweiteNamensaenderung.neu;
    return saison >= o_.namensaenderung ? n.neu : verein;
}

void Generator::schreibeVereine() {
    ClearMannschaften();
    int belegt = 0;  // records of a shared club file already in use
    std::uint16_t hoechste = 0;
    if (verknuepft()) {
        belegt = LadeMannschaften();
        // Record positions and club numbers can differ in a shared file: with 20 records and
        // highest number 23, the first new club becomes record 21 with number 24.
        for (int i = 1; i <= belegt; ++i) hoechste = std::max(hoechste, Mannschaften[i].VereinsNummer);
    }
    // Each new name takes an extra record; taking back the first name takes none, as it reuses the
    // first record.
    const int weitereSaetze = (o_.namensaenderung > 0 ? 1 : 0) + (o_.zweiteNamensaenderung > 0 ? 1 : 0);
    if (belegt + o_.vereine + weitereSaetze > static_cast<int>(MaxMannschaften)) {
        throw std::invalid_argument("the club file holds no more clubs");
    }
    for (int i = 1; i <= o_.vereine; ++i) {
        TMannschaft& m = Mannschaften[belegt + i];
        const auto nummer = static_cast<std::uint16_t>(hoechste + i);
        const QString name = vereinsnameVon(nummer);
        m.VereinsNummer = nummer;
        m.Name.setQ(name);
        m.Wappen = "NONE";
        m.AltesWappen = "NONE";
        daten_.vereine.push_back(m.VereinsNummer);
        daten_.vereinsNamen.push_back(name);
        ortDesVereins_[nummer] = ortVon(nummer);
    }
    if (o_.namensaenderung > 0) {
        // As the name-change dialog leaves it: a successor record with the highest number
        // plus one, linked both ways, its crest empty.
        TMannschaft& alt = Mannschaften[belegt + 1];
        TMannschaft& neu = Mannschaften[belegt + o_.vereine + 1];
        TestLiga::Namensaenderung& n = daten_.namensaenderung;
        n.alt = alt.VereinsNummer;
        n.neu = static_cast<std::uint16_t>(hoechste + o_.vereine + 1);
        // The option counts seasons from 1, hence the - 1: a first season of 1990 and a change in
        // season 3 give "1992/93".
        n.saison = saisonName(o_.ersteSaison + o_.namensaenderung - 1).toStdString();
        n.neuerName = QStringLiteral("Union ") + ortVon(n.alt);
        neu.VereinsNummer = n.neu;
        neu.Name.setQ(n.neuerName);
        neu.Vorgaenger = n.alt;
        neu.NamensaenderungSaison = n.saison;
        alt.Nachfolger = n.neu;
        ortDesVereins_[n.neu] = ortVon(n.alt);
    }
    if (o_.zweiteNamensaenderung > 0) {
        const TestLiga::Namensaenderung& n = daten_.namensaenderung;
        TMannschaft& alt = Mannschaften[belegt + 1];
        TMannschaft& zweiter = Mannschaften[belegt + o_.vereine + 1];
        TMannschaft& dritter = Mannschaften[belegt + o_.vereine + 2];
        TestLiga::Namensaenderung& n2 = daten_.zweiteNamensaenderung;
        // The second change continues from the first successor, not from the original club; the
        // record for it follows directly after that successor's.
        n2.alt = n.neu;
        n2.neu = static_cast<std::uint16_t>(n.neu + 1);
        n2.saison = saisonName(o_.ersteSaison + o_.zweiteNamensaenderung - 1).toStdString();
        n2.neuerName = QStringLiteral("Sportfreunde ") + ortVon(n.alt);
        dritter.VereinsNummer = n2.neu;
        dritter.Name.setQ(n2.neuerName);
        dritter.Vorgaenger = n2.alt;
        dritter.NamensaenderungSaison = n2.saison;
        zweiter.Nachfolger = n2.neu;
        ortDesVereins_[n2.neu] = ortVon(n.alt);
        if (o_.rueckbenennung > 0) {
            // The first record, found again by its name: the third's successor; its own
            // successor stays the second record, so the flag of a name taken back stays 0.
            daten_.rueckbenennung = saisonName(o_.ersteSaison + o_.rueckbenennung - 1).toStdString();
            // The links now form a ring, first to second to third and back to first, so a walk
            // along Nachfolger needs a stopping rule of its own.
            alt.Vorgaenger = n2.neu;
            alt.NamensaenderungSaison = daten_.rueckbenennung;
            dritter.Nachfolger = alt.VereinsNummer;
        }
    }
    SpeichereMannschaften();
}

// LIGA.DAT is added by itself because it lies in the program directory, not in the data directory
// searched below.
void Generator::sammleDateien() {
    daten_.dateien.push_back(daten_.programmPfad + QStringLiteral("LIGA.DAT"));
    QStringList dateien;
    QDirIterator it(daten_.datenPfad, QDir::Files);
    // A round's directory is its league's: only the files of its extension are its own.
    const QString eigene = QStringLiteral(".") + QString::fromStdString(o_.ligaExt);
    while (it.hasNext()) {
        const QString datei = it.next();
        if (!runde_ || datei.endsWith(eigene, Qt::CaseInsensitive)) dateien.push_back(datei);
    }
    // QDirIterator promises no order; sorting makes the list the same on each run.
    dateien.sort();
    for (const QString& d : dateien) daten_.dateien.push_back(d);
}

}  // namespace testliga

// Uses a fresh generator per call, so no draws or collected data carry over from one league to the
// next.
TestLiga::Daten TestLiga::erzeuge(const QString& verzeichnis, const Optionen& optionen) {
    return testliga::Generator(verzeichnis, optionen).erzeuge();
}

TestLiga::Daten TestLiga::erzeuge(const QString& verzeichnis) { return erzeuge(verzeichnis, Optionen{}); }
