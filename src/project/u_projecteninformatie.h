#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_projecteninformatie : public QDialog {
    Q_OBJECT
public:
    explicit Tf_projecteninformatie(QWidget* parent = nullptr);
    ~Tf_projecteninformatie() override;
};

extern Tf_projecteninformatie* f_projecteninformatie;
