#pragma once
// The "&OK" / "&Abbruch" button row that closes most dialogs: OK is the default button
// (object name "OkButton"), the other one rejects the dialog ("AbbruchButton").

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;

struct OkAbbruch {
    QPushButton* ok;
    QPushButton* abbruch;
    QHBoxLayout* leiste;
};

OkAbbruch OkAbbruchKnoepfe(QDialog* dialog, const QString& abbruchText = QStringLiteral("&Abbruch"),
                           const QString& abbruchName = QStringLiteral("AbbruchButton"));
