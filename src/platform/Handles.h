// Owners of system handles. Each closes its handle when it goes and converts to the plain handle for calls.
#pragma once

#include "platform/Windows.h"

#include <string>
#include <utility>

template <class Handle, auto Close>
class CUniqueHandle
{
public:
    CUniqueHandle() = default;
    /// Null and INVALID_HANDLE_VALUE, the two ways in which calls fail, both give an empty owner.
    explicit CUniqueHandle(Handle handle) : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    CUniqueHandle(CUniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    CUniqueHandle& operator=(CUniqueHandle&& other) noexcept
    {
        CUniqueHandle taken(std::move(other));
        std::swap(m_handle, taken.m_handle);
        return *this;
    }
    ~CUniqueHandle()
    {
        if (m_handle)
            Close(m_handle);
    }

    operator Handle() const { return m_handle; }
    Handle Get() const { return m_handle; }
    void Reset(Handle handle = nullptr) { *this = CUniqueHandle(handle); }
    [[nodiscard]] Handle Release() { return std::exchange(m_handle, nullptr); }

    /// For calls that give their handle through an out argument.
    Handle* Put()
    {
        Reset();
        return &m_handle;
    }

private:
    Handle m_handle = nullptr;
};

using CHandle = CUniqueHandle<HANDLE, ::CloseHandle>;
using CFindHandle = CUniqueHandle<HANDLE, ::FindClose>;
using CRegKey = CUniqueHandle<HKEY, ::RegCloseKey>;
using CAccelerators = CUniqueHandle<HACCEL, ::DestroyAcceleratorTable>;
using CMenu = CUniqueHandle<HMENU, ::DestroyMenu>;
using CIcon = CUniqueHandle<HICON, ::DestroyIcon>;

class CLibrary : public CUniqueHandle<HMODULE, ::FreeLibrary>
{
public:
    CLibrary() = default;
    /// Loads a library by its full path, or a system library by its bare name, in this module's activation
    /// context. Empty when it does not load.
    explicit CLibrary(const std::wstring& path);

    /// The exported function, as the given pointer type; null when it or the library is missing.
    template <class FunctionPointer>
    FunctionPointer Find(const char* name) const
    {
        const FARPROC address = Get() ? ::GetProcAddress(Get(), name) : nullptr;
        return reinterpret_cast<FunctionPointer>(reinterpret_cast<void (*)()>(address));
    }
};
