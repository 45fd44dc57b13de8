/*
 * Creates the dialog with its object name and title and clears the global pointer when it is
 * destroyed.
 */
#include "u_onderlegger_offertebeheer.h"

Tf_onderlegger_offertebeheer* f_onderlegger_offertebeheer = nullptr;

Tf_onderlegger_offertebeheer::Tf_onderlegger_offertebeheer(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_onderlegger_offertebeheer");
    setWindowTitle(QStringLiteral("aanmaakscherm onderlegger offertebeheer"));
}

Tf_onderlegger_offertebeheer::~Tf_onderlegger_offertebeheer()
{
    // Only when the pointer names this dialog, so another instance registered there stays
    // reachable.
    if (f_onderlegger_offertebeheer == this)
        f_onderlegger_offertebeheer = nullptr;
}
