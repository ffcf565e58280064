// The generic notice and question box: an icon, one text, OK and perhaps Cancel. Most callers want
// ShowAskDialog, which knows the texts and keeps the check box's state.
#pragma once

#include "session/notices/NoticeDialog.h"
#include "session/notices/NoticeIcon.h"
#include "ui/controls/TextLabels.h"

class CDlgAskTemplate : public CNoticeDialog
{
public:
    /// `defaultButton` is IDOK or IDCANCEL.
    CDlgAskTemplate(CWindow parent, NoticeIcon::Kind iconKind, int textId, int defaultButton,
                    bool showCancel);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnPaint() override { m_icon.Paint(*this); }

private:
    NoticeIcon m_icon;
    CParagraphLabel m_text;
    int m_textId;
    int m_defaultButton;
    bool m_showCancel;
};
