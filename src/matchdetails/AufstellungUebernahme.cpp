#include "matchdetails/AufstellungUebernahme.h"

#include <array>
#include <utility>

#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/RelegationsDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "core/VereinsLookups.h"

namespace {

// (home position, away position)
constexpr std::array<std::pair<int, int>, 47> Spiegel = {{
    {1, 101},  {2, 104},  {3, 103},  {4, 102},  {5, 109},  {6, 108},  {7, 107},  {8, 106},  {9, 105},  {10, 113},
    {11, 112}, {12, 111}, {13, 110}, {14, 118}, {15, 117}, {16, 116}, {17, 115}, {18, 114}, {19, 122}, {20, 121},
    {21, 120}, {22, 119}, {23, 127}, {24, 126}, {25, 125}, {26, 124}, {27, 123}, {28, 131}, {29, 130}, {30, 129},
    {31, 128}, {32, 136}, {33, 135}, {34, 134}, {35, 133}, {36, 132}, {37, 141}, {38, 140}, {39, 139}, {40, 138},
    {41, 137}, {42, 143}, {43, 142}, {44, 147}, {45, 146}, {46, 145}, {47, 144},
}};

bool traegtVerein(std::uint16_t verein) {
    return verein != 0 && (Aufstellungen[1].Aufstellung.VereinsNummer == verein ||
                           Aufstellungen[2].Aufstellung.VereinsNummer == verein);
}

// Loads a relegation match into the detail groups; its main record, or none.
std::optional<TRelegationsHauptsatz> ladeRelegationsspiel(std::uint16_t spielNummer) {
    DetailAnzahlen anzahlen{};
    std::array<TRelegationsHauptsatz, 2> haupt{};
    std::array<std::uint16_t, 31> satznummern{};
    std::array<std::uint16_t, 7> positionen{};
    RelegationsAbfrage("Detaildaten", spielNummer, anzahlen, haupt, satznummern, positionen);
    if (positionen[1] == 0) return std::nullopt;
    return haupt[1];
}

}  // namespace

int GastPosition(int heimPosition) {
    for (const auto& [heim, gast] : Spiegel) {
        if (heim == heimPosition) return gast;
    }
    return heimPosition;
}

int HeimPosition(int gastPosition) {
    for (const auto& [heim, gast] : Spiegel) {
        if (gast == gastPosition) return heim;
    }
    return gastPosition;
}

QString PaarungsText(const TPaarungen& p) {
    QString text;
    if (p.Spieltag == 0) {
        text = QStringLiteral("(Rel.)  ");
    } else {
        text = (p.Spieltag < 10 ? QStringLiteral("     ") : QStringLiteral("   ")) + QString::number(p.Spieltag) +
               QStringLiteral(".  ");
    }
    return text + p.HeimName + QStringLiteral(" - ") + p.GastName;
}

bool HatAufstellung(std::uint16_t spielNummer, std::uint16_t verein) {
    const TSpielIndex index = SpielIndex;
    ClearSpielDetails();
    if (spielNummer < 1000) {
        int position = 0;
        if (SucheSpielIndex(spielNummer, position)) {
            DetailAnzahlen anzahlen{};
            DetailSatznummern satznummern{};
            LadeSpielDetails(anzahlen, satznummern);
        }
    } else {
        ladeRelegationsspiel(spielNummer);
    }
    SpielIndex = index;
    return traegtVerein(verein);
}

bool TAufstellungUebernahme::hatAufstellung(std::uint16_t spielNummer) {
    if (spielNummer < 1000 || !offeneLiga_) return HatAufstellung(spielNummer, aufruf_.VereinsNummer);
    // The tie's matches lie in the open league's relegation file, which the open league's
    // context and season record name.
    const TLigaControl geladeneLiga = LigaControl;
    const TSaisonDaten geladeneSaison = SaisonDaten;
    LigaControl = *offeneLiga_;
    SaisonDaten = *offeneSaison_;
    const bool ja = HatAufstellung(spielNummer, aufruf_.VereinsNummer);
    LigaControl = geladeneLiga;
    SaisonDaten = geladeneSaison;
    return ja;
}

