/*
 * Gathers a referee's roles, cards and matches from detail chains, season files and the season
 * list. SchiedsrichterSaisonGang picks the fitting seasons when it is built, then loads one per
 * call and changes the global LigaControl as it goes. SchiedsrichterSaisonScan wraps it, saving
 * LigaControl in Starte and putting it back in Beende. VereinsKartenDerSaison takes its file from
 * LigaControl, so during a walk it has to be built after Naechster has made the season current.
 */
#include "referees/SchiedsrichterEinsaetze.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <set>
#include <span>

#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaAuswahl.h"
#include "core/ListenSaison.h"
#include "core/Pfade.h"
#include "core/PersonenLookups.h"
#include "core/RecordDatei.h"
#include "core/RelegationsDatei.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"

QString BleibenderDatenPfad(const QString& pfad) {
    if (pfad.isEmpty()) return pfad;
    // A league's few data paths; the set's elements never move nor change.
    static std::mutex sperre;
    static std::set<QString> behalten;
    const std::lock_guard<std::mutex> wache(sperre);
    auto it = behalten.find(pfad);
    // The characters are copied deeply, because pfad may itself be a view made by fromRawData and
    // the set must own what it keeps.
    if (it == behalten.end()) it = behalten.insert(QString(pfad.constData(), pfad.size())).first;
    // The result only points at the characters in the set and owns nothing, so behalten is static
    // and no element is erased from it.
    return QString::fromRawData(it->constData(), it->size());
}

std::uint8_t SchiedsrichterRolle(std::uint16_t nummer) {
    return SchiedsrichterRolle(SpielSchiedsrichter.Schiedsrichter, nummer);
}

std::uint8_t SchiedsrichterRolle(const TSchiedsrichterDaten& team, std::uint16_t nummer) {
    // 0 stands for an unfilled post; without this test it would match an empty field of the team
    // and be given a role.
    if (nummer == 0) return 0;
    if (team.Schiedsrichter == nummer) return EinsatzSchiedsrichter;
    if (team.Assistent1 == nummer || team.Assistent2 == nummer) return EinsatzAssistent;
    if (team.VierterOffizieller == nummer) return EinsatzVierter;
    return 0;
}

TSchiedsrichterDaten SchiedsrichterTeam(std::span<const TDetailDatensatz* const> kette) {
    for (const TDetailDatensatz* satz : kette) {
        if (satz->Detailart == 'S') return satz->Schiedsrichter;
    }
    TSchiedsrichterDaten team{};
    return team;
}

TKartenUndElfmeter KartenUndElfmeter(std::span<const TDetailDatensatz* const> kette) {
    TKartenUndElfmeter z{0, 0, 0, 0};
    bool elfmeter = false;
    for (const TDetailDatensatz* satz : kette) {
        if (satz->Detailart == 'V') {
            // Cards are told apart by Art: entries of kinds 3, 3 and 2 give Gelb 2 and GelbRot 1.
            for (const TSpielEreignis& e : satz->Ereignis.Eintrag) {
                if (e.Art == 1) ++z.Rot;
                if (e.Art == 2) ++z.GelbRot;
                if (e.Art == 3) ++z.Gelb;
            }
        } else if (satz->Detailart == 'T') {
            for (const TSpielEreignis& e : satz->Ereignis.Eintrag) {
                if (e.Art == 3 || e.Art == 4 || e.Art == 7) ++z.Elfmeter;
            }
        } else if (satz->Detailart == 'E' && !elfmeter) {
            // The group of missed penalties holds one record: the chain's first.
            elfmeter = true;
            // Adds one for each place with a club number, so 7, 7, 0 adds 2; the same club counts
            // as often as it appears.
            for (const std::uint16_t verein : satz->Elfmeter.VereinsNummern) {
                if (verein != 0) ++z.Elfmeter;
            }
        }
    }
    return z;
}

TEinsatzZahlen EinsatzZahlen(const TSchiedsrichter& s) {
    TEinsatzZahlen z;
    z.Spiele = s.EinsaetzeSchiedsrichter;
    z.AssistentSpiele = s.EinsaetzeAssistent;
    z.VierterSpiele = s.EinsaetzeVierterOffizieller;
    z.Gelb = s.GelbeKarten;
    z.GelbRot = s.GelbRoteKarten;
    z.Rot = s.RoteKarten;
    z.Elfmeter = s.Elfmeter;
    return z;
}

QString SchiedsrichterKartenName(const TSchiedsrichter& s) {
    QString name;
    if (s.DoktorTitel == 1) name += QStringLiteral("Dr. ");
    if (!s.Vorname.empty()) name += s.Vorname.q() + u' ';
    return name + SchiedsrichterAnzeigeName(s, false, QStringLiteral("99999999"));
}

QString SchiedsrichterGeburtsdatum(const TSchiedsrichter& s) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), s.Geburtsdatum.q());
}

QString Zahlfeld(std::int64_t wert, const QString& null, std::initializer_list<int> leerzeichen) {
    return wert == 0 ? null : NachStellenEingerueckt(wert, leerzeichen);
}

