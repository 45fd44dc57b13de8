#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_opdracht : public QDialog {
    Q_OBJECT
public:
    explicit Tf_opdracht(QWidget* parent = nullptr);
    ~Tf_opdracht() override;
};

extern Tf_opdracht* f_opdracht;
