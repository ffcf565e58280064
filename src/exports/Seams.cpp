#include "exports/Seams.h"

#include "dialogs/SessionDialogs.h"
#include "mainwnd/MainWindowRunner.h"
#include "session/DialogSeam.h"

#include <cstdlib>
#include <optional>

namespace
{
// Not a local static, whose guard would take handles and a thread-local slot that unloading leaves behind.
std::optional<CMainWindowRunner> g_runner;
} // namespace

void ConnectSeams()
{
    if (g_runner)
        return;
    g_runner.emplace();
    // It goes before the application object, with any window that the host has left.
    std::atexit([] { g_runner.reset(); });
    SetDialogSeam(&GetSessionDialogs());
}
