#include "platform/Module.h"

#include "platform/Handles.h"
#include "platform/Sync.h"

#include <vector>

// The linker's name for the start of the module that it is linking.
extern "C" IMAGE_DOS_HEADER __ImageBase; // NOLINT(bugprone-reserved-identifier)

namespace
{
constexpr WORD kLibraryManifest = 2;

class ModuleState
{
public:
    ModuleState() = default;
    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    // The system keeps a library's classes after unloading it, with procedures that point nowhere.
    ~ModuleState()
    {
        for (const ATOM windowClass : m_classes)
            ::UnregisterClassW(MAKEINTRESOURCEW(windowClass), GetModuleInstance());
    }

    // Made on first use: reading a manifest may load libraries, which the loader lock forbids.
    HANDLE GetActivationContext()
    {
        const CAutoLock lock(m_lock);
        if (!std::exchange(m_contextTried, true))
            m_context.Reset(CreateContext());
        return m_context;
    }

    bool Register(const WNDCLASSEXW& windowClass)
    {
        const CAutoLock lock(m_lock);
        m_classes.reserve(m_classes.size() + 1);
        const ATOM atom = ::RegisterClassExW(&windowClass);
        if (!atom)
            return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
        m_classes.push_back(atom);
        return true;
    }

    static std::wstring GetPath()
    {
        std::wstring path(MAX_PATH, L'\0');
        for (;; path.resize(path.size() * 2))
        {
            const DWORD length =
                ::GetModuleFileNameW(GetModuleInstance(), path.data(), static_cast<DWORD>(path.size()));
            if (length < path.size())
                return path.substr(0, length);
        }
    }

private:
    static HANDLE CreateContext()
    {
        const std::wstring path = GetPath();
        ACTCTXW request{};
        request.cbSize = sizeof request;
        request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID | ACTCTX_FLAG_HMODULE_VALID;
        request.lpSource = path.c_str();
        request.lpResourceName = MAKEINTRESOURCEW(kLibraryManifest);
        request.hModule = GetModuleInstance();
        return ::CreateActCtxW(&request);
    }

    CLock m_lock;
    CUniqueHandle<HANDLE, ::ReleaseActCtx> m_context;
    bool m_contextTried = false;
    std::vector<ATOM> m_classes;
};

// Built before and destroyed after every other static object, the application object among them.
[[gnu::init_priority(101)]] ModuleState g_module;
} // namespace

HINSTANCE GetModuleInstance()
{
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring GetModuleFolder()
{
    const std::wstring path = ModuleState::GetPath();
    return path.substr(0, path.find_last_of(L'\\'));
}

bool RegisterWindowClass(WNDCLASSEXW windowClass)
{
    windowClass.cbSize = sizeof windowClass;
    windowClass.hInstance = GetModuleInstance();
    return g_module.Register(windowClass);
}

CActivationScope::CActivationScope()
{
    if (HANDLE context = g_module.GetActivationContext())
        m_active = ::ActivateActCtx(context, &m_cookie);
}

CActivationScope::~CActivationScope()
{
    if (m_active)
        ::DeactivateActCtx(0, m_cookie);
}

CLibrary::CLibrary(const std::wstring& path)
{
    // A bare name is never looked for in the host's current folder, where anyone may have put a file.
    const bool bareName = path.find_first_of(L"\\/") == std::wstring::npos;
    const CActivationScope activation;
    Reset(::LoadLibraryExW(path.c_str(), nullptr,
                           bareName ? LOAD_LIBRARY_SEARCH_SYSTEM32 : LOAD_WITH_ALTERED_SEARCH_PATH));
}
