#include "u_bijlagenscherm.h"

Tf_bijlagenscherm* f_bijlagenscherm = nullptr;

Tf_bijlagenscherm::Tf_bijlagenscherm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("f_bijlagenscherm");
    setWindowTitle(QStringLiteral("Bijlagenscherm"));
}

Tf_bijlagenscherm::~Tf_bijlagenscherm()
{
    if (f_bijlagenscherm == this)
        f_bijlagenscherm = nullptr;
}
