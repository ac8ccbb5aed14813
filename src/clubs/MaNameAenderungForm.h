#pragma once
// The window "Namensänderung": links a club to its new name from a season on, with the change
// season's files following the new club number, or cuts such a link again. The league context
// is kept while it is open; closing it brings back the open season from its files.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

class TMaNameAenderung : public QDialog {
    Q_OBJECT

public:
    explicit TMaNameAenderung(QWidget* eltern = nullptr);
    ~TMaNameAenderung() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void FuelleListen();
    void ComboBox1Click();
    void ComboBox2Click();
    void OkButtonClick();
    void LoeschenButtonClick();
    void AuswahlButtonClick();
    void trimmeFelder();
    bool pruefe(int modus);

    QComboBox* alt_;
    QComboBox* neu_;
    QLineEdit* wappen_;
    QLineEdit* saison_;
    bool kontext_ = false;
};
