/*
 * Builds the advanced page, keeps it in step with the configuration and closes its rows up around
 * the embedded correction panel. The page's own controls are set up first and the panel is added
 * by CreateSubPage, so a resize lays the rows out only once the panel exists. Refresh derives one
 * PageView from the configuration and lets it decide which rows are hidden and which controls are
 * disabled, then passes the tick on to the panel. Focus enters and leaves the panel through its
 * placeholder frame, which stands for the whole panel in the page's tab order.
 */
#include "mainwnd/pages/PageMain.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "mainwnd/PreviewCommands.h"
#include "mainwnd/pages/ToneButtons.h"
#include "model/Configuration.h"
#include "ui/Theme.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <utility>

namespace
{
/// Shows its picture when the language has no text for it.
struct SizeLabel
{
    int id;
    int imageId;
};

// Paired by index with m_sizeLabels, which holds five controls. A sixth row here would make at()
// throw while the controls are bound, unless that array grows too.
constexpr auto kSizeLabels = std::to_array<SizeLabel>({
    {IDC_FRAME_WIDTH_LABEL, IDB_WIDTH},
    {IDC_FRAME_HEIGHT_LABEL, IDB_HEIGHT},
    {IDC_OUTPUT_WIDTH_LABEL, IDB_WIDTH},
    {IDC_OUTPUT_BY, IDB_SIZE_BY},
    {IDC_OUTPUT_HEIGHT_LABEL, IDB_HEIGHT},
});

constexpr COLORREF kOverLimitColor = RGB(255, 0, 0);
// Vertical dialog units are eighths of the font's character height: with characters 16 pixels
// high, 3 units give 3 * 16 / 8 = 6 pixels.
constexpr CSize kBottomMarginUnits{0, 3};
} // namespace

CPageMain::CPageMain() : CSettingsPage(IDD_PAGE_ADVANCED)
{
    m_highlightBoldLabels = false;
    BindPageCommands();
    BindToneButtons();
    BindFields();
}

void CPageMain::DoDataExchange()
{
    // The pairs hold references, so that the members themselves are bound to the controls and not
    // copies of them.
    const std::initializer_list<std::pair<int, CWnd&>> controls{
        {IDC_FAVORITE_CHOICE, m_favorite},
        {IDC_SOURCE, m_source},
        {IDC_PAPER_SIZE, m_paperSize},
        {IDC_DOCUMENT_SIZE, m_documentSize},
        {IDC_ORIENTATION_ICON, m_orientationIcon},
        {IDC_COLOR_MODE, m_colorMode},
        {IDC_FRAME_WIDTH, m_frameWidth},
        {IDC_KEEP_ASPECT, m_keepAspect},
        {IDC_FRAME_HEIGHT, m_frameHeight},
        {IDC_UNIT, m_unit},
        {IDC_RESOLUTION, m_resolution},
        {IDC_OUTPUT_SIZE, m_outputSize},
        {IDC_OUTPUT_WIDTH, m_outputWidth},
        {IDC_OUTPUT_HEIGHT, m_outputHeight},
        {IDC_SCALE, m_scale},
        {IDC_SCALE_SPIN, m_scaleSpin},
        {IDC_SWAP_ASPECT, m_swapAspect},
        {IDC_TONE_FAVORITE_CHOICE, m_toneFavorite},
        {IDC_ADVANCED_PREVIEW, m_preview},
        {IDC_ADVANCED_SCAN, m_scan},
    };
    for (const auto& [id, control] : controls)
        BindControl(id, control);
    // Entry n of m_toneButtons belongs to entry n of kToneButtons. The icons and the closing of
    // gaps rely on the same index.
    for (size_t n = 0; n < kToneButtons.size(); ++n)
        BindControl(kToneButtons[n].id, m_toneButtons[n]);
    for (size_t n = 0; n < kSizeLabels.size(); ++n)
        BindControl(kSizeLabels[n].id, m_sizeLabels.at(n));
}

bool CPageMain::OnInitDialog()
{
    // The texts must come before the images, because a size label gets its picture only if its
    // text is empty by then.
    SetPageTexts();
    SetPageImages();
    InitFields();
    // Its separators need a little more room than plain items.
    m_outputSize.SendMessage(CB_SETITEMHEIGHT, 0, m_colorMode.SendMessage(CB_GETITEMHEIGHT, 0) + 1);
    m_layout.Init(true, m_hWnd);
    // Ids left over from an earlier window could equal the new set, and LayoutRows would then take
    // the new window for one already laid out.
    m_hiddenIds.clear();
    AddPageToolTips();
    return false;
}

