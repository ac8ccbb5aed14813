/*
 * Works out which menu commands and tool buttons are enabled, and some of their texts, from the
 * state of the league and season. ErmittleMenueLage condenses the global season data into a
 * MenueLage, and MenueAktualisieren applies the rules for it to a MenueZustand. StartZustand
 * supplies the state before any season is open, and MenueNachSaisonSchliessen takes the season's
 * commands back. The tags in the command and button tables tie the last two together: entries with
 * tag 1 go off when a season closes.
 */
#include "shell/MenueStatus.h"

#include <algorithm>
#include <initializer_list>

#include "core/Datenverfuegbarkeit.h"
#include "core/LigaRoutinen.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"

namespace {

using B = Befehl;
using K = Knopf;

// Climbs from the parent of b towards the main menu and reports whether a submenu on the way has
// tag 1. Neither b's own tag nor the main menu's counts. The climb ends only at a Hauptmenue
// entry, so every parent chain must reach one, and b must not be a main menu itself.
bool unterMenueMitTag1(Befehl b) {
    for (Befehl e = befehlsEintrag(b).eltern; befehlsEintrag(e).art != BefehlsArt::Hauptmenue;
         e = befehlsEintrag(e).eltern) {
        if (befehlsEintrag(e).tag == 1) return true;
    }
    return false;
}

// Writes rule results straight into the state. It keeps references, so both the state and the
// situation must outlive it. A later call for the same command overwrites an earlier one.
class Regeln {
public:
    Regeln(MenueZustand& z, const MenueLage& lage) : z_(z), lage_(lage) {}

    void setze(std::initializer_list<Befehl> befehle, bool an) {
        for (Befehl b : befehle) z_[b] = an;
    }
    void setze(std::initializer_list<Knopf> knoepfe, bool an) {
        for (Knopf k : knoepfe) z_[k] = an;
    }
    // Enables the entries when the availability flag with this index is nonzero and disables them
    // when it is zero, so each update also withdraws commands whose data have gone.
    void zuFlag(std::initializer_list<Befehl> befehle, int flag) { setze(befehle, flagGesetzt(flag)); }
    void zuFlag(std::initializer_list<Knopf> knoepfe, int flag) { setze(knoepfe, flagGesetzt(flag)); }

private:
    bool flagGesetzt(int flag) const { return lage_.flags.at(static_cast<std::size_t>(flag)) != 0; }

