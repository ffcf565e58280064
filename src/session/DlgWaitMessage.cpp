#include "session/DlgWaitMessage.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "platform/Scope.h"
#include "session/JXVUIApp.h"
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
    if (theApp.RefuseWhileModuleBusy())
        return CWinThread::kFailed;
    const bool started = m_worker.Start([this, worker] {
        const ScopeExit done([this] { m_workerDone = true; });
        return worker(this);
    });
    if (!started)
        return CWinThread::kFailed;
    if (!m_worker.Join(kQuietWait))
        DoModal();
    ReleaseWorker();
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
    return true;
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

// Enter is no answer to a question that the window does not ask.
void CDlgWaitMessage::OnOK()
{
    if (!m_worker.IsRunning())
        EndDialog(IDOK);
}

// A device that does not answer must not keep the window, and the host under it, waiting: Cancel, Esc and
// closing ask the device to stop and go, at the latest when the worker has been let go.
void CDlgWaitMessage::OnCancel()
{
    ReleaseWorker();
    EndDialog(IDCANCEL);
}

void CDlgWaitMessage::OnDestroy()
{
    ReleaseWorker();
    CAppDialog::OnDestroy();
}

/// A worker that is done only has to return; the device is not to hear of a cancel for it.
void CDlgWaitMessage::ReleaseWorker()
{
    if (!m_workerDone || !m_worker.Join(kLongestWorkerStopMs))
        m_worker.Stop();
}
