// The arithmetic of closing the gaps that hidden controls leave in a dialog, free of any window.
#pragma once

#include "platform/Window.h"

#include <initializer_list>
#include <span>
#include <vector>

/// How a control follows its dialog's size. An edge on the left or top moves unless it is fixed; one on the
/// right or bottom stays unless it follows.
enum AnchorFlags : unsigned
{
    kAnchorLeft = 1,
    kAnchorTop = 2,
    kAnchorRight = 4,
    kAnchorBottom = 8,
    kAnchorAll = kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom,
};

struct LAYOUT_ITEM
{
    int id = 0;
    CRect rect{}; ///< In the dialog's client coordinates.
    bool visible = true;
    bool groupBox = false; ///< Occupies only its top and bottom edges, so the rows inside it can close.
    unsigned anchors = 0;
    CWindow control{}; ///< Several controls may share an id, so they are moved by handle.
};

/// Controls that are shown and hidden together.
struct LayoutRow
{
    std::initializer_list<int> controls;
    bool shown;
};

/// The controls of the rows that are not shown, in the order given.
std::vector<int> HiddenIds(std::initializer_list<LayoutRow> rows);

void MarkHiddenItems(std::span<const int> hiddenIds, std::span<LAYOUT_ITEM> items);

/// Takes out each run of rows that holds only hidden items, with the gap below it, and gives the height that
/// remains. IDC_CORRECTIONS_FRAME, unless it is the first item, grows by what was taken out, or by whatever
/// brings the content to a positive `minimumHeight`.
int RemoveEmptyRows(int minimumHeight, std::span<LAYOUT_ITEM> items);

/// Closes gaps sideways too, and gives the height that remains. Items that touch the left edge divide the
/// dialog into bands that close up separately, so the buttons of a tool bar must keep clear of that edge.
int RemoveEmptyRowsAndColumns(std::span<LAYOUT_ITEM> items);

/// Where an anchored rectangle goes when its dialog grows by the given amounts.
RECT FollowAnchors(RECT rect, unsigned anchors, int dx, int dy);

void ScaleHorizontally(RECT& rect, double ratio);
