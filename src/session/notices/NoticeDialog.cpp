#include "session/notices/NoticeDialog.h"

#include "model/Configuration.h"

CNoticeDialog::CNoticeDialog(int templateId, CWindow parent, int checkBoxId)
    : CAppDialog(templateId, parent), m_checkBoxId(checkBoxId)
{
}

std::optional<int> CNoticeDialog::DoModalUnlessSuppressed(Notice notice)
{
    BOOL& suppressed = Config().m_stat.m_dontShowAgain[notice];
    if (suppressed == TRUE)
        return std::nullopt;
    const int answer = DoModal();
    suppressed = m_checked;
    return answer;
}

void CNoticeDialog::OnOK()
{
    m_checked = IsDlgButtonChecked(m_checkBoxId);
    CAppDialog::OnOK();
}
