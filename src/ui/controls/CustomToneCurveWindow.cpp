#include "ui/controls/CustomToneCurveWindow.h"

#include "platform/Gdi.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <utility>

namespace
{
constexpr int kMarkedForDeletion = -256; // as a point's y
constexpr int kHitDistance = 3;          // in levels
constexpr int kHandleSize = 5;
constexpr COLORREF kInk = RGB(0, 0, 0);

bool IsMarked(ControlPoint point)
{
    return point.y == kMarkedForDeletion;
}

bool ComparePointX(ControlPoint a, ControlPoint b)
{
    return a.x < b.x;
}

ControlPoint ClampToLevels(ControlPoint point)
{
    return {std::clamp(point.x, 0, kMaxToneLevel), std::clamp(point.y, 0, kMaxToneLevel)};
}

std::vector<ControlPoint> PointsOnCurve(std::vector<ControlPoint> points)
{
    std::erase_if(points, IsMarked);
    std::ranges::stable_sort(points, ComparePointX);
    return points;
}

std::span<const CURVE_POINT> StoredPoints(const TONE_SETTING& tone, int channel, size_t limit)
{
    return std::span(tone.m_curvePoints[channel])
        .first(std::min<size_t>(tone.m_curvePointCount[channel], limit));
}

void DrawHandle(const GraphPlot& plot, ControlPoint point, bool selected)
{
    const CRect centre(CPoint(plot.XFromLevel(point.x), plot.YFromLevel(point.y)), CSize(1, 1));
    const CRect handle = centre.Inflated(kHandleSize / 2, kHandleSize / 2);
    plot.Outline(handle, kInk);
    plot.Fill(selected ? handle : centre, kInk);
}
} // namespace

CCustomToneCurveWindow::CCustomToneCurveWindow() : CCustomControl(L"CustomToneCurve")
{
    BindMessage(WM_RBUTTONDOWN, [this](WPARAM, LPARAM at) { OnRButtonDown(CPoint::FromLParam(at)); });
    m_points.fill({{0, 0}, {kMaxToneLevel, kMaxToneLevel}});
    m_curves.fill(BuildCurveTable(m_points[kMasterChannel]));
}

void CCustomToneCurveWindow::SetChannel(int channel)
{
    if (channel == m_channel || channel < 0 || channel >= kToneChannels)
        return;
    if (m_dragging)
        EndEdit();
    m_channel = channel;
    m_selectedPoint = kNoPoint;
    Invalidate();
}

std::vector<POINT> CCustomToneCurveWindow::GetPoints(int channel) const
{
    std::vector<POINT> points;
    for (const auto [x, y] : PointsOnCurve(m_points[channel]))
        points.push_back({x, y});
    return points;
}

bool CCustomToneCurveWindow::DiffersFrom(const TONE_SETTING& tone) const
{
    const auto same = [](POINT shown, CURVE_POINT stored) {
        return shown.x == stored.x && shown.y == stored.y;
    };
    for (int channel = 0; channel < kToneChannels; ++channel)
    {
        if (!std::ranges::equal(GetPoints(channel), StoredPoints(tone, channel, kMaxCurvePoints), same))
            return true;
    }
    return false;
}

void CCustomToneCurveWindow::LoadPoints(const TONE_SETTING& tone)
{
    for (int channel = 0; channel < kToneChannels; ++channel)
    {
        Points points;
        for (const CURVE_POINT& point : StoredPoints(tone, channel, kMaxPoints))
            points.push_back(ClampToLevels({point.x, point.y}));
        std::ranges::stable_sort(points, ComparePointX);
        if (points == PointsOnCurve(m_points[channel]))
            continue;

        if (channel == m_channel)
        {
            // The point under the mouse is gone. The capture stays until the button comes up.
            m_dragging = false;
            m_selectedPoint = kNoPoint;
        }
        m_points[channel] = std::move(points);
        UpdateCurve(channel);
    }
}

void CCustomToneCurveWindow::OnPaint()
{
    const CPaintDC paint(m_hWnd);
    // Dark stays at the left in a right-to-left window too.
    ::SetLayout(paint, LAYOUT_BITMAPORIENTATIONPRESERVED);
    const CBackBuffer dc(paint, GetClientRect());
    const GraphPlot plot(dc, GetClientRect());
    plot.DrawFrame();
    if (plot.Area().IsEmpty())
        return;

    plot.Fill(plot.Area(), ::GetSysColor(COLOR_WINDOW));
    plot.DrawGrid(::GetSysColor(COLOR_BTNFACE));
    if (m_channel == kMasterChannel)
        plot.DrawCurve(m_curves[kMasterChannel], kInk);
    else
        plot.DrawColorCurves(m_curves, m_channel);

    const Points& points = m_points[m_channel];
    for (int index = 0; index < std::ssize(points); ++index)
    {
        if (!IsMarked(points[index]))
            DrawHandle(plot, points[index], index == m_selectedPoint);
    }
}

