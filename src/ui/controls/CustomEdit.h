// An edit box for numbers: it refuses keys that would spoil the number, keeps the input-method editor closed
// while it has the focus, and tells its owner whether the user has changed the text.
#pragma once

#include "platform/Controls.h"
#include "ui/controls/NumberText.h"

#include <optional>
#include <string>

enum EditMode
{
    EDIT_MODE_TEXT,
    EDIT_MODE_SIGNED_DECIMAL,
    EDIT_MODE_DECIMAL,
    EDIT_MODE_SIGNED_INTEGER,
    EDIT_MODE_INTEGER,
    EDIT_MODE_PERCENT, ///< Takes any key, and shows its integer with a percent sign.
};

enum class EditState
{
    Idle,
    Focused,
    Changed, ///< By the user, since the edit got the focus.
};

class CCustomEdit : public CEdit
{
public:
    CCustomEdit();

    /// A limit on the decimals counts only in the decimal modes, and only when it is positive.
    void SetInputMode(EditMode mode, int maxDecimals = -1);

    void SetText(const std::wstring& text) const;
    bool IsValidText(const std::wstring& text) const;
    /// Nothing when the text is not valid or no int can hold it. Tidies the text of a percentage.
    std::optional<int> GetInt() const;
    std::optional<std::wstring> GetValidText() const;

    /// A refresh leaves the text alone meanwhile.
    bool IsBeingEdited() const { return m_changeState != EditState::Idle; }
    /// Still holds during EN_KILLFOCUS.
    bool IsChanged() const { return m_changeState == EditState::Changed; }

    EditState m_changeState = EditState::Idle;
    const CWindow* m_pTabTarget = nullptr; ///< Gets Tab in place of the parent.

protected:
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnKeyDown(UINT key) override;
    void OnChar(wchar_t character) override;

private:
    /// Gives whether the input-method editor was open.
    bool SetImeOpen(bool open) const;

    EditMode m_mode = EDIT_MODE_TEXT;
    NumberSyntax m_syntax;
    bool m_imeClosed = false;
};
