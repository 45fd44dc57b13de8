#include "u_mirror.h"

Tf_mirror* f_mirror = nullptr;

Tf_mirror::Tf_mirror(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("f_mirror");
    setWindowTitle(QStringLiteral("Offertevergelijking"));
}

Tf_mirror::~Tf_mirror()
{
    if (f_mirror == this)
        f_mirror = nullptr;
}
