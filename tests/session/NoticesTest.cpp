/*
 * Works modal notice windows the way a user would and checks the button each one returns, what it
 * stores in the session and whether its controls fit. A modal call blocks its caller, so Answer
 * starts a script first and then runs the notice. The script waits for the window, inspects it and
 * hands it to the caller's function, which has to close it. Where a notice is expected to stay
 * suppressed, the tests call it without a script.
 */
#include "ids/Controls.h"
#include "session/notices/AskDialog.h"
#include "session/notices/DlgAskAutoClose.h"
#include "session/notices/DlgAskManual.h"
#include "session/notices/DlgAskMultiPageExplain.h"
#include "session/notices/DlgAskRemoveGutterShadow.h"
#include "support/library/AppTest.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <functional>

namespace
{
/// Each visible control lies inside the window, and each label holds its text.
void ExpectEverythingFits(CWindow dialog)
{
    for (const CWindow control : CollectChildWindows(dialog))
    {
        if (!control.IsWindowVisible())
            continue;
        const CRect rect = control.GetRectInParent();
        EXPECT_LE(rect.bottom, dialog.GetClientRect().bottom) << control.GetDlgCtrlID();
        if (!control.IsOfClass(WC_STATICW) || control.GetWindowText().empty())
            continue;
        // Wraps the text at the label's present width, so a text that is too long shows up as too
        // much height.
        EXPECT_LE(MeasureText(control, control.GetWindowText(), DT_WORDBREAK, rect.Width()).cy, rect.Height())
            << control.GetDlgCtrlID();
    }
}

/// Runs a notice while `user` works it.
template <class Notice>
auto Answer(Notice notice, const std::string& name, const std::function<void(CWindow)>& user)
{
    // Must come before the call to notice(), which returns only after the script has closed the
    // window.
    const test::Script script([&] {
        const CWindow dialog = test::WaitForWindowWith(IDOK);
        test::Screenshot(dialog, name);
        test::OnThreadOf(dialog, [&] { ExpectEverythingFits(dialog); });
        user(dialog);
    });
    return notice();
}

auto Clicks(std::initializer_list<int> controls)
{
    // The vector gives the returned function its own copy; the array behind the braced list is
    // gone once the full expression with the call ends.
    return [ids = std::vector(controls)](CWindow dialog) {
        for (const int id : ids)
            test::Click(dialog, id);
    };
}

using Notices = AppTest;
} // namespace

TEST_F(Notices, EachQuestionKeepsItsOwnFlag)
{
    for (const int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 57})
    {
        SCOPED_TRACE(type);
        const auto ask = [&] { return ShowAskDialog(static_cast<Question>(type), nullptr); };
        const int answer = Answer(ask, "Question" + std::to_string(type), [&](CWindow dialog) {
            // Questions 0 to 4 start on Cancel, the later ones on OK; 57 has no visible Cancel.
            EXPECT_EQ(test::FocusedWindow(), dialog.GetDlgItem(type <= 4 ? IDCANCEL : IDOK));
            EXPECT_EQ(dialog.GetDlgItem(IDCANCEL).IsWindowVisible(), type != 57);
            EXPECT_FALSE(m_floatingEnabled);
            Clicks({IDC_NOTICE_DONT_SHOW, IDOK})(dialog);
        });
        EXPECT_EQ(answer, IDOK);
        // No script runs here, so a window that did appear would have nobody to close it.
        EXPECT_EQ(ask(), IDOK) << "without a window";
        // Question 4 keeps its flag in slot 5, but 57 uses slot 14. The exchange also clears the
        // slot, so the next question starts with no flag set.
        EXPECT_EQ(std::exchange(m_stat.m_dontShowAgain[type == 57 ? 14 : type + 1], FALSE), TRUE);
    }
    EXPECT_TRUE(m_floatingEnabled);
}

