#include "session/notices/DlgAskManual.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "model/DeviceInfo.h"
#include "session/OnlineHelp.h"
#include "ui/DlgLayout.h"

CDlgAskManual::CDlgAskManual(CWindow parent) : CNoticeDialog(IDD_ASK_MANUAL, parent, IDC_MANUAL_DONT_SHOW)
{
    BindCommand(IDC_MANUAL_OPEN, [this] { OpenOnlineHelp(HelpPage::Manual, m_hWnd); });
}

bool CDlgAskManual::OnInitDialog()
{
    SetTexts(IDS_DIALOG_TITLE, {{IDC_MANUAL_TEXT, IDS_MANUAL_NOTICE},
                                {IDC_MANUAL_DONT_SHOW, IDS_DONT_SHOW_AGAIN},
                                {IDOK, IDS_OK},
                                {IDC_MANUAL_OPEN, IDS_OPEN_MANUAL}});
    CDlgLayout().Init(true, m_hWnd);
    ForceForeground();
    return true;
}
