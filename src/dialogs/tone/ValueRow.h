// One number of a tone dialog, with the three controls that set it: a slider, an edit and its spin control.
#pragma once

#include "dialogs/tone/ToneRules.h"
#include "ui/controls/CustomEdit.h"
#include "ui/controls/CustomSlider.h"
#include "ui/controls/CustomStatic.h"

/// The background of the tone dialogs' pictures, where an image library has them without alpha.
constexpr COLORREF kToneKeyColor = RGB(0xC0, 0xC0, 0xC0);

class CToneEdit : public CCustomEdit
{
public:
    bool Shows(int value) const;
    /// Replaces any other text, and selects the new one.
    void Show(int value) const;
    /// The same, unless the user is at work in the edit.
    void Refresh(int value) const;
};

struct ControlImage
{
    int controlId;
    int imageId;
};

/// What stands at one end of a slider and tells where it leads.
struct SliderEnd
{
    ControlImage picture;
    int labelId;
    int stringId;
};

struct ValueRowForm
{
    int sliderId;
    int editId;
    int spinId;
    ControlImage track;
    SliderEnd low;
    SliderEnd high;
    ValueRange range;
};

class ValueRow
{
public:
    explicit ValueRow(const ValueRowForm& form) : m_form(form) {}

    /// Takes over the row's controls in a new dialog window.
    void Attach(CWindow dialog);

    ValueRange Range() const { return m_form.range; }
    bool IsSliderOrSpin(CWindow control) const
    {
        return control && (control == m_slider || control == m_spin);
    }
    const CToneEdit& Edit() const { return m_edit; }

    void Show(int value);
    /// The same, unless the user is at work in the edit.
    void Refresh(int value);
    void LockTracking(bool lock) { m_slider.m_trackingLock = lock; }

private:
    void AttachPictures(CWindow dialog);

    ValueRowForm m_form;
    CCustomSlider m_slider;
    CToneEdit m_edit;
    CSpinButtonCtrl m_spin;
    CCustomStatic m_track;
    CCustomStatic m_lowPicture;
    CCustomStatic m_highPicture;
};
