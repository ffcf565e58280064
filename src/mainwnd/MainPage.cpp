/*
 * Runs the settings panel as a dialog whose contents depend on App().m_noUI: the guidance page
 * alone, or tabs with the basic and the advanced page. OnInitDialog() creates the pages, widens
 * everything to fit the texts, sets the anchors and then starts the timer, whose ticks go through
 * OnTimer() to Refresh(). The size of a page comes from the tab control's display area, so the
 * anchors are applied before the page is placed. Which page counts as current is read from the
 * windows themselves by VisiblePage(), and the focus handling builds on that.
 */
#include "mainwnd/MainPage.h"

#include "base/Strings.h"
#include "ids/Dialogs.h"
#include "mainwnd/MainTool.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/preview/MainView2.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "ui/Theme.h"
#include "ui/WindowHelpers.h"

#include <algorithm>

namespace
{
// In milliseconds, so there are at most 20 timer ticks a second.
constexpr UINT kRefreshPeriod = 50;

// Tells which arrow keys would carry the focus past the ends of the button row or off the tabs.
// Right on Preferences gives false, since Close lies there; Left on it gives true, and
// PreTranslateMessage() swallows the key.
bool IsArrowOffThePanel(int controlId, WPARAM key)
{
    switch (controlId)
    {
    case IDC_PREFERENCES:
        return key == VK_LEFT || key == VK_UP;
    case IDC_CLOSE_WINDOW:
        return key == VK_RIGHT || key == VK_DOWN;
    case IDC_MODE_TABS:
        return key == VK_UP || key == VK_DOWN;
    default:
        return false;
    }
}
} // namespace

CMainPage::CMainPage() : CAppPage(IDD_MAIN_PAGE)
{
    // The brush is still empty here. UpdateTabBrush() makes it once the tab control has a size.
    m_basicPage.SetBackground(m_tabBrush);
    m_advancedPage.SetBackground(m_tabBrush);
    m_guidancePage.SetBackground(m_tabBrush);

    BindModeCommands();
    BindCommand(IDC_CLOSE_WINDOW, &CMainPage::OnClose);
    BindMessage(WM_PROGRESS_WINDOW, [](WPARAM wParam, LPARAM lParam) {
        theApp.OnProgressWindow(wParam, lParam);
        return TRUE;
    });
}

void CMainPage::DoDataExchange()
{
    BindControl(IDC_MODE_TABS, m_tabs);
}

bool CMainPage::OnInitDialog()
{
    SetTexts(kNoTitle,
             {{IDC_PREFERENCES, IDS_BUTTON_PREFERENCES}, {IDC_CLOSE_WINDOW, IDS_BUTTON_CLOSE_WINDOW}});
    AddToolTips({IDC_PREFERENCES, IDC_CLOSE_WINDOW});

    // Before the pages exist: they are widened by layouts of their own.
    m_layout.Init(!App().m_noUI, m_hWnd);
    if (App().m_noUI)
        CreateGuidancePage();
    else
        CreateModePages();

    m_layout.AddAnchor(CDlgLayout::kStartAnchors);
    m_layout.AddAnchor(IDC_MODE_TABS, kAnchorAll);
    m_layout.AddAnchor(IDC_PREFERENCES, kAnchorLeft | kAnchorBottom);
    m_layout.AddAnchor(IDC_CLOSE_WINDOW, kAnchorRight | kAnchorBottom);
    LayoutPages();

    // This also puts the tab control beneath the pages.
    SetTabOrder(this, std::array{IDC_CLOSE_WINDOW, IDC_PREFERENCES, IDC_MODE_TABS});
    UpdateTabBrush();
    // Comes last, because the tick that this posts makes Refresh() use the pages and the layout
    // set up above.
    SetRefreshTimer(true);
    return false;
}

// Here the tab control gets no tabs and serves as the background and the bounds of the one page.
// With both buttons hidden, it can take over their room at the bottom.
void CMainPage::CreateGuidancePage()
{
    m_guidancePage.Create(this);
    m_layout.ScaleWidth(m_guidancePage.WidthFactor());

    ShowControl(IDC_PREFERENCES, false);
    ShowControl(IDC_CLOSE_WINDOW, false);
    CRect tabs = m_tabs.GetRectInParent();
    // Leaves the same margin below as above: with a client height of 600 and a top of 8, the
    // bottom becomes 592.
    tabs.bottom = GetClientRect().bottom - tabs.top;
    m_tabs.MoveWindow(tabs);
}

