// The preview pane: one picture of the whole preview, or a grid of thumbnails with their check boxes.
#pragma once

#include "mainwnd/preview/PaneLayout.h"
#include "mainwnd/preview/PicWnd.h"
#include "model/Configuration.h"
#include "platform/Controls.h"
#include "ui/AppPage.h"
#include "ui/controls/CustomButton.h"

#include <array>
#include <optional>

class CMainView2 : public CAppPage
{
public:
    CMainView2();

    /// Brings the pictures in line with the present view, preview and areas. Only thumbnails can be hidden.
    /// A picture that is still needed keeps its window, and with it the focus and a drag.
    void ShowPictures(bool show = true);
    /// In thumbnail view, when the current area's check box is missing or hidden: creates and lays out the
    /// thumbnails, hidden until RefreshPicture shows each.
    void EnsureThumbnails();
    /// That area's picture in thumbnail view, else the only one. It may have no window.
    CPicWnd& GetPicture(int area = kCurrentArea);
    /// Shows the area's picture as it now is, at once.
    void RefreshPicture(int area);
    void UpdateNavigationButtons();
    /// After STAT_BLOCK::m_singleThumbnail or the current area has changed.
    void ApplySingleThumbnailZoom();
    /// In thumbnail view, its check box. False when there is no picture.
    bool FocusCurrentPicture();

    // For the pictures

    /// Also places and shows the picture.
    ZoomedImageSize GetZoomedImageSize(int percent, int index);
    /// A double click on an area's thumbnail: enlarges it, or goes back to the grid. False when it did
    /// neither.
    bool ToggleEnlarged(int area, UINT keys);
    /// Draws the part of the rubber band, if there is one, that passes over the window.
    void DrawRubberBand(HDC dc, CWindow window) const;

    bool PreTranslateMessage(MSG& msg) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnSize(UINT type, CSize client) override;
    bool OnCommand(int id, UINT code) override;
    int GetToolTipStringId(int controlId) const override;

    void OnVScroll(UINT code, int position, CWindow sender) override;
    void OnMouseWheel(int delta, CPoint point) override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnCaptureChanged() override;

    void OnPaint() override;
    bool OnEraseBkgnd(HDC) override { return true; }
    HBRUSH OnCtlColor(HDC dc, CWindow control, UINT message) override;
    void OnThemeChanged() override;

private:
    /// Its corners count from the top of the grid, so that it stays put on the thumbnails as they scroll.
    struct RubberBand
    {
        CPoint start;
        std::optional<CPoint> end; ///< Once the mouse has really moved.
        AreaFlags touched;
    };

    void CreatePictures(bool withCheckBoxes);
    void CreateCheckBox(int index);
    void LayoutPictures();
    void PlaceThumbnails();
    void ShowThumbnail(int index, bool show);
    /// False for all but the current one while that is enlarged.
    bool BelongsInView(int index) const;
    bool GridScrolls() const;
    void ScrollTo(int position);
    void ShowNeighbour(bool next);

    // Mouse and keys (MainView2Input.cpp)
    std::optional<int> ThumbnailAt(CPoint point) const;
    CRect GetBandRect() const;
    void EndRubberBand();
    bool OnKey(const MSG& msg);
    bool MoveFocusInGrid(CWindow from, UINT key);
    bool MoveFocusAroundEnlarged(CWindow from, UINT key);

    // Painting (MainView2Paint.cpp)
    void CreateBrushes();
    bool IsTouched(int index) const { return m_band && m_band->touched[index]; }
    void DrawPaneFrame(HDC dc) const;
    void DrawCell(HDC dc, int index) const;

    std::array<CPicWnd, kMaxAreas> m_pictures;
    std::array<CButton, kMaxAreas> m_checkBoxes;
    std::array<CRect, kMaxAreas> m_cells; ///< As scrolled; empty for a thumbnail that has no place.
    int m_pictureCount = 0;
    CCustomButton m_previous;
    CCustomButton m_next;

    ThumbnailGrid m_grid;
    ScrollState m_scroll;
    CRect m_wholeImageRect;
    std::optional<RubberBand> m_band;

    CBrush m_paneBrush;
    CBrush m_touchedBrush;
};
