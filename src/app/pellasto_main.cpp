#include <QApplication>

#include "main/u_s.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellasto"));
    f_s = new Tf_s;
    f_s->showMaximized();
    const int rc = QApplication::exec();
    delete f_s;
    return rc;
}
