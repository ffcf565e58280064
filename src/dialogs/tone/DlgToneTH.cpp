/*
 * Sets the single threshold with one value row of the base dialog and draws it over the histogram.
 * The base handles slider, edit and spin; this class adds the graph and its scale, sizes them when
 * the window is created, and passes threshold and histogram to the graph at each refresh.
 */
#include "dialogs/tone/DlgToneTH.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
constexpr auto kTexts = std::to_array<ControlText>({
    {IDC_THRESHOLD_LABEL, IDS_THRESHOLD},
    {IDC_THRESHOLD_DEFAULT, IDS_THRESHOLD_DEFAULT},
    {IDC_THRESHOLD_CLOSE, IDS_THRESHOLD_CLOSE},
});

constexpr std::array kToolTips{IDC_THRESHOLD_DEFAULT, IDC_THRESHOLD_CLOSE};

// With one row the index is always 0, which is why the overrides of GetValue and StoreValue ignore
// it.
constexpr auto kRows = std::to_array<ValueRowForm>({
    {.sliderId = IDC_THRESHOLD_SLIDER,
     .editId = IDC_THRESHOLD_EDIT,
     .spinId = IDC_THRESHOLD_SPIN,
     .track = {IDC_THRESHOLD_TRACK, IDB_THRESHOLD_TRACK},
     .low = {{IDC_THRESHOLD_LOW, IDB_THRESHOLD_LOW}, IDC_THRESHOLD_LOW_LABEL, IDS_THRESHOLD_LOW},
     .high = {{IDC_THRESHOLD_HIGH, IDB_THRESHOLD_HIGH}, IDC_THRESHOLD_HIGH_LABEL, IDS_THRESHOLD_HIGH},
     .range = kLevelRange},
});

constexpr ToneDialogForm kForm{.dialog = ToneDialog::Threshold,
                               .templateId = IDD_THRESHOLD,
                               .titleId = IDS_THRESHOLD_TITLE,
                               .texts = kTexts,
                               .toolTips = kToolTips,
                               .rows = kRows,
                               .resetId = IDC_THRESHOLD_DEFAULT,
                               .closeId = IDC_THRESHOLD_CLOSE};
} // namespace

CDlgToneTH::CDlgToneTH() : CToneDialog(kForm) {}

void CDlgToneTH::InitControls()
{
    BindControl(IDC_THRESHOLD_GRAPH, m_graph);
    m_graph.SetMode(GraphMode::Threshold);
    // The base empties its list of pictures just before InitControls, so the scale has to be added
    // again for each new window.
    AddPicture({IDC_THRESHOLD_SCALE, IDB_SCALE_HORIZONTAL}, ImageMode::NineGrid);
}

/// The graph stands on its scale. In a dialog that long texts have widened, both are only as wide as the
/// graph has room to be high.
void CDlgToneTH::ArrangeControls()
{
    const CWindow scale = GetDlgItem(IDC_THRESHOLD_SCALE);
    const CRect room = scale.GetRectInParent();
    // The side is the smaller of the width of the scale and the height from the top of the graph
    // down to the scale. A scale from 20 to 320 with its top at 230, under a graph starting at 30,
    // gives min(300, 200) = 200; both then run from 70 to 270.
    const int side = std::min<int>(room.Width(), room.top - m_graph.GetRectInParent().top);
    const CRect base = room.Centered(CSize(side, room.Height()));
    scale.MoveWindow(base);
    // The bottom edge is fixed to the scale, so if the width is the limit, the top of the graph
    // moves down.
    m_graph.MoveWindow({base.left, base.top - side, base.right, base.top});
}

void CDlgToneTH::UpdateControls()
{
    CToneDialog::UpdateControls();
    m_graph.SetThreshold(Tone().m_threshold);

    // Both histograms arrive together. The second one's flag is left for the final review.
    CAreaSetting& area = Config().GetArea();
    // The area is tested too, because after a switch the histogram of the other area may have been
    // there for long, with its flag already cleared.
    if (std::exchange(area.m_histogramANew, FALSE) || IsAreaNew())
        m_graph.SetHistogram(area.m_histogramB);
}
