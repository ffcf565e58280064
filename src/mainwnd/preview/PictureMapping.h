// Between the document, in 1/19200 inch, and the client area of a picture that shows it turned, mirrored,
// zoomed and scrolled. Everything here gives zeros for a picture or an image of no extent.
#pragma once

#include "platform/Rect.h"

/// One direction of a picture, in pixels of the zoomed image. Without a scroll bar, range and page are both
/// the extent of the client area.
struct ScrollState
{
    int range = 0;
    int page = 0;
    int position = 0;

    /// Where a scroll bar over 0..range lets its thumb go.
    int LastPosition() const { return std::max(range - page + 1, 0); }
    int Clamp(int wanted) const { return std::clamp(wanted, 0, LastPosition()); }

    bool operator==(const ScrollState&) const = default;
};

/// The positions that a scroll bar's arrows, shaft and thumb lead to.
struct ScrollTargets
{
    int lineUp;
    int lineDown;
    int pageUp;
    int pageDown;
    int thumb;
};

/// The position after an SB_ request, within the range.
int Scroll(const ScrollState& state, unsigned request, const ScrollTargets& targets);

struct ViewInfo
{
    ScrollState horizontal;
    ScrollState vertical;
};

struct PictureMapping
{
    CRect image; ///< The part of the document that the picture stands for.
    int dpi = 0; ///< Of the preview.
    int orientation = 0;
    CSize client;
    ViewInfo view;

    bool IsEmpty() const;
    /// The size of the preview in its own pixels, turned as it is shown.
    CSize ShownPixels() const;
    /// What is scrolled into view of a bitmap of the whole image, turned as it is shown.
    CRect VisiblePart(CSize bitmap) const;

    CPoint ToImage(CPoint point) const;
    /// By way of whole preview pixels, so that a frame lies exactly around its processed image.
    CPoint ToClient(CPoint point) const;
    CRect ToClient(const CRect& rect) const;
};

/// A step on the screen, as a step in the document.
CSize ToImageDirection(int orientation, CSize step);

/// The rectangle between two opposite corners.
CRect RectBetween(CPoint a, CPoint b);

/// The wanted position on a whole preview pixel, of which the range has `pixels`, and within the range.
int SnapScrollPosition(const ScrollState& state, int pixels, int wanted);

/// Scroll for a picture, which moves by whole preview pixels.
int ScrollPicture(const ScrollState& state, int pixels, unsigned request, int thumb);

/// The state for another range and page, in which the same part of the image lies under `fixed`.
ScrollState ZoomScrollState(const ScrollState& old, int range, int page, int fixed);

/// The size of the image at a zoom level, in per cent of the size that fits the pane.
int ZoomPercent(int level);
