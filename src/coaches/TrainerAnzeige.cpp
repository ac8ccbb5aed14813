/*
 * Formats coach data for lists, exports and printouts: names, reasons of leaving, counts, row
 * colours and pictures. The functions keep no state and do not build on one another. The picture
 * functions answer with a null image when there is nothing to show, so callers can test for that.
 */
#include "coaches/TrainerAnzeige.h"

#include "core/BildLookups.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TextRoutinen.h"
#include "platform/Symbolbilder.h"

namespace {

// One body for the full and the short coach record, which both need Nachname, Vorname and
// Spitzname. Trimming serves only the test for blank names; the stored text is appended untrimmed.
// The limit applies to the whole text, so a long nickname can lose its closing bracket.
template <typename Trainer>
QString namensText(const Trainer& trainer) {
    QString text = trainer.Nachname.q();
    if (!trainer.Vorname.q().trimmed().isEmpty()) text += QStringLiteral(", ") + trainer.Vorname.q();
    if (!trainer.Spitzname.q().trimmed().isEmpty()) text += QStringLiteral(" (") + trainer.Spitzname.q() + u')';
    return text.left(65);
}

}  // namespace

QString TrainerNamensText(const TTrainer& trainer) { return namensText(trainer); }

QString TrainerNamensText(const TTrainerKurz& trainer) { return namensText(trainer); }

// The tests are case-sensitive and the first hit wins: a text with both "Entlassen" and "Vertrag"
// gives "Entlassen".
QString TrainerAbgangExportText(const QString& text) {
    if (text.contains(QStringLiteral("Entlassen"))) return QStringLiteral("Entlassen");
    if (text.contains(QStringLiteral("zurückgetreten"))) return QStringLiteral("Zurückgetreten");
    if (text.contains(QStringLiteral("Vertrag"))) return QStringLiteral("Vertrag aufgelöst");
    if (text.contains(QStringLiteral("Freigestellt"))) return QStringLiteral("Freigestellt");
    return text;
}

QString TrainerZaehlerText(int anzahl) {
    if (anzahl == 0) return QStringLiteral(" ");
    return NachStellenEingerueckt(anzahl, {4, 2, 0});
}

// A picture that could not be loaded is returned as it is, before the corner colour is looked at.
QPixmap BilanzBild(const char* name) {
    const QPixmap pixmap = LadeBitmap(QString::fromLatin1(name));
    if (pixmap.isNull()) return pixmap;
    return QPixmap::fromImage(MitTransparenterEckfarbe(pixmap.toImage()));
}

// Selection outranks origin: a selected row from another league's file is white, not blue.
QColor TrainerZeilenFarbe(bool ausgewaehlt, bool andereDatei) {
    if (ausgewaehlt) return Qt::white;
    return andereDatei ? QColor(Qt::blue) : QColor(Qt::black);
}

// The code is trimmed and checked before it becomes part of a path. A GIF that exists but cannot
// be read also yields a null image, because QImage is null after a failed load.
QImage TrainerDruckFlagge(const QString& kuerzel) {
    const QString code = kuerzel.trimmed();
    if (code.isEmpty() || !IstEinfacherDateiname(code)) return {};
    const QString datei = pfad::datei(FlaggenPfad, code + QStringLiteral(".gif"));
    if (!pfad::istDatei(datei)) return {};
    return QImage(datei);
}
