#include "session/DlgScanNextPage.h"

#include "base/Host.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "session/HostProtocol.h"
#include "ui/DlgLayout.h"
#include "ui/MessageBox.h"
#include "ui/WindowHelpers.h"

namespace
{
constexpr UINT kPollInterval = 500;

int GetKeyImageId(FeedKind kind)
{
    switch (kind)
    {
    case FeedKind::Button1:
        return IDB_KEY_BLACK;
    case FeedKind::Button2:
        return IDB_KEY_PHOTO;
    case FeedKind::Button3:
        return IDB_KEY_START;
    default:
        return IDB_KEY_COLOR;
    }
}
} // namespace

CDlgScanNextPage::CDlgScanNextPage(CWindow owner) : CAppDialog(IDD_SCAN_NEXT_PAGE, owner)
{
    for (const int id : {IDC_NEXT_PAGE_CONTINUE, IDC_NEXT_PAGE_CONTINUE_KEY})
        BindCommand(id, [this] { OnOK(); });
    for (const int id : {IDC_NEXT_PAGE_FINISH, IDC_NEXT_PAGE_FINISH_KEY})
        BindCommand(id, [this] { OnCancel(); });
}

void CDlgScanNextPage::DoDataExchange()
{
    BindControl(IDC_NEXT_PAGE_CONTINUE_KEY, m_continueKey);
    BindControl(IDC_NEXT_PAGE_FINISH_KEY, m_finishKey);
}

bool CDlgScanNextPage::OnInitDialog()
{
    const STAT_BLOCK& stat = Config().m_stat;
    const bool startedAtDevice = stat.m_hostFeedPolling == FeedPolling::Device;
    const bool pictures = startedAtDevice && IsPageKindSource();

    SetTexts(IDS_NEXT_PAGE_TITLE,
             {{IDC_NEXT_PAGE_MESSAGE, pictures ? IDS_NEXT_PAGE_MESSAGE_KEYS : IDS_NEXT_PAGE_MESSAGE},
              {IDC_NEXT_PAGE_CONTINUE, IDS_NEXT_PAGE_CONTINUE},
              {IDC_NEXT_PAGE_FINISH, IDS_NEXT_PAGE_FINISH}});
    m_continueKey.SetImages({GetKeyImageId(stat.m_feedKind)}, ButtonLook::Push, ButtonText::Hidden);
    m_finishKey.SetImages({IDB_KEY_FINISH}, ButtonLook::Push, ButtonText::Hidden);

    CDlgLayout layout;
    layout.Init(true, m_hWnd);
    // The keys do not show their texts, so the layout must not make room for them.
    SetControlTextById(IDC_NEXT_PAGE_CONTINUE_KEY, IDS_NEXT_PAGE_CONTINUE);
    SetControlTextById(IDC_NEXT_PAGE_FINISH_KEY, IDS_NEXT_PAGE_FINISH);
    layout.CollapseHidden(HiddenIds({
                              {{IDC_NEXT_PAGE_CONTINUE_KEY, IDC_NEXT_PAGE_FINISH_KEY}, pictures},
                              {{IDC_NEXT_PAGE_CONTINUE, IDC_NEXT_PAGE_FINISH}, !pictures},
                          }),
                          true);
    if (!pictures)
        SetDefID(IDC_NEXT_PAGE_CONTINUE);
    GotoDlgCtrl(GetDlgItem(pictures ? IDC_NEXT_PAGE_CONTINUE_KEY : IDC_NEXT_PAGE_CONTINUE));

    if (pictures || (startedAtDevice && stat.m_feedKind == FeedKind::Sensor))
        SetTimer(ID_TIMER_NEXT_PAGE, kPollInterval);
    return false;
}

bool CDlgScanNextPage::PreTranslateMessage(MSG& msg)
{
    PressButtonsWithEnter(msg);
    return CAppDialog::PreTranslateMessage(msg);
}

void CDlgScanNextPage::OnTimer(UINT_PTR id)
{
    if (id != ID_TIMER_NEXT_PAGE || !Config().IsScannerLineModel())
        return;
    const PageState key = host::GetDeviceStatus().value_or(DEVICE_STATUS{}).m_pageState;
    if (key <= PageState::Stop || key == PageState::Waiting)
        return;

    if (key == PageState::Finish)
        OnCancel();
    else if (static_cast<int>(key) == static_cast<int>(Config().m_stat.m_feedKind))
        OnOK();
    else
        WarnOfWrongKey();
}

void CDlgScanNextPage::WarnOfWrongKey()
{
    KillTimer(ID_TIMER_NEXT_PAGE);
    ShowMessageById(IDS_WRONG_PAGE_KIND, m_hWnd, MB_ICONWARNING);
    host::AckPageStatus(PageState::Waiting);
    SetTimer(ID_TIMER_NEXT_PAGE, kPollInterval);
}
