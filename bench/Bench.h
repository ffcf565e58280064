// The benchmarks' harness. Each file registers what it measures, and ./dev bench prints one table:
//
//     const bench::Benchmark kCompose(L"compose", [] {
//         bench::Report({.name = "Compose the preview", .value = bench::Milliseconds(compose),
//                        .floor = bench::Milliseconds(bareBlit), .target = 16});
//     });
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace bench
{
struct Figure
{
    std::string name;
    double value = 0;
    std::optional<double> floor; ///< What the platform alone takes for the same work.
    std::optional<double> target;
    std::string unit = "ms";
    bool moreIsBetter = false;
};

void Report(Figure figure);

/// The median time of that many runs, after one that warms the caches.
double Milliseconds(const std::function<void()>& work, int runs = 15);

/// The time of one run, for work that needs setting up each time.
double MillisecondsOnce(const std::function<void()>& work);

struct Benchmark
{
    /// The name is what a filter on the command line is looked for in.
    Benchmark(const wchar_t* name, std::function<void()> measure);
};
} // namespace bench
