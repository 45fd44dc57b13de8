/*
 * Holds the global dialog pointer and the projects folder; the destructor clears the pointer only
 * while it points at this dialog.
 */
#include "u_uittrekstaten.h"

Tf_uittrekstaten* f_uittrekstaten = nullptr;
QString projectenmap;

Tf_uittrekstaten::Tf_uittrekstaten(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_uittrekstaten");
    setWindowTitle(QStringLiteral("overzicht uittrekstaten"));
}

Tf_uittrekstaten::~Tf_uittrekstaten()
{
    if (f_uittrekstaten == this)
        f_uittrekstaten = nullptr;
}
