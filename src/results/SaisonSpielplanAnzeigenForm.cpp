/*
 * Shows the fixtures of one matchday in a fixed set of label rows and lets the user step through
 * the season, jump to a matchday, or print and export a range. The number in spieltag_ is the only
 * state of the view: each way of moving sets it and then calls ZeigeSpieltag, which rewrites every
 * row and the state of the two step buttons. The labels are created once and reused, so their
 * text, colour and visibility have to be set anew for each matchday. Printing and export take
 * their range from the output dialog and not from the matchday on view.
 */
#include "results/SaisonSpielplanAnzeigenForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "core/TLigaControl.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Report.h"
#include "results/SpielplanAnsicht.h"
#include "results/SpielplanReports.h"
#include "shell/Ansichtskopf.h"
#include "shell/SelectDrucken2Form.h"
#include "shell/SelectSpieltagForm.h"
#include "shell/TextAusgabe.h"

namespace {

// Sets both cases explicitly, since a label that was red for one matchday has to turn black again
// for the next. Only the text colour is changed in a copy of the label's palette; the other
// colours stay.
void SetzeFarbe(QLabel* label, bool rot) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, rot ? QColor(Qt::red) : QColor(Qt::black));
    label->setPalette(p);
}

}  // namespace

TSaisonSpielplanAnzeigen::TSaisonSpielplanAnzeigen(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SaisonSpielplanAnzeigen"));
    setWindowTitle(QStringLiteral("Spielplan anzeigen"));
    // Set while the window is still hidden, because changing a window flag hides a window that is
    // already showing.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    ligaLabel_ = new QLabel(this);
    ligaLabel_->setObjectName(QStringLiteral("LabelLiga"));
    flagge_ = new QLabel(this);
    flagge_->setObjectName(QStringLiteral("FlaggenImage"));
    auto* flaggenPanel = new QWidget(this);
    flaggenPanel->setObjectName(QStringLiteral("FlaggenPanel"));
    auto* flaggenLayout = new QHBoxLayout(flaggenPanel);
    flaggenLayout->setContentsMargins(0, 0, 0, 0);
    flaggenLayout->addWidget(flagge_);

    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("SpielplanGruppe"));
    spieltagLabel_ = new QLabel(gruppe);
    spieltagLabel_->setObjectName(QStringLiteral("LabelSpieltag"));
    QFont fett = spieltagLabel_->font();
    fett.setBold(true);
    spieltagLabel_->setFont(fett);
    datumLabel_ = new QLabel(gruppe);
    datumLabel_->setObjectName(QStringLiteral("LabelDatum"));
    datumLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* raster = new QGridLayout(gruppe);
    // The title spans the three columns of date, time and pairing. The date of the matchday takes
    // the fourth, which the "annulliert" labels use further down.
    raster->addWidget(spieltagLabel_, 0, 0, 1, 3);
    raster->addWidget(datumLabel_, 0, 3);
    const int zeichen = fontMetrics().averageCharWidth();
    for (int i = 0; i < Zeilen; ++i) {
        const QString nr = QString::number(i + 1);
        const auto label = [gruppe, i](const QString& name) {
            auto* l = new QLabel(gruppe);
            l->setObjectName(name);
            l->setProperty("tag", i + 1);
            return l;
        };
        datum_[static_cast<std::size_t>(i)] = label(QStringLiteral("Labeldatum") + nr);
        uhrzeit_[static_cast<std::size_t>(i)] = label(QStringLiteral("LabelUhrzeit") + nr);
        paar_[static_cast<std::size_t>(i)] = label(QStringLiteral("LabelPaar") + nr);
        datum_[static_cast<std::size_t>(i)]->setMinimumWidth(zeichen * 9);
        uhrzeit_[static_cast<std::size_t>(i)]->setMinimumWidth(zeichen * 6);
        paar_[static_cast<std::size_t>(i)]->setMinimumWidth(zeichen * 50);
        raster->addWidget(datum_[static_cast<std::size_t>(i)], i + 1, 0);
        raster->addWidget(uhrzeit_[static_cast<std::size_t>(i)], i + 1, 1);
        raster->addWidget(paar_[static_cast<std::size_t>(i)], i + 1, 2);
        // The first two rows get no such label, which is why ZeigeSpieltag tests the pointer
        // before using it. In those rows a cancelled match is marked by the red text alone.
        if (i >= 2) {
            QLabel* a = label(QStringLiteral("LabelAnnulliert") + nr);
            a->setText(QStringLiteral("annulliert"));
            SetzeFarbe(a, true);
            a->hide();
            annulliert_[static_cast<std::size_t>(i)] = a;
            raster->addWidget(a, i + 1, 3);
        }
    }

    auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);
    vorwaerts_ = knoepfe->knopf(QStringLiteral("&Vorwärts"), QStringLiteral("VorwaertsButton"));
    rueckwaerts_ = knoepfe->knopf(QStringLiteral("&Rückwärts"), QStringLiteral("RueckwaertsButton"));
    QPushButton* naechster = knoepfe->knopf(QStringLiteral("&N. Spieltag"), QStringLiteral("NSpieltagButton"));
    QPushButton* drucken = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
    knoepfe->hilfe(hilfe::SpielplanAnzeigen);
    knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));

    // Neither step checks a limit itself. Both rely on ZeigeSpieltag having disabled the button at
    // the end of the range, so the number must not be changed without calling it.
    connect(vorwaerts_, &QPushButton::clicked, this, [this] {
        ++spieltag_;
        ZeigeSpieltag();
    });
    connect(rueckwaerts_, &QPushButton::clicked, this, [this] {
        --spieltag_;
        ZeigeSpieltag();
    });
    connect(naechster, &QPushButton::clicked, this, &TSaisonSpielplanAnzeigen::NaechsterSpieltagClick);
    connect(drucken, &QPushButton::clicked, this, &TSaisonSpielplanAnzeigen::DruckenClick);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(ligaLabel_, 1);
    kopf->addWidget(flaggenPanel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe);

    ligaLabel_->setText(Ansichtskopf::LigaUndSaison());
    const QPixmap flagge = Ansichtskopf::LigaFlagge();
    flagge_->setPixmap(flagge);
    flaggenPanel->setVisible(!flagge.isNull());
    // Comes last because it writes to the labels and step buttons created above.
    ZeigeSpieltag();
}

