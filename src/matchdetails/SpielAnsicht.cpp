/*
 * Builds the display of one match: heading texts, the players on the pitch, the substitutes,
 * coaches, goals, cards and remarks. Lade clears the old state, has either the league or the
 * playoff loader fill Puffer and the global detail records, and then lets ZeigeSpielDetails turn
 * these into ready-made display rows. Sides are numbered 1 for home and 2 for away throughout, and
 * a club number alone does not settle the side when both clubs carry the same one, so several
 * lookups fall back on the player or the league extension. LigaControl is global and is switched
 * for a moment to read another league's files; whoever switches it puts it back before going on.
 */
#include "matchdetails/SpielAnsicht.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/Bytes.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/DetailSeiten.h"
#include "core/LigaAuswahl.h"
#include "core/LigaLookups.h"
#include "core/RelegationsDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TTrainer.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/TextRoutinen.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "core/ZPfad.h"
#include "matchdetails/DetailEreignisse.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/DetailTrainer.h"

namespace {

// Goal kind of an own goal: zeigeTore credits it to the side opposite the scorer's.
constexpr std::uint8_t Eigentor = 99;

// The target format comes first, the source format second: "05032021" becomes "05.03.2021".
QString ausTTMMJJJJ(const QString& datum) {
    return DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum);
}

// Year first, so that plain text comparison orders dates: "05.03.2021" becomes "20210305".
// NachnameAmSpieltag relies on this form in Puffer.Spieldatum.
QString vergleichsDatum(const QString& ttPunktMm) {
    return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"), ttPunktMm);
}

QString tore(int heim, int gast) { return QString::number(heim) + QStringLiteral(" : ") + QString::number(gast); }

// Card kinds are 1 red, 2 yellow-red, 3 yellow and 4 time penalty; any other kind gives an empty
// picture name.
QString kartenBild(std::uint8_t kartenart) {
    switch (kartenart) {
        case 1: return QStringLiteral("RKARTE");
        case 2: return QStringLiteral("GRKARTE");
        case 3: return QStringLiteral("GKARTE");
        case 4: return QStringLiteral("ZEITSTRAFE");
        default: return {};
    }
}

// Returns a pointer into the global Spieltage, not a copy, so it holds only as long as that
// matchday is not reloaded. A matchday out of range and an unknown match number both give nullptr,
// which callers must check.
const TSpielpaarung* findeSpiel(std::uint16_t spieltag, std::uint16_t spielNummer) {
    if (!Arr1<TSpieltag, 46>::gueltig(spieltag)) return nullptr;
    const TSpieltag& tag = Spieltage[spieltag];
    // The season's own count decides how many pairings are looked at, but never more than 12.
    const int anzahl = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int i = 1; i <= anzahl; ++i) {
        if (tag.Paarungen[i].Spielnummer == spielNummer) return &tag.Paarungen[i];
    }
    return nullptr;
}

}  // namespace

void TSpielAnsicht::leere() {
    UhrzeitText.clear();
    Spielort.clear();
    // "0" and not empty: the loaders overwrite it only when they have an attendance to show.
    Zuschauer = QStringLiteral("0");
    PaarungText.clear();
    ErgebnisText.clear();
    ErgebnisSichtbar = false;
    SportgerichtText.clear();
    SportgerichtSichtbar = false;
    RelegationsSatz = TRelegationsHauptsatz{};
    RelegationsSatzGefunden = false;
    RelegationsSpiel = TRelegationsspielDaten{};
    DetailsVorhanden = false;
    Spielfeld.clear();
    Bank.clear();
    for (TAnsichtTrainer& t : Trainer) t = TAnsichtTrainer{};
    Tore.clear();
    Karten.clear();
    for (auto& liste : Kartenlisten) liste.clear();
    InfoBild = false;
    Bemerkungszeilen.clear();
    SchiedsrichterSatz = false;
    Schiedsrichter = TSchiedsrichterDaten{};
    nullen(Fehlelfmeter);
}

// The order matters: LadeSpiel gets nothing but Puffer, so mode, matchday and match number have to
// be in it before either loader runs. The match date is emptied here and set again by the loader
// once it is known.
void TSpielAnsicht::Lade() {
    leere();
    LigaText = LigaMitSaison(LigaControl.LigaName.q(), SaisonDaten.Saison.q());
    Spielort = SpielplanZusatz.SpielortText(SpielNummer);
    UhrzeitText = SpielplanZusatz.AnstossText(SpielNummer);
    Puffer.SetzeModus(Spielmodus);
    Puffer.SetzeSpieltag(Spieltag);
    Puffer.SetzeSpielNummer(SpielNummer);
    Puffer.SetzeDatum(QString());
    if (Spielmodus == SpielmodusRelegation) {
        ladeRelegationsspiel();
    } else {
        ladeLigaspiel();
    }
    // A league match without details keeps the empty lists from leere(). A playoff match goes
    // through in either case; when it has no records, its loader has emptied the detail records
    // and the buffer first.
    if (DetailsVorhanden || Spielmodus == SpielmodusRelegation) ZeigeSpielDetails();
}

