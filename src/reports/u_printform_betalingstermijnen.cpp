/*
 * Names and titles the payment-terms print dialog; its destructor resets the global pointer only
 * while the pointer still names this dialog.
 */
#include "u_printform_betalingstermijnen.h"

Tf_printform_betalingstermijnen* f_printform_betalingstermijnen = nullptr;

Tf_printform_betalingstermijnen::Tf_printform_betalingstermijnen(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_printform_betalingstermijnen");
    setWindowTitle(QStringLiteral("opmaakscherm betalingstermijnen"));
}

Tf_printform_betalingstermijnen::~Tf_printform_betalingstermijnen()
{
    if (f_printform_betalingstermijnen == this)
        f_printform_betalingstermijnen = nullptr;
}
