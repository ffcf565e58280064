// The eyedroppers of the levels dialog.
#include "dialogs/tone/DlgToneHS.h"

#include "dialogs/PreviewSeam.h"
#include "dialogs/tone/DlgToneFH.h"
#include "ids/Images.h"
#include "platform/Module.h"

#include <array>

namespace
{
// Ties an eyedropper to its button, image and cursor. The grey point shares image and cursor with
// the midtone.
struct Picker
{
    LevelKind kind;
    int buttonId;
    int imageId;
    int cursorId;
};

/// In the order of LevelKind.
constexpr auto kPickers = std::to_array<Picker>({
    {LevelKind::Shadow, IDC_LEVELS_PICK_SHADOW, IDB_PICK_SHADOW, IDCUR_PICK_SHADOW},
    {LevelKind::Midtone, IDC_LEVELS_PICK_MIDTONE, IDB_PICK_MIDTONE, IDCUR_PICK_MIDTONE},
    {LevelKind::Highlight, IDC_LEVELS_PICK_HIGHLIGHT, IDB_PICK_HIGHLIGHT, IDCUR_PICK_HIGHLIGHT},
    {LevelKind::GreyPoint, IDC_LEVELS_PICK_GREY_POINT, IDB_PICK_MIDTONE, IDCUR_PICK_MIDTONE},
});

/// Before the tone adjustments; kNoColor anywhere but in the current area.
int ColorOnScreen(CPoint onScreen)
{
    // The current area is resolved to its number first, so that it can be compared with the area
    // of the point.
    const int area = Config().ResolveArea(kCurrentArea);
    const std::optional<PreviewPoint> point = Preview().PointOnCurrentPicture(onScreen);
    return point && point->area == area ? GetColorAtPoint(Config(), point->inDocument, area, false)
                                        : kNoColor;
}
} // namespace

void CDlgToneHS::BindPickers()
{
    for (const Picker& picker : kPickers)
        BindCommand(picker.buttonId, [this, kind = picker.kind] { OnClickPicker(kind); });
    // The right button gives up picking without storing, and so does the system when it cancels
    // modes, for instance to show a message box.
    for (const UINT message : {WM_RBUTTONUP, WM_CANCELMODE})
        BindMessage(message, [this](WPARAM, LPARAM) { EndPicking(); });
}

void CDlgToneHS::InitPickers()
{
    for (const Picker& picker : kPickers)
    {
        BindControl(picker.buttonId, m_pickers[picker.kind]);
        m_pickers[picker.kind].SetImages({picker.imageId}, ButtonLook::Push, ButtonText::Hidden);
    }
}

void CDlgToneHS::EnablePickers() const
{
    const bool preview = Config().m_stat.m_previewDone;
    EnableControls({IDC_LEVELS_PICK_SHADOW, IDC_LEVELS_PICK_MIDTONE, IDC_LEVELS_PICK_HIGHLIGHT}, preview);
    // A grey point needs colour, so this picker and its label also depend on the area.
    EnableControls({IDC_LEVELS_PICK_GREY_POINT, IDC_LEVELS_GREY_POINT_LABEL},
                   preview && Config().GetArea().IsColor());
}

void CDlgToneHS::OnClickPicker(LevelKind kind)
{
    if (!IsWindowVisible())
        return;
    // Ends an earlier pick first, which unchecks its button and lets go of the mouse before it is
    // captured anew.
    EndPicking();
    ::SetCapture(m_hWnd);
    m_pickMode = kind;
    m_pickers[kind].SetChecked(true);
}

void CDlgToneHS::ShowPickerCursor() const
{
    if (m_pickMode)
    {
        // The kind is the index into the table: GreyPoint is the fourth entry, at 3.
        const int cursorId = kPickers.at(static_cast<size_t>(*m_pickMode)).cursorId;
        ::SetCursor(::LoadCursorW(GetModuleInstance(), MAKEINTRESOURCEW(cursorId)));
    }
}

bool CDlgToneHS::OnSetCursor(CWindow under, int hitTest)
{
    ShowPickerCursor();
    // While picking, true stops further handling from putting another cursor in place.
    return m_pickMode || CChannelToneDialog::OnSetCursor(under, hitTest);
}

void CDlgToneHS::OnMouseMove(UINT keys, CPoint point)
{
    if (!m_pickMode)
    {
        CChannelToneDialog::OnMouseMove(keys, point);
        return;
    }
    // With the mouse captured, the point may lie outside the dialog and even be negative; screen
    // coordinates make it comparable with the preview. Windows sends no WM_SETCURSOR during a
    // capture, so the cursor is set here.
    m_pickedColor = ColorOnScreen(ClientToScreen(point));
    if (m_pickedColor != kNoColor)
        ShowPickerCursor();
    else
        ::SetCursor(::LoadCursorW(nullptr, IDC_NO));
    // Carries no position, since the final review asks for the cursor itself.
    m_finalReview.PostMessage(WM_PREVIEW_CURSOR);
}

void CDlgToneHS::OnLButtonDown(UINT, CPoint)
{
    // The colour is the one found by the last mouse move. A press where there is none stores
    // nothing but still ends the pick.
    if (m_pickMode && m_pickedColor != kNoColor)
    {
        // One pick can yield levels for several channels, so the channel comes from each pair.
        for (const auto [channel, value] :
             GetPickedLevels(m_pickedColor, Config().GetArea().BitsPerPixel(), Channel()))
            SetLevels(channel, value, *m_pickMode);
        m_debounce.AtNextTick();
    }
    EndPicking();
}

void CDlgToneHS::EndPicking()
{
    // The mode is cleared before the capture is released, because the release calls
    // OnCaptureChanged, which would otherwise come back here. Calling this with no pick under way
    // is harmless.
    m_pickMode.reset();
    m_pickedColor = kNoColor;
    for (CCustomButton& picker : m_pickers)
        picker.SetChecked(false);
    // Without a window the handle is null, and would equal the null that GetCapture returns when
    // nobody holds the mouse.
    if (m_hWnd && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CDlgToneHS::OnKillFocus()
{
    CChannelToneDialog::OnKillFocus();
    EndPicking();
}

/// The focus is usually on the eyedropper's button, so the dialog hears of its loss only in this way.
void CDlgToneHS::OnActivate(UINT state)
{
    CChannelToneDialog::OnActivate(state);
    if (state == WA_INACTIVE)
        EndPicking();
}

void CDlgToneHS::OnCaptureChanged()
{
    // Ends the pick when another window has taken the mouse, as no further moves or clicks would
    // arrive.
    if (m_pickMode && ::GetCapture() != m_hWnd)
        EndPicking();
}

void CDlgToneHS::OnShowWindow(bool show)
{
    CChannelToneDialog::OnShowWindow(show);
    if (!show)
        EndPicking();
}
