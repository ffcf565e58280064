// One picture of the preview, on which the user draws and edits crop frames.
#pragma once

#include "platform/Wnd.h"

/// All of these are harmless without a window.
class CPicWnd : public CWnd
{
public:
    void AnimateFrames();
    void DeleteSelectedFrames();
    /// After a change of zoom level: the image under that point of the client area stays under it.
    void UpdateScrollBars(CPoint fixed);
    CPoint ClientToImage(CPoint client) const;
    /// -1 for none.
    int AreaFromPoint(CPoint client) const;
};
