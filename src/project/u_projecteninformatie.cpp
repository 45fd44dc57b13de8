/*
 * Builds the bare project-information dialog with its title; the destructor clears
 * f_projecteninformatie only when it points at this instance.
 */
#include "u_projecteninformatie.h"

Tf_projecteninformatie* f_projecteninformatie = nullptr;

Tf_projecteninformatie::Tf_projecteninformatie(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_projecteninformatie");
    setWindowTitle(QStringLiteral("projecteninformatie"));
}

Tf_projecteninformatie::~Tf_projecteninformatie()
{
    if (f_projecteninformatie == this)
        f_projecteninformatie = nullptr;
}
