/*
 * Runs the scrolling panel of corrections from one table, in which a row ties a list to its label,
 * its items and the field of the area that it shows. CreateOn has to store the measures before it
 * creates the window, because the dialog's initialisation already fills and lays out the controls
 * with them. After that each refresh tick reads the configuration back into the controls, while
 * the handlers write to it and start the countdown that ends in a reprocessed preview. Tab and the
 * mouse wheel are handled here as well, so that the focus and the scroll position stay together.
 */
#include "mainwnd/pages/PageMain2_Sub.h"

#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "mainwnd/MainPage.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/PreviewCommands.h"
#include "model/Configuration.h"
#include "session/MainWindowSeam.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace
{
/// The texts of the items; the data of each is its index.
constexpr int kSwitchItems[] = {IDS_VALUE_OFF, IDS_VALUE_ON};
// The order is part of the stored value: choosing IDS_LEVEL_MEDIUM yields 2, which the handlers
// cast to the type of the level. Moving an entry would change what a choice sets.
constexpr int kLevelItems[] = {IDS_VALUE_NONE, IDS_LEVEL_LOW, IDS_LEVEL_MEDIUM, IDS_LEVEL_HIGH};

// Makes a plain function out of a pointer to a member, so that fields of different types fit into
// one column of a constexpr table.
template <auto Field>
int ValueOf(const AREA_RECORD& area)
{
    return static_cast<int>(area.*Field);
}

struct ListRow
{
    int listId;
    ControlText label;
    std::span<const int> items; ///< Empty where they depend on the source.
    int (*value)(const AREA_RECORD&);
};

using Area = AREA_RECORD;
// The position of a row is also the position of its list in m_lists. The two dust rows read the
// same field, m_levelB, and their handlers set the same level.
constexpr ListRow kRows[] = {
    {IDC_AUTOMATIC_TONE,
     {IDC_AUTOMATIC_TONE_LABEL, IDS_AUTOMATIC_TONE_LABEL},
     {},
     ValueOf<&Area::m_documentCategory>},
    {IDC_SHOW_THROUGH,
     {IDC_SHOW_THROUGH_LABEL, IDS_SHOW_THROUGH_LABEL},
     kSwitchItems,
     ValueOf<&Area::m_switchB>},
    {IDC_SHARPEN, {IDC_SHARPEN_LABEL, IDS_SHARPEN_LABEL}, kSwitchItems, ValueOf<&Area::m_switchC>},
    {IDC_PRINT_PATTERN,
     {IDC_PRINT_PATTERN_LABEL, IDS_PRINT_PATTERN_LABEL},
     kSwitchItems,
     ValueOf<&Area::m_switchD>},
    {IDC_DUST_SENSOR, {IDC_DUST_SENSOR_LABEL, IDS_DUST_SENSOR_LABEL}, kLevelItems, ValueOf<&Area::m_levelB>},
    {IDC_DUST, {IDC_DUST_LABEL, IDS_DUST_LABEL}, kLevelItems, ValueOf<&Area::m_levelB>},
    {IDC_FADING, {IDC_FADING_LABEL, IDS_FADING_LABEL}, kLevelItems, ValueOf<&Area::m_levelA>},
    {IDC_GRAIN, {IDC_GRAIN_LABEL, IDS_GRAIN_LABEL}, kLevelItems, ValueOf<&Area::m_levelC>},
    {IDC_LIFT_SHADOWS,
     {IDC_LIFT_SHADOWS_LABEL, IDS_LIFT_SHADOWS_LABEL},
     kLevelItems,
     ValueOf<&Area::m_levelD>},
    {IDC_GUTTER_SHADOW,
     {IDC_GUTTER_SHADOW_LABEL, IDS_GUTTER_SHADOW_LABEL},
     kLevelItems,
     ValueOf<&Area::m_gutterShadowLevel>},
    {IDC_FINE_FILM_SCAN,
     {IDC_FINE_FILM_SCAN_LABEL, IDS_FINE_FILM_SCAN_LABEL},
     kSwitchItems,
     ValueOf<&Area::m_switchA>},
};

bool IsTabStop(CWindow control)
{
    return (control.GetStyle() & WS_TABSTOP) && control.IsWindowVisible() && control.IsWindowEnabled();
}

/// Widens a push button to the left, as far as `leftmost`, until its text fits once the panel is widened by
/// `factor`. Its right edge stays in line with the lists, and its row holds nothing else.
void WidenToTheLeft(CWindow button, int leftmost, double factor)
{
    constexpr int kPushButtonPadding = 10;
    // The widening truncates both edges.
    constexpr int kRounding = 1;
    const CRect place = button.GetRectInParent();
    const int needed = MeasureText(button, button.GetWindowText(), DT_SINGLELINE).cx + kPushButtonPadding;
    // If the text needs 150 pixels and the factor is 1.25, the button gets 150 / 1.25 + 1 = 121
    // now, which the widening turns into about 151. A button that is wide enough already is left
    // as it is, never narrowed.
    const int width = static_cast<int>(std::ceil(needed / factor)) + kRounding;
    if (width <= place.Width())
        return;
    button.MoveWindow({std::max<int>(leftmost, place.right - width), place.top, place.right, place.bottom},
                      false);
}
} // namespace

