// What the basic, the advanced and the guidance page have in common.
#pragma once

#include "ui/AppPage.h"

class CSettingsPage : public CAppPage
{
public:
    /// Brings the controls up to date with the settings; on every tick of the refresh timer.
    virtual void Refresh() = 0;

    /// By how much the page has widened to fit its texts.
    double WidthFactor() const;
    void ScaleWidth(double factor);

    /// Shift+Tab has come in from the panel.
    void FocusLastControl();
};
