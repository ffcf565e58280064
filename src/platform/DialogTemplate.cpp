/*
 * Copies a dialog template resource into a vector of words and edits it in place. The fixed header
 * fields are reached by index, while the font size lies behind three fields of varying length that
 * SkipName steps over.
 */
#include "platform/DialogTemplate.h"

#include "platform/Module.h"

#include <cstring>

namespace
{
// Places in the header of an extended template, in words. The menu, the class, the title and the font's
// point size follow it.
constexpr size_t kVersion = 0;
constexpr size_t kSignature = 1;
constexpr size_t kExStyle = 4;
constexpr size_t kStyle = 6;
constexpr size_t kHeaderSize = 13;

constexpr WORD kExtendedSignature = 0xFFFF;
constexpr WORD kOrdinalFollows = 0xFFFF;
} // namespace

CDialogTemplate::CDialogTemplate(int id)
{
    HINSTANCE module = GetModuleInstance();
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(id), RT_DIALOG);
    if (!resource)
        return;
    const DWORD size = ::SizeofResource(module, resource);
    // Rounds up, so that an odd size of 7 bytes gets 4 words.
    m_words.resize((size + 1) / sizeof(WORD));
    std::memcpy(m_words.data(), ::LockResource(::LoadResource(module, resource)), size);
}

const DLGTEMPLATE* CDialogTemplate::Get() const
{
    return m_words.empty() ? nullptr : reinterpret_cast<const DLGTEMPLATE*>(m_words.data());
}

bool CDialogTemplate::IsExtended() const
{
    return m_words.size() > kHeaderSize && m_words[kVersion] == 1 &&
           m_words[kSignature] == kExtendedSignature;
}

void CDialogTemplate::SetFontSize(WORD points)
{
    // DS_SETFONT lies in the low word of the style, which comes first.
    if (!IsExtended() || !(m_words[kStyle] & DS_SETFONT))
        return;
    // With no menu, no class and the title "Hi", the places run 13, 14, 15 and the size is at 18.
    const size_t windowClass = SkipName(kHeaderSize);
    const size_t title = SkipName(windowClass);
    m_words.at(SkipName(title)) = points;
}

void CDialogTemplate::AddExStyle(DWORD exStyle)
{
    if (!IsExtended())
        return;
    m_words[kExStyle] |= LOWORD(exStyle);
    m_words[kExStyle + 1] |= HIWORD(exStyle);
}

/// The place after an ordinal or a terminated text.
size_t CDialogTemplate::SkipName(size_t at) const
{
    // An ordinal is the marker and one more word.
    if (m_words.at(at) == kOrdinalFollows)
        return at + 2;
    while (m_words.at(at) != 0)
        ++at;
    return at + 1;
}
