#pragma once
// The stages of the road of EndeZuEndeTest.cpp through the real windows of the main window, in the
// order the road takes them (each checks what it shows and writes), and what they share: the
// clicks and key strokes, the bytes of the files read back, and the road's clubs and fixture list.

#include <QAbstractButton>
#include <QByteArray>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdint>
#include <map>

#include "Klicken.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

class TLigaHaupt;

namespace endezuende {

inline void tippe(QWidget& w, const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(w, name);
    e->clear();
    QTest::keyClicks(e, text);
}

inline void druecke(const QWidget& w, const char* name) {
    auto* k = finde<QAbstractButton>(w, name);
    if (k) k->click();
}

// The detail editor's mode by its caption.
inline void modus(const QWidget& w, const QString& text) {
    for (QToolButton* k : w.findChildren<QToolButton*>()) {
        if (k->text() == text) {
            k->click();
            return;
        }
    }
    ADD_FAILURE() << "no mode " << text.toStdString();
}

inline int u8(const QByteArray& b, qsizetype o) { return static_cast<std::uint8_t>(b[o]); }
inline int u16(const QByteArray& b, qsizetype o) { return u8(b, o) | u8(b, o + 1) << 8; }
inline QByteArray pstr(const QByteArray& b, qsizetype o) { return b.mid(o + 1, u8(b, o)); }

inline int pdfSeiten(const QString& pfad) {
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    for (auto it = seite.globalMatch(QString::fromLatin1(leseDateiBytes(pfad))); it.hasNext(); it.next()) ++n;
    return n;
}

// The clubs in the alphabetical order the season keeps them in; one name needs Windows-1252.
inline const QStringList Vereine = {QStringLiteral("Alemannia Aachen"), QStringLiteral("Borussia Dortmund"),
                                    QStringLiteral("Fortuna Köln"), QStringLiteral("VfL Bochum")};

// The fixture list: the clubs' places in the three matchdays of a rotation, the second half
// mirrored.
inline constexpr int Runde[3][4] = {{0, 1, 2, 3}, {0, 2, 3, 1}, {3, 0, 1, 2}};

// EndeZuEndeAnlage.cpp: the league, its season of four new clubs and its fixture list entered, a
// player and a coach entered, and the results of matchday 1 with the first match's details.
void legeLigaAn(TLigaHaupt& haupt, MeldungsRecorder& meldungen);
void legeSaisonAn(TLigaHaupt& haupt);
void legeSpielplanAn(TLigaHaupt& haupt, MeldungsRecorder& meldungen);
void nimmSpielerAuf(TLigaHaupt& haupt, MeldungsRecorder& meldungen);
void nimmTrainerAuf(TLigaHaupt& haupt, MeldungsRecorder& meldungen);
void gibErgebnisseEin(TLigaHaupt& haupt, MeldungsRecorder& meldungen);

// EndeZuEndeStatistiken.cpp: the statistics views that show the results of matchday 1.
void zeigeZuschauerProSpieltag(TLigaHaupt& haupt);
void zeigeToreProSpieltag(TLigaHaupt& haupt);
void zeigeZuschauerUndToreDesVereins(TLigaHaupt& haupt);
void zeigeToreDerLiga(TLigaHaupt& haupt);
void zeigeToreDesVereins(TLigaHaupt& haupt);
void zeigeSpielerchronik(TLigaHaupt& haupt);
void zeigeHoechsteSiege(TLigaHaupt& haupt);

// EndeZuEndeTabelle.cpp: the table of matchday 1 shown, printed and written, the goals chart, and
// the files read back.
void zeigeTabelle(TLigaHaupt& haupt, std::map<QString, int>& punkteImGrid);
void zeigeToreGrafik(TLigaHaupt& haupt, const QTemporaryDir& tmp);
void pruefeDateien(const QTemporaryDir& tmp, const QString& daten, const std::map<QString, int>& gezaehlt,
                   const QString& pdf, const QString& txt);

// EndeZuEndeSchiedsrichter.cpp: a referee entered, listed and named for the first match, and the
// views of his appearances.
void nimmSchiedsrichterAuf(TLigaHaupt& haupt, MeldungsRecorder& meldungen);
void bieteZweitenSchiedsrichterAn(TLigaHaupt& haupt);
void setzeSchiedsrichterEin(TLigaHaupt& haupt);
void zeigeSchiedsrichterDesVereins(TLigaHaupt& haupt);

// EndeZuEndeSpieler.cpp: the road's player among the scorers, the squad of the first club, his
// transfer, his later name and the nationality statistics.
void zeigeTorjaeger(TLigaHaupt& haupt);
void pflegeKader(TLigaHaupt& haupt, MeldungsRecorder& meldungen, const QString& daten);
void transferiereSpieler(TLigaHaupt& haupt, MeldungsRecorder& meldungen, const QString& daten);
void benenneSpielerUm(TLigaHaupt& haupt, MeldungsRecorder& meldungen);
void zaehleNationalitaeten(TLigaHaupt& haupt, const QString& daten);

// EndeZuEndeTrainer.cpp: the road's coach in the coach views: history, search, information, season,
// chronicle and record against a club.
void zeigeTrainerHistorie(TLigaHaupt& haupt);
void sucheTrainer(TLigaHaupt& haupt);
void zeigeTrainerInformation(TLigaHaupt& haupt);
void zeigeTrainerDerSaison(TLigaHaupt& haupt);
void zeigeTrainerChronik(TLigaHaupt& haupt);
void zeigeTrainerGegenVerein(TLigaHaupt& haupt);

}  // namespace endezuende
