#include "u_projectinfo.h"

Tf_projectinfo* f_projectinfo = nullptr;

Tf_projectinfo::Tf_projectinfo(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_projectinfo");
    setWindowTitle(QStringLiteral("projectinformatie"));
}

Tf_projectinfo::~Tf_projectinfo()
{
    if (f_projectinfo == this)
        f_projectinfo = nullptr;
}
