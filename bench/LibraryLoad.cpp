// What a host pays for the library before it calls anything.
#include "Bench.h"

#include <windows.h>

#include <stdexcept>

namespace
{
double TimeLoading(const wchar_t* name)
{
    return bench::Milliseconds([name] {
        if (!FreeLibrary(LoadLibraryW(name)))
            throw std::runtime_error("A library does not load");
    });
}

const bench::Benchmark kLibraryLoad(L"load", [] {
    bench::Report({.name = "Load and unload JXVUI.dll (floor: a library without code)",
                   .value = TimeLoading(L"JXVUI.dll"),
                   .floor = TimeLoading(L"LD_IMG.dll")});
});
} // namespace
