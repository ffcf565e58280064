/*
 * Shows the preview preferences as three groups of radio buttons and writes the chosen values
 * back. Each group table pairs a button with the value it stands for; InitControls uses it to
 * check the button of the stored value, and Save uses the same table to turn the checked button
 * back into a value. Between the two the choice lives only in the buttons, so the configuration
 * stays as it was until Save runs.
 */
#include "dialogs/preferences/PreferencePreview.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "ui/RadioGroup.h"

namespace
{
constexpr RadioGroup<PreviewAtStart, 3> kAtStart{{
    {IDC_START_WITH_SAVED_PREVIEW, PreviewAtStart::Keep},
    {IDC_START_WITH_PREVIEW, PreviewAtStart::Automatic},
    {IDC_START_WITHOUT_PREVIEW, PreviewAtStart::None},
}};

constexpr RadioGroup<FramesOnPreview, 3> kFrames{{
    {IDC_FRAMES_DETECT, FramesOnPreview::Detect},
    {IDC_FRAMES_KEEP, FramesOnPreview::Keep},
    {IDC_FRAMES_CLEAR, FramesOnPreview::Clear},
}};

constexpr RadioGroup<FrameMargin, 3> kMargins{{
    {IDC_MARGIN_KEEP, FrameMargin::Keep},
    {IDC_MARGIN_ENLARGE, FrameMargin::Enlarge},
    {IDC_MARGIN_SHRINK, FrameMargin::Shrink},
}};

constexpr ControlText kTexts[] = {
    {IDC_START_WITH_PREVIEW, IDS_START_WITH_PREVIEW},
    {IDC_START_WITH_SAVED_PREVIEW, IDS_START_WITH_SAVED_PREVIEW},
    {IDC_START_WITHOUT_PREVIEW, IDS_START_WITHOUT_PREVIEW},
    {IDC_FRAMES_LABEL, IDS_FRAMES_LABEL},
    {IDC_FRAMES_DETECT, IDS_FRAMES_DETECT},
    {IDC_FRAMES_KEEP, IDS_FRAMES_KEEP},
    {IDC_FRAMES_CLEAR, IDS_FRAMES_CLEAR},
    {IDC_MARGIN_LABEL, IDS_MARGIN_LABEL},
    {IDC_MARGIN_ENLARGE, IDS_MARGIN_ENLARGE},
    {IDC_MARGIN_KEEP, IDS_MARGIN_KEEP},
    {IDC_MARGIN_SHRINK, IDS_MARGIN_SHRINK},
};
} // namespace

CPreferencePreview::CPreferencePreview() : CPreferencePage(IDD_PREFERENCE_PREVIEW, IDS_PREFERENCES_PREVIEW) {}

void CPreferencePreview::InitControls()
{
    SetTexts(kNoTitle, kTexts);
    SetTextWithTitle(IDC_START_LABEL, IDS_START_LABEL);

    // Two of the values are plain fields of the block in m_stat, while the margin is reached
    // through its own getter here and its own setter in Save. A new group needs its table used in
    // both methods, or its choice is shown but not kept.
    const CConfiguration& config = Config();
    ShowChoice(this, kAtStart, config.m_stat.m_previewPageRadio);
    ShowChoice(this, kFrames, config.m_stat.m_previewPageOption);
    ShowChoice(this, kMargins, config.GetFrameMargin());

    AddToolTips({IDC_START_WITH_PREVIEW, IDC_START_WITH_SAVED_PREVIEW, IDC_START_WITHOUT_PREVIEW,
                 IDC_FRAMES_DETECT, IDC_FRAMES_KEEP, IDC_FRAMES_CLEAR, IDC_MARGIN_ENLARGE, IDC_MARGIN_KEEP,
                 IDC_MARGIN_SHRINK});
}

void CPreferencePreview::Save()
{
    CConfiguration& config = Config();
    StorePreference(config.m_stat.m_previewPageRadio, GetChoice(this, kAtStart));
    StorePreference(config.m_stat.m_previewPageOption, GetChoice(this, kFrames));
    config.SetFrameMargin(GetChoice(this, kMargins));
}
