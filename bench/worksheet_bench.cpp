#include "picture_sets.h"
#include "picture_table.h"
#include "worksheet.h"

#include <QBuffer>
#include <QPicture>

#include <benchmark/benchmark.h>

namespace {

// A class set: 100 puzzles, then their 100 solution pages, written as one PDF in memory.
// The file size is the counter "bytes".
void BM_Worksheet100WithSolutions(benchmark::State& state)
{
    const auto pages = raz::class_set_sheets(2026, 100, 1, 1, raz::kSymbolSetBases[0], raz::TAnswers::solution_pages);
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(raz::write_worksheet_pdf(buffer, pages, QPageSize::A4));
        bytes = pdf.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["pages"] = static_cast<double>(pages.size());
}
BENCHMARK(BM_Worksheet100WithSolutions)->Unit(benchmark::kMillisecond)->Iterations(3);

// Loading every picture's record from the program's resources, as the first redraw after
// start-up does once.
void BM_LoadPictureRecords(benchmark::State& state)
{
    for (auto _ : state) {
        for (const raz::TPictureEntry& e : raz::picture_table()) {
            QPicture record;
            benchmark::DoNotOptimize(record.load(raz::picture_record(e.id)));
        }
    }
}
BENCHMARK(BM_LoadPictureRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
