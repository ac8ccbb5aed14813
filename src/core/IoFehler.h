#pragma once
// An input or output error of the file layer. It ends the current action; the window that
// started the action shows it as an error box with the operating system's reason.

#include <QString>
#include <stdexcept>

class IoFehler : public std::runtime_error {
public:
    IoFehler(const QString& datei, const QString& grund);

    const QString& datei() const { return datei_; }
    const QString& grund() const { return grund_; }
    // The text of the error box.
    QString meldung() const;

private:
    QString datei_;
    QString grund_;
};

// A save that found no directory to write into (`gespeichert` false) is an error naming
// `verzeichnis`: the action ends and the user learns that nothing was written.
void GespeichertOderFehler(bool gespeichert, const QString& verzeichnis);