// Fills the heading from the fixture list and then lets later findings override it: first the
// played result, then a sports court ruling, then an annulment through a club's withdrawal.
void TSpielAnsicht::ladeLigaspiel() {
    SpieltagText = QString::number(Spieltag) + QStringLiteral(". Spieltag");
    const TSpielAnzeige anzeige = LadeSpiel(Puffer);
    DetailsVorhanden = Puffer.DetailsVorhanden;
    if (!anzeige.Zuschauer.isEmpty()) Zuschauer = anzeige.Zuschauer;
    const TSpielpaarung* spiel = findeSpiel(Spieltag, SpielNummer);
    if (spiel == nullptr) {
        // Not on its matchday: the details are still looked up by the match number.
        int position = 0;
        // The attendance is read from SpielIndex, so this search has to succeed first. The pairing
        // and result texts stay empty on this path, because they come from the fixture entry.
        if (SucheSpielIndex(SpielNummer, position)) {
            LadeSpielDetails(Puffer.Detailanzahlen, Puffer.Satznummern);
            LadeAufstellungen(Puffer);
            LadeWechsel(Puffer);
            LadeBemerkungenUndSchiedsrichter(Puffer);
            Zuschauer = Tausenderpunkte(QString::number(SpielIndex.Zuschauer));
            DetailsVorhanden = true;
        }
        return;
    }
    // The caption "Datum" stands for a match without a date, so it is not taken over as one.
    if (anzeige.DatumKnopf != QStringLiteral("Datum")) DatumText = anzeige.DatumKnopf;
    Puffer.Spieldatum = DatumText.isEmpty() ? QString() : vergleichsDatum(DatumText);
    PaarungText = Puffer.Vereinsnamen[1] + QStringLiteral(" - ") + Puffer.Vereinsnamen[2];

    const bool gespielt = spiel->Spielstatus == 1;
    if (gespielt) {
        ErgebnisSichtbar = true;
        ErgebnisText = tore(spiel->HeimTore, spiel->GastTore);
    }
    TSportgericht urteile;
    urteile.Oeffnen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    TUrteil urteil{};
    // With a ruling the result line is shown even for a match that was not played.
    if (urteile.SucheSpiel(SpielNummer, urteil)) {
        SportgerichtSichtbar = true;
        SportgerichtText = QStringLiteral("Für diese Spielpaarung ist ein Sportgerichtsurteil vorhanden.");
        ErgebnisSichtbar = true;
        // Kinds 2 and 6 carry the awarded score as numbers, kind 4 as two single characters. A
        // match played 1 : 2 and awarded 2 : 0 reads "2 : 0    (1 : 2)", since the score from the
        // pitch is appended in brackets below.
        if (urteil.Urteilsart == 2 || urteil.Urteilsart == 6) {
            ErgebnisText = tore(urteil.Tore1, urteil.Tore2);
        } else if (urteil.Urteilsart == 4) {
            ErgebnisText = QString(cp1252::zuQChar(urteil.WertungAnfang[0])) + QStringLiteral(" : ") +
                           QString(cp1252::zuQChar(urteil.WertungAnfang[1]));
        }
        if (gespielt) ErgebnisText += QStringLiteral("    (") + tore(spiel->HeimTore, spiel->GastTore) + u')';
    }
    // For status 2 the first withdrawn side is named, home before away, and its text replaces that
    // of a ruling. If neither club has withdrawn, nothing changes.
    if (spiel->Spielstatus == 2) {
        for (int seite = 1; seite <= 2; ++seite) {
            const std::uint16_t verein = Puffer.Vereinsnummern[seite];
            if (IstVereinZurueckgezogen(verein).Zurueckgezogen) {
                SportgerichtSichtbar = true;
                SportgerichtText = QStringLiteral("Das Spiel wurde annulliert. ") + VereinsName(verein) +
                                   QStringLiteral(" vom Spielbetrieb zurückgezogen.");
                break;
            }
        }
    }
}

