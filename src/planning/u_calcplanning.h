#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_calcplanning : public QDialog {
    Q_OBJECT
public:
    explicit Tf_calcplanning(QWidget* parent = nullptr);
    ~Tf_calcplanning() override;
};

extern Tf_calcplanning* f_calcplanning;
