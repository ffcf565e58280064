// The settings that live in the device, and its maintenance.
#pragma once

#include "platform/Windows.h"

class CDlgProgress;

/// Each reads its setting from the device, shows its dialog and writes the setting back after OK. False when
/// the device could not be read and no dialog was shown.
bool RunSilentSetting(HWND owner);
bool RunAutoPowerSetting(HWND owner);

enum class DeviceSetting
{
    Silent,
    AutoPower,
};

enum class SettingTransfer
{
    Write,
    Read,
};

/// Between the device and the configuration, under the wait window when it takes long.
bool TransferDeviceSetting(DeviceSetting setting, HWND owner, SettingTransfer direction);

/// Runs the MaintenanceAction in CDlgProgress::m_action.
UINT MaintenanceThreadProc(CDlgProgress* dialog);
