#pragma once

#include <QDialog>

// Print form of the progress statements.
// It lives for the whole run of the program.
class Tf_printform_vorderingsstaat : public QDialog {
    Q_OBJECT
public:
    explicit Tf_printform_vorderingsstaat(QWidget* parent = nullptr);
    ~Tf_printform_vorderingsstaat() override;
};

extern Tf_printform_vorderingsstaat* f_printform_vorderingsstaat;
