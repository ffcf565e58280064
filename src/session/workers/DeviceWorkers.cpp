#include "session/workers/DeviceWorkers.h"

#include "base/Host.h"
#include "model/Configuration.h"
#include "session/DialogSeam.h"
#include "session/DlgProgress.h"
#include "session/DlgWaitMessage.h"
#include "session/HostProtocol.h"
#include "session/workers/Worker.h"

#include <span>

namespace
{
constexpr UINT kWriteFailed = 1;
constexpr UINT kReadFailed = 2;

/// One byte of a device setting, and where the configuration keeps it.
struct SettingByte
{
    std::uint8_t DEVICE_SETTING::*inDevice;
    std::uint8_t CConfiguration::*inConfig;
};

constexpr SettingByte kSilentBytes[] = {
    {&DEVICE_SETTING::m_silentMode, &CConfiguration::m_silentMode},
    {&DEVICE_SETTING::m_silentStartHour, &CConfiguration::m_silentStartHour},
    {&DEVICE_SETTING::m_silentStartMinute, &CConfiguration::m_silentStartMinute},
    {&DEVICE_SETTING::m_silentEndHour, &CConfiguration::m_silentEndHour},
    {&DEVICE_SETTING::m_silentEndMinute, &CConfiguration::m_silentEndMinute},
};

constexpr SettingByte kAutoPowerBytes[] = {
    {&DEVICE_SETTING::m_autoPowerOff, &CConfiguration::m_autoPowerOff},
    {&DEVICE_SETTING::m_autoPowerOn, &CConfiguration::m_autoPowerOn},
};

UINT ExchangeSetting(DeviceSettingKind kind, std::span<const SettingByte> bytes, bool read)
{
    CConfiguration& config = Config();
    SendBeginOperation();
    DEVICE_SETTING setting{};
    setting.m_kind = kind;
    for (const SettingByte& byte : bytes)
        setting.*byte.inDevice = config.*byte.inConfig;
    if (!read)
        return host::WriteDeviceSetting(setting) ? kWorkerSucceeded : kWriteFailed;

    const auto answer = host::ReadDeviceSetting(setting);
    if (!answer)
        return kReadFailed;
    for (const SettingByte& byte : bytes)
        config.*byte.inConfig = (*answer).*byte.inDevice;
    return kWorkerSucceeded;
}

UINT SilentSettingThreadProc(CDlgWaitMessage* dialog)
{
    return ExchangeSetting(DeviceSettingKind::Silent, kSilentBytes, dialog->m_readMode);
}

UINT AutoPowerSettingThreadProc(CDlgWaitMessage* dialog)
{
    const bool switchesOn = Config().m_deviceInfo.HasAutoPowerOn();
    return ExchangeSetting(switchesOn ? DeviceSettingKind::AutoPowerOnAndOff
                                      : DeviceSettingKind::AutoPowerOff,
                           kAutoPowerBytes, dialog->m_readMode);
}

bool EditDeviceSetting(DeviceSetting setting, HWND owner, int (DialogSeam::*show)(HWND))
{
    // The host may have ended the session while the wait window was up.
    if (!TransferDeviceSetting(setting, owner, SettingTransfer::Read) || !host::IsConnected())
        return false;
    if ((Dialogs().*show)(owner) == IDOK)
        TransferDeviceSetting(setting, owner, SettingTransfer::Write);
    return true;
}
} // namespace

bool RunSilentSetting(HWND owner)
{
    if (!Config().m_deviceInfo.HasSilentSwitch())
        return EditDeviceSetting(DeviceSetting::Silent, owner, &DialogSeam::ShowSilentSetting);
    Dialogs().ShowSilentSetting(owner);
    return true;
}

bool RunAutoPowerSetting(HWND owner)
{
    return EditDeviceSetting(DeviceSetting::AutoPower, owner, &DialogSeam::ShowAutoPowerSetting);
}

bool TransferDeviceSetting(DeviceSetting setting, HWND owner, SettingTransfer direction)
{
    CDlgWaitMessage wait(owner);
    wait.m_readMode = direction == SettingTransfer::Read;
    return wait.Run(setting == DeviceSetting::Silent ? SilentSettingThreadProc
                                                     : AutoPowerSettingThreadProc) == kWorkerSucceeded;
}

UINT MaintenanceThreadProc(CDlgProgress* dialog)
{
    if (!dialog || !BeginWhenReady(dialog))
        return EndWorker(dialog, true);
    dialog->ShowPhase(Phase::Maintenance);
    const CWaitCursor waiting;
    return EndWorker(dialog, !host::RunMaintenance(static_cast<MaintenanceAction>(dialog->m_action)));
}
