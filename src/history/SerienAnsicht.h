#pragma once
// The streak windows (of every club: TLigaSiegesserien; of one chosen club:
// TLigaSiegesserieVerein) on the frame of the match-record windows: the choices "Siegesserie" /
// "Niederlagenserie" (RadioGroup1) and "Saison übergreifend" / "Innerhalb einer Saison"
// (RadioGroup2) above the grid, one grid line per match of the streaks, the landscape printout,
// and the printout's pages of `JeSeite` lines (the captions counted) announced to the output
// dialog.

#include <QHBoxLayout>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/TextRoutinen.h"
#include "history/LigaSiegesserienReport.h"
#include "history/RekordAnsicht.h"
#include "history/RekordAnsichtHilfen.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"

template <class Logik, int JeSeite>
class TSerienAnsicht : public TRekordAnsichtMit<Logik> {
protected:
    using TRekordAnsichtMit<Logik>::TRekordAnsichtMit;

    // The two choices above the grid; a click computes anew, in a club's window once a club is
    // chosen (`mitVerein`).
    void SerienWahlAnfuegen(bool mitVerein) {
        mitVerein_ = mitVerein;
        art_ = SerienArtGruppe(this);
        teilung_ = SerienTeilungGruppe(this);
        this->UeberGrid(SerienWahl(art_, teilung_));
        for (RadioGruppe* gruppe : {art_, teilung_}) {
            QObject::connect(gruppe, &RadioGruppe::ItemIndexGeaendert, this, [this] {
                if (!mitVerein_ || this->verein_ != 0) this->NeuBerechnen();
            });
        }
    }
    // The captions: `vorne` (with their room `zeichen`), then the streak's length, start and end
    // (in two lines each), the pairing and the result.
    void SetzeSerienSpalten(QStringList titel, QList<double> zeichen) {
        const int erste = static_cast<int>(titel.size());
        titel << QStringLiteral("Anz. Spiele") << QStringLiteral("von Saison") << QStringLiteral("von Spt.")
              << QStringLiteral("bis Saison") << QStringLiteral("bis Spt.") << QStringLiteral("Spielpaarung")
              << QStringLiteral("Ergebnis");
        zeichen << 7 << 10 << 6 << 10 << 6 << 40 << 9;
        this->SetzeSpalten(titel, zeichen);
        // The captions of the narrow columns take two lines.
        this->ZweizeiligeKoepfe(erste, erste + 4);
        this->SperreSpielInfo();
    }

    void FuelleTabelle() override {
        if (mitVerein_ && this->verein_ == 0) this->ZeigeSpiele({}, QString());
        else this->ZeigeSpiele(this->statistik_.Zellen(), Logik::KeineSerienText());
    }
    std::optional<int> Seitenanzahl() const override {
        return AnzahlSeiten(this->statistik_.Zeilenanzahl() + 1, JeSeite, JeSeite);
    }
    std::unique_ptr<report::Report> ErstelleReport() override {
        auto bericht = std::make_unique<report::Report>(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueLigaSiegesserienReport(*bericht, this->statistik_,
                                   {.zeilen = this->statistik_.Zeilenanzahl(),
                                    .modus = art_->ItemIndex(),
                                    .teilung = teilung_->ItemIndex(),
                                    .ligaName = this->KopfLabel()->text(),
                                    .vereinsName = this->VereinsText()});
        return bericht;
    }

    RadioGruppe* art_ = nullptr;
    RadioGruppe* teilung_ = nullptr;

private:
    bool mitVerein_ = false;
};
