// The application object: it owns the configuration and a transfer's windows, keeps the session's state and
// does the work of the exported functions. Unless a comment says otherwise, all of it runs on the host's
// user-interface thread.
//
// The host may disable the session from inside any of our message loops. So after a call that pumps messages
// the session may be over, and a window's object is never deleted in place, but retired.
#pragma once

#include "base/AppState.h"
#include "model/Configuration.h"
#include "platform/Sync.h"
#include "platform/WinApp.h"
#include "session/HostMessageQueue.h"
#include "session/SessionState.h"
#include "ui/UiState.h"

#include <jxvui/Exports.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class CDlgProgress;
class CDlgScanResult;
enum class SessionShape;

class CJXVUIApp : public CWinApp, public AppState, public UiState
{
public:
    CJXVUIApp();
    ~CJXVUIApp() override;

    // The life of the library (JXVUIApp.cpp).

    void Initialize(const ENABLE_PARAM* device);
    void Terminate();
    void LoadResourceLibraries();
    void FreeResourceLibraries();

    /// Keeps the object of a destroyed window until no code of ours is left on the stack that may use it.
    void Retire(std::shared_ptr<void> object);

    /// Spans each exported call of the user-interface thread.
    class [[nodiscard]] ExportScope
    {
    public:
        ExportScope();
        ~ExportScope();
        ExportScope(const ExportScope&) = delete;
        ExportScope& operator=(const ExportScope&) = delete;
    };

    // The start and the end of a session (JXVUIAppSession.cpp).

    /// False when the session is refused.
    bool Enable(bool showWindow, const ENABLE_PARAM& param, ImageDB& images, HostCallback callback);
    void Disable(DISABLE_RESULT* result);
    void AttachHost(HWND parent);
    void NotifyHostSource() const;
    /// From JXVUI_Enable's success to JXVUI_Disable.
    bool IsEnabled() const { return m_enabled; }

    // The state (JXVUIAppState.cpp).

    /// Either thread.
    SessionState GetSessionState() const { return m_sessionState; }
    /// A scan request is validated first, with its boxes and questions; false when it was refused.
    bool SetSessionState(SessionState state);
    /// Either thread.
    void RequestClose();
    /// Windows has destroyed the main window with the host's window that owns it. The session can go on no
    /// further: it ends as by the Close button, and its transfer with it.
    void OnMainWindowLost();
    /// The HostNotify bit that is due with a message, or without one in the transfer pump.
    std::uint32_t GetHostNotification(const MSG* msg) const;

    /// Any thread.
    void QueueHostMessage(std::uint32_t code);
    /// Shows the message that the data-source module queued, if there is one. The default owner is
    /// GetMessageOwner.
    void ShowQueuedMessage(CWindow owner = nullptr);
    /// The text of a host message code in the device-error box. The default owner is GetMessageOwner.
    void ShowDeviceError(std::uint32_t code, CWindow owner = nullptr) const;
    /// Before a session or a device operation begins: while a call of the module that a worker was let go
    /// inside is still out after a second, says that the scanner is busy, and is true. The default owner
    /// is GetMessageOwner.
    bool RefuseWhileModuleBusy(CWindow owner = nullptr) const;
    /// Does what a message that has been shown means for the session. True when that is to close.
    bool ApplyMessageVerdict();

    /// Takes a message of the host's loop and gives the HostNotify bits.
    std::uint32_t OnHostMessage(MSG& msg);

    // A transfer (JXVUIAppTransfer.cpp).

    void BeginProgress(bool startWorker, bool forwarded = false);
    void EndProgress(bool completed, bool forwarded = false);
    /// For the panel's handler of WM_PROGRESS_WINDOW.
    void OnProgressWindow(WPARAM wParam, LPARAM lParam);

    /// Dispatches at most one message, never waits, and gives the HostNotify bits.
    std::uint32_t PumpTransfer();
    enum class PumpUntil
    {
        Started,
        Ended,
    };
    /// Starts the requested transfer and pumps it. Returns at once when there is nothing to run.
    void RunTransfer(PumpUntil until);

    /// Either thread.
    CWindow ScanResultWindow() const;

    CConfiguration m_config;
    HostMessageQueue m_hostMessages;
    bool m_showProgress = true;
    bool m_progressSound = true;

protected:
    bool InitInstance() override;

private:
    void StartWithWindow(const ENABLE_PARAM& param);
    bool StartWithoutWindow(const ENABLE_PARAM& param);
    bool ChooseScanWithoutWindow(const ENABLE_PARAM& param);
    void RequestScanWithoutWindow(SessionState request);
    void CloseBeforeScan();

    SessionShape GetSessionShape() const;
    void StoreSessionState(SessionState state);
    void WakeHost() const;
    void DiscardLostPreview();

    void CreateTransferWindows();
    std::shared_ptr<CDlgProgress> GetProgressWindow();
    bool TranslateForTransferWindows(MSG& msg) const;
    bool IsTransferBusy() const;
    bool DispatchOneMessage();
    void ReturnQuit();
    void WaitForMessageOrWorker() const;
    void StopTransferWorker();
    void ActAfterScan();

    std::atomic<SessionState> m_sessionState = SESSION_IDLE;
    std::atomic<bool> m_enabled = false;
    bool m_sessionAlive = true;    ///< Cleared when a device message has ended the session.
    std::optional<int> m_quitCode; ///< Of a WM_QUIT that the pump has met; the host gets it back afterwards.
    std::atomic<DWORD> m_hostThreadId = 0;

    CLock m_progressLock; ///< For changing m_pDlgProgress, and for reading it on another thread.
    std::shared_ptr<CDlgScanResult> m_pDlgScanResult;
    std::shared_ptr<CDlgProgress> m_pDlgProgress;

    int m_exportDepth = 0;
    std::vector<std::shared_ptr<void>> m_retired;
};

extern CJXVUIApp theApp;
