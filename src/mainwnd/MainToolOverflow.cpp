// The menu behind the chevron, which holds the buttons that do not fit the tool bar.
#include "mainwnd/MainTool.h"

#include "base/Strings.h"
#include "model/Configuration.h"
#include "ui/Drawing.h"
#include "ui/WindowHelpers.h"

#include <algorithm>

namespace
{
// Converted with FromDialogUnits wherever it is used, while the gap below is added as plain
// pixels. Measuring and drawing must both keep to this, or the text no longer fits the width
// reserved for it.
constexpr CSize kIconCell{20, 20}; // Dialog units.
constexpr int kTextGap = 4;

/// Null for a separator.
const ToolButton* FindButton(int id)
{
    const auto found = std::ranges::find(kToolButtons, id, &ToolButton::id);
    return found == kToolButtons.end() ? nullptr : &*found;
}

/// The button's tool tip, on one line.
std::wstring MenuText(int id)
{
    std::wstring text = LoadResString(id);
    std::erase_if(text, [](wchar_t c) { return c == L'\r' || c == L'\n'; });
    return text;
}
} // namespace

void CMainTool::OnOverflow()
{
    // The menu opens at the mouse if that is over the chevron. After a press from the keyboard the
    // mouse may be anywhere, so the chevron's centre is taken instead.
    const CRect chevron = m_chevron.GetWindowRect();
    CPoint at;
    if (!::GetCursorPos(&at) || !chevron.Contains(at))
        at = chevron.CenterPoint();

    const CMenu menu = BuildOverflowMenu();
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a command, and 0 when
    // the menu is dismissed. The id then goes out as WM_COMMAND with a zero notification code,
    // which equals BN_CLICKED, so a menu item acts like its button.
    if (const int chosen =
            ::TrackPopupMenu(menu, TPM_RIGHTALIGN | TPM_RETURNCMD, at.x, at.y, 0, m_hWnd, nullptr))
        SendMessage(WM_COMMAND, chosen);
}

CMenu CMainTool::BuildOverflowMenu()
{
    CMenu menu(::CreatePopupMenu());
    m_menuTextWidth = 0;
    for (const int id : m_overflowIds)
    {
        // An id that is not in the button table stands for a separator. It is not owner-drawn, so
        // it needs no width here.
        if (!FindButton(id))
        {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // The state is read from the button itself, which still exists as a control although it
        // did not fit.
        const UINT state = GetDlgItem(id).IsWindowEnabled() ? MF_ENABLED : MF_GRAYED;
        ::AppendMenuW(menu, MF_OWNERDRAW | state, id, nullptr);
        // Every item gets the widest text's width, gathered here because MeasureMenuItem is not
        // called before the menu is shown.
        m_menuTextWidth = std::max<int>(m_menuTextWidth, MeasureText(this, MenuText(id), DT_SINGLELINE).cx);
    }
    // A menu with a single item is widened by a fifth in whole numbers: 100 becomes 120, and 57
    // becomes 68.
    if (m_overflowIds.size() < 2)
        m_menuTextWidth = m_menuTextWidth * 12 / 10;
    return menu;
}

LRESULT CMainTool::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A menu's requests name no control.
    if (message == WM_MEASUREITEM && wParam == 0)
        MeasureMenuItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    else if (message == WM_DRAWITEM && wParam == 0)
        DrawMenuItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    else
        return CAppPage::WindowProc(message, wParam, lParam);
    return TRUE;
}

void CMainTool::MeasureMenuItem(MEASUREITEMSTRUCT& item) const
{
    const CSize cell = FromDialogUnits(this, kIconCell);
    // With a cell 40 pixels wide and a widest text of 100, the item is 40 + 4 + 100 = 144 wide.
    item.itemWidth = cell.cx + kTextGap + m_menuTextWidth;
    item.itemHeight = cell.cy;
}

void CMainTool::DrawMenuItem(const DRAWITEMSTRUCT& item) const
{
    const ToolButton* const button = FindButton(static_cast<int>(item.itemID));
    if (!button)
        return;
    // Grey takes precedence: a disabled item under the mouse gets neither the highlight nor the
    // darkened picture.
    const bool greyed = item.itemState & ODS_GRAYED;
    const bool selected = !greyed && (item.itemState & ODS_SELECTED);
    const ImageEffect effect = greyed     ? ImageEffect::Grey
                               : selected ? ImageEffect::Darken
                                          : ImageEffect::None;
    const int textColor = greyed ? COLOR_GRAYTEXT : selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;

    // The device context belongs to the menu, so its state is saved before the font, colours and
    // background mode are changed.
    const CSavedDC saved(item.hDC);
    CRect rest = item.rcItem;
    FillSolidRect(item.hDC, rest, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU));

    const CRect icon(rest.TopLeft(), FromDialogUnits(this, kIconCell));
    DrawImageFitted(item.hDC, icon.Inflated(-2, -2), ToolImage(*button, GetToolBarView(Config())), effect);

    rest.left = icon.right + kTextGap;
    ::SelectObject(item.hDC, GetFont());
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC, ::GetSysColor(textColor));
    ::DrawTextW(item.hDC, MenuText(button->id).c_str(), -1, &rest, DT_SINGLELINE | DT_VCENTER);
}
