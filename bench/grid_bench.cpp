// Saving and loading a large grid (10,000 rows x 40 columns) as grid cell file and memo text.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "gridfiles.h"
#include "gridmodel.h"

namespace {

// The grid is 40 columns by 10,000 rows, so fill writes 400,000 cells; the load benchmarks read
// back cell (39, 9999), the last one written.
constexpr int kCols = 40;
constexpr int kRows = 10000;

// Each cell gets a distinct text built from its row and column: row 3, column 7 gives "r3 c7
// tekst". One fixed row is set before the cells are written.
void fill(GridModel& g)
{
    g.setColCount(kCols);
    g.setRowCount(kRows);
    g.setFixedRows(1);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            g.setCell(c, r, QStringLiteral("r%1 c%2 tekst").arg(r).arg(c));
}

void BM_CellFileSave(benchmark::State& state)
{
    GridModel g;
    fill(g);
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.dat");
    // Each iteration overwrites the same file in the temporary folder. DoNotOptimize keeps the
    // save's result, so the call cannot be dropped.
    for (auto _ : state)
        benchmark::DoNotOptimize(GridFiles::saveCellFile(g, path));
}

void BM_CellFileLoad(benchmark::State& state)
{
    GridModel source;
    fill(source);
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.dat");
    GridFiles::saveCellFile(source, path);
    for (auto _ : state) {
        // A fresh 1 x 1 grid each iteration, so every load must grow it to the full 40 x 10,000.
        GridModel g(1, 1);
        if (!GridFiles::loadCellFile(g, path))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(g.cell(kCols - 1, kRows - 1));
    }
}

void BM_MemoTextSave(benchmark::State& state)
{
    GridModel g;
    fill(g);
    for (auto _ : state) {
        // Only the conversion to text is timed; no file is involved.
        const QString text = GridFiles::toMemoText(g);
        benchmark::DoNotOptimize(text.size());
    }
}

void BM_MemoTextLoad(benchmark::State& state)
{
    GridModel source;
    fill(source);
    const QString text = GridFiles::toMemoText(source);
    for (auto _ : state) {
        GridModel g(1, 1);
        if (!GridFiles::fromMemoText(g, text))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(g.cell(kCols - 1, kRows - 1));
    }
}

} // namespace

BENCHMARK(BM_CellFileSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CellFileLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoTextSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoTextLoad)->Unit(benchmark::kMillisecond);
