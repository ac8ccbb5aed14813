/*
 * Builds the main window from the command and button tables and sends their entries through
 * fuehreAus. That method runs the window registered for a command, and nachDemFenster then does
 * the follow-up work the table asks for. Menu state flows one way: MenueAktualisieren computes
 * zustand_, and wendeZustandAn copies it to the actions. The league index is read at the first
 * activation instead of in the constructor. The data flags are refreshed whenever a dialog opens
 * or closes or the focus window changes, so that menus are not computed from old ones.
 */
#include "shell/LigaHaupt.h"

#include "core/SaisonOeffnen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include "core/BitmapNamen.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/Erweiterungswechsel.h"
#include "core/IoFehler.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/RecordDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLaenderClass.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpieler.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TStatistikSaetze.h"
#include "core/TextRoutinen.h"
#include "platform/Hilfe.h"
#include "platform/Meldungen.h"
#include "platform/Schriftmass.h"
#include "shell/Programmstart.h"

// Set by the constructor and cleared by the destructor, so it is null while there is no main
// window.
TLigaHaupt* LigaHaupt = nullptr;

// The pictures of the tool bar and the background live in the static library's resources.
static void ladeBilder() { Q_INIT_RESOURCE(fedrano); }

namespace {

// Frees the flag pictures cached by the country table when the coach database closes, also
// when it fails.
class FlaggenFreigabe {
public:
    // With `aktiv` false the object does nothing, so the caller can create it for every command.
    explicit FlaggenFreigabe(bool aktiv) : aktiv_(aktiv) {}
    ~FlaggenFreigabe() {
        if (aktiv_ && Laender) Laender->FlaggenCacheFreigeben();
    }
    FlaggenFreigabe(const FlaggenFreigabe&) = delete;
    FlaggenFreigabe& operator=(const FlaggenFreigabe&) = delete;

private:
    bool aktiv_;
};

int bildschirmBreite(const QWidget* w) {
    // Falls back to the primary screen; without any screen the width counts as 0.
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 0;
}

}  // namespace

TLigaHaupt::TLigaHaupt(BefehlsRegister& befehle, QWidget* parent)
    : QMainWindow(parent), befehle_(befehle), zustand_(StartZustand()) {
    ladeBilder();
    setObjectName(QStringLiteral("LigaHaupt"));
    setWindowTitle(QStringLiteral("Fedrano Version 18"));
    setWindowIcon(QIcon(QStringLiteral(":/bilder/fedrano.png")));
    baueMenues();
    baueWerkzeugLeiste();
    baueClientBereich();
    baueStatusZeile();
    resize(933, 560);
    // Touches every menu action, tool button and their texts, so the menus and the tool bar must
    // exist by now.
    wendeZustandAn();
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, &TLigaHaupt::Hilfethemen1Click);
    LigaHaupt = this;
    // The callback captures this window; the destructor has to replace it before the window is
    // gone.
    SetzeHauptfensterGroesse([this] { return size(); });
    // Installed on the application, the filter sees the events of every dialog, not just those of
    // this window.
    qApp->installEventFilter(this);
    FormCreate();
}

TLigaHaupt::~TLigaHaupt() {
    // Comes first, so that events sent during the teardown no longer reach the filter.
    qApp->removeEventFilter(this);
    // Nothing is saved: every window has written its own changes.
    if (Laender) Laender->FlaggenCacheFreigeben();
    Laender.reset();
    hilfe::schliesse();
    // A window created later may have taken over the pointer and the size callback; then both are
    // left to it.
    if (LigaHaupt == this) {
        LigaHaupt = nullptr;
        SetzeHauptfensterGroesse({});
    }
}

void TLigaHaupt::FormCreate() {
    InitBitmapNamen();
    // BasisPfad must be set before the first activation, because ladeLigaIndex looks for LIGA.DAT
    // there.
    SetzeBasisPfad(ErmittleProgrammVerzeichnis(QApplication::applicationDirPath()));
    Laender = std::make_unique<TLaender>();
    Laender->SetzeFlaggenPfad(FlaggenPfad);
    Sportgericht.Leeren();
    SpielplanZusatz.Leeren();
}

