// The page of basic mode, laid out in steps.
#pragma once

#include "mainwnd/pages/SettingsPage.h"

class CPageSimple : public CSettingsPage
{
public:
    CPageSimple();

    void Refresh() override;
};
