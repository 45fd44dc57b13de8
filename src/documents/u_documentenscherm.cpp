#include "u_documentenscherm.h"

Tf_documentenscherm* f_documentenscherm = nullptr;

Tf_documentenscherm::Tf_documentenscherm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("f_documentenscherm");
    setWindowTitle(QStringLiteral("Documentenscherm"));
}

Tf_documentenscherm::~Tf_documentenscherm()
{
    if (f_documentenscherm == this)
        f_documentenscherm = nullptr;
}
