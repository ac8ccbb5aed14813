#pragma once
// The window "Verein aus der Liga löschen": removes a club that nothing refers to from the
// league's club file. It stays open for further clubs; the open season's record, which the
// checks overwrite, comes back when it closes.

#include <QDialog>

class QComboBox;
class QPushButton;

class TMannschaftLigaLoeschen : public QDialog {
    Q_OBJECT

public:
    explicit TMannschaftLigaLoeschen(QWidget* eltern = nullptr);
    ~TMannschaftLigaLoeschen() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FuelleListe();
    void ComboBox1Click();
    void LoeschenButtonClick();

    QComboBox* vereine_;
    QPushButton* loeschen_;
};