void TLigaHaupt::baueMenues() {
    // Menus are stored under their command number so that children can find their parent. The
    // command table must therefore list a menu before its entries; otherwise menueVon returns
    // null.
    std::array<QMenu*, AnzahlBefehle> menues{};
    const auto menueVon = [&menues](Befehl b) { return menues[static_cast<std::size_t>(nr(b))]; };
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        const BefehlsEintrag& e = befehlsEintrag(b);
        const QString text = befehlsText(b);
        QAction* a = nullptr;
        switch (e.art) {
            case BefehlsArt::Hauptmenue:
            case BefehlsArt::Untermenue: {
                QMenu* m = e.art == BefehlsArt::Hauptmenue ? menuBar()->addMenu(text)
                                                           : menueVon(e.eltern)->addMenu(text);
                m->setObjectName(QString::fromLatin1(e.objektName));
                menues[static_cast<std::size_t>(i)] = m;
                // A menu is represented by its own action, so wendeZustandAn can disable or rename
                // whole menus like single entries.
                a = m->menuAction();
                break;
            }
            case BefehlsArt::Fenster:
            case BefehlsArt::Eingebaut:
                a = menueVon(e.eltern)->addAction(text);
                // `b` is captured by value, as each entry needs the command of its own pass
                // through the loop.
                connect(a, &QAction::triggered, this, [this, b] { fuehreAus(b); });
                break;
        }
        if (e.kuerzel) a->setShortcut(QKeySequence(QString::fromLatin1(e.kuerzel)));
        aktionen_[static_cast<std::size_t>(i)] = a;
    }
}

// The tool bar: one button per entry of the button table, in its order. Buttons that do not fit
// the window's width go to the tool bar's overflow menu; the buttons are no Tab stops.
void TLigaHaupt::baueWerkzeugLeiste() {
    auto* leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("WerkzeugLeiste"));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    // Keeps a right click from bringing up the main window's menu, with which the tool bar could
    // be hidden.
    leiste->setContextMenuPolicy(Qt::PreventContextMenu);
    leiste->setIconSize(QSize(28, 28));
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const auto k = static_cast<Knopf>(i);
        const KnopfEintrag& e = knopfEintrag(k);
        QAction* a = leiste->addAction(QIcon(QString::fromLatin1(e.bild)), knopfHinweis(k));
        a->setObjectName(QString::fromLatin1(e.objektName));
        connect(a, &QAction::triggered, this, [this, k] { fuehreAus(knopfEintrag(k).befehl); });
        // The tool bar creates the button itself when the action is added, so it has to be fetched
        // to set its name and focus policy.
        auto* knopf = qobject_cast<QToolButton*>(leiste->widgetForAction(a));
        knopf->setObjectName(QString::fromLatin1(e.objektName));
        knopf->setFocusPolicy(Qt::NoFocus);
        knopfAktionen_[static_cast<std::size_t>(i)] = a;
        knoepfe_[static_cast<std::size_t>(i)] = knopf;
    }
    addToolBar(Qt::TopToolBarArea, leiste);
}

void TLigaHaupt::baueClientBereich() {
    auto* hintergrund = new QLabel(this);
    hintergrund->setObjectName(QStringLiteral("HintergrundBild"));
    hintergrund->setAlignment(Qt::AlignCenter);
    hintergrund->setAttribute(Qt::WA_TranslucentBackground);
    hintergrund->setPixmap(QPixmap(QStringLiteral(":/bilder/hintergrund.png")));
    // With its size ignored, the picture does not keep the window from being made smaller than it.
    hintergrund->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setCentralWidget(hintergrund);
}

void TLigaHaupt::baueStatusZeile() {
    auto* leiste = new QStatusBar(this);
    leiste->setObjectName(QStringLiteral("StatusBar1"));
    // Permanent widgets: the hints of the menu entries must not wipe them out.
    statusPanel0_ = new QLabel(leiste);
    statusPanel0_->setObjectName(QStringLiteral("StatusPanel0"));
    statusPanel0_->setFixedWidth(schriftmass::zeichen(statusPanel0_, 64));
    statusPanel1_ = new QLabel(leiste);
    statusPanel1_->setObjectName(QStringLiteral("StatusPanel1"));
    statusPanel1_->setMinimumWidth(schriftmass::zeichen(statusPanel1_, 28));
    leiste->addPermanentWidget(statusPanel0_);
    // Stretch 1 gives the second panel whatever width the fixed first one leaves.
    leiste->addPermanentWidget(statusPanel1_, 1);
    setStatusBar(leiste);
}

