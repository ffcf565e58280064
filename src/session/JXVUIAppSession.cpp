// The start and the end of a session.
#include "base/Host.h"
#include "base/Paths.h"
#include "platform/Scope.h"
#include "session/HostProtocol.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "session/StatusFolder.h"
#include "session/WorkerThread.h"
#include "session/notices/DlgAskManual.h"
#include "session/notices/DlgAskMultiPageExplain.h"
#include "session/workers/DeviceWorkers.h"
#include "ui/AppDialog.h"
#include "ui/MessageBox.h"

namespace
{
/// From this source word on, the device finds each original itself.
constexpr std::uint16_t kAnySource = kSourcePlaten | kSourceFeeder | kSourceFilm;

/// The value of ENABLE_PARAM::m_feedKind for the device's button that finishes a run.
constexpr std::uint16_t kFinishButton = 4;

bool IsMemoryShort()
{
    constexpr DWORDLONG kLeastPageFile = 50 * 1024 * 1024;
    MEMORYSTATUSEX memory{};
    memory.dwLength = sizeof memory;
    return ::GlobalMemoryStatusEx(&memory) && memory.ullAvailPageFile < kLeastPageFile;
}

/// What one host asked of its session must not steer the next one's.
void ForgetHostWishes(STAT_BLOCK& stat)
{
    stat.m_useSizeFrame = FALSE;
    stat.m_waitRingBuffer = FALSE;
    stat.m_continuousRun = FALSE;
    stat.m_continuousRun2 = FALSE;
    stat.m_askTemplateAfterScan = FALSE;
    stat.m_hostFeedPolling = FeedPolling::User;
    stat.m_refreshThumbImages = FALSE;
    stat.m_operationState = OperationState::Idle;
}

/// The host has ended the session under a progress window. Kept, it would come back as empty pictures.
bool IsPreviewUnfinished(const STAT_BLOCK& stat)
{
    return stat.m_operationState != OperationState::Idle || (stat.m_zoomed && stat.m_imageError);
}
} // namespace

bool CJXVUIApp::RefuseWhileModuleBusy(CWindow owner) const
{
    // A worker that was let go inside a call of the module has still not come back. The module is not to
    // be called from two threads at once, so it gets a little time to answer.
    constexpr DWORD kLookInterval = 50;
    const ULONGLONG start = ::GetTickCount64();
    while (CWinThread::IsAnyLetGo() && ::GetTickCount64() - start < kLongestWorkerStopMs)
        ::Sleep(kLookInterval);
    if (!CWinThread::IsAnyLetGo())
        return false;
    ShowDeviceError(kHostMessageDeviceBusy, owner);
    return true;
}

bool CJXVUIApp::Enable(bool showWindow, const ENABLE_PARAM& param, ImageDB& images, HostCallback callback)
{
    if (IsMemoryShort())
    {
        images.SetErrorMessage(kHostMessageOutOfMemory);
        return false;
    }
    const auto statusFolder = CreateStatusFolder(m_config.m_deviceInfo.m_deviceName);
    if (!statusFolder || (!showWindow && param.m_resolution == 0))
        return false;
    if (m_enabled)
        Disable(nullptr);
    if (RefuseWhileModuleBusy(param.ParentWindow()))
        return false;

    host::Connect(callback, &images);
    m_enabled = true;
    m_hostThreadId = ::GetCurrentThreadId();
    m_sessionState = SESSION_IDLE;
    m_sessionAlive = true;
    m_noUI = !showWindow;
    m_manualSession = false;
    m_showProgress = true;
    m_progressSound = true;
    m_hostMessages.StartSession();
    ForgetHostWishes(m_config.m_stat);
    CopyText(m_config.m_stat.m_settingsFolder, *statusFolder);
    m_config.m_deviceInfo.Load(param);

    if (showWindow)
    {
        StartWithWindow(param);
    }
    else if (!StartWithoutWindow(param))
    {
        m_enabled = false;
        host::Disconnect();
        return false;
    }

    // The progress window's timer is what makes the host's loop come and ask.
    if (IsScanRequest(m_sessionState))
        BeginProgress(/*startWorker=*/false);
    return true;
}

void CJXVUIApp::StartWithWindow(const ENABLE_PARAM& param)
{
    if (!m_config.InitializeSettings(/*load=*/true))
        m_config.ResetArea(m_config.GetArea(0));
    AttachHost(param.ParentWindow());

    const DeviceSettingOnly only = param.m_deviceSettingOnly;
    if (only == DeviceSettingOnly::Silent || only == DeviceSettingOnly::AutoPower)
    {
        NotifyHostSource();
        (only == DeviceSettingOnly::Silent ? RunSilentSetting : RunAutoPowerSetting)(m_hWndParent);
        RequestClose();
        return;
    }
    m_config.ApplyHostLimits(param);
    SendSaveFolder();
    host::SetStatusFolder(m_config.m_stat.m_settingsFolder);
    MainWindow().RunMainWindow();
}