// Loads a playoff match, whose two clubs may belong to different leagues. The main record is
// turned into a TRelegationsspielDaten for the buffer, because LadeSpiel finds the match data
// there and not in a matchday.
void TSpielAnsicht::ladeRelegationsspiel() {
    SpieltagText = QStringLiteral("Relegationsspiel");
    DetailAnzahlen anzahlen{};
    std::array<TRelegationsHauptsatz, 2> saetze{};
    DetailSatznummern nummern{};
    std::array<std::uint16_t, 7> positionen{};
    RelegationsAbfrage("Detaildaten", SpielNummer, anzahlen, saetze, std::span(nummern).first(31), positionen);
    // The answer is in entry 1 of the arrays; entry 0 is not read here. A position of 0 in entry 1
    // means that the match has no record.
    if (positionen[1] == 0) {
        // No records: the display stays empty.
        ClearSpielDetails();
        Puffer.LeereDetailpuffer();
        for (int seite = 1; seite <= 2; ++seite) {
            Puffer.Vereinsnummern[seite] = 0;
            Puffer.Vereinsnamen[seite].clear();
            Puffer.Vereinswappen[seite] = TVereinswappen{};
        }
        return;
    }
    RelegationsSatzGefunden = true;
    RelegationsSatz = saetze[1];
    const TRelegationsHauptsatz& h = RelegationsSatz;
    QString heim;
    QString gast;
    // VereinsName looks in the open league, so it is used only for the club taken to be in it; the
    // other club's name is looked up by its league's name. If the home club is not of the open
    // league, the away club is taken to be.
    if (h.HeimLigaExt.sv() == LigaControl.LigaExt.sv()) {
        heim = VereinsName(h.HeimVerein);
        gast = VereinsNameInLiga(h.GastVerein, LigaNameVonExt(h.GastLigaExt.sv()));
    } else {
        heim = VereinsNameInLiga(h.HeimVerein, LigaNameVonExt(h.HeimLigaExt.sv()));
        gast = VereinsName(h.GastVerein);
    }
    TRelegationsspielDaten& r = RelegationsSpiel;
    r.SpielNummer = SpielNummer;
    r.HeimVerein = h.HeimVerein;
    r.GastVerein = h.GastVerein;
    r.HeimName.setQ(heim);
    r.GastName.setQ(gast);
    r.HeimLiga = LigaNameVonExt(h.HeimLigaExt.sv());
    r.GastLiga = LigaNameVonExt(h.GastLigaExt.sv());
    r.HeimLigaExtension = h.HeimLigaExt.sv();
    r.GastLigaExtension = h.GastLigaExt.sv();
    // 255 marks a score that does not exist yet, which keeps it apart from a real 0.
    r.HeimTore = h.ErgebnisKennung == 1 ? h.HeimTore : 255;
    r.GastTore = h.ErgebnisKennung == 1 ? h.GastTore : 255;
    r.Datum = h.Datum.sv();
    r.NachVerlaengerung = h.Verlaengerung;
    r.NachElfmeterschiessen = h.Elfmeterschiessen;
    // Has to come before LadeSpiel, which works from the data set here.
    Puffer.SetzeSpielDaten(r);

    const TSpielAnzeige anzeige = LadeSpiel(Puffer);
    DetailsVorhanden = Puffer.DetailsVorhanden;
    // Set after LadeSpiel so that the names found above, each in its own league, are the ones that
    // stay.
    Puffer.Vereinsnamen[1] = heim;
    Puffer.Vereinsnamen[2] = gast;
    PaarungText = heim + QStringLiteral(" - ") + gast;
    if (h.ErgebnisKennung == 1) {
        ErgebnisSichtbar = true;
        ErgebnisText = tore(h.HeimTore, h.GastTore);
        // These suffixes are more than text: MinutenText looks for "(n." in the result to decide
        // whether a minute above 90 is extra time or stoppage time.
        if (h.Verlaengerung == 1) ErgebnisText += QStringLiteral("  (n.V.)");
        if (h.Elfmeterschiessen == 1) ErgebnisText += QStringLiteral("  (n.E.)");
    }
    if (!h.Datum.q().trimmed().isEmpty()) {
        DatumText = ausTTMMJJJJ(h.Datum.q());
        Puffer.Spieldatum = vergleichsDatum(DatumText);
    }
    if (!anzeige.Zuschauer.isEmpty()) Zuschauer = anzeige.Zuschauer;
}

// Joins the lines of kind 'B' without a separator, so a text stored across several lines reads on
// as one.
QString TSpielAnsicht::Bemerkungstext() const {
    QString text;
    for (const Bemerkungszeile& z : Bemerkungszeilen) {
        if (z.Art == 'B') text += z.Text;
    }
    return text;
}

