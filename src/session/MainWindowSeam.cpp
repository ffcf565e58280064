/*
 * Routes calls for the main window through one process-wide socket, which answers with
 * MainWindowSeam's defaults while nothing is connected.
 */
#include "session/MainWindowSeam.h"

#include "platform/Seam.h"
#include "platform/Wnd.h"
#include "session/JXVUIApp.h"

#include <atomic>

namespace
{
// Outlives a progress window that the application object still owns when the process ends.
[[gnu::init_priority(102)]] SeamSocket<MainWindowSeam> g_seam;
std::atomic<int> g_refreshPauses = 0;
} // namespace

bool MainWindowSeam::FilterMessage(MSG& msg)
{
    return CWnd::WalkPreTranslateTree(msg);
}

CWindow MainWindowSeam::ScanResultWindow() const
{
    return theApp.ScanResultWindow();
}

void SetMainWindowSeam(MainWindowSeam* seam)
{
    g_seam.Connect(seam);
    SetWindowSeam(&g_seam.Get());
}

MainWindowSeam& MainWindow()
{
    return g_seam.Get();
}

RefreshPause::RefreshPause()
{
    ++g_refreshPauses;
    MainWindow().SetRefreshTimer(false);
}

RefreshPause::~RefreshPause()
{
    // Pauses nest: two overlapping ones take the count to 2, and only the step from 1 to 0
    // restarts the timer.
    if (--g_refreshPauses == 0)
        MainWindow().SetRefreshTimer(true);
}
