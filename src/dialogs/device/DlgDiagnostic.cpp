/*
 * Runs the device's diagnosis from the default button and shows the outcome in the same window,
 * which stays open until it is cancelled. The call blocks the dialog meanwhile, and m_result keeps
 * the code for whoever opened it.
 */
#include "dialogs/device/DlgDiagnostic.h"

#include "base/Format.h"
#include "base/Host.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/DlgLayout.h"

CDlgDiagnostic::CDlgDiagnostic(CWindow parent) : CAppDialog(IDD_DIAGNOSTIC, parent) {}

bool CDlgDiagnostic::OnInitDialog()
{
    SetTexts(IDS_DIAGNOSTIC_TITLE, {{IDOK, IDS_DIAGNOSTIC_START}, {IDCANCEL, IDS_DIAGNOSTIC_CLOSE}});
    SetControlText(IDC_DIAGNOSTIC_LABEL,
                   Format(LoadResString(IDS_DIAGNOSTIC_LABEL), Config().m_deviceInfo.m_modelName.View()));
    m_result = 0;
    CDlgLayout().Init(true, this);
    DisableFloatingDialogs();
    return true;
}

void CDlgDiagnostic::OnOK()
{
    // Enter reaches the default button even while it is disabled.
    if (!GetDlgItem(IDOK).IsWindowEnabled())
        return;
    ShowResult(LoadResString(IDS_DIAGNOSTIC_RUNNING));
    // The focus has to leave the button before it is disabled, or keystrokes would go to a
    // disabled control.
    GotoDlgCtrl(GetDlgItem(IDCANCEL));
    EnableControl(IDOK, false);
    // Nothing is painted until the device has finished.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    const std::optional<std::uint32_t> result = host::RunDiagnosis();
    // A diagnosis that did not run and one without an error both become 0, so the text below is
    // chosen by `result` itself.
    m_result = result.value_or(0);
    // Only a zero code allows another attempt; after an error the button stays disabled.
    if (m_result == 0)
    {
        EnableControl(IDOK, true);
        GotoDlgCtrl(GetDlgItem(IDOK));
    }
    ShowResult(result ? Config().FormatDeviceError(m_result, kErrorForDiagnosis)
                      : LoadResString(IDS_DIAGNOSTIC_NOT_RUN));
}

void CDlgDiagnostic::ShowResult(const std::wstring& text) const
{
    std::wstring lines;
    for (const wchar_t character : text)
    {
        // Each line feed becomes a carriage return and a line feed. The text must come with bare
        // line feeds, since an existing pair would gain a second carriage return.
        if (character == L'\n')
            lines += L'\r';
        lines += character;
    }
    SetControlText(IDC_DIAGNOSTIC_RESULT, lines);
}
