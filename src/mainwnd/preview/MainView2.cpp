/*
 * Keeps the child windows of the preview pane in step with the configuration. ShowPictures is the
 * main path: CreatePictures sets m_pictureCount and makes or destroys windows, LayoutPictures
 * rebuilds the grid and the scroll state, and PlaceThumbnails turns those into window positions
 * and m_cells. Hit testing and painting read m_cells, so a layout has to follow a change of count,
 * view or pane size. In the view of the whole preview only slot 0 is used, and GetZoomedImageSize
 * places it.
 */
#include "mainwnd/preview/MainView2.h"

#include "base/AppState.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "mainwnd/MainFrame.h"
#include "mainwnd/MainWindow.h"
#include "ui/Drawing.h"
#include "ui/WindowHelpers.h"

#include <string>

namespace
{
constexpr int kCheckRowPadding = 7;

// The result is capped at kMaxAreas because it bounds loops over arrays of that size. With a
// preview in which nothing was detected, a platen still gives 1, but film gives 0.
int CountPictures(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    if (!stat.m_thumbnailView)
        return 1;
    if (!stat.m_previewDone)
        return 0;
    const std::size_t frames = stat.IsPlaten() ? std::max<std::size_t>(config.m_detectedQuads.size(), 1)
                                               : config.m_detectedFilmQuads.size();
    return static_cast<int>(std::min<std::size_t>(frames, kMaxAreas));
}

int CurrentArea()
{
    return Config().ResolveArea(kCurrentArea);
}

/// The thumbnails run from left to right in any language, while the two buttons change places.
bool LeadsToNext(int buttonId)
{
    // With m_rtl set, IDC_PREVIOUS_THUMBNAIL gives false != true, so that button steps forward.
    return (buttonId == IDC_NEXT_THUMBNAIL) != static_cast<bool>(App().m_rtl);
}

void Place(CWindow window, const CRect& rect)
{
    // Layout runs often with nothing changed, and a window that is already in place is spared the
    // move and its repaint.
    if (window.GetRectInParent() != rect)
        window.MoveWindow(rect);
}
} // namespace

CMainView2::CMainView2() : CAppPage(IDD_MAIN_VIEW)
{
    for (const int id : {IDC_PREVIOUS_THUMBNAIL, IDC_NEXT_THUMBNAIL})
        BindCommand(id, [this, id] { ShowNeighbour(LeadsToNext(id)); });
}

void CMainView2::DoDataExchange()
{
    BindControl(IDC_PREVIOUS_THUMBNAIL, m_previous);
    BindControl(IDC_NEXT_THUMBNAIL, m_next);
}

bool CMainView2::OnInitDialog()
{
    // OnPaint and OnCtlColor hand out these brushes, so they have to exist before the pane first
    // draws.
    CreateBrushes();
    m_previous.SetImages({IDB_PREVIOUS, IDB_PREVIOUS_DISABLED, IDB_PREVIOUS_PRESSED, IDB_PREVIOUS_HOT,
                          IDB_PREVIOUS_FOCUSED, IDB_PREVIOUS_HOT_FOCUSED},
                         ButtonLook::Skinned, ButtonText::Hidden, App().m_rtl);
    m_next.SetImages(
        {IDB_NEXT, IDB_NEXT_DISABLED, IDB_NEXT_PRESSED, IDB_NEXT_HOT, IDB_NEXT_FOCUSED, IDB_NEXT_HOT_FOCUSED},
        ButtonLook::Skinned, ButtonText::Hidden, App().m_rtl);
    AddToolTips({IDC_PREVIOUS_THUMBNAIL, IDC_NEXT_THUMBNAIL});
    return false;
}

int CMainView2::GetToolTipStringId(int controlId) const
{
    // The text follows what the button does, not its id: when mirrored, the two buttons swap their
    // tips.
    return LeadsToNext(controlId) ? IDC_NEXT_THUMBNAIL : IDC_PREVIOUS_THUMBNAIL;
}

void CMainView2::OnSize(UINT, CSize)
{
    LayoutPictures();
}

CPicWnd& CMainView2::GetPicture(int area)
{
    // Outside thumbnail view the area is ignored, since slot 0 holds the whole preview.
    return m_pictures[Config().m_stat.m_thumbnailView ? Config().ResolveArea(area) : 0];
}

