/*
 * Edits shadow, midtone and highlight of the chosen channel. Edits, slider thumbs, eyedroppers and
 * the reset all store through SetLevels, which shows the three numbers again at once. The thumbs
 * follow in UpdateControls, which reads the stored levels back, and the render is left to the
 * debounce. The numbers of LevelKind tie the parts together, since they index the edits and
 * pickers and also name the thumbs.
 */
#include "dialogs/tone/DlgToneHS.h"

#include "base/Host.h"
#include "dialogs/tone/ColorReadOut.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
constexpr auto kTexts = std::to_array<ControlText>({
    {IDC_LEVELS_CHANNEL_LABEL, IDS_LEVELS_CHANNEL},
    {IDC_LEVELS_SHADOW_LABEL, IDS_LEVELS_SHADOW},
    {IDC_LEVELS_MIDTONE_LABEL, IDS_LEVELS_MIDTONE},
    {IDC_LEVELS_HIGHLIGHT_LABEL, IDS_LEVELS_HIGHLIGHT},
    {IDC_LEVELS_GREY_POINT_LABEL, IDS_LEVELS_GREY_POINT},
    {IDC_LEVELS_RESET, IDS_LEVELS_RESET},
    {IDC_LEVELS_CLOSE, IDS_LEVELS_CLOSE},
});

constexpr std::array kToolTips{IDC_LEVELS_CHANNEL,      IDC_LEVELS_PICK_SHADOW,     IDC_LEVELS_SHADOW,
                               IDC_LEVELS_PICK_MIDTONE, IDC_LEVELS_MIDTONE,         IDC_LEVELS_PICK_HIGHLIGHT,
                               IDC_LEVELS_HIGHLIGHT,    IDC_LEVELS_PICK_GREY_POINT, IDC_LEVELS_RESET,
                               IDC_LEVELS_CLOSE};

constexpr ToneDialogForm kForm{.dialog = ToneDialog::Levels,
                               .templateId = IDD_LEVELS,
                               .titleId = IDS_LEVELS_TITLE,
                               .texts = kTexts,
                               .toolTips = kToolTips,
                               .resetId = IDC_LEVELS_RESET,
                               .closeId = IDC_LEVELS_CLOSE};

constexpr ChannelForm kChannelForm{IDC_LEVELS_CHANNEL, IDC_LEVELS_GRAPH, IDC_LEVELS_OUTPUT_SCALE,
                                   IDC_LEVELS_INPUT_SCALE};

struct Level
{
    LevelKind kind;
    int editId;
};

// The grey point has no edit and no thumb, so it is not listed. The size of this table sets the
// number of thumbs, and the entries must therefore be the kinds numbered 0, 1 and 2.
constexpr auto kLevels = std::to_array<Level>({
    {LevelKind::Shadow, IDC_LEVELS_SHADOW},
    {LevelKind::Midtone, IDC_LEVELS_MIDTONE},
    {LevelKind::Highlight, IDC_LEVELS_HIGHLIGHT},
});

constexpr ColorReadOut kReadOut{{IDC_LEVELS_RED_LABEL, IDC_LEVELS_GREEN_LABEL, IDC_LEVELS_BLUE_LABEL},
                                {IDC_LEVELS_RED, IDC_LEVELS_GREEN, IDC_LEVELS_BLUE}};
} // namespace

CDlgToneHS::CDlgToneHS(const CWindow& finalReview)
    : CChannelToneDialog(kForm, kChannelForm), m_finalReview(finalReview)
{
    // The handler keeps its own copy of the level, because the loop variable is gone when the edit
    // loses the focus.
    for (const Level level : kLevels)
        BindCommand(level.editId, EN_KILLFOCUS, [this, level] { OnKillfocusValue(level.kind); });
    BindPickers();
}

void CDlgToneHS::InitControls()
{
    CChannelToneDialog::InitControls();
    BindControl(IDC_LEVELS_GRAPH, m_graph);
    BindControl(IDC_LEVELS_SLIDER, m_slider);
    m_slider.SetRange(kLevelRange.minimum, kLevelRange.maximum);
    m_slider.SetThumbCount(static_cast<int>(kLevels.size()));
    for (const auto [kind, editId] : kLevels)
    {
        constexpr int kDigits = 3;
        BindControl(editId, m_edits[kind]);
        m_edits[kind].SetInputMode(EDIT_MODE_INTEGER);
        // This limits the length, not the value: 999 can be typed, and TakeEntry refuses it if it
        // is outside the range of the level.
        m_edits[kind].LimitText(kDigits);
    }
    InitPickers();
    AddPicture({IDC_LEVELS_READ_OUT_ICON, IDB_MAGNIFIER}, ImageMode::Scaled);

    // The shadows stay under the dark end of the graph, which is never mirrored.
    if (IsMirrored())
    {
        // Only the windows change places. The arrays are still indexed by kind, so each edit and
        // picker keeps its meaning.
        SwapWindowPositions(m_pickers[LevelKind::Shadow], m_pickers[LevelKind::Highlight]);
        SwapWindowPositions(m_edits[LevelKind::Shadow], m_edits[LevelKind::Highlight]);
        SwapWindowPositions(GetDlgItem(IDC_LEVELS_SHADOW_LABEL), GetDlgItem(IDC_LEVELS_HIGHLIGHT_LABEL));
    }
}

