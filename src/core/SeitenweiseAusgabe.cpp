#include "core/SeitenweiseAusgabe.h"

#include <algorithm>
#include <stdexcept>

SeitenweiseAusgabe::SeitenweiseAusgabe(TSeitenFormat format) : f_(std::move(format)) {
    if (f_.Schnittbreite <= 0) f_.Schnittbreite = f_.Breite;
    if (f_.Wiederholung.empty()) {
        for (int z = 1; z <= f_.Kopfzeilen; ++z) f_.Wiederholung.push_back(z);
    }
    if (f_.LetzteEintragszeileFolgeseiten <= 0) f_.LetzteEintragszeileFolgeseiten = f_.LetzteEintragszeile;
    const int kopfKopie = static_cast<int>(f_.Wiederholung.size());
    if (f_.LetzteEintragszeile <= f_.Kopfzeilen || f_.LetzteEintragszeileFolgeseiten <= kopfKopie)
        throw std::invalid_argument("a page needs room for entries below its header");
    AusgabeZeilen.vorbereiten(f_.Kopfzeilen, f_.Breite);
    seitenzeile_ = f_.Kopfzeilen;
    letzte_ = f_.Kopfzeilen;
}

AusgabeZeile& SeitenweiseAusgabe::kopf(int zeile) {
    if (zeile < 1 || zeile > f_.Kopfzeilen) throw std::out_of_range("no such header line");
    return AusgabeZeilen[zeile];
}

int SeitenweiseAusgabe::letzteEintragszeile() const {
    return seite_ == 1 ? f_.LetzteEintragszeile : f_.LetzteEintragszeileFolgeseiten;
}

void SeitenweiseAusgabe::sichereZeile(int nummer) {
    const int vorher = AusgabeZeilen.laenge();
    if (nummer < vorher) return;
    AusgabeZeilen.setzeLaenge(nummer + 1);
    for (int z = std::max(vorher, 1); z <= nummer; ++z) AusgabeZeilen[z].fuelleLeer(f_.Breite);
}

void SeitenweiseAusgabe::schliesseSeite(int abSeitenzeile) {
    geschlossen_ = true;
    const bool regel = f_.RegelLaenge > 0;
    const bool nummer = f_.SeitenSpalte > 0;
    const std::vector<std::pair<int, QString>>& fuss = markiert_ ? markierteFusszeilen_ : fusszeilen_;
    markiert_ = false;
    if (fuss.empty() && !regel && !nummer) return;
    int z = seitenAnfang_ + std::max(abSeitenzeile, seitenzeile_ + 1);
    for (const auto& [spalte, text] : fuss) {
        sichereZeile(z);
        AusgabeZeilen[z++].einfuegen(spalte, text);
    }
    if (regel) {
        sichereZeile(z);
        AusgabeZeilen[z++].einfuegen(f_.RegelSpalte, QString(f_.RegelLaenge, u'_'));
    }
    if (nummer) {
        sichereZeile(z);
        seitenNummern_.emplace_back(z++, seite_);
    }
    letzte_ = z - 1;
    seitenzeile_ = letzte_ - seitenAnfang_;
}

void SeitenweiseAusgabe::oeffneSeite() {
    seitenAnfang_ = letzte_ + 1;  // after the blank line
    int z = seitenAnfang_;
    for (const int quelle : f_.Wiederholung) {
        sichereZeile(++z);
        AusgabeZeilen[z] = AusgabeZeilen[quelle];
    }
    sichereZeile(z);
    letzte_ = z;
    seitenzeile_ = z - seitenAnfang_;
    ++seite_;
    geschlossen_ = false;
}

int SeitenweiseAusgabe::neueZeilen(int anzahl) {
    if (geschlossen_) throw std::logic_error("the export is closed");
    if (seitenzeile_ >= letzteEintragszeile()) {
        schliesseSeite(seitenzeile_ + 1);
        oeffneSeite();
    }
    const int erste = letzte_ + 1;
    letzte_ += std::max(anzahl, 1);
    sichereZeile(letzte_);
    seitenzeile_ = letzte_ - seitenAnfang_;
    return erste;
}

AusgabeZeile& SeitenweiseAusgabe::aufSeite(int seitenzeile) {
    if (seitenzeile < 1) throw std::out_of_range("no such page line");
    sichereZeile(seitenAnfang_ + seitenzeile);
    return AusgabeZeilen[seitenAnfang_ + seitenzeile];
}

AusgabeZeile& SeitenweiseAusgabe::neueZeile() { return AusgabeZeilen[neueZeilen(1)]; }

int SeitenweiseAusgabe::abschliessen() {
    if (!geschlossen_) {
        const bool voll = seitenzeile_ >= letzteEintragszeile();
        schliesseSeite(voll || f_.SchlussLetzteSeite <= 0 ? letzteEintragszeile() + 1 : f_.SchlussLetzteSeite);
        if (voll && f_.KopfNachVollerLetzterSeite) oeffneSeite();
        geschlossen_ = true;
    }
    AusgabeZeilen.kuerzen(f_.Schnittbreite);
    // A page number that would reach beyond the cut keeps all its digits.
    for (const auto& [zeile, seite] : seitenNummern_) {
        const QString text = f_.SeitenText + QString::number(seite);
        const QString rest(std::max(0, f_.Breite - f_.SeitenSpalte + 1), u' ');
        const QString ganz = QString(f_.SeitenSpalte - 1, u' ') + text + rest;
        AusgabeZeilen[zeile].setze(ganz.left(std::max<qsizetype>(f_.Schnittbreite, f_.SeitenSpalte - 1 + text.size())));
    }
    return letzte_;
}
