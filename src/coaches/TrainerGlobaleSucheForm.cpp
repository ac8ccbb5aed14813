/*
 * Plugs the coach search into the shared person search window and adds three actions for the
 * chosen hit. The base class gets the texts, columns, search and rows from here, while the actions
 * open other windows through Befehlsregister. Each action runs inside InLigaDesTreffers, because
 * the hit may belong to a league other than the open one. After a change the coach is read again,
 * so that the hit and its row show the stored record.
 */
#include "coaches/TrainerGlobaleSucheForm.h"

#include <QPushButton>
#include <span>

#include "coaches/TrainerAuswahl.h"
#include "core/BildLookups.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "core/TrainerDatei.h"
#include "platform/Knopfleiste.h"
#include "platform/Meldungen.h"
#include "platform/MyStringGrid.h"
#include "shell/BefehlsRegister.h"

namespace {

// Seven titles in the order of the cells from TrainerTrefferZeilen; the two lists of widths in the
// constructor follow the same order.
QStringList GitterTitel() {
    return {QStringLiteral("Liga"),           QStringLiteral("Trainername"), QStringLiteral("Geb.Datum"),
            QStringLiteral("Letzter Verein"), QStringLiteral("Zwischen"),    QStringLiteral("Zugeordnetes Bitmap"),
            QStringLiteral("Status")};
}

// The coach's record in the current league's coach file and the first station of his stations
// record; none when his number is gone.
struct GelesenerTrainer {
    TTrainer trainer{};
    TTrainerStation station{};
    // False means that `station` holds nothing usable and must not be passed on.
    bool mitStation = false;
};

std::optional<GelesenerTrainer> LeseTrainer(std::uint16_t nummer) {
    const std::optional<TTrainerSaetze> saetze = LeseTrainerSaetze(nummer);
    if (!saetze) return std::nullopt;
    const TTrainerStationen& s = saetze->stationen;
    // The stations count from 1, so this is the same element that the search reads at the start of
    // Stationen. It is copied in any case; the record type and the number decide whether it
    // belongs to this coach.
    GelesenerTrainer g{saetze->trainer, s.Stationen[1], s.Datensatzart == 'S' && s.TrainerNummer == nummer};
    return g;
}

}  // namespace

TTrainerGlobaleSuche::TTrainerGlobaleSuche(QWidget* eltern)
    : TPersonenSucheMit(eltern, {.objektName = QStringLiteral("TrainerGlobaleSuche"),
                                 .titel = QStringLiteral("Globale Trainer Suche"),
                                 .person = QStringLiteral("Trainer"),
                                 .keinTreffer = KeinTrainerTrefferText,
                                 .spalten = GitterTitel(),
                                 .breiten = {14, 20, 10, 16, 18, 12, 7},
                                 .hoechstens = {22, 30, 11, 22, 26, 16, 8}}) {
    // The button pointers have no initial value and SchalteAktionen uses them unchecked, so they
    // are set before anything that could call it.
    aendern_ = knoepfe()->knopf(QStringLiteral("Ä&ndern"), QStringLiteral("AendernButton"));
    information_ = knoepfe()->knopf(QStringLiteral("&Information"), QStringLiteral("InfoButton"));
    historie_ = knoepfe()->knopf(QStringLiteral("His&torie"), QStringLiteral("HistorieButton"));
    SchliesseAufbau(HilfeKontext);

    // A double click reaches the same handler as the button even while the button is disabled,
    // which is why the handler tests the hit and the command again.
    connect(gitter(), &QTableWidget::cellDoubleClicked, this, &TTrainerGlobaleSuche::InfoButtonClick);
    connect(information_, &QPushButton::clicked, this, &TTrainerGlobaleSuche::InfoButtonClick);
    connect(historie_, &QPushButton::clicked, this, &TTrainerGlobaleSuche::HistorieButtonClick);
    connect(aendern_, &QPushButton::clicked, this, &TTrainerGlobaleSuche::AendernButtonClick);
}

