#pragma once
// The head of a league or season view: the current league's name (with " Saison " and the
// season where the view shows it and a season is current, and any text the view appends, such as
// its matchday) and, at the right end, the league's flag, hidden when the league has none. The
// texts come from LigaControl when the head is built and whenever `aktualisiere` is called.
//
//     auto* kopf = new Ansichtskopf(this, {.text = Ansichtskopf::Text::LigaUndSaison});
//     layout->addWidget(kopf);                        // "Bundesliga Saison 1991/92"    [flag]
//     kopf->setzeZusatz(QStringLiteral("  12. Spieltag"));
//
//     auto* gross = new Ansichtskopf(this, {.schrift = Ansichtskopf::Schrift::GrossFett,
//                                           .textName = QStringLiteral("LigaName")});
//
// A view that places the flag elsewhere takes the picture alone: `Ansichtskopf::LigaFlagge()`.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

class Ansichtskopf : public QWidget {
    Q_OBJECT

public:
    enum class Text { Liga, LigaUndSaison };
    enum class Schrift { Normal, Fett, GrossFett };
    struct Art {
        Text text = Text::LigaUndSaison;
        Schrift schrift = Schrift::Fett;
        QString textName = QStringLiteral("LigaLabel");      // object name of the text
        QString flaggenName = QStringLiteral("FlaggenImage");  // object name of the flag
    };

    explicit Ansichtskopf(QWidget* eltern);
    Ansichtskopf(QWidget* eltern, const Art& art);

    // Reads the league, the season and the flag again.
    void aktualisiere();
    // A text shown after the league and season (empty: none).
    void setzeZusatz(const QString& zusatz);

    QLabel* text() const { return text_; }
    QLabel* flagge() const { return flagge_; }

    // The flag of the current league: a null picture when the league has none ("NONE" or no
    // name) or its file cannot be read. The stored name is found in any letter case.
    static QPixmap LigaFlagge();
    // Puts the current league's flag into `bild`, or hides it when the league has none.
    static void ZeigeLigaFlagge(QLabel* bild);
    // "<league> Saison <season>", the league alone without a season (LigaMitSaison).
    static QString LigaUndSaison();

    // The head in three loose labels, for a window that lays them out itself: the league's
    // name ("LabelLiga"), "Saison <season>" ("LabelSaison", empty without a season) and the flag
    // ("FlaggenImage").
    struct Einzelteile {
        QLabel* liga;
        QLabel* saison;
        QLabel* flagge;
    };
    static Einzelteile EinzelneTeile(QWidget* eltern);

private:
    Art art_;
    QString zusatz_;
    QLabel* text_;
    QLabel* flagge_;
};
