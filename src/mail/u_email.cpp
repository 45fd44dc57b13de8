/*
 * Gives the e-mail dialog its name and title; the destructor clears f_email when it points here.
 */
#include "u_email.h"

Tf_email* f_email = nullptr;

Tf_email::Tf_email(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_email");
    setWindowTitle(QStringLiteral("emailscherm"));
}

Tf_email::~Tf_email()
{
    if (f_email == this)
        f_email = nullptr;
}