std::vector<TTrainerSuchTreffer> TTrainerGlobaleSuche::SucheAlle(const TSuchKriterium& name,
                                                                 const TSuchKriterium& vorname,
                                                                 const Fortschritt& fortschritt) {
    return SucheTrainerGlobal({name, vorname}, [](const QString& text) { meldung::fehler(text); }, fortschritt);
}

std::vector<QStringList> TTrainerGlobaleSuche::Zeilen(bool nachLiga) const {
    std::vector<QStringList> zeilen;
    for (const TTrainerTrefferZeile& z : TrainerTrefferZeilen(Treffer(), nachLiga)) zeilen.emplace_back(z.begin(), z.end());
    return zeilen;
}

TPersonenSucheFenster::Bild TTrainerGlobaleSuche::BildDesTreffers(std::size_t i) const {
    return {Eintrag(i).BilderPfad, Eintrag(i).Bild};
}

// A button is usable only with a chosen hit and with its command present in the register.
void TTrainerGlobaleSuche::SchalteAktionen() {
    const bool treffer = GewaehlterTreffer().has_value();
    information_->setEnabled(treffer && Befehlsregister().hatTrainerInformation());
    historie_->setEnabled(treffer && Befehlsregister().hatTrainerHistorie());
    aendern_->setEnabled(treffer && Befehlsregister().hatTrainerdatenAendern());
}

template <typename Aktion>
void TTrainerGlobaleSuche::InLigaDesTreffers(const TTrainerSuchTreffer& treffer, Aktion aktion) {
    try {
        KontextWache kontext;
        // The league comes first, since the clubs are loaded for whichever league is current.
        WaehleLiga(treffer.LigaName.sv());
        ClearMannschaften();
        LadeMannschaften();
        aktion();
        // Called inside the try block, so an IoFehler raised while going back would end in the
        // same error box.
        kontext.beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
}

void TTrainerGlobaleSuche::InfoButtonClick() {
    const TTrainerSuchTreffer* t = GewaehlterEintrag();
    if (!t || !Befehlsregister().hatTrainerInformation()) return;
    InLigaDesTreffers(*t, [this, t] { Befehlsregister().oeffneTrainerInformation(this, {t->TrainerNummer}); });
}

void TTrainerGlobaleSuche::HistorieButtonClick() {
    const TTrainerSuchTreffer* t = GewaehlterEintrag();
    if (!t || !Befehlsregister().hatTrainerHistorie()) return;
    InLigaDesTreffers(*t, [this, t] {
        // The history takes the whole coach record, which a hit does not hold, so it is read from
        // the hit's league; if the number is gone, no window opens.
        if (const std::optional<GelesenerTrainer> g = LeseTrainer(t->TrainerNummer))
            Befehlsregister().oeffneTrainerHistorie(this, {g->trainer});
    });
}

void TTrainerGlobaleSuche::AendernButtonClick() {
    TTrainerSuchTreffer* t = GewaehlterEintrag();
    if (!t || !Befehlsregister().hatTrainerdatenAendern()) return;
    // The row is noted before the other window opens and is used for showing the hits again
    // afterwards.
    const int zeile = gitter()->Row();
    // `t` is written through after the other window has closed, so the list of hits must not be
    // replaced in the meantime.
    InLigaDesTreffers(*t, [this, t] {
        const std::optional<GelesenerTrainer> vorher = LeseTrainer(t->TrainerNummer);
        if (!vorher) return;
        Befehlsregister().oeffneTrainerdatenAendern(this, {vorher->trainer});
        std::optional<GelesenerTrainer> nachher = LeseTrainer(t->TrainerNummer);
        if (!nachher) return;
        // Runs before UebernimmTrainer, which takes the picture name from this record; the search
        // does the same with its coaches.
        TrainerBilderSetzen(std::span<TTrainer>(&nachher->trainer, 1));
        UebernimmTrainer(*t, nachher->trainer, nachher->mitStation ? &nachher->station : nullptr);
    });
    // Stands after InLigaDesTreffers, so the rows are shown again outside the switch of league,
    // also when the record could not be read.
    ZeigeTrefferErneut(zeile);
}
