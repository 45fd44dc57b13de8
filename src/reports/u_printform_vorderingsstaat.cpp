/*
 * Names and titles the progress-statement print dialog, and on destruction clears the global
 * pointer if it points at this dialog.
 */
#include "u_printform_vorderingsstaat.h"

Tf_printform_vorderingsstaat* f_printform_vorderingsstaat = nullptr;

Tf_printform_vorderingsstaat::Tf_printform_vorderingsstaat(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_printform_vorderingsstaat");
    setWindowTitle(QStringLiteral("opmaakscherm vorderingsstaat"));
}

Tf_printform_vorderingsstaat::~Tf_printform_vorderingsstaat()
{
    if (f_printform_vorderingsstaat == this)
        f_printform_vorderingsstaat = nullptr;
}