const std::vector<TPaarungen>& TAufstellungUebernahme::Suche() {
    const std::uint16_t VereinsNummer = aufruf_.VereinsNummer;
    paarungen_.clear();
    if (!aktiv_) aktiv_ = PushLigaControl();
    if (aufruf_.RelegationsSpiel) {
        const TRelegationsspielDaten& r = *aufruf_.RelegationsSpiel;
        const std::uint16_t erste = r.SpielNummer > 1003 ? 1004 : 1001;
        for (std::uint16_t nr = erste; nr <= erste + 2; ++nr) {
            const TSpielIndex index = SpielIndex;
            ClearSpielDetails();
            const std::optional<TRelegationsHauptsatz> haupt = ladeRelegationsspiel(nr);
            SpielIndex = index;
            if (!haupt || !traegtVerein(VereinsNummer)) continue;
            TPaarungen p{0, haupt->Spielnummer, aufruf_.HeimVerein, aufruf_.GastVerein, r.HeimName.q(), r.GastName.q()};
            if (haupt->HeimVerein != r.HeimVerein) std::swap(p.HeimName, p.GastName);
            paarungen_.push_back(p);
        }
        const std::string ext =
            (VereinsNummer == r.HeimVerein ? r.HeimLigaExtension : r.GastLigaExtension).str();
        if (!ext.empty() && ext != LigaControl.LigaExt.sv()) {
            offeneLiga_ = LigaControl;
            offeneSaison_ = SaisonDaten;
            WaehleLigaNachExt(ext);
            LigaControl.Saison = offeneLiga_->Saison.sv();
            LadeOffeneSaisonNeu();
        }
    }
    for (int tag = SaisonDaten.AnzahlSpieltage; tag >= 1; --tag) {
        for (const TSpielpaarung& s : Spieltage[static_cast<std::size_t>(tag)].Paarungen) {
            if (s.Spielstatus != 1 || s.Spielnummer == 0) continue;
            if (s.HeimVerein != VereinsNummer && s.GastVerein != VereinsNummer) continue;
            if (!HatAufstellung(s.Spielnummer, VereinsNummer)) continue;
            paarungen_.push_back({static_cast<std::uint8_t>(tag), s.Spielnummer, s.HeimVerein, s.GastVerein,
                                  VereinsName(s.HeimVerein), VereinsName(s.GastVerein)});
        }
    }
    return paarungen_;
}

void TAufstellungUebernahme::Beende() {
    if (!aktiv_) return;
    aktiv_ = false;
    offeneLiga_.reset();
    offeneSaison_.reset();
    PopLigaControl();
}

TAufstellungUebernahme::~TAufstellungUebernahme() {
    // A season that cannot be read again is closed by the pop itself; nothing is left to undo.
    try {
        Beende();
    } catch (...) {
    }
}

std::optional<AufstellungUebernahmeAntwort> TAufstellungUebernahme::Uebernimm(std::size_t index) {
    if (index >= paarungen_.size() || !hatAufstellung(paarungen_[index].SpielNummer)) return std::nullopt;
    int quelle = 0;
    for (int i = 1; i <= 2 && quelle == 0; ++i) {
        if (Aufstellungen[i].Aufstellung.VereinsNummer == aufruf_.VereinsNummer) quelle = i;
    }
    if (quelle == 0) return std::nullopt;
    AufstellungUebernahmeAntwort antwort{Aufstellungen[quelle], 1};
    const bool heim = aufruf_.VereinsNummer == aufruf_.HeimVerein;
    for (std::uint8_t& position : antwort.Aufstellung.Aufstellung.Positionen) {
        position = static_cast<std::uint8_t>(heim ? HeimPosition(position) : GastPosition(position));
    }
    antwort.Seite = heim ? 1 : 2;
    return antwort;
}
