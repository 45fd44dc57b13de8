#pragma once

#include <QDialog>

// Print form of the payment terms.
// It lives for the whole run of the program.
class Tf_printform_betalingstermijnen : public QDialog {
    Q_OBJECT
public:
    explicit Tf_printform_betalingstermijnen(QWidget* parent = nullptr);
    ~Tf_printform_betalingstermijnen() override;
};

extern Tf_printform_betalingstermijnen* f_printform_betalingstermijnen;
