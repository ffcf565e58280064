// Linked into the test programs that hold the class library themselves: their message pump does for a
// modeless window what a host's does through the library's message filter.
#include "platform/Wnd.h"
#include "support/Wait.h"

namespace
{
const test::MessageFilter g_replacedFilter = test::SetMessageFilter(CWnd::WalkPreTranslateTree);
}