CPageMain2_Sub::CPageMain2_Sub() : CAppPage(IDD_CORRECTION_PANEL)
{
    // A new row needs a list of its own. Without a higher kListCount the build stops here instead
    // of List failing at run time.
    static_assert(std::size(kRows) == kListCount);
    BindHandlers();
}

void CPageMain2_Sub::CreateOn(CWindow page, int comboHeight, double widthFactor)
{
    m_comboHeight = comboHeight;
    m_layout = CDlgLayout(widthFactor);
    // With the ids of an earlier window still in place, LayoutRows would take the rows of the new
    // one for already closed up.
    m_hiddenIds.clear();
    Create(page);
}

CSettingList& CPageMain2_Sub::List(int controlId)
{
    // An id that is not in the table gives the index one past the last list, for which at()
    // throws.
    return m_lists.at(std::ranges::find(kRows, controlId, &ListRow::listId) - std::begin(kRows));
}

void CPageMain2_Sub::DoDataExchange()
{
    for (const ListRow& row : kRows)
        BindControl(row.listId, List(row.listId));
    BindControl(IDC_EXPOSURE_FOLD, m_foldButton);
    BindControl(IDC_EXPOSURE, m_percentEdit);
    BindControl(IDC_EXPOSURE_SPIN, m_percentSpin);
}

bool CPageMain2_Sub::OnInitDialog()
{
    for (const ListRow& row : kRows)
    {
        SetTexts(kNoTitle, {row.label});
        AddToolTips({row.listId});
    }
    SetTexts(kNoTitle, {{IDC_EXPOSURE_HEADING, IDS_EXPOSURE_HEADING},
                        {IDC_EXPOSURE_MANUAL, IDS_EXPOSURE_MANUAL},
                        {IDC_EXPOSURE_FOR_ALL, IDS_EXPOSURE_BUTTON_WIDEST}});
    AddToolTips(
        {IDC_EXPOSURE_FOLD, IDC_EXPOSURE_MANUAL, IDC_EXPOSURE, IDC_EXPOSURE_SPIN, IDC_EXPOSURE_FOR_ALL});
    FillLists();

    constexpr int kLongestPercent = 4;
    m_percentEdit.LimitText(kLongestPercent);
    m_percentEdit.SetInputMode(EDIT_MODE_PERCENT);
    m_percentSpin.SetRange(kMinPercent, kMaxPercent);

    m_scroller.Attach(this, PanelScroller::UnneededBar::Disabled);
    // The panel lies on its place in the page and keeps the page's widening: widening it further for a long
    // text would push the lists past its right edge. The button, which has its row to itself, takes the room
    // that its longest text needs from that row.
    WidenToTheLeft(GetDlgItem(IDC_EXPOSURE_FOR_ALL), GetDlgItem(IDC_EXPOSURE_REMARK).GetRectInParent().left,
                   m_layout.WidthFactor());
    // The lines end as far from the scroll bar as they start from the left edge, rather than under it.
    const LONG clientRight = GetClientRect().right;
    for (const int id : {IDC_EXPOSURE_LINE, IDC_CORRECTIONS_END_LINE})
    {
        const CWindow line = GetDlgItem(id);
        CRect place = line.GetRectInParent();
        // Only ever shortens. A line that starts at 8 in a client area 200 wide ends at 192 at the
        // latest.
        place.right = std::min(place.right, clientRight - place.left);
        line.MoveWindow(place, false);
    }
    // Comes after the moves above, which are in unwidened measures: WidenToTheLeft has already
    // divided by the factor that the layout brings in.
    m_layout.Init(false, this);
    LayoutRows();
    return true;
}

