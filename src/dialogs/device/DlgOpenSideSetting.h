// Asks how the sheets in the feeder are to be read: the front upright or turned, and over which edge the back
// follows. OK writes both into every area.
#pragma once

#include "ui/AppDialog.h"
#include "ui/controls/CustomStatic.h"

class CDlgOpenSideSetting : public CAppDialog
{
public:
    explicit CDlgOpenSideSetting(CWindow parent);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void UpdatePictures(bool frontUpright);
    void OnClickSide();

    CCustomStatic m_portraitPicture;
    CCustomStatic m_landscapePicture;
    CCustomStatic m_longEdgePicture;
    CCustomStatic m_shortEdgePicture;
};
