// Asks between the pages of a run whether another one follows: DoModal gives IDOK to scan it and IDCANCEL to
// finish. Where the run was started at the scanner, the scanner's keys answer too. The worker opens it, on
// its own thread.
#pragma once

#include "ui/AppDialog.h"
#include "ui/controls/CustomButton.h"

constexpr UINT_PTR ID_TIMER_NEXT_PAGE = 600;

class CDlgScanNextPage : public CAppDialog
{
public:
    explicit CDlgScanNextPage(CWindow owner);

    bool PreTranslateMessage(MSG& msg) override;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;

private:
    void WarnOfWrongKey();

    CCustomButton m_continueKey;
    CCustomButton m_finishKey;
};
