/*
 * Turns each change of the search text either into a fresh reading of the player file or into a
 * move of the selection within the loaded list. Suche chooses between the two and scans the hits
 * that Anzahl counts. They stand in the shared SaisonSpieler array, so whatever else changes that
 * array changes what the next call finds.
 */
#include "players/SpielerNamensuche.h"

#include "core/Cp1252.h"
#include "core/SpielerDatei.h"
#include "core/TLigaSortClass.h"
#include "core/TSpieler.h"
#include "core/TextRoutinen.h"

QString SpielerSuchtext(const QString& eingabe) { return GrossAscii(eingabe).left(MaxSpielerSuchtext).trimmed(); }

int SpielerNamensuche::Anzahl() const {
    int n = 0;
    while (n < static_cast<int>(MaxSaisonSpieler) && SaisonSpieler[static_cast<std::size_t>(n) + 1].SpielerNummer != 0) ++n;
    return n;
}

TSpielerSuchSchritt SpielerNamensuche::Suche(const QString& eingabe) {
    const QString text = SpielerSuchtext(eingabe);
    TSpielerSuchSchritt schritt;
    if (text.isEmpty()) {
        // With one player the array must survive: it names the player to be read again.
        if (!einSpieler_) ClearSaisonSpieler();
        geladen_ = false;
        trefferzahl_ = 0;
        schritt.gelesen = true;
        return schritt;
    }
    // Compared as stored, so a first hit found by another of its names can make the next text read
    // again.
    const QString erster = SaisonSpieler[1].Nachname.q().left(1);
    const bool neuLesen = !geladen_ || erster != text.left(1) || text.size() == 1 ||
                          (trefferzahl_ >= MaxSaisonSpieler && text.size() < 3);
    if (neuLesen) {
        if (einSpieler_) {
            LadeSaisonSpieler();
            trefferzahl_ = 1;
        } else {
            ClearSaisonSpieler();
            SucheSpieler(cp1252::vonQString(text), "", "", modus_, trefferzahl_);
            SortiereSaisonSpieler('N');
        }
        geladen_ = true;
        schritt.gelesen = true;
    }
    const int n = Anzahl();
    for (int i = 1; i <= n; ++i) {
        const TSpieler& s = SaisonSpieler[static_cast<std::size_t>(i)];
        if (GrossAscii(s.Nachname.q()).startsWith(text) || GrossAscii(s.NeuerName.q()).startsWith(text)) {
            schritt.auswahl = i - 1;
            break;
        }
    }
    return schritt;
}