void CPageMain2_Sub::FillLists()
{
    for (const ListRow& row : kRows)
    {
        ListItems items;
        // The data counts up from 0 along with the texts. The row for automatic tone has no texts
        // in the table, so its list stays empty until Refresh fills it.
        for (int data = 0; const int stringId : row.items)
            items.push_back({data++, stringId});

        CSettingList& list = List(row.listId);
        list.m_bold = true;
        list.SetFieldHeight(m_comboHeight);
        list.Fill(std::move(items));
    }
}

void CPageMain2_Sub::Refresh()
{
    // A tick may come before CreateOn has made the window, when there are no controls to address.
    if (!IsWindow())
        return;
    EnableControls();
    // The categories depend on the configuration, so they are filled in anew on each tick, and
    // before RefreshLists, which selects one of them.
    List(IDC_AUTOMATIC_TONE).Fill(FillCategoryList(Config()));
    RefreshLists();
    RefreshExposure();
    LayoutRows();
    // The handlers do not reprocess anything themselves but start this countdown. However many
    // settings change between two ticks, the preview is reprocessed at most once per tick.
    if (m_render.Tick(Config().m_stat.m_currentArea))
        ReprocessPreview();
}

void CPageMain2_Sub::EnableControls()
{
    const CConfiguration& config = Config();
    // The last argument is true for manual exposure. Anything but TRUE counts as manual, here as
    // in OnPercentAutoCheck.
    const CorrectionEnabling enabled = EnabledCorrections(
        config.GetCorrectionContext(), config.m_stat.m_zoomed, config.GetArea().m_percentAuto != TRUE);
    CAppPage::EnableControls({IDC_AUTOMATIC_TONE, IDC_SHOW_THROUGH}, enabled.category);
    CAppPage::EnableControls({IDC_FADING, IDC_GUTTER_SHADOW}, enabled.analysed);
    EnableControl(IDC_LIFT_SHADOWS, enabled.levelD);
    EnableControl(IDC_EXPOSURE_FOR_ALL, enabled.percentGlobal);
    EnableControl(IDC_EXPOSURE_MANUAL, enabled.percentAuto);
    CAppPage::EnableControls({IDC_EXPOSURE, IDC_EXPOSURE_SPIN}, enabled.percent);
    EnableControl(IDC_FINE_FILM_SCAN, enabled.switchA);
}

void CPageMain2_Sub::RefreshLists()
{
    for (const ListRow& row : kRows)
    {
        // Reads whether the list is enabled, so EnableControls must have run in the same refresh.
        CSettingList& list = List(row.listId);
        // The fine film scan is only locked while its list is disabled; the others are not in force.
        const bool inForce = list.IsWindowEnabled() || row.listId == IDC_FINE_FILM_SCAN;
        // A list that is not in force shows the item with data 0, while the area keeps its value:
        // a stored 2 shows as none while the list is disabled and as medium once it is enabled
        // again.
        list.SelectByData(inForce ? row.value(Config().GetArea()) : 0, true);
    }
}

void CPageMain2_Sub::RefreshExposure()
{
    const CConfiguration& config = Config();
    const STAT_BLOCK& stat = config.m_stat;
    const bool global = stat.m_percentGlobal == TRUE;

    // The box stands for manual exposure and the flags for automatic, hence the negation. Which
    // flag counts depends on whether one exposure applies to all frames.
    CheckDlgButton(IDC_EXPOSURE_MANUAL,
                   !(global ? stat.m_percentGlobalAuto : config.GetArea().m_percentAuto));
    // A number that is being typed must not be overwritten by the next tick.
    if (!m_percentEdit.IsBeingEdited())
        SetControlText(IDC_EXPOSURE, FormatPercent(config.GetEffectivePercent()));
    SetControlTextById(IDC_EXPOSURE_REMARK,
                       stat.m_thumbnailView ? IDS_EXPOSURE_OF_FILM_FRAMES : IDS_EXPOSURE_OF_CROP_FRAMES);
    SetControlTextById(IDC_EXPOSURE_FOR_ALL, global ? IDS_EXPOSURE_FOR_EACH : IDS_EXPOSURE_FOR_ALL);
}