void CMainView2::ShowPictures(bool show)
{
    if (!m_hWnd)
        return;
    const bool thumbnails = Config().m_stat.m_thumbnailView;
    // Asked before CreatePictures, which may destroy the very child that has the focus.
    const bool hadFocus = ::IsChild(m_hWnd, ::GetFocus());

    CreatePictures(thumbnails);
    LayoutPictures();
    // Shown only after the layout, so that a thumbnail appears in its new place. The picture of
    // the whole preview skips this loop and is shown by GetZoomedImageSize.
    for (int index = 0; thumbnails && index < m_pictureCount; ++index)
        ShowThumbnail(index, show && BelongsInView(index));

    // The focus is fetched back only if the pane had it and it has since left the pane or sits on
    // a hidden child. Otherwise a refresh would steal it from another part of the window.
    if (const CWindow focus = ::GetFocus();
        hadFocus && !(::IsChild(m_hWnd, focus) && focus.IsWindowVisible()))
        FocusCurrentPicture();
    UpdateWindow();
}

void CMainView2::EnsureThumbnails()
{
    // The style bit speaks for the check box alone, while IsWindowVisible would also be false when
    // just a parent is hidden.
    if (!m_hWnd || !Config().m_stat.m_thumbnailView || (m_checkBoxes[CurrentArea()].GetStyle() & WS_VISIBLE))
        return;
    CreatePictures(true);
    for (int index = 0; index < m_pictureCount; ++index)
        ShowThumbnail(index, false);
    LayoutPictures();
}

void CMainView2::CreatePictures(bool withCheckBoxes)
{
    m_pictureCount = CountPictures(Config());
    // Runs over all the slots, not just the needed ones, to clear what a larger count left behind.
    // When the count falls from 5 to 3, slots 3 and 4 lose their windows and slots 0 to 2 keep
    // theirs.
    for (int index = 0; index < kMaxAreas; ++index)
    {
        const bool needed = index < m_pictureCount;
        if (!needed)
            m_pictures[index].DestroyWindow();
        else if (!m_pictures[index])
            m_pictures[index].Create(this, index);

        // Check boxes also go when the view changes to the whole preview, though picture 0 stays.
        if (!needed || !withCheckBoxes)
            m_checkBoxes[index].DestroyWindow();
        else if (!m_checkBoxes[index])
            CreateCheckBox(index);
    }
}

void CMainView2::CreateCheckBox(int index)
{
    CButton& box = m_checkBoxes[index];
    // The id carries the index, which OnCommand, OnCtlColor and MoveFocusInGrid get back by
    // subtraction. The box starts hidden and without size until ShowThumbnail and PlaceThumbnails
    // deal with it.
    box.CreateEx(0, WC_BUTTONW, WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | BS_AUTOCHECKBOX, {}, this,
                 IDC_FIRST_PICTURE_CHECK + index);
    box.SetFont(GetFont());
    box.SetWindowText(std::to_wstring(index + 1));
}

bool CMainView2::BelongsInView(int index) const
{
    return index < m_pictureCount && (!Config().m_stat.m_singleThumbnail || index == CurrentArea());
}

bool CMainView2::GridScrolls() const
{
    const STAT_BLOCK& stat = Config().m_stat;
    return stat.m_thumbnailView && !stat.m_singleThumbnail && m_pictureCount > kThumbnailsInView;
}

void CMainView2::ShowThumbnail(int index, bool show)
{
    // The configuration holds the truth about the tick, so the box is set from it at each showing.
    // OnCommand carries a click the other way.
    CheckDlgButton(IDC_FIRST_PICTURE_CHECK + index, Config().GetArea(index).m_checked);
    ::ShowControl(m_pictures[index], show);
    ::ShowControl(m_checkBoxes[index], show);
}

void CMainView2::LayoutPictures()
{
    const STAT_BLOCK& stat = Config().m_stat;
    if (stat.m_thumbnailView && m_pictureCount > 0 && App().m_noUI && stat.IsCompactMode())
        MainFrame().CollapsePreviewPane(false);

    // First, since the scroll bar takes its room from the client area.
    UpdateNavigationButtons();
    Invalidate(false);
    for (int index = 0; index < m_pictureCount; ++index)
        m_pictures[index].UpdateImageRect();
    m_pictures[0].UpdateScrollBars({});

    // Cleared before the return below, so that no cells of a former grid are left when the whole
    // preview is shown. The scroll state starts afresh too: a new layout does not keep the old
    // position.
    m_cells = {};
    m_scroll = {};
    if (!stat.m_thumbnailView)
        return;

    const CSize client = GetClientRect().Size();
    // An enlarged thumbnail gets a grid of a single cell, however many pictures there are.
    m_grid = ThumbnailGrid(stat.m_singleThumbnail ? 1 : m_pictureCount, client,
                           MeasureText(this, L"0").cy + kCheckRowPadding, App().m_rtl);
    if (GridScrolls())
    {
        m_scroll = {m_grid.ScrollRange(), client.cy, 0};
        ShowScrollState(this, SB_VERT, m_scroll, true);
    }
    PlaceThumbnails();
}

