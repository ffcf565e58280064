#include "ui/DlgLayout.h"

#include "ids/Controls.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace
{
int ButtonDecorationWidth(CWindow dialog, DWORD style)
{
    constexpr int kPushButtonPadding = 10;
    switch (style & BS_TYPEMASK)
    {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return kPushButtonPadding;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return 2 * GetEightDialogUnitsWidth(dialog);
    default:
        return 0;
    }
}

/// The size that a button or label needs for its text; any other control needs what it has.
SIZE NeededSize(const CTextMeter& meter, CWindow dialog, CWindow control, SIZE size)
{
    if (control.IsOfClass(WC_BUTTONW))
    {
        const DWORD style = control.GetStyle();
        const UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
        const SIZE text = meter.Measure(control, control.GetWindowText(), format, size.cx);
        return {text.cx + ButtonDecorationWidth(dialog, style), text.cy};
    }
    if (control.IsOfClass(WC_STATICW))
    {
        constexpr SIZE kSingleLineBelow{0, 9};
        const bool oneLine = size.cy < FromDialogUnits(dialog, kSingleLineBelow).cy;
        return meter.Measure(control, control.GetWindowText(), oneLine ? DT_SINGLELINE : 0, size.cx);
    }
    return size;
}

int NonClientHeight(CWindow dialog)
{
    if ((dialog.GetStyle() & WS_CAPTION) != WS_CAPTION)
        return 0;
    const int frame = ::GetSystemMetrics(SM_CYDLGFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER);
    return 2 * frame + ::GetSystemMetrics(SM_CYCAPTION);
}

bool DiffersVisibly(const RECT& a, const RECT& b)
{
    return std::max({std::abs(a.left - b.left), std::abs(a.top - b.top), std::abs(a.right - b.right),
                     std::abs(a.bottom - b.bottom)}) > 1;
}

} // namespace

void CDlgLayout::Init(bool fit, CWindow dialog)
{
    m_dialog = dialog;
    m_referenceItems.clear();

    const CRect client = m_dialog.GetClientRect();
    m_contentTop = client.bottom;
    m_contentBottom = client.top;
    const CTextMeter meter;
    for (const CWindow child : CollectChildWindows(m_dialog))
        MeasureChild(meter, child, fit);
    ReadClientHeight();

    ScaleWidth(std::exchange(m_widthFactor, 1.0));
}

void CDlgLayout::MeasureChild(const CTextMeter& meter, CWindow child, bool fit)
{
    const RECT rect = m_dialog.ScreenToClient(child.GetWindowRect());
    const SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    const SIZE needed = NeededSize(meter, m_dialog, child, size);

    // The parts of a control, such as the edit of a combo box, move and hide with it.
    if (::GetParent(child) == m_dialog)
    {
        // The frame styles of labels share these bits, and are just as hollow.
        const bool groupBox = (child.GetStyle() & BS_GROUPBOX) == BS_GROUPBOX;
        m_referenceItems.push_back(
            {.id = ::GetDlgCtrlID(child), .rect = rect, .groupBox = groupBox, .control = child});
    }
    if (fit && size.cx > 0 && size.cy > 0)
        m_widthFactor = std::max({m_widthFactor, 1.0, static_cast<double>(needed.cx) / size.cx});

    m_contentTop = std::min<int>(m_contentTop, rect.top);
    m_contentBottom = std::max<int>({m_contentBottom, rect.bottom, rect.top + needed.cy});
}

void CDlgLayout::ReadClientHeight()
{
    const CRect client = m_dialog.GetClientRect();
    m_clientHeight = std::max<int>(client.bottom, m_contentBottom);
}

void CDlgLayout::ScaleWidth(double factor)
{
    constexpr double kTolerance = 1e-6;
    if (factor <= 0 || std::abs(factor - m_widthFactor) < kTolerance)
        return;
    const double ratio = factor / std::exchange(m_widthFactor, factor);

    RECT window = m_dialog.GetRectInParent();
    window.right = window.left + static_cast<LONG>((window.right - window.left) * ratio);
    m_dialog.MoveWindow(window, true);

    for (LAYOUT_ITEM& item : m_referenceItems)
    {
        ScaleHorizontally(item.rect, ratio);
        item.control.MoveWindow(item.rect, true);
    }
    ReadClientHeight();
}

int CDlgLayout::FitTextHeight(int controlId)
{
    const CWindow control = m_dialog.GetDlgItem(controlId);
    if (!control)
        return 0;
    const RECT rect = control.GetRectInParent();
    const SIZE text = MeasureText(m_dialog, control.GetWindowText(), DT_WORDBREAK, rect.right - rect.left);
    ::MoveWindow(control, rect.left, rect.top, text.cx, text.cy, TRUE);
    return std::max<int>(0, text.cy - (rect.bottom - rect.top));
}

void CDlgLayout::FitTextAbove(int controlId, std::initializer_list<int> controlsBelow)
{
    const int growth = FitTextHeight(controlId);
    for (const int id : controlsBelow)
        OffsetVertically(id, growth);
    OffsetVertically(kDialog, growth);
}

