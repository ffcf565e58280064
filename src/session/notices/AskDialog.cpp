#include "session/notices/AskDialog.h"

#include "ids/Strings.h"
#include "session/notices/DlgAskTemplate.h"

#include <algorithm>
#include <optional>

namespace
{
using enum NoticeIcon::Kind;

struct QuestionForm
{
    Question question;
    std::optional<Notice> flag;
    NoticeIcon::Kind icon;
    int textId;
    int defaultButton;
    bool showCancel = true;
};

constexpr QuestionForm kForms[] = {
    {Question::ReplaceThumbnails, Notice::FilmPreviewAgain, Information, IDS_ASK_PREVIEW_AGAIN, IDCANCEL},
    {Question::LargeImage, Notice::LargeScan, Warning, IDS_ASK_LARGE_SCAN, IDCANCEL},
    {Question::LargeImageNoUi, Notice::LargeScanNoWindow, Warning, IDS_ASK_LARGE_SCAN, IDCANCEL},
    {Question::SixteenBit, Notice::SixteenBit, Warning, IDS_ASK_SIXTEEN_BIT, IDCANCEL},
    {Question::SixteenBitHostReduces, Notice::SixteenBitReduced, Warning, IDS_ASK_SIXTEEN_BIT_REDUCED,
     IDCANCEL},
    {Question::FavoriteFromThumbnails, Notice::FavoriteFromThumbnails, Information,
     IDS_ASK_FAVORITE_OF_THUMBNAIL, IDOK},
    {Question::ToneFavoriteFromFrames, Notice::ToneFavoriteFromFrames, Information, IDS_ASK_FAVORITE_OF_FRAME,
     IDOK},
    {Question::ToneFavoriteFromThumbnails, Notice::ToneFavoriteFromThumbnails, Information,
     IDS_ASK_FAVORITE_OF_THUMBNAIL, IDOK},
    {Question::FavoriteFromFrames, Notice::FavoriteFromFrames, Information, IDS_ASK_FAVORITE_OF_FRAME, IDOK},
    {Question::ModeChange, Notice::ModeChange, Information, IDS_ASK_MODE_CHANGE, IDOK},
    {Question::ModeChangeDiscardsPreview, Notice::ModeChangeDiscardsPreview, Information,
     IDS_ASK_MODE_CHANGE_DISCARDS_PREVIEW, IDOK},
    {Question::ScanMoreOrFinish, Notice::AfterScanHint, Information, IDS_AFTER_SCAN_HINT, IDOK, false},
};

QuestionForm GetForm(Question question)
{
    const auto* form = std::ranges::find(kForms, question, &QuestionForm::question);
    return form != std::end(kForms) ? *form
                                    : QuestionForm{question, {}, Information, IDS_ASK_PREVIEW_AGAIN, IDOK};
}
} // namespace

int ShowAskDialog(Question question, CWindow owner)
{
    const QuestionForm form = GetForm(question);
    CDlgAskTemplate dialog(owner, form.icon, form.textId, form.defaultButton, form.showCancel);
    return form.flag ? dialog.DoModalUnlessSuppressed(*form.flag).value_or(IDOK) : dialog.DoModal();
}
