// The page of a session without the full window, which guides the user through choosing film frames.
#pragma once

#include "mainwnd/pages/SettingsPage.h"

class CPageThumbWizard : public CSettingsPage
{
public:
    CPageThumbWizard();

    void Refresh() override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnSize(UINT type, CSize client) override;
    void OnPaint() override;
    bool OnTabKey(TabKey key) override;

private:
    void OnCheckAll();
    static void OnQuit();

    CCustomButton m_scan;
};
