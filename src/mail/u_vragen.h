#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_vragen : public QDialog {
    Q_OBJECT
public:
    explicit Tf_vragen(QWidget* parent = nullptr);
    ~Tf_vragen() override;
    // Path of the question database the collector works on.
    QString vragenlijst;
};

extern Tf_vragen* f_vragen;
