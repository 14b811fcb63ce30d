// Cost of the database layer's everyday road: a grading closes and reopens its
// laboratory database, then reads a range table in order and walks it. Each walk must find
// the band of its value, or the benchmark fails.
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/checks.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using facetrix::db::Connection;
using facetrix::db::Recordset;

// A laboratory-sized database: 40 range tables of 20 bands each, removed at exit.
std::filesystem::path labDatabase() {
    static const std::filesystem::path path = [] {
        const auto p =
            std::filesystem::temp_directory_path() / ("facetrix-bench-" + std::to_string(::getpid()) + ".mdb");
        std::filesystem::remove(p);
        Connection c;
        c.create(p);
        c.execute("BEGIN");
        for (int t = 0; t < 40; ++t) {
            const std::string table = "RANGE_" + std::to_string(t);
            c.execute("CREATE TABLE " + table +
                      " (Serial INTEGER, Min REAL, Max REAL, "
                      "Description TEXT COLLATE NOCASE, ID TEXT COLLATE NOCASE, R INTEGER, G INTEGER, B INTEGER)");
            for (int s = 1; s <= 20; ++s) {
                const std::string number = std::to_string(s);
                c.execute(
                    "INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?, 0, 0, 0)",
                    {s, s * 0.5, s * 0.5 + 0.49, std::string("band ").append(number), std::string("B").append(number)});
            }
        }
        c.execute("COMMIT");
        c.close();
        facetrix::bench::removeAtExit(p);
        return p;
    }();
    return path;
}

// The band of 6.2: 12 (6.00 to 6.49).
constexpr double kBandOf62 = 12;

double walk(const Connection& c) {
    Recordset rs;
    rs.open(c, "Select * from RANGE_17 order by serial");
    double found = 0;
    for (; !rs.isEOF(); rs.moveNext()) {
        if (rs.field("Min").number() <= 6.2 && 6.2 <= rs.field("Max").number()) {
            found = rs.field("Serial").number();
            break;
        }
    }
    return found;
}

void ReopenAndLookUp(benchmark::State& state) {
    const auto path = labDatabase();
    Connection c;
    for (auto _ : state) {
        if (c.isOpen()) c.close();
        c.open(path);
        facetrix::bench::require(walk(c) == kBandOf62, "the walk did not find the band of 6.2");
    }
}
BENCHMARK(ReopenAndLookUp);

void LookUpOnOpenConnection(benchmark::State& state) {
    Connection c;
    c.open(labDatabase());
    for (auto _ : state) facetrix::bench::require(walk(c) == kBandOf62, "the walk did not find the band of 6.2");
}
BENCHMARK(LookUpOnOpenConnection);

}  // namespace
