// The driver's help on the web.
#pragma once

#include "platform/Windows.h"

enum class HelpPage;

/// Opens the page in the user's browser, and counts that.
void OpenOnlineHelp(HelpPage page, HWND owner);
