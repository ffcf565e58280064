/*
 * Edits brightness and contrast for each channel with two slider rows, beside a graph that can be
 * folded away. The rows reach the configuration through GetValue and StoreValue, and UpdateCurves
 * asks the host for the curves that the graph draws. Folding is driven by a flag in the
 * configuration: the button only flips it, and UpdateControls brings the layout into line.
 */
#include "dialogs/tone/DlgToneBC.h"

#include "base/Host.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"

#include <array>
#include <utility>

namespace
{
constexpr auto kTexts = std::to_array<ControlText>({
    {IDC_BC_CHANNEL_LABEL, IDS_BC_CHANNEL},
    {IDC_BRIGHTNESS_LABEL, IDS_BRIGHTNESS},
    {IDC_CONTRAST_LABEL, IDS_CONTRAST},
    {IDC_BC_RESET, IDS_BC_RESET},
    {IDC_BC_CLOSE, IDS_BC_CLOSE},
});

constexpr std::array kToolTips{IDC_BC_CHANNEL, IDC_BC_EXPAND, IDC_BC_RESET, IDC_BC_CLOSE};

/// In the order of ToneControl.
constexpr auto kRows = std::to_array<ValueRowForm>({
    {.sliderId = IDC_BRIGHTNESS_SLIDER,
     .editId = IDC_BRIGHTNESS_EDIT,
     .spinId = IDC_BRIGHTNESS_SPIN,
     .track = {IDC_BRIGHTNESS_TRACK, IDB_BRIGHTNESS_TRACK},
     .low = {{IDC_BRIGHTNESS_LOW, IDB_BRIGHTNESS_LOW}, IDC_BRIGHTNESS_LOW_LABEL, IDS_BRIGHTNESS_LOW},
     .high = {{IDC_BRIGHTNESS_HIGH, IDB_BRIGHTNESS_HIGH}, IDC_BRIGHTNESS_HIGH_LABEL, IDS_BRIGHTNESS_HIGH},
     .range = kOffsetRange},
    {.sliderId = IDC_CONTRAST_SLIDER,
     .editId = IDC_CONTRAST_EDIT,
     .spinId = IDC_CONTRAST_SPIN,
     .track = {IDC_CONTRAST_TRACK, IDB_CONTRAST_TRACK},
     .low = {{IDC_CONTRAST_LOW, IDB_CONTRAST_LOW}, IDC_CONTRAST_LOW_LABEL, IDS_CONTRAST_LOW},
     .high = {{IDC_CONTRAST_HIGH, IDB_CONTRAST_HIGH}, IDC_CONTRAST_HIGH_LABEL, IDS_CONTRAST_HIGH},
     .range = kOffsetRange},
});

constexpr ToneDialogForm kForm{.dialog = ToneDialog::BrightnessContrast,
                               .templateId = IDD_BRIGHTNESS_CONTRAST,
                               .titleId = IDS_BC_TITLE,
                               .texts = kTexts,
                               .toolTips = kToolTips,
                               .rows = kRows,
                               .resetId = IDC_BC_RESET,
                               .closeId = IDC_BC_CLOSE,
                               .rendersOnRelease = false};

// The graph and its two scales fold together. The list is empty while the dialog is unfolded, so
// comparing two lists tells whether the state has changed.
std::vector<int> FoldedIds()
{
    const bool unfolded = !Config().m_stat.m_toneBcCollapsed;
    return HiddenIds({{{IDC_BC_GRAPH, IDC_GRAPH_OUTPUT_SCALE, IDC_GRAPH_INPUT_SCALE}, unfolded}});
}
} // namespace

CDlgToneBC::CDlgToneBC() : CChannelToneDialog(kForm, {IDC_BC_CHANNEL, IDC_BC_GRAPH})
{
    BindCommand(IDC_BC_EXPAND, &CDlgToneBC::OnClickExpand);
}

void CDlgToneBC::InitControls()
{
    CChannelToneDialog::InitControls();
    BindControl(IDC_BC_GRAPH, m_graph);
    BindControl(IDC_BC_EXPAND, m_expandButton);
    m_graph.ShowHistogram(false);
}

// Collapsing comes first, because the base class sizes the graph from where the scales stand
// afterwards.
void CDlgToneBC::ArrangeControls()
{
    m_hiddenIds = FoldedIds();
    Config().m_stat.m_infoMinRect = m_layout.CollapseHidden(m_hiddenIds, true);
    CChannelToneDialog::ArrangeControls();
}

void CDlgToneBC::UpdateControls()
{
    UpdateLayout();
    CChannelToneDialog::UpdateControls();
}

void CDlgToneBC::UpdateLayout()
{
    const int image = Config().m_stat.m_toneBcCollapsed ? IDB_EXPAND : IDB_COLLAPSE;
    m_expandButton.SetImages({image}, ButtonLook::Push, ButtonText::Hidden);

    std::vector<int> folded = FoldedIds();
    // Most updates end here, so that the controls are moved and the window redrawn only when the
    // fold has changed. The button image above is set each time.
    if (folded == m_hiddenIds)
        return;
    m_hiddenIds = std::move(folded);
    m_layout.CollapseHidden(m_hiddenIds, true);
    // Calls the base version by name: the override would work out the hidden controls and collapse
    // them a second time.
    CChannelToneDialog::ArrangeControls();
    Invalidate();
}

// Computes the curves of all channels, not just the shown one, and hands them over together. If
// the host gives none for a channel, a value-initialised curve takes its place.
void CDlgToneBC::UpdateCurves()
{
    ChannelCurves curves{};
    for (int channel = 0; channel < kToneChannels; ++channel)
    {
        const BC_CURVE_REQUEST request{Tone().m_brightness[channel], Tone().m_contrast[channel]};
        curves[channel] = host::GetBcCurve(request).value_or(host::Curve{});
    }
    m_graph.SetCurves(curves);
}

// The row number is the ToneControl value, so a change in the order of kRows would swap the
// sliders' meaning. Rows work in offsets and the configuration in stored levels; StoreValue
// converts the opposite way.
int CDlgToneBC::GetValue(int row) const
{
    const bool brightness = static_cast<ToneControl>(row) == ToneControl::Brightness;
    return OffsetFromStored((brightness ? Tone().m_brightness : Tone().m_contrast)[Channel()]);
}

bool CDlgToneBC::StoreValue(int row, int value)
{
    return Config().SetBrightnessContrast(static_cast<ToneControl>(row), Channel(), StoredFromOffset(value));
}

// Sets every channel back to neutral, whichever is shown, and reports whether anything changed.
bool CDlgToneBC::ResetValues()
{
    bool changed = false;
    for (int channel = 0; channel < kToneChannels; ++channel)
    {
        for (const ToneControl control : {ToneControl::Brightness, ToneControl::Contrast})
            changed |= Config().SetBrightnessContrast(control, channel, kNeutralToneLevel);
    }
    return changed;
}

// Nothing moves here; UpdateLayout sees the new flag at the next update and swaps the image and
// the layout.
void CDlgToneBC::OnClickExpand()
{
    Config().m_stat.m_toneBcCollapsed = !Config().m_stat.m_toneBcCollapsed;
}
