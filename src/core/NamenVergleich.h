#pragma once
// The one name comparison of the program where names are ordered as a reader expects them:
// without regard to case, letters with umlauts or accents sorted as their base letters,
// "ß" as "ss".

#include <QString>
#include <QStringList>

// The key the comparison orders by.
QString NamenSortierschluessel(const QString& name);

// Below 0 when `a` sorts before `b`, 0 when both sort alike, above 0 otherwise.
int VergleicheNamen(const QString& a, const QString& b);

// Sorts names as a sorted list of the program shows them (VergleicheNamen); equal names keep
// their order.
void SortiereNamen(QStringList& namen);
