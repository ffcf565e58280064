/*
 * Finds a text's mnemonic by skipping doubled '&' pairs: "A&&B &Copy" gives 'C'.
 */
#include "support/Accelerators.h"

#include <windows.h>

namespace test
{
wchar_t MnemonicOf(std::wstring_view text)
{
    // Stops before the last character, so a trailing '&' marks nothing.
    for (size_t at = 0; at + 1 < text.size(); ++at)
    {
        if (text[at] != L'&')
            continue;
        if (text[at + 1] != L'&')
        {
            wchar_t letter = text[at + 1];
            ::CharUpperBuffW(&letter, 1);
            return letter;
        }
        ++at;
    }
    return L'\0';
}
} // namespace test
