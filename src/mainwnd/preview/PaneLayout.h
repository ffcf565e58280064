// Where things lie in the preview pane, in its client pixels. A pane that is smaller than its margins, or an
// image of no extent, gives empty rectangles.
#pragma once

#include "mainwnd/preview/PictureMapping.h"

#include <optional>

/// The most thumbnails that show without scrolling.
constexpr int kThumbnailsInView = 12;

struct ZoomedImageSize
{
    CRect picture; ///< The window, scroll bars included.
    CSize zoomed;  ///< The whole image.
};

/// The one picture of whole-image view. `image` is the document's size, turned as it is shown.
ZoomedImageSize LayoutWholeImage(CSize pane, CSize image, int previewDpi, int percent);

/// Cells of equal size, each with a picture above and a check box below, before any scrolling.
class ThumbnailGrid
{
public:
    ThumbnailGrid() = default;
    /// Mirrored columns undo the mirroring of a right-to-left pane: a film reads the same in any language.
    ThumbnailGrid(int count, CSize pane, int checkRowHeight, bool mirrored);

    CRect Cell(int index) const;
    /// The largest rectangle with the image's shape in the cell's space for a picture.
    CRect Picture(int index, CSize image) const;
    /// With the middle of its box, which is `boxWidth` wide, under the middle of the picture.
    CRect CheckBox(int index, CSize size, int boxWidth) const;
    /// The height to scroll through.
    int ScrollRange() const;

private:
    int m_count = 0;
    int m_columns = 1;
    int m_topMargin = 0;
    int m_inset = 0;
    int m_checkRowHeight = 0;
    bool m_mirrored = false;
    CRect m_firstCell;
};

/// The grid's position after an SB_ request.
int ScrollGrid(const ScrollState& state, unsigned request, int thumb);

/// Where a key takes the focus among the grid's check boxes; nothing for a key that means nothing there.
/// Shift+Tab is to be given as Left.
std::optional<int> StepInGrid(int from, int count, unsigned key);

/// The same in a ring of controls, where Up and Down also go backward and forward.
std::optional<int> StepInRing(int from, int count, unsigned key);

struct NavigationButtons
{
    CRect previous;
    CRect next;
};

NavigationButtons LayoutNavigationButtons(CSize pane, CSize previous, CSize next);
