// Speed of the number texts that every grading step reads and writes. Each conversion is
// checked once on its known result before it is timed; a wrong one fails the benchmark.

#include "support/checks.h"
#include "vb/number.h"

#include <benchmark/benchmark.h>

using namespace facetrix;

static void ReadLeniently(benchmark::State& state) {
    bench::require(vb::Val(" 34.505 deg") == 34.505, "Val(\" 34.505 deg\") is not 34.505");
    for (auto _ : state) benchmark::DoNotOptimize(vb::Val(" 34.505 deg"));
}
BENCHMARK(ReadLeniently);

static void ReadStrictly(benchmark::State& state) {
    bench::require(vb::CDbl("34.505") == 34.505, "CDbl(\"34.505\") is not 34.505");
    for (auto _ : state) benchmark::DoNotOptimize(vb::CDbl("34.505"));
}
BENCHMARK(ReadStrictly);

static void WriteShortest(benchmark::State& state) {
    double value = 34.505;
    bench::require(vb::CStr(value) == "34.505", "CStr(34.505) is not \"34.505\"");
    for (auto _ : state) {
        benchmark::DoNotOptimize(vb::CStr(value));
        value += 0.001;
    }
}
BENCHMARK(WriteShortest);

static void WriteThreeDecimals(benchmark::State& state) {
    double value = 34.505;
    bench::require(vb::Format(value, "0.000") == "34.505", "Format(34.505, \"0.000\") is not \"34.505\"");
    for (auto _ : state) {
        benchmark::DoNotOptimize(vb::Format(value, "0.000"));
        value += 0.001;
    }
}
BENCHMARK(WriteThreeDecimals);
