// Asks after a scan whether the window closes. However it is left, it stores the choice in
// STAT_BLOCK::m_afterScanAction and, when that is to close, requests the end of the session.
#pragma once

#include "ui/AppDialog.h"

class CDlgAskAutoClose : public CAppDialog
{
public:
    explicit CDlgAskAutoClose(CWindow parent);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ShareColumnWidths() const;
    void StoreChoice() const;
};