void CCustomToneCurveWindow::OnLButtonDown(UINT, CPoint point)
{
    if (m_dragging || GetClientRect().IsEmpty())
        return;
    const ControlPoint place = ClampToLevels(ClientToCurve(point));
    const int hit = HitTestPoint(point);
    Select(hit != kNoPoint ? hit : AddPoint(m_channel, place));
    if (m_selectedPoint == kNoPoint)
        return;

    m_points[m_channel][m_selectedPoint] = place;
    ::SetCapture(m_hWnd);
    m_dragging = true;
    ShowChange(kCurvePointMoving);
}

void CCustomToneCurveWindow::OnMouseMove(UINT, CPoint point)
{
    if (!m_dragging || m_trackingLock || GetClientRect().IsEmpty())
        return;
    m_points[m_channel][m_selectedPoint] = DraggedPoint(point);
    ShowChange(kCurvePointMoving);
}

void CCustomToneCurveWindow::OnLButtonUp(UINT, CPoint)
{
    EndEdit();
}

void CCustomToneCurveWindow::OnCaptureChanged()
{
    if (m_dragging)
        EndEdit();
}

void CCustomToneCurveWindow::OnRButtonDown(CPoint point)
{
    const int hit = HitTestPoint(point);
    const bool isInner = hit > 0 && hit < std::ssize(m_points[m_channel]) - 1;
    if (m_dragging || !isInner)
        return;
    RemovePoint(m_channel, hit);
    ShowChange(kCurveEditEnded);
}

bool CCustomToneCurveWindow::OnSetCursor(CWindow under, int hitTest)
{
    if (CPoint cursor; !m_dragging && ::GetCursorPos(&cursor))
        Select(HitTestPoint(ScreenToClient(cursor)));
    if (m_selectedPoint == kNoPoint)
        return CCustomControl::OnSetCursor(under, hitTest);
    ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
    return true;
}

int CCustomToneCurveWindow::AddPoint(int channel, ControlPoint point)
{
    Points& points = m_points[channel];
    if (points.size() >= kMaxPoints)
        return kNoPoint;
    const auto added = points.insert(std::ranges::upper_bound(points, point, ComparePointX), point);
    return static_cast<int>(added - points.begin());
}

void CCustomToneCurveWindow::RemovePoint(int channel, int index)
{
    m_points[channel].erase(m_points[channel].begin() + index);
    m_selectedPoint = kNoPoint;
}

void CCustomToneCurveWindow::UpdateCurve(int channel)
{
    m_curves[channel] = BuildCurveTable(PointsOnCurve(m_points[channel]));
    Invalidate();
}

ControlPoint CCustomToneCurveWindow::ClientToCurve(CPoint point) const
{
    const CRect client = GetClientRect();
    const int fromLeft = IsMirrored() ? client.right - point.x : point.x;
    const int fromBottom = client.bottom - point.y - 1;
    return {fromLeft * kCurveLevels / client.Width(), fromBottom * kCurveLevels / client.Height()};
}

int CCustomToneCurveWindow::HitTestPoint(CPoint point) const
{
    if (GetClientRect().IsEmpty())
        return kNoPoint;
    const int x = ClientToCurve(point).x;
    const Points& points = m_points[m_channel];
    int hit = kNoPoint;
    int nearest = kHitDistance;
    for (int index = 0; index < std::ssize(points); ++index)
    {
        if (const int distance = std::abs(points[index].x - x); distance <= nearest)
        {
            hit = index;
            nearest = distance;
        }
    }
    return hit;
}

ControlPoint CCustomToneCurveWindow::DraggedPoint(CPoint cursor) const
{
    const Points& points = m_points[m_channel];
    ControlPoint place = ClientToCurve(cursor);

    // The last two points can be neither deleted nor swapped.
    if (points.size() == 2)
        place.x =
            m_selectedPoint == 0 ? std::min(place.x, points[1].x - 1) : std::max(place.x, points[0].x + 1);
    place = ClampToLevels(place);
    if (points.size() <= 2)
        return place;

    const bool isTaken = std::ranges::any_of(points, [&](const ControlPoint& other) {
        return other.x == place.x && &other != &points[m_selectedPoint];
    });
    if (isTaken || !GetClientRect().Contains(cursor))
        place.y = kMarkedForDeletion;
    return place;
}

void CCustomToneCurveWindow::Select(int index)
{
    if (std::exchange(m_selectedPoint, index) != index)
        Invalidate();
}

void CCustomToneCurveWindow::ShowChange(WPARAM stage)
{
    UpdateCurve(m_channel);
    UpdateWindow();
    GetParent().SendMessage(WM_CURVE_CHANGED, stage);
}

void CCustomToneCurveWindow::EndEdit()
{
    m_dragging = false;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();

    // The selection follows its point through the sorting, or goes with it.
    Points& points = m_points[m_channel];
    const Points settled = PointsOnCurve(points);
    if (m_selectedPoint != kNoPoint)
    {
        const auto found = std::ranges::find(settled, points[m_selectedPoint]);
        m_selectedPoint = found == settled.end() ? kNoPoint : static_cast<int>(found - settled.begin());
    }
    points = settled;
    ShowChange(kCurveEditEnded);
}