// Rebuilds the rows from Puffer and the global detail records. It clears its own lists first, so a
// second call replaces the rows and does not double them. The substitutions are sorted before the
// bench is filled, because the bench is keyed by the tags that the sorting hands out.
void TSpielAnsicht::ZeigeSpielDetails() {
    Spielfeld.clear();
    Bank.clear();
    for (TAnsichtTrainer& t : Trainer) t = TAnsichtTrainer{};
    Tore.clear();
    Karten.clear();
    for (auto& liste : Kartenlisten) liste.clear();
    Bemerkungszeilen.clear();
    sortiereAuswechslungen();
    // All 53 lines are copied with their kind, unused ones included; readers must filter by Art.
    for (int i = 1; i <= 53; ++i) {
        const TDetailDatensatz& satz = BemerkungsZeilen[i];
        Bemerkungszeilen.push_back({satz.Detailart, satz.Bemerkung.Text.q()});
    }
    SchiedsrichterSatz = SpielSchiedsrichter.Detailart == 'S';
    Schiedsrichter = SpielSchiedsrichter.Schiedsrichter;
    Fehlelfmeter = VerschosseneElfmeter;

    for (int seite = 1; seite <= 2; ++seite) {
        const TDetailAufstellung& a = Puffer.Aufstellung[seite];
        if (a.VereinsNummer == 0) continue;
        for (int k = 1; k <= 11; ++k) {
            const std::uint16_t spieler = a.Spieler[k];
            const int tag = a.Position[k];
            // Each tag holds one label: if two players share a tag, the first one found keeps it.
            if (spieler == 0 || tag == 0 || Spielfeld.contains(tag)) continue;
            const TSpieler s = HoleSpieler(spieler, a.VereinsNummer, seite);
            const std::uint8_t nummer = Rueckennummer(a.VereinsNummer, spieler, seite);
            QString text = nummer != 0 ? QString::number(nummer) + u' ' : QString();
            text = (text + AnzeigeNameImSpiel(a.VereinsNummer, s, seite)).left(48);
            TAnsichtSpielfeld label;
            // Texts under 21 characters are centred; longer ones are cut to 21, so a text of 25
            // loses its last 4. Tags 1 and 101 are centred at any length and keep up to 48
            // characters.
            label.Zentriert = text.size() < 21 || tag == 1 || tag == 101;
            label.Text = label.Zentriert ? text : text.left(21);
            label.Hinweis = SpielerHinweis(s);
            label.Spieler = spieler;
            label.Verein = a.VereinsNummer;
            label.Seite = seite;
            Spielfeld[tag] = label;
        }
    }
    for (int seite = 1; seite <= 2; ++seite) {
        const TDetailWechsel& w = Puffer.Wechsel[seite];
        for (const TDetailWechselPlatz& p : w.Platz) {
            // As on the pitch, the first entry on a bench tag wins. A full row reads like "(63.)
            // 14 X für 7 Y"; a minute or shirt number of 0 is left out.
            if (p.Bankplatz == 0 || p.Eingewechselt == 0 || Bank.contains(p.Bankplatz)) continue;
            const TSpieler rein = HoleSpieler(p.Eingewechselt, w.VereinsNummer, seite);
            const TSpieler raus = HoleSpieler(p.Ausgewechselt, w.VereinsNummer, seite);
            QString text;
            if (p.Minute != 0) text = u'(' + QString::number(p.Minute) + QStringLiteral(".) ");
            const std::uint8_t nrRein = Rueckennummer(w.VereinsNummer, p.Eingewechselt, seite);
            if (nrRein != 0) text += QString::number(nrRein) + u' ';
            text += AnzeigeNameImSpiel(w.VereinsNummer, rein, seite) + QStringLiteral(" für ");
            const std::uint8_t nrRaus = Rueckennummer(w.VereinsNummer, p.Ausgewechselt, seite);
            if (nrRaus != 0) text += QString::number(nrRaus) + u' ';
            text += AnzeigeNameImSpiel(w.VereinsNummer, raus, seite);
            Bank[p.Bankplatz] = {text.left(48), SpielerHinweis(rein), p.Eingewechselt, w.VereinsNummer, seite};
        }
    }
    zeigeTrainer(1);
    zeigeTrainer(2);
    zeigeTore();
    zeigeKarten();
    // The info picture appears for a remark or a record of missed penalties, whichever is there.
    InfoBild = std::any_of(Bemerkungszeilen.begin(), Bemerkungszeilen.end(),
                           [](const Bemerkungszeile& z) { return z.Art == 'B'; }) ||
               VerschosseneElfmeter.Detailart == 'E';
}

