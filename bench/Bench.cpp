/*
 * Collects benchmarks by name during static initialisation, runs those that the command line
 * selects, and prints what they reported as one table. Constructing a Benchmark puts its function
 * into a multimap, which wmain walks in the order of the names. The functions time their work and
 * pass figures to Report, whose shared vector is printed once the last one has returned.
 */
#include "Bench.h"

#include "support/Sandbox.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace bench
{
namespace
{
std::vector<Figure> g_figures;

// A local static exists from its first use, so the order in which the files' static benchmarks are
// constructed does not matter.
auto& Benchmarks()
{
    static std::multimap<std::wstring, std::function<void()>> benchmarks;
    return benchmarks;
}

std::string Cell(std::optional<double> value)
{
    char text[32] = "-";
    // Below 1 three decimals are kept: 0.25 becomes "0.250", while 16 becomes "16.0".
    if (value)
        std::snprintf(text, sizeof text, "%.*f", *value < 1 ? 3 : 1, *value);
    return text;
}

const char* Verdict(const Figure& figure)
{
    if (!figure.target)
        return "";
    const bool met = figure.moreIsBetter ? figure.value >= *figure.target : figure.value <= *figure.target;
    return met ? "met" : "MISSED";
}

void PrintTable()
{
    constexpr char kRow[] = "%-60s %10s %10s %10s  %-6s %s\n";
    std::printf(kRow, "Figure", "Measured", "Floor", "Target", "Unit", "");
    for (const Figure& figure : g_figures)
    {
        std::printf(kRow, figure.name.c_str(), Cell(figure.value).c_str(), Cell(figure.floor).c_str(),
                    Cell(figure.target).c_str(), figure.unit.c_str(), Verdict(figure));
    }
}
} // namespace

void Report(Figure figure)
{
    g_figures.push_back(std::move(figure));
}

double MillisecondsOnce(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Milliseconds(const std::function<void()>& work, int runs)
{
    work();
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] { return MillisecondsOnce(work); });
    std::ranges::sort(times);
    // Of 15 sorted times this is index 7; zero runs make at() throw.
    return times.at(times.size() / 2);
}

Benchmark::Benchmark(const wchar_t* name, std::function<void()> measure)
{
    Benchmarks().emplace(name, std::move(measure));
}
} // namespace bench

int wmain(int argc, wchar_t** argv)
{
    for (const auto& [name, measure] : bench::Benchmarks())
    {
        if (argc > 1 && name.find(argv[1]) == std::wstring::npos)
            continue;
        if (test::IsSandboxed())
            test::ClearSandbox();
        measure();
    }
    bench::PrintTable();
    return 0;
}