void CPageMain::SetPageTexts()
{
    SetTexts(kNoTitle, {{IDC_FAVORITE_LABEL, IDS_FAVORITE_LABEL},
                        {IDC_INPUT_GROUP, IDS_INPUT_GROUP},
                        {IDC_SOURCE_LABEL, IDS_SOURCE_LABEL},
                        {IDC_PAPER_SIZE_LABEL, IDS_PAPER_SIZE_LABEL},
                        {IDC_DOCUMENT_SIZE_LABEL, IDS_DETECTED_HOLDER_LABEL},
                        {IDC_ORIENTATION_LABEL, IDS_ORIENTATION_LABEL},
                        {IDC_OPEN_SIDE, IDS_BUTTON_OPEN_SIDE},
                        {IDC_COLOR_MODE_LABEL, IDS_COLOR_MODE_LABEL},
                        {IDC_FRAME_WIDTH_LABEL, IDS_FRAME_WIDTH_LABEL},
                        {IDC_FRAME_HEIGHT_LABEL, IDS_FRAME_HEIGHT_LABEL},
                        {IDC_OUTPUT_GROUP, IDS_OUTPUT_GROUP},
                        {IDC_RESOLUTION_LABEL, IDS_RESOLUTION_LABEL},
                        {IDC_RESOLUTION_UNIT, IDS_RESOLUTION_UNIT},
                        {IDC_OUTPUT_SIZE_LABEL, IDS_OUTPUT_SIZE_LABEL},
                        {IDC_OUTPUT_WIDTH_LABEL, IDS_OUTPUT_WIDTH_LABEL},
                        {IDC_OUTPUT_HEIGHT_LABEL, IDS_OUTPUT_HEIGHT_LABEL},
                        {IDC_DATA_SIZE_LABEL, IDS_DATA_SIZE_LABEL},
                        {IDC_CORRECTIONS_HEADING, IDS_CORRECTIONS_HEADING},
                        {IDC_RESET_TONES, IDS_BUTTON_RESET_TONES},
                        {IDC_ADVANCED_ZOOM, IDS_BUTTON_ZOOM},
                        {IDC_ADVANCED_PREVIEW, IDS_BUTTON_PREVIEW},
                        {IDC_ADVANCED_SCAN, IDS_BUTTON_SCAN}});
    MakeBold({IDC_FAVORITE_LABEL, IDC_INPUT_GROUP, IDC_OUTPUT_GROUP, IDC_CORRECTIONS_HEADING});
}

void CPageMain::SetPageImages()
{
    SetPreviewSkin(m_preview);
    SetScanSkin(m_scan);
    SetButtonIcon(m_swapAspect, IDB_SWAP_ASPECT);
    for (size_t n = 0; n < kToneButtons.size(); ++n)
        SetButtonIcon(m_toneButtons[n], kToneButtons[n].imageId);
    for (size_t n = 0; n < kSizeLabels.size(); ++n)
    {
        if (CCustomStatic& label = m_sizeLabels.at(n); label.GetWindowText().empty())
            label.SetImage(kSizeLabels[n].imageId, ImageMode::Scaled);
    }
}

void CPageMain::AddPageToolTips()
{
    AddToolTips({IDC_FAVORITE_CHOICE, IDC_SOURCE, IDC_PAPER_SIZE, IDC_DOCUMENT_SIZE, IDC_OPEN_SIDE,
                 IDC_COLOR_MODE, IDC_FRAME_WIDTH, IDC_KEEP_ASPECT, IDC_FRAME_HEIGHT, IDC_UNIT});
    AddToolTips({IDC_RESOLUTION, IDC_OUTPUT_SIZE, IDC_OUTPUT_WIDTH, IDC_OUTPUT_HEIGHT, IDC_SCALE,
                 IDC_SCALE_SPIN, IDC_SWAP_ASPECT});
    AddToolTips({IDC_CORRECTIONS_HEADING, IDC_TONE_FAVORITE_CHOICE, IDC_RESET_TONES, IDC_ADVANCED_ZOOM,
                 IDC_ADVANCED_PREVIEW, IDC_ADVANCED_SCAN});
    for (const ToneButton& button : kToneButtons)
        AddToolTips({button.id});
}

