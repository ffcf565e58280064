/*
 * Shows 19 tinted copies of the current area as a hexagon, with the chosen one also shown large,
 * and lets the user step between them by arrow or pick one by click. Both ways end in Select, and
 * ShowSelection then brings frames, large picture, arrows and read-outs into line with
 * m_selectedEntry. OnInitDialog settles the control sizes first, measures the panel, undoes
 * mirroring and then makes the bitmaps to fit. The configuration is written in OnOK alone, so
 * cancelling leaves it as it was.
 */
#include "dialogs/DlgColorPattern.h"

#include "dialogs/tone/ValueRow.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "session/PreviewComposition.h"
#include "ui/DlgLayout.h"
#include "ui/Drawing.h"
#include "ui/ImageGeometry.h"
#include "ui/Theme.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace
{
// One arrow button with its picture and the label at the corner it points to. Its index in
// kDirections is also its index in m_directionButtons, so that array must hold as many elements as
// the table.
struct Direction
{
    PatternStep step;
    int buttonId;
    int imageId;
    ControlText corner;
};

constexpr Direction kDirections[] = {
    {PatternStep::Green, IDC_TOWARDS_GREEN, IDB_TOWARDS_GREEN, {IDC_CORNER_GREEN, IDS_CORNER_GREEN}},
    {PatternStep::Yellow, IDC_TOWARDS_YELLOW, IDB_TOWARDS_YELLOW, {IDC_CORNER_YELLOW, IDS_CORNER_YELLOW}},
    {PatternStep::Red, IDC_TOWARDS_RED, IDB_TOWARDS_RED, {IDC_CORNER_RED, IDS_CORNER_RED}},
    {PatternStep::Cyan, IDC_TOWARDS_CYAN, IDB_TOWARDS_CYAN, {IDC_CORNER_CYAN, IDS_CORNER_CYAN}},
    {PatternStep::Blue, IDC_TOWARDS_BLUE, IDB_TOWARDS_BLUE, {IDC_CORNER_BLUE, IDS_CORNER_BLUE}},
    {PatternStep::Magenta,
     IDC_TOWARDS_MAGENTA,
     IDB_TOWARDS_MAGENTA,
     {IDC_CORNER_MAGENTA, IDS_CORNER_MAGENTA}},
};

// One channel of the read-out. The member pointer picks the matching offset out of a ColorPattern,
// so that one loop body serves all three channels.
struct ReadOut
{
    int channel;
    int ColorPattern::*offset;
    int swatchId;
    int imageId;
    ControlText label;
    int valueId;
};

constexpr ReadOut kReadOuts[] = {
    {kRedChannel,
     &ColorPattern::red,
     IDC_PATTERN_RED_SWATCH,
     IDB_SWATCH_RED,
     {IDC_PATTERN_RED_LABEL, IDS_PATTERN_RED_LABEL},
     IDC_PATTERN_RED_VALUE},
    {kGreenChannel,
     &ColorPattern::green,
     IDC_PATTERN_GREEN_SWATCH,
     IDB_SWATCH_GREEN,
     {IDC_PATTERN_GREEN_LABEL, IDS_PATTERN_GREEN_LABEL},
     IDC_PATTERN_GREEN_VALUE},
    {kBlueChannel,
     &ColorPattern::blue,
     IDC_PATTERN_BLUE_SWATCH,
     IDB_SWATCH_BLUE,
     {IDC_PATTERN_BLUE_LABEL, IDS_PATTERN_BLUE_LABEL},
     IDC_PATTERN_BLUE_VALUE},
};

// Stretches the source into a new bitmap, which is empty when none could be made. It is created
// for the screen's device context, because a new memory context would yield a monochrome one.
CBitmap CopyAtSize(HBITMAP source, CSize size)
{
    const CClientDC screen(nullptr);
    CBitmap copy(::CreateCompatibleBitmap(screen, size.cx, size.cy));
    if (copy)
        CopyBitmapStretched(CMemoryDC(screen, copy), {CPoint(), size}, source);
    return copy;
}

// A stored entry of 19 or more becomes the neutral one, because ShowSelection indexes the arrays
// without a check.
int ValidEntry(int entry)
{
    return entry < kColorPatternCount ? entry : kNeutralColorPattern;
}
} // namespace

CDlgColorPattern::CDlgColorPattern(CWindow parent) : CAppDialog(IDD_COLOR_PATTERN, parent)
{
    for (const Direction& direction : kDirections)
        BindCommand(direction.buttonId, [this, step = direction.step] { OnClickDirection(step); });
    // The thumbnails' control ids must run on from IDC_PATTERN_FIRST in the order of the entries.
    for (int entry = 0; entry < kColorPatternCount; ++entry)
        BindCommand(IDC_PATTERN_FIRST + entry, [this, entry] { OnClickThumbnail(entry); });
}