bool CJXVUIApp::StartWithoutWindow(const ENABLE_PARAM& param)
{
    STAT_BLOCK& stat = m_config.m_stat;
    m_config.InitializeSettings(/*load=*/false);
    m_config.SerializeSettingsFiles(/*store=*/false, /*full=*/false);
    if (stat.m_noUiShrinkFrames)
        stat.m_frameMarginOther = FrameMargin::Shrink;
    m_config.ApplyHostSettings(param);
    SendSaveFolder();
    host::SetStatusFolder(stat.m_settingsFolder);
    AttachHost(param.ParentWindow());
    return ChooseScanWithoutWindow(param);
}

bool CJXVUIApp::ChooseScanWithoutWindow(const ENABLE_PARAM& param)
{
    const STAT_BLOCK& stat = m_config.m_stat;
    if (stat.m_sourceFlags >= kAnySource)
    {
        m_manualSession = true;
        if (stat.m_hostFeedPolling != FeedPolling::Device)
            CDlgAskManual(m_hWndParent).DoModalUnlessSuppressed(Notice::Manual);
        RequestScanWithoutWindow(SESSION_PAGE_LOOP_REQUESTED);
    }
    else if (stat.IsPlaten())
    {
        const bool byButtons =
            m_config.IsScannerLineModel() && m_config.IsContinuousRun() && IsPageKindSource();
        if (byButtons &&
            (CDlgAskMultiPageExplain(m_hWndParent).DoModalUnlessSuppressed(Notice::MultiPage) == IDCANCEL ||
             param.m_feedKind == kFinishButton))
            CloseBeforeScan();
        else
            RequestScanWithoutWindow(SESSION_SCAN_REQUESTED);
    }
    else if (stat.IsFilm())
    {
        if (param.m_openMainWindow)
            MainWindow().RunMainWindow();
        else
            RequestScanWithoutWindow(SESSION_DETECT_SCAN_REQUESTED);
    }
    else if (stat.IsFeeder())
    {
        RequestScanWithoutWindow(SESSION_SCAN_REQUESTED);
    }
    return (stat.m_sourceFlags & kAnySource) != 0 || m_manualSession;
}

void CJXVUIApp::RequestScanWithoutWindow(SessionState request)
{
    if (!m_enabled)
        return;
    SetSessionState(request);
    NotifyHostSource();
}

/// A hidden, silent progress window keeps messages coming until the host has taken the request.
void CJXVUIApp::CloseBeforeScan()
{
    if (!m_enabled)
        return;
    SetSessionState(SESSION_CLOSE_REQUESTED);
    m_showProgress = false;
    m_progressSound = false;
    BeginProgress(/*startWorker=*/false);
}

void CJXVUIApp::AttachHost(HWND parent)
{
    m_hWndParent = parent;
    m_appName = m_config.m_deviceInfo.m_productTitle;
    if (m_noUI)
        m_showProgress = m_config.m_stat.m_showProgressNoUi != 0;
}

void CJXVUIApp::NotifyHostSource() const
{
    const STAT_BLOCK& stat = m_config.m_stat;
    host::SendOptionByte(stat.m_optionByte);
    host::SetSource(stat.m_sourceFlags != 0 ? stat.m_sourceFlags : kSourcePlaten);
}

void CJXVUIApp::Disable(DISABLE_RESULT* result)
{
    if (m_enabled.exchange(false))
    {
        // The module may free its ImageDB as soon as this returns, whatever of ours is still on the stack.
        const ScopeExit shutDoor(host::Disconnect);
        SetSessionState(SESSION_TRANSFER_DONE);
        CloseMessageBox();
        // A progress or wait window stops its worker as it goes.
        CAppDialog::AbandonModalDialogs();
        EndProgress(/*completed=*/false);
        ShowQueuedMessage();
        MainWindow().DestroyMainWindow();
        if (IsPreviewUnfinished(m_config.m_stat))
            m_config.DiscardPreview();
        m_config.SaveSettings(/*partialOnly=*/m_noUI);
        // The host may destroy its window once the session is over, and its handle may be reused.
        m_hWndParent = nullptr;
        ReturnQuit();
    }
    else
    {
        ShowQueuedMessage();
    }
    if (result)
        m_config.FillDisableResult(result, m_langId);
}