void CPageMain2_Sub::LayoutRows()
{
    const bool collapsed = Config().m_stat.m_correctionPanelCollapsed == TRUE;
    m_foldButton.SetImages({.normal = collapsed ? IDB_EXPAND : IDB_COLLAPSE}, ButtonLook::Push,
                           ButtonText::Hidden);

    std::vector<int> hiddenIds = HiddenCorrectionIds(Config().GetCorrectionContext(), collapsed);
    // The fold button has its image by now, so only the moving of rows is skipped when the same
    // ones stay hidden.
    if (hiddenIds == m_hiddenIds)
        return;
    m_hiddenIds = std::move(hiddenIds);
    // The content height is that of the rows left after collapsing, so the scroll range shrinks
    // and grows with them.
    m_scroller.SetContentHeight(m_layout.CollapseHidden(m_hiddenIds, false).Height());

    // Hidden controls keep their places under the rows that closed up; the spin and its buddy are moved
    // clear.
    if (!(m_percentEdit.GetStyle() & WS_VISIBLE))
    {
        constexpr CPoint kOutOfSight{0, -100};
        for (const CWindow control : {CWindow(&m_percentEdit), CWindow(&m_percentSpin)})
            control.MoveWindow({kOutOfSight, control.GetWindowRect().Size()});
    }
}

void CPageMain2_Sub::UpdateScrollBar()
{
    m_scroller.UpdateScrollBar();
}

void CPageMain2_Sub::OnVScroll(UINT code, int position, CWindow sender)
{
    // The spin control reports its steps with the same message.
    if (!sender)
        m_scroller.OnVScroll(code, position);
    Default();
}

void CPageMain2_Sub::OnMouseWheel(int delta, CPoint)
{
    // The dropped-down part of a list is a window of its own, which would stay where it is while
    // the panel scrolls away beneath it. So it is closed first.
    for (const CSettingList& list : m_lists)
    {
        if (list.HasFocus())
            list.SendMessage(CB_SHOWDROPDOWN, FALSE);
    }
    m_scroller.OnMouseWheel(delta);
    Default();
}

bool CPageMain2_Sub::PreTranslateMessage(MSG& msg)
{
    // The mnemonics are the page's.
    if (msg.message == WM_SYSCHAR)
        return false;
    const std::optional<TabKey> tab = AsTabKey(msg);
    if (!tab)
        return CAppPage::PreTranslateMessage(msg);

    // Tab with Ctrl belongs to the main page and is posted on to it. A plain Tab moves within the
    // panel until StepFocus reports that there is no further stop; then the page takes over in the
    // same direction.
    if (tab->withControl)
        MainPage().PostMessage(msg.message, msg.wParam, msg.lParam);
    else if (StepFocus(tab->forward))
        MainPage().m_advancedPage.FocusAfterSubPage(tab->forward);
    else
        m_scroller.ScrollFocusIntoView();
    // The key counts as handled, so that the dialog does not move the focus a second time.
    return true;
}

void CPageMain2_Sub::FocusFromPage(bool forward)
{
    std::vector<CWindow> stops = CollectChildWindows(this);
    std::erase_if(stops, [](CWindow control) { return !IsTabStop(control); });
    // With nothing to stop at, the focus passes through the panel as if it were not there, on to
    // the next control of the page in the same direction.
    if (stops.empty())
    {
        MainPage().m_advancedPage.FocusAfterSubPage(forward);
        return;
    }
    GotoDlgCtrl(forward ? stops.front() : stops.back());
    m_scroller.ScrollFocusIntoView();
}

void CPageMain2_Sub::OnInvalidEntry(int /*kind*/, CWindow control)
{
    // Held until the message is answered, because a message box runs a message loop of its own, in
    // which refresh ticks would go on arriving.
    const RefreshPause pause;
    RefuseEntry(control, GetMessageOwner(), LoadResString(IDS_INVALID_ENTRY), MB_ICONWARNING);
}

int CPageMain2_Sub::GetToolTipStringId(int controlId) const
{
    const bool ofCropFrames = controlId == IDC_EXPOSURE_FOR_ALL && !Config().m_stat.m_thumbnailView;
    return ofCropFrames ? IDS_TIP_EXPOSURE_FOR_ALL_CROP_FRAMES : controlId;
}

CSize CPageMain2_Sub::GetBackgroundOffset() const
{
    // The vertical part follows the scrolling: with the panel scrolled by 30, the offset is 2
    // across and 32 down.
    constexpr int kTabBorder = 2;
    return {kTabBorder, kTabBorder + m_scroller.Position()};
}
