/*
 * Edits the tone curve of a channel through a graph and a list of presets. Either control writes
 * straight to the configuration and asks the debounce for a render. The way back runs through
 * UpdateControls, which compares both controls with the stored setting, so a chosen preset reaches
 * the graph with the next refresh and not from its own handler.
 */
#include "dialogs/tone/DlgToneCV.h"

#include "ids/Dialogs.h"
#include "ids/Strings.h"

#include <array>

namespace
{
constexpr auto kTexts = std::to_array<ControlText>({
    {IDC_CURVE_CHANNEL_LABEL, IDS_CURVE_CHANNEL},
    {IDC_CURVE_PRESET_LABEL, IDS_CURVE_PRESET},
    {IDC_CURVE_RESET, IDS_CURVE_RESET},
    {IDC_CURVE_CLOSE, IDS_CURVE_CLOSE},
});

constexpr std::array kToolTips{IDC_CURVE_CHANNEL, IDC_CURVE_PRESET, IDC_CURVE_RESET, IDC_CURVE_CLOSE};

// Names no rows, so the loops of the base over its value rows have nothing to do here.
constexpr ToneDialogForm kForm{.dialog = ToneDialog::Curve,
                               .templateId = IDD_TONE_CURVE,
                               .titleId = IDS_CURVE_TITLE,
                               .texts = kTexts,
                               .toolTips = kToolTips,
                               .resetId = IDC_CURVE_RESET,
                               .closeId = IDC_CURVE_CLOSE};
} // namespace

CDlgToneCV::CDlgToneCV() : CChannelToneDialog(kForm, {IDC_CURVE_CHANNEL, IDC_CURVE_GRAPH})
{
    BindMessage(WM_CURVE_CHANGED, &CDlgToneCV::OnCurveChanged);
    BindCommand(IDC_CURVE_PRESET, CBN_SELCHANGE, &CDlgToneCV::OnSelchangePreset);
}

void CDlgToneCV::InitControls()
{
    CChannelToneDialog::InitControls();
    BindControl(IDC_CURVE_GRAPH, m_curve);
    BindControl(IDC_CURVE_PRESET, m_presetList);
    // The string ids serve as the data of the items too, and the casts below rely on CurvePreset
    // having the same numbers.
    m_presetList.SetItemsById({IDS_CURVE_STRAIGHT, IDS_CURVE_LIGHTEN, IDS_CURVE_DARKEN,
                               IDS_CURVE_HIGH_CONTRAST, IDS_CURVE_INVERTED, IDS_CURVE_CUSTOM});
    m_presetList.SelectByData(IDS_CURVE_STRAIGHT);
}

void CDlgToneCV::UpdateControls()
{
    m_presetList.SelectByData(static_cast<int>(Tone().m_curvePreset[Channel()]), true);
    // Points are loaded only when they differ from the stored ones, as after a preset or a reset,
    // so an idle tick leaves the graph alone.
    if (m_curve.DiffersFrom(Tone()))
        m_curve.LoadPoints(Tone());
}

void CDlgToneCV::OnCurveChanged(WPARAM stage, LPARAM)
{
    // The channel is asked of the graph, so that the points are stored under the channel they were
    // read from.
    const int channel = m_curve.GetChannel();
    Config().SetToneCurve(channel, m_curve.GetPoints(channel));
    // A finished edit is rendered at the next tick; while the drag goes on, the render waits until
    // the points rest.
    if (stage == kCurveEditEnded)
        m_debounce.AtNextTick();
    else
        m_debounce.AfterRest();
}

void CDlgToneCV::OnSelchangePreset()
{
    const int preset = m_presetList.GetSelectedData();
    // A negative result ends the handler before anything is stored or a render is scheduled.
    if (m_presetList.SelectByData(preset) < 0)
        return;
    Config().SetCurvePreset(Channel(), static_cast<CurvePreset>(preset));
    m_debounce.AtNextTick();
}
