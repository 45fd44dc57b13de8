// Saves and reopens a large project: 300 activities with 8 subcontractors each and their
// documents on the document screen and the attachments screen, and 100 quote comparisons of
// 10 quotes by 50 lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include "advstringgrid.h"
#include "apppaths.h"
#include "comparison/u_mirror.h"
#include "dialogs.h"
#include "documents/u_bijlagenscherm.h"
#include "documents/u_documentenscherm.h"
#include "localdatabase.h"
#include "main/u_s.h"
#include "network.h"
#include "project/projectdatabase.h"
#include "project/u_projectinfo.h"
#include "settings/databestanden.h"

namespace {

// Builds one whole program environment for the benchmarks. It uses a temporary program folder,
// then creates the main form and four resident screens, a projects file and a project database
// with one projectinfo row. It opens that project and fills its screens.
struct GrootProject {
    QTemporaryDir programmamap;
    QString pad;

    GrootProject()
    {
        AppPaths::setProgramFolder(programmamap.path());
        AppPaths::setInstanceLockFile(programmamap.filePath("instance.lock"));
        Network::setOverride(false);
        Dialogs::Script::install();
        f_s = new Tf_s;
        f_projectinfo = new Tf_projectinfo(f_s);
        f_bijlagenscherm = new Tf_bijlagenscherm(f_s);
        f_documentenscherm = new Tf_documentenscherm(f_s);
        f_mirror = new Tf_mirror(f_s);
        // One LocalDatabase object is used twice: first the projects file is made and closed, then
        // the project database is created at pad on the same object.
        LocalDatabase db;
        databestanden::maak(databestanden::Database::Projectenbestand, db,
                            f_s->profielmap + "/data/projectenbestand.dba");
        db.close();
        const QString map = f_s->profielmap + "/projecten/Groot project";
        QDir().mkpath(map);
        pad = map + "/Groot project.pdb";
        projectdatabase::aanmaken(db, pad);
        db.exec("insert into projectinfo (projectnaam, projectcode, basismap) values (?,?,?)",
                {"Groot project", "901", f_s->profielmap + "/projecten/"});
        db.close();
        // The main form's project fields are set before project_openen, the same three fields
        // BM_ProjectHeropenen resets before each reopen.
        f_s->projectbestand = pad;
        f_s->projectmap = map;
        f_s->projectnaam = "Groot project";
        // qFatal ends the process, since none of the benchmarks can run without an open project.
        if (!f_s->project_openen(pad))
            qFatal("project not opened");
        vullen();
    }

    // The document grid gets 300 activity blocks of 17 rows, starting at row 10. Each block is one
    // "a" row, then an "oa" row and a "doc" row for each of 8 subcontractors (1 + 8 × 2 = 17).
    // That makes 10 + 300 × 17 = 5110 rows.
    static void vullen()
    {
        // Document screen: activity, subcontractor and document rows.
        AdvStringGrid* g = f_documentenscherm->grid;
        // r advances only on the last setCell of each row (r++), after all of that row's cells are
        // written.
        int r = 10;
        g->model().setRowCount(10 + 300 * 17);
        for (int a = 0; a < 300; ++a) {
            g->setCell(1, r, "a");
            g->setCell(2, r, QString::number(a));
            g->setCell(5, r, QString::number(100 + a));
            g->setCell(6, r++, QStringLiteral("aktiviteit %1").arg(a));
            for (int o = 0; o < 8; ++o) {
                g->setCell(1, r, "oa");
                g->setCell(2, r, QString::number(a));
                g->setCell(3, r, QStringLiteral("oa%1").arg(o));
                g->setCell(26, r, QStringLiteral("Onderaannemer %1-%2").arg(a).arg(o));
                g->setCell(30, r++, QStringLiteral("info%1@bedrijf.nl").arg(o));
                g->setCell(1, r, "doc");
                g->setCell(2, r, QString::number(a));
                g->setCell(3, r, QStringLiteral("oa%1").arg(o));
                g->setCell(25, r, "05-02-2026");
                g->setCell(26, r++, QStringLiteral("   aanvraag %1-%2.pdf").arg(a).arg(o));
            }
        }
        // Attachments: one tab with a row per activity.
        f_bijlagenscherm->grid_aanmaken("tekeningen");
        // The code takes the last grid in gridlist as the tab just created by grid_aanmaken.
        AdvStringGrid* t = f_bijlagenscherm->gridlist.last();
        t->model().setRowCount(10 + 300);
        for (int a = 0; a < 300; ++a)
            t->setCell(5, 10 + a, QStringLiteral("aktiviteit %1").arg(a));
        // 100 comparisons of 10 quotes by 50 lines.
        for (int k = 0; k < 100; ++k) {
            // Each comparison has 14 leading columns plus 5 per quote (64 columns) and 11 header
            // rows plus 50 lines (61 rows). Quote q starts at column 14 + 5q, so quote 3 starts at
            // 29. Row 1 holds its code, row 2 numbers its five columns 1 to 5, and rows 11 to 60
            // hold its values. Column 12 holds the line texts.
            f_mirror->maak_grid(QString::number(k), QStringLiteral("%1.10").arg(k),
                                QStringLiteral("post %1").arg(k), "05-02-2026", "calc");
            AdvStringGrid* m = f_mirror->mirrorlist.last();
            m->model().setColCount(14 + 10 * 5);
            m->model().setRowCount(11 + 50);
            for (int q = 0; q < 10; ++q) {
                const int c = 14 + q * 5;
                m->setCell(c, 1, QStringLiteral("oa%1").arg(q));
                for (int i = 0; i < 5; ++i)
                    m->setCell(c + i, 2, QString::number(i + 1));
                for (int l = 0; l < 50; ++l)
                    m->setCell(c, 11 + l, QString::number(100 + q + l));
            }
            for (int l = 0; l < 50; ++l)
                m->setCell(12, 11 + l, QStringLiteral("regel %1").arg(l));
        }
    }
};

// Set in main before any benchmark runs; the reopen benchmark reads the project path through it.
GrootProject* project = nullptr;

// Saves the filled project three times. A failed save stops the benchmark with the reason
// project_opslaan wrote into fout.
void BM_ProjectOpslaan(benchmark::State& state)
{
    for (auto _ : state) {
        QString fout;
        if (!f_s->project_opslaan(&fout))
            state.SkipWithError(qPrintable(fout));
    }
}
BENCHMARK(BM_ProjectOpslaan)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProjectHeropenen(benchmark::State& state)
{
    for (auto _ : state) {
        // Closing the project and resetting the main form's fields are kept out of the timing, so
        // only project_openen is measured.
        state.PauseTiming();
        f_s->project_sluiten("project");
        f_s->projectbestand = project->pad;
        f_s->projectmap = QFileInfo(project->pad).absolutePath();
        f_s->projectnaam = "Groot project";
        state.ResumeTiming();
        if (!f_s->project_openen(project->pad))
            state.SkipWithError("not opened");
    }
    // The number of comparison grids after the last reopen shows whether all 100 came back.
    state.counters["vergelijkingen"] = double(f_mirror->mirrorlist.size());
}
BENCHMARK(BM_ProjectHeropenen)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, so the widgets can be created without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The project lives on main's stack for the whole run; the namespace pointer project refers to
    // it.
    GrootProject groot;
    project = &groot;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
