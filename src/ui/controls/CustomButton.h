// The button with pictures: a push button with an icon, a skinned button or a tool-bar button. It follows the
// visual style when there is one, and fades between its states when the user has animations on.
#pragma once

#include "platform/Controls.h"
#include "ui/Theme.h"
#include "ui/controls/OwnerDrawing.h"

enum class ButtonLook
{
    Push,
    Skinned,
    ToolBar,
};

enum class ButtonText
{
    Shown,
    Hidden,
};

/// Only the skinned look uses more than the first.
struct ButtonImages
{
    int normal = 0;
    int disabled = 0;
    int pressed = 0;
    int hot = 0;
    int focused = 0;
    int hotFocused = 0;
};

/// The part states of the button and tool-bar themes.
enum class ButtonState
{
    Normal = 1,
    Hot = 2,
    Pressed = 3,
    Disabled = 4,
    Marked = 5, ///< Focused, or on a tool bar checked.
};

/// `itemState` holds ODS_ flags.
ButtonState GetButtonState(ButtonLook look, UINT itemState, bool checked);

/// Needs BS_OWNERDRAW, and adds it when the template lacks it.
class CCustomButton : public CButton
{
public:
    CCustomButton();
    ~CCustomButton() override;

    /// Repaints. False, with nothing changed at all, when the normal image is the one that is set already.
    bool SetImages(const ButtonImages& images, ButtonLook look, ButtonText text, bool mirror = false);

    /// A checked button stays down. Repaints on a change.
    void SetChecked(bool checked);

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void OnSubclassed() override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnThemeChanged() override;

private:
    void OpenThemeForLook();
    void ForgetTheme();
    void UpdateAnimations();
    void EndAnimations();

    void DrawButton(HDC dc, UINT itemState);
    bool Animate(HDC dc, ButtonState state, UINT itemState) const;
    void DrawLook(HDC target, ButtonState state, UINT itemState) const;
    void DrawPushLook(HDC dc, ButtonState state, UINT itemState) const;
    void DrawToolBarLook(HDC dc, ButtonState state, UINT itemState) const;
    void DrawSkinnedLook(HDC dc, ButtonState state, UINT itemState) const;
    bool DrawThemedFace(HDC dc, ButtonState state) const;
    void DrawPlainText(HDC dc, HFONT font, ButtonState state, UINT itemState) const;
    void DrawFocus(HDC dc, int inset, UINT itemState) const;
    std::wstring GetShownText() const;

    ButtonImages m_images;
    ButtonLook m_look = ButtonLook::Push;
    ButtonText m_text = ButtonText::Shown;
    bool m_mirror = false;
    bool m_checked = false;
    HoverTracker m_hover;
    ButtonState m_previousState = ButtonState::Normal;
    CTheme m_theme;
    bool m_themeOpen = false; ///< For the present look.
    bool m_animationsReady = false;
};
