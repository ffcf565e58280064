/*
 * Opens the main window, starts its preview, filters its messages and takes it down again.
 * RunMainWindow either returns with the window open, leaving the messages to the host's loop, or
 * stays in a loop of its own until there is a notification for the host or the frame is gone. Both
 * ways lead through FilterMessage, which handles the wheel, shortcuts and tool tips before normal
 * dispatch. The frame pointer is the shared state: while it is null, the seam methods return an
 * empty result or do nothing.
 */
#include "mainwnd/MainWindowRunner.h"

#include "base/Strings.h"
#include "mainwnd/MainFrame.h"
#include "mainwnd/PreviewCommands.h"
#include "session/HostProtocol.h"
#include "session/JXVUIApp.h"
#include "ui/UiState.h"
#include "ui/WindowHelpers.h"
#include "ui/controls/CustomEdit.h"

namespace
{
/// Alt with the mnemonic of a button's text, so that the button answers from every pane.
ACCEL MnemonicOf(int stringId, WORD command)
{
    // A text such as "Zoom &in" has its mark at 5, so the key is the character at 6, made upper
    // case because the virtual key codes of letters are their capitals. Without a mark the first
    // character counts.
    const std::wstring text = LoadResString(stringId);
    const size_t mark = text.find(L'&');
    wchar_t key = text[mark == std::wstring::npos ? 0 : mark + 1];
    ::CharUpperBuffW(&key, 1);
    return {FVIRTKEY | FALT, key, command};
}

/// Enter presses the button that has the focus, and hands over what was typed into an edit box.
void FilterEnter(MSG& msg)
{
    // Taken before PressButtonsWithEnter gets the message, so that the test below goes by the
    // window the key was meant for.
    const CWindow control = msg.hwnd;
    PressButtonsWithEnter(msg);
    if (const auto* edit = dynamic_cast<CCustomEdit*>(CWnd::FromHandle(control)))
    {
        // A combo box need not report a move of the focus between it and its own edit.
        const CWindow dialog = edit->m_pTabTarget ? *edit->m_pTabTarget : control.GetParent();
        // Focus leaves the edit box for the dialog and then returns, since TRUE makes
        // WM_NEXTDLGCTL read its first parameter as a window handle. The loss of focus is what
        // hands over the text, and the user can go on typing in the same box.
        dialog.SetFocus();
        dialog.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control.m_hWnd), TRUE);
    }
}
} // namespace

CMainWindowRunner::CMainWindowRunner()
{
    SetMainWindowSeam(this);
    SetPreviewSeam(this);
}

CMainWindowRunner::~CMainWindowRunner()
{
    SetPreviewSeam(nullptr);
    SetMainWindowSeam(nullptr);
}

void CMainWindowRunner::RunMainWindow()
{
    if (!OpenWindow())
    {
        // OpenWindow stores the frame before creating its window, so a failed creation still
        // leaves an object to be released here.
        DestroyMainWindow();
        theApp.RequestClose();
        return;
    }
    // With the full window and no modal loop asked for, the window stays open and the host's loop
    // serves it from here on.
    if (!App().m_noUI && !Config().m_stat.m_modalLoop)
        return;
    RunOwnLoop();
    if (App().m_noUI)
        DestroyMainWindow();
}

bool CMainWindowRunner::OpenWindow()
{
    const CWaitCursor wait;
    const STAT_BLOCK& stat = Config().m_stat;
    // This local reference keeps the frame alive to the end of the function, even if the session
    // ends inside a message loop started by StartPreview and DestroyMainWindow gives up the
    // member.
    const auto frame = std::make_shared<CMainFrame>();
    // Set before Create, so that calls arriving during the creation already find the frame.
    m_pMainFrame = frame;
    theApp.m_pMainWnd = frame.get();
    // Made at the size that it is to have, the frame lays its panes out once, not twice.
    frame->ComputeInitialPlacement();
    const CRect place = App().m_noUI ? CRect() : CRect(stat.m_mainWindowPlacement.rcNormalPosition);
    if (!frame->Create(App().m_hWndParent, place))
        return false;

    if (!App().m_noUI)
    {
        frame->ApplyStoredPlacement();
        frame->m_pMainPage->PositionFloatingDialogs();
    }
    frame->m_pMainPage->SetUiMode();
    if (stat.IsAdvancedMode())
        frame->m_pMainPage->ShowToneDialogs(false);
    frame->m_pMainPage->FocusVisiblePage();
    BuildAccelerators();

    // The host learns of the source before StartPreview, which may scan at once.
    theApp.NotifyHostSource();
    StartPreview();
    frame->m_pMainView->ShowPictures();
    if (stat.m_singleThumbnail && stat.m_previewDone)
        frame->m_pMainView->ApplySingleThumbnailZoom();
    return true;
}

