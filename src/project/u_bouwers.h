#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_bouwers : public QDialog {
    Q_OBJECT
public:
    explicit Tf_bouwers(QWidget* parent = nullptr);
    ~Tf_bouwers() override;
};

extern Tf_bouwers* f_bouwers;