TEST_F(Notices, ACancelledOrUnknownQuestionComesBack)
{
    const auto ask = [](Question question) { return [=] { return ShowAskDialog(question, nullptr); }; };
    EXPECT_EQ(Answer(ask(Question::LargeImage), "Question1", Clicks({IDC_NOTICE_DONT_SHOW, IDCANCEL})),
              IDCANCEL);
    // A number without a flag is still asked, but ticking the box leaves nothing behind.
    EXPECT_EQ(Answer(ask(static_cast<Question>(58)), "Question58", Clicks({IDC_NOTICE_DONT_SHOW, IDOK})),
              IDOK);
    EXPECT_EQ(std::ranges::count(m_stat.m_dontShowAgain, TRUE), 0);
}

TEST_F(Notices, TheAfterScanQuestionStoresItsChoiceHoweverItIsLeft)
{
    const auto ask = [] { return CDlgAskAutoClose(nullptr).DoModal(); };
    // With the box ticked, OK turns the asking value into the fixed Stay, and the session is left
    // idle.
    m_stat.m_afterScanAction = AfterScanAction::AskPreferStay;
    EXPECT_EQ(Answer(ask, "AutoClose", Clicks({IDC_AUTO_CLOSE_REMEMBER, IDOK})), IDOK);
    EXPECT_EQ(m_stat.m_afterScanAction, AfterScanAction::Stay);
    EXPECT_EQ(theApp.GetSessionState(), SESSION_IDLE);

    // The arrow key moves to the other choice. Closing returns IDCANCEL, yet that choice is
    // stored, in its asking form because the box is not ticked, and the session is told to close.
    const int answer = Answer(ask, "AutoClose", [](CWindow dialog) {
        test::Press(VK_UP);
        dialog.PostMessage(WM_CLOSE);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(m_stat.m_afterScanAction, AfterScanAction::AskPreferClose);
    EXPECT_EQ(theApp.GetSessionState(), SESSION_CLOSE_REQUESTED);
}

TEST_F(Notices, TheKeysOfTheScannerDecideTheMultiPageExplanation)
{
    const auto explain = [] { return CDlgAskMultiPageExplain(nullptr).DoModal(); };
    int shortHeight = 0;
    Answer(explain, "MultiPageOneKey", [&](CWindow dialog) {
        EXPECT_EQ(ShownText(dialog, IDC_MULTI_PAGE_FIRST_NAME), L"Start");
        EXPECT_EQ(ShownText(dialog, IDC_MULTI_PAGE_PHOTO_NAME), L"(hidden)");
        shortHeight = dialog.GetWindowRect().Height();
        test::Click(dialog, IDOK);
    });

    m_device.m_deviceVariant = kVariantAlternateGuide;
    Answer(explain, "MultiPageThreeKeys", [&](CWindow dialog) {
        EXPECT_EQ(ShownText(dialog, IDC_MULTI_PAGE_FIRST_NAME), L"Colour");
        EXPECT_GT(dialog.GetWindowRect().Height(), shortHeight);
        EXPECT_TRUE(m_floatingEnabled);
        test::Click(dialog, IDOK);
    });
}

TEST_F(Notices, ExplanationsCanBeSwitchedOff)
{
    const auto manual = [] { return CDlgAskManual(nullptr).DoModalUnlessSuppressed(Notice::Manual); };
    EXPECT_EQ(Answer(manual, "Manual", Clicks({IDC_MANUAL_DONT_SHOW, IDOK})), IDOK);
    EXPECT_EQ(manual(), std::nullopt);

    const auto gutter = [] {
        return CDlgAskRemoveGutterShadow(nullptr).DoModalUnlessSuppressed(Notice::GutterShadow);
    };
    EXPECT_EQ(Answer(gutter, "GutterShadow", Clicks({IDC_GUTTER_NOTICE_DONT_SHOW, IDOK})), IDOK);
    EXPECT_EQ(gutter(), std::nullopt);
}
