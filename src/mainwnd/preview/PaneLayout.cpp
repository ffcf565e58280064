/*
 * Works out from plain sizes where the pictures, check boxes and navigation buttons go, and which
 * thumbnail a key leads to; no window is touched. The number of thumbnails picks a GridStyle, from
 * which the constructor derives the first cell, and the other cells are offsets from it. Positions
 * in the grid are unscrolled, so the caller has to subtract its scroll position. Where there is no
 * room or no image, the results are empty rectangles. StepInGrid takes its columns from the same
 * style, which keeps the keys in line with the layout.
 */
#include "mainwnd/preview/PaneLayout.h"

#include "base/Numbers.h"

#include <jxvui/SettingValues.h>

namespace
{
constexpr int kWholeImageMargin = 20;
constexpr CSize kCellGap(7, 5);
constexpr int kRowsInView = 4;

struct GridStyle
{
    int columns;
    CSize margin;
    int inset;
};

GridStyle StyleFor(int count)
{
    if (count <= 1)
        return {1, {11, 39}, 22};
    if (count <= 4)
        return {2, {11, 39}, 12};
    if (count <= 6)
        return {2, {64, 13}, 9};
    return {3, {46, 13}, 7};
}

bool HasExtent(CSize size)
{
    return size.cx > 0 && size.cy > 0;
}

bool IsWiderThan(CSize shape, CSize box)
{
    // Compares the proportions by cross-multiplying, in 64 bits against overflow. A shape of 400
    // by 300 is wider than a box of 200 by 200, as 300 * 200 < 400 * 200.
    return int64_t{shape.cy} * box.cx < int64_t{shape.cx} * box.cy;
}

// The side that meets the box first sets the scale: 400 by 300 in a box of 200 by 200 gives 200 by
// 150. The shape must have an extent, as its sides are divisors; callers check that first.
CSize FitInto(CSize box, CSize shape)
{
    if (IsWiderThan(shape, box))
        return {box.cx, Rescale(shape.cy, box.cx, shape.cx)};
    return {Rescale(shape.cx, box.cy, shape.cy), box.cy};
}

/// The fitted size enlarged, in the proportions of the preview's whole pixels.
CSize Enlarge(CSize fitted, CSize pixels, int percent)
{
    const auto ratio = [=](int extent, int pixelExtent) {
        return static_cast<double>(Rescale(extent, percent, 100)) / pixelExtent;
    };
    // The larger ratio serves both sides, so every pixel stays square. For 300 by 200 at 200
    // percent with 150 by 101 pixels, the ratios are 4 and about 3.96, and the result is 600 by
    // 404.
    const double factor = std::max(ratio(fitted.cx, pixels.cx), ratio(fitted.cy, pixels.cy));
    return {TruncateToInt(pixels.cx * factor), TruncateToInt(pixels.cy * factor)};
}
} // namespace

ZoomedImageSize LayoutWholeImage(CSize pane, CSize image, int previewDpi, int percent)
{
    const CRect box = CRect({}, pane).Inflated(-kWholeImageMargin, -kWholeImageMargin);
    if (box.IsEmpty() || !HasExtent(image))
        return {};

    const CSize fitted = FitInto(box.Size(), image);
    const CSize pixels(Rescale(image.cx, previewDpi, kUnitsPerInch),
                       Rescale(image.cy, previewDpi, kUnitsPerInch));
    // At 100 percent the fitted size is used as it is, free of the rounding to whole pixels.
    if (percent == 100 || !HasExtent(pixels))
        return {box.Centered(fitted), fitted};

    const CSize zoomed = Enlarge(fitted, pixels, percent);
    // The window stops at the box while the full zoomed size is returned beside it, so the caller
    // can tell how much of the image is out of view.
    const CSize window(std::min<int>(zoomed.cx, box.Width()), std::min<int>(zoomed.cy, box.Height()));
    return {box.Centered(window), zoomed};
}

