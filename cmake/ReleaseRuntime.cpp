// Part of every DLL. The C++ runtime is linked into each, takes 72 KiB for throwing when memory has run out,
// and expects the end of the process to free them. A DLL may be loaded any number of times before that.
namespace __gnu_cxx // NOLINT(bugprone-reserved-identifier)
{
void __freeres() noexcept; // NOLINT(bugprone-reserved-identifier)
}

namespace
{
struct RuntimeRelease
{
    ~RuntimeRelease() { __gnu_cxx::__freeres(); }
};

[[gnu::init_priority(101)]] const RuntimeRelease g_release;
} // namespace
