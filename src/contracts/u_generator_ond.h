#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_generator_ond : public QDialog {
    Q_OBJECT
public:
    explicit Tf_generator_ond(QWidget* parent = nullptr);
    ~Tf_generator_ond() override;
};

extern Tf_generator_ond* f_generator_ond;