void CMainView2::PlaceThumbnails()
{
    const int boxWidth = GetEightDialogUnitsWidth(this);
    const auto scrolled = [this](const CRect& rect) { return rect.Offset(0, -m_scroll.position); };
    for (int index = 0; index < m_pictureCount; ++index)
    {
        // A thumbnail that is left out keeps the empty cell set by LayoutPictures, so no point
        // hits it.
        if (!BelongsInView(index))
            continue;
        // With area 4 enlarged, the picture lies in cell 0 of the grid, but its rectangle is still
        // stored in m_cells[4] and its label still reads 5.
        const int cell = Config().m_stat.m_singleThumbnail ? 0 : index;
        const CSize text = MeasureText(this, std::to_wstring(index + 1));
        m_cells[index] = scrolled(m_grid.Cell(cell));
        Place(m_pictures[index], scrolled(m_grid.Picture(cell, m_pictures[index].GetShownImageSize())));
        Place(m_checkBoxes[index],
              scrolled(m_grid.CheckBox(cell, {text.cx + 2 * boxWidth, text.cy}, boxWidth)));
    }
}

ZoomedImageSize CMainView2::GetZoomedImageSize(int percent, int index)
{
    const CConfiguration& config = Config();
    const CPicWnd& picture = GetPicture(index);
    if (!picture)
        return {};
    const CSize image = OrientSize(config.GetArea(index).m_orientation, CRect(config.GetSizeRect()).Size());
    const ZoomedImageSize size =
        LayoutWholeImage(GetClientRect().Size(), image, config.GetPreviewResolution(), percent);

    // Kept for OnPaint, which draws the border around it. That border lies on the pane, outside
    // the picture's own window, hence the Invalidate below.
    m_wholeImageRect = size.picture;
    Place(picture, size.picture);
    ::ShowControl(picture, true);
    Invalidate(false);
    return size;
}

void CMainView2::UpdateNavigationButtons()
{
    if (!m_hWnd)
        return;
    ::ShowScrollBar(m_hWnd, SB_VERT, GridScrolls());

    const STAT_BLOCK& stat = Config().m_stat;
    const bool show =
        stat.HasThumbnails() && stat.m_singleThumbnail && Config().AreaCount() > 1 && !App().m_noUI;
    if (show)
    {
        // The client size is read after the scroll bar has been switched, as the bar changes the
        // width to centre in.
        const auto [previous, next] =
            LayoutNavigationButtons(GetClientRect().Size(), GetBitmapSize(LoadImageBitmap(IDB_PREVIOUS)),
                                    GetBitmapSize(LoadImageBitmap(IDB_NEXT)));
        Place(m_previous, previous);
        Place(m_next, next);
    }
    ::ShowControl(m_previous, show);
    ::ShowControl(m_next, show);
}

void CMainView2::RefreshPicture(int area)
{
    const int index = Config().ResolveArea(area);
    if (Config().m_stat.m_thumbnailView)
    {
        if (!BelongsInView(index))
            return;
        ShowThumbnail(index, true);
        // The card is painted at once, before the picture that lies on it.
        InvalidateRect(m_cells[index], false);
        UpdateWindow();
    }
    GetPicture(index).Invalidate(false);
    GetPicture(index).UpdateWindow();
}

void CMainView2::ApplySingleThumbnailZoom()
{
    Config().SelectArea(CurrentArea());
    ShowPictures();
}

void CMainView2::ShowNeighbour(bool next)
{
    // The arrow keys merely stand for a direction here. The step wraps round: from area 4 of 5,
    // the next one is 0.
    if (const auto area = StepInRing(CurrentArea(), Config().AreaCount(), next ? VK_RIGHT : VK_LEFT))
    {
        Config().SelectArea(*area);
        ShowPictures();
    }
}

bool CMainView2::FocusCurrentPicture()
{
    const CWindow target =
        Config().m_stat.m_thumbnailView ? CWindow(&m_checkBoxes[CurrentArea()]) : CWindow(&m_pictures[0]);
    target.SetFocus();
    return target.IsWindow();
}

bool CMainView2::OnCommand(int id, UINT code)
{
    const int index = id - IDC_FIRST_PICTURE_CHECK;
    // Ids below the first check box give a negative index, and all that is not a click on a
    // present box goes to the base class.
    if (code != BN_CLICKED || index < 0 || index >= m_pictureCount)
        return CAppPage::OnCommand(id, code);
    // BS_AUTOCHECKBOX has already toggled the box when BN_CLICKED arrives, so this reads the new
    // state.
    Config().GetArea(index).m_checked = m_checkBoxes[index].GetCheck();
    return true;
}
