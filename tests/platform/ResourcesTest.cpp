#include "ids/Strings.h"
#include "platform/Windows.h"

#include <gtest/gtest.h>

TEST(Resources, LanguageLibraryLoadsAndHoldsItsTexts)
{
    const HMODULE library = LoadLibraryW(L"LD_ENU.DLL");
    ASSERT_NE(library, nullptr);
    wchar_t text[16] = {};
    LoadStringW(library, IDS_CANCEL, text, ARRAYSIZE(text));
    EXPECT_STREQ(text, L"Cancel");
    FreeLibrary(library);
}
