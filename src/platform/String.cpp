#include "platform/String.h"

CString::CString(std::wstring_view text)
{
    if (text.empty())
        return;
    auto* const copy = new wchar_t[text.size() + 1]();
    text.copy(copy, text.size());
    m_text = copy;
}

CString::~CString()
{
    if (m_text != kEmpty)
        delete[] m_text;
}
