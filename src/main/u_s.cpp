#include "u_s.h"

Tf_s* f_s = nullptr;

Tf_s::Tf_s(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("f_s");
    schermcaption_aanpassen(QString());
}

Tf_s::~Tf_s()
{
    if (f_s == this)
        f_s = nullptr;
}
