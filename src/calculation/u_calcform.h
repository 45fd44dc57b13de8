#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_calcform : public QDialog {
    Q_OBJECT
public:
    explicit Tf_calcform(QWidget* parent = nullptr);
    ~Tf_calcform() override;
};

extern Tf_calcform* f_calcform;