void TLigaHaupt::wendeZustandAn() {
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        const bool ohneFenster = befehlsEintrag(b).art != BefehlsArt::Fenster;
        QAction* a = aktion(b);
        // An entry that opens a window needs two things: the state must allow it and a window must
        // be registered for it. Menus and built-in commands need only the state. A permitted
        // command without a registered window thus stays grey.
        a->setEnabled(zustand_[b] && (ohneFenster || befehle_.hat(b)));
        a->setText(zustand_.textVon(b));
    }
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const auto k = static_cast<Knopf>(i);
        const Befehl b = knopfEintrag(k).befehl;
        const bool ohneFenster = befehlsEintrag(b).art != BefehlsArt::Fenster;
        QAction* a = knopfAktionen_[static_cast<std::size_t>(i)];
        // A button has a state of its own in zustand_, but depends on the same registration as its
        // command.
        a->setEnabled(zustand_[k] && (ohneFenster || befehle_.hat(b)));
        a->setText(zustand_.hinweisVon(k));
        a->setToolTip(zustand_.hinweisVon(k));
    }
}

bool TLigaHaupt::event(QEvent* e) {
    // The base class handles the event first, so the window is already up to date when
    // FormActivate runs.
    const bool ergebnis = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate) FormActivate();
    // Without a window manager the window may never become active: it reads the league index
    // once it is shown all the same.
    if (e->type() == QEvent::Show && !aktiviert_)
        QMetaObject::invokeMethod(this, [this] { if (!aktiviert_) FormActivate(); }, Qt::QueuedConnection);
    return ergebnis;
}

bool TLigaHaupt::eventFilter(QObject* o, QEvent* e) {
    const bool gezeigt = e->type() == QEvent::Show;
    if ((gezeigt || e->type() == QEvent::Hide) && o->isWidgetType()) {
        const auto* dialog = qobject_cast<const QDialog*>(o);
        // isWindow leaves out dialogs embedded in another widget, which do not change the active
        // window.
        if (dialog && dialog->isWindow()) {
            // A dialog opening or closing makes another window the active one: the flags are
            // fresh before its handlers or the main window's menu update read them. When the
            // last dialog has closed the main window is the active one again.
            PruefeDatenVerfuegbarkeit();
            // Before the first activation a closing dialog, such as a splash window, must not
            // start the reading of the index. While a modal dialog is still open, the main window
            // is not the active one yet.
            if (!gezeigt && aktiviert_ && !QApplication::activeModalWidget()) FormActivate();
        }
    }
    // The filter only watches; every event goes on to its receiver.
    return QMainWindow::eventFilter(o, e);
}

void TLigaHaupt::FormActivate() {
    SpielerHistorieAktiv = 0;
    // This runs at every activation; the unique connection keeps the slot from being connected
    // again each time.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TLigaHaupt::AktivesFormularGeaendert,
            Qt::UniqueConnection);
    // Later activations only compute the menus anew, with an empty reason.
    if (aktiviert_) {
        MenueAktualisieren(QString());
        return;
    }
    // Set before the index is read: message boxes shown there activate the window again when they
    // close, and the index would be read a second time.
    aktiviert_ = true;
    if (HauptfensterMaximieren(bildschirmBreite(this))) setWindowState(windowState() | Qt::WindowMaximized);
    ladeLigaIndex();
    ClearSaisonDaten();
    ClearLigaControl();
}

void TLigaHaupt::ladeLigaIndex() {
    // An absent path and an absent file end the same way: a message, and the menus keep their
    // starting state.
    const std::optional<QString> pfad = dateiImVerzeichnis(BasisPfad, QStringLiteral("LIGA.DAT"));
    if (!pfad || !QFileInfo::exists(*pfad)) {
        meldung::fehler(QStringLiteral("Es wurde keine LIGA.DAT gefunden.\rBitte installieren Sie die Fedrano "
                                       "Software neu."));
        return;
    }
    // A change of a league's extension the program was ended in is finished before the index
    // is read, so that no league's seasons open without their files.
    const Erweiterungsvollendung vollendung = VollendeErweiterungswechsel();
    // An empty text means there is nothing to tell. Even when the change could not be finished,
    // the index is read afterwards.
    if (!vollendung.text.isEmpty()) {
        if (vollendung.fertig) {
            meldung::information(vollendung.text);
        } else {
            meldung::fehler(vollendung.text);
        }
    }
    bool gelesen = false;
    // A read that throws and one that returns false lead to the same message below.
    try {
        gelesen = LadeLigaDat();
    } catch (const IoFehler&) {
        gelesen = false;
    }
    if (!gelesen) {
        meldung::fehler(QStringLiteral("Fehler beim lesen der Liga.dat Datei."));
        return;
    }
    // The leagues keep their stored directories; WaehleLiga converts them when it makes a
    // league the current one.
    MenueAktualisieren(QStringLiteral("Start"));
}