QString SortierDatum(const PString<8>& datum) {
    const QString d = datum.q();
    if (d.isEmpty()) return {};
    // "24121999" is cut into "1999", "12" and "24" and becomes "19991224". Past the end mid gives
    // an empty string, so a short "2412" becomes "1224".
    return d.mid(4, 4) + d.mid(2, 2) + d.left(2);
}

// Takes one of three ways to the result of SortierDatum, the first and last without building a
// QString. All three take the characters out before writing, so ziel may be the same object as
// datum.
void SetzeSortierDatum(PString<8>& ziel, const PString<8>& datum) {
    const std::string_view d = datum.sv();
    if (d.size() == 8) {
        std::array<char, 8> roh{};
        std::copy(d.begin(), d.end(), roh.begin());
        unsigned oben = 0;
        // ORing the bytes shows with one comparison whether any of them has its top bit set and so
        // lies outside ASCII.
        for (const char c : roh) oben |= static_cast<unsigned char>(c);
        if (oben < 0x80) {
            // A whole ASCII date, as nearly every match has: its parts rearranged in place.
            const std::array<char, 8> sortiert{roh[4], roh[5], roh[6], roh[7], roh[2], roh[3], roh[0], roh[1]};
            std::copy(sortiert.begin(), sortiert.end(), ziel.zeichen);
            ziel.laenge = 8;
            return;
        }
    }
    if (std::any_of(d.begin(), d.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        ziel.setQ(SortierDatum(datum));
        return;
    }
    // Plain ASCII: one character a byte, so the parts can be cut from the bytes.
    const auto teil = [d](std::size_t ab, std::size_t n) {
        return ab < d.size() ? d.substr(ab, n) : std::string_view();
    };
    std::array<char, 8> puffer{};
    std::size_t laenge = 0;
    for (const std::string_view t : {teil(4, 4), teil(2, 2), teil(0, 2)}) {
        std::copy(t.begin(), t.end(), puffer.begin() + static_cast<std::ptrdiff_t>(laenge));
        laenge += t.size();
    }
    ziel.set(std::string_view(puffer.data(), laenge));
}

VereinsKartenDerSaison::VereinsKartenDerSaison() {
    const TLigaControl& lc = LigaControl;
    const QString name =
        cp1252::zuQString(Saisondateiname(lc.Saison.sv(), Saisondateiart::Verwarnungsdatei, lc.LigaExt.sv()));
    std::optional<RecordDatei> datei = RecordDatei::lesenIn(lc.DatenPfad, name, sizeof(TVereinsVerwarnung));
    // Leaves vorhanden_ false, whereas a file that exists but holds no records sets it and merely
    // leaves the index empty.
    if (!datei || !datei->vorhanden()) return;
    vorhanden_ = true;
    const qint64 n = datei->anzahl();
    // The limit of the club cautions' own list, which refuses such a file as well.
    constexpr qint64 hoechstens = 0xFFFF;
    if (n > hoechstens) {
        throw IoFehler(datei->pfad(), QStringLiteral("Die Datei enthält mehr als %1 Sätze.").arg(hoechstens));
    }
    saetze_.resize(static_cast<std::size_t>(n));
    saetze_.resize(static_cast<std::size_t>(datei->leseSaetze(0, std::span<TVereinsVerwarnung>(saetze_))));
    std::uint16_t hoechste = 0;
    for (const TVereinsVerwarnung& v : saetze_) hoechste = std::max<std::uint16_t>(hoechste, v.SpielNummer);
    if (saetze_.empty()) return;
    // The match number is the index itself, hence one slot more than the highest number. Records
    // of matches 3, 5 and 3 give six slots, with 1 in slot 3 and 2 in slot 5.
    ersterSatz_.assign(std::size_t{hoechste} + 1, 0);
    for (std::size_t i = 0; i < saetze_.size(); ++i) {
        std::uint32_t& satz = ersterSatz_[saetze_[i].SpielNummer];
        // Positions count from 1 to keep 0 for "none"; filling only an empty slot keeps the first
        // record in file order.
        if (satz == 0) satz = static_cast<std::uint32_t>(i + 1);
    }
}

// The addition runs in int, so 200 + 100 is 300 and is cut to 255; cast straight to eight bits it
// would come out as 44.
TVerwarnungsSummen VereinsKartenDerSaison::Summen(std::uint16_t spielNummer) const {
    // Two counts of one match add up to at most 255.
    const auto summe = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(std::min(a + b, 0xFF)); };
    const TVereinsVerwarnung* v = erster(spielNummer);
    if (!v) return TVerwarnungsSummen{0, 0, 0};
    return TVerwarnungsSummen{summe(v->GelbHeim, v->GelbGast), summe(v->GelbRotHeim, v->GelbRotGast),
                              summe(v->RotHeim, v->RotGast)};
}

TVereinsVerwarnung VereinsKartenDerSaison::ErsterEintrag(std::uint16_t spielNummer) const {
    if (const TVereinsVerwarnung* v = erster(spielNummer)) return *v;
    TVereinsVerwarnung satz{};
    return satz;
}

