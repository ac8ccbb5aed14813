#pragma once
// The group "Drucker" / "Datei" of the output dialogs (object names "AusgabeRadioGroup",
// "DruckerRadio", "DateiRadio").

class QGroupBox;
class QRadioButton;
class QWidget;

struct AusgabezielGruppe {
    QGroupBox* gruppe;
    QRadioButton* drucker;
    QRadioButton* datei;
};

AusgabezielGruppe ErzeugeAusgabezielGruppe(QWidget* eltern);
