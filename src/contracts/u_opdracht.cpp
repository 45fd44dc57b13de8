/*
 * Creates the named, titled dialog and clears the global pointer when this instance is destroyed.
 */
#include "u_opdracht.h"

Tf_opdracht* f_opdracht = nullptr;

Tf_opdracht::Tf_opdracht(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_opdracht");
    setWindowTitle(QStringLiteral("opdracht generator"));
}

Tf_opdracht::~Tf_opdracht()
{
    if (f_opdracht == this)
        f_opdracht = nullptr;
}
