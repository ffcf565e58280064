// Counts what this process holds of the system's. GetGuiResources gives 0 under Wine, so the handle tables
// are probed entry by entry.
#pragma once

#include <windows.h>

#include <map>
#include <string>

/// How many there are of each kind: "windows", "threads", "GDI objects", "heap bytes", ...
using Census = std::map<std::string, size_t>;

/// The window classes counted are those of that module, which need not be loaded any more.
Census TakeCensus(HINSTANCE module);

/// One line for each kind that has grown by more than its slack; empty when none has.
std::string GrowthSince(const Census& before, const Census& now, Census slack);