std::vector<TRelegationsHauptsatz> RelegationsspieleDerSaison() { return RelegationsHauptsaetzeLesen(); }

bool LadeRelegationsspielDetails(std::uint16_t spielNummer, TRelegationsHauptsatz* haupt) {
    // Cleared first, so that nothing of a match loaded before remains when the query finds no
    // details.
    ClearSpielDetails();
    DetailAnzahlen anzahlen{};
    std::array<TRelegationsHauptsatz, 2> saetze{};
    DetailSatznummern nummern{};
    std::array<std::uint16_t, 2> positionen{};
    RelegationsAbfrage("Detaildaten", spielNummer, anzahlen, saetze, nummern, positionen);
    if (haupt) *haupt = saetze[1];
    return positionen[1] != 0 && anzahlen[5] > 0;
}

TSchiedsrichterJahre SchiedsrichterJahre(const TSchiedsrichter& kopf) {
    const TEinsatzZeitraum zeitraum = SchiedsrichterEinsatzZeitraum(kopf);
    TSchiedsrichterJahre jahre;
    jahre.Von = zeitraum.ErstesJahr;
    if (zeitraum.LetztesJahr == QStringLiteral("0000")) {
        // No four-digit year lies above this bound, and OhneZweijahresSaisonInBis stays false
        // because there is no last year to cut at.
        jahre.Bis = QStringLiteral("65535");
    } else {
        jahre.Bis = zeitraum.LetztesJahr;
        jahre.OhneZweijahresSaisonInBis = true;
    }
    return jahre;
}

// The file-layer operation opens in the initializer, before the season list is searched, so that
// the search falls inside it too.
SchiedsrichterSaisonGang::SchiedsrichterSaisonGang(const TSchiedsrichter& kopf)
    : vorgang_(std::make_unique<pfad::Vorgang>()) {
    const TSchiedsrichterJahre jahre = SchiedsrichterJahre(kopf);
    TLigaSaisonList liste(LigaControl);
    liste.VonJahr = jahre.Von;
    liste.BisJahr = jahre.Bis;
    liste.Suchen(QStringLiteral("*D."));
    for (int k = 1; k <= liste.AnzahlSaisons(); ++k) {
        const TLigaSaisonEintrag e = liste.Eintrag(k);
        // Seven characters mark a two-year season: with Bis "2004", "2004/05" is skipped while
        // "2004" stays.
        if (jahre.OhneZweijahresSaisonInBis && e.Saison.size() == 7 && e.Saison.q().left(4) == jahre.Bis) continue;
        eintraege_.push_back(e);
    }
    if (eintraege_.empty()) vorgang_.reset();
}

// Defined here because the header only declares pfad::Vorgang, and unique_ptr needs the complete
// type to delete it.
SchiedsrichterSaisonGang::~SchiedsrichterSaisonGang() = default;

TLigaSaisonEintrag SchiedsrichterSaisonGang::Eintrag(int k) const {
    if (k < 1 || k > Anzahl()) return {};
    return eintraege_[static_cast<std::size_t>(k - 1)];
}

TSchiedsrichterGangSchritt SchiedsrichterSaisonGang::Naechster() {
    TSchiedsrichterGangSchritt schritt;
    if (Fertig()) return schritt;
    // The position moves on before the load, so an entry whose season cannot be read is passed
    // over and not tried again.
    schritt.eintrag = eintraege_[static_cast<std::size_t>(naechster_++)];
    schritt.geladen = LadeListenSaison(schritt.eintrag);
    WaehleLigaNachExt(schritt.eintrag.LigaExt.sv());
    LigaControl.Saison = schritt.eintrag.Saison;
    if (Fertig()) vorgang_.reset();
    return schritt;
}

void SchiedsrichterSaisonScan::Starte(const TSchiedsrichter& kopf) {
    // Must happen before the first step changes LigaControl. Starte is meant for a time when no
    // walk runs, since the copy would otherwise be that of a walked season.
    gesichert_ = LigaControl;
    gang_ = std::make_unique<SchiedsrichterSaisonGang>(kopf);
    if (gang_->Fertig()) Beende();
}

bool SchiedsrichterSaisonScan::Schritt(const Arbeit& arbeit) {
    if (!gang_) return false;
    try {
        const TSchiedsrichterGangSchritt schritt = gang_->Naechster();
        // Naechster has already advanced, so Erledigt() + 1 is the following entry: 2 after the
        // first of three, and 4 after the third, for which Eintrag returns an empty one. arbeit
        // must not call Beende, as gang_ is still used below.
        arbeit(schritt, gang_->Eintrag(gang_->Erledigt() + 1));
    } catch (...) {
        Beende();
        throw;
    }
    return gang_->Fertig();
}

void SchiedsrichterSaisonScan::Beende() {
    // Without a running walk gesichert_ may be outdated or never filled, so a second call must not
    // write it back.
    if (!gang_) return;
    gang_.reset();
    LigaControl = gesichert_;
}