// Puts the bench tags of each side into the order of the minutes, within the buffer itself. The
// records stay in their slots; only the tags are dealt out anew. Slot 1 with tag 6 and minute 80
// and slot 2 with tag 7 and minute 60 end with tag 6 on slot 2 and tag 7 on slot 1.
void TSpielAnsicht::sortiereAuswechslungen() {
    for (TDetailWechsel& w : Puffer.Wechsel) {
        std::vector<int> belegt;
        std::vector<std::uint8_t> tags;
        for (int k = 1; k <= 4; ++k) {
            // Slots without a tag take no part, so both lists have the same length and no new tag
            // arises.
            if (w.Platz[k].Bankplatz == 0) continue;
            belegt.push_back(k);
            tags.push_back(w.Platz[k].Bankplatz);
        }
        // Stable, so substitutions of the same minute keep their slot order. A missing minute (0)
        // sorts to the front.
        std::stable_sort(belegt.begin(), belegt.end(),
                         [&w](int a, int b) { return w.Platz[a].Minute < w.Platz[b].Minute; });
        std::sort(tags.begin(), tags.end());
        for (std::size_t i = 0; i < belegt.size(); ++i) w.Platz[belegt[i]].Bankplatz = tags[i];
    }
}

// Finds the coach's number in the match's coach record, reads his data from the league of his side
// and fills that side's row. When any step finds nothing, the row stays as cleared.
void TSpielAnsicht::zeigeTrainer(int seite) {
    const TTrainerDaten& t = SpielTrainer.Trainer;
    struct Platz {
        std::uint16_t trainer;
        std::uint16_t verein;
        std::string ext;
    };
    const Platz plaetze[2] = {{t.HeimTrainer, t.HeimVerein, t.HeimLigaExt.str()},
                              {t.GastTrainer, t.GastVerein, t.GastLigaExt.str()}};
    // With one club number on both sides the number would match the home entry for either side, so
    // the league extension decides.
    const bool gleicheVereine = Puffer.Vereinsnummern[1] == Puffer.Vereinsnummern[2];
    std::uint16_t nummer = 0;
    for (const Platz& p : plaetze) {
        const bool passt = gleicheVereine ? p.ext == Puffer.LigaExtensionen[seite]
                                          : p.verein == Puffer.Vereinsnummern[seite];
        if (passt && p.trainer != 0) {
            nummer = p.trainer;
            break;
        }
    }
    if (nummer == 0) return;
    const std::string ligaName = Spielmodus == SpielmodusRelegation
                                     ? LigaNameVonExt(seite == 1 ? RelegationsSatz.HeimLigaExt.sv()
                                                                 : RelegationsSatz.GastLigaExt.sv())
                                     : LigaControl.LigaName.str();
    // TrainerAbfrage works on the open league, so the side's league is opened for the query. The
    // copy is put back directly afterwards, ahead of the early return, so that no path leaves the
    // wrong league open.
    const TLigaControl offen = LigaControl;
    WaehleLiga(ligaName);
    std::vector<TTrainer> trainer(2);
    std::vector<TTrainerStationen> stationen(2);
    std::vector<TTrainerErfolge> erfolge(2);
    // Entry 0 carries the number searched for, entry 1 receives the coach found. The size is
    // checked afterwards because the query gets the vectors themselves and may change them.
    nullen(trainer[0]);
    trainer[0].TrainerNummer = nummer;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, trainer, stationen, erfolge);
    LigaControl = offen;
    if (anzahl == 0 || trainer.size() < 2 || trainer[1].TrainerNummer == 0) return;
    const TTrainer& c = trainer[1];
    QString name;
    // With a nickname, its first letter takes the place of the first name's initial.
    if (!c.Spitzname.q().trimmed().isEmpty()) {
        name = c.Spitzname.q().left(1) + QStringLiteral(". ") + c.Nachname.q();
    } else {
        TTrainerKandidat k;
        k.Nachname = c.Nachname.q();
        k.Vorname = c.Vorname.q();
        name = TrainerKurzname(k);
    }
    Trainer[seite].TrainerNummer = nummer;
    Trainer[seite].Text = (QStringLiteral("Trainer : ") + name).left(48);
    QString hinweis = c.Vorname.q() + u' ' + c.Nachname.q() + u' ';
    if (!c.Geburtsdatum.q().trimmed().isEmpty()) hinweis += ausTTMMJJJJ(c.Geburtsdatum.q());
    Trainer[seite].Hinweis = hinweis.left(48);
}

