#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_personeel : public QDialog {
    Q_OBJECT
public:
    explicit Tf_personeel(QWidget* parent = nullptr);
    ~Tf_personeel() override;
};

extern Tf_personeel* f_personeel;
