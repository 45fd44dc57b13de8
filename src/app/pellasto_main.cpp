#include <QApplication>
#include <QFile>
#include <unistd.h>

#include "apppaths.h"
#include "main/programma_update.h"
#include <QScreen>
#include <QTimer>

#include "comparison/u_mirror.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "main/u_s.h"
#include "project/u_projectinfo.h"
#include "reports/u_printform_betalingsprognose.h"
#include "reports/u_printform_betalingstermijnen.h"
#include "reports/u_printform_vorderingsstaat.h"
#include "settings/instellingen_delen.h"

int main(int argc, char** argv)
{
    // A new program version fetched by the last update check is put in place first, and the
    // new version is started instead of this one.
    {
        QCoreApplication vooraf(argc, argv);
        QString fout;
        if (programma_update::nieuweVersieInstalleren(AppPaths::programFolder(),
                                                      AppPaths::programFile(), &fout)) {
            const QByteArray pad = QFile::encodeName(AppPaths::programFile());
            ::execv(pad.constData(), argv);
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellasto"));
    QApplication::setApplicationDisplayName(QStringLiteral("Pellasto"));

    // The settings screens carry the template, bookmark and holiday tabs.
    algemene_instellingen_delen_registreren();

    // The eight resident forms, in this order, live until the program ends.
    f_s = new Tf_s;
    if (!f_s->startToegestaan()) {
        delete f_s;
        return 0;
    }
    f_projectinfo = new Tf_projectinfo(f_s);
    f_bijlagenscherm = new Tf_bijlagenscherm(f_s);
    f_documentenscherm = new Tf_documentenscherm(f_s);
    f_mirror = new Tf_mirror(f_s);
    f_printform_vorderingsstaat = new Tf_printform_vorderingsstaat(f_s);
    f_printform_betalingsprognose = new Tf_printform_betalingsprognose(f_s);
    f_printform_betalingstermijnen = new Tf_printform_betalingstermijnen(f_s);

    // Without a window manager "maximised" means nothing: give the window the work area.
    if (QScreen* scherm = QGuiApplication::primaryScreen())
        f_s->setGeometry(scherm->availableGeometry());
    f_s->showMaximized();
    // The first activation also runs where no window manager activates the window.
    QTimer::singleShot(0, f_s, &Tf_s::FormActivate);
    const int rc = QApplication::exec();
    delete f_s;
    return rc;
}
