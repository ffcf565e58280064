#include "ui/LayoutItems.h"

#include "ids/Controls.h"
#include "platform/Scope.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace
{
constexpr int kGroupBoxEdge = 2;

/// From `first` up to, but not including, `end`.
struct Span
{
    int first;
    int end;
};

/// Calls `visit` with each span of rows that the item occupies.
template <class Visit>
void ForEachRowSpan(const LAYOUT_ITEM& item, Visit visit)
{
    const int top = std::max<int>(item.rect.top, 0);
    const int bottom = std::max<int>(item.rect.bottom, top);
    if (item.groupBox && bottom - top > 2 * kGroupBoxEdge)
    {
        visit(Span{top, top + kGroupBoxEdge});
        visit(Span{bottom - kGroupBoxEdge, bottom});
    }
    else
    {
        visit(Span{top, bottom});
    }
}

SIZE Extent(std::span<const LAYOUT_ITEM> items)
{
    SIZE extent{1, 1};
    for (const LAYOUT_ITEM& item : items)
    {
        extent.cx = std::max({extent.cx, item.rect.left + 1, item.rect.right + 1});
        extent.cy = std::max({extent.cy, item.rect.top + 1, item.rect.bottom + 1});
    }
    return extent;
}

/// Ordered so that the greatest of a row's occupants decides what becomes of it.
enum class RowUse : std::uint8_t
{
    Empty,
    Hidden,
    Visible,
};

std::vector<RowUse> ClassifyRows(std::span<const LAYOUT_ITEM> items)
{
    std::vector<RowUse> rows(Extent(items).cy, RowUse::Empty);
    for (const LAYOUT_ITEM& item : items)
    {
        const RowUse use = item.visible ? RowUse::Visible : RowUse::Hidden;
        ForEachRowSpan(item, [&](Span span) {
            for (int y = span.first; y < span.end; ++y)
                rows[y] = std::max(rows[y], use);
        });
    }
    return rows;
}

/// The runs from a hidden row down to the next visible one.
std::vector<Span> FindGaps(const std::vector<RowUse>& rows)
{
    std::vector<Span> gaps;
    for (auto next = rows.begin();;)
    {
        const auto first = std::find(next, rows.end(), RowUse::Hidden);
        next = std::find(first, rows.end(), RowUse::Visible);
        if (next == rows.end())
            return gaps;
        gaps.push_back({static_cast<int>(first - rows.begin()), static_cast<int>(next - rows.begin())});
    }
}

int RemovedAbove(std::span<const Span> gaps, int y)
{
    int removed = 0;
    for (const Span gap : gaps)
        removed += std::clamp(y, gap.first, gap.end) - gap.first;
    return removed;
}

/// Moves each item by what `newRow` makes of its top. Frames stretch instead, to the new place of their
/// bottom.
template <class RowMap>
void MoveRows(std::span<LAYOUT_ITEM> items, RowMap newRow)
{
    for (LAYOUT_ITEM& item : items)
    {
        const bool stretches = item.groupBox || item.id == IDC_CORRECTIONS_FRAME;
        const int top = newRow(item.rect.top);
        item.rect.bottom = stretches ? newRow(item.rect.bottom) : top + item.rect.bottom - item.rect.top;
        item.rect.top = top;
    }
}

/// Gives the surplus rows to the corrections frame and tells how many it took.
int GrowCorrectionsFrame(std::span<LAYOUT_ITEM> items, int surplus)
{
    const auto frame = std::ranges::find(items, IDC_CORRECTIONS_FRAME, &LAYOUT_ITEM::id);
    if (frame == items.end() || frame == items.begin())
        return 0;

    const int height = frame->rect.bottom - frame->rect.top;
    const int growth = std::max(surplus, std::min(0, 2 * kGroupBoxEdge - height));
    const int middle = frame->rect.top + height / 2;
    MoveRows(items, [&](int y) { return y > middle ? y + growth : y; });
    return growth;
}

/// Which item covers each pixel.
class OccupancyMap
{
public:
    explicit OccupancyMap(std::span<LAYOUT_ITEM> items)
        : m_items(items), m_size(Extent(items)), m_cells(static_cast<size_t>(m_size.cx) * m_size.cy, kEmpty)
    {
        for (size_t index = 0; index < items.size(); ++index)
        {
            const int left = std::max<int>(items[index].rect.left, 0);
            const int right = std::max<int>(items[index].rect.right, left);
            ForEachRowSpan(items[index], [&](Span span) {
                for (int y = span.first; y < span.end; ++y)
                    std::fill(Row(y) + left, Row(y) + right, static_cast<Cell>(index));
            });
        }
    }

    /// Gives the height that remains.
    int RemoveRows()
    {
        constexpr int kStrayCells = 3; // The width of a separator or a frame, which makes no row.
        int remaining = m_size.cy;
        const auto count = [&](int y) { return Count({0, m_size.cx}, {y, y + 1}); };
        int next = 0;
        while (const auto run = FindRun(next, m_size.cy, kStrayCells, count))
        {
            next = run->first + 1;
            std::fill(std::copy(Row(run->end), Row(m_size.cy), Row(run->first)), Row(m_size.cy), kEmpty);
            remaining -= std::min(run->end, remaining) - run->first;
        }
        return remaining;
    }

    void RemoveColumns()
    {
        for (int y = 0; y < m_size.cy;)
        {
            const Span band = NextBand(y);
            RemoveColumnsOf(band);
            y = band.end + 1;
        }
    }

    /// Gives each item that still has cells the box around them.
    void PlaceItems()
    {
        std::vector<std::optional<RECT>> boxes(m_items.size());
        for (LONG y = 0; y < m_size.cy; ++y)
        {
            for (LONG x = 0; x < m_size.cx; ++x)
            {
                const Cell cell = Row(y)[x];
                if (cell == kEmpty)
                    continue;
                const RECT box = boxes[cell].value_or(RECT{x, y, x, y});
                boxes[cell] = RECT{std::min(box.left, x), box.top, std::max(box.right, x + 1), y + 1};
            }
        }
        for (size_t index = 0; index < m_items.size(); ++index)
            m_items[index].rect = boxes[index].value_or(m_items[index].rect);
    }

private:
    using Cell = std::int16_t;
    static constexpr Cell kEmpty = -1;

    struct Counts
    {
        int visible = 0;
        int hidden = 0;
    };

    Cell* Row(int y) { return m_cells.data() + static_cast<std::ptrdiff_t>(y) * m_size.cx; }

    Counts Count(Span columns, Span rows)
    {
        Counts counts;
        for (int y = rows.first; y < rows.end; ++y)
        {
            for (int x = columns.first; x < columns.end; ++x)
            {
                if (const Cell cell = Row(y)[x]; cell != kEmpty)
                    ++(m_items[cell].visible ? counts.visible : counts.hidden);
            }
        }
        return counts;
    }

    /// The next run of rows or columns that opens with hidden cells only and lasts until visible ones.
    template <class Counter>
    static std::optional<Span> FindRun(int from, int limit, int strayCells, Counter count)
    {
        for (int first = from; first < limit; ++first)
        {
            if (const Counts counts = count(first); counts.hidden <= strayCells || counts.visible > 0)
                continue;
            int end = first;
            while (end < limit && count(end).visible <= strayCells)
                ++end;
            return Span{first, end};
        }
        return std::nullopt;
    }

    /// The rows between two visible items in the first column.
    Span NextBand(int from)
    {
        const auto edgeVisible = [&](int y) {
            return y < m_size.cy && Count({0, 1}, {y, y + 1}).visible > 0;
        };
        int first = from + 1;
        while (first < m_size.cy && !(edgeVisible(first - 1) && !edgeVisible(first)))
            ++first;
        if (first >= m_size.cy)
            first = from;
        int end = first;
        while (end < m_size.cy && !(!edgeVisible(end) && edgeVisible(end + 1)))
            ++end;
        return {first, end};
    }

    void RemoveColumnsOf(Span band)
    {
        constexpr int kStrayCells = 1;
        const auto count = [&](int x) { return Count({x, x + 1}, band); };
        int next = 0;
        while (const auto run = FindRun(next, m_size.cx, kStrayCells, count))
        {
            next = run->first + 1;
            for (int y = band.first; y < band.end; ++y)
                std::fill(std::copy(Row(y) + run->end, Row(y + 1), Row(y) + run->first), Row(y + 1), kEmpty);
        }
    }

    std::span<LAYOUT_ITEM> m_items;
    SIZE m_size;
    std::vector<Cell> m_cells;
};
} // namespace

