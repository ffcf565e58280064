/*
 * Maps a dialog number to a dialog, runs it modally and passes its answer back. Plain dialogs give
 * just their answer, list editors and the diagnosis also copy out a result, and notices may be
 * skipped altogether. The dialog objects live only as long as the call, so a result has to be
 * copied before the helper returns.
 */
#include "dialogs/Launchers.h"

#include "dialogs/DlgAbout.h"
#include "dialogs/DlgColorPattern.h"
#include "dialogs/device/DlgDiagnostic.h"
#include "dialogs/device/DlgOpenSideSetting.h"
#include "dialogs/lists/DlgFavoriteSetting.h"
#include "dialogs/lists/DlgFavoriteToneAdjSetting.h"
#include "dialogs/lists/DlgOutputSettings.h"
#include "ids/Dialogs.h"
#include "model/Configuration.h"
#include "session/DlgScanNextPage.h"
#include "session/MainWindowSeam.h"
#include "session/notices/DlgAskAutoClose.h"
#include "session/notices/DlgAskManual.h"
#include "session/notices/DlgAskMultiPageExplain.h"
#include "session/notices/DlgAskRemoveGutterShadow.h"

namespace
{
// Stands both for a suppressed notice and for an unknown dialog number, so callers cannot tell
// these apart.
constexpr int kNothingShown = 0;

// The rvalue reference lets callers pass a temporary of a derived editor without slicing it. The
// temporary lasts until the calling expression ends, so its result can still be read after the
// window has closed. The result is stored whatever the answer was, cancelling included.
int RunListEditor(CNamedListDialog&& editor, int* result)
{
    const int answer = editor.DoModal();
    if (result)
        *result = editor.m_resultId;
    return answer;
}

int RunOutputSizeEditor(int templateId, CWindow parent, int* result)
{
    const CAreaSetting& area = Config().GetArea();
    return RunListEditor(CDlgOutputSettings(templateId, parent, area.m_outputSizeId, area.m_destination),
                         result);
}

int RunDiagnostic(CWindow parent, int* result)
{
    CDlgDiagnostic dialog(parent);
    const int answer = dialog.DoModal();
    // A result of 0 also covers a dialog that was closed without a diagnosis.
    if (result)
        *result = static_cast<int>(dialog.m_result);
    return answer;
}

int RunNotice(CNoticeDialog&& dialog, Notice notice)
{
    return dialog.DoModalUnlessSuppressed(notice).value_or(kNothingShown);
}
} // namespace

int ShowModalDialog(CWindow parent, int* result, ModalDialog type)
{
    // This needs a name: an unnamed object would be destroyed at once, and the refresh would run
    // on under the dialog. As it stands, the pause lasts until whichever return is taken.
    const RefreshPause pause;
    // Only the list editors and the diagnosis write to `result`. For the other dialogs it keeps
    // its old value, so the caller should set it beforehand.
    switch (type)
    {
    case ModalDialog::About:
        return CDlgAbout(parent).DoModal();
    case ModalDialog::GutterShadow:
        return RunNotice(CDlgAskRemoveGutterShadow(parent), Notice::GutterShadow);
    case ModalDialog::AutoClose:
        return CDlgAskAutoClose(parent).DoModal();
    case ModalDialog::ColorPattern:
        return CDlgColorPattern(parent).DoModal();
    case ModalDialog::Diagnostic:
        return RunDiagnostic(parent, result);
    case ModalDialog::FavoriteSetting:
        return RunListEditor(CDlgFavoriteSetting(parent, Config().m_stat.m_selectedFavoriteId), result);
    case ModalDialog::FavoriteTone:
        return RunListEditor(CDlgFavoriteToneAdjSetting(parent), result);
    case ModalDialog::OpenSide:
        return CDlgOpenSideSetting(parent).DoModal();
    case ModalDialog::OutputSettingsBasic:
        return RunOutputSizeEditor(IDD_OUTPUT_SIZES_BASIC, parent, result);
    case ModalDialog::OutputSettings:
        return RunOutputSizeEditor(IDD_OUTPUT_SIZES, parent, result);
    case ModalDialog::NextPage:
        return CDlgScanNextPage(parent).DoModal();
    case ModalDialog::MultiPageExplain:
        return RunNotice(CDlgAskMultiPageExplain(parent), Notice::MultiPage);
    case ModalDialog::Manual:
        return RunNotice(CDlgAskManual(parent), Notice::Manual);
    default:
        return kNothingShown;
    }
}
