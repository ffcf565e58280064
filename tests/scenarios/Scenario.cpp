/*
 * Gives a test its host window, a simulated device and a session with the library, and takes them
 * down again in the opposite order. The constructor makes the window and hooks the message loop,
 * so that messages pumped on the host's thread go through the data source while there is one.
 * Device and Source create what is missing when they are called. The data source is built on the
 * device, so it has to go first.
 */
#include "scenarios/Scenario.h"

#include <memory>
#include <utility>

namespace
{
constexpr wchar_t kHostClass[] = L"ScenarioHost";
constexpr UINT WM_RUN_ACTION = WM_APP;

using Action = std::function<void()>;

LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_RUN_ACTION)
        return DefWindowProcW(window, message, wParam, lParam);
    // Takes over the pointer that PostToHost released, so the action is freed even if it throws.
    const std::unique_ptr<Action> action(reinterpret_cast<Action*>(lParam));
    (*action)();
    return 0;
}

HWND CreateHostWindow()
{
    WNDCLASSW hostClass{};
    hostClass.lpfnWndProc = HostProc;
    hostClass.hInstance = GetModuleHandleW(nullptr);
    hostClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    hostClass.hbrBackground = GetSysColorBrush(COLOR_APPWORKSPACE);
    hostClass.lpszClassName = kHostClass;
    // The class stays registered for the process, so from the second window on this call fails and
    // the earlier registration serves.
    RegisterClassW(&hostClass);
    return CreateWindowW(kHostClass, L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 640, 480, nullptr,
                         nullptr, hostClass.hInstance, nullptr);
}

BOOL CALLBACK CollectIfLibrarys(HWND window, LPARAM windows)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const auto module = reinterpret_cast<HMODULE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    // Without the test for null, a window with no module would count as the library's once the DLL
    // is unloaded, since both handles are then null. Dialogs count whatever module made them.
    const bool ours =
        (module && module == GetModuleHandleW(L"JXVUI.dll")) || test::ClassOf(window) == L"#32770";
    if (process == GetCurrentProcessId() && ours)
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}
} // namespace

Scenario::Scenario() : m_hostWindow(CreateHostWindow())
{
    // The harness pumps as the host's loop does. A script's thread has no part in that.
    m_outerFilter = test::SetMessageFilter([this, hostThread = GetCurrentThreadId()](MSG& message) {
        if (GetCurrentThreadId() != hostThread || !m_source)
            return false;
        m_source->PassMessage(message);
        return true;
    });
}

Scenario::~Scenario()
{
    Disconnect();
    // The filter captures this, so it has to be out of the loop before the members are gone.
    test::SetMessageFilter(m_outerFilter);
    DestroyWindow(m_hostWindow);
}

void Scenario::Connect(const sim::DeviceModel& model, const sim::Originals& originals)
{
    Disconnect();
    m_source.emplace(m_device.emplace(model, originals), m_hostWindow);
}

void Scenario::Disconnect()
{
    UnloadLibrary();
    m_device.reset();
}

void Scenario::UnloadLibrary()
{
    if (!m_source)
        return;
    ReleaseLibrary();
    EXPECT_EQ(GetModuleHandleW(L"JXVUI.dll"), nullptr) << "The library is still loaded";
}

void Scenario::ReleaseLibrary()
{
    if (!m_source)
        return;
    m_source->Disable();
    // Looks while the DLL is still loaded, because its windows are recognised by the module
    // handle.
    ExpectHostLeftAlone();
    m_source.reset();
}

sim::Device& Scenario::Device()
{
    if (!m_device)
        Connect();
    return *m_device;
}

sim::DataSource& Scenario::Source()
{
    sim::Device& device = Device();
    if (!m_source)
        m_source.emplace(device, m_hostWindow);
    return *m_source;
}

void Scenario::ReplaceHostWindow()
{
    // The new window exists before the old one goes, so the source is not left with a destroyed
    // parent.
    const HWND destroyed = std::exchange(m_hostWindow, CreateHostWindow());
    if (m_source)
        m_source->SetParentWindow(m_hostWindow);
    DestroyWindow(destroyed);
}

ENABLE_PARAM Scenario::Request(std::uint16_t source, int resolution)
{
    return sim::ScanRequest(Device().Model(), source, resolution);
}

HWND Scenario::OpenWindow(const ENABLE_PARAM& param)
{
    if (!Source().Enable(true, param))
        test::Abandon("The library refuses the session");
    return test::WaitForWindow([](HWND window) { return window == sim::DataSource::MainWindow(); });
}

void Scenario::RunUntil(const std::function<bool()>& done, test::Where where)
{
    // Asks the condition once more after a failed run, since it may have come true at the very
    // end.
    if (!Source().RunUntil(done, test::kPatience) && !done())
        test::Abandon(Source().CloseRequested() ? "The library asks to close" : "The time is up", where);
}

void Scenario::PostToHost(std::function<void()> action)
{
    auto posted = std::make_unique<Action>(std::move(action));
    PostMessageW(m_hostWindow, WM_RUN_ACTION, 0, reinterpret_cast<LPARAM>(posted.release()));
}

void Scenario::WaitUntilDeviceHolds(test::Where where)
{
    test::WaitFor([&] { return Device().IsHeld(); }, "the device to be held", where);
}

std::vector<HWND> Scenario::LibraryWindows()
{
    std::vector<HWND> windows;
    EnumWindows(CollectIfLibrarys, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void Scenario::ExpectHostLeftAlone(test::Where where) const
{
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "");
    for (HWND window : LibraryWindows())
        ADD_FAILURE() << "A window is left: "
                      << test::ToUtf8(test::ClassOf(window) + L' ' + test::TextOf(window));
    EXPECT_TRUE(IsWindowEnabled(m_hostWindow)) << "The host's window is left disabled";
}
