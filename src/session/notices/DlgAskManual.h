// Tells the user of the online manual, at the start of a session without the main window.
#pragma once

#include "session/notices/NoticeDialog.h"

class CDlgAskManual : public CNoticeDialog
{
public:
    explicit CDlgAskManual(CWindow parent);

protected:
    bool OnInitDialog() override;
};