void TSaisonSpielplanAnzeigen::SetzeSpieltag(std::uint8_t spieltag) {
    // Brings an outside value into the range of the view: 0 becomes 1 and 60 becomes 46.
    spieltag_ = std::clamp<int>(spieltag, 1, 46);
    ZeigeSpieltag();
}

void TSaisonSpielplanAnzeigen::ZeigeSpieltag() {
    const int letzter = LigaControl.LetzterSpielplanSpieltag;
    // With 34 matchdays in the fixture list, the forward button works on matchday 33 and is off on
    // 34. The limit of 46 holds even if the league states a higher number.
    vorwaerts_->setEnabled(spieltag_ < std::min(letzter, 46) && letzter != 1);
    rueckwaerts_->setEnabled(spieltag_ > 1);
    const TSpielplanAnsichtSpieltag tag = SpielplanAnsichtSpieltag(spieltag_);
    spieltagLabel_->setText(tag.Titel);
    datumLabel_->setText(tag.Datum);
    const int k = static_cast<int>(tag.Zeilen.size());
    for (int i = 0; i < Zeilen; ++i) {
        const auto ii = static_cast<std::size_t>(i);
        const bool sichtbar = i < k;
        // Rows beyond the matchday's entries get an empty line. With 9 entries, rows 10 and up are
        // hidden, and their old texts and red colour are wiped as well.
        const TSpielplanAnsichtZeile z = sichtbar ? tag.Zeilen[ii] : TSpielplanAnsichtZeile{};
        for (QLabel* l : {datum_[ii], uhrzeit_[ii], paar_[ii]}) {
            l->setVisible(sichtbar);
            SetzeFarbe(l, z.Annulliert);
        }
        datum_[ii]->setText(z.Datum);
        uhrzeit_[ii]->setText(z.Anstoss);
        paar_[ii]->setText(z.Paarung);
        // Has to follow the loop above, which would turn the pairing black again. Date and time
        // keep their normal colour on a bye.
        if (z.Spielfrei) SetzeFarbe(paar_[ii], true);
        if (annulliert_[ii]) annulliert_[ii]->setVisible(sichtbar && z.Annulliert);
    }
}

void TSaisonSpielplanAnzeigen::NaechsterSpieltagClick() {
    std::unique_ptr<TSelectSpieltag> eigene;
    // An already existing selection dialog is used as it is, with the title and limit it was given
    // elsewhere. Otherwise one is created for this call; eigene owns it and deletes it on every
    // way out, while wahl only points to whichever dialog is in use.
    TSelectSpieltag* wahl = SelectSpieltag;
    if (!wahl) {
        eigene = std::make_unique<TSelectSpieltag>(this);
        eigene->SetzeTitel(QStringLiteral("Spielplan anzeigen"));
        eigene->SetzeMaxSpieltag(LigaControl.LetzterSpielplanSpieltag);
        wahl = eigene.get();
    }
    if (wahl->exec() != QDialog::Accepted) return;
    const int neu = wahl->GewaehlterSpieltag;
    // 0 means that no matchday was chosen, and choosing the one already on view needs no redraw.
    if (neu == 0 || neu == spieltag_) return;
    spieltag_ = neu;
    ZeigeSpieltag();
}

void TSaisonSpielplanAnzeigen::DruckenClick() {
    TSelectDrucken2 ausgabe(this);
    if (ausgabe.exec() != QDialog::Accepted) return;
    // Target 1 opens the report as a preview, from which it can be printed; any other target
    // writes the text file. Both cover the same range of matchdays under the same league heading.
    if (ausgabe.Ausgabeziel == 1) {
        report::Report bericht(QPageLayout::Portrait);
        BaueSpielplanReport(bericht, ligaLabel_->text(), ausgabe.VonSpieltag, ausgabe.BisSpieltag);
        // At least one copy is requested, even if the dialog delivers 0.
        bericht.vorschau(this, report::DruckAuftrag{std::max(ausgabe.Kopien, 1), 0, 0});
        return;
    }
    // The callback reads the range from the local dialog ausgabe by reference, so it must run
    // before this method returns.
    SchreibeTextAusgabe(ausgabe.Dateiname, [&] {
        return SpielplanExport(ligaLabel_->text(), ausgabe.VonSpieltag, ausgabe.BisSpieltag);
    });
}
