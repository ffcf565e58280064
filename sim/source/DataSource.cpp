#include "source/DataSource.h"

#include "source/Installer.h"

#include <jxvui/JXVDB.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace sim
{
namespace
{

HMODULE LoadUserInterface()
{
    HMODULE library = LoadLibraryW(L"JXVUI.dll");
    if (library == nullptr)
    {
        throw std::runtime_error("JXVUI.dll cannot be loaded");
    }
    return library;
}

Exports FindExports(HMODULE library)
{
    const auto find = [library]<typename Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
        if (function == nullptr)
        {
            throw std::runtime_error(std::string("JXVUI.dll does not export ") + name);
        }
    };
    Exports exports{};
    find(exports.initialize, "JXVUI_Initialize");
    find(exports.enable, "JXVUI_Enable");
    find(exports.setMessage, "JXVUI_SetMessage");
    find(exports.imageXfer, "JXVUI_ImageXfer");
    find(exports.imageXferEx, "JXVUI_ImageXferEx");
    find(exports.disable, "JXVUI_Disable");
    find(exports.terminate, "JXVUI_Terminate");
    find(exports.messageBox, "JXVUI_MessageBox");
    find(exports.showDialog, "JXVUI_ShowDialog");
    find(exports.getStatus, "JXVUI_GetStatus");
    find(exports.getPreference, "JXVUI_GetPreference");
    find(exports.setPreference, "JXVUI_SetPreference");
    find(exports.getConfiguration, "GetConfigurationAdder");
    find(exports.getStat, "GetStatAdder");
    return exports;
}

void SetDeviceText(ENABLE_PARAM& param, const std::wstring& text)
{
    lstrcpynW(param.m_deviceText, text.c_str(), MAX_PATH);
}

} // namespace

ENABLE_PARAM WindowRequest()
{
    ENABLE_PARAM param{};
    param.m_maxAreas = INT_MAX;
    param.m_maxWidth = param.m_maxHeight = ENABLE_PARAM::kNoPixelLimit;
    param.m_scanQuestion = ENABLE_PARAM::kNoScanQuestion;
    param.m_scannerSetting = ENABLE_PARAM::kKeepScannerSetting;
    param.m_colorMatchMode = ColorMatchMode::Unchanged;
    return param;
}

ENABLE_PARAM ScanRequest(const DeviceModel& model, std::uint16_t source, int resolution, int channels,
                         int bitsPerChannel)
{
    SIZE size = model.platen;
    if (source == kSourceFilm)
    {
        size = model.film;
    }
    else if ((source & kSourcePlaten) == 0)
    {
        // A4, rounded up so that no pixel is lost when the library rounds down.
        size = {210 * kUnitsPerInch * 10 / 254 + 1, 297 * kUnitsPerInch * 10 / 254 + 1};
    }

    ENABLE_PARAM param = WindowRequest();
    param.m_sourceFlags = source;
    param.m_docWidth = size.cx;
    param.m_docHeight = size.cy;
    param.m_resolution = resolution;
    param.m_channels = static_cast<std::uint16_t>(channels);
    param.m_bitsPerChannel = static_cast<std::uint16_t>(bitsPerChannel);
    param.m_threshold = 128;
    std::ranges::fill(param.m_brightness, 128);
    std::ranges::fill(param.m_contrast, 128);
    param.m_hostFeedPolling = FeedPolling::User;
    param.m_showProgress = 1;
    return param;
}

DataSource::DataSource(Device& device, HWND parent)
    : m_device(device), m_parent(parent), m_library(LoadUserInterface(), FreeLibrary),
      m_exports(FindExports(m_library.get())),
      m_pollWindow(CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr),
                   DestroyWindow)
{
    InstallDriver(device.Model());
    ENABLE_PARAM named{};
    SetDeviceText(named, device.Model().name);
    m_exports.initialize(&named);
    device.Connect(m_exports.messageBox, m_exports.getStat());
}

DataSource::~DataSource()
{
    if (m_enabled)
    {
        Disable();
    }
    m_device.Connect(nullptr, nullptr);
    m_exports.terminate();
}

bool DataSource::Enable(bool showWindow, ENABLE_PARAM param)
{
    param.SetParentWindow(m_parent);
    SetDeviceText(param, LR"(Vexel\)" + m_device.Model().name);
    g_ImageDB.BeginOperation();
    m_closeRequested = false;
    m_enabled = m_exports.enable(showWindow ? 1 : 0, &param, &g_ImageDB, Device::Callback) != 0;
    RelayError();
    return m_enabled;
}

DISABLE_RESULT DataSource::Disable()
{
    DISABLE_RESULT result{};
    m_enabled = false;
    m_exports.disable(&result);
    m_device.Stop();
    return result;
}

// What the library left with ImageDB::SetErrorMessage is the module's to report.
void DataSource::RelayError() const
{
    if (const std::uint32_t code = g_ImageDB.GetErrorMessage(); code != 0)
    {
        m_exports.messageBox(code);
    }
}

std::uint32_t DataSource::PassMessage(MSG& message)
{
    std::uint32_t notifications = 0;
    m_exports.setMessage(&message, &notifications);
    if ((notifications & HOST_NOTIFY_HANDLED) == 0)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    m_closeRequested |= (notifications & HOST_NOTIFY_CLOSE) != 0;
    return notifications;
}

// The library ignores messages to the host's own window, and so needs one to another.
std::uint32_t DataSource::Poll()
{
    MSG nothing{m_pollWindow.get(), WM_NULL};
    return PassMessage(nothing);
}

bool DataSource::Transfer()
{
    const int pages = m_device.PageCount();
    const int failures = m_device.FailureCount();
    m_exports.imageXfer();
    const bool cancelled = g_ImageDB.GetCancelFlag();
    m_device.Stop();
    RelayError();
    const bool succeeded = !cancelled && m_device.PageCount() > pages && m_device.FailureCount() == failures;
    m_failedTransfers += succeeded ? 0 : 1;
    return succeeded;
}

bool DataSource::RunUntil(const std::function<bool()>& done, DWORD milliseconds)
{
    const ULONGLONG start = GetTickCount64();
    while (!done())
    {
        if (!m_enabled || m_closeRequested ||
            (milliseconds != INFINITE && GetTickCount64() - start > milliseconds))
        {
            return false;
        }
        MSG message;
        const bool queued = PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE;
        const std::uint32_t notifications = queued ? PassMessage(message) : Poll();
        if ((notifications & HOST_NOTIFY_TRANSFER_READY) != 0 && m_enabled)
        {
            Transfer();
            Poll();
        }
        else if (!queued)
        {
            MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }
    return true;
}

bool DataSource::RunUntilClosed(DWORD milliseconds)
{
    return RunUntil([this] { return m_closeRequested; }, milliseconds);
}

bool DataSource::Scan(const ENABLE_PARAM& param)
{
    if (!Enable(false, param))
    {
        return false;
    }
    const bool succeeded = (Poll() & HOST_NOTIFY_TRANSFER_READY) != 0 && Transfer();
    Poll();
    Disable();
    return succeeded;
}

HWND DataSource::MainWindow()
{
    return FindWindowW(L"__Vexel_Lumidrop_Main__", nullptr);
}

} // namespace sim
