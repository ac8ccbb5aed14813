/*
 * Translates between the texts and check marks of the ruling editor and the stored ruling record,
 * free of any window code. Input goes first through PruefeUrteilEingaben, which also normalizes
 * it, and then to BaueUrteil, which relies on those checks. ZeigeUrteil goes the other way for a
 * stored record. The small predicates on the kind decide both which fields are checked and which
 * are read back, so a new kind has to be entered there as well as in the switches. The search
 * functions tell whether a built ruling would repeat a stored one.
 */
#include "seasonextras/SportgerichtEingabe.h"

#include "core/Cp1252.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"

namespace {

namespace A = Urteilsart;

// A checked number text as the one byte it is stored in (a negative number wraps).
std::uint8_t AlsByte(const QString& text) { return static_cast<std::uint8_t>(GanzzahlAusText(text).value_or(0)); }

bool Einer(std::uint8_t art, std::initializer_list<std::uint8_t> arten) {
    for (std::uint8_t a : arten) {
        if (a == art) return true;
    }
    return false;
}

QString ZahlText(std::uint8_t wert) { return QString::number(wert); }

// A zero byte stands for "no mark" and becomes an empty text instead of a NUL character.
QString Zeichen(char c) { return c == 0 ? QString() : QString(cp1252::zuQChar(c)); }

}  // namespace

// The flag counts only together with kind Lizenzentzug, so a leftover `Zwangsabstieg` has no
// effect on other kinds. ZeigeUrteil undoes this mapping.
std::uint8_t GespeicherteUrteilsart(const TUrteilEingabe& eingabe) {
    return eingabe.Art == A::Lizenzentzug && eingabe.Zwangsabstieg ? A::Zwangsabstieg : eingabe.Art;
}

bool IstPaarungsart(std::uint8_t art) { return Einer(art, {A::Ergebniswertung, A::Punktwertung, A::NullPunkte}); }

bool ZeigtSpieltag(std::uint8_t art) {
    return Einer(art, {A::Punktabzug, A::Ergebniswertung, A::Punktwertung, A::NullPunkte, A::Tabellenkorrektur,
                       A::Torabzug, A::FairPlayWertung, A::SpielAnnuliert});
}

// This kind is also in ZeigtSpieltag; the checks depend on that, because an empty `Bis` copies a
// matchday that has already been checked.
bool ZeigtBis(std::uint8_t art) { return art == A::SpielAnnuliert; }

// Tabellenkorrektur takes two values although it is no pairing kind: it belongs to one club, so
// the checks ask for `Verein` and not for `Paarung`.
bool ZeigtZweiWerte(std::uint8_t art) {
    return Einer(art, {A::Ergebniswertung, A::Punktwertung, A::NullPunkte, A::Tabellenkorrektur});
}

bool ZeigtEinenWert(std::uint8_t art) { return Einer(art, {A::Punktabzug, A::Torabzug, A::FairPlayWertung}); }

