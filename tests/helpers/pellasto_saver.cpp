// Second process for the crash test: opens a project and saves it over and over, each save
// with a new version mark in every project table, until it is killed.
// Usage: pellasto_saver <program folder> <project database> <first version>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>
#include <cstdio>

#include "advstringgrid.h"
#include "apppaths.h"
#include "comparison/u_mirror.h"
#include "dialogs.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "main/u_s.h"
#include "network.h"
#include "project/u_projectinfo.h"

int main(int argc, char** argv)
{
    // Set before QApplication is built, so the process runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: pellasto_saver <program folder> <project database> <first version>\n");
        return 2;
    }
    const QString programmamap = QString::fromLocal8Bit(argv[1]);
    const QString project = QString::fromLocal8Bit(argv[2]);
    // A third argument that is not a number gives 0, and the marks then start at v0.
    int versie = QString::fromLocal8Bit(argv[3]).toInt();
    AppPaths::setProgramFolder(programmamap);
    AppPaths::setInstanceLockFile(programmamap + "/saver.lock");
    Network::setOverride(false);
    Dialogs::Script::install();

    // The screens are made with the main screen as parent and published in their globals before
    // the project is opened.
    f_s = new Tf_s;
    f_projectinfo = new Tf_projectinfo(f_s);
    f_bijlagenscherm = new Tf_bijlagenscherm(f_s);
    f_documentenscherm = new Tf_documentenscherm(f_s);
    f_mirror = new Tf_mirror(f_s);
    f_s->projectbestand = project;
    // The project folder and name are taken from the path of the database file.
    f_s->projectmap = QFileInfo(project).absolutePath();
    f_s->projectnaam = QFileInfo(project).completeBaseName();
    if (!f_s->project_openen(project)) {
        std::printf("not opened\n");
        return 1;
    }
    // The loop ends only when a save fails or the process is killed; versie counts up from the
    // third argument.
    for (;; ++versie) {
        const QString v = QStringLiteral("v%1").arg(versie);
        f_projectinfo->Edit13->setText(v);
        f_projectinfo->uitslag->setCell(1, 1, QStringLiteral("bieder ") + v);
        f_projectinfo->RichEditA->setPlainText(QStringLiteral("notitie ") + v);
        // Indexing [0] requires the opened project to hold at least one attachment tab and one
        // mirror grid.
        f_bijlagenscherm->gridlist[0]->setCell(5, 10, QStringLiteral("bijlage ") + v);
        f_mirror->mirrorlist[0]->setCell(12, 11, QStringLiteral("regel ") + v);
        f_documentenscherm->grid->setCell(26, 11, QStringLiteral("document ") + v);
        QString fout;
        if (!f_s->project_opslaan(&fout)) {
            std::printf("failed %s\n", qPrintable(fout));
            return 1;
        }
        // Flushed after every save, so a process reading standard output sees each finished
        // version at once.
        std::printf("saved %d\n", versie);
        std::fflush(stdout);
    }
}
