#pragma once
// The frame of the windows that find one person of the current league's file by the beginning of
// his name and act on him (delete him, open his information): the league head, an optional note,
// the search field ("Edit1") with its caption, the list of found persons ("ListBox1") with its
// caption, and the button row, to which a window adds its buttons after the frame is built. The
// search field has the focus; the list (an Auswahlliste) makes no line chosen when it gets the
// focus. A window adds its search, its list lines and its buttons:
//
//     TXxxLoeschen::TXxxLoeschen(QWidget* eltern) : TNamenssucheFenster(eltern, {...}) {
//         loeschen_ = knoepfe_->ok(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
//         knoepfe_->hilfe(HilfeKontext);
//         knoepfe_->abbruch(QStringLiteral("&Abbrechen"), QStringLiteral("AbbrechenButton"));
//         connect(suchFeld_, &QLineEdit::textChanged, this, &TXxxLoeschen::Edit1Change);
//     }

#include <QDialog>
#include <QString>

#include "platform/Auswahlliste.h"
#include "shell/Ansichtskopf.h"

class Knopfleiste;
class QLabel;
class QLineEdit;

class TNamenssucheFenster : public QDialog {
    Q_OBJECT

protected:
    struct Aufbau {
        QString objektName;
        QString titel;
        Ansichtskopf::Art kopf;
        QString hinweis{};      // the note above the search; empty: none
        QString hinweisName{};  // its object name
        QString suchText;     // the search field's caption
        QString suchName{};     // its object name (may be empty)
        int suchLaenge = 30;  // characters of the search field
        QString listenText;   // the list's caption
        QString listenName{};   // its object name (may be empty)
        double listenZeichen = 52;  // the list's least width, in characters
        double listenZeilen = 14;   // and height, in lines
    };

    TNamenssucheFenster(QWidget* eltern, const Aufbau& aufbau);

    QLineEdit* suchFeld_;
    Auswahlliste* liste_;
    Knopfleiste* knoepfe_;
};
