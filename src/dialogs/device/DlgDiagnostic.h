// The scanner's self-test. OK runs it and leaves the dialog open with the result.
#pragma once

#include "ui/AppDialog.h"

#include <cstdint>
#include <string>

class CDlgDiagnostic : public CAppDialog
{
public:
    explicit CDlgDiagnostic(CWindow parent);

    std::uint32_t m_result = 0; ///< The host message code of the last test; 0 when it found no fault.

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowResult(const std::wstring& text) const;
};
