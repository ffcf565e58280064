/*
 * Creates the frame and its child view through CreateEx, the view taking the frame's client size
 * at that moment.
 */
#include "platform/FrameWnd.h"

#include "platform/Module.h"

bool CFrameWnd::LoadFrame(int resourceId, DWORD style, CWindow owner, const CRect& place)
{
    if (!CreateEx(0, nullptr, style, place, owner))
        return false;
    // A shared icon, which the system frees.
    if (HICON icon = ::LoadIconW(GetModuleInstance(), MAKEINTRESOURCEW(resourceId)))
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    // A missing icon does not make the creation fail.
    return true;
}

bool CView::Create(CFrameWnd& frame)
{
    return CreateEx(0, nullptr, WS_CHILD | WS_VISIBLE, frame.GetClientRect(), frame);
}
