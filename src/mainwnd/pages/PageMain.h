// The page of advanced mode.
#pragma once

#include "mainwnd/pages/SettingsPage.h"

class CPageMain : public CSettingsPage
{
public:
    CPageMain();

    void Refresh() override;

    /// Widens the page to the panel's factor and creates the image-correction panel on it.
    void CreateSubPage(double widthFactor);
    /// True for a message of the resolution list's edit box, which has a tool tip of its own.
    bool RelayResolutionToolTip(const MSG& msg) const;
};
