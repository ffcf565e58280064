/*
 * Runs the main window: creates its panes, lays them out and keeps its placement in step with the
 * settings. ComputeInitialPlacement prepares the stored placement, ApplyStoredPlacement puts it on
 * the window, and only after that does OnDestroy write it back. The global accessors reach the
 * newest living frame and must not be called without one. While the frame is collapsed to the
 * settings page, size limits, cursor and stored width follow rules of their own.
 */
#include "mainwnd/MainFrame.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "dialogs/Launchers.h"
#include "ids/Images.h"
#include "mainwnd/FramePlacement.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/PreviewCommands.h"
#include "platform/Module.h"
#include "session/JXVUIApp.h"
#include "ui/MessageBox.h"
#include "ui/UiState.h"
#include "ui/WindowHelpers.h"

namespace
{
constexpr wchar_t kFrameClass[] = L"__Vexel_Lumidrop_Main__";
constexpr int kMaxToolTipWidth = 800;
/// The system keeps the low bits of a system command for itself.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

// Head of a list of the living frames, the newest first, linked through m_outer.
CMainFrame* g_frame = nullptr;

WINDOWPLACEMENT& StoredPlacement()
{
    return Config().m_stat.m_mainWindowPlacement;
}

WINDOWPLACEMENT GetPlacement(CWindow window)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    return placement;
}

CSize GetScreenDpi()
{
    const CClientDC screen(nullptr);
    return {::GetDeviceCaps(screen, LOGPIXELSX), ::GetDeviceCaps(screen, LOGPIXELSY)};
}

bool IsHidden(CWindow pane)
{
    // Asks for the pane's own style, because IsWindowVisible would also be false for a shown pane
    // in a frame that is still hidden. A pane without a window does not count as hidden.
    return pane && !(pane.GetStyle() & WS_VISIBLE);
}
} // namespace

CMainFrame& MainFrame()
{
    return *g_frame;
}

CMainPage& MainPage()
{
    return *g_frame->m_pMainPage;
}

CMainTool& MainTool()
{
    return *g_frame->m_pMainTool;
}

CMainView2& MainView()
{
    return *g_frame->m_pMainView;
}

CMainFrame::CMainFrame() : m_outer(std::exchange(g_frame, this))
{
    // WM_GETMINMAXINFO can arrive while the window is being created, so the limits must be there
    // beforehand.
    SetMinimumSize(GetWorkArea());
    BindMessage(WM_MOUSEACTIVATE, &CMainFrame::OnMouseActivate);
    BindMessage(WM_DISPLAYCHANGE, &CMainFrame::OnDisplayChange);
    BindMessage(WM_GETMINMAXINFO, &CMainFrame::OnGetMinMaxInfo);
    BindMessage(WM_SYSCOMMAND, &CMainFrame::OnSysCommand);
}

CMainFrame::~CMainFrame()
{
    DestroyAtSessionEnd();

    // A frame whose session has ended may be deleted before or after its successor.
    CMainFrame** link = &g_frame;
    // If B was made after A and A goes first, the walk ends at B's m_outer, which then skips A; if
    // B goes first, g_frame itself is set back to A.
    while (*link != this)
        link = &(*link)->m_outer;
    *link = m_outer;
}

bool CMainFrame::Create(CWindow owner, const CRect& place)
{
    constexpr DWORD kStyle = WS_POPUP | WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    return LoadFrame(IDI_APP, kStyle, owner, place);
}

bool CMainFrame::PreCreateWindow(CREATESTRUCTW& create)
{
    create.style &= ~WS_MINIMIZEBOX;
    create.lpszClass = kFrameClass;
    if (App().m_rtl)
        create.dwExStyle |= WS_EX_LAYOUTRTL;

    WNDCLASSEXW frameClass = GetDefaultWindowClass();
    frameClass.lpszClassName = kFrameClass;
    frameClass.hIcon = ::LoadIconW(GetModuleInstance(), MAKEINTRESOURCEW(IDI_APP));
    return RegisterWindowClass(frameClass);
}

int CMainFrame::OnCreate()
{
    // A result of -1 makes Windows give up creating the window.
    if (CFrameWnd::OnCreate() == -1 || !m_base.Create(*this))
        return -1;
    m_base.ShowWindow(SW_HIDE);
    SetWindowText(GetProductTitle());
    if (!App().m_noUI)
        AddAboutCommand();

    // Before the panes, which register their controls with it.
    CToolTipCtrl& toolTip = Ui().m_toolTip;
    toolTip.Create(this, TTS_ALWAYSTIP);
    toolTip.SetWindowPos(HWND_TOPMOST, {}, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    toolTip.SetMaxTipWidth(kMaxToolTipWidth);

    if (!CreatePanes())
        return -1;
    m_pMainPage->CreateToneDialogs();
    return 0;
}

void CMainFrame::AddAboutCommand() const
{
    // With FALSE, Windows hands out this window's own copy of the menu, which may be changed.
    HMENU menu = ::GetSystemMenu(m_hWnd, FALSE);
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, ID_ABOUT,
                  Format(LoadResString(IDS_MENU_ABOUT), GetProductTitle()).c_str());
}

