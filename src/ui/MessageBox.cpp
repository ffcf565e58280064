#include "ui/MessageBox.h"

#include "base/AppState.h"
#include "base/Registry.h"
#include "base/Strings.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "platform/Scope.h"
#include "ui/MessageBoxWindow.h"
#include "ui/UiState.h"
#include "ui/WindowSeam.h"

#include <jxvui/Exports.h>

#include <shellapi.h>

#include <algorithm>
#include <array>

namespace
{
template <size_t Count>
bool IsAmong(BYTE value, const std::array<BYTE, Count>& values)
{
    return std::ranges::find(values, value) != values.end();
}

bool IsAnsweredAutomatically(DWORD hostCode)
{
    if (MakeHostMessage(HostMessageCategory(hostCode), HostMessageNumber(hostCode)) == kHostMessagePageEnded)
        return true;

    // A run that was started at a network scanner has nobody at the computer to answer these.
    constexpr std::array<BYTE, 13> kPolledMessages{0xB2, 0x8F, 0x93, 0x90, 0x8C, 0x6E, 0x76,
                                                   0x69, 0x6F, 0x09, 0x67, 0x68, 0x6A};
    return IsAmong(HostMessageNumber(hostCode), kPolledMessages) &&
           Config().m_deviceInfo.IsNetworkConnected() &&
           Config().m_stat.m_hostFeedPolling == FeedPolling::Device;
}

bool OffersScannerSelector(DWORD hostCode)
{
    constexpr std::array<BYTE, 2> kScannerNotFound{0x9D, 0xCF};
    return IsAmong(HostMessageNumber(hostCode), kScannerNotFound);
}

void StartScannerSelector(CWindow owner)
{
    const std::wstring path = GetNetworkToolPath();
    if (!path.empty())
        ::ShellExecuteW(owner, L"open", path.c_str(), L"/lumidrop", nullptr, SW_SHOW);
}
} // namespace

int ShowMessageBox(DWORD hostCode, CWindow owner, const std::wstring& text, UINT style)
{
    if (IsAnsweredAutomatically(hostCode))
        return IDOK;

    const CWindow scanResult = OtherWindows().ScanResultWindow();
    const bool resultWasShown = scanResult.IsWindowVisible();
    if (resultWasShown)
        scanResult.ShowWindow(SW_HIDE);
    const ScopeExit showAgain([&] {
        if (resultWasShown)
            scanResult.ShowWindow(SW_SHOW);
    });
    CloseMessageBox();

    MESSAGE_BOX_PARAMS params = InitMessageBoxParams(owner, text, GetProductTitle(),
                                                     App().m_rtl ? style | MB_RIGHT | MB_RTLREADING : style);
    if (OffersScannerSelector(hostCode))
        params.customButtons = {LoadResString(IDS_SELECT_NETWORK_SCANNER), LoadResString(IDS_CLOSE_MESSAGE)};

    const int result = RunMessageBox(params);
    if (result == MSGBOX_OPEN_SELECTOR)
        StartScannerSelector(owner);
    return result;
}

int ShowMessageById(int stringId, CWindow owner, UINT style)
{
    return ShowMessageBox(0, owner, LoadResString(stringId), style);
}

int ShowMessageByNumber(MessageNumber number, CWindow owner, const MessageArgument& first,
                        const MessageArgument& second)
{
    const NumberedMessage message = GetNumberedMessage(number, first, second);
    return ShowMessageBox(0, owner, message.text, message.style);
}
