/*
 * Gives the question collector dialog its name and title; the destructor clears f_vragen when it
 * points here.
 */
#include "u_vragen.h"

Tf_vragen* f_vragen = nullptr;

Tf_vragen::Tf_vragen(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_vragen");
    setWindowTitle(QStringLiteral("Vragenverzamelaar"));
}

Tf_vragen::~Tf_vragen()
{
    if (f_vragen == this)
        f_vragen = nullptr;
}