bool CMainFrame::CreatePanes()
{
    const auto create = [this](CDialog& pane) {
        const bool created = pane.Create(this);
        pane.ShowWindow(SW_SHOW);
        return created;
    };
    // Stops at the first pane that fails. Without the user interface there is no tool pane, and
    // that counts as success.
    return (App().m_noUI || create(*m_pMainTool)) && create(*m_pMainView) && create(*m_pMainPage);
}

void CMainFrame::OnDestroy()
{
    // A frame that was never shown has no place worth keeping.
    if (m_placed)
        StoredPlacement() = GetPlacement(this);
    CFrameWnd::OnDestroy();
    // The frame belongs to the host's window, and Windows destroys it with that.
    if (!m_sessionEnding)
        theApp.OnMainWindowLost();
}

void CMainFrame::DestroyAtSessionEnd()
{
    // Must be set first: OnDestroy runs inside DestroyWindow and would otherwise report the window
    // as lost.
    m_sessionEnding = true;
    DestroyWindow();
}

void CMainFrame::OnClose()
{
    if (App().m_noUI && ShowMainWindowMessage(MessageNumber::AskQuitWithoutScan) != IDOK)
        return;
    // The window stays until the data-source module ends the session.
    theApp.RequestClose();
}

void CMainFrame::OnSize(UINT type, CSize client)
{
    // A minimised frame has no client area, and the panes would be squeezed to nothing.
    if (type == SIZE_MINIMIZED)
        return;
    // The panel keeps its width and the others share the rest. In a client area of 1000 by 700,
    // with a panel of 300 and a tool pane 40 high, the panel spans 700 to 1000, and the view lies
    // below the tool pane from 40 to 700.
    const int panelLeft = client.cx - m_pMainPage->GetWindowRect().Width();
    const int toolHeight = m_pMainTool->GetClientRect().Height();
    // Mirrored, a pane that moves on the screen keeps a copy of what it showed at its old place, and one that
    // keeps its size gets no WM_SIZE to paint again: each paints all of itself instead.
    const UINT flags = SWP_NOACTIVATE | (IsMirrored() ? SWP_NOCOPYBITS : 0);
    m_pMainPage->SetWindowPos(HWND_TOP, {panelLeft, 0, client.cx, client.cy}, flags);
    m_pMainTool->SetWindowPos(HWND_BOTTOM, {0, 0, panelLeft, toolHeight}, flags);
    m_pMainView->SetWindowPos(HWND_BOTTOM, {0, toolHeight, panelLeft, client.cy}, flags);
}

void CMainFrame::RememberFocus()
{
    // When the focus is outside the frame, or nowhere, the control remembered earlier is kept.
    if (HWND focus = ::GetFocus(); ::IsChild(m_hWnd, focus))
        m_pLastFocus = focus;
}

void CMainFrame::OnActivate(UINT state)
{
    if (state == WA_INACTIVE)
        RememberFocus();
    else if (m_pLastFocus.IsWindowVisible() && m_pLastFocus.IsWindowEnabled())
        m_pLastFocus.SetFocus();
    else
        m_pMainPage->FocusVisiblePage();
}

LRESULT CMainFrame::OnMouseActivate(WPARAM, LPARAM)
{
    // A click in another pane takes the focus without the button's own dialog learning of it.
    ClearDefaultButton(::GetFocus());
    m_pMainView->Invalidate();
    return Default();
}

void CMainFrame::OnPaint()
{
    // Painting makes up for a stored maximised state that the window has not taken yet. Code that
    // restores the frame must therefore change showCmd beforehand.
    if (StoredPlacement().showCmd == SW_SHOWMAXIMIZED && !::IsZoomed(m_hWnd) && !::IsIconic(m_hWnd))
        ShowWindow(SW_SHOWMAXIMIZED);
    CFrameWnd::OnPaint();
}

bool CMainFrame::OnSetCursor(CWindow under, int hitTest)
{
    // The width is fixed in compact mode, so the side borders do not get the sizing cursor.
    if (IsWindowVisible() && Config().m_stat.IsCompactMode() && IsSideBorder(hitTest))
        return true;
    return CFrameWnd::OnSetCursor(under, hitTest);
}

LRESULT CMainFrame::OnSysCommand(WPARAM wParam, LPARAM)
{
    // A double click on the caption arrives as 0xF032 and becomes SC_MAXIMIZE, 0xF030. ID_ABOUT
    // can match only with its own low four bits clear.
    const WPARAM command = wParam & kSystemCommandMask;
    // Noted before Default() carries the command out, as OnPaint compares the window with this
    // state.
    StoredPlacement().showCmd = command == SC_MAXIMIZE ? SW_SHOWMAXIMIZED : SW_SHOW;
    if (command == ID_ABOUT)
    {
        ShowModalDialog(this, nullptr, ModalDialog::About);
        return 0;
    }
    if (command == SC_MINIMIZE)
        RememberFocus();

    const LRESULT result = Default();
    if (command == SC_MAXIMIZE || command == SC_RESTORE)
        m_pMainPage->Invalidate(false);
    return result;
}

