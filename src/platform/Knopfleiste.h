#pragma once
// The button row at the bottom of a dialog: Qt's button box with the program's captions and
// object names, laid out (and right-aligned) as the platform's dialogs lay out theirs.
//
//     auto* knoepfe = new Knopfleiste(this);
//     connect(knoepfe->ok(), &QPushButton::clicked, this, &TSelectDrucken4::OkButtonClick);
//     knoepfe->abbruch();
//     knoepfe->hilfe(9100);
//     layout->addWidget(knoepfe);
//
// OK is the default button (Enter) and decides itself whether the dialog closes; the cancel
// button rejects the dialog, as Escape does in every dialog. The help button and F1 show the
// window's page of the help. The row is at least as wide as the dialog's caption needs, so a
// dialog inside which it lies never cuts off its caption.
//
// In a view whose lists take Enter for themselves the row's other buttons are not
// auto-default, so that Enter never presses the button that happens to have the focus:
//
//     auto* knoepfe = new Knopfleiste(this, Knopfleiste::Enter::NurOk);

#include <QDialogButtonBox>
#include <QString>
#include <functional>

class QDialog;
class QPushButton;

class Knopfleiste : public QDialogButtonBox {
    Q_OBJECT

public:
    // What Return and Enter press: `FokusKnopf`, as in every dialog, the button with the focus
    // (each is auto-default) or else OK; `NurOk`, OK alone (the other buttons are not
    // auto-default), nothing in a row without OK.
    enum class Enter { FokusKnopf, NurOk };

    explicit Knopfleiste(QDialog* dialog, Enter enter = Enter::FokusKnopf);

    // The default button; the caller connects what it does.
    QPushButton* ok(const QString& text = QStringLiteral("&OK"), const QString& name = QStringLiteral("OkButton"));
    // Rejects the dialog.
    QPushButton* abbruch(const QString& text = QStringLiteral("&Abbruch"),
                         const QString& name = QStringLiteral("AbbruchButton"));
    // "&Hilfe" and F1: the help at `kontext`.
    QPushButton* hilfe(int kontext, const QString& text = QStringLiteral("&Hilfe"),
                       const QString& name = QStringLiteral("HilfeButton"));
    // F1 alone: the help at `kontext`, for a window whose row has no help button (or no row).
    static void hilfeTaste(QWidget* fenster, int kontext);
    // The same for a window whose page depends on its mode: the context is asked at every request.
    QPushButton* hilfe(std::function<int()> kontext, const QString& text = QStringLiteral("&Hilfe"),
                       const QString& name = QStringLiteral("HilfeButton"));
    static void hilfeTaste(QWidget* fenster, std::function<int()> kontext);
    // Any other button of the row (placed among the actions, between OK and cancel).
    QPushButton* knopf(const QString& text, const QString& name, ButtonRole rolle = ActionRole);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPushButton* neuerKnopf(const QString& text, const QString& name, ButtonRole rolle, bool ok = false);

    QDialog* dialog_;
    Enter enter_;
};
