// Where the main window and the information window go on a given screen.
#pragma once

#include "platform/Rect.h"

/// In pixels at 96 dpi.
constexpr CSize kMinFrameSize{800, 600};

/// The least size of the frame in pixels of a screen of `dpi` dots per inch: kMinFrameSize, scaled. A work
/// area that this does not fit inside, in either direction, is taken whole.
CSize MinimumFrameSize(const CRect& workArea, CSize dpi);

/// The frame's place at the first start; `fullScreen` is the client size of a maximised window.
CRect DefaultFrameRect(const CRect& workArea, CSize fullScreen, CSize dpi);

/// Whether a stored placement can be used as it is.
bool PlacementFits(const WINDOWPLACEMENT& placement, const CRect& workArea);

/// The frame at another width, with the edge on the panel's side staying where it is.
CRect WithFrameWidth(CRect frame, int width, bool mirrored);

/// The stored rectangle at the window's present width, or one at the main window's corner, on the screen.
CRect InformationWindowRect(const CRect& stored, int width, CPoint mainCorner, const CRect& workArea);
