#pragma once
// The rows of an all-time player list as its logic class keeps them: the rows in their order,
// the headers, the page count, and what the printout reads of them. The lists of the most own
// goals, sendings-off and penalties collect their rows from the squads of every season
// (SammleKader); the others fill the rows themselves.
//
//     class LigaMeistenEigentore : public AllzeitListe<TEigentorZeile, 43> { ... };
//     SammleKader(fortschritt, &TEigentorZeile::ErsteEigentorSaison, &TEigentorZeile::LetzteEigentorSaison,
//                 [](const TKaderEintrag& k) { return k.LigaZaehler.Eigentore != 0; },
//                 [](TEigentorZeile& z, const TKaderEintrag& k) { z.Eigentore += k.LigaZaehler.Eigentore; });

#include <QString>
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Pfade.h"
#include "core/Saisondatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"
#include "history/AllzeitSpieler.h"
#include "seasonstats/SaisonMasken.h"
#include "seasonstats/StatistikQuelle.h"

template <typename Zeile, int JeSeite>
class AllzeitListe : public StatistikQuelle<Zeile> {
public:
    // Rows on a printed page; the page count the output dialog offers.
    static constexpr int ZeilenJeSeite = JeSeite;

    // The header of the window: the league whose player file the family uses (of LigaControl).
    static QString KopfLiga() { return FamilienLigaName(); }

    const std::vector<Zeile>& Zeilen() const { return zeilen_; }
    // Whether a listed player still plays.
    bool AktivGelistet() const {
        return std::any_of(zeilen_.begin(), zeilen_.end(), [](const Zeile& z) { return z.Aktiv == 1; });
    }
    // The header as the last computation found it.
    const QString& Ueberschrift() const { return ueberschrift_; }
    int Seitenanzahl() const { return AnzahlSeiten(Zeilenanzahl(), JeSeite, JeSeite); }

    // The printout's source: the current league's name and the rows in their order.
    QString Kopfzeile() const override { return kopf_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const Zeile& HoleZeile(int k) const override { return ZeileOderLeer(zeilen_, k); }

protected:
    // What row `z` hands to the window of its player's entries of the list's kind: his number and
    // names and the seasons of his first (`erste`) and latest (`letzte`) such entry; the list
    // adds its counts.
    template <typename Aufruf>
    static Aufruf AufrufVon(const Zeile& z, PString<7> Zeile::*erste, PString<7> Zeile::*letzte) {
        Aufruf a;
        a.SpielerNummer = z.Spieler.SpielerNummer;
        a.Nachname = z.Spieler.Nachname.q();
        a.Vorname = z.Spieler.Vorname.q();
        a.ErsteSaison = (z.*erste).q();
        a.LetzteSaison = (z.*letzte).q();
        return a;
    }

    // Computes the rows afresh from the squad files ("*N.") of the league family of LigaControl,
    // one after the other (FuerJedeKaderSaison), with the progress per season; the open season's
    // data stay as they are. Every
    // squad entry that `zaehlt` adds into its player's row (`addiere`), whatever its status, so
    // both clubs of a season's transfer count; a player's first such season goes to `erste`, his
    // latest to `letzte`. The rows stay in the order their players were found; their players'
    // records are fetched by number, with the last season, the last club and whether they still
    // play. IoFehler of an unreadable file reaches the caller.
    template <typename Zaehlt, typename Addiere>
    void SammleKader(const Fortschritt& fortschritt, PString<7> Zeile::*erste, PString<7> Zeile::*letzte,
                     Zaehlt zaehlt, Addiere addiere) {
        zeilen_.clear();
        ueberschrift_ = KopfLiga();
        kopf_ = LigaControl.LigaName.q();
        {
            const pfad::Vorgang vorgang;
            TLigaSaisonList liste(LigaControl);
            liste.Suchen(AlleSaisonsMaske(Saisondateiart::Kaderdatei));
            // The row of each player number found so far.
            std::unordered_map<std::uint16_t, std::size_t> zeileVon;
            FuerJedeKaderSaison(liste, fortschritt, [&](const TLigaSaisonEintrag& e, std::span<const TKaderEintrag> kader) {
                for (const TKaderEintrag& k : kader) {
                    if (!zaehlt(k)) continue;
                    const auto [it, neu] = zeileVon.try_emplace(k.SpielerNummer, zeilen_.size());
                    if (neu) {
                        Zeile z;
                        z.Spieler.SpielerNummer = k.SpielerNummer;
                        z.*erste = e.Saison;
                        zeilen_.push_back(z);
                    }
                    Zeile& z = zeilen_[it->second];
                    addiere(z, k);
                    z.*letzte = e.Saison;
                }
            });
            const std::string neueste = liste.Eintrag(liste.AnzahlSaisons()).Saison.str();
            std::vector<std::uint16_t> nummern;
            nummern.reserve(zeilen_.size());
            for (const Zeile& z : zeilen_) nummern.push_back(z.Spieler.SpielerNummer);
            const SpielerNachNummern spieler = AllzeitSpielerHolen(nummern);
            for (Zeile& z : zeilen_) {
                const TSpieler* satz = spieler.finde(z.Spieler.SpielerNummer);
                if (satz == nullptr) continue;
                const TSpieler& s = *satz;
                z.Spieler = ListenSpieler(s.SpielerNummer, &s);
                z.LetzteSaison = s.LetzteSaison;
                z.LetzterVerein = s.LetzterVerein;
                z.Aktiv = IstAktiv(s.LetzteSaison.sv(), neueste) ? 1 : 0;
            }
        }
    }

    std::vector<Zeile> zeilen_;
    QString ueberschrift_;
    QString kopf_;
};
