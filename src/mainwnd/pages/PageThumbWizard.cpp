/*
 * Guides the user through two steps, choosing areas and then scanning, with a way to quit. The
 * constructor binds the buttons, and OnInitDialog sets texts, fonts and skin. The check box writes
 * to the configuration and Refresh reads it back, so the page keeps no choice of its own. Scanning
 * runs through the handler inherited from CSettingsPage.
 */
#include "mainwnd/pages/PageThumbWizard.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "mainwnd/MainPage.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/pages/StepIndicator.h"
#include "mainwnd/preview/MainView2.h"
#include "session/JXVUIApp.h"

CPageThumbWizard::CPageThumbWizard() : CSettingsPage(IDD_PAGE_GUIDANCE)
{
    BindCommand(IDC_GUIDANCE_CHECK_ALL, &CPageThumbWizard::OnCheckAll);
    BindScanButton(IDC_GUIDANCE_SCAN);
    BindCommand(IDC_GUIDANCE_QUIT, OnQuit);
}

void CPageThumbWizard::DoDataExchange()
{
    BindControl(IDC_GUIDANCE_SCAN, m_scan);
}

bool CPageThumbWizard::OnInitDialog()
{
    SetTexts(kNoTitle, {{IDC_GUIDANCE_CHOOSE_STEP, IDS_GUIDANCE_CHOOSE_STEP},
                        {IDC_GUIDANCE_TEXT, IDS_GUIDANCE_TEXT},
                        {IDC_GUIDANCE_CHECK_ALL, IDS_GUIDANCE_CHECK_ALL},
                        {IDC_GUIDANCE_SCAN_STEP, IDS_GUIDANCE_SCAN_STEP},
                        {IDC_GUIDANCE_SCAN, IDS_GUIDANCE_SCAN},
                        {IDC_GUIDANCE_QUIT, IDS_GUIDANCE_QUIT}});
    MakeBold({IDC_GUIDANCE_CHOOSE_STEP, IDC_GUIDANCE_SCAN_STEP});
    SetScanSkin(m_scan);
    m_layout.Init(false, m_hWnd);
    AddToolTips({IDC_GUIDANCE_CHECK_ALL, IDC_GUIDANCE_SCAN, IDC_GUIDANCE_QUIT});
    return true;
}

void CPageThumbWizard::Refresh()
{
    // Checked only while no area is left out: 3 of 4 clears the box, 4 of 4 checks it.
    CheckDlgButton(IDC_GUIDANCE_CHECK_ALL, Config().CountAreasToScan() >= Config().AreaCount());
}

void CPageThumbWizard::OnCheckAll()
{
    // A command that arrives while the page is disabled must not change the areas.
    if (!IsWindowEnabled())
        return;
    Config().SetAllAreasChecked(IsDlgButtonChecked(IDC_GUIDANCE_CHECK_ALL));
    MainView().ShowPictures();
}

void CPageThumbWizard::OnQuit()
{
    if (Confirm(MessageNumber::AskQuitWithoutScan))
        theApp.RequestClose();
}

/// Close, with the line above it, stays at the foot of the page.
void CPageThumbWizard::OnSize(UINT type, CSize client)
{
    CSettingsPage::OnSize(type, client);
    const CWindow quit = GetDlgItem(IDC_GUIDANCE_QUIT);
    if (!quit)
        return;
    const int margin = HIWORD(::GetDialogBaseUnits()) / 4;
    // For example, base units 16 pixels high give a margin of 4. In a client area 400 high, a
    // button that ends at 380 moves by 400 - 4 - 380 = 16. The line moves equally, which keeps
    // their distance.
    const int dy = client.cy - margin - quit.GetRectInParent().bottom;
    for (const CWindow control : {GetDlgItem(IDC_GUIDANCE_LINE), quit})
    {
        // The place that the control leaves has to be repainted too.
        InvalidateRect(control.GetRectInParent());
        control.MoveWindow(control.GetRectInParent().Offset(0, dy));
    }
}

void CPageThumbWizard::OnPaint()
{
    const CPaintDC dc(m_hWnd);
    PaintSteps(this, dc, {{IDC_GUIDANCE_CHOOSE_STEP, IDB_STEP_1}, {IDC_GUIDANCE_SCAN_STEP, IDB_STEP_2}},
               StepLine::Thin);
}

/// The panel has no other controls, so Tab circles on the page.
bool CPageThumbWizard::OnTabKey(TabKey key)
{
    if (key.withControl)
        MainPage().FocusPreviewOrPage();
    return key.withControl;
}