void CMainPage::CreateModePages()
{
    const double tabFactor = m_layout.WidthFactor() * AddTabs();
    m_basicPage.Create(this);
    m_advancedPage.Create(this);

    // One factor for all, so that the panel and its pages stay equally wide. If the panel's texts
    // need 1.0, the tabs 1.1 and the pages 1.05, everything is widened by 1.1. The advanced page's
    // sub-page has to wait until this is known.
    const double factor = std::max(
        {m_layout.WidthFactor(), tabFactor, m_basicPage.WidthFactor(), m_advancedPage.WidthFactor()});
    m_basicPage.ScaleWidth(factor);
    m_advancedPage.CreateSubPage(factor);
    m_layout.ScaleWidth(factor);
}

/// Gives the share of the tab control's width that the modes' names need.
double CMainPage::AddTabs() const
{
    // The index of a tab is the number of its mode. OnTabChanged() and SelectTabOfMode() convert
    // between the two with a plain cast, so the order here must follow UiMode.
    m_tabs.InsertItem(static_cast<int>(UiMode::Basic), LoadResString(IDS_TAB_BASIC));
    m_tabs.InsertItem(static_cast<int>(UiMode::Advanced), LoadResString(IDS_TAB_ADVANCED));

    constexpr int kTabPadding = 16;
    int needed = 0;
    // The Compact name is measured too, although it gets no tab. Names of 60, 80 and 70 pixels
    // need 258 with their padding; in a control 240 wide that gives 1.075.
    for (const int name : {IDS_TAB_BASIC, IDS_TAB_ADVANCED, IDS_TAB_COMPACT})
        needed += MeasureText(this, LoadResString(name), DT_SINGLELINE).cx + kTabPadding;
    return static_cast<double>(needed) / std::max(m_tabs.GetClientRect().Width(), 1);
}

void CMainPage::OnDestroy()
{
    SetRefreshTimer(false);
    CAppPage::OnDestroy();
}

void CMainPage::OnClose()
{
    theApp.RequestClose();
}

void CMainPage::SetRefreshTimer(bool running)
{
    if (running)
    {
        SetTimer(ID_TIMER_REFRESH, kRefreshPeriod);
        // Posted with the timer's id, it reaches OnTimer() like a real tick, and the window is
        // brought up to date without waiting for the first period to pass.
        PostMessage(WM_TIMER, ID_TIMER_REFRESH);
    }
    else
    {
        KillTimer(ID_TIMER_REFRESH);
    }
    // Atomic, since a worker thread may set it while OnTimer() reads it.
    m_refreshing = running;
}

void CMainPage::OnTimer(UINT_PTR id)
{
    // A tick that was queued before the timer stopped must not read what a worker is writing.
    if (id == ID_TIMER_REFRESH && m_refreshing)
        Refresh();
}

// Besides the ticks, ShowPageOfMode() calls this directly, whether or not the timer is running.
// With the guidance page there is no tool bar, information window or tone dialog to bring up to
// date.
void CMainPage::Refresh()
{
    if (App().m_noUI)
    {
        m_guidancePage.Refresh();
        MainView().GetPicture().AnimateFrames();
        return;
    }

    MainTool().Refresh();
    if (Config().m_stat.IsBasicMode())
        m_basicPage.Refresh();
    else if (Config().m_stat.IsAdvancedMode() || Config().m_stat.IsCompactMode())
        m_advancedPage.Refresh();
    MainView().GetPicture().AnimateFrames();
    m_information.UpdateContents();
    m_toneDialogs.OnTimerTick();
}

// Tests the page's own style bit and not IsWindowVisible(), which would also be false while the
// frame around it is hidden. Null until a page has been shown.
CSettingsPage* CMainPage::VisiblePage()
{
    const std::array<CSettingsPage*, 3> pages{&m_basicPage, &m_advancedPage, &m_guidancePage};
    const auto shown = std::ranges::find_if(pages, [](CWindow page) { return page.GetStyle() & WS_VISIBLE; });
    return shown == pages.end() ? nullptr : *shown;
}

