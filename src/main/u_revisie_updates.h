#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// Shows the change log revisie.txt of the program folder, newest entries in view.
class Tf_revisie_updates : public QDialog {
    Q_OBJECT
public:
    explicit Tf_revisie_updates(QWidget* parent = nullptr);
    ~Tf_revisie_updates() override;

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;

    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
};

extern Tf_revisie_updates* f_revisie_updates;
