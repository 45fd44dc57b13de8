#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_prijzen : public QDialog {
    Q_OBJECT
public:
    explicit Tf_prijzen(QWidget* parent = nullptr);
    ~Tf_prijzen() override;

    int Tag = 0;
};

extern Tf_prijzen* f_prijzen;