void CDlgToneHS::ArrangeControls()
{
    CChannelToneDialog::ArrangeControls();
    const CRect scale = GetDlgItem(IDC_LEVELS_INPUT_SCALE).GetRectInParent();
    CRect slider = m_slider.GetRectInParent();
    // The slider starts left of the scale by the overhang and is made to end as far beyond it on
    // the right. With a scale from 40 to 296 and a slider starting at 32, the overhang is 8 and
    // the right edge becomes 304.
    const int overhang = scale.left - slider.left;
    slider.right = scale.right + overhang;
    m_slider.MoveWindow(slider);
    // The thumbs keep their own width from each end, so they travel exactly along the scale.
    m_slider.SetThumbWidth(overhang);
}

void CDlgToneHS::OnColorKindChanged()
{
    CChannelToneDialog::OnColorKindChanged();
    kReadOut.ShowLabels(this, Config().GetArea().IsColor());
}

void CDlgToneHS::UpdateControls()
{
    EnablePickers();
    for (const Level level : kLevels)
    {
        const int value = GetLevel(Tone(), Channel(), level.kind);
        // Refresh passes over the edit that has the focus, so a tick does not overwrite a number
        // being typed.
        m_edits[level.kind].Refresh(value);
        // The kind is the number of the thumb, the reverse of the cast in OnVScroll.
        m_slider.SetValue(value, static_cast<int>(level.kind));
    }
    // There is a colour only while an eyedropper is over the current area; EndPicking takes it
    // away, and the next refresh clears the numbers.
    kReadOut.ShowColor(this, m_pickedColor);
    CChannelToneDialog::UpdateControls();

    CAreaSetting& area = Config().GetArea();
    // Reading the flag also clears it, so a histogram is loaded once on arrival and again when
    // another area becomes current.
    if (std::exchange(area.m_histogramANew, FALSE) || IsAreaNew())
        m_graph.SetHistogram(area.m_histogramA);
}

void CDlgToneHS::UpdateCurves()
{
    const TONE_SETTING& tone = Tone();
    ChannelCurves curves{};
    for (std::uint16_t channel = 0; channel < kToneChannels; ++channel)
    {
        LEVELS_CURVE_REQUEST request{.m_shadow = tone.m_shadow[channel],
                                     .m_midtone = tone.m_midtone[channel],
                                     .m_highlight = tone.m_highlight[channel],
                                     .m_channel = channel};
        // The grey point is shared by the channels and goes whole into each request. The copy does
        // not check the target, so the array in the request must have room for all its elements.
        std::ranges::copy(tone.m_greyPoint, request.m_greyPoint);
        // A channel whose request fails gets a value-initialised curve, and the others keep
        // theirs.
        curves[channel] = host::GetLevelsCurve(request).value_or(host::Curve{});
    }
    m_graph.SetCurves(curves);
}

/// One level may move the others, so all three are shown again, even in the edit that has the focus.
bool CDlgToneHS::SetLevels(int channel, int value, LevelKind kind)
{
    // The channel stored may differ from the one on show, as in a reset or a pick. The edits below
    // are filled from the current channel in either case.
    const bool changed = Config().SetLevels(kind, channel, value);
    for (const Level level : kLevels)
        m_edits[level.kind].Show(GetLevel(Tone(), Channel(), level.kind));
    return changed;
}

bool CDlgToneHS::ResetValues()
{
    bool changed = false;
    // Reset covers each channel, not just the one on show. LevelKind::Reset is only passed on to
    // the configuration and must not index the edits or pickers.
    for (int channel = 0; channel < kToneChannels; ++channel)
        changed |= SetLevels(channel, 0, LevelKind::Reset);
    return changed;
}

void CDlgToneHS::OnVScroll(UINT code, int position, CWindow sender)
{
    if (sender != m_slider)
        return;
    // The result is not needed: OnSliderMoved schedules the render and calls UpdateControls, which
    // puts the thumbs where the stored levels are, even if the level stored is not the position
    // dragged to.
    SetLevels(Channel(), position, static_cast<LevelKind>(m_slider.GetSelectedThumb()));
    OnSliderMoved(code);
}

void CDlgToneHS::OnKillfocusValue(LevelKind kind)
{
    // The range is worked out anew for this level from the current setting. There is no value if
    // the entry was left as it was, or was refused, in which case the stored level is already back
    // in the edit.
    const std::optional<int> value =
        TakeEntry(m_edits[kind], GetLevelRange(Tone(), Channel(), kind), GetLevel(Tone(), Channel(), kind));
    if (value && SetLevels(Channel(), *value, kind))
        m_debounce.AtNextTick();
}
