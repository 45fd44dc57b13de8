/*
 * Creates the dialog for setting the mail program's warning screen with only its object name and
 * title. The destructor clears f_veiligheidsscherm if it still points at this instance.
 */
#include "u_veiligheidsscherm.h"

Tf_veiligheidsscherm* f_veiligheidsscherm = nullptr;

Tf_veiligheidsscherm::Tf_veiligheidsscherm(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_veiligheidsscherm");
    setWindowTitle(QStringLiteral("instellen waarschuwingsscherm emailprogramma"));
}

Tf_veiligheidsscherm::~Tf_veiligheidsscherm()
{
    if (f_veiligheidsscherm == this)
        f_veiligheidsscherm = nullptr;
}
