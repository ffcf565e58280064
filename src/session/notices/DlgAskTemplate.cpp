#include "session/notices/DlgAskTemplate.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "ui/DlgLayout.h"

CDlgAskTemplate::CDlgAskTemplate(CWindow parent, NoticeIcon::Kind iconKind, int textId, int defaultButton,
                                 bool showCancel)
    : CNoticeDialog(IDD_ASK_TEMPLATE, parent, IDC_NOTICE_DONT_SHOW), m_icon(iconKind), m_textId(textId),
      m_defaultButton(defaultButton), m_showCancel(showCancel)
{
}

void CDlgAskTemplate::DoDataExchange()
{
    BindControl(IDC_NOTICE_TEXT, m_text);
}

bool CDlgAskTemplate::OnInitDialog()
{
    SetTexts(IDS_DIALOG_TITLE, {{IDOK, IDS_OK},
                                {IDCANCEL, IDS_CANCEL},
                                {IDC_NOTICE_TEXT, m_textId},
                                {IDC_NOTICE_DONT_SHOW, IDS_DONT_SHOW_AGAIN}});
    if (m_defaultButton == IDOK || m_defaultButton == IDCANCEL)
    {
        SetDefID(m_defaultButton);
        GotoDlgCtrl(GetDlgItem(m_defaultButton));
    }
    if (!m_showCancel)
    {
        const CWindow cancel = GetDlgItem(IDCANCEL);
        cancel.ShowWindow(SW_HIDE);
        GetDlgItem(IDOK).MoveWindow(cancel.GetRectInParent());
    }

    CDlgLayout layout;
    layout.Init(false, m_hWnd);
    layout.FitTextAbove(IDC_NOTICE_TEXT, {IDC_NOTICE_DONT_SHOW, IDC_NOTICE_LINE, IDOK, IDCANCEL});
    CenterOnMessageOwner();
    DisableFloatingDialogs();
    return false;
}
