/*
 * Empty dialog shell that sets its object name and title; its destructor clears f_koppelscherm if
 * that still points here.
 */
#include "u_koppelscherm.h"

Tf_koppelscherm* f_koppelscherm = nullptr;

Tf_koppelscherm::Tf_koppelscherm(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_koppelscherm");
    setWindowTitle(QStringLiteral("onderaannemers aan aannemers koppelen"));
}

Tf_koppelscherm::~Tf_koppelscherm()
{
    if (f_koppelscherm == this)
        f_koppelscherm = nullptr;
}
