#pragma once
// The rules of the bonus-points dialogs: a typed points text as its signed byte, and the cells
// of the list.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/TBonuspunkteClass.h"

// The whole number a points text (digits and "-", at most two characters) begins with; 0 when it
// begins with no number ("-" alone, an empty text).
std::int8_t BonusWert(const QString& text);

// Points as the list shows them: the signed number after five blanks when the byte read without
// sign is 0 to 9, after four blanks otherwise.
QString BonusZelle(std::int8_t punkte);

// The header texts of the five columns.
QStringList BonuslisteKopf();

// Matchday, club A, its points, club B, its points. A matchday 1 to 9 shows after three blanks,
// any other after one, each followed by "."; an unknown club gives an empty name.
QStringList BonusZeile(const TBonuspunkteEintrag& satz);
