/*
 * Runs the basic page, which leads through a scan in steps and offers image corrections as check
 * boxes. Handlers such as OnSwapAspect write to the shared configuration and only note in
 * m_pendingReprocess that the preview is out of date; Refresh then shows the new state and starts
 * the rendering at its end. Within Refresh the controls are enabled or disabled first, because the
 * correction rows read that state back from their boxes. Rows that do not apply are collapsed, and
 * the remaining height goes to the scroller, whose position also moves the painted background.
 */
#include "mainwnd/pages/PageSimple.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "mainwnd/ModeSwitching.h"
#include "mainwnd/PreviewCommands.h"
#include "mainwnd/pages/StepIndicator.h"
#include "model/Configuration.h"

#include <algorithm>
#include <utility>

namespace
{
/// A check box with the picture of its state beside it.
struct CorrectionRow
{
    int boxId;
    int iconId;
    // Takes precedence over the other two pictures while the box is disabled.
    int disabledImage;
    int offImage;
    int onImage;
    // A plain function pointer, which lets the whole table be a compile-time constant.
    bool (*isOn)(const AREA_RECORD&);
};

// The member is a template argument, so each instance has exactly the signature that a row of the
// table stores. The cast accepts enumerations as well as integers, and zero means off.
template <auto Field>
bool IsSet(const AREA_RECORD& area)
{
    return static_cast<int>(area.*Field) != 0;
}

// A row's index is also the index of its picture in m_correctionIcons, so that container needs at
// least as many elements as there are rows here. The document and photo rows test the same member,
// so any mode but off reads as on in both.
constexpr auto kCorrectionRows = std::to_array<CorrectionRow>({
    {IDC_BASIC_ENHANCE_DOCUMENT, IDC_BASIC_ENHANCE_DOCUMENT_ICON, IDB_ENHANCE_DOCUMENT_DISABLED,
     IDB_ENHANCE_DOCUMENT_OFF, IDB_ENHANCE_DOCUMENT_ON, IsSet<&AREA_RECORD::m_modeE>},
    {IDC_BASIC_DUST, IDC_BASIC_DUST_ICON, IDB_DUST_DISABLED, IDB_DUST_OFF, IDB_DUST_ON,
     IsSet<&AREA_RECORD::m_levelB>},
    {IDC_BASIC_FADING, IDC_BASIC_FADING_ICON, IDB_FADING_DISABLED, IDB_FADING_OFF, IDB_FADING_ON,
     IsSet<&AREA_RECORD::m_levelA>},
    {IDC_BASIC_LIFT_SHADOWS, IDC_BASIC_LIFT_SHADOWS_ICON, IDB_BACKLIGHT_DISABLED, IDB_BACKLIGHT_OFF,
     IDB_BACKLIGHT_ON, IsSet<&AREA_RECORD::m_levelD>},
    {IDC_BASIC_GUTTER_SHADOW, IDC_BASIC_GUTTER_SHADOW_ICON, IDB_GUTTER_SHADOW_DISABLED, IDB_GUTTER_SHADOW_OFF,
     IDB_GUTTER_SHADOW_ON, IsSet<&AREA_RECORD::m_gutterShadowLevel>},
    {IDC_BASIC_ENHANCE_PHOTO, IDC_BASIC_ENHANCE_PHOTO_ICON, IDB_ENHANCE_PHOTO_DISABLED, IDB_ENHANCE_PHOTO_OFF,
     IDB_ENHANCE_PHOTO_ON, IsSet<&AREA_RECORD::m_modeE>},
});

// A box has two states where the setting has levels. Another nonzero level that is stored still
// shows as a tick, but clearing the box and ticking it again leaves Medium.
CorrectionLevel LevelOf(bool checked)
{
    return checked ? CorrectionLevel::Medium : CorrectionLevel::None;
}

// This handler and the next write the same setting, so ticking one replaces the mode of the other,
// and clearing either one switches the mode off.
void OnModeECheck1(bool checked)
{
    Config().SetModeE(checked ? EnhanceMode::Photo : EnhanceMode::Off);
}

void OnModeECheck2(bool checked)
{
    Config().SetModeE(checked ? EnhanceMode::Document : EnhanceMode::Off);
}

void OnLevelACheck(bool checked)
{
    Config().SetLevelA(LevelOf(checked));
}

void OnLevelBCheck(bool checked)
{
    Config().SetLevelB(LevelOf(checked));
}

void OnLevelDCheck(bool checked)
{
    Config().SetLevelD(LevelOf(checked));
}
} // namespace

