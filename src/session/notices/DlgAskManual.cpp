#include "session/notices/DlgAskManual.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/DlgLayout.h"

#include <shellapi.h>

CDlgAskManual::CDlgAskManual(CWindow parent) : CNoticeDialog(IDD_ASK_MANUAL, parent, IDC_MANUAL_DONT_SHOW)
{
    BindCommand(IDC_MANUAL_OPEN, &CDlgAskManual::OnOpenManual);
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

void CDlgAskManual::OnOpenManual() const
{
    const std::wstring address = Config().m_deviceInfo.BuildHelpUrl(HelpPage::Manual);
    ::ShellExecuteW(m_hWnd, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    Config().m_stat.CountUse(UseCounter::Manual);
}