// Tells which crest belongs to a row. Club number and league extension must both match the home
// crest, because the number alone can belong to clubs of two leagues. Without a valid side the
// player's own side supplies the extension; whatever does not match home counts as away.
int TSpielAnsicht::wappenSeite(std::uint16_t verein, std::uint16_t spieler, int seite) const {
    const TVereinswappen& heim = Puffer.Vereinswappen[1];
    if (seite != 1 && seite != 2) seite = SeiteDesSpielers(spieler);
    return verein == heim.VereinsNummer && Puffer.LigaExtensionen[seite] == heim.LigaExt ? 1 : 2;
}

// Walks the goal records in stored order and keeps a running score, so the score shown in a row
// depends on all goals before it.
void TSpielAnsicht::zeigeTore() {
    // Where both sides carry one number, a goal's side as the squad counters take it: by the
    // running score it raised (DetailSeiten), else by the side the scorer played on.
    const bool gleicheVereine = Puffer.Vereinsnummern[1] == Puffer.Vereinsnummern[2];
    // Built once ahead of the loop, and only when the club numbers coincide; otherwise the club
    // number of each goal is enough.
    const std::optional<DetailSeiten> seiten = gleicheVereine ? std::optional<DetailSeiten>(std::in_place) : std::nullopt;
    int heim = 0;
    int gast = 0;
    for (int i = 1; i <= static_cast<int>(Ereignisse.groesse); ++i) {
        const TDetailDatensatz& satz = Ereignisse[i];
        if (satz.Detailart != 'T') continue;
        for (int k = 1; k <= 5; ++k) {
            const TSpielEreignis& e = satz.Ereignis.Eintrag[k];
            if (e.SpielerNummer == 0) continue;
            const bool eigentor = e.Art == Eigentor;
            int seite = 0;
            bool fuerHeim;
            if (seiten) {
                seite = seiten->Ereignis(i, k);
                if (seite == 0) seite = SeiteDesSpielers(e.SpielerNummer);
                // True for a normal goal from side 1 and for an own goal from side 2.
                fuerHeim = (seite == 1) != eigentor;
            } else {
                fuerHeim = (e.VereinsNummer == Puffer.Vereinsnummern[1] && !eigentor) ||
                           (e.VereinsNummer == Puffer.Vereinsnummern[2] && eigentor);
            }
            (fuerHeim ? heim : gast)++;
            TAnsichtTorZeile z;
            z.WappenSeite = wappenSeite(e.VereinsNummer, e.SpielerNummer, seite);
            // Without the mark the score column stays blank, but the goal has already been
            // counted, so later rows are still right.
            if (e.Kennzeichen == 0) {
                z.Stand = QStringLiteral(" ");
            } else {
                // A one-digit home score gets a leading blank to line up with two-digit ones: "
                // 2:1" above "10:1".
                z.Stand = (heim < 10 ? QStringLiteral(" ") : QString()) + QString::number(heim) + u':' +
                          QString::number(gast);
            }
            // The unknown scorer has a reserved number and no player record, so his name is not
            // looked up.
            z.Name = e.SpielerNummer == UnbekannterTorschuetze
                         ? QStringLiteral("Unbekannter Torschütze")
                         : AnzeigeNameImSpiel(e.VereinsNummer, HoleSpieler(e.SpielerNummer, e.VereinsNummer, seite), seite);
            z.Minute = MinutenText(e.Minute);
            z.Art = TorartText(e.Art);
            Tore.push_back(z);
        }
    }
}

