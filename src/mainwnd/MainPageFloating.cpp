// The panel's floating windows: the information window and the six tone dialogs.
#include "mainwnd/MainPage.h"

#include "base/AppState.h"
#include "mainwnd/FramePlacement.h"
#include "model/Configuration.h"

void CMainPage::CreateToneDialogs()
{
    // With a window, the runner positions them next.
    m_toneDialogs.Create(this, !App().m_noUI);
}

void CMainPage::DestroyToneDialogs()
{
    m_toneDialogs.Destroy();
}

// Creates the information window on the first call, because its width is needed to work out the
// place. Later calls only move the windows.
void CMainPage::PositionFloatingDialogs()
{
    if (!m_information)
    {
        m_information.LeavePlacingToOwner();
        m_information.Create(this);
    }
    const CRect place =
        InformationWindowRect(Config().m_stat.m_infoWindowRect, m_information.GetWindowRect().Width(),
                              GetMessageOwner().GetWindowRect().TopLeft(), GetWorkArea());
    // Neither activates the window nor changes its order, so the focus stays where the user has
    // it.
    m_information.SetWindowPos(nullptr, place, SWP_NOZORDER | SWP_NOACTIVATE);
    m_toneDialogs.Position(GetWindowRect());
}

void CMainPage::EnableFloatingDialogs(bool enable) const
{
    m_information.EnableWindow(enable);
    m_toneDialogs.Enable(enable);
}

void CMainPage::ShowToneDialogs(bool hideOthers)
{
    m_toneDialogs.Restore(hideOthers);
    ResetToneChannels();
}

void CMainPage::CloseToneDialogs()
{
    m_toneDialogs.CloseAll();
    ResetToneChannels();
}

// Goes by what is on the screen, with no flag of its own. A window that appears is painted at
// once, without waiting for the message queue to run empty.
void CMainPage::ToggleInformation()
{
    const bool show = !m_information.IsWindowVisible();
    m_information.ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (!show)
        return;
    m_information.Invalidate();
    m_information.UpdateWindow();
}
