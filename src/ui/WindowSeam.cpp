#include "ui/WindowSeam.h"

#include "base/AppState.h"
#include "platform/Seam.h"

#include <atomic>

namespace
{
SeamSocket<WindowSeam> g_seam;
std::atomic<int> g_floatingDialogsLocks = 0;
} // namespace

void SetWindowSeam(WindowSeam* seam)
{
    g_seam.Connect(seam);
}

WindowSeam& OtherWindows()
{
    return g_seam.Get();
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