void CMainWindowRunner::StartPreview() const
{
    const STAT_BLOCK& stat = Config().m_stat;
    // Without the full window the preview runs right here. Otherwise an automatic preview is
    // posted, and this choice comes before a preview that is already there. A feeder does not
    // preview by itself; like the manual setting, it only sends the area parameters if a preview
    // is done.
    if (App().m_noUI)
        RunPreviewCommand();
    else if (stat.m_previewPageRadio == PreviewAtStart::Automatic && !stat.IsFeeder())
        m_pMainFrame->m_pMainPage->PostPreviewCommand();
    else if (stat.m_previewDone)
        SendAreaParams();
}

void CMainWindowRunner::RunOwnLoop()
{
    MSG msg{};
    // Both conditions are tested again before each wait, because any dispatched message may
    // destroy the frame or leave a notification for the host.
    while (MainFrameWindow() && !theApp.GetHostNotification(&msg))
    {
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0)
        {
            // The host is quitting: it gets the request back, and no scan.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            theApp.RequestClose();
            return;
        }
        if (!FilterMessage(msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

void CMainWindowRunner::DestroyMainWindow()
{
    // RunMainWindow calls this after its loop even if the loop ended because the frame had already
    // gone.
    if (!m_pMainFrame)
        return;
    m_pMainFrame->m_pMainPage->DestroyToneDialogs();
    m_pMainFrame->m_pMainPage->m_information.DestroyWindow();
    m_hAccel.Reset();
    m_pMainFrame->DestroyAtSessionEnd();
    theApp.m_pMainWnd = nullptr;
    // The frame is handed over rather than deleted, because its own code may still be on the stack
    // below this call.
    theApp.Retire(std::move(m_pMainFrame));
}

void CMainWindowRunner::BuildAccelerators()
{
    std::array table{
        MnemonicOf(IDS_BUTTON_CLOSE_WINDOW, ID_CLOSE_WINDOW),
        MnemonicOf(IDS_BUTTON_PREVIEW, ID_PREVIEW),
        MnemonicOf(IDS_BUTTON_SCAN, ID_SCAN),
        MnemonicOf(IDS_BUTTON_ZOOM, ID_ZOOM_IN),
        MnemonicOf(IDS_BUTTON_ZOOM_OUT, ID_ZOOM_OUT),
        ACCEL{FVIRTKEY | FCONTROL, 'A', ID_SELECT_ALL},
    };
    m_hAccel.Reset(::CreateAcceleratorTableW(table.data(), static_cast<int>(table.size())));
}

/// The frame, a window floating over it, or a control of either.
bool CMainWindowRunner::BelongsToUs(CWindow window) const
{
    // For a top-level window GetParent gives the owner, so a dialog owned by the frame counts, but
    // a window owned by that dialog does not. Without a frame the answer is false.
    const CWindow frame = MainFrameWindow();
    const CWindow top = window.GetTopLevel();
    return frame && (top == frame || top.GetParent() == frame);
}

bool CMainWindowRunner::FilterMessage(MSG& msg)
{
    if (msg.message == WM_MOUSEWHEEL)
    {
        // The wheel turns what is under the mouse, not what has the focus.
        const CWindow under = ::WindowFromPoint(CPoint::FromLParam(msg.lParam));
        // A window disabled by a modal dialog does not get the wheel; the message then keeps its
        // original target.
        if (BelongsToUs(under) && under.GetTopLevel().IsWindowEnabled())
            msg.hwnd = under;
    }

    // The host passes on the messages of all its windows, whose keys are not ours to take.
    if (BelongsToUs(msg.hwnd))
    {
        // While a modal dialog disables the frame, shortcuts are off. The pointer is tested again
        // afterwards, because a command run by FilterKey may have ended the session.
        if (m_pMainFrame->IsWindowEnabled() && FilterKey(msg))
            return true;
        if (m_pMainFrame &&
            (App().m_noUI || !m_pMainFrame->m_pMainPage->m_advancedPage.RelayResolutionToolTip(msg)))
            Ui().RelayToToolTip(msg);
    }
    return MainWindowSeam::FilterMessage(msg);
}

bool CMainWindowRunner::FilterKey(MSG& msg) const
{
    if (::TranslateAcceleratorW(*m_pMainFrame->m_pMainPage, m_hAccel, &msg))
        return true;
    // Delete stays with an edit box that has the focus. Anywhere else it is used up here, even in
    // the thumbnail view, where it deletes nothing.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_DELETE && !CWindow(msg.hwnd).IsOfClass(WC_EDITW))
    {
        if (!Config().m_stat.m_thumbnailView)
            m_pMainFrame->m_pMainView->GetPicture().DeleteSelectedFrames();
        return true;
    }
    if ((msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) && msg.wParam == VK_RETURN)
        FilterEnter(msg);
    return false;
}

CWindow CMainWindowRunner::MainFrameWindow() const
{
    return m_pMainFrame.get();
}

CWindow CMainWindowRunner::PanelWindow() const
{
    return m_pMainFrame ? m_pMainFrame->m_pMainPage.get() : nullptr;
}

CWindow CMainWindowRunner::PreviewPane() const
{
    return m_pMainFrame ? m_pMainFrame->m_pMainView.get() : nullptr;
}

CWindow CMainWindowRunner::FirstPicture() const
{
    return m_pMainFrame ? &m_pMainFrame->m_pMainView->GetPicture(0) : nullptr;
}

void CMainWindowRunner::SetRefreshTimer(bool running)
{
    if (m_pMainFrame)
        m_pMainFrame->m_pMainPage->SetRefreshTimer(running);
}

void CMainWindowRunner::EnableFloatingDialogs(bool enable)
{
    if (m_pMainFrame)
        m_pMainFrame->m_pMainPage->EnableFloatingDialogs(enable);
}

void CMainWindowRunner::CloseToneDialogs()
{
    if (m_pMainFrame)
        m_pMainFrame->m_pMainPage->CloseToneDialogs();
}

void CMainWindowRunner::ResetToneChannels()
{
    if (m_pMainFrame)
        m_pMainFrame->m_pMainPage->ResetToneChannels();
}

void CMainWindowRunner::RefreshPicture(int area)
{
    if (m_pMainFrame)
        m_pMainFrame->m_pMainView->RefreshPicture(area);
}

void CMainWindowRunner::ReprocessPreview()
{
    // The leading colons pick the free function; without them this method would call itself
    // without end.
    if (m_pMainFrame)
        ::ReprocessPreview();
}

void CMainWindowRunner::ShowPictures()
{
    if (m_pMainFrame)
        m_pMainFrame->m_pMainView->ShowPictures();
}

std::optional<PreviewPoint> CMainWindowRunner::PointOnCurrentPicture(CPoint onScreen) const
{
    if (!m_pMainFrame)
        return std::nullopt;
    const CPicWnd& picture = m_pMainFrame->m_pMainView->GetPicture();
    // Asking for the window at the point, instead of comparing rectangles, also rules out a
    // picture covered by another window.
    if (!picture || ::WindowFromPoint(onScreen) != picture)
        return std::nullopt;
    const CPoint client = picture.ScreenToClient(onScreen);
    return PreviewPoint{picture.ClientToImage(client), picture.AreaFromPoint(client)};
}
