/*
 * Carries out the session's dialog requests by building the dialog, running it modally and
 * returning its answer, with one stateless object for all callers.
 */
#include "dialogs/SessionDialogs.h"

#include "dialogs/Gallery.h"
#include "dialogs/device/DlgAutoPowerSetting.h"
#include "dialogs/device/DlgSilentSetting.h"

namespace
{
class SessionDialogs final : public DialogSeam
{
public:
    int ShowSilentSetting(HWND owner) override { return CDlgSilentSetting(owner).DoModal(); }
    int ShowAutoPowerSetting(HWND owner) override { return CDlgAutoPowerSetting(owner).DoModal(); }
    // Without the leading colons the name would find this member, which would call itself
    // endlessly.
    int ShowSampleDialog(int number) override { return ::ShowSampleDialog(number); }
};

SessionDialogs g_sessionDialogs;
} // namespace

DialogSeam& GetSessionDialogs()
{
    return g_sessionDialogs;
}
