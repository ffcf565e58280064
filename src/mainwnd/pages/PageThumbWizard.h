// The page of a session without the full window, which guides the user through choosing film frames.
#pragma once

#include "mainwnd/pages/SettingsPage.h"

class CPageThumbWizard : public CSettingsPage
{
public:
    CPageThumbWizard();

    void Refresh() override;
};
