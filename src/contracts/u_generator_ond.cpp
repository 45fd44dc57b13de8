/*
 * Creates the named, titled dialog; destroying it resets the global pointer if that pointer still
 * points to it.
 */
#include "u_generator_ond.h"

Tf_generator_ond* f_generator_ond = nullptr;

Tf_generator_ond::Tf_generator_ond(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_generator_ond");
    setWindowTitle(QStringLiteral("nieuwe onderlegger maken"));
}

Tf_generator_ond::~Tf_generator_ond()
{
    if (f_generator_ond == this)
        f_generator_ond = nullptr;
}
