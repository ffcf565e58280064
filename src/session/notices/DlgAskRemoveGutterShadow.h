// Explains the gutter-shadow correction, with a picture, when the user switches it on.
#pragma once

#include "session/notices/NoticeDialog.h"
#include "ui/controls/CustomStatic.h"

class CDlgAskRemoveGutterShadow : public CNoticeDialog
{
public:
    explicit CDlgAskRemoveGutterShadow(CWindow parent);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;

private:
    double GetPictureWidthFactor() const;

    CCustomStatic m_picture;
};