    MenueZustand& z_;
    const MenueLage& lage_;
};

// The numbered rules run in order and the last write wins: 4 narrows 2, 12 narrows 11, and 17 and
// 18 narrow 16. Moving a rule ahead of the one it narrows would enable commands again that should
// be off.
void regelnDerOffenenSaison(MenueZustand& z, const MenueLage& l) {
    Regeln r(z, l);
    // 1
    r.setze({B::LigaAendern, B::LigaLoeschen}, false);
    // 2
    r.setze({B::SaisonAendern, B::Spielplan, B::SpielplanAendern, B::SpielplanAnzeigen, B::SpielplanMannschaft,
             B::SpielplanZusatzangaben, B::SpieltageTauschen, B::Restprogramm, B::SaisonSchliessen, B::Sportgericht,
             B::Mannschaftsstatus, B::NachholspieleUeberblick, B::Bonuspunkte, B::VerwarnungenVerein},
            true);
    r.setze({K::SpielplanAnzeigen, K::SpielplanMannschaft}, true);
    // 3
    r.setze({B::Relegationsspiele}, l.relegationMitAndererLiga);
    // 4
    if (!l.spieltag1HatPaarungen) {
        // Takes back part of rule 2 while matchday 1 has no pairings. Spielplan itself stays
        // enabled.
        r.setze({B::SpielplanAendern, B::SpielplanAnzeigen, B::SpielplanMannschaft, B::Restprogramm}, false);
        r.setze({K::SpielplanAnzeigen, K::SpielplanMannschaft}, false);
    }
    // 5
    r.setze({B::SpielplanErstellen}, !l.letzterSpieltagHatPaarungen);
    // Depends on the last matchday, not the first. With 34 matchdays, pairings on matchday 1 and
    // none on 34, the schedule can be shown and creating it is still offered.
    r.setze({K::SpielplanAnlegen}, !l.letzterSpieltagHatPaarungen);
    // 6
    r.setze({B::UefaTeilnehmer}, l.istMeisterLiga);
    // 7
    r.setze({B::VereinNeu, B::VereinsdatenAendern, B::VereinSaisonZurueckziehen, B::VereinLigaLoeschen,
             B::Namensaenderung, B::VereinSaisonUeberblick, B::VereinErgebnisChronik, B::VereinGlobaleSuche},
            true);
    // 8
    r.zuFlag({B::VereinErfolgsueberblick, B::VereinErfolgsstatistik}, 17);
    r.zuFlag({K::VereinErfolge}, 17);
    // 9
    r.zuFlag({B::VereinSpielerChronik}, 11);
    r.zuFlag({K::VereinSpielerChronik}, 11);
    // 10
    r.setze({B::KaderErstellen, B::KaderAnzeigen}, true);
    r.setze({K::Spielerkader}, true);
    // 11
    r.zuFlag({B::KaderLetzteSaison, B::Spielertransfer, B::SaisonAuslaenderStatistik, B::SpielerdatenAendern,
              B::SpielerLoeschen, B::KaderAusDatenbank, B::SpielerGlobaleSuche},
             11);
    r.zuFlag({K::SpielerAendern, K::SpielerTransfer, K::Historie}, 11);
    // 12
    if (l.kaderLeer) {
        // Flag 11 may just have enabled the transfer; an empty first squad entry overrides it. The
        // other commands of rule 11 keep their state.
        r.setze({B::Spielertransfer}, false);
        r.setze({K::SpielerTransfer}, false);
    }
    // 13
    r.setze({B::TrainerNeu, B::TrainerAndereLiga, B::TrainerDatenbank, B::TrainerGlobaleSuche}, true);
    r.setze({K::TrainerDatenbank}, true);
    // These follow flag 16, while the four commands above stay on even when the flag is zero.
    r.zuFlag({B::TrainerdatenAendern, B::TrainerLoeschen, B::TrainerInformation, B::TrainerErfolgsstatistik,
              B::TrainerLaengsteAmtszeit, B::VereinsTrainerChronik, B::TrainerGegenVerein,
              B::TrainerNationalUeberblick, B::TrainerSaison, B::TrainerSaisonEntlassungen},
             16);
    // 14
    r.setze({B::SchiedsrichterNeu, B::SchiedsrichterAndereLiga, B::SchiedsrichterGlobaleSuche}, true);
    r.setze({K::SchiedsrichterDatenbank}, true);
    r.zuFlag({B::SchiedsrichterAendern, B::SchiedsrichterLoeschen, B::SchiedsrichterDatenbank,
              B::SchiedsrichterInformation, B::SchiedsrichterVereinEinsatz, B::SchiedsrichterGepfiffeneSpiele},
             15);
    // Follows flag 2, unlike its neighbours, which follow flag 15.
    r.zuFlag({B::SchiedsrichterSaisonEinsaetze}, 2);
    // 15
    r.zuFlag({B::EwigeTabelle}, 7);
    r.zuFlag({K::EwigeTabelle, K::ErgebnisChronik}, 7);
    // 16
    r.setze({B::ErgebnisseEingeben, B::ErgebnisseAendern, B::VorgezogeneSpiele, B::TabelleAnzeigen},
            l.spieltag1HatPaarungen);
    r.setze({K::ErgebnissEingeben, K::ErgebnissAendern, K::Tabelle}, l.spieltag1HatPaarungen);
    // Only switches the cross table on; switching it off is left to rule 17, when the current
    // matchday is 0.
    if (l.spieltag1HatPaarungen) {
        r.setze({B::Kreuztabelle}, true);
        r.setze({K::Kreuztabelle}, true);
    }
    // 17
    if (l.aktuellerSpieltag != 0) {
        r.setze({B::NachholspieleEingeben}, l.offeneSpieleVorAktuellemSpieltag);
        r.setze({K::Nachholspiel}, l.offeneSpieleVorAktuellemSpieltag);
    } else {
        // With current matchday 0 these go off even if rule 16 has just enabled them.
        // ErgebnisseEingeben is left alone: with pairings on matchday 1 it stays on, so the first
        // results can be entered.
        r.setze({B::ErgebnisseAendern, B::NachholspieleEingeben, B::TabelleAnzeigen, B::Kreuztabelle}, false);
        r.setze({K::ErgebnissAendern, K::Tabelle, K::Nachholspiel, K::Kreuztabelle}, false);
    }
    // 18
    if (!l.letzterSpielplanSpieltagHatOffeneSpiele && l.aktuellerSpieltag == l.anzahlSpieltage) {
        // On the last matchday, say 34 of 34, with no open games left, entering results goes off
        // while ErgebnisseAendern stays as rules 16 and 17 set it.
        r.setze({B::ErgebnisseEingeben}, false);
        r.setze({K::ErgebnissEingeben}, false);
    }
    // 19
    r.setze({B::ToreUeberblick, B::ZuschauerTabelle, B::ZuschauerVerein}, l.aktuellerSpieltag != 0);
    // 20
    r.setze({B::Saisonstatistik, B::SaisonElfmeter, B::SaisonKarten, B::SaisonTore, B::SaisonZuschauer}, true);
    // The details of rule 20 hang on flags 2, 1, 3 and 0 separately. With flag 1 set and flag 2
    // zero, for instance, KartenUeberblick is on and KartenSpieler off.
    r.zuFlag({B::ElfmeterUeberblick, B::Elfmetertorschuetzen, B::ElfmeterschuetzenVerein, B::VerwandelteElfmeter,
              B::VerschosseneElfmeter, B::Elfmeterhelden, B::ToreMinutenTakt, B::KartenSpieler,
              B::Eigentorschuetzen},
             2);
    r.zuFlag({B::KartenUeberblick, B::ZuschauerUeberblick}, 1);
    r.zuFlag({B::KartenMannschaft}, 3);
    r.zuFlag({B::Torschuetzenstatistik}, 0);
    // 21
    r.setze({B::Ligastatistik}, true);
    r.zuFlag({B::LigaElfmeterHistorie, B::LigaElfmeterHistorieVerein, B::LigaKartenHistorie, B::LigaToreHistorie,
              B::LigaToreHistorieVerein, B::LigaZuschauerHistorie, B::LigaZuschauerHistorieVerein},
             8);
    // The club card history has flag 10 to itself; the other histories above share flag 8.
    r.zuFlag({B::LigaKartenHistorieVerein}, 10);
    r.zuFlag({B::LigaTorschuetzenkoenige}, 9);
    r.zuFlag({B::LigaMeistenSaisonTore, B::LigaHoechsteSiege, B::LigaHoechsteSiegeVerein, B::LigaSiegesserien,
              B::LigaSiegesserienVerein},
             7);
    r.zuFlag({B::UefaTeilnahmeVerein}, 14);
    r.zuFlag({B::LigaSportgerichtsurteile}, 13);
    r.zuFlag({B::LigaAuslaenderStatistik}, 11);
    // 22
    r.zuFlag({B::Spielerstatistik, B::Rekordspieler, B::Rekordtorjaeger, B::MeistenEigentore,
              B::MeistenPlatzverweise, B::MeistenVerwandelteElfmeter, B::MeistenVerschosseneElfmeter,
              B::JuengsteSpieler, B::AeltesteSpieler},
             11);
    // 23
    r.zuFlag({B::Meister, B::Pokalsieger, B::Supercupsieger}, 17);
    r.zuFlag({K::Meister, K::Pokalsieger}, 17);
    // 24
    const QString die = QStringLiteral("Die ") + l.landesAdjektiv;
    // Menu texts carry "&" for the access key, the button hints below do not. With the adjective
    // "deutschen" the entry reads "Die deutschen &Meister" and the hint "Die deutschen Meister".
    z.textVon(B::Meister) = die + QStringLiteral(" &Meister");
    z.textVon(B::Pokalsieger) = die + QStringLiteral(" &Pokalsieger");
    z.textVon(B::Supercupsieger) = die + QStringLiteral(" Super&cupsieger");
    z.hinweisVon(K::Meister) = die + QStringLiteral(" Meister");
    z.hinweisVon(K::Pokalsieger) = die + QStringLiteral(" Pokalsieger");
    // 25
    r.zuFlag({B::TabellengrafikVergleich}, 7);
    r.zuFlag({K::TabellengrafikVergleich}, 7);
    // 26
    r.setze({B::StatistikenNeuBerechnen, B::SpielerNationalitaetUebernahme}, true);
    r.zuFlag({B::VereinszugehoerigkeitErmitteln}, 3);
}

}  // namespace