void CDlgColorPattern::DoDataExchange()
{
    for (int entry = 0; entry < kColorPatternCount; ++entry)
        BindControl(IDC_PATTERN_FIRST + entry, m_thumbnails[entry]);
    BindControl(IDC_PATTERN_CHOSEN, m_largePicture);
    for (std::size_t i = 0; i < std::size(kDirections); ++i)
        BindControl(kDirections[i].buttonId, m_directionButtons[i]);
    for (std::size_t i = 0; i < std::size(kReadOuts); ++i)
        BindControl(kReadOuts[i].swatchId, m_swatches[i]);
}

bool CDlgColorPattern::OnInitDialog()
{
    ShrinkToWorkArea();
    SetLabelsAndImages();
    CDlgLayout().Init(true, this);
    // Measured before UndoMirroring, which exchanges the first and last columns; front() would
    // then yield the far column's left edge as the margin.
    m_hexagonPanel = MeasureHexagonPanel();
    m_background = CreateTabBrush(this, GetClientRect().Size());
    if (IsMirrored())
        UndoMirroring();

    m_startEntry = ValidEntry(Config().GetArea().m_colorPatternStart);
    m_selectedEntry = ValidEntry(Config().GetArea().m_colorPattern);
    MakeTintedBitmaps();
    ShowSelection();
    DisableFloatingDialogs();
    return true;
}

void CDlgColorPattern::ShrinkToWorkArea() const
{
    const CRect work = GetWorkArea();
    const CRect window = GetWindowRect();
    if (work.IsEmpty() || (work.Width() > window.Width() && work.Height() > window.Height()))
        return;
    CDlgLayout layout;
    layout.Init(true, this);
    // The smaller ratio makes both sides fit: a window of 900 by 800 in a work area of 1024 by 728
    // is scaled by 0.91. The return above keeps a window with room to spare from being enlarged.
    layout.ScaleWidth(std::min(static_cast<double>(work.Width()) / window.Width(),
                               static_cast<double>(work.Height()) / window.Height()));
}

void CDlgColorPattern::SetLabelsAndImages()
{
    SetTexts(IDS_PATTERN_TITLE, {{IDC_PATTERN_CHOSEN_GROUP, IDS_PATTERN_CHOSEN_GROUP},
                                 {IDC_PATTERN_STEP_GROUP, IDS_PATTERN_STEP_GROUP},
                                 {IDOK, IDS_OK},
                                 {IDCANCEL, IDS_CANCEL}});
    for (std::size_t i = 0; i < std::size(kDirections); ++i)
    {
        SetTexts(kNoTitle, {kDirections[i].corner});
        AddToolTips({kDirections[i].buttonId});
        m_directionButtons[i].SetImages({.normal = kDirections[i].imageId}, ButtonLook::Push,
                                        ButtonText::Hidden);
    }
    for (std::size_t i = 0; i < std::size(kReadOuts); ++i)
    {
        SetTexts(kNoTitle, {kReadOuts[i].label});
        m_swatches[i].SetImage(kReadOuts[i].imageId, ImageMode::Scaled, kToneKeyColor);
    }
    m_icon = SetSmallIcon(this, IDI_COLOR_PATTERN);
}

void CDlgColorPattern::MakeTintedBitmaps()
{
    // At the size of the large picture, which would be blurred if it had to enlarge a thumbnail.
    const CBitmap base = BuildAreaDisplayImage(Config());
    const CRect fitted = FitThumbnail(m_largePicture.GetPictureRoom(), GetBitmapSize(base));
    if (fitted.IsEmpty())
        return;
    // Reduced once, so that the 19 copies below are made from a small picture instead of the full
    // one.
    const CBitmap reduced = CopyAtSize(base, fitted.Size());
    for (int entry = 0; entry < kColorPatternCount; ++entry)
    {
        const ColorPattern tint = GetColorPattern(entry);
        m_bitmaps[entry] = CopyAtSize(reduced, fitted.Size());
        AdjustBitmapColor(m_bitmaps[entry], tint.red, tint.green, tint.blue);
        m_thumbnails[entry].SetBitmap(m_bitmaps[entry]);
    }
}

