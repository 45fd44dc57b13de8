#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_koppelscherm : public QDialog {
    Q_OBJECT
public:
    explicit Tf_koppelscherm(QWidget* parent = nullptr);
    ~Tf_koppelscherm() override;
};

extern Tf_koppelscherm* f_koppelscherm;
