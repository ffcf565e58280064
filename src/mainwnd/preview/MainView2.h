// The preview pane: one picture of the whole preview, or a grid of thumbnails with their check boxes.
#pragma once

#include "mainwnd/preview/PicWnd.h"
#include "ui/AppPage.h"

class CMainView2 : public CAppPage
{
public:
    CMainView2();

    /// Rebuilds the pictures for the present view, preview and areas, and shows or hides them.
    void ShowPictures(bool show = true);
    /// In thumbnail view: creates and lays out pictures and check boxes when the current area's check box is
    /// missing or hidden.
    void EnsureThumbnails();
    /// That area's picture in thumbnail view, else the only one. It may have no window.
    CPicWnd& GetPicture(int area = -1);
    void RefreshPicture(int area);
    void UpdateNavigationButtons();
    void ApplySingleThumbnailZoom();
    /// In thumbnail view, its check box. False when there is no picture.
    bool FocusCurrentPicture();
};