CPageSimple::CPageSimple() : CSettingsPage(IDD_PAGE_BASIC)
{
    BindCommand(IDC_BASIC_SOURCE, CBN_SELCHANGE, [this] { OnSourceChange(m_source); });
    BindPreviewButton(IDC_BASIC_PREVIEW);
    BindCommand(IDC_BASIC_DESTINATION, CBN_SELCHANGE, &CPageSimple::OnDestinationChange);
    BindCommand(IDC_BASIC_OUTPUT_SIZE, CBN_SELCHANGE, &CPageSimple::OnOutputSizeChange);
    BindCommand(IDC_BASIC_SWAP_ASPECT, &CPageSimple::OnSwapAspect);
    BindCorrectionBoxes();
    BindCommand(IDC_BASIC_COLOR_PATTERN, &CPageSimple::OnColorPattern);
    BindScanButton(IDC_BASIC_SCAN);
    // Every move of the focus within the page comes this way: Tab, and the focus coming in from the panel.
    BindMessage(WM_NEXTDLGCTL, [this](WPARAM, LPARAM) {
        // The default handling is what moves the focus, so it has to run before the scroller looks
        // for the focused control. Its result is passed on unchanged.
        const LRESULT result = Default();
        m_scroller.ScrollFocusIntoView();
        return result;
    });
}

void CPageSimple::BindCorrectionBoxes()
{
    // The id and the setter are captured by value, because the stored handler outlives this call.
    const auto bindBox = [this](int id, void (*set)(bool)) {
        BindCommand(id, [this, id, set] {
            set(IsDlgButtonChecked(id));
            // Set after the new value is stored. The rendering waits for the next Refresh, so
            // several changes before it lead to one rendering.
            m_pendingReprocess = true;
        });
    };
    bindBox(IDC_BASIC_ENHANCE_PHOTO, OnModeECheck1);
    bindBox(IDC_BASIC_ENHANCE_DOCUMENT, OnModeECheck2);
    bindBox(IDC_BASIC_FADING, OnLevelACheck);
    bindBox(IDC_BASIC_DUST, OnLevelBCheck);
    bindBox(IDC_BASIC_LIFT_SHADOWS, OnLevelDCheck);
    // Bound apart from the others, because its handler must not set the flag for a pending
    // rendering.
    BindCommand(IDC_BASIC_GUTTER_SHADOW, &CPageSimple::OnGutterShadowCheck);
}

void CPageSimple::DoDataExchange()
{
    BindControl(IDC_BASIC_SOURCE, m_source);
    BindControl(IDC_BASIC_DESTINATION, m_destination);
    BindControl(IDC_BASIC_OUTPUT_SIZE, m_outputSize);
    BindControl(IDC_BASIC_PREVIEW, m_preview);
    BindControl(IDC_BASIC_SWAP_ASPECT, m_swapAspect);
    BindControl(IDC_BASIC_COLOR_PATTERN, m_colorPattern);
    BindControl(IDC_BASIC_SCAN, m_scan);
    BindControl(IDC_BASIC_FRAMES_ICON, m_framesIcon);
    // Binds the pictures in table order, which UpdateCorrectionRows relies on when it looks them
    // up by index.
    for (size_t row = 0; row < kCorrectionRows.size(); ++row)
        BindControl(kCorrectionRows[row].iconId, m_correctionIcons.at(row));
}

bool CPageSimple::OnInitDialog()
{
    SetPageTexts();
    MakeBold({IDC_BASIC_SOURCE_STEP, IDC_BASIC_PREVIEW_STEP, IDC_BASIC_DESTINATION_STEP,
              IDC_BASIC_OUTPUT_SIZE_STEP, IDC_BASIC_FRAMES_STEP, IDC_BASIC_CORRECTIONS_STEP,
              IDC_BASIC_SCAN_STEP});
    SetPreviewSkin(m_preview);
    SetScanSkin(m_scan);
    SetButtonIcon(m_swapAspect, IDB_SWAP_ASPECT);
    m_colorPattern.SetImages({.normal = IDB_COLOR_PATTERN}, ButtonLook::Push, ButtonText::Shown);
    m_framesIcon.SetImage(IDB_ADJUST_FRAMES, ImageMode::Scaled);

    AddToolTips({IDC_BASIC_SOURCE, IDC_BASIC_PREVIEW, IDC_BASIC_DESTINATION, IDC_BASIC_OUTPUT_SIZE,
                 IDC_BASIC_SWAP_ASPECT, IDC_BASIC_ENHANCE_DOCUMENT, IDC_BASIC_DUST, IDC_BASIC_FADING,
                 IDC_BASIC_LIFT_SHADOWS, IDC_BASIC_GUTTER_SHADOW, IDC_BASIC_ENHANCE_PHOTO,
                 IDC_BASIC_COLOR_PATTERN, IDC_BASIC_SCAN});
    m_scroller.Attach(m_hWnd, PanelScroller::UnneededBar::Hidden);
    m_layout.Init(true, m_hWnd);
    // The layout starts with nothing hidden, so the remembered list has to be empty as well. The
    // first LayoutRows then always finds a difference, since BasicHiddenIds returns at least the
    // photo row.
    m_hiddenIds.clear();
    // By the dialog convention, false keeps the system from giving the focus to the first control.
    return false;
}

