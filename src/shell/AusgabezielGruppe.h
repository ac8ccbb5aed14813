#pragma once
// The group "Drucker" / "Datei" of the output dialogs (object names "AusgabeRadioGroup",
// "DruckerRadio", "DateiRadio"): item 0 the printer, item 1 a text file.

class RadioGruppe;
class QWidget;

RadioGruppe* ErzeugeAusgabezielGruppe(QWidget* eltern);
