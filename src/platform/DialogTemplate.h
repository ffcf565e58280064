// A private copy of a dialog template from this module's resources, which can be adapted before a window is
// made from it. Only extended templates can be changed; a classic one is used as it is.
#pragma once

#include "platform/Windows.h"

#include <vector>

class CDialogTemplate
{
public:
    /// Empty when the module has no such template.
    explicit CDialogTemplate(int id);

    /// Null when empty.
    const DLGTEMPLATE* Get() const;
    bool IsExtended() const;

    /// Keeps the face. Does nothing to a template without a font.
    void SetFontSize(WORD points);
    void AddExStyle(DWORD exStyle);

private:
    size_t SkipName(size_t at) const;

    std::vector<WORD> m_words;
};
