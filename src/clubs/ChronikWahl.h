#pragma once
// The two choices of a club's chronicles (its results, its seasons), both disabled until a club
// is chosen, item 0 chosen:
//
//     umfang_ = LigenWahl(this, QStringLiteral("Ergebnis Chronik für die ") + liga + QStringLiteral(" anzeigen."),
//                         QStringLiteral("Ergebnis Chronik aus allen Ligen anzeigen."));
//     sortierung_ = SaisonOrdnung(this);

class QString;
class QWidget;
class RadioGruppe;

// The leagues (RadioGroup1): the open league (EigeneLigaRadio) or all (AlleLigenRadio).
RadioGruppe* LigenWahl(QWidget* eltern, const QString& eigeneLiga, const QString& alleLigen);
// "Sortieren nach ..." (RadioGroup2): "Saison absteigend" (AbsteigendRadio) or "Saison
// aufsteigend" (AufsteigendRadio).
RadioGruppe* SaisonOrdnung(QWidget* eltern);