/// The arrows are not mirrored, so green stays on the left and red on the right.
void CDlgColorPattern::UndoMirroring() const
{
    // Entries are numbered by column: 0 to 2 change places with 16 to 18, and 3 to 6 with 12 to
    // 15. The middle column, 7 to 11, lies on the axis and stays.
    constexpr std::pair<int, int> kOppositeEntries[] = {{0, 16}, {1, 17}, {2, 18}, {3, 12},
                                                        {4, 13}, {5, 14}, {6, 15}};
    for (const auto& [left, right] : kOppositeEntries)
        SwapWindowPositions(&m_thumbnails[left], &m_thumbnails[right]);
    // The arrow buttons move, because picture and command belong to the control; the corner labels
    // stay and exchange texts. Yellow and blue lie on the axis.
    SwapWindowPositions(GetDlgItem(IDC_TOWARDS_GREEN), GetDlgItem(IDC_TOWARDS_RED));
    SwapWindowPositions(GetDlgItem(IDC_TOWARDS_CYAN), GetDlgItem(IDC_TOWARDS_MAGENTA));
    SwapWindowTexts(GetDlgItem(IDC_CORNER_GREEN), GetDlgItem(IDC_CORNER_RED));
    SwapWindowTexts(GetDlgItem(IDC_CORNER_CYAN), GetDlgItem(IDC_CORNER_MAGENTA));
}

CRect CDlgColorPattern::MeasureHexagonPanel() const
{
    const int margin = m_thumbnails.front().GetRectInParent().left;
    return {0, 0, m_thumbnails.back().GetRectInParent().right + margin, GetClientRect().bottom};
}

bool CDlgColorPattern::OnEraseBkgnd(HDC dc)
{
    const auto raise = [dc](CRect panel) { ::DrawEdge(dc, &panel, BDR_RAISEDOUTER, BF_RECT | BF_SOFT); };
    ::FillRect(dc, &m_hexagonPanel, ::GetSysColorBrush(COLOR_BTNSHADOW));
    raise(m_hexagonPanel);

    CRect rest = GetClientRect();
    rest.left = m_hexagonPanel.right;
    ::FillRect(dc, &rest, m_background);
    if (!OpenTheme(this, L"Tab"))
        raise(rest);
    return true;
}

HBRUSH CDlgColorPattern::OnCtlColor(HDC dc, CWindow control, UINT message)
{
    const HBRUSH standard = CAppDialog::OnCtlColor(dc, control, message);
    // The dialog's own surface is painted in OnEraseBkgnd, and controls may ask for a brush before
    // OnInitDialog has made one.
    if (message == WM_CTLCOLORDLG || !m_background)
        return standard;

    // A control belongs to the part that holds its centre. Its device context starts at its own
    // corner, so outside the panel the brush origin is moved back: a control at 400, 50 gets -400,
    // -50, and the pattern runs on without a seam.
    const CRect place = control.GetRectInParent();
    ::SetBkMode(dc, TRANSPARENT);
    if (m_hexagonPanel.Contains(place.CenterPoint()))
        return ::GetSysColorBrush(COLOR_BTNSHADOW);
    ::SetBrushOrgEx(dc, -place.left, -place.top, nullptr);
    return m_background;
}

void CDlgColorPattern::OnClickDirection(PatternStep step)
{
    if (const std::optional<int> neighbour = FindNeighbour(m_selectedEntry, step))
        Select(*neighbour);
}

void CDlgColorPattern::Select(int entry)
{
    if (std::exchange(m_selectedEntry, entry) != entry)
        ShowSelection();
}

void CDlgColorPattern::ShowSelection()
{
    for (int entry = 0; entry < kColorPatternCount; ++entry)
    {
        // The entry that was in force at the start keeps a strong frame while another is chosen.
        const FrameStyle unselected = entry == m_startEntry ? FrameStyle::Strong : FrameStyle::Plain;
        m_thumbnails[entry].SetFrameStyle(entry == m_selectedEntry ? FrameStyle::Highlight : unselected);
    }
    m_largePicture.SetBitmap(m_bitmaps[m_selectedEntry]);

    // At entry 0, red, blue and magenta lead to entries 3, 1 and 4; the other three arrows are
    // disabled.
    for (const Direction& direction : kDirections)
        EnableControl(direction.buttonId, FindNeighbour(m_selectedEntry, direction.step).has_value());
    for (const ReadOut& readOut : kReadOuts)
        SetControlText(readOut.valueId, std::to_wstring(GetColorPattern(m_selectedEntry).*readOut.offset));
}

void CDlgColorPattern::OnOK()
{
    CConfiguration& config = Config();
    for (CAreaSetting& area : config.Areas())
    {
        // Both are set, so the accepted entry is also the start of the next visit.
        if (area.m_selected)
            area.m_colorPatternStart = area.m_colorPattern = static_cast<std::uint8_t>(m_selectedEntry);
    }
    // The master channel goes back to neutral, so that the tint alone counts: entry 0 puts red and
    // blue 10 below neutral and green 20 above.
    config.SetColorBalance(kMasterChannel, kNeutralToneLevel);
    for (const ReadOut& readOut : kReadOuts)
        config.SetColorBalance(readOut.channel,
                               kNeutralToneLevel + GetColorPattern(m_selectedEntry).*readOut.offset);
    CAppDialog::OnOK();
}
