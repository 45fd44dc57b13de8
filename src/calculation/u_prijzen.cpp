/*
 * Dialog shell setting name and title; its destructor nulls f_prijzen when it is this dialog.
 */
#include "u_prijzen.h"

Tf_prijzen* f_prijzen = nullptr;

Tf_prijzen::Tf_prijzen(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_prijzen");
    setWindowTitle(QStringLiteral("prijzenbestand"));
}

Tf_prijzen::~Tf_prijzen()
{
    if (f_prijzen == this)
        f_prijzen = nullptr;
}