void CPageSimple::SetPageTexts() const
{
    // Decides between the two labels of the dust correction; the other texts are the same for all
    // devices.
    const bool sensor = Config().m_deviceInfo.HasInfrared();
    SetTexts(kNoTitle, {{IDC_BASIC_SOURCE_STEP, IDS_STEP_SOURCE},
                        {IDC_BASIC_PREVIEW_STEP, IDS_STEP_PREVIEW},
                        {IDC_BASIC_PREVIEW, IDS_BASIC_PREVIEW},
                        {IDC_BASIC_DESTINATION_STEP, IDS_STEP_DESTINATION},
                        {IDC_BASIC_OUTPUT_SIZE_STEP, IDS_STEP_OUTPUT_SIZE},
                        {IDC_BASIC_SWAP_ASPECT_LABEL, IDS_BASIC_SWAP_ASPECT},
                        {IDC_BASIC_FRAMES_STEP, IDS_STEP_FRAMES},
                        {IDC_BASIC_CORRECTIONS_STEP, IDS_STEP_CORRECTIONS},
                        {IDC_BASIC_ENHANCE_DOCUMENT, IDS_BASIC_ENHANCE_DOCUMENT},
                        {IDC_BASIC_DUST, sensor ? IDS_BASIC_DUST_SENSOR : IDS_BASIC_DUST},
                        {IDC_BASIC_FADING, IDS_BASIC_FADING},
                        {IDC_BASIC_LIFT_SHADOWS, IDS_BASIC_LIFT_SHADOWS},
                        {IDC_BASIC_GUTTER_SHADOW, IDS_BASIC_GUTTER_SHADOW},
                        {IDC_BASIC_ENHANCE_PHOTO, IDS_BASIC_ENHANCE_PHOTO},
                        {IDC_BASIC_COLOR_PATTERN, IDS_BASIC_COLOR_PATTERN},
                        {IDC_BASIC_SCAN_STEP, IDS_STEP_SCAN},
                        {IDC_BASIC_SCAN, IDS_BASIC_SCAN}});
}

int CPageSimple::GetToolTipStringId(int controlId) const
{
    const DEVICE_INFO& device = Config().m_deviceInfo;
    // The tool tip strings carry the ids of their controls, so returning the id unchanged picks
    // the usual text. The exception is the dust correction on a device that scans film but has no
    // infrared channel.
    const bool withoutSensor = controlId == IDC_BASIC_DUST && device.HasFilmUnit() && !device.HasInfrared();
    return withoutSensor ? IDS_TIP_DUST_WITHOUT_SENSOR : controlId;
}

void CPageSimple::Refresh()
{
    const CConfiguration& config = Config();
    const CAreaSetting& area = config.GetArea();
    // One view serves both the disabling and the layout, so the two cannot go by different states.
    const PageView view = GetPageView(config);

    EnableControlsExcept(BasicDisabledIds(view));
    UpdateCorrectionRows();
    m_source.Show(FillSourcePresetList(config), config.GetSourceId());
    m_destination.Show(FillDestinationList(config), static_cast<int>(area.m_destination));
    m_outputSize.Show(FillBasicOutputSizeList(config), area.m_outputSizeId);
    LayoutRows(view);

    // The flag is cleared before the call, so a refresh that the rendering brings about does not
    // start another one.
    if (std::exchange(m_pendingReprocess, false))
        ReprocessPreview();
}

/// A correction that cannot be used shows as off, whatever is stored.
void CPageSimple::UpdateCorrectionRows()
{
    for (size_t index = 0; index < kCorrectionRows.size(); ++index)
    {
        const CorrectionRow& row = kCorrectionRows[index];
        const bool enabled = GetDlgItem(row.boxId).IsWindowEnabled();
        const bool on = row.isOn(Config().GetArea());
        const int image = on ? row.onImage : row.offImage;
        // Setting the check from code sends no click notification, so a stored correction survives
        // while its box is disabled and shows again once the box is enabled.
        CheckDlgButton(row.boxId, enabled && on);
        m_correctionIcons.at(index).SetImage(enabled ? image : row.disabledImage, ImageMode::Scaled);
    }
}