// Returns at the first failure with the field it concerns. The order matters: `Bis` is filled from
// the checked `Spieltag`, and the marks are upper-cased before they are compared. `e` may
// therefore be changed even when an error is returned.
std::optional<TUrteilFehler> PruefeUrteilEingaben(TUrteilEingabe& e, std::uint8_t anzahlSpieltage) {
    const std::uint8_t art = e.Art;
    if (ZeigtSpieltag(art)) {
        if (e.Spieltag.isEmpty()) return TUrteilFehler{QStringLiteral("Bitte geben Sie einen Spieltag ein."), UrteilFeld::Spieltag};
        if (!IstZahl(e.Spieltag)) return TUrteilFehler{QStringLiteral("Der Spieltag muß numerisch sein."), UrteilFeld::Spieltag};
        // The last matchday itself is allowed: with 34 matchdays, 34 passes and 35 is refused.
        if (AlsByte(e.Spieltag) > anzahlSpieltage) {
            return TUrteilFehler{QStringLiteral("Spieltag ist größer als der letzte Spieltag der Saison."),
                                 UrteilFeld::Spieltag};
        }
    }
    if (ZeigtBis(art)) {
        if (e.Bis.isEmpty()) e.Bis = e.Spieltag;
        if (!IstZahl(e.Bis)) return TUrteilFehler{QStringLiteral("Der Spieltag muß numerisch sein."), UrteilFeld::Bis};
        if (AlsByte(e.Bis) > anzahlSpieltage) {
            return TUrteilFehler{QStringLiteral("Spieltag ist größer als der letzte Spieltag (%1) der Saison.")
                                     .arg(anzahlSpieltage),
                                 UrteilFeld::Bis};
        }
        // Equal values pass, so a range may consist of a single matchday, which is also what an
        // empty `Bis` produces.
        if (AlsByte(e.Bis) < AlsByte(e.Spieltag)) {
            return TUrteilFehler{QStringLiteral("Bis Spieltag ist kleiner als der von Spieltag."), UrteilFeld::Bis};
        }
    }
    // Pairing kinds need a chosen pairing and the others a club name; BaueUrteil later
    // dereferences `Paarung` on the strength of this check.
    const bool gewaehlt = IstPaarungsart(art) ? e.Paarung.has_value() : !e.Verein.isEmpty();
    if (!gewaehlt) {
        const bool paarungstext = IstPaarungsart(art) || art == A::SpielAnnuliert;
        return TUrteilFehler{paarungstext ? QStringLiteral("Bitte wählen Sie eine Spielpaarung aus.")
                                          : QStringLiteral("Bitte wählen Sie eine Mannschaft aus."),
                             UrteilFeld::Liste};
    }
    // Punktwertung shows the same two fields but takes marks instead of numbers and is checked
    // separately below.
    if (ZeigtZweiWerte(art) && art != A::Punktwertung) {
        for (const auto& [wert, feld] : {std::pair{&e.Wert1, UrteilFeld::Wert1}, std::pair{&e.Wert2, UrteilFeld::Wert2}}) {
            if (wert->isEmpty()) return TUrteilFehler{QStringLiteral("Bitte geben Sie ein Ergebnis ein."), feld};
            if (!IstZahl(*wert)) return TUrteilFehler{QStringLiteral("Die Eingabe muß numerisch sein"), feld};
        }
    }
    if (ZeigtEinenWert(art)) {
        if (e.Wert1.isEmpty()) return TUrteilFehler{QStringLiteral("Bitte geben Sie den Wert ein."), UrteilFeld::Wert1};
        if (!IstZahl(e.Wert1)) {
            return TUrteilFehler{QStringLiteral("Der eingegebene Wert muß numerisch sein."), UrteilFeld::Wert1};
        }
    }
    if (art == A::Punktwertung) {
        e.Wert1 = e.Wert1.toUpper();
        e.Wert2 = e.Wert2.toUpper();
        // Refusing equal marks first leaves only X : 0 and 0 : X once each mark is known to be X
        // or 0. For example "x" and "0" become "X" and "0" and pass, "0" and "0" stop here, and
        // "3" and "0" fail in the loop at the first field.
        if (e.Wert1 == e.Wert2) {
            return TUrteilFehler{QStringLiteral("Ungültige Punktwertung. \rErlaubte Spielwertung is X : 0 oder 0 : X."),
                                 UrteilFeld::Wert1};
        }
        const auto erlaubt = [](const QString& m) { return m == QStringLiteral("X") || m == QStringLiteral("0"); };
        for (const auto& [wert, feld] : {std::pair{&e.Wert1, UrteilFeld::Wert1}, std::pair{&e.Wert2, UrteilFeld::Wert2}}) {
            if (!erlaubt(*wert)) return TUrteilFehler{QStringLiteral("Erlaubte Spielwertung is X : 0 oder 0 : X."), feld};
        }
    }
    return std::nullopt;
}

