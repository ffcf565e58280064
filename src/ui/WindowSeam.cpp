#include "ui/WindowSeam.h"

#include "base/AppState.h"

#include <atomic>

namespace
{
WindowSeam g_noWindows;
std::atomic<WindowSeam*> g_seam = nullptr;
std::atomic<int> g_floatingDialogsLocks = 0;
} // namespace

void SetWindowSeam(WindowSeam* seam)
{
    g_seam = seam;
}

WindowSeam& OtherWindows()
{
    WindowSeam* const seam = g_seam;
    return seam ? *seam : g_noWindows;
}

CWindow GetMessageOwner()
{
    const CWindow frame = OtherWindows().MainFrameWindow();
    return frame.IsWindowVisible() ? frame : CWindow(App().m_hWndParent);
}

FloatingDialogsLock::FloatingDialogsLock()
{
    ++g_floatingDialogsLocks;
    OtherWindows().EnableFloatingDialogs(false);
}

FloatingDialogsLock::~FloatingDialogsLock()
{
    if (--g_floatingDialogsLocks == 0)
        OtherWindows().EnableFloatingDialogs(true);
}
