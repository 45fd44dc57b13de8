/*
 * Gives the payment-forecast print dialog its object name and title, and clears the global pointer
 * when that very dialog is destroyed.
 */
#include "u_printform_betalingsprognose.h"

Tf_printform_betalingsprognose* f_printform_betalingsprognose = nullptr;

Tf_printform_betalingsprognose::Tf_printform_betalingsprognose(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_printform_betalingsprognose");
    setWindowTitle(QStringLiteral("opmaakscherm betalingsprognose"));
}

Tf_printform_betalingsprognose::~Tf_printform_betalingsprognose()
{
    // The comparison means destroying another instance leaves the pointer untouched.
    if (f_printform_betalingsprognose == this)
        f_printform_betalingsprognose = nullptr;
}
