/*
 * Builds the bare organogram dialog with its title; the destructor clears f_organogram when it
 * points here.
 */
#include "u_organogram.h"

Tf_organogram* f_organogram = nullptr;

Tf_organogram::Tf_organogram(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_organogram");
    setWindowTitle(QStringLiteral("organogramscherm"));
}

Tf_organogram::~Tf_organogram()
{
    if (f_organogram == this)
        f_organogram = nullptr;
}
