#include "session/DlgWaitMessage.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "platform/Scope.h"
#include "ui/DlgLayout.h"

namespace
{
constexpr DWORD kQuietWait = 1000;
/// Also the shortest time for which the window is shown: long enough to read it.
constexpr UINT kPollInterval = 2000;

int GetWaitTextId(bool reading)
{
    if (Config().IsScannerLineModel())
        return reading ? IDS_WAIT_READING_SCANNER_LINE : IDS_WAIT_WRITING_SCANNER_LINE;
    return reading ? IDS_WAIT_READING : IDS_WAIT_WRITING;
}
} // namespace

CDlgWaitMessage::CDlgWaitMessage(CWindow owner) : CAppDialog(IDD_WAIT_MESSAGE, owner) {}

UINT CDlgWaitMessage::Run(WorkerProc worker)
{
    const bool started = m_worker.Start([this, worker] {
        const ScopeExit done([this] { m_workerDone = true; });
        return worker(this);
    });
    if (!started)
        return CWinThread::kFailed;
    if (!m_worker.Join(kQuietWait))
        DoModal();
    m_worker.Join();
    return m_worker.GetExitCode();
}

bool CDlgWaitMessage::OnInitDialog()
{
    SetWindowText(std::wstring(Config().m_deviceInfo.m_modelName));
    SetControlTextById(IDC_WAIT_TEXT, m_textId ? m_textId : GetWaitTextId(m_readMode));
    SetControlTextById(IDCANCEL, IDS_CANCEL);
    SetTimer(ID_TIMER_WAIT_MESSAGE, kPollInterval);
    CDlgLayout().Init(true, m_hWnd);
    // The tone dialogs and the information window belong to the main window, which waits too.
    DisableFloatingDialogs();
    if (!m_cancelable)
        RemoveCancelButton();
    return true;
}

/// The window then ends a little below the text, where the button's row begins.
void CDlgWaitMessage::RemoveCancelButton()
{
    constexpr CRect kBottomMargin{0, 0, 0, 3};
    const CWindow button = GetDlgItem(IDCANCEL);
    ShowControl(IDCANCEL, false);
    const int clientHeight = button.GetRectInParent().top + MapDialogRect(kBottomMargin).Height();
    const CRect window = GetWindowRect();
    const int height = window.Height() - GetClientRect().Height() + clientHeight;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, window.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDlgWaitMessage::OnPaint()
{
    m_icon.Paint(*this);
}

void CDlgWaitMessage::OnTimer(UINT_PTR id)
{
    if (id == ID_TIMER_WAIT_MESSAGE && m_workerDone)
        EndDialog(IDOK);
}

// A request that is on its way to the device cannot be taken back, so Enter and Esc wait for it too.
void CDlgWaitMessage::OnOK()
{
    if (!m_worker.IsRunning())
        EndDialog(IDOK);
}

void CDlgWaitMessage::OnCancel()
{
    if (m_cancelable)
        m_worker.Stop();
    if (!m_worker.IsRunning())
        EndDialog(IDCANCEL);
}

void CDlgWaitMessage::OnDestroy()
{
    if (!m_workerDone)
        m_worker.Stop();
    m_worker.Join();
    CAppDialog::OnDestroy();
}