// The signal's window argument is not needed; the flags are checked whichever window has the
// focus.
void TLigaHaupt::AktivesFormularGeaendert() { PruefeDatenVerfuegbarkeit(); }

void TLigaHaupt::PruefeDatenVerfuegbarkeit() {
    ::PruefeDatenVerfuegbarkeit();
    // Cleared first, so the word of the previous league does not remain when none is open.
    // ErmittleMenueLage takes it as input, so this check has to run before the menus are computed.
    landesAdjektiv_.clear();
    if (!LigaControl.LigaName.empty() && Laender)
        landesAdjektiv_ = Laender->NationalitaetMitLand(LigaControl.LandKuerzel.q(), 'M');
}

void TLigaHaupt::MenueAktualisieren(const QString& grund) {
    ::MenueAktualisieren(zustand_, grund, ErmittleMenueLage(landesAdjektiv_));
    wendeZustandAn();
}

void TLigaHaupt::fuehreAus(Befehl befehl) {
    // These three commands are carried out by the main window itself and have no follow-up work in
    // nachDemFenster.
    switch (befehl) {
        case Befehl::LigaBeenden:
            LigaBeenden1Click();
            return;
        case Befehl::SaisonSchliessen:
            SaisonSchliessen1Click();
            return;
        case Befehl::Hilfethemen:
            Hilfethemen1Click();
            return;
        default:
            break;
    }
    // Checked before the window opens: once the last matchday has pairings, there is only the
    // message.
    if (befehl == Befehl::SpielplanErstellen && ErmittleMenueLage(landesAdjektiv_).letzterSpieltagHatPaarungen) {
        meldung::information(QStringLiteral("Für die Saison ") + LigaControl.Saison.q() +
                             QStringLiteral(" wurde bereits\rder komplette Spielplan eingegeben."));
        return;
    }
    // Stays empty when the register reports no result; nachDemFenster is then skipped. Otherwise
    // it tells whether the window ended with OK.
    std::optional<bool> ok;
    try {
        // Lives until the end of the try block, so for the coach database the flag cache is freed
        // before an error message appears or the follow-up work starts.
        const FlaggenFreigabe freigabe(befehl == Befehl::TrainerDatenbank);
        // After an exception the handlers return, so a failed window triggers no follow-up work.
        ok = befehle_.fuehreAus(befehl, this);
    } catch (const IoFehler& e) {
        meldung::fehler(e.meldung());
        return;
    } catch (const std::exception& e) {
        meldung::fehler(QString::fromLocal8Bit(e.what()));
        return;
    }
    if (ok) nachDemFenster(befehlsEintrag(befehl).danach, *ok);
}

void TLigaHaupt::nachDemFenster(const Danach& danach, bool ok) {
    // With NachOk a cancelled window, `ok` false, ends here; the remaining case goes on whatever
    // the result.
    if (danach.wann == DanachWann::Nie || (danach.wann == DanachWann::NachOk && !ok)) return;
    // The flags come before the menus, which are computed from them. A null `grund` leaves the
    // menus as they are.
    if (danach.flagsPruefen) PruefeDatenVerfuegbarkeit();
    if (danach.bitmapNamen) InitBitmapNamen();
    if (danach.grund) MenueAktualisieren(QString::fromLatin1(danach.grund));
    if (danach.statusZeile) FuelleStatusZeile();
}

void TLigaHaupt::FuelleStatusZeile() {
    statusPanel0_->setText(LigaMitSaison());
    statusPanel1_->setText(LigaControl.DatenPfad);
}

void TLigaHaupt::SaisonSchliessen1Click() {
    // The season is closed first, so that the flags and the country word are taken from the state
    // after it. MenueNachSaisonSchliessen only changes zustand_, so the actions must be updated
    // separately.
    SchliesseSaison();
    PruefeDatenVerfuegbarkeit();
    MenueNachSaisonSchliessen(zustand_);
    wendeZustandAn();
    statusPanel0_->clear();
    statusPanel1_->clear();
}

// close() leads to closeEvent, so the menu entry asks the same question as the window's close
// button.
void TLigaHaupt::LigaBeenden1Click() { close(); }

void TLigaHaupt::Hilfethemen1Click() { hilfe::zeige(hilfe::Inhalt); }

void TLigaHaupt::closeEvent(QCloseEvent* e) {
    // FormCloseQuery: No keeps the program running.
    if (meldung::frageJaNein(QStringLiteral("Wollen Sie das Fedrano Programm beenden ?"))) {
        e->accept();
    } else {
        // An ignored close event leaves the window open.
        e->ignore();
    }
}