// Expects input that has passed PruefeUrteilEingaben; for a pairing kind `Paarung` must hold a
// value. It starts from an empty record and sets only the fields of the kind, so the rest stays as
// LeererEintrag delivers it.
TUrteil BaueUrteil(const TUrteilEingabe& e, std::uint8_t anzahlSpieltage) {
    TUrteil u = TSportgericht::LeererEintrag();
    // From here on the stored kind counts, so the switch can tell Zwangsabstieg from Lizenzentzug
    // although both come from the same box.
    const std::uint8_t art = GespeicherteUrteilsart(e);
    u.Urteilsart = art;
    if (IstPaarungsart(art)) {
        u.Verein1 = e.Paarung->HeimVerein;
        u.Verein2 = e.Paarung->GastVerein;
        u.SpielNummer = e.Paarung->SpielNummer;
    } else {
        u.Verein1 = VereinsNummerVonName(e.Verein);
    }
    switch (art) {
        case A::Punktabzug:
            u.Spieltag = AlsByte(e.Spieltag);
            u.Punktabzug = AlsByte(e.Wert1);
            break;
        case A::Ergebniswertung:
        case A::NullPunkte:
        case A::Tabellenkorrektur:
            u.Spieltag = AlsByte(e.Spieltag);
            u.Tore1 = AlsByte(e.Wert1);
            u.Tore2 = AlsByte(e.Wert2);
            break;
        case A::Lizenzentzug:
            // The editor asks for no matchday with this kind, so the last one of the season is
            // entered.
            u.Spieltag = anzahlSpieltage;
            u.Freiwillig = e.Option1 ? 1 : 0;
            break;
        case A::Zwangsabstieg:
        case A::AbstiegDirekterVergleich:
            u.Spieltag = anzahlSpieltage;
            break;
        case A::Punktwertung: {
            u.Spieltag = AlsByte(e.Spieltag);
            // The two marks are stored side by side as single characters: "X" and "0" give 'X' in
            // position 0 and '0' in position 1.
            const QString marken = (e.Wert1 + e.Wert2).left(2);
            for (int i = 0; i < marken.size(); ++i) u.Wertung.zeichen[i] = cp1252::vonQChar(marken[i]);
            break;
        }
        case A::NichtAufstieg:
            u.Spieltag = anzahlSpieltage;
            // The check boxes change meaning with the kind: `Option1` is `Freiwillig` for
            // Lizenzentzug but `NaechsterAufgestiegen` here, where `Freiwillig` comes from
            // `Option3`. ZeigeUrteil must use the same assignment.
            u.DirekterVergleich = e.Option2 ? 1 : 0;
            u.Freiwillig = e.Option3 ? 1 : 0;
            u.NaechsterAufgestiegen = e.Option1 ? 1 : 0;
            break;
        case A::Torabzug:
            u.Spieltag = AlsByte(e.Spieltag);
            u.Torabzug = AlsByte(e.Wert1);
            break;
        case A::FairPlayWertung:
            u.Spieltag = AlsByte(e.Spieltag);
            u.Strafpunkte = AlsByte(e.Wert1);
            break;
        case A::SpielAnnuliert:
            // The range has its own two fields and `Spieltag` is left untouched, which is why
            // ZeigeUrteil excludes this kind when it reads `Spieltag`.
            u.VonSpieltag = AlsByte(e.Spieltag);
            u.BisSpieltag = AlsByte(e.Bis);
            break;
        default:
            break;
    }
    return u;
}

TUrteilEingabe ZeigeUrteil(const TUrteil& u) {
    TUrteilEingabe e;
    // Both stored kinds lead back to the one box that offers them; the flag on the next line keeps
    // the difference, so saving again yields the same kind.
    e.Art = u.Urteilsart == A::Zwangsabstieg ? A::Lizenzentzug : u.Urteilsart;
    e.Zwangsabstieg = u.Urteilsart == A::Zwangsabstieg;
    if (ZeigtSpieltag(u.Urteilsart) && u.Urteilsart != A::SpielAnnuliert) e.Spieltag = ZahlText(u.Spieltag);
    switch (u.Urteilsart) {
        case A::Punktabzug: e.Wert1 = ZahlText(u.Punktabzug); break;
        case A::Torabzug: e.Wert1 = ZahlText(u.Torabzug); break;
        case A::FairPlayWertung: e.Wert1 = ZahlText(u.Strafpunkte); break;
        case A::Ergebniswertung:
        case A::NullPunkte:
        case A::Tabellenkorrektur:
            e.Wert1 = ZahlText(u.Tore1);
            e.Wert2 = ZahlText(u.Tore2);
            break;
        case A::Punktwertung:
            e.Wert1 = Zeichen(u.Wertung.zeichen[0]);
            // An empty first mark ends the text, so the second position isn't shown even if it
            // holds a character.
            e.Wert2 = u.Wertung.zeichen[0] == 0 ? QString() : Zeichen(u.Wertung.zeichen[1]);
            break;
        case A::SpielAnnuliert:
            e.Spieltag = ZahlText(u.VonSpieltag);
            e.Bis = ZahlText(u.BisSpieltag);
            break;
        case A::Lizenzentzug:
        case A::Zwangsabstieg: e.Option1 = u.Freiwillig == 1; break;
        case A::NichtAufstieg:
            e.Option1 = u.NaechsterAufgestiegen == 1;
            e.Option2 = u.DirekterVergleich == 1;
            e.Option3 = u.Freiwillig == 1;
            break;
        default: break;
    }
    if (IstPaarungsart(u.Urteilsart)) {
        // The display text of the pairing stays empty, as the record holds only the match and club
        // numbers. PaarungDesUrteils finds the matching list entry by the match number.
        e.Paarung = TPaarungsEintrag{QString(), u.SpielNummer, u.Verein1, u.Verein2};
    } else {
        e.Verein = VereinsName(u.Verein1).left(30);
    }
    return e;
}

