// Runs the reading or writing of a device setting on a worker, and asks the user to wait if it takes long.
#pragma once

#include "session/WorkerThread.h"
#include "session/notices/NoticeIcon.h"
#include "ui/AppDialog.h"

#include <atomic>

constexpr UINT_PTR ID_TIMER_WAIT_MESSAGE = 400;

class CDlgWaitMessage : public CAppDialog
{
public:
    using WorkerProc = UINT (*)(CDlgWaitMessage* dialog);

    explicit CDlgWaitMessage(CWindow owner);

    /// Runs the worker to its end and gives its exit code. The window appears only after a second. Cancel,
    /// and the end of the session, abandon the worker; one that is inside a call of the module then is let go
    /// after a second, and counts as failed.
    UINT Run(WorkerProc worker);

    bool m_readMode = false; ///< Reading, not writing: chooses the text.
    int m_textId = 0;        ///< In place of the reading or writing text.

    /// The worker's thread: sleeps between two device queries. False, at once, when the user has cancelled.
    bool Pause(DWORD milliseconds) const { return m_worker.Sleep(milliseconds); }

protected:
    bool OnInitDialog() override;
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    void ReleaseWorker();

    NoticeIcon m_icon{NoticeIcon::Kind::Information};
    std::atomic<bool> m_workerDone = false;
    WorkerThread m_worker;
};
