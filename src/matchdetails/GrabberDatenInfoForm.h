#pragma once
// The import review window beside the match-detail editor: lists what the import file of the
// match could not resolve and lets the user tick the problems off one by one. While problems
// are listed the editor cannot save. The window owns the import reader from reading the file
// until it closes.

#include <QDialog>
#include <memory>

#include "core/TGrabberDatenClass.h"
#include "matchdetails/GrabberImport.h"

class QPushButton;
class TMyStringGrid;

class TGrabberDatenInfo : public QDialog {
    Q_OBJECT

public:
    // Grid rows shown without a scroll bar.
    static constexpr int ZeilenOhneScrollbalken = 6;
    static constexpr int Zeilenhoehe = 20;

    TGrabberDatenInfo(QWidget* editor, const QString& titel);
    ~TGrabberDatenInfo() override;

    void SetzeSpielNummer(std::uint16_t spielNummer) { spielNummer_ = spielNummer; }
    // Reads the import file and lists its problems (the coach check against the working
    // copy's candidates). A damaged or unreadable file is told in an error box; then false and
    // nothing is kept.
    bool LeseDatei(const TDetailpuffer& puffer);
    // The reader while the window lives; null before the file was read.
    const TGrabberDaten* Daten() const { return daten_.get(); }
    // Lists one more problem.
    void FuegeHinzu(const TGrabberMeldung& meldung);
    int Anzahl() const { return anzahl_; }

    void ErledigtButtonClick();
    void AbbruchButtonClick() { close(); }
    // Leaving the window, however, frees the reader and allows saving again.
    void done(int ergebnis) override;

signals:
    // Saving in the editor is allowed again (the last problem ticked off, or the window closed).
    void SpeichernErlaubt();

private:
    void passeGridAn();

    std::uint16_t spielNummer_ = 0;
    int anzahl_ = 0;
    int gewaehlt_ = 1;
    std::unique_ptr<TGrabberDaten> daten_;
    TMyStringGrid* grid_;
    QPushButton* erledigt_;
};