void CPageSimple::LayoutRows(const PageView& view)
{
    std::vector<int> hiddenIds = BasicHiddenIds(view);
    // Refreshes are more frequent than changes of the rows. Without this test each one would move
    // the controls and set the scroll height again.
    if (hiddenIds == m_hiddenIds)
        return;
    m_hiddenIds = std::move(hiddenIds);
    // The height left after closing the gaps is what the scroller can move through.
    m_scroller.SetContentHeight(m_layout.CollapseHidden(m_hiddenIds, false).Height());
    // The step markers are painted by OnPaint and are not controls, so they do not move along with
    // the rows and have to be drawn again.
    InvalidateRect(GetStepIndicatorRect(this, IDC_BASIC_SOURCE_STEP), false);
}

void CPageSimple::OnSize(UINT type, CSize client)
{
    // The base class handles the new size first; the scroll bar is then adjusted to the height
    // that is now visible.
    CSettingsPage::OnSize(type, client);
    m_scroller.UpdateScrollBar();
}

// The sender is null for the window's own scroll bar. A message from a child control's bar gets
// only the default handling.
void CPageSimple::OnVScroll(UINT code, int position, CWindow sender)
{
    // Only the page's own bar scrolls it.
    if (!sender)
        m_scroller.OnVScroll(code, position);
    Default();
}

void CPageSimple::OnMouseWheel(int delta, CPoint)
{
    m_scroller.OnMouseWheel(delta);
}

/// The background moves with the steps as they scroll.
CSize CPageSimple::GetBackgroundOffset() const
{
    // Only the vertical part follows the scroller, because the page does not scroll sideways.
    return {0, m_scroller.Position()};
}

void CPageSimple::OnPaint()
{
    const CPaintDC dc(m_hWnd);
    // The feeder has no preview, so scanning is its second step.
    PaintSteps(this, dc,
               {{IDC_BASIC_SOURCE_STEP, IDB_STEP_1},
                {IDC_BASIC_PREVIEW_STEP, IDB_STEP_2},
                {IDC_BASIC_DESTINATION_STEP, IDB_STEP_DOT},
                {IDC_BASIC_OUTPUT_SIZE_STEP, IDB_STEP_DOT},
                {IDC_BASIC_FRAMES_STEP, IDB_STEP_DOT},
                {IDC_BASIC_CORRECTIONS_STEP, IDB_STEP_DOT},
                {IDC_BASIC_SCAN_STEP, Config().m_stat.IsFeeder() ? IDB_STEP_2 : IDB_STEP_3}});
}

void CPageSimple::OnDestinationChange()
{
    CConfiguration& config = Config();
    const auto destination = static_cast<Destination>(m_destination.TakeSelection());
    // One selected area with another destination is enough. With one area set to Print and one to
    // Display, choosing either goes on; if all selected areas already have the chosen one, their
    // size and resolution are kept.
    const bool newToAnArea = std::ranges::any_of(config.Areas(), [&](const CAreaSetting& area) {
        return area.m_selected && area.m_destination != destination;
    });
    if (m_destination.GetCurSel() < 0 || !newToAnArea)
        return;

    config.SetDestination(destination);
    // The stored size was picked for the old destination, so it falls back to the free size, and
    // the resolution to its default.
    config.SetOutputSize(IDS_SIZE_FREE);
    config.SetResolution(kDefaultResolution);
    m_pendingReprocess = true;
}

void CPageSimple::OnOutputSizeChange()
{
    const std::optional<int> sizeId = TakeOutputSize(m_outputSize, ModalDialog::OutputSettingsBasic);
    if (!sizeId)
        return;

    // The list offered the sizes of the current area's destination, which the other areas may not share.
    CConfiguration& config = Config();
    // Has to come before the size is set, so that the size meets areas whose destination it fits.
    // A single area has no others to be brought in line.
    if (config.AreaCount() > 1)
        config.SetDestination(config.GetArea().m_destination);
    SetOutputSizeOrWarn(*sizeId);
    // Every choice resets the resolution here, whereas the advanced page does so only when the
    // unit changes.
    config.SetResolution(kDefaultResolution);
    m_pendingReprocess = true;
}

void CPageSimple::OnSwapAspect()
{
    // The advanced page renders at once after the same call; here that is left to Refresh.
    Config().SwapAspect();
    m_pendingReprocess = true;
}

/// This correction renders the preview by itself.
void CPageSimple::OnGutterShadowCheck()
{
    // The flag for a pending rendering stays untouched, since setting it would render the preview
    // a second time.
    SetGutterShadowCorrection(LevelOf(IsDlgButtonChecked(IDC_BASIC_GUTTER_SHADOW)));
}

void CPageSimple::OnColorPattern()
{
    // Only OK counts as a change; after any other result the preview is still up to date.
    if (ShowModalDialog(this, nullptr, ModalDialog::ColorPattern) == IDOK)
        m_pendingReprocess = true;
}
