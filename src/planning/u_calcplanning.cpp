/*
 * Sets the dialog's name and title; the destructor clears the global f_calcplanning only when it
 * points at this dialog.
 */
#include "u_calcplanning.h"

Tf_calcplanning* f_calcplanning = nullptr;

Tf_calcplanning::Tf_calcplanning(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_calcplanning");
    setWindowTitle(QStringLiteral("Calculatieplanning"));
}

Tf_calcplanning::~Tf_calcplanning()
{
    if (f_calcplanning == this)
        f_calcplanning = nullptr;
}