std::vector<int> HiddenIds(std::initializer_list<LayoutRow> rows)
{
    std::vector<int> ids;
    for (const LayoutRow& row : rows)
    {
        if (!row.shown)
            ids.insert(ids.end(), row.controls);
    }
    return ids;
}

void MarkHiddenItems(std::span<const int> hiddenIds, std::span<LAYOUT_ITEM> items)
{
    for (LAYOUT_ITEM& item : items)
    {
        if (std::ranges::find(hiddenIds, item.id) != hiddenIds.end())
            item.visible = false;
    }
}

int RemoveEmptyRows(int minimumHeight, std::span<LAYOUT_ITEM> items)
{
    const std::vector<RowUse> rows = ClassifyRows(items);
    const std::vector<Span> gaps = FindGaps(rows);
    MoveRows(items, [&](int y) { return y - RemovedAbove(gaps, y); });

    const int fullHeight = static_cast<int>(rows.size());
    const int height = fullHeight - RemovedAbove(gaps, fullHeight);
    return height + GrowCorrectionsFrame(items, (minimumHeight > 0 ? minimumHeight : fullHeight) - height);
}

int RemoveEmptyRowsAndColumns(std::span<LAYOUT_ITEM> items)
{
    // Without memory for the map, the items stay where they are.
    return CatchAll(0, [&] {
        OccupancyMap map(items);
        const int height = map.RemoveRows();
        map.RemoveColumns();
        map.PlaceItems();
        return height;
    });
}

RECT FollowAnchors(RECT rect, unsigned anchors, int dx, int dy)
{
    rect.left += (anchors & kAnchorLeft) ? 0 : dx;
    rect.top += (anchors & kAnchorTop) ? 0 : dy;
    rect.right += (anchors & kAnchorRight) ? dx : 0;
    rect.bottom += (anchors & kAnchorBottom) ? dy : 0;
    return rect;
}

void ScaleHorizontally(RECT& rect, double ratio)
{
    rect.left = static_cast<LONG>(rect.left * ratio);
    rect.right = static_cast<LONG>(rect.right * ratio);
}