LRESULT CMainFrame::OnGetMinMaxInfo(WPARAM, LPARAM lParam)
{
    auto& limits = *reinterpret_cast<MINMAXINFO*>(lParam);
    limits.ptMinTrackSize = {m_minWidth, m_minHeight};
    // The message may come before the page has a window, and the collapsed width is measured from
    // that.
    if (Config().m_stat.IsCompactMode() && *m_pMainPage)
    {
        limits.ptMinTrackSize.x = GetCollapsedFrameWidth();
        // Until it has collapsed, the frame must be free to take a stored placement of full width.
        if (IsHidden(*m_pMainView))
            limits.ptMaxTrackSize.x = limits.ptMinTrackSize.x;
    }
    return 0;
}

LRESULT CMainFrame::OnDisplayChange(WPARAM, LPARAM)
{
    const CRect workArea = GetWorkArea();
    SetMinimumSize(workArea);

    CRect frame = GetWindowRect();
    // Only if the least height is the whole work area does the frame have to shrink. With 700
    // pixels to spare, a frame from 20 to 900 then ends at 720.
    if (m_minHeight == workArea.Height())
        frame.bottom = std::min(frame.bottom, frame.top + m_minHeight);
    std::int32_t& expandedWidth = Config().m_stat.m_mainWindowWidth;
    // The width kept for the other state must fit the new screen too.
    expandedWidth = std::min(expandedWidth, workArea.Width());
    MoveWindow(frame);
    return Default();
}

// True when a default had to be made, false when the stored placement serves. Either way only the
// settings change; the window itself is not moved yet.
bool CMainFrame::ComputeInitialPlacement()
{
    const CRect workArea = GetWorkArea();
    SetMinimumSize(workArea);

    WINDOWPLACEMENT& placement = StoredPlacement();
    if (PlacementFits(placement, workArea))
    {
        // Whatever else is stored would leave the user without a window.
        if (placement.showCmd != SW_SHOWMAXIMIZED && placement.showCmd != SW_SHOWNORMAL)
            placement.showCmd = SW_SHOW;
        // PlacementFits accepts any length but 0, whereas SetWindowPlacement needs the exact size.
        placement.length = sizeof placement;
        return false;
    }

    const CSize fullScreen(::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN));
    const CRect frame = DefaultFrameRect(workArea, fullScreen, GetScreenDpi());
    placement = {sizeof placement, 0, SW_RESTORE, {-1, -1}, {-1, -1}, frame};
    Config().m_stat.m_mainWindowWidth = frame.Width();
    return true;
}

void CMainFrame::SetMinimumSize(const CRect& workArea)
{
    const CSize least = MinimumFrameSize(workArea, GetScreenDpi());
    m_minWidth = least.cx;
    m_minHeight = least.cy;
}

void CMainFrame::ApplyStoredPlacement()
{
    const WINDOWPLACEMENT placement = StoredPlacement();
    ::SetWindowPlacement(m_hWnd, &placement);
    // From now on OnDestroy saves the placement.
    m_placed = true;
}

int CMainFrame::GetCollapsedFrameWidth() const
{
    // The page alone remains, between the two sizing borders.
    return m_pMainPage->GetClientRect().Width() + 2 * ::GetSystemMetrics(SM_CXFRAME);
}

void CMainFrame::CollapsePreviewPane(bool collapse)
{
    // The frame counts as collapsed only when both panes are hidden.
    if (collapse == (IsHidden(*m_pMainTool) && IsHidden(*m_pMainView)))
        return;

    if (collapse && ::IsZoomed(m_hWnd))
    {
        // First, or painting the restored frame would maximise it again.
        StoredPlacement().showCmd = SW_RESTORE;
        ShowWindow(SW_RESTORE);
    }
    // Taken after any restoring, so that the maximised width is never what gets stored below.
    const CRect before = GetWindowRect();

    ModifyStyle(WS_MAXIMIZEBOX, collapse ? 0 : WS_MAXIMIZEBOX);
    ShowControl(*m_pMainTool, !collapse);
    // The view must change before the frame is moved: in compact mode OnGetMinMaxInfo pins the
    // width for as long as the view is hidden.
    ShowControl(*m_pMainView, !collapse);
    m_pMainView->ShowPictures(!collapse);

    // Holds the width of the state that the frame is not in, and is read before it is overwritten.
    // Collapsing from 1200 to 320 stores 1200; expanding goes back to 1200 and stores 320.
    std::int32_t& otherWidth = Config().m_stat.m_mainWindowWidth;
    const int expandedWidth = std::clamp<int>(otherWidth, 0, GetWorkArea().Width());
    const int width = collapse ? GetCollapsedFrameWidth() : expandedWidth;
    Invalidate();
    MoveWindow(WithFrameWidth(before, width, IsMirrored()));
    UpdateWindow();
    // A frame that already has the target width, such as one placed at its collapsed width, must
    // not overwrite the width kept for the other state.
    if (width != before.Width())
        otherWidth = before.Width();
}
