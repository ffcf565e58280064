#pragma once
class CDlgWaitMessage : public CAppDialog
{
public:
    using WorkerProc = UINT (*)(CDlgWaitMessage* dialog);
    explicit CDlgWaitMessage(HWND owner);
    bool m_readMode = false;
    /// Runs the worker to its end and gives its exit code; shows the window after one second. Sets m_workerDone itself.
    UINT Run(WorkerProc worker);
};
