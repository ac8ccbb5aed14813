#pragma once
// The window "Liga Löschen": removes a league from the league index, on request with its files
// and data directory. It stays open after each deletion and is closed with its cancel button.

#include <QDialog>

class QCheckBox;
class QComboBox;

class TLigaLoeschen : public QDialog {
    Q_OBJECT

public:
    explicit TLigaLoeschen(QWidget* eltern = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void LigaListeFuellen();
    void LoeschenButtonClick();

    QComboBox* ligen_;
    QCheckBox* mitDaten_;
};
