// The preview pass, shown as its lines arrive.
#include "base/AppState.h"
#include "base/Host.h"
#include "model/Configuration.h"
#include "model/PreviewImage.h"
#include "session/DlgProgress.h"
#include "session/HostProtocol.h"
#include "session/ImageLines.h"
#include "session/MainWindowSeam.h"
#include "session/ParamBlocks.h"
#include "session/workers/PreviewWorkers.h"
#include "session/workers/Worker.h"

namespace
{
/// Repaints the part of the preview pane that has arrived, often enough to look smooth and no more.
class ProgressiveDisplay
{
public:
    ProgressiveDisplay(int lines, int orientation) : m_lines(lines), m_orientation(orientation)
    {
        if (App().m_noUI || Config().m_stat.m_thumbnailView)
            return;
        m_pane = MainWindow().PreviewPane();
        m_picture = MainWindow().FirstPicture();
        m_client = m_picture.GetClientRect();
        const CRect inverted(m_client.right, m_client.bottom, m_client.left, m_client.top);
        m_band = GetRepaintRect(m_client, m_lines, inverted, 0, m_orientation);
        RepaintAll();
    }

    void Advance(int line)
    {
        constexpr DWORD kRepaintIntervalMs = 50;
        if (!m_pane || ::GetTickCount() - m_lastRepaint <= kRepaintIntervalMs)
            return;
        m_band = GetRepaintRect(m_client, m_lines, m_band, line, m_orientation);
        m_picture.InvalidateRect(m_band);
        m_lastRepaint = ::GetTickCount();
    }

    void RepaintAll() const
    {
        if (m_pane)
            ::RedrawWindow(m_pane, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

private:
    int m_lines;
    int m_orientation;
    CWindow m_pane;
    CWindow m_picture;
    CRect m_client;
    CRect m_band;
    DWORD m_lastRepaint = ::GetTickCount();
};

bool ReadPreviewLines(CDlgProgress* dialog, const SCAN_PARAM& param, ProgressiveDisplay& display)
{
    CConfiguration& config = Config();
    DIB_IMAGE& image = config.m_previewImage;
    std::vector<std::uint8_t> line = MakeLineBuffer(image);
    for (int y = 0; y < image.m_height; ++y)
    {
        if (CancelIfAborted(dialog) || !host::ReadRingBuffer(line))
            return false;
        if (y == 0 && config.m_stat.IsFilm())
            config.SetRate(param.m_scanResolution, host::GetSpeedFactor());
        PutDibLine(line, image, y);
        if (dialog)
            dialog->SetProgress(y, image.m_height);
        display.Advance(y);
    }
    if (dialog)
        dialog->SetProgress(image.m_height, image.m_height);
    return true;
}
} // namespace

CRect GetRepaintRect(const CRect& client, int lines, const CRect& band, int line, int orientation)
{
    const auto edge = [&](int from, int extent) {
        return static_cast<LONG>(from + static_cast<double>(line) * extent / std::max(lines, 1));
    };
    switch (orientation)
    {
    case ORIENTATION_FLIPPED:
    case ORIENTATION_HALF_TURN:
        return {client.left, edge(client.bottom, -client.Height()), client.right, band.top};
    case ORIENTATION_LEFT:
    case ORIENTATION_RIGHT_MIRRORED:
        return {band.right, client.top, edge(client.left, client.Width()), client.bottom};
    case ORIENTATION_LEFT_MIRRORED:
    case ORIENTATION_RIGHT:
        return {edge(client.right, -client.Width()), client.top, band.left, client.bottom};
    default:
        return {client.left, band.bottom, client.right, edge(client.top, client.Height())};
    }
}

void PreparePreviewImage()
{
    CConfiguration& config = Config();
    const CAreaSetting& area = config.GetArea();
    PrepareDibImage(config.m_previewImage, config.GetSizeRect(), area.m_bitsPerChannel, area.m_channels);
}

bool RunPreviewScan(CDlgProgress* dialog, PreviewKind kind, Begin begin)
{
    CConfiguration& config = Config();
    if (dialog)
        dialog->ShowPhase(Phase::Preparing);
    if (begin == Begin::Now && !BeginWhenReady(dialog))
        return false;
    config.EndPreview();
    PreparePreviewImage();

    SendOperationState(DeviceOperation::Running);
    const SCAN_PARAM param = BuildPreviewParam(config, kind);
    const bool started = host::StartPreview(param) && WatchDeviceStatus(dialog);
    SendOperationState(DeviceOperation::Idle);
    if (!started)
        return true;

    if (dialog)
        dialog->SetPhase(Phase::Previewing, Tick::Wait);
    config.m_stat.m_previewDone = TRUE;
    ProgressiveDisplay display(config.m_previewImage.m_height, config.GetArea().m_orientation);
    if (!ReadPreviewLines(dialog, param, display))
        config.m_stat.m_imageError = TRUE;
    display.RepaintAll();
    return true;
}

UINT PreviewDetectThreadProc(CDlgProgress* dialog)
{
    RunPreviewScan(dialog, PreviewKind::Detect);
    return EndWorker(dialog, !ReadDetectedFrames(dialog));
}

UINT PreviewThreadProc(CDlgProgress* dialog)
{
    const PreviewKind kind = Config().m_stat.m_zoomed ? PreviewKind::Zoomed : PreviewKind::Plain;
    return EndWorker(dialog, !RunPreviewScan(dialog, kind));
}
