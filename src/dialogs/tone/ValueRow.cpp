/*
 * Writes one number to its slider, edit and spin control. Attach must come first for each new
 * dialog window; after that, Show always writes, while Refresh holds back during editing. The
 * value itself is not kept here, so callers pass it in each time.
 */
#include "dialogs/tone/ValueRow.h"

#include "ui/WindowHelpers.h"

#include <string>

bool CToneEdit::Shows(int value) const
{
    // Compares text, not numbers: "007" does not show 7 and would be replaced.
    return GetWindowText() == std::to_wstring(value);
}

void CToneEdit::Show(int value) const
{
    // An edit that is already right keeps its selection and scroll position.
    if (Shows(value))
        return;
    SetText(std::to_wstring(value));
    SetSel(0, -1);
    SendMessage(EM_SCROLLCARET);
}

void CToneEdit::Refresh(int value) const
{
    if (!IsBeingEdited())
        Show(value);
}

void ValueRow::Attach(CWindow dialog)
{
    const auto [minimum, maximum] = m_form.range;
    m_slider.SubclassDlgItem(m_form.sliderId, dialog);
    m_slider.SetRange(minimum, maximum);

    constexpr int kDigits = 3;
    m_edit.SubclassDlgItem(m_form.editId, dialog);
    m_edit.SetInputMode(EDIT_MODE_SIGNED_INTEGER);
    // A range from -127 allows four characters, to leave room for the sign; one from 0 allows
    // three.
    m_edit.LimitText(minimum < 0 ? kDigits + 1 : kDigits);

    // The spin control subclasses its buddy too. It lets go first, so it must come second.
    m_spin.SubclassDlgItem(m_form.spinId, dialog);
    m_spin.SetRange(minimum, maximum);
    m_spin.SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(m_edit.m_hWnd));

    AttachPictures(dialog);
}

void ValueRow::AttachPictures(CWindow dialog)
{
    const auto attach = [dialog](CCustomStatic& picture, ControlImage image, ImageMode mode) {
        picture.SubclassDlgItem(image.controlId, dialog);
        picture.SetImage(image.imageId, mode, kToneKeyColor);
    };
    attach(m_track, m_form.track, ImageMode::NineGrid);
    attach(m_lowPicture, m_form.low.picture, ImageMode::Scaled);
    attach(m_highPicture, m_form.high.picture, ImageMode::Scaled);
    SetDlgItemTextById(dialog, m_form.low.labelId, m_form.low.stringId);
    SetDlgItemTextById(dialog, m_form.high.labelId, m_form.high.stringId);

    // The slider rises to the right in a mirrored dialog too.
    if (dialog.IsMirrored())
    {
        SwapWindowPositions(m_lowPicture, m_highPicture);
        // The labels stay in place and trade texts, which must have been set before.
        SwapWindowTexts(dialog.GetDlgItem(m_form.low.labelId), dialog.GetDlgItem(m_form.high.labelId));
    }
}

void ValueRow::Show(int value)
{
    if (!m_edit.Shows(value))
    {
        m_edit.Show(value);
        m_spin.SetPos(value);
    }
    // Set in any case, since an edit that already shows the number, perhaps just typed, tells
    // nothing about the slider.
    m_slider.SetValue(value);
}

void ValueRow::Refresh(int value)
{
    if (!m_edit.IsBeingEdited())
        Show(value);
}