// Draws on two sources: first the card counts per club from the season's 'V' file, then the single
// bookings among the match events. Both go into the common list Karten and into the lists per side
// that AnzahlKarten and KartenEintrag read.
void TSpielAnsicht::zeigeKarten() {
    if (SaisonDateiVorhanden(LigaControl.DatenPfad, LigaControl.Saison.sv(), 'V', LigaControl.LigaExt.sv())) {
        TVereinsVerwarnung v{};
        {
            const TVerwarnungenVerein datei(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
            // A match without an entry leaves every count at 0, and the loop below then adds no
            // rows.
            if (!datei.SucheSpiel(SpielNummer, v)) v = TVereinsVerwarnung{};
        }
        struct Verein {
            std::uint16_t nummer;
            std::uint8_t gelb, gelbRot, rot;
        };
        const Verein vereine[2] = {{v.HeimVerein, v.GelbHeim, v.GelbRotHeim, v.RotHeim},
                                   {v.GastVerein, v.GelbGast, v.GelbRotGast, v.RotGast}};
        for (int seite = 1; seite <= 2; ++seite) {
            const Verein& c = vereine[seite - 1];
            // Fixes the order of the rows: yellow, yellow-red, red.
            const std::pair<std::uint8_t, std::uint8_t> arten[3] = {{3, c.gelb}, {2, c.gelbRot}, {1, c.rot}};
            for (const auto& [art, anzahl] : arten) {
                if (anzahl == 0) continue;
                TAnsichtKartenZeile z;
                z.WappenSeite = c.nummer == Puffer.Vereinswappen[1].VereinsNummer ? 1 : 2;
                z.Kartenart = art;
                z.Karte = kartenBild(art);
                z.Anzahl = QString::number(anzahl);
                z.Name = VereinsName(c.nummer);
                z.RoteSchrift = art == 3;
                Karten.push_back(z);
                TKartenEintrag k;
                k.VereinsNummer = c.nummer;
                k.Kartenart = art;
                k.Anzahl = anzahl;
                Kartenlisten[seite].push_back(k);
            }
        }
    }
    for (const TDetailDatensatz& satz : Ereignisse) {
        if (satz.Detailart != 'V') continue;
        for (const TSpielEreignis& e : satz.Ereignis.Eintrag) {
            if (e.SpielerNummer == 0) continue;
            const TSpieler s = HoleSpieler(e.SpielerNummer, e.VereinsNummer);
            const std::uint8_t nummer = Rueckennummer(e.VereinsNummer, e.SpielerNummer);
            TAnsichtKartenZeile z;
            z.WappenSeite = wappenSeite(e.VereinsNummer, e.SpielerNummer);
            z.Kartenart = e.Art;
            z.Zaehler = e.LaufendeZahl;
            z.Karte = kartenBild(e.Art);
            z.Anzahl = e.LaufendeZahl > 0 ? u'(' + QString::number(e.LaufendeZahl) + u')' : QStringLiteral(" ");
            z.Name = AnzeigeNameImSpiel(e.VereinsNummer, s);
            z.Minute = MinutenText(e.Minute);
            // Every fifth yellow card stands out in red: a running count of 5 or 10 does, 4 does
            // not.
            z.RoteSchrift = e.Art == 3 && e.LaufendeZahl % 5 == 0;
            Karten.push_back(z);
            const TKartenEintrag k{e.VereinsNummer, e.SpielerNummer, e.Art,  e.Minute,
                                   s.Nachname.q(),  s.Vorname.q(),   nummer, e.LaufendeZahl};
            // A club of the match on one side only; one number on both sides: the player's side.
            if (e.VereinsNummer == Puffer.Vereinsnummern[1] || e.VereinsNummer == Puffer.Vereinsnummern[2])
                Kartenlisten[SeiteDesVereins(e.VereinsNummer, e.SpielerNummer)].push_back(k);
        }
    }
}

// Looks in the side's squad list, then among the additional players, and last in the player file.
// Number 0, the unknown scorer and a player found nowhere give a zeroed record, so callers get
// empty names and need no check.
TSpieler TSpielAnsicht::HoleSpieler(std::uint16_t spieler, std::uint16_t verein, int seite) const {
    TSpieler leer{};
    nullen(leer);
    if (spieler == 0 || spieler == UnbekannterTorschuetze) return leer;
    if (seite != 1 && seite != 2) seite = SeiteDesVereins(verein, spieler);
    for (const TSpieler& s : Puffer.Kaderlisten[seite]) {
        if (s.SpielerNummer == spieler) return s;
    }
    // Players beyond the side's 60, read from their side's player file when the match was loaded.
    for (const TSpieler& s : Puffer.Zusatzspieler[seite]) {
        if (s.SpielerNummer == spieler) return s;
    }
    // Else from the player file of the side's league.
    const std::string ext = Puffer.LigaExtensionen[seite];
    const TLigaControl offen = LigaControl;
    // Only a side from another league needs the switch. LigaControl is restored before the result
    // is returned, whether or not the player was found.
    if (!ext.empty() && ext != offen.LigaExt.sv()) WaehleLigaNachExt(ext);
    const std::optional<TSpieler> s = LeseSpieler(spieler);
    LigaControl = offen;
    return s ? *s : leer;
}

// 0 means no shirt number; the callers then print none.
std::uint8_t TSpielAnsicht::Rueckennummer(std::uint16_t verein, std::uint16_t spieler, int seite) const {
    if (seite != 1 && seite != 2) seite = SeiteDesVereins(verein, spieler);
    return Puffer.Rueckennummer(verein, spieler, seite);
}

// Line-ups and substitutions decide first, since they show who really played for which side. Only
// then do the squads count, home before away, and a player found nowhere is put on side 1, so the
// result can always be used as an index.
int TSpielAnsicht::SeiteDesSpielers(std::uint16_t spieler) const {
    if (const int seite = SeiteImSpiel(Puffer.Aufstellung, Puffer.Wechsel, spieler)) return seite;
    for (int seite = 1; seite <= 2; ++seite) {
        for (const TSpieler& s : Puffer.Kaderlisten[seite]) {
            // The test for 0 keeps an empty squad row from matching an empty player number.
            if (s.SpielerNummer == spieler && spieler != 0) return seite;
        }
    }
    return 1;
}

// With different numbers, every club that is not the home club counts as side 2, even one that is
// not in the match; zeigeKarten therefore checks the club first.
int TSpielAnsicht::SeiteDesVereins(std::uint16_t verein, std::uint16_t spieler) const {
    if (Puffer.Vereinsnummern[1] == Puffer.Vereinsnummern[2]) return SeiteDesSpielers(spieler);
    return verein == Puffer.Vereinsnummern[1] ? 1 : 2;
}

bool TSpielAnsicht::NamensvetterVorhanden(std::uint16_t spieler, std::uint16_t verein, int seite) const {
    if (seite != 1 && seite != 2) seite = SeiteDesVereins(verein, spieler);
    // The leading :: is needed to reach the free function, which the member of the same name
    // hides.
    return ::NamensvetterVorhanden(spieler, Puffer.Kaderlisten[seite]);
}

// The new name counts only from the day after its date: with a match on 20210305, a change dated
// 20210304 applies and one dated 20210305 does not. With an empty match date the comparison is
// never true, so the old name stays.
QString TSpielAnsicht::NachnameAmSpieltag(const TSpieler& s) const {
    if (!s.NeuerName.q().isEmpty() && s.NeuerNameAb.q() < Puffer.Spieldatum) return s.NeuerName.q();
    return s.Nachname.q();
}

// A stage name goes before everything else. If the squad has a namesake, the first name is written
// out to tell the two apart; otherwise its initial and the surname valid on the match day are
// enough.
QString TSpielAnsicht::AnzeigeNameImSpiel(std::uint16_t verein, const TSpieler& s, int seite) const {
    if (!s.Kuenstlername.q().trimmed().isEmpty()) return s.Kuenstlername.q().left(80);
    const QString vorname = s.Vorname.q();
    if (!vorname.trimmed().isEmpty() && NamensvetterVorhanden(s.SpielerNummer, verein, seite)) {
        return (vorname + u' ' + s.Nachname.q()).left(80);
    }
    QString name;
    if (!vorname.isEmpty()) name = vorname.left(1) + QStringLiteral(". ");
    return (name + NachnameAmSpieltag(s)).left(80);
}

QString TSpielAnsicht::SpielerHinweis(const TSpieler& s) const {
    QString text;
    if (!s.Vorname.q().trimmed().isEmpty()) text = s.Vorname.q() + u' ';
    text += NachnameAmSpieltag(s) + u' ';
    if (!s.Geburtsdatum.q().trimmed().isEmpty()) text += ausTTMMJJJJ(s.Geburtsdatum.q());
    return text.left(80);
}

// Minute 93 reads "90.+3" unless the result carries "(n.V.)" or "(n.E.)", in which case it is an
// ordinary minute of extra time. ErgebnisText must therefore be complete before goals and cards
// are built. Minute 0 means unknown and gives blanks.
QString TSpielAnsicht::MinutenText(int minute) const {
    if (minute > 90 && !ErgebnisText.contains(QStringLiteral("(n."))) {
        return QStringLiteral("90.+") + QString::number(minute - 90);
    }
    if (minute == 0) return QStringLiteral("    ");
    return NachStellenEingerueckt(minute, {6, 4, 2}) + u'.';
}

int TSpielAnsicht::AnzahlKarten(int seite) const {
    if (seite != 1 && seite != 2) return 0;
    return static_cast<int>(Kartenlisten[seite].size());
}

// n counts from 1. An invalid side has a count of 0, so the check also stops it before the list is
// indexed, and an empty entry comes back.
TKartenEintrag TSpielAnsicht::KartenEintrag(int seite, int n) const {
    if (n < 1 || n > AnzahlKarten(seite)) return {};
    return Kartenlisten[seite][static_cast<std::size_t>(n - 1)];
}
