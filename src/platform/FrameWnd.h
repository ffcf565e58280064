// A top-level frame and the plain child view inside it.
#pragma once

#include "platform/Wnd.h"

class CFrameWnd : public CWnd
{
public:
    /// Creates the frame, hidden and by default without a size, with this module's icon of that identifier.
    bool LoadFrame(int resourceId, DWORD style, CWindow owner, const CRect& place = {});
};

class CView : public CWnd
{
public:
    /// Creates the view over the frame's client area.
    bool Create(CFrameWnd& frame);
};
