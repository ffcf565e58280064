/*
 * Works out window rectangles from the sizes it is given, without touching a window or the
 * settings. Stored values may hold anything, so they are checked or confined to the work area
 * before use.
 */
#include "mainwnd/FramePlacement.h"

#include <jxvui/Settings.h>

#include <algorithm>

CSize MinimumFrameSize(const CRect& workArea, CSize dpi)
{
    const CSize scaled(kMinFrameSize.cx * dpi.cx / USER_DEFAULT_SCREEN_DPI,
                       kMinFrameSize.cy * dpi.cy / USER_DEFAULT_SCREEN_DPI);
    // At 144 dpi the least size is 1200 by 900. A work area of 1366 by 768 is too low for that, so
    // all of it is taken, width included.
    const bool roomy = workArea.Width() > scaled.cx && workArea.Height() > scaled.cy;
    return roomy ? scaled : workArea.Size();
}

CRect DefaultFrameRect(const CRect& workArea, CSize fullScreen, CSize dpi)
{
    const CSize least = MinimumFrameSize(workArea, dpi);
    // The full screen is the work area less the caption, but a system may report its metrics unscaled.
    const int width = std::max(least.cx, fullScreen.cx * 8 / 10);
    const int height = std::max(least.cy, fullScreen.cy * 11 / 12);
    return workArea.Centered(CSize(std::min(width, workArea.Width()), std::min(height, workArea.Height())));
}

bool PlacementFits(const WINDOWPLACEMENT& placement, const CRect& workArea)
{
    const RECT& normal = placement.rcNormalPosition;
    // Subtracted in 64 bits, as the difference of two arbitrary stored edges may not fit in 32.
    const LONGLONG width = LONGLONG{normal.right} - normal.left;
    const LONGLONG height = LONGLONG{normal.bottom} - normal.top;
    return placement.length != 0 && width > 0 && width <= workArea.Width() && height > 0 &&
           height <= workArea.Height();
}

CRect WithFrameWidth(CRect frame, int width, bool mirrored)
{
    // A frame from 100 to 1100 that becomes 300 wide ends up at 800 to 1100, or mirrored at 100 to
    // 400.
    if (mirrored)
        frame.right = frame.left + width;
    else
        frame.left = frame.right - width;
    return frame;
}

CRect InformationWindowRect(const CRect& stored, int width, CPoint mainCorner, const CRect& workArea)
{
    constexpr int kFirstHeight = 800;
    const bool placed = stored.left != kNeverPlaced;
    const LONGLONG height = placed ? LONGLONG{stored.bottom} - stored.top : kFirstHeight;
    const CSize size(width, static_cast<LONG>(std::clamp<LONGLONG>(height, 0, workArea.Height())));

    // The corner is brought near first, so that no stored value can overflow the rectangle.
    const CPoint wanted = placed ? stored.TopLeft() : mainCorner;
    const CPoint corner(std::min(wanted.x, workArea.right), std::min(wanted.y, workArea.bottom));
    return CRect(corner, size).MovedInto(workArea);
}
