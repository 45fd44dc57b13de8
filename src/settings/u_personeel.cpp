#include "u_personeel.h"

Tf_personeel* f_personeel = nullptr;

Tf_personeel::Tf_personeel(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_personeel");
    setWindowTitle(QStringLiteral("personeelsbestand"));
}

Tf_personeel::~Tf_personeel()
{
    if (f_personeel == this)
        f_personeel = nullptr;
}
