#pragma once
// A captioned group of radio buttons of which at most one is chosen, addressed by its index
// as the windows' radio groups are (items from 0; -1 when none is chosen).
//
//     auto* ziel = new RadioGruppe(QString(), this);
//     ziel->setObjectName(QStringLiteral("AusgabeRadioGroup"));
//     ziel->fuegeHinzu(QStringLiteral("Drucker"), QStringLiteral("DruckerRadio"));
//     ziel->fuegeHinzu(QStringLiteral("Datei"), QStringLiteral("DateiRadio"));
//     ziel->SetItemIndex(0);

#include <QGroupBox>
#include <QString>

class QButtonGroup;
class QRadioButton;

class RadioGruppe : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGruppe(const QString& titel = QString(), QWidget* eltern = nullptr);

    // Adds an item below the others and returns its button.
    QRadioButton* fuegeHinzu(const QString& text, const QString& objektName);
    int anzahl() const;
    QRadioButton* knopf(int index) const;

    int ItemIndex() const;
    // Chooses the item `index`; -1 (or an index outside the items) chooses none.
    void SetItemIndex(int index);

signals:
    // The user or the program chose another item.
    void ItemIndexGeaendert(int index);

private:
    QButtonGroup* knoepfe_;
};
