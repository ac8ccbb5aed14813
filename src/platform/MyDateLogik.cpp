/*
 * Builds a ten-character date in place: each choice overwrites its own two or four characters of
 * `DatumText`, and blanks stand for the parts still open. The part getters read back from that
 * same text, so a new choice is checked against whatever has already been entered. A choice is
 * written only after the check passes, which is why a refusal needs no undo. `Uebernehmen` checks
 * the whole date once more before it sets `DatumUebernommen`.
 */
#include "platform/MyDateLogik.h"

#include "platform/Meldungen.h"

const QString TMyDateLogik::LeeresDatum = QStringLiteral("  .  .    ");

namespace {

// The number in `text` when it consists of digits only, else 0.
int zahl(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    // `toInt` alone would accept signs and surrounding blanks; this loop makes a half-filled part
    // such as "19  " count as 0.
    for (const QChar c : text)
        if (!c.isDigit()) return 0;
    return ok ? n : 0;
}

bool istVollstaendig(const QString& datum) {
    // The length is tested first, so the fixed positions read below exist.
    if (datum.size() != 10 || datum[2] != u'.' || datum[5] != u'.') return false;
    for (const int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!datum[i].isDigit()) return false;
    return true;
}

QString zweistellig(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')); }

bool gesetzt(const QString& teil) { return !teil.trimmed().isEmpty(); }

bool pruefeUndMelde(int tag, int monat, int jahr) {
    const QString fehler = TMyDateLogik::Pruefe(tag, monat, jahr);
    if (fehler.isEmpty()) return true;
    meldung::fehler(fehler);
    return false;
}

}  // namespace

TMyDateLogik::TMyDateLogik() { Reset(); }

// Only the form is checked here: "31.04.2024" is stored, and `Uebernehmen` refuses it.
void TMyDateLogik::SetzeDatum(const QString& datum) {
    if (istVollstaendig(datum)) DatumText = datum;
}

QString TMyDateLogik::HoleDatum() const { return IstLeer() ? QString() : DatumText; }

QString TMyDateLogik::AnzeigeText() const {
    static const QString platzhalter = QStringLiteral("TT.MM.JJJJ");
    // Cut or padded to exactly ten characters, so index `i` is valid in both texts.
    QString text = DatumText.leftJustified(platzhalter.size(), u' ', true);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u' ') text[i] = platzhalter[i];
    return text;
}

void TMyDateLogik::Reset() {
    DatumText = LeeresDatum;
    DatumUebernommen = false;
    // A century such as 19 fails this range and leaves the year blank. A changed `VorgabeJahr`
    // reaches the date only through a reset.
    if (VorgabeJahr >= 1000 && VorgabeJahr <= 9999) DatumText.replace(6, 4, QString::number(VorgabeJahr));
}

QString TMyDateLogik::VorgabeJahrhundert() const { return QString::number(VorgabeJahr).left(2); }

QString TMyDateLogik::VorgabeJahrImJahrhundert() const {
    const QString jahr = QString::number(VorgabeJahr);
    return jahr.size() == 4 ? jahr.right(2) : QString();
}

int TMyDateLogik::Tag() const { return zahl(DatumText.mid(0, 2)); }
int TMyDateLogik::Monat() const { return zahl(DatumText.mid(3, 2)); }
QString TMyDateLogik::Jahrhundert() const { return gesetzt(DatumText.mid(6, 2)) ? DatumText.mid(6, 2) : QString(); }
QString TMyDateLogik::Jahr() const { return gesetzt(DatumText.mid(8, 2)) ? DatumText.mid(8, 2) : QString(); }
int TMyDateLogik::VollesJahr() const { return zahl(DatumText.mid(6, 4)); }

bool TMyDateLogik::IstSchaltjahr(int jahr) {
    // 2000 is a leap year, 1900 is not; year 0 (unknown) never is.
    return jahr > 0 && ((jahr % 100 != 0 && jahr % 4 == 0) || jahr % 400 == 0);
}

QString TMyDateLogik::Pruefe(int tag, int monat, int jahr) {
    if (monat == 2 && jahr > 0 && !IstSchaltjahr(jahr) && tag >= 29)
        return QStringLiteral("Der Februar hat in dem ausgewählten Jahr leider nur 28 Tage.");
    if (monat == 2 && IstSchaltjahr(jahr) && tag >= 30)
        return QStringLiteral("Der Februar hat dieses Jahr nur 29 Tage.");
    if ((monat == 4 || monat == 6 || monat == 9 || monat == 11) && tag == 31)
        return QStringLiteral("Der ausgewählte Monat hat keine 31 Tage.");
    return {};
}

bool TMyDateLogik::WaehleTag(int tag) {
    // A number out of range is refused without a message, since the check that reports is then not
    // reached.
    if (tag < 1 || tag > 31 || !pruefeUndMelde(tag, Monat(), VollesJahr())) return false;
    DatumText.replace(0, 2, zweistellig(tag));
    return true;
}

bool TMyDateLogik::WaehleMonat(int monat) {
    if (monat < 1 || monat > 12 || !pruefeUndMelde(Tag(), monat, VollesJahr())) return false;
    DatumText.replace(3, 2, zweistellig(monat));
    return true;
}

bool TMyDateLogik::WaehleJahr(const QString& jahrhundert, const QString& jahr) {
    // The year checked: all four digits, or the century alone (19, 20) while no year is chosen.
    const int vollesJahr = jahrhundert.isEmpty() ? 0 : zahl(jahr.isEmpty() ? jahrhundert : jahrhundert + jahr);
    if (!pruefeUndMelde(Tag(), Monat(), vollesJahr)) return false;
    // Blanks replace an empty choice so that the year keeps its four places.
    DatumText = DatumText.left(6) + (jahrhundert.isEmpty() ? QStringLiteral("  ") : jahrhundert.left(2)) +
                (jahr.isEmpty() ? QStringLiteral("  ") : jahr.left(2));
    return true;
}

TMyDateLogik::OkErgebnis TMyDateLogik::Uebernehmen() {
    // With a preset year the text differs from `LeeresDatum`, so OK then asks for day and month.
    if (IstLeer()) return OkErgebnis::Leer;
    // `Pruefe` does not test ranges: day 0 or month 13 would pass it.
    if (!istVollstaendig(DatumText) || Tag() < 1 || Tag() > 31 || Monat() < 1 || Monat() > 12) {
        meldung::fehler(QStringLiteral("Bitte erst das Datum vollständigen."));
        return OkErgebnis::Abgelehnt;
    }
    if (!pruefeUndMelde(Tag(), Monat(), VollesJahr())) return OkErgebnis::Abgelehnt;
    DatumUebernommen = true;
    return OkErgebnis::Uebernommen;
}
