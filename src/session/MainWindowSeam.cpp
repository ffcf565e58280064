#include "session/MainWindowSeam.h"

#include "platform/Wnd.h"
#include "session/JXVUIApp.h"

#include <atomic>

namespace
{
// Outlives a progress window that the application object still owns when the process ends.
[[gnu::init_priority(102)]] MainWindowSeam g_noMainWindow;
std::atomic<MainWindowSeam*> g_seam = &g_noMainWindow;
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
    g_seam = seam ? seam : &g_noMainWindow;
    SetWindowSeam(g_seam);
}

MainWindowSeam& MainWindow()
{
    return *g_seam;
}

RefreshPause::RefreshPause()
{
    ++g_refreshPauses;
    MainWindow().SetRefreshTimer(false);
}

RefreshPause::~RefreshPause()
{
    if (--g_refreshPauses == 0)
        MainWindow().SetRefreshTimer(true);
}
