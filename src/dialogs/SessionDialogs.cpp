#include "dialogs/SessionDialogs.h"

#include "dialogs/Gallery.h"

namespace
{
class SessionDialogs final : public DialogSeam
{
public:
    int ShowSampleDialog(int number) override { return ::ShowSampleDialog(number); }
};

SessionDialogs g_sessionDialogs;
} // namespace

DialogSeam& GetSessionDialogs()
{
    return g_sessionDialogs;
}
