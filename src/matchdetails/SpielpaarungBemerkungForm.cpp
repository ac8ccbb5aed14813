/*
 * Edits the officials, the remark text and the missed penalties of a match on three tab pages. The
 * widgets are filled from puffer_ by fuelleListen and read back by eingabe(); puffer_ is written
 * only when OkButtonClick has passed the check. Combo indexes are resolved against listen_,
 * spieler_ and torwarte_, so these members must stay as they were when the combos were filled.
 * Adding a referee refills everything, which is why NeuerSchiriButtonClick saves the user's
 * entries first and puts them back afterwards.
 */
#include "matchdetails/SpielpaarungBemerkungForm.h"

#include <QComboBox>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "core/PersonenLookups.h"
#include "core/TSpielDetails.h"
#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/Reiter.h"
#include "platform/Schriftmass.h"
#include "shell/BefehlsRegister.h"

namespace {

constexpr int MemoZeichen = 1700;
constexpr int HilfeBemerkungen = 5020;

}  // namespace

TSpielpaarungBemerkung::TSpielpaarungBemerkung(TDetailpuffer& puffer, QWidget* eltern)
    : ErstesZeigen(eltern), puffer_(puffer) {
    setObjectName(QStringLiteral("SpielpaarungBemerkung"));
    setWindowTitle(QStringLiteral("Bemerkungen"));
    auto* enter = new EnterWeiter(this);
    seiten_ = new QTabWidget(this);
    seiten_->setObjectName(QStringLiteral("PageControl1"));
    ReiterGanz(*seiten_);

    auto* schiriSeite = new QWidget;
    schiriSeite->setObjectName(QStringLiteral("TabSheet1"));
    auto* schiriLayout = new QGridLayout(schiriSeite);
    const QString teamTexte[4] = {QStringLiteral("Schiedsrichter :"), QStringLiteral("Assistenten :"), QString(),
                                  QStringLiteral("4. Offizieller :")};
    // Rows are referee, first assistant, second assistant and fourth official, the order
    // fuelleListen and eingabe() use too. The object names run from ComboBox7 to ComboBox10,
    // because 1 to 6 belong to the penalty takers.
    for (int i = 0; i < 4; ++i) {
        auto* c = new QComboBox(schiriSeite);
        c->setObjectName(QStringLiteral("ComboBox%1").arg(7 + i));
        c->setMinimumWidth(schriftmass::zeichen(c, 50));
        enter->beobachte(c);
        team_[static_cast<std::size_t>(i)] = c;
        auto* label = new QLabel(teamTexte[i], schiriSeite);
        label->setBuddy(c);
        schiriLayout->addWidget(label, i, 0);
        schiriLayout->addWidget(c, i, 1);
    }
    schiriLayout->setRowStretch(4, 1);
    seiten_->addTab(schiriSeite, QStringLiteral("Schiedsrichter"));

    auto* bemerkungSeite = new QWidget;
    bemerkungSeite->setObjectName(QStringLiteral("TabSheet2"));
    auto* textGruppe = new QGroupBox(QStringLiteral("Bemerkungstext"), bemerkungSeite);
    memo_ = new QPlainTextEdit(textGruppe);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The user types or pastes at most 1700 characters: what goes beyond is taken back from what
    // came in. A longer stored remark is shown and kept whole.
    connect(memo_->document(), &QTextDocument::contentsChange, this, [this](int position, int, int hinzu) {
        if (memoSetzen_) return;
        // characterCount() includes the closing paragraph mark that the user never typed, hence
        // the -1. Deletions add nothing and pass the next test, the removal made below included.
        const int zuviel = memo_->document()->characterCount() - 1 - MemoZeichen;
        if (zuviel <= 0 || hinzu <= 0) return;
        QTextCursor cursor(memo_->document());
        // Cuts the end of what was just inserted. With 1690 characters present and 30 pasted, 20
        // are too many, so the first 10 of the paste stay. With a stored text of 1800, one typed
        // character gives an excess of 101, but min() limits the cut to that one character.
        cursor.setPosition(position + hinzu - std::min(zuviel, hinzu));
        cursor.setPosition(position + hinzu, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
    (new QVBoxLayout(textGruppe))->addWidget(memo_);
    (new QVBoxLayout(bemerkungSeite))->addWidget(textGruppe);
    seiten_->addTab(bemerkungSeite, QStringLiteral("Bemerkungen"));

    auto* elfmeterSeite = new QWidget;
    elfmeterSeite->setObjectName(QStringLiteral("TabSheet3"));
    auto* elfmeterLayout = new QVBoxLayout(elfmeterSeite);
    for (int m = 0; m < 2; ++m) {
        auto* gruppe = new QGroupBox(QStringLiteral("Mannschaft%1").arg(m + 1), elfmeterSeite);
        gruppe->setObjectName(QStringLiteral("Mannschaft%1").arg(m + 1));
        auto* raster = new QGridLayout(gruppe);
        raster->addWidget(new QLabel(QStringLiteral("Minute"), gruppe), 0, 0);
        raster->addWidget(new QLabel(QStringLiteral("Elfmeterschütze "), gruppe), 0, 1);
        raster->addWidget(new QLabel(QStringLiteral("Gehalten Torwart"), gruppe), 0, 2);
        for (int z = 0; z < 3; ++z) {
            // One running index for both teams: 0 to 2 are the first team's rows, 3 to 5 the
            // second's. The last row of the second team is 1 * 3 + 2 = 5 and is named "Edit6".
            const int i = m * 3 + z;
            auto* e = new QLineEdit(gruppe);
            e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
            e->setMaximumWidth(schriftmass::zeichen(e, 6));
            enter->beobachte(e);
            auto* s = new QComboBox(gruppe);
            s->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
            s->setMinimumWidth(schriftmass::zeichen(s, 32));
            enter->beobachte(s);
            auto* t = new QComboBox(gruppe);
            t->setObjectName(QStringLiteral("ComboBoxT%1").arg(i + 1));
            t->setMinimumWidth(schriftmass::zeichen(t, 32));
            enter->beobachte(t);
            minute_[static_cast<std::size_t>(i)] = e;
            schuetze_[static_cast<std::size_t>(i)] = s;
            torwart_[static_cast<std::size_t>(i)] = t;
            raster->addWidget(e, z + 1, 0);
            raster->addWidget(s, z + 1, 1);
            raster->addWidget(t, z + 1, 2);
        }
        mannschaft_[static_cast<std::size_t>(m)] = gruppe;
        elfmeterLayout->addWidget(gruppe);
    }
    seiten_->addTab(elfmeterSeite, QStringLiteral("Verschossene Elfmeter"));
    elfmeterSeite_ = elfmeterSeite;

    auto* knoepfe = new Knopfleiste(this);
    connect(knoepfe->ok(), &QPushButton::clicked, this, [this] { OkButtonClick(); });
    knoepfe->abbruch();
    knoepfe->hilfe(HilfeBemerkungen);
    neuerSchiri_ = knoepfe->knopf(QStringLiteral("N. Schiedsr."), QStringLiteral("NeuerSchiriButton"));
    connect(neuerSchiri_, &QPushButton::clicked, this, [this] { NeuerSchiriButtonClick(); });
    // Connected only after the pages are added and neuerSchiri_ exists: adding the first page
    // already changes the current index, and PageControl1Change uses the button.
    connect(seiten_, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(seiten_);
    layout->addWidget(knoepfe);
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

// In Relegation mode minutes may have three digits, otherwise two, so 99 is then the highest.
// PageControl1Change is called directly because setCurrentIndex(0) sends no signal when the first
// page is already the current one.
void TSpielpaarungBemerkung::FormActivate() {
    Geaendert = false;
    const int stellen = puffer_.Spielmodus == SpielmodusRelegation ? 3 : 2;
    for (QLineEdit* e : minute_) {
        e->setMaxLength(stellen);
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(stellen)), e));
    }
    schiedsrichter_ = LeseSchiedsrichterAuswahl(puffer_.Schiedsrichterteam);
    fuelleListen();
    seiten_->setCurrentIndex(0);
    PageControl1Change();
    team_[0]->setFocus();
}

void TSpielpaarungBemerkung::fuelleListen() {
    // Each combo starts with a blank entry, by which the user can choose nobody. It shifts the
    // rest by one: the first person of a list is item 1, and code that turns an index into a
    // person has to allow for that.
    const auto leere = [](QComboBox* c) {
        c->clear();
        c->addItem(QStringLiteral(" "));
    };
    for (QComboBox* c : team_) leere(c);
    for (QComboBox* c : schuetze_) leere(c);
    for (QComboBox* c : torwart_) leere(c);

    // Kept as a member because SchreibeBemerkung later needs the same lists, in the same order, to
    // turn the chosen indexes back into referees.
    listen_ = TeileSchiedsrichter(schiedsrichter_);
    const std::vector<TSchiedsrichter>* listen[4] = {&listen_.Schiedsrichter, &listen_.Assistenten,
                                                     &listen_.Assistenten, &listen_.Vierte};
    const TSchiedsrichterDaten& team = puffer_.Schiedsrichterteam;
    const std::uint16_t nummern[4] = {team.Schiedsrichter, team.Assistent1, team.Assistent2, team.VierterOffizieller};
    for (int i = 0; i < 4; ++i) {
        for (const TSchiedsrichter& s : *listen[i]) team_[static_cast<std::size_t>(i)]->addItem(SchiedsrichterVollName(s, SpielDatum));
        team_[static_cast<std::size_t>(i)]->setCurrentIndex(SchiedsrichterItem(*listen[i], nummern[i]));
    }

    setzeMemo(Bemerkungstext(puffer_));
    mannschaft_[0]->setTitle(puffer_.Vereinsnamen[1]);
    mannschaft_[1]->setTitle(puffer_.Vereinsnamen[2]);

    spieler_ = {ElfmeterSpieler(puffer_, 1), ElfmeterSpieler(puffer_, 2)};
    torwarte_ = Torwarte(puffer_);
    for (int i = 0; i < 6; ++i) {
        const int seite = i < 3 ? 1 : 2;
        for (const TElfmeterSpieler& s : spieler_[static_cast<std::size_t>(seite - 1)]) {
            schuetze_[static_cast<std::size_t>(i)]->addItem(s.Text);
        }
        // The other side's keepers; where both sides carry one club number (clubs of two
        // leagues) only the side tells them apart.
        for (const TTorwart& t : torwarte_) {
            if (t.Seite == seite) torwart_[static_cast<std::size_t>(i)]->addItem(t.Text);
        }
        // Adding the blank entry selected it; -1 leaves the rows truly empty before the stored
        // missed penalties are put in below.
        schuetze_[static_cast<std::size_t>(i)]->setCurrentIndex(-1);
        torwart_[static_cast<std::size_t>(i)]->setCurrentIndex(-1);
        minute_[static_cast<std::size_t>(i)]->clear();
    }
    const TElfmeterZeilen zeilen = ZeigeFehlelfmeter(puffer_, spieler_, torwarte_);
    for (std::size_t i = 0; i < 6; ++i) {
        schuetze_[i]->setCurrentIndex(zeilen[i].Schuetze);
        minute_[i]->setText(zeilen[i].Minute);
        // Keepers are found by their text, takers by index. A text that is not in the list gives
        // -1 and so no selection.
        if (!zeilen[i].Torwart.isEmpty()) torwart_[i]->setCurrentIndex(torwart_[i]->findText(zeilen[i].Torwart));
    }
}

// The flag switches off the length limit for text set by the program; without it the limit would
// cut a longer stored remark.
void TSpielpaarungBemerkung::setzeMemo(const QString& text) {
    memoSetzen_ = true;
    memo_->setPlainText(text);
    memoSetzen_ = false;
}

// Reads the widgets without changing anything, so it serves both for OK and for saving the entries
// before a refill. Officials are taken as index and as text, keepers only as text.
TBemerkungEingabe TSpielpaarungBemerkung::eingabe() const {
    TBemerkungEingabe e;
    for (std::size_t i = 0; i < 4; ++i) {
        e.Team[i] = team_[i]->currentIndex();
        e.Teamtext[i] = team_[i]->currentText();
    }
    for (std::size_t i = 0; i < 6; ++i) {
        e.Elfmeter[i] = {schuetze_[i]->currentIndex(), minute_[i]->text(), torwart_[i]->currentText()};
    }
    return e;
}

// An objection from PruefeBemerkung is shown, the cursor goes to the field concerned and the
// dialog stays open with nothing written. The page is turned before setFocus(), so that the field
// is on screen. Zeile counts only for the penalty fields, where it is the running row index.
void TSpielpaarungBemerkung::OkButtonClick() {
    const TBemerkungEingabe e = eingabe();
    if (const std::optional<TBemerkungEinwand> einwand = PruefeBemerkung(e)) {
        meldung::zeige(einwand->Meldung);
        const auto zeile = static_cast<std::size_t>(einwand->Zeile);
        switch (einwand->Fokus) {
            case BemerkungFokus::Assistent1:
                seiten_->setCurrentIndex(0);
                team_[1]->setFocus();
                break;
            case BemerkungFokus::Vierter:
                seiten_->setCurrentIndex(0);
                team_[3]->setFocus();
                break;
            case BemerkungFokus::Minute:
                seiten_->setCurrentWidget(elfmeterSeite_);
                minute_[zeile]->setFocus();
                break;
            case BemerkungFokus::Schuetze:
                seiten_->setCurrentWidget(elfmeterSeite_);
                schuetze_[zeile]->setFocus();
                break;
        }
        return;
    }
    Geaendert = SchreibeBemerkung(puffer_, e, listen_, memo_->toPlainText(), spieler_, torwarte_, SpielSchiedsrichter,
                                  BemerkungsZeilen[1]);
    accept();
}

// fuelleListen sets every widget back to the state of puffer_, so officials, remark and penalty
// rows have to be read before it runs. The remark goes back through setzeMemo, which keeps it
// whole even beyond the length limit.
void TSpielpaarungBemerkung::NeuerSchiriButtonClick() {
    std::array<QString, 4> texte;
    for (std::size_t i = 0; i < 4; ++i) texte[i] = team_[i]->currentText();
    const TBemerkungEingabe vorher = eingabe();
    const QString memo = memo_->toPlainText();
    Befehlsregister().oeffneSchiedsrichterErweitern(this);
    schiedsrichter_ = LeseSchiedsrichterAuswahl(puffer_.Schiedsrichterteam);
    fuelleListen();
    setzeMemo(memo);
    for (std::size_t i = 0; i < 6; ++i) {
        // The takers' lists come from puffer_ and not from the referees read again, so their old
        // index is used; the keepers were saved only as text and are searched.
        schuetze_[i]->setCurrentIndex(vorher.Elfmeter[i].Schuetze);
        minute_[i]->setText(vorher.Elfmeter[i].Minute);
        torwart_[i]->setCurrentIndex(torwart_[i]->findText(vorher.Elfmeter[i].Torwart));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (texte[i].trimmed().isEmpty()) continue;
        // Searched by text because a new referee can shift the positions: someone at item 4 may
        // now be item 5. If the text is no longer found, the selection made by fuelleListen stays.
        const int item = team_[i]->findText(texte[i]);
        if (item >= 0) team_[i]->setCurrentIndex(item);
    }
}

// The button works only on the referee page and only if the command for adding referees is
// registered, so NeuerSchiriButtonClick can call it without asking again.
void TSpielpaarungBemerkung::PageControl1Change() {
    neuerSchiri_->setEnabled(seiten_->currentIndex() == 0 && Befehlsregister().hatSchiedsrichterErweitern());
}