// Takes a snapshot of the global season data, so the rules work on plain values. Call it after
// those data have changed; an older MenueLage does not follow them.
MenueLage ErmittleMenueLage(const QString& landesAdjektiv) {
    MenueLage l;
    // A season name made only of blanks counts as no open season.
    l.saisonOffen = !LigaControl.Saison.q().trimmed().isEmpty();
    l.relegationMitAndererLiga = !SaisonDaten.Relegation[1].AndereLigaExt.empty();
    l.spieltag1HatPaarungen = Spieltage[1].Spieltagnummer != 0;
    l.anzahlSpieltage = SaisonDaten.AnzahlSpieltage;
    l.aktuellerSpieltag = SaisonDaten.AktuellerSpieltag;
    // A season record with no matchdays, or more than the model holds, has no last matchday.
    l.letzterSpieltagHatPaarungen = l.anzahlSpieltage >= 1 && l.anzahlSpieltage <= 46 &&
                                    Spieltage[l.anzahlSpieltage].Spieltagnummer != 0;
    l.istMeisterLiga = LigaControl.IstMeisterLiga != 0;
    // Only the first squad entry is examined; a blank or a zero byte as its status both mean an
    // empty squad.
    const char status = Kader[1].KaderStatus;
    l.kaderLeer = status == ' ' || status == '\0';
    // Looks at the matchdays before the current one: current 10 asks up to 9, and the cap keeps
    // the argument at 46 or less. On matchday 0 or 1 there is nothing earlier, so the function is
    // not called.
    l.offeneSpieleVorAktuellemSpieltag =
        l.aktuellerSpieltag > 1 && OffeneSpieleBisSpieltag(std::min(l.aktuellerSpieltag - 1, 46));
    l.letzterSpielplanSpieltagHatOffeneSpiele = SpieltagHatOffeneSpiele();
    l.flags = DatenVerfuegbarkeit;
    l.landesAdjektiv = landesAdjektiv;
    return l;
}

