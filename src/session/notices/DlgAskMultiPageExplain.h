// Explains how to scan page after page with the scanner's keys, with a picture of each key.
#pragma once

#include "session/notices/NoticeDialog.h"
#include "ui/controls/CustomStatic.h"

class CDlgLayout;

class CDlgAskMultiPageExplain : public CNoticeDialog
{
public:
    explicit CDlgAskMultiPageExplain(CWindow parent);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;

private:
    void WidenForKeyNames(CDlgLayout& layout) const;

    CCustomStatic m_firstKey;
    CCustomStatic m_blackKey;
    CCustomStatic m_photoKey;
    CCustomStatic m_finishKey;
};
