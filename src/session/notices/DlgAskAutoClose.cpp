#include "session/notices/DlgAskAutoClose.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "session/JXVUIApp.h"
#include "ui/DlgLayout.h"
#include "ui/RadioGroup.h"
#include "ui/WindowHelpers.h"

#include <algorithm>

namespace
{
struct Answer
{
    int button;
    int note;
};

constexpr Answer kAnswers[] = {
    {IDC_AUTO_CLOSE_CLOSE, IDC_AUTO_CLOSE_CLOSE_NOTE},
    {IDC_AUTO_CLOSE_STAY, IDC_AUTO_CLOSE_STAY_NOTE},
};

constexpr RadioGroup<bool, 2> kCloses{{{IDC_AUTO_CLOSE_STAY, false}, {IDC_AUTO_CLOSE_CLOSE, true}}};
} // namespace

CDlgAskAutoClose::CDlgAskAutoClose(CWindow parent) : CAppDialog(IDD_ASK_AUTO_CLOSE, parent) {}

bool CDlgAskAutoClose::OnInitDialog()
{
    SetTexts(IDS_AUTO_CLOSE_TITLE, {{IDOK, IDS_OK},
                                    {IDC_AUTO_CLOSE_QUESTION, IDS_AUTO_CLOSE_QUESTION},
                                    {IDC_AUTO_CLOSE_CLOSE, IDS_AUTO_CLOSE_CLOSE},
                                    {IDC_AUTO_CLOSE_STAY, IDS_AUTO_CLOSE_STAY},
                                    {IDC_AUTO_CLOSE_CLOSE_NOTE, IDS_AUTO_CLOSE_CLOSE_NOTE},
                                    {IDC_AUTO_CLOSE_STAY_NOTE, IDS_AUTO_CLOSE_STAY_NOTE},
                                    {IDC_AUTO_CLOSE_REMEMBER, IDS_AUTO_CLOSE_REMEMBER},
                                    {IDC_AUTO_CLOSE_NOTE, IDS_AUTO_CLOSE_NOTE}});
    ShareColumnWidths();
    CDlgLayout().Init(true, m_hWnd);
    CenterOnMessageOwner();
    DisableFloatingDialogs();

    const bool close = Config().m_stat.m_afterScanAction == AfterScanAction::AskPreferClose;
    GotoDlgCtrl(ShowChoice(this, kCloses, close));
    return false;
}

/// Divides the room between the answers and their notes as their longest texts need it.
void CDlgAskAutoClose::ShareColumnWidths() const
{
    const auto textWidth = [this](int id) -> int {
        return MeasureText(m_hWnd, GetDlgItem(id).GetWindowText(), DT_SINGLELINE).cx;
    };
    int buttonText = 1;
    int noteText = 1;
    for (const Answer& answer : kAnswers)
    {
        buttonText = std::max(buttonText, textWidth(answer.button));
        noteText = std::max(noteText, textWidth(answer.note));
    }

    for (const Answer& answer : kAnswers)
    {
        CRect button = GetDlgItem(answer.button).GetRectInParent();
        CRect note = GetDlgItem(answer.note).GetRectInParent();
        const int room = button.Width() + note.Width();
        const int gap = note.left - button.right;
        button.right = button.left + room * buttonText / (buttonText + noteText);
        note.left = button.right + gap;
        note.right = note.left + room * noteText / (buttonText + noteText);
        GetDlgItem(answer.button).MoveWindow(button);
        GetDlgItem(answer.note).MoveWindow(note);
    }
}

void CDlgAskAutoClose::StoreChoice() const
{
    using enum AfterScanAction;
    const bool close = GetChoice(this, kCloses);
    if (IsDlgButtonChecked(IDC_AUTO_CLOSE_REMEMBER))
        Config().m_stat.m_afterScanAction = close ? Close : Stay;
    else
        Config().m_stat.m_afterScanAction = close ? AskPreferClose : AskPreferStay;
    if (close)
        theApp.RequestClose();
}

void CDlgAskAutoClose::OnOK()
{
    StoreChoice();
    CAppDialog::OnOK();
}

void CDlgAskAutoClose::OnCancel()
{
    StoreChoice();
    CAppDialog::OnCancel();
}