ThumbnailGrid::ThumbnailGrid(int count, CSize pane, int checkRowHeight, bool mirrored)
    : m_count(count), m_checkRowHeight(checkRowHeight), m_mirrored(mirrored)
{
    const GridStyle style = StyleFor(count);
    m_columns = style.columns;
    m_topMargin = style.margin.cy;
    m_inset = style.inset;
    // The first cell stays empty, and with it all that is derived from it.
    if (count <= 0)
        return;

    const bool fits = count <= kThumbnailsInView;
    // Rounded up: 5 thumbnails in 2 columns need 3 rows. A grid that scrolls sizes its cells so
    // that kRowsInView rows fill the pane.
    const int rows = fits ? (count + m_columns - 1) / m_columns : kRowsInView;
    const int roomAcross = pane.cx - 2 * style.margin.cx - kCellGap.cx * (m_columns - 1);
    const int roomDown = pane.cy - 2 * style.margin.cy - kCellGap.cy * (rows - 1);
    // The tighter side decides: a room of 100 by 100 gives a cell of 80 by 100.
    const CSize most(roomAcross / m_columns, roomDown / rows);
    // Cells are upright, 4 by 5.
    const CSize cell(std::min(most.cx, most.cy * 4 / 5), std::min(most.cy, most.cx * 5 / 4));
    if (!HasExtent(cell))
        return;

    // Always centred across, but centred down only if all the rows fit. A scrolling grid starts at
    // its top margin.
    m_firstCell = {CPoint(style.margin.cx + (roomAcross - m_columns * cell.cx) / 2,
                          style.margin.cy + (fits ? (roomDown - rows * cell.cy) / 2 : 0)),
                   cell};
}

CRect ThumbnailGrid::Cell(int index) const
{
    if (m_firstCell.IsEmpty())
        return {};
    // Mirrored, index 0 of 3 columns lands in column 2, at the right.
    const int column = m_mirrored ? m_columns - 1 - index % m_columns : index % m_columns;
    return m_firstCell.Offset(column * (m_firstCell.Width() + kCellGap.cx),
                              index / m_columns * (m_firstCell.Height() + kCellGap.cy));
}

CRect ThumbnailGrid::Picture(int index, CSize image) const
{
    const CRect cell = Cell(index);
    const CRect space(cell.left + m_inset, cell.top + m_inset, cell.right - m_inset,
                      cell.bottom - m_checkRowHeight);
    if (space.IsEmpty() || !HasExtent(image))
        return {};
    return space.Centered(FitInto(space.Size(), image));
}

CRect ThumbnailGrid::CheckBox(int index, CSize size, int boxWidth) const
{
    const CRect cell = Cell(index);
    if (cell.IsEmpty())
        return {};
    // Starting half a box to the left of the centre puts the box itself in the middle, with its
    // number after it.
    return {CPoint(cell.CenterPoint().x - boxWidth / 2, cell.bottom - m_checkRowHeight + 1), size};
}

int ThumbnailGrid::ScrollRange() const
{
    // The bottom of the last cell already includes the top margin.
    return Cell(m_count - 1).bottom + 2 * m_topMargin;
}

int ScrollGrid(const ScrollState& state, unsigned request, int thumb)
{
    constexpr int kLine = 20;
    constexpr int kPage = 100;
    const int at = state.position;
    // The targets are not limited here; ScrollTo clamps what comes back.
    return Scroll(state, request, {at - kLine, at + kLine, at - kPage, at + kPage, thumb});
}

std::optional<int> StepInGrid(int from, int count, unsigned key)
{
    if (count <= 0)
        return std::nullopt;
    const int columns = StyleFor(count).columns;
    switch (key)
    {
    case VK_HOME:
        return 0;
    case VK_END:
        return count - 1;
    case VK_UP:
        // Staying put still returns an index, so the key counts as handled. With 5 thumbnails in 2
        // columns, going down from 3 would lead to 5, which does not exist, so the focus stays on
        // 3.
        return from >= columns ? from - columns : from;
    case VK_DOWN:
        return from + columns < count ? from + columns : from;
    default:
        return StepInRing(from, count, key);
    }
}

std::optional<int> StepInRing(int from, int count, unsigned key)
{
    if (count > 0 && (key == VK_TAB || key == VK_RIGHT || key == VK_DOWN))
        return (from + 1) % count;
    // Adding count first keeps the remainder from going negative: from 0 of 5 this gives 4.
    if (count > 0 && (key == VK_LEFT || key == VK_UP))
        return (from + count - 1) % count;
    return std::nullopt;
}

NavigationButtons LayoutNavigationButtons(CSize pane, CSize previous, CSize next)
{
    constexpr int kHalfGap = 2;
    constexpr int kBottomMargin = 9;
    const int bottom = pane.cy - kBottomMargin;
    // The half is rounded up for one button and down for the other, which keeps them symmetric at
    // odd widths: in a pane of 401, one ends at 199 and the other starts at 202, 199 from the
    // right.
    return {{CPoint((pane.cx + 1) / 2 - kHalfGap - previous.cx, bottom - previous.cy), previous},
            {CPoint(pane.cx / 2 + kHalfGap, bottom - next.cy), next}};
}
