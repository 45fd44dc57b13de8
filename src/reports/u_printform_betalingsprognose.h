#pragma once

#include <QDialog>

// Print form of the payment forecast.
// It lives for the whole run of the program.
class Tf_printform_betalingsprognose : public QDialog {
    Q_OBJECT
public:
    explicit Tf_printform_betalingsprognose(QWidget* parent = nullptr);
    ~Tf_printform_betalingsprognose() override;
};

extern Tf_printform_betalingsprognose* f_printform_betalingsprognose;
