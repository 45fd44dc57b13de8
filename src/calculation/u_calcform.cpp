/*
 * Dialog shell with object name and title; destroying it clears f_calcform if it is still this
 * dialog.
 */
#include "u_calcform.h"

Tf_calcform* f_calcform = nullptr;

Tf_calcform::Tf_calcform(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_calcform");
    setWindowTitle(QStringLiteral("Calculatiemodule voor het project"));
}

Tf_calcform::~Tf_calcform()
{
    if (f_calcform == this)
        f_calcform = nullptr;
}