MenueZustand StartZustand() {
    MenueZustand z;
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        const BefehlsEintrag& e = befehlsEintrag(b);
        z.textVon(b) = befehlsText(b);
        // Enables main menus, untagged entries directly under Help, and untagged entries somewhere
        // below a submenu with tag 1. The last kind may be on already because the tagged submenu
        // above is itself off; once a rule enables that submenu, they need no rule of their own.
        z[b] = e.art == BefehlsArt::Hauptmenue || (e.tag == 0 && e.eltern == B::MenueHilfe) ||
               (e.tag == 0 && unterMenueMitTag1(b));
    }
    // Must follow the loop, which writes every command and would overwrite these two.
    z[B::LigaNeu] = true;
    z[B::LigaBeenden] = true;
    for (int i = 0; i < AnzahlKnoepfe; ++i) z.hinweisVon(static_cast<Knopf>(i)) = knopfHinweis(static_cast<Knopf>(i));
    z[K::Beenden] = true;
    z[K::LigaNeu] = true;
    return z;
}

// The reasons "Start" and "LigaNeu" touch only the league and season commands below and return;
// any other reason applies the full season rules. The strings are compared exactly, so a misspelt
// reason falls into the second group.
void MenueAktualisieren(MenueZustand& zustand, const QString& grund, const MenueLage& lage) {
    if (grund == QLatin1String("Start") || grund == QLatin1String("LigaNeu")) {
        // A league may be changed or deleted only while none of its seasons is open: either
        // command would move the open season's files away from under it.
        zustand[B::LigaAendern] = !lage.saisonOffen;
        zustand[B::LigaLoeschen] = !lage.saisonOffen;
        zustand[B::SaisonNeu] = true;
        zustand[B::SaisonOeffnen] = true;
        zustand[K::SaisonNeu] = true;
        zustand[K::Oeffnen] = true;
        return;
    }
    // Without an open season nothing is changed, not even switched off; that is the task of
    // MenueNachSaisonSchliessen.
    if (!lage.saisonOffen) return;
    regelnDerOffenenSaison(zustand, lage);
}

// Switches off by table tag rather than by the rule lists. A new command that must not outlast the
// season therefore needs tag 1 or a submenu with tag 1 above it.
void MenueNachSaisonSchliessen(MenueZustand& zustand) {
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        if (befehlsEintrag(b).tag == 1) zustand[b] = false;
    }
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const auto k = static_cast<Knopf>(i);
        if (knopfEintrag(k).tag == 1) zustand[k] = false;
    }
    // Reverses rule 1, and comes after the loop so that a tag cannot switch the two off again.
    zustand[B::LigaAendern] = true;
    zustand[B::LigaLoeschen] = true;
    // Rule 24 put the country adjective of the season's league into these texts; the table's
    // neutral wording returns here.
    zustand.textVon(B::Meister) = befehlsText(B::Meister);
    zustand.textVon(B::Pokalsieger) = befehlsText(B::Pokalsieger);
    zustand.hinweisVon(K::Meister) = knopfHinweis(K::Meister);
    zustand.hinweisVon(K::Pokalsieger) = knopfHinweis(K::Pokalsieger);
}