// By default a control's tip has the same number as the control. Only controls whose meaning
// changes with the source, the colour mode or the zoom are given another string.
int CPageMain::GetToolTipStringId(int controlId) const
{
    const STAT_BLOCK& stat = Config().m_stat;
    const bool blackAndWhite = Config().GetArea().IsBlackAndWhite();
    switch (controlId)
    {
    case IDC_OPEN_SIDE:
        return stat.IsTwoSided() ? controlId : IDS_TIP_ORIENTATION;
    case IDC_RESOLUTION:
        return stat.IsFeeder() ? IDS_TIP_FEEDER_RESOLUTION : controlId;
    case IDC_TONE_FAVORITE_CHOICE:
        return blackAndWhite ? IDS_TIP_THRESHOLD_FAVORITE : controlId;
    case IDC_RESET_TONES:
        return blackAndWhite ? IDS_TIP_RESET_THRESHOLD : controlId;
    case IDC_ADVANCED_ZOOM:
        // Asked before the view, because a zoomed preview makes the button lead back out, whether
        // thumbnails are shown or not.
        if (IsZoomedIn())
            return IDS_TIP_ZOOM_OUT;
        return stat.m_thumbnailView ? IDS_TIP_ZOOM_THUMBNAIL : IDS_TIP_ZOOM_FRAME;
    default:
        return controlId;
    }
}

bool CPageMain::RelayResolutionToolTip(const MSG& msg) const
{
    // The first test keeps a message without a window from matching while the edit box has no
    // handle either: two nulls would compare equal.
    return msg.hwnd && msg.hwnd == m_resolutionEdit.m_hWnd;
}

void CPageMain::CreateSubPage(double widthFactor)
{
    // The page is scaled first, because the panel is then created with the page's WidthFactor()
    // and the field height of its lists, so that both line up.
    ScaleWidth(widthFactor);
    if (m_background)
        m_subPage.SetBackground(*m_background);
    m_subPage.CreateOn(this, m_colorMode.GetFieldHeight(), WidthFactor());
    m_subPage.ShowWindow(SW_SHOWNA);
    // Forced, because an empty set of hidden rows would equal the cleared m_hiddenIds, and an
    // unforced call would return without putting the panel in its place.
    LayoutRows(GetPageView(Config()), true);
}

void CPageMain::Refresh()
{
    const PageView view = GetPageView(Config());
    RefreshLists();
    RefreshSizeFields(false);
    m_orientationIcon.SetImage(Config().GetArea().IsQuarterTurned() ? IDB_ORIENTATION_LANDSCAPE
                                                                    : IDB_ORIENTATION_PORTRAIT,
                               ImageMode::Scaled);
    SetControlTextById(IDC_DOCUMENT_SIZE_LABEL,
                       view.thumbnails ? IDS_DETECTED_HOLDER_LABEL : IDS_HOLDER_LABEL);
    SetControlTextById(IDC_ADVANCED_ZOOM, IsZoomedIn() ? IDS_BUTTON_ZOOM_OUT : IDS_BUTTON_ZOOM_IN);
    LayoutRows(view);
    EnableControlsExcept(AdvancedDisabledIds(view));
    m_subPage.Refresh();

    // A control that was disabled may have passed the focus to the frame.
    if (GetDlgItem(IDC_CORRECTIONS_FRAME).HasFocus())
        m_subPage.FocusFromPage(true);
}

void CPageMain::RefreshLists()
{
    CConfiguration& config = Config();
    const STAT_BLOCK& stat = config.m_stat;
    const CAreaSetting& area = config.GetArea();

    m_favorite.Show(FillFavoriteList(config), stat.m_selectedFavoriteId);
    m_source.Show(FillSourceList(config), config.GetSourceId());
    m_paperSize.Show(FillPaperSizeList(config), stat.m_paperSizeId);
    // With thumbnails the size that was detected is shown, otherwise the one that is set. Refresh
    // changes the label of the list by the same condition.
    m_documentSize.Show(FillDocumentSizeList(config),
                        stat.m_thumbnailView ? config.m_detectedSizeId : stat.m_documentSizeId);
    m_colorMode.Show(FillColorModeList(config), config.GetColorModeId());
    m_unit.Show(FillUnitList(), area.m_unit);
    // Filled without a selection, unlike the others: this list has an edit box, m_resolutionEdit,
    // for its value.
    m_resolution.Fill(FillResolutionList(config));
    m_outputSize.Show(FillOutputSizeList(config), area.m_outputSizeId);
    m_toneFavorite.Show(FillToneFavoriteList(config), stat.m_selectedToneFavoriteId);
}

