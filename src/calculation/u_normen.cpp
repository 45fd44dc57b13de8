/*
 * Dialog shell that sets its name and title and creates its two norm-entry actions, owned by the
 * dialog. Its destructor resets f_normen only when it refers to this dialog.
 */
#include "u_normen.h"

Tf_normen* f_normen = nullptr;

Tf_normen::Tf_normen(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_normen");
    setWindowTitle(QStringLiteral("normenbestand"));
    ToolButton2 = new QAction(QStringLiteral("norm invoeren"), this);
    ToolButton2->setObjectName("ToolButton2");
    Norminvoeren1 = new QAction(QStringLiteral("Norm invoeren"), this);
    Norminvoeren1->setObjectName("Norminvoeren1");
}

Tf_normen::~Tf_normen()
{
    if (f_normen == this)
        f_normen = nullptr;
}
