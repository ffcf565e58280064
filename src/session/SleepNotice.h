// The progress window and the information window refuse to let the computer sleep, and tell the user why.
#pragma once

#include "platform/Windows.h"

/// Posted by a window to itself, since the system's query must be answered before a box is shown.
constexpr UINT WM_SLEEP_DENIED = WM_USER + 1;

/// The answer to WM_POWERBROADCAST.
LRESULT RefuseSleep(HWND window, WPARAM powerEvent);

/// For WM_SLEEP_DENIED. Both windows get the same query; the user gets one notice.
void ShowSleepNotice();

/// For any thread.
bool IsSleepNoticeShown();
