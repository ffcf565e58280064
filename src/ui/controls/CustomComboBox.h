// A drop-down list that can be refilled on every refresh without flicker: items are gathered in a pending
// list and reach the box only when they differ from what it shows. An empty item is a separator, which is
// drawn as a line and cannot be chosen. Its template gives it CBS_OWNERDRAWFIXED and CBS_HASSTRINGS.
#pragma once

#include "platform/Controls.h"
#include "ui/controls/OwnerDrawing.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

class CCustomComboBox : public CComboBox
{
public:
    static constexpr int kSeparator = -1;

    CCustomComboBox();

    // The pending list

    void ClearItems() { m_pendingItems.clear(); }
    void AddItem(std::wstring text, int data);
    /// With kSeparator as the data, adds a separator.
    void AddItemById(int data, int stringId);
    /// An item whose data is the id of its text.
    void AddItemById(int stringId) { AddItemById(stringId, stringId); }
    /// Makes the box show the pending list. Unless it did already, nothing is selected afterwards.
    void CommitItems(bool withScrollBar = false);

    /// Clears, adds each id or kSeparator, and commits.
    void SetItemsById(std::span<const int> stringIds, bool withScrollBar = false);
    void SetItemsById(std::initializer_list<int> stringIds, bool withScrollBar = false)
    {
        SetItemsById(std::span(stringIds), withScrollBar);
    }

    /// Selects and remembers the first item with the data and gives the number of items, or clears the
    /// selection and gives -1. With `onlyIfChanged`, a list that is open or shows the data is left alone: 0.
    int SelectByData(int data, bool onlyIfChanged = false);
    bool HasData(int data) const { return FindData(data) >= 0; }

    /// Whether the user has picked another item than the remembered one.
    bool IsSelectionChanged() const { return GetCurSel() != m_lastSel; }
    /// -1 when no item is remembered.
    int GetRememberedData() const { return GetItemData(m_lastSel); }

    void FitDroppedWidth(bool withScrollBar) const;

    /// Steps over separators for the arrow keys and the wheel.
    bool PreTranslateMessage(MSG& msg) override;
    /// Only a list that the user is at work in: the others leave the wheel to their parent, which scrolls.
    bool KeepsWheel() const { return HasFocus() || GetDroppedState(); }

    int m_lastSel = -1;  ///< The index that SelectByData last selected.
    bool m_bold = false; ///< Draws every item but the first in bold, so that a setting in force stands out.

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnReflectedCommand(UINT code) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseLeave() override;

private:
    struct Item
    {
        std::wstring text;
        int data;
    };

    bool ShowsPendingItems() const;
    int FindData(int data) const;
    bool IsSeparator(int index) const;

    std::vector<Item> m_pendingItems;
    HoverTracker m_hover;
};
