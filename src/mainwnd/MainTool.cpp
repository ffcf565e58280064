/*
 * Keeps the tool bar in step with the settings and the width of its window. Refresh(), called on
 * the panel's ticks, takes one view of the configuration and derives from it which buttons are
 * enabled, pressed or left out, and their images. The list of buttons is rebuilt only when the
 * excluded set changes, while LayoutButtons() also runs on each change of size and moves what does
 * not fit behind the chevron.
 */
#include "mainwnd/MainTool.h"

#include "ids/Dialogs.h"
#include "mainwnd/MainPage.h"
#include "mainwnd/MainWindow.h"
#include "model/Configuration.h"
#include "ui/Theme.h"
#include "ui/WindowHelpers.h"

namespace
{
int ButtonOfTool(ToolMode mode)
{
    switch (mode)
    {
    case ToolMode::Crop:
        return IDC_TOOL_CROP;
    case ToolMode::Hand:
        return IDC_TOOL_HAND;
    case ToolMode::Zoom:
        return IDC_TOOL_ZOOM;
    }
    // No button has this id, so none is shown as pressed.
    return 0;
}
} // namespace

CMainTool::CMainTool() : CAppPage(IDD_MAIN_TOOL)
{
    SetBackground(m_brush);
    BindToolCommands();
    BindCommand(IDC_TOOL_OVERFLOW, &CMainTool::OnOverflow);
    BindMessage(WM_SYSCOLORCHANGE, [this](WPARAM, LPARAM) { UpdateBackgroundBrush(); });
}

void CMainTool::DoDataExchange()
{
    // m_buttons runs parallel to kToolButtons; the other loops rely on the same index meaning the
    // same tool.
    for (size_t n = 0; n < kToolButtons.size(); ++n)
        BindControl(kToolButtons[n].id, m_buttons[n]);
    BindControl(IDC_TOOL_OVERFLOW, m_chevron);
}

bool CMainTool::OnInitDialog()
{
    for (const ToolButton& button : kToolButtons)
        AddToolTips({button.id});
    m_chevron.SetImages({IDB_TOOL_OVERFLOW}, ButtonLook::ToolBar, ButtonText::Hidden, IsMirrored());
    // Has to precede Refresh(), which builds the button list from the layout's reference items.
    m_layout.Init(true, m_hWnd);
    UpdateBackgroundBrush();
    Refresh();
    return false;
}

void CMainTool::Refresh()
{
    const ToolBarView view = GetToolBarView(Config());
    UpdateButtonStates(view);
    BuildButtonList(view);
    LoadButtonImages(view);
}

void CMainTool::LoadButtonImages(const ToolBarView& view)
{
    for (size_t n = 0; n < kToolButtons.size(); ++n)
        m_buttons[n].SetImages({ToolImage(kToolButtons[n], view)}, ButtonLook::ToolBar, ButtonText::Hidden);
}

void CMainTool::UpdateButtonStates(const ToolBarView& view)
{
    const int pressed = ButtonOfTool(Config().m_stat.m_toolMode);
    for (size_t n = 0; n < kToolButtons.size(); ++n)
    {
        ::EnableControl(m_buttons[n], IsToolEnabled(kToolButtons[n].id, view));
        m_buttons[n].SetChecked(kToolButtons[n].id == pressed);
    }
}

void CMainTool::BuildButtonList(const ToolBarView& view)
{
    std::vector<int> excluded = ExcludedTools(view);
    // Spares a new layout on each tick. The test for an empty list lets the first call through,
    // even when nothing is excluded.
    if (!m_items.empty() && excluded == m_excludedIds)
        return;
    m_excludedIds = std::move(excluded);

    m_items = m_layout.ReferenceItems();
    // The chevron is no part of the list, since LayoutButtons() places it by itself.
    std::erase_if(m_items, [](const LAYOUT_ITEM& item) { return item.id == IDC_TOOL_OVERFLOW; });
    MarkHiddenItems(m_excludedIds, m_items);
    RemoveEmptyRowsAndColumns(m_items);
    LayoutButtons();
}

void CMainTool::LayoutButtons()
{
    const int width = GetClientRect().Width();
    const CRect chevron = m_chevron.GetRectInParent();
    m_overflowIds = OverflowingTools(m_items, width, chevron.Width());

    // Works on a copy: m_items keeps the overflowing tools, so they can return when the bar gets
    // wider.
    std::vector<LAYOUT_ITEM> shown = m_items;
    MarkHiddenItems(m_overflowIds, shown);
    m_layout.ApplyItems(shown);
    // Moves the chevron flush with the right edge: at a width of 400 and a right side of 380, it
    // goes 20 to the right.
    m_chevron.MoveWindow(chevron.Offset(width - chevron.right, 0));
    ::ShowControl(m_chevron, !m_overflowIds.empty());
    InvalidateExceptChildren(this, true);
}

void CMainTool::UpdateBackgroundBrush()
{
    m_brush = CreateToolBarBrush(this);
}

void CMainTool::OnSize(UINT, CSize)
{
    UpdateBackgroundBrush();
    LayoutButtons();
}

void CMainTool::OnThemeChanged()
{
    UpdateBackgroundBrush();
    CAppPage::OnThemeChanged();
}

void CMainTool::OnSetFocus()
{
    // For WM_SETFOCUS, wParam is the window that has just lost the focus.
    ClearDefaultButton(reinterpret_cast<HWND>(GetCurrentMessage().wParam));
    CAppPage::OnSetFocus();
}

// Takes Ctrl+Tab alone, forward to the preview and backward to the tabs. A plain Tab is left to
// the base class.
bool CMainTool::PreTranslateMessage(MSG& msg)
{
    const auto tab = AsTabKey(msg);
    if (!tab || !tab->withControl)
        return CAppPage::PreTranslateMessage(msg);
    if (tab->forward)
        MainPage().FocusPreviewOrPage();
    else
        MainPage().FocusTabs();
    return true;
}
