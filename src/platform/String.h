// A text that is one pointer wide, for records whose layout the data-source module shares. The pointer is
// never null and always leads to terminated characters. Everywhere else, text is std::wstring.
#pragma once

#include <string>
#include <string_view>
#include <utility>

class CString
{
public:
    CString() = default;
    CString(std::wstring_view text);
    CString(const std::wstring& text) : CString(std::wstring_view(text)) {}
    CString(const wchar_t* text) : CString(std::wstring_view(text)) {}
    CString(const CString& other) : CString(other.View()) {}
    CString(CString&& other) noexcept : m_text(std::exchange(other.m_text, kEmpty)) {}
    CString& operator=(CString other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~CString();

    std::wstring_view View() const { return m_text; }
    operator std::wstring_view() const { return View(); }
    bool IsEmpty() const { return *m_text == L'\0'; }

private:
    static constexpr wchar_t kEmpty[] = L"";
    const wchar_t* m_text = kEmpty;
};

static_assert(sizeof(CString) == sizeof(void*));
