#include "session/OnlineHelp.h"

#include "model/Configuration.h"

#include <shellapi.h>

void OpenOnlineHelp(HelpPage page, HWND owner)
{
    const std::wstring address = Config().m_deviceInfo.BuildHelpUrl(page);
    ::ShellExecuteW(owner, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // The first use counters are those of the help pages, in the same order.
    Config().m_stat.CountUse(static_cast<UseCounter>(page));
}
