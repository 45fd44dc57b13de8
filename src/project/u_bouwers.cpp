#include "u_bouwers.h"

Tf_bouwers* f_bouwers = nullptr;

Tf_bouwers::Tf_bouwers(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_bouwers");
    setWindowTitle(QStringLiteral("deelnemers aan het bouwproces"));
}

Tf_bouwers::~Tf_bouwers()
{
    if (f_bouwers == this)
        f_bouwers = nullptr;
}
