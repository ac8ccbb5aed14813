/*
 * Lays entries out as pages in the shared AusgabeZeilen, whose lines are numbered from 1 through
 * the whole export. Entries enter through neueZeilen, which closes a full page with schliesseSeite
 * and opens the next with oeffneSeite before it takes lines. While the export is open, letzte_
 * counts through the export and seitenzeile_ within the page; seitenAnfang_ is their difference.
 * Page numbers are only noted as pages close: abschliessen closes the last page, cuts the lines
 * and writes the numbers last.
 */
#include "core/SeitenweiseAusgabe.h"

#include <algorithm>
#include <stdexcept>

SeitenweiseAusgabe::SeitenweiseAusgabe(TSeitenFormat format) : f_(std::move(format)) {
    if (f_.Schnittbreite <= 0) f_.Schnittbreite = f_.Breite;
    if (f_.Wiederholung.empty()) {
        for (int z = 1; z <= f_.Kopfzeilen; ++z) f_.Wiederholung.push_back(z);
    }
    if (f_.LetzteEintragszeileFolgeseiten <= 0) f_.LetzteEintragszeileFolgeseiten = f_.LetzteEintragszeile;
    const int kopfKopie = f_.Folgekopfzeilen > 0 ? f_.Folgekopfzeilen : static_cast<int>(f_.Wiederholung.size());
    // A limit of 0 leaves the paging to the view and skips this check. With 7 header lines a limit
    // of 7 is refused, while 8 leaves room for one entry line.
    if (f_.LetzteEintragszeile != 0 &&
        (f_.LetzteEintragszeile <= f_.Kopfzeilen || f_.LetzteEintragszeileFolgeseiten <= kopfKopie))
        throw std::invalid_argument("a page needs room for entries below its header");
    folgekopf_.resize(static_cast<std::size_t>(std::max(f_.Folgekopfzeilen, 0)));
    for (AusgabeZeile& z : folgekopf_) z.fuelleLeer(f_.Breite);
    AusgabeZeilen.vorbereiten(f_.Kopfzeilen, f_.Breite);
    seitenzeile_ = f_.Kopfzeilen;
    letzte_ = f_.Kopfzeilen;
}

AusgabeZeile& SeitenweiseAusgabe::kopf(int zeile) {
    if (zeile < 1 || zeile > f_.Kopfzeilen) throw std::out_of_range("no such header line");
    return AusgabeZeilen[zeile];
}

AusgabeZeile& SeitenweiseAusgabe::folgekopf(int zeile) {
    if (zeile < 1 || zeile > f_.Folgekopfzeilen) throw std::out_of_range("no such header line of further pages");
    return folgekopf_[static_cast<std::size_t>(zeile - 1)];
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
    const bool nummer = f_.SeitenSpalte > 0 || f_.SeitenEnde > 0;
    // Chosen before the mark is reset below, so that a mark serves this page alone.
    const std::vector<std::pair<int, QString>>& fuss = markiert_ ? markierteFusszeilen_ : fusszeilen_;
    markiert_ = false;
    if (fuss.empty() && !regel && !nummer) return;
    int z = seitenAnfang_ + std::max(abSeitenzeile, seitenzeile_ + 1);
    const auto schlusszeile = [this](int zeile, int spalte, const QString& text) {
        sichereZeile(zeile);
        if (f_.SchlusszeilenAllein) {
            AusgabeZeilen[zeile].setze(QString(std::max(spalte - 1, 0), u' ') + text);
        } else {
            AusgabeZeilen[zeile].einfuegen(spalte, text);
        }
    };
    for (const auto& [spalte, text] : fuss) schlusszeile(z++, spalte, text);
    if (regel) schlusszeile(z++, f_.RegelSpalte, QString(f_.RegelLaenge, u'_'));
    if (nummer) {
        sichereZeile(z);
        // The text waits for abschliessen, because the cut made there could shorten it.
        seitenNummern_.emplace_back(z++, seite_);
    }
    letzte_ = z - 1;
    seitenzeile_ = letzte_ - seitenAnfang_;
}

void SeitenweiseAusgabe::oeffneSeite() {
    seitenAnfang_ = f_.LeerzeileVorFolgeseite ? letzte_ + 1 : letzte_;  // after the blank line
    int z = seitenAnfang_;
    if (f_.Folgekopfzeilen > 0) {
        for (const AusgabeZeile& zeile : folgekopf_) {
            sichereZeile(++z);
            AusgabeZeilen[z] = zeile;
        }
    } else {
        for (const int quelle : f_.Wiederholung) {
            sichereZeile(++z);
            AusgabeZeilen[z] = AusgabeZeilen[quelle];
        }
    }
    // With no header lines to repeat, the loops above add nothing, and this still creates the
    // blank line.
    sichereZeile(z);
    letzte_ = z;
    seitenzeile_ = z - seitenAnfang_;
    ++seite_;
    geschlossen_ = false;
    voll_ = false;
}

int SeitenweiseAusgabe::neueZeilen(int anzahl) {
    if (geschlossen_) throw std::logic_error("the export is closed");
    if (istVoll()) {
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

bool SeitenweiseAusgabe::istVoll() const {
    return voll_ || (letzteEintragszeile() > 0 && seitenzeile_ >= letzteEintragszeile());
}

int SeitenweiseAusgabe::abschliessen(int schlussSeitenzeile) {
    if (!geschlossen_) {
        // Read before closing, since the closing lines move seitenzeile_ and could make a partly
        // filled page look full.
        const bool voll = istVoll();
        if (schlussSeitenzeile <= 0) schlussSeitenzeile = f_.SchlussLetzteSeite;
        if (voll_) {
            schliesseSeite(seitenzeile_ + 1);
        } else {
            schliesseSeite(voll || schlussSeitenzeile <= 0 ? letzteEintragszeile() + 1 : schlussSeitenzeile);
        }
        if (voll && f_.KopfNachVollerLetzterSeite) {
            oeffneSeite();
        } else if (voll) {
            for (const int quelle : f_.NachVollerLetzterSeite) {
                sichereZeile(++letzte_);
                AusgabeZeilen[letzte_] = AusgabeZeilen[quelle];
            }
        }
        // oeffneSeite clears the flag, so it is set again here; neueZeilen then throws, and a
        // second call does not close the page twice.
        geschlossen_ = true;
    }
    AusgabeZeilen.kuerzen(f_.Schnittbreite);
    // A page number that would reach beyond the cut keeps all its digits.
    for (const auto& [zeile, seite] : seitenNummern_) {
        const QString text = f_.SeitenText + QString::number(seite);
        // For an end column of 80, "Seite 9" (7 characters) starts at column 74 and "Seite 10" at
        // 73.
        const int spalte =
            f_.SeitenEnde > 0 ? std::max<int>(1, f_.SeitenEnde - static_cast<int>(text.size()) + 1) : f_.SeitenSpalte;
        const QString rest(std::max(0, f_.Breite - spalte + 1), u' ');
        const QString ganz = QString(spalte - 1, u' ') + text + rest;
        AusgabeZeilen[zeile].setze(ganz.left(std::max<qsizetype>(f_.Schnittbreite, spalte - 1 + text.size())));
    }
    return letzte_;
}