// Only the match number is compared, not the clubs; a hit at index 0 returns 1, which keeps 0 free
// for "not found".
int PaarungDesUrteils(const std::vector<TPaarungsEintrag>& paarungen, const TUrteil& urteil) {
    for (std::size_t i = 0; i < paarungen.size(); ++i) {
        if (paarungen[i].SpielNummer == urteil.SpielNummer) return static_cast<int>(i) + 1;
    }
    return 0;
}

// Values such as goals or deducted points aren't compared: a deduction of 3 points finds a stored
// one of 6 for the same club and matchday, so it can be replaced.
int SucheGleichesUrteil(const TSportgericht& urteile, const TUrteil& urteil) {
    for (std::uint16_t i = 1; i <= urteile.Anzahl(); ++i) {
        const TUrteil u = urteile.Eintrag(i);
        if (u.Urteilsart == urteil.Urteilsart && u.Spieltag == urteil.Spieltag && u.SpielNummer == urteil.SpielNummer &&
            u.Verein1 == urteil.Verein1) {
            return i;
        }
    }
    return 0;
}

int SucheLizenzUrteil(const TSportgericht& urteile, std::uint16_t verein) {
    for (std::uint16_t i = 1; i <= urteile.Anzahl(); ++i) {
        const TUrteil u = urteile.Eintrag(i);
        if ((u.Urteilsart == A::Lizenzentzug || u.Urteilsart == A::Zwangsabstieg) && u.Verein1 == verein) return i;
    }
    return 0;
}

// A licence ruling is matched by club alone across both kinds: a new Zwangsabstieg finds a stored
// Lizenzentzug of the same club, which the general comparison would miss because the kinds differ.
int SucheVorhandenesUrteil(const TSportgericht& urteile, const TUrteil& urteil) {
    if (urteil.Urteilsart == A::Lizenzentzug || urteil.Urteilsart == A::Zwangsabstieg) {
        return SucheLizenzUrteil(urteile, urteil.Verein1);
    }
    return SucheGleichesUrteil(urteile, urteil);
}

// Lizenzentzug and Zwangsabstieg share one name because either can be the ruling that gets
// replaced. An unknown kind gives an empty text.
QString ErsetzenName(std::uint8_t art) {
    switch (art) {
        case A::Punktabzug: return QStringLiteral("Punktabzug");
        case A::Ergebniswertung: return QStringLiteral("Ergebniswertung");
        case A::Lizenzentzug:
        case A::Zwangsabstieg: return QStringLiteral("Lizenzentzug/Zwangsabstieg");
        case A::Punktwertung: return QStringLiteral("Punktwertung");
        case A::NichtAufstieg: return QStringLiteral("Nicht Aufstieg");
        case A::NullPunkte: return QStringLiteral("NullPunkte Wertung");
        case A::Tabellenkorrektur: return QStringLiteral("Tabellenkorrektur");
        case A::Torabzug: return QStringLiteral("Torabzug");
        case A::FairPlayWertung: return QStringLiteral("Strafpunkte FairPlay Wertung");
        case A::SpielAnnuliert: return QStringLiteral("Spiel Annuliert");
        case A::AbstiegDirekterVergleich: return QStringLiteral("Abstieg direkter Vergleich");
        default: return {};
    }
}

QString ErsetzenFrage(std::uint8_t art) {
    return QStringLiteral("Das eingegebene Urteil \"%1\" ist bereits vorhanden !\r\rVorhandenes Urteil ersetzen ?")
        .arg(ErsetzenName(art));
}
