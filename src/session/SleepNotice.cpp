/*
 * Denies the system's suspend query and shows one notice about it, with an atomic flag marking the
 * time the box is open.
 */
#include "session/SleepNotice.h"

#include "ids/Strings.h"
#include "platform/Scope.h"
#include "ui/MessageBox.h"
#include "ui/WindowSeam.h"

#include <atomic>

namespace
{
std::atomic<bool> g_inSleepNotice = false;
}

LRESULT RefuseSleep(HWND window, WPARAM powerEvent)
{
    if (powerEvent != PBT_APMQUERYSUSPEND)
        return TRUE;
    ::PostMessageW(window, WM_SLEEP_DENIED, 0, 0);
    return BROADCAST_QUERY_DENY;
}

void ShowSleepNotice()
{
    // Tests and sets in one step, so a second call returns while the first box is still open.
    if (g_inSleepNotice.exchange(true))
        return;
    const ScopeExit restore([active = ::GetActiveWindow()] {
        g_inSleepNotice = false;
        if (::IsWindow(active))
            ::SetActiveWindow(active);
    });
    ShowMessageById(IDS_SLEEP_DENIED, GetMessageOwner(), MB_ICONINFORMATION);
}

bool IsSleepNoticeShown()
{
    return g_inSleepNotice;
}
