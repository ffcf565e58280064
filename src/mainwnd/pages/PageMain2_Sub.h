// The scrolling panel of image corrections, which the advanced page keeps on its placeholder.
#pragma once

#include "ui/AppPage.h"

class CPageMain2_Sub : public CAppPage
{
public:
    CPageMain2_Sub();

    /// Creates the window, with lists whose fields are `comboHeight` high (CB_GETITEMHEIGHT of -1) and
    /// widened as the page is. The page then shows it and moves it into place.
    void CreateOn(CWindow page, int comboHeight, double widthFactor);

    /// On every refresh tick, after the page's own rows.
    void Refresh();
    /// After the page has moved or resized the panel.
    void UpdateScrollBar();
    /// Tab has come in from the page. When it runs out again, CPageMain::FocusAfterSubPage takes over.
    void FocusFromPage(bool forward);
};
