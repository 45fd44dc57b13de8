#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Saves the open project under a new name: copies its folder, renames the copied database
// and makes the copy the open project.
class Tf_opslaanals : public QDialog {
    Q_OBJECT
public:
    explicit Tf_opslaanals(QWidget* parent = nullptr);
    ~Tf_opslaanals() override;

    QLabel* Label11 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QPushButton* aanmaken_button = nullptr;
    QPushButton* annuleer_buton = nullptr;
    QPushButton* projectmap_wijzigen_button = nullptr;
    QToolButton* directory_invoeren = nullptr;

    void FormActivate();
    void aanmaken_buttonClick();
    void annuleer_butonClick();
    void projectmap_wijzigen_buttonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool foutcontrole(const QString& map);
};

extern Tf_opslaanals* f_opslaanals;
