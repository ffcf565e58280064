// Whole lines in UTF-8, from any thread.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

inline void PrintLine(std::string text, std::FILE* stream = stdout)
{
    // The line break is added before the single fputs, so that lines from different threads do not
    // mix.
    text += '\n';
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

inline void PrintLine(std::wstring_view text, std::FILE* stream = stdout)
{
    // One UTF-16 unit needs at most three bytes; resize then cuts the buffer to the count written.
    std::string bytes(text.size() * 3, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, nullptr));
    PrintLine(std::move(bytes), stream);
}

inline void PrintError(const std::wstring& text)
{
    PrintLine(L"scanhost: " + text, stderr);
}