void CMainPage::OnSize(UINT, CSize client)
{
    m_layout.ApplyAnchors(client.cx, client.cy);
    UpdateTabBrush();
    LayoutPages();
    InvalidateExceptChildren(this, false);
    // A panel that comes back from a height of zero is redrawn with all its children. Going from
    // 400 to 0 and back to 400, the first step sets the flag and the second redraws. The exchange
    // stands first so that the flag is kept current even while the window is hidden.
    if (std::exchange(m_sizeWasZero, client.cy == 0) && IsWindowVisible())
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CMainPage::LayoutPages()
{
    // The strip that a page gains is invalidated by its growing.
    if (const CSettingsPage* page = VisiblePage())
        page->MoveWindow(m_tabs.GetDisplayRect());
}

void CMainPage::UpdateTabBrush()
{
    // As high as the page can get, so that the background does not shift while the window is resized.
    const CRect area(0, 0, m_tabs.GetDisplayRect().Width(), GetWorkArea().bottom);
    // A brush made for 300 by 1040 still serves a page 280 wide; at 320 a new one is needed. The
    // empty rectangle at the start makes the first call create one.
    if (area.Height() <= m_tabBrushRect.Height() && area.Width() <= m_tabBrushRect.Width())
        return;
    m_tabBrushRect = area;
    m_tabBrush = CreateTabBrush(this, area.Size());
}

void CMainPage::OnThemeChanged()
{
    // The size has not changed, so without emptying this the old theme's brush would be kept.
    m_tabBrushRect = {};
    UpdateTabBrush();
    CAppPage::OnThemeChanged();
}

bool CMainPage::PreTranslateMessage(MSG& msg)
{
    const CWindow target = msg.hwnd;
    // Zero for a window that is not a direct child, such as a control inside a page. OnTabKey()
    // then leaves a plain Tab alone but still handles Ctrl+Tab.
    const int controlId = target.GetParent() == m_hWnd ? target.GetDlgCtrlID() : 0;
    if (const auto tab = AsTabKey(msg); tab && OnTabKey(controlId, *tab))
        return true;
    if (msg.message == WM_KEYDOWN && IsArrowOffThePanel(controlId, msg.wParam))
        return true;
    return CAppPage::PreTranslateMessage(msg);
}

/// Tab runs in a ring through the tabs, the page, Preferences and Close; Ctrl+Tab goes to the other panes.
bool CMainPage::OnTabKey(int controlId, TabKey key)
{
    if (key.withControl)
    {
        FocusOtherPane(key.forward);
        return true;
    }

    CSettingsPage* const page = VisiblePage();
    const auto focus = [this](int id) { GotoDlgCtrl(GetDlgItem(id)); };
    switch (controlId)
    {
    case IDC_MODE_TABS:
        if (!key.forward)
            focus(IDC_CLOSE_WINDOW);
        else if (page)
            FocusVisiblePage();
        else
            focus(IDC_PREFERENCES);
        return true;
    case IDC_PREFERENCES:
        ClearDefaultButton(GetDlgItem(IDC_PREFERENCES));
        if (key.forward)
            focus(IDC_CLOSE_WINDOW);
        else if (page)
            page->FocusLastControl();
        else
            focus(IDC_MODE_TABS);
        return true;
    case IDC_CLOSE_WINDOW:
        focus(key.forward ? IDC_MODE_TABS : IDC_PREFERENCES);
        return true;
    default:
        return false;
    }
}

// Together with CMainTool::PreTranslateMessage() this makes a ring: forward from the panel to the
// tool bar, from there to the preview. In page-by-page mode the focus stays, yet the key still
// counts as handled.
void CMainPage::FocusOtherPane(bool forward)
{
    if (App().m_noUI)
        MainView().NextDlgCtrl();
    else if (Config().m_stat.IsCompactMode())
        return;
    else if (forward)
        MainTool().SetFocus();
    else
        FocusPreviewOrPage();
}

void CMainPage::FocusPreviewOrPage()
{
    // Without arguments, SetUiMode() applies the present mode again, which ends by focusing its
    // page.
    if (!MainView().FocusCurrentPicture())
        SetUiMode();
}

void CMainPage::FocusTabs()
{
    if (App().m_noUI)
    {
        m_guidancePage.SetFocus();
        return;
    }
    SelectTabOfMode();
    GotoDlgCtrl(m_tabs);
}

void CMainPage::SelectTabOfMode() const
{
    // Page-by-page mode has no tab. With none selected, a click on either leads out of it.
    const STAT_BLOCK& stat = Config().m_stat;
    // Selecting by program sends no TCN_SELCHANGE, so this does not lead back into OnTabChanged().
    m_tabs.SetCurSel(stat.IsCompactMode() ? -1 : static_cast<int>(stat.m_uiMode));
}

void CMainPage::FocusVisiblePage()
{
    if (const CSettingsPage* page = VisiblePage())
        page->SetFocus();
}