void CDlgLayout::OffsetVertically(int controlId, int dy)
{
    Adjust(controlId, {0, controlId > kDialog ? dy : 0, 0, dy});
}

void CDlgLayout::OffsetHorizontally(int controlId, int dx)
{
    Adjust(controlId, {controlId > kDialog ? dx : 0, 0, dx, 0});
}

void CDlgLayout::GrowWidth(int controlId, int dx)
{
    Adjust(controlId, {0, 0, dx, 0});
}

void CDlgLayout::Adjust(int controlId, const RECT& change)
{
    const CWindow window = controlId > kDialog ? m_dialog.GetDlgItem(controlId) : m_dialog;
    if (!window || (change.right == 0 && change.bottom == 0))
        return;
    const RECT rect = window.GetRectInParent();
    window.MoveWindow({rect.left + change.left, rect.top + change.top, rect.right + change.right,
                       rect.bottom + change.bottom},
                      true);
}

CRect CDlgLayout::CollapseHidden(std::span<const int> hiddenIds, bool resize, int minimumHeight)
{
    if (!m_dialog)
        return {};

    std::vector<LAYOUT_ITEM> items = m_referenceItems;
    MarkHiddenItems(hiddenIds, items);
    RemoveEmptyRows(minimumHeight, items);
    ApplyItems(items);

    LONG top = LONG_MAX;
    LONG bottom = LONG_MIN;
    for (const LAYOUT_ITEM& item : items)
    {
        if (item.visible)
        {
            top = std::min(top, item.rect.top);
            bottom = std::max(bottom, item.rect.bottom);
        }
    }
    const int contentHeight = top <= bottom ? bottom - top : m_clientHeight;
    const int margins = m_clientHeight - (m_contentBottom - m_contentTop);

    RECT window = m_dialog.GetRectInParent();
    window.bottom = window.top + contentHeight + margins + NonClientHeight(m_dialog);
    if (resize)
        m_dialog.MoveWindow(window, true);
    return window;
}

void CDlgLayout::ApplyItems(std::span<const LAYOUT_ITEM> items)
{
    for (const LAYOUT_ITEM& item : items)
    {
        if (!item.control.IsWindow() || (item.visible && item.rect.bottom < item.rect.top))
            continue;
        ShowControl(item.control, item.visible);

        const RECT present = item.control.GetRectInParent();
        if (!item.visible || !DiffersVisibly(present, item.rect))
            continue;
        if (item.id == IDC_CORRECTIONS_FRAME)
        {
            MoveCorrectionsFrame(item.control, present, item.rect);
        }
        else
        {
            item.control.MoveWindow(item.rect, true);
            item.control.Invalidate(false);
        }
    }
}

/// The panel that lies on the frame paints itself, so only the frame's edges need painting.
void CDlgLayout::MoveCorrectionsFrame(CWindow frame, const RECT& from, const RECT& to)
{
    frame.MoveWindow(to, false);
    const int sideWidth = ::GetSystemMetrics(SM_CXDLGFRAME);
    const int edgeHeight = ::GetSystemMetrics(SM_CYDLGFRAME);
    const LONG top = from.bottom - edgeHeight;
    m_dialog.InvalidateRect({to.left, top, to.left + sideWidth, to.bottom}, false);
    m_dialog.InvalidateRect({to.right - sideWidth, top, to.right, to.bottom}, false);
    m_dialog.InvalidateRect({to.left, to.bottom - edgeHeight, to.right, to.bottom}, false);
}

void CDlgLayout::AddAnchor(int controlId, unsigned anchors)
{
    if (controlId < 0)
    {
        const CRect client = m_dialog.GetClientRect();
        m_anchoredSize = {client.right, client.bottom};
        m_anchors.clear();
    }
    else if (const CWindow control = m_dialog.GetDlgItem(controlId))
    {
        m_anchors.push_back(
            {.id = controlId, .rect = control.GetRectInParent(), .anchors = anchors, .control = control});
    }
}

void CDlgLayout::ApplyAnchors(int width, int height)
{
    const SIZE old = std::exchange(m_anchoredSize, SIZE{width, height});
    for (LAYOUT_ITEM& item : m_anchors)
    {
        const RECT from = item.rect;
        item.rect = FollowAnchors(from, item.anchors, width - old.cx, height - old.cy);
        if (::EqualRect(&from, &item.rect) || !item.control.IsWindow())
            continue;
        if (item.anchors == kAnchorAll)
            StretchWithoutFlicker(item.control, from, item.rect);
        else
            item.control.MoveWindow(item.rect, true);
    }
}

void CDlgLayout::StretchWithoutFlicker(CWindow control, const RECT& from, const RECT& to)
{
    control.MoveWindow(to, false);
    RECT strip{to.left, std::min(from.bottom, to.bottom), to.right, std::max(from.bottom, to.bottom)};
    m_dialog.InvalidateRect(strip, false);

    // The control's old bottom border lies just above the strip.
    constexpr int kBorder = 2;
    ::OffsetRect(&strip, -to.left, -to.top);
    strip.top -= kBorder + ::GetSystemMetrics(SM_CYDLGFRAME);
    control.InvalidateRect(strip, true);
}
