#pragma once

#include <QDialog>

// Screen opened modally from the main menu; its own subsystem gives it its content.
class Tf_organogram : public QDialog {
    Q_OBJECT
public:
    explicit Tf_organogram(QWidget* parent = nullptr);
    ~Tf_organogram() override;
};

extern Tf_organogram* f_organogram;
