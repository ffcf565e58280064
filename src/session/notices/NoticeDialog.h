// The base of the notices that have a check box for not being shown again.
#pragma once

#include "ui/AppDialog.h"

#include <jxvui/SettingValues.h>

#include <optional>

class CNoticeDialog : public CAppDialog
{
public:
    /// Nothing when the notice's flag is set. Otherwise runs the dialog, stores m_checked in the flag and
    /// gives the answer.
    std::optional<int> DoModalUnlessSuppressed(Notice notice);

    bool m_checked = false; ///< The check box at OK; clear after any other answer.

protected:
    CNoticeDialog(int templateId, CWindow parent, int checkBoxId);

    void OnOK() override;

private:
    int m_checkBoxId;
};
