#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_jaaroverzicht : public QDialog {
    Q_OBJECT
public:
    explicit Tf_jaaroverzicht(QWidget* parent = nullptr);
    ~Tf_jaaroverzicht() override;
};

extern Tf_jaaroverzicht* f_jaaroverzicht;
