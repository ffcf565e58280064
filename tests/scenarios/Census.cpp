#include "scenarios/Census.h"

#include <tlhelp32.h>
#include <winternl.h>

#include <string_view>
#include <vector>

namespace
{
/// Tries a range of handle values. The tables take an index without its generation in the high word.
template <class Handle, class Probe>
size_t CountHandles(UINT_PTR first, UINT_PTR end, UINT_PTR step, Probe exists)
{
    size_t count = 0;
    for (UINT_PTR value = first; value < end; value += step)
        count += exists(reinterpret_cast<Handle>(value)) ? 1 : 0;
    return count;
}

// The tables fill from their start, so a leak shows there.
constexpr UINT_PTR kProbedEntries = 0x2000;

template <class Handle, class Probe>
size_t CountUserObjects(Probe exists)
{
    return CountHandles<Handle>(2, kProbedEntries, 2, exists);
}

bool IsOwnWindow(HWND window)
{
    DWORD process = 0;
    return GetWindowThreadProcessId(window, &process) && process == GetCurrentProcessId();
}

bool IsIcon(HICON icon)
{
    ICONINFO parts{};
    if (!GetIconInfo(icon, &parts))
        return false;
    DeleteObject(parts.hbmMask);
    DeleteObject(parts.hbmColor);
    return true;
}

bool IsAcceleratorTable(HACCEL table)
{
    return CopyAcceleratorTableW(table, nullptr, 0) > 0;
}

bool IsEvent(HANDLE handle)
{
    UNICODE_STRING type[64] = {}; // The name comes first, and its characters further on.
    return NtQueryObject(handle, ObjectTypeInformation, type, sizeof type, nullptr) == 0 &&
           std::wstring_view(type->Buffer, type->Length / sizeof(wchar_t)) == L"Event";
}

bool IsOtherKernelHandle(HANDLE handle)
{
    DWORD flags = 0;
    return GetHandleInformation(handle, &flags) && !IsEvent(handle);
}

size_t CountWindowClasses(HINSTANCE module)
{
    // A class that is also found for something that is no module is one of the system's.
    static char noModule;
    return CountHandles<LPCWSTR>(MAXINTATOM, MAXINTATOM + kProbedEntries, 1, [module](LPCWSTR atom) {
        WNDCLASSW found{};
        return GetClassInfoW(module, atom, &found) &&
               !GetClassInfoW(reinterpret_cast<HINSTANCE>(&noModule), atom, &found);
    });
}

size_t CountThreads()
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    size_t count = 0;
    THREADENTRY32 thread{.dwSize = sizeof thread};
    for (BOOL more = Thread32First(snapshot, &thread); more; more = Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == GetCurrentProcessId() ? 1 : 0;
    CloseHandle(snapshot);
    return count;
}

size_t CountThreadLocalSlots()
{
    constexpr size_t kAllSlots = 1088;
    std::vector<DWORD> free;
    for (DWORD slot = 0; (slot = TlsAlloc()) != TLS_OUT_OF_INDEXES;)
        free.push_back(slot);
    for (const DWORD slot : free)
        TlsFree(slot);
    return kAllSlots - free.size();
}

size_t CountHeapBytes()
{
    std::vector<HANDLE> heaps(256);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    size_t bytes = 0;
    for (HANDLE heap : heaps)
    {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heap, &block);)
            bytes += block.wFlags & PROCESS_HEAP_ENTRY_BUSY ? block.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}
} // namespace

Census TakeCensus(HINSTANCE module)
{
    return {
        {"windows", CountUserObjects<HWND>(IsOwnWindow)},
        {"window classes", CountWindowClasses(module)},
        {"menus", CountUserObjects<HMENU>(IsMenu)},
        {"icons and cursors", CountUserObjects<HICON>(IsIcon)},
        {"accelerator tables", CountUserObjects<HACCEL>(IsAcceleratorTable)},
        {"GDI objects", CountHandles<HGDIOBJ>(1, kProbedEntries, 1, GetObjectType)},
        {"events", CountHandles<HANDLE>(4, kProbedEntries, 4, IsEvent)},
        {"other kernel handles", CountHandles<HANDLE>(4, kProbedEntries, 4, IsOtherKernelHandle)},
        {"threads", CountThreads()},
        {"thread-local slots", CountThreadLocalSlots()},
        {"heap bytes", CountHeapBytes()},
    };
}

std::string GrowthSince(const Census& before, const Census& now, Census slack)
{
    std::string growth;
    for (const auto& [kind, count] : now)
    {
        if (count > before.at(kind) + slack[kind])
            growth += kind + ": " + std::to_string(before.at(kind)) + " -> " + std::to_string(count) + '\n';
    }
    return growth;
}
