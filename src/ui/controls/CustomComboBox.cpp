#include "ui/controls/CustomComboBox.h"

#include "base/Strings.h"
#include "ui/Drawing.h"

#include <algorithm>
#include <utility>

namespace
{
/// By how many items a message moves the selection.
int SelectionStep(const MSG& msg)
{
    if (msg.message == WM_MOUSEWHEEL)
        return GET_WHEEL_DELTA_WPARAM(msg.wParam) > 0 ? -1 : 1;
    if (msg.message != WM_KEYDOWN)
        return 0;
    if (msg.wParam == VK_LEFT || msg.wParam == VK_UP)
        return -1;
    return msg.wParam == VK_RIGHT || msg.wParam == VK_DOWN ? 1 : 0;
}

bool IsPrimaryButtonDown()
{
    return ::GetAsyncKeyState(::GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON) < 0;
}

struct ItemColors
{
    int background;
    int text;
};

ItemColors ColorsOf(UINT itemState)
{
    if (itemState & ODS_SELECTED)
        return {COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT};
    if (itemState & (ODS_GRAYED | ODS_DISABLED))
        return {COLOR_BTNFACE, COLOR_GRAYTEXT};
    return {COLOR_WINDOW, COLOR_WINDOWTEXT};
}

void DrawSeparator(HDC dc, const CRect& rect)
{
    FillSolidRect(dc, rect, ::GetSysColor(COLOR_WINDOW));
    const int middle = rect.CenterPoint().y;
    FillSolidRect(dc, {rect.left + 1, middle, rect.right - 2, middle + 1}, ::GetSysColor(COLOR_GRAYTEXT));
}

void DrawItemText(HDC dc, CRect rect, const std::wstring& text, HFONT font, ItemColors colors)
{
    constexpr int kIndent = 2;
    FillSolidRect(dc, rect, ::GetSysColor(colors.background));
    const CSavedDC saved(dc);
    const CSelectObject selected(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(colors.text));
    rect.left += kIndent;
    ::DrawTextW(dc, text.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
}
} // namespace

CCustomComboBox::CCustomComboBox()
{
    // A wheel turned over a list in passing would change the setting instead of scrolling the panel.
    BindMessage(WM_MOUSEWHEEL, [this](WPARAM wParam, LPARAM lParam) {
        return KeepsWheel() ? Default() : GetParent().SendMessage(WM_MOUSEWHEEL, wParam, lParam);
    });
}

void CCustomComboBox::AddItem(std::wstring text, int data)
{
    m_pendingItems.push_back({std::move(text), data});
}

void CCustomComboBox::AddItemById(int data, int stringId)
{
    AddItem(data == kSeparator ? std::wstring() : LoadResString(stringId), data);
}

void CCustomComboBox::CommitItems(bool withScrollBar)
{
    if (ShowsPendingItems())
        return;
    // Emptying a box repaints it, even one that is empty already; a box with an edit also loses its text.
    const bool listOnly = (GetStyle() & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
    if (GetCount() > 0 || !listOnly)
        ResetContent();
    for (const Item& item : m_pendingItems)
        AddString(item.text, item.data);
    FitDroppedWidth(withScrollBar);
}

void CCustomComboBox::SetItemsById(std::span<const int> stringIds, bool withScrollBar)
{
    ClearItems();
    for (const int id : stringIds)
        AddItemById(id);
    CommitItems(withScrollBar);
}

bool CCustomComboBox::ShowsPendingItems() const
{
    if (std::cmp_not_equal(GetCount(), m_pendingItems.size()))
        return false;
    int index = -1;
    return std::ranges::all_of(m_pendingItems, [&](const Item& item) {
        ++index;
        return GetItemData(index) == item.data && GetItemText(index) == item.text;
    });
}

int CCustomComboBox::SelectByData(int data, bool onlyIfChanged)
{
    if (onlyIfChanged && (GetDroppedState() || (GetCurSel() >= 0 && GetSelectedData() == data)))
        return 0;
    const int index = FindData(data);
    // A list without the item is asked again on every refresh, and must not repaint each time.
    if (index >= 0 || GetCurSel() >= 0 || !onlyIfChanged)
        SetCurSel(index);
    if (index < 0)
        return -1;
    m_lastSel = index;
    return GetCount();
}

int CCustomComboBox::FindData(int data) const
{
    for (int index = 0, count = GetCount(); index < count; ++index)
    {
        if (GetItemData(index) == data)
            return index;
    }
    return -1;
}

bool CCustomComboBox::IsSeparator(int index) const
{
    return index >= 0 && index < GetCount() && GetItemText(index).empty();
}

void CCustomComboBox::FitDroppedWidth(bool withScrollBar) const
{
    constexpr int kPadding = 8;
    const int extra = kPadding + (withScrollBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
    const CMeasuringDC dc;
    const CFont bold = m_bold ? CreateBoldFont(GetFont()) : CFont();
    const CSelectObject font(dc, bold ? bold.Get() : GetFont());

    int width = GetClientRect().Width();
    for (int index = 0, count = GetCount(); index < count; ++index)
    {
        const std::wstring text = GetItemText(index);
        CSize size;
        ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        width = std::max<int>(width, size.cx + extra);
    }
    SetDroppedWidth(width);
}

bool CCustomComboBox::PreTranslateMessage(MSG& msg)
{
    if (msg.message == WM_MOUSEWHEEL && !KeepsWheel())
        return CComboBox::PreTranslateMessage(msg);
    // The box then moves on from the separator by itself.
    if (const int step = SelectionStep(msg); step != 0 && IsSeparator(GetCurSel() + step))
        SetCurSel(GetCurSel() + step);
    return CComboBox::PreTranslateMessage(msg);
}

void CCustomComboBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CSavedDC saved(item.hDC);
    // Wine clips the field of a mirrored box at the wrong end.
    if ((item.itemState & ODS_COMBOBOXEDIT) && IsMirrored())
    {
        ::SelectClipRgn(item.hDC, nullptr);
        ::IntersectClipRect(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right,
                            item.rcItem.bottom);
    }

    const int index = static_cast<int>(item.itemID);
    if (IsSeparator(index))
    {
        DrawSeparator(item.hDC, item.rcItem);
    }
    else
    {
        const CFont bold = m_bold && index > 0 ? CreateBoldFont(GetFont()) : CFont();
        DrawItemText(item.hDC, item.rcItem, index >= 0 ? GetItemText(index) : std::wstring(),
                     bold ? bold.Get() : GetFont(), ColorsOf(item.itemState));
    }
    if (ShowsFocusRect(item.itemState))
        ::DrawFocusRect(item.hDC, &item.rcItem);
}

bool CCustomComboBox::OnReflectedCommand(UINT code)
{
    // With the button still down, the list was closed by a click elsewhere, not by a choice.
    if (code == CBN_SELENDOK && (GetCurSel() < 0 || IsSeparator(GetCurSel()) || IsPrimaryButtonDown()))
        SetCurSel(m_lastSel);
    return false;
}

void CCustomComboBox::OnMouseMove(UINT, CPoint)
{
    m_hover.OnMouseMove(this);
    Default();
}

void CCustomComboBox::OnMouseLeave()
{
    m_hover.OnMouseLeave(this);
    Default();
}
