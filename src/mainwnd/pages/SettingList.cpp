#include "mainwnd/pages/SettingList.h"

#include "base/Strings.h"

#include <utility>

namespace
{
constexpr WPARAM kSelectionField = static_cast<WPARAM>(-1);
} // namespace

void CSettingList::OnSubclassed()
{
    CCustomComboBox::OnSubclassed();
    m_items.clear();
}

void CSettingList::Fill(ListItems items)
{
    if (items == m_items)
        return;
    m_items = std::move(items);
    ClearItems();
    for (const ListItem& item : m_items)
        AddItem(item.textId != 0 ? LoadResString(item.textId) : item.name, item.data);
    CommitItems((GetStyle() & WS_VSCROLL) != 0);
    m_lastSel = GetCurSel();
}

void CSettingList::Show(ListItems items, int data)
{
    Fill(std::move(items));
    // Without an item for the setting, any choice is a new one.
    if (SelectByData(data, true) < 0)
        m_lastSel = -1;
}

int CSettingList::GetFieldHeight() const
{
    return static_cast<int>(SendMessage(CB_GETITEMHEIGHT, kSelectionField));
}

void CSettingList::SetFieldHeight(int height) const
{
    // Each change resizes the box and its drop-down window, even to the height that they have.
    if (GetFieldHeight() != height)
        SendMessage(CB_SETITEMHEIGHT, kSelectionField, height);
}

int CSettingList::TakeSelection()
{
    m_lastSel = GetCurSel();
    return GetSelectedData();
}

std::optional<int> CSettingList::TakeNewSelection()
{
    if (!IsSelectionChanged() || GetCurSel() < 0)
        return std::nullopt;
    return TakeSelection();
}
