/*
 * Lists the settings in rows whose texts are refreshed by UpdateContents, and closes the gaps that
 * hidden rows leave. OnInitDialog arranges the rows and records the layout; later updates compare
 * the hidden ids with the last ones and rearrange only on a difference. The scroller takes its
 * content height from that collapsed layout.
 */
#include "dialogs/DlgInformation.h"

#include "base/Strings.h"
#include "dialogs/InformationRows.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "session/SleepNotice.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <utility>

CDlgInformation::CDlgInformation() : CAppDialog(IDD_INFORMATION, nullptr, DialogStyle::Parent)
{
    BindMessage(WM_GETMINMAXINFO, &CDlgInformation::OnGetMinMaxInfo);
    BindMessage(WM_POWERBROADCAST, [this](WPARAM event, LPARAM) { return RefuseSleep(m_hWnd, event); });
    BindMessage(WM_SLEEP_DENIED, [](WPARAM, LPARAM) { ShowSleepNotice(); });
}

CDlgInformation::~CDlgInformation()
{
    // Destroyed here, while this class still exists, so that the window's last messages reach its
    // OnDestroy; from the base destructor they would not.
    DestroyWindow();
}

bool CDlgInformation::OnInitDialog()
{
    SetWindowText(LoadResString(IDS_INFORMATION_TITLE));
    m_icon = SetSmallIcon(this, IDI_APP);
    m_rowsView = {};
    const SettingRows rows = DescribeSettings(Config()).rows;
    m_rowTexts.clear();
    for (const SettingRow& row : rows)
    {
        for (const int id : {row.labelId, row.valueId})
        {
            // Held by pointer, so that a subclassed label keeps its address when the vector grows.
            m_rowTexts.push_back(std::make_unique<COneLineLabel>());
            m_rowTexts.back()->SubclassDlgItem(id, *this);
        }
    }
    m_rowsView.Show(m_hWnd, rows);
    ArrangeTwoColumnForm(m_hWnd, CollectInformationTextIds(Config()));
    // Recorded after the form is arranged, because CollapseHidden starts from these positions.
    m_layout = CDlgLayout();
    m_layout.Init(true, m_hWnd);
    m_hiddenIds.clear();
    m_scroller.Attach(m_hWnd, PanelScroller::UnneededBar::Hidden);
    // False tells the system not to set the keyboard focus.
    return false;
}

void CDlgInformation::UpdateContents(bool force)
{
    if (!m_hWnd || (!force && !IsWindowVisible()))
        return;
    Config().m_deviceInfo.EnsureConnectionKind();
    Information information = DescribeSettings(Config());
    m_rowsView.Show(m_hWnd, information.rows);
    // The values have been shown by now; an unchanged set of hidden rows needs no new layout.
    if (information.hiddenIds == m_hiddenIds)
        return;

    m_hiddenIds = std::move(information.hiddenIds);
    const CRect fitted = m_layout.CollapseHidden(m_hiddenIds, false);
    m_scroller.SetContentHeight(fitted.Height());
    Invalidate();
}

void CDlgInformation::OnShowWindow(bool show)
{
    CAppDialog::OnShowWindow(show);
    // Forced, because WM_SHOWWINDOW arrives before the window counts as visible.
    if (show)
        UpdateContents(true);
}

void CDlgInformation::OnSize(UINT type, CSize client)
{
    CAppDialog::OnSize(type, client);
    m_scroller.UpdateScrollBar();
}

void CDlgInformation::OnVScroll(UINT code, int position, CWindow)
{
    m_scroller.OnVScroll(code, position);
}

void CDlgInformation::OnMouseWheel(int delta, CPoint)
{
    m_scroller.OnMouseWheel(delta);
}

/// Only the height can change, so the other borders show no sizing cursor.
bool CDlgInformation::OnSetCursor(CWindow under, int hitTest)
{
    if (IsWindowVisible() && IsSideBorder(hitTest))
        return true;
    return CAppDialog::OnSetCursor(under, hitTest);
}

void CDlgInformation::OnGetMinMaxInfo(WPARAM, LPARAM info)
{
    if (!IsWindowVisible())
        return;
    auto& limits = *reinterpret_cast<MINMAXINFO*>(info);
    // Equal limits fix the width at its present value.
    limits.ptMinTrackSize.x = limits.ptMaxTrackSize.x = GetWindowRect().Width();
    // The rectangle is empty until the brightness and contrast dialog has been made.
    limits.ptMinTrackSize.y =
        std::max<LONG>(limits.ptMinTrackSize.y, CRect(Config().m_stat.m_infoMinRect).Height());
}

void CDlgInformation::OnDestroy()
{
    // Saved while the window still has a rectangle.
    Config().m_stat.m_infoWindowRect = GetWindowRect();
    CAppDialog::OnDestroy();
}
