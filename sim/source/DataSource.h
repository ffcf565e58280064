// The data-source module: it loads JXVUI.dll from beside the program and takes a Device through the exports
// in their order. It lives on the host's user-interface thread.
//
//     sim::Device device;
//     sim::DataSource source(device);
//     source.Scan(sim::ScanRequest(device.Model(), kSourcePlaten, 150));   // without the window
//
//     source.Enable(true, sim::WindowRequest());                           // with it
//     source.RunUntil([&] { return device.PageCount() == 1; });
#pragma once

#include "source/Device.h"

#include <jxvui/Exports.h>
#include <jxvui/Settings.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace sim
{

// A session with the full window and no limits.
ENABLE_PARAM WindowRequest();

// A plain scan of the whole platen, of every sheet in the feeder or of every film frame, without corrections.
ENABLE_PARAM ScanRequest(const DeviceModel& model, std::uint16_t source, int resolution, int channels = 3,
                         int bitsPerChannel = 8);

// The source word with which the device finds the original itself.
constexpr std::uint16_t kSourceAutomatic = 15;

struct Exports
{
    decltype(&JXVUI_Initialize) initialize;
    decltype(&JXVUI_Enable) enable;
    decltype(&JXVUI_SetMessage) setMessage;
    decltype(&JXVUI_ImageXfer) imageXfer;
    decltype(&JXVUI_ImageXferEx) imageXferEx;
    decltype(&JXVUI_Disable) disable;
    decltype(&JXVUI_Terminate) terminate;
    decltype(&JXVUI_MessageBox) messageBox;
    decltype(&JXVUI_ShowDialog) showDialog;
    decltype(&JXVUI_GetStatus) getStatus;
    decltype(&JXVUI_GetPreference) getPreference;
    decltype(&JXVUI_SetPreference) setPreference;
    decltype(&GetConfigurationAdder) getConfiguration;
    decltype(&GetStatAdder) getStat;
};

class DataSource
{
public:
    // Installs the device's driver, then loads and initialises the library; throws std::runtime_error when
    // that is missing or lacks an export. `parent` is the host's window.
    explicit DataSource(Device& device, HWND parent = nullptr);
    // Disables, terminates and unloads.
    ~DataSource();

    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    // Fills in the parent window and the device text.
    bool Enable(bool showWindow, ENABLE_PARAM param);
    // For the sessions that follow: the host may destroy its window and open another.
    void SetParentWindow(HWND parent) { m_parent = parent; }
    DISABLE_RESULT Disable();

    // Lets the library filter a message, dispatches it unless it was handled, and returns the HostNotify
    // bits.
    std::uint32_t PassMessage(MSG& message);
    // The same for a message that means nothing: what does the library want?
    std::uint32_t Poll();
    // Runs the requested transfer; true when it delivered an image and nothing failed or was cancelled.
    bool Transfer();

    // The host's message loop, which also runs the transfers that are requested. It ends when `done` holds
    // (true), and when the library asks to close or the time is up (false). `done` is asked between messages
    // and at least every 10 ms, but not during a transfer or inside a modal loop of the library.
    bool RunUntil(const std::function<bool()>& done, DWORD milliseconds = 120'000);
    // True when the library asked to close in time.
    bool RunUntilClosed(DWORD milliseconds = 120'000);

    // A whole session without the window; true as Transfer.
    bool Scan(const ENABLE_PARAM& param);

    [[nodiscard]] bool CloseRequested() const { return m_closeRequested; }

    [[nodiscard]] int FailedTransfers() const { return m_failedTransfers; }

    // The scanning window, or null.
    [[nodiscard]] static HWND MainWindow();

    [[nodiscard]] STAT_BLOCK& Settings() const { return *m_exports.getStat(); }

    // For calls out of the usual order.
    [[nodiscard]] const Exports& Library() const { return m_exports; }

private:
    void RelayError() const;

    Device& m_device;
    HWND m_parent;
    std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)> m_library;
    Exports m_exports;
    std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> m_pollWindow;
    bool m_enabled = false;
    bool m_closeRequested = false;
    int m_failedTransfers = 0;
};

} // namespace sim
