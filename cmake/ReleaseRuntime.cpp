// Part of every DLL. The C++ runtime is linked into each and expects the end of the process to free what it
// takes, but a DLL may be loaded any number of times before that.
#include <windows.h>

// NOLINTBEGIN(bugprone-reserved-identifier)
namespace __gnu_cxx
{
void __freeres() noexcept;
}

/// The linker puts this in place of the runtime's pthread_once, which the 32-bit unwinder calls at every
/// loading and which would take a thread-local slot and a handful of handles for good.
extern "C" int __wrap_pthread_once(LONG* state, void (*initialize)())
{
    constexpr LONG kNotBegun = 0;
    constexpr LONG kDone = 1;
    constexpr LONG kRunning = 2;
    for (LONG seen; (seen = ::InterlockedCompareExchange(state, kRunning, kNotBegun)) != kDone;)
    {
        if (seen == kRunning)
        {
            ::Sleep(1);
            continue;
        }
        initialize();
        ::InterlockedExchange(state, kDone);
    }
    return 0;
}
// NOLINTEND(bugprone-reserved-identifier)

namespace
{
/// Frees the 72 KiB that the runtime keeps for throwing when memory has run out.
struct RuntimeRelease
{
    ~RuntimeRelease() { __gnu_cxx::__freeres(); }
};

[[gnu::init_priority(101)]] const RuntimeRelease g_release;
} // namespace