void CPageMain::OnSize(UINT type, CSize client)
{
    CSettingsPage::OnSize(type, client);
    // Sizes can arrive while the page is still being created, before there is a panel to place.
    // Later the layout is forced, since a new height matters even if the same rows stay hidden.
    if (m_subPage)
        LayoutRows(GetPageView(Config()), true);
}

void CPageMain::LayoutRows(const PageView& view, bool force)
{
    // Refresh calls this again and again, so an unchanged set of hidden rows ends here, without
    // moving or repainting anything.
    std::vector<int> hiddenIds = AdvancedHiddenIds(view);
    if (!force && hiddenIds == m_hiddenIds)
        return;
    m_hiddenIds = std::move(hiddenIds);

    const int height = GetClientRect().Height() - FromDialogUnits(this, kBottomMarginUnits).cy;
    // The rows close up first. The tone buttons and the panel come after, because both are placed
    // from where the controls and the frame then stand.
    m_layout.CollapseHidden(m_hiddenIds, false, height);
    ArrangeToneButtons();
    PlaceSubPage();
    // Group boxes and the frame do not paint their insides, so what has moved there must be erased.
    if (IsWindowVisible())
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

/// Closes the gaps: the buttons that are shown take the places of the first ones.
void CPageMain::ArrangeToneButtons()
{
    const std::vector<LAYOUT_ITEM>& items = m_layout.ReferenceItems();
    // Counts the shown buttons only. If the second button is hidden, the third finds used == 1 and
    // takes the left edge of the second, the fourth that of the third. The edges come from the
    // layout's reference items, not from the neighbours, which may have moved already in this
    // loop.
    size_t used = 0;
    for (const CCustomButton& button : m_toneButtons)
    {
        // The style is tested, not IsWindowVisible, which is false for every control as long as
        // the page itself is hidden.
        if (!(button.GetStyle() & WS_VISIBLE))
            continue;
        const auto slot = std::ranges::find(items, kToneButtons[used++].id, &LAYOUT_ITEM::id);
        const CRect place = button.GetRectInParent();
        if (slot != items.end())
            button.MoveWindow(place.Offset(slot->rect.left - place.left, 0), false);
    }
}

void CPageMain::PlaceSubPage()
{
    // One pixel inside the frame on each side, so that its border stays uncovered: a frame of 300
    // by 200 holds a panel of 298 by 198. The scroll bar follows, as it depends on the new height.
    m_subPage.MoveWindow(GetDlgItem(IDC_CORRECTIONS_FRAME).GetRectInParent().Inflated(-1, -1), false);
    m_subPage.UpdateScrollBar();
}

HBRUSH CPageMain::OnCtlColor(HDC dc, CWindow control, UINT message)
{
    // The base class goes first, so that the text colours set below are the last ones put into the
    // device context.
    const HBRUSH brush = CSettingsPage::OnCtlColor(dc, control, message);
    const int id = control.GetDlgCtrlID();
    if (id == IDC_DATA_SIZE && m_dataSizeOverLimit)
        ::SetTextColor(dc, kOverLimitColor);
    else if (id == IDC_CORRECTIONS_HEADING)
        ::SetTextColor(dc, GetGroupBoxTextColor(this));
    return brush;
}

bool CPageMain::OnTabKey(TabKey key)
{
    // The base class moves the focus. If it lands on the frame, the focus goes on into the panel,
    // to the first stop there when moving forward and to the last when moving back.
    CSettingsPage::OnTabKey(key);
    if (GetDlgItem(IDC_CORRECTIONS_FRAME).HasFocus())
        m_subPage.FocusFromPage(key.forward);
    return true;
}

void CPageMain::FocusAfterSubPage(bool forward)
{
    const CWindow frame = GetDlgItem(IDC_CORRECTIONS_FRAME);
    // The last argument asks for the previous control, hence the negation. The search wraps round,
    // so after the last control it finds the first again; the comparison of the order tells such a
    // wrap from a real neighbour, and then the focus leaves the page.
    const CWindow next = ::GetNextDlgTabItem(m_hWnd, frame, !forward);
    if (CompareControlOrder(next, CollectChildIds(this), frame, forward))
        LeavePage(forward);
    else
        GotoDlgCtrl(next);
}
