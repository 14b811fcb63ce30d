// Speed of the number texts that every grading step reads and writes.

#include "vb/number.h"

#include <benchmark/benchmark.h>

using namespace facetrix;

static void ReadLeniently(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vb::Val(" 34.505 deg"));
}
BENCHMARK(ReadLeniently);

static void ReadStrictly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(vb::CDbl("34.505"));
}
BENCHMARK(ReadStrictly);

static void WriteShortest(benchmark::State& state) {
    double value = 34.505;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vb::CStr(value));
        value += 0.001;
    }
}
BENCHMARK(WriteShortest);

static void WriteThreeDecimals(benchmark::State& state) {
    double value = 34.505;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vb::Format(value, "0.000"));
        value += 0.001;
    }
}
BENCHMARK(WriteThreeDecimals);
