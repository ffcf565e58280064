/*
 * Shows the combined curves and the colour under the cursor before and after the adjustments, with
 * its surroundings enlarged. A cursor message only records the point, the area and the two
 * colours; drawing waits for UpdateControls, which the base runs on its timer. Many cursor
 * messages between two ticks therefore cost one update of the magnifier.
 */
#include "dialogs/tone/DlgToneFH.h"

#include "dialogs/PreviewSeam.h"
#include "dialogs/tone/ColorReadOut.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "session/HostProtocol.h"

#include <array>
#include <utility>

namespace
{
constexpr auto kTexts = std::to_array<ControlText>({
    {IDC_REVIEW_CHANNEL_LABEL, IDS_REVIEW_CHANNEL},
    {IDC_REVIEW_INPUT_HEADING, IDS_REVIEW_INPUT},
    {IDC_REVIEW_OUTPUT_HEADING, IDS_REVIEW_OUTPUT},
    {IDC_REVIEW_CLOSE, IDS_REVIEW_CLOSE},
});

constexpr std::array kToolTips{IDC_REVIEW_CHANNEL, IDC_REVIEW_CLOSE};

// Names no reset button, and the base binds a reset command only for an id other than 0.
constexpr ToneDialogForm kForm{.dialog = ToneDialog::FinalReview,
                               .templateId = IDD_FINAL_REVIEW,
                               .titleId = IDS_REVIEW_TITLE,
                               .texts = kTexts,
                               .toolTips = kToolTips,
                               .closeId = IDC_REVIEW_CLOSE};

constexpr ColorReadOut kInput{
    {IDC_REVIEW_INPUT_RED_LABEL, IDC_REVIEW_INPUT_GREEN_LABEL, IDC_REVIEW_INPUT_BLUE_LABEL},
    {IDC_REVIEW_INPUT_RED, IDC_REVIEW_INPUT_GREEN, IDC_REVIEW_INPUT_BLUE}};
constexpr ColorReadOut kOutput{
    {IDC_REVIEW_OUTPUT_RED_LABEL, IDC_REVIEW_OUTPUT_GREEN_LABEL, IDC_REVIEW_OUTPUT_BLUE_LABEL},
    {IDC_REVIEW_OUTPUT_RED, IDC_REVIEW_OUTPUT_GREEN, IDC_REVIEW_OUTPUT_BLUE}};
} // namespace

CDlgToneFH::CDlgToneFH() : CChannelToneDialog(kForm, {IDC_REVIEW_CHANNEL, IDC_REVIEW_GRAPH})
{
    BindMessage(WM_PREVIEW_CURSOR, &CDlgToneFH::OnCursorMoved);
}

void CDlgToneFH::InitControls()
{
    CChannelToneDialog::InitControls();
    BindControl(IDC_REVIEW_GRAPH, m_graph);
    BindControl(IDC_REVIEW_MAGNIFIER, m_magnifier);
    AddPicture({IDC_REVIEW_READ_OUT_ICON, IDB_MAGNIFIER}, ImageMode::Scaled);
}

// Runs before UpdateControls in the same refresh: at the first one after the window is created,
// and later when the bits per pixel of the current area change.
void CDlgToneFH::OnColorKindChanged()
{
    CChannelToneDialog::OnColorKindChanged();
    const bool color = Config().GetArea().IsColor();
    m_graph.SetMode(color ? GraphMode::ColorCurves : GraphMode::GreyCurve);
    kInput.ShowLabels(this, color);
    kOutput.ShowLabels(this, color);
}

void CDlgToneFH::UpdateControls()
{
    kInput.ShowColor(this, m_inputColor);
    kOutput.ShowColor(this, m_outputColor);
    // Either colour missing blanks the magnifier, because the stored point and area are then out
    // of date. An empty list leaves only its frame.
    if (m_inputColor == kNoColor || m_outputColor == kNoColor)
        m_magnifier.SetPixels({});
    else
        m_magnifier.SetPixels(GetColorGrid(CMagnifier::kGrid, Config(), m_cursorPoint, m_magnifierArea));
    CChannelToneDialog::UpdateControls();

    CAreaSetting& area = Config().GetArea();
    // The exchange stands first, so the flag is cleared even when the area is new as well;
    // otherwise the next tick would load the same histogram again.
    if (std::exchange(area.m_histogramBNew, FALSE) || IsAreaNew())
        m_graph.SetHistogram(area.m_histogramB);
}

void CDlgToneFH::UpdateCurves()
{
    // Without a result, value-initialised curves replace the ones shown before.
    m_graph.SetCurves(ComputeToneCurves().value_or(host::Curves{}));
}

void CDlgToneFH::OnCursorMoved(WPARAM, LPARAM)
{
    // Both colours are cleared first, so that each early return below leaves the review without a
    // colour.
    m_inputColor = m_outputColor = kNoColor;
    const CConfiguration& config = Config();
    CPoint cursor;
    if (!IsWindowVisible() || !config.m_stat.m_previewDone || !::GetCursorPos(&cursor))
        return;
    const std::optional<PreviewPoint> point = Preview().PointOnCurrentPicture(cursor);
    if (!point)
        return;

    // A thumbnail or zoomed view is read within the current area only; otherwise the magnifier may
    // cross area borders.
    const bool showsOneArea = config.m_stat.m_thumbnailView || config.m_stat.m_zoomed;
    m_magnifierArea = showsOneArea ? config.ResolveArea(kCurrentArea) : kWholePreview;
    m_cursorPoint = point->inDocument;
    // The last argument chooses the side: false reads the colour before the tone adjustments, true
    // after them.
    m_inputColor = GetColorAtPoint(config, m_cursorPoint, m_magnifierArea, false);
    m_outputColor = GetColorAtPoint(config, m_cursorPoint, m_magnifierArea, true);
}
