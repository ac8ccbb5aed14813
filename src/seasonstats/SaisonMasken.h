#pragma once
// The file masks the statistics views search a league family's season list with
// (TLigaSaisonList::Suchen): the name part of a season file, its kind letter and the point,
// built by the rule of the season file names (Saisondateiname), so that a mask finds exactly
// the files the file layer reads.
//
//     SaisonDateiMaske("1991/92", Saisondateiart::Spieltagstatistikdatei)   // "1991-92S."
//     SaisonDateiMaske("1995", Saisondateiart::Saisondatei)                 // "1995C."
//     AlleSaisonsMaske(Saisondateiart::Kaderdatei)                          // "*N."

#include <QString>
#include <string_view>

// The mask of one season's file of kind `art`: a season of seven characters ("1991/92") as
// "1991-92", any other season as it is, then the letter and ".". A "/" or "\" left in a
// damaged season becomes "_", so that a mask never names another directory.
QString SaisonDateiMaske(std::string_view saison, char art);

// The mask of the files of kind `art` of every season: "*" + letter + ".".
QString AlleSaisonsMaske(char art);

// The mask of the season shown in a view's row (a season text of the grid or of a row record,
// blanks around it ignored), for opening that season from the row.
QString ZeilenSaisonMaske(const QString& zeilenSaison, char art);
