/*
 * Builds the empty modal year-overview dialog with its title and keeps f_jaaroverzicht from
 * outliving the instance.
 */
#include "u_jaaroverzicht.h"

Tf_jaaroverzicht* f_jaaroverzicht = nullptr;

Tf_jaaroverzicht::Tf_jaaroverzicht(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_jaaroverzicht");
    setWindowTitle(QStringLiteral("jaaroverzichten"));
}

Tf_jaaroverzicht::~Tf_jaaroverzicht()
{
    if (f_jaaroverzicht == this)
        f_jaaroverzicht = nullptr;
}
