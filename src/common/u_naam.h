#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Asks the user for a new name (of a layout, a selection, a view, a profile) and refuses
// empty names, the reserved name "standaard", names already in use and characters that
// would break the profile files.
class Tf_naam : public QDialog {
    Q_OBJECT
public:
    explicit Tf_naam(QWidget* parent = nullptr);
    ~Tf_naam() override;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* invoeren_button = nullptr;
    QPushButton* annuleren_button = nullptr;
    // The names already in use; filled by the caller before showing. Never shown.
    QListWidget* namenlijst = nullptr;
    QString naamtype;

    // Characters a name may not hold, each refused while typing with its own message.
    static const QString verbodenTekens;

    void invoeren_buttonClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

extern Tf_naam* f_naam;
