#include "ui/controls/CustomButton.h"

#include "ui/Drawing.h"

#include <vssym32.h>

#include <utility>

namespace
{
/// BP_PUSHBUTTON and TP_BUTTON alike.
constexpr int kButtonPart = 1;

ImageEffect EffectOf(ButtonState state)
{
    if (state == ButtonState::Disabled)
        return ImageEffect::Grey;
    return state == ButtonState::Hot || state == ButtonState::Pressed ? ImageEffect::Darken
                                                                      : ImageEffect::None;
}

UINT ClassicPushFrame(ButtonState state)
{
    switch (state)
    {
    case ButtonState::Hot:
        return DFCS_BUTTONPUSH | DFCS_HOT;
    case ButtonState::Pressed:
        return DFCS_BUTTONPUSH | DFCS_FLAT;
    case ButtonState::Disabled:
        return DFCS_BUTTONPUSH | DFCS_INACTIVE;
    default:
        return DFCS_BUTTONPUSH;
    }
}

int SkinOf(const ButtonImages& images, ButtonState state, bool focused)
{
    switch (state)
    {
    case ButtonState::Hot:
        return focused ? images.hotFocused : images.hot;
    case ButtonState::Pressed:
        return images.pressed;
    case ButtonState::Disabled:
        return images.disabled;
    default:
        return focused ? images.focused : images.normal;
    }
}

bool IsToolBarLook(ButtonLook look)
{
    return look == ButtonLook::ToolBar;
}

bool CanAnimate()
{
    BOOL wanted = FALSE;
    ::SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &wanted, 0);
    return wanted && g_pfnBufferedPaintInit && g_pfnBufferedPaintRenderAnimation &&
           g_pfnBeginBufferedAnimation && g_pfnEndBufferedAnimation && g_pfnGetThemeTransitionDuration;
}
} // namespace

ButtonState GetButtonState(ButtonLook look, UINT itemState, bool checked)
{
    const bool toolBar = look == ButtonLook::ToolBar;
    if (itemState & ODS_DISABLED)
        return ButtonState::Disabled;
    if (itemState & ODS_SELECTED)
        return ButtonState::Pressed;
    if (checked)
        return toolBar ? ButtonState::Marked : ButtonState::Pressed;
    if (itemState & ODS_HOTLIGHT)
        return ButtonState::Hot;
    return !toolBar && (itemState & ODS_FOCUS) ? ButtonState::Marked : ButtonState::Normal;
}

CCustomButton::CCustomButton()
{
    BindMessage(WM_SETTINGCHANGE, [this](WPARAM, LPARAM) {
        UpdateAnimations();
        return Default();
    });
    // Every look covers the whole button; erasing first would only flicker.
    BindMessage(WM_ERASEBKGND, [](WPARAM, LPARAM) { return TRUE; });
}

CCustomButton::~CCustomButton()
{
    EndAnimations();
}

bool CCustomButton::SetImages(const ButtonImages& images, ButtonLook look, ButtonText text, bool mirror)
{
    if (images.normal == m_images.normal)
        return false;
    m_images = images;
    const bool sameTheme = IsToolBarLook(std::exchange(m_look, look)) == IsToolBarLook(look);
    m_text = text;
    m_mirror = mirror;
    // The push and skinned looks share a theme.
    if (!sameTheme)
        ForgetTheme();
    Invalidate(false);
    return true;
}

void CCustomButton::SetChecked(bool checked)
{
    if (std::exchange(m_checked, checked) != checked)
        Invalidate(false);
}

void CCustomButton::OnSubclassed()
{
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    ForgetTheme();
}

void CCustomButton::OnMouseMove(UINT, CPoint)
{
    m_hover.OnMouseMove(this);
    Default();
}

void CCustomButton::OnMouseLeave()
{
    m_hover.OnMouseLeave(this);
    Default();
}

void CCustomButton::OnLButtonDblClk(UINT keys, CPoint point)
{
    // An owner-drawn button would swallow the second of two quick clicks.
    SendMessage(WM_LBUTTONDOWN, keys, MAKELPARAM(point.x, point.y));
}

void CCustomButton::OnThemeChanged()
{
    OpenThemeForLook();
    Default();
}

void CCustomButton::OpenThemeForLook()
{
    m_theme = OpenTheme(this, IsToolBarLook(m_look) ? L"ToolBar" : L"Button");
    m_themeOpen = true;
    UpdateAnimations();
}

/// Opening a theme is dear, so it waits for the first painting: many buttons are set up twice, and some are
/// never shown.
void CCustomButton::ForgetTheme()
{
    EndAnimations();
    m_theme.Reset();
    m_themeOpen = false;
}

void CCustomButton::UpdateAnimations()
{
    EndAnimations();
    m_animationsReady = m_theme && CanAnimate() && SUCCEEDED(g_pfnBufferedPaintInit());
}

void CCustomButton::EndAnimations()
{
    // The host's thread counts these calls, so only what was begun is ended.
    if (std::exchange(m_animationsReady, false) && g_pfnBufferedPaintUnInit)
        g_pfnBufferedPaintUnInit();
}

void CCustomButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    DrawButton(item.hDC, item.itemState | (m_hover.IsHovering() ? ODS_HOTLIGHT : 0));
}

void CCustomButton::DrawButton(HDC dc, UINT itemState)
{
    if (!m_themeOpen)
        OpenThemeForLook();
    const ButtonState state = GetButtonState(m_look, itemState, m_checked);
    if (!m_animationsReady || !Animate(dc, state, itemState))
        DrawLook(dc, state, itemState);
    m_previousState = state;
}

bool CCustomButton::Animate(HDC dc, ButtonState state, UINT itemState) const
{
    if (g_pfnBufferedPaintRenderAnimation(m_hWnd, dc))
        return true;

    BP_ANIMATIONPARAMS animation{sizeof animation, 0, BPAS_LINEAR, 0};
    g_pfnGetThemeTransitionDuration(m_theme, kButtonPart, static_cast<int>(m_previousState),
                                    static_cast<int>(state), TMT_TRANSITIONDURATIONS, &animation.dwDuration);
    const CRect client = GetClientRect();
    HDC from = nullptr;
    HDC to = nullptr;
    const HANIMATIONBUFFER buffer = g_pfnBeginBufferedAnimation(m_hWnd, dc, &client, BPBF_COMPATIBLEBITMAP,
                                                                nullptr, &animation, &from, &to);
    if (!buffer)
        return false;
    // An animation of no duration has no first picture.
    if (from)
        DrawLook(from, m_previousState, itemState);
    if (to)
        DrawLook(to, state, itemState);
    g_pfnEndBufferedAnimation(buffer, TRUE);
    return true;
}

void CCustomButton::DrawLook(HDC target, ButtonState state, UINT itemState) const
{
    const CBackBuffer dc(target, GetClientRect());
    switch (m_look)
    {
    case ButtonLook::Push:
        return DrawPushLook(dc, state, itemState);
    case ButtonLook::Skinned:
        return DrawSkinnedLook(dc, state, itemState);
    case ButtonLook::ToolBar:
        return DrawToolBarLook(dc, state, itemState);
    }
}

void CCustomButton::DrawPushLook(HDC dc, ButtonState state, UINT itemState) const
{
    constexpr int kThemedFocusInset = 3;
    constexpr int kClassicFocusInset = 4;
    constexpr int kImageInset = 5;

    const CRect client = GetClientRect();
    const std::wstring text = GetShownText();
    const bool themed = DrawThemedFace(dc, state);
    if (!themed)
    {
        CRect face = client;
        if (itemState & ODS_FOCUS)
        {
            ::FrameRect(dc, &face, ::GetSysColorBrush(COLOR_WINDOWFRAME));
            face = face.Inflated(-1, -1);
        }
        ::DrawFrameControl(dc, &face, DFC_BUTTON, ClassicPushFrame(state));
    }

    if (themed && g_pfnDrawThemeText)
    {
        const CSelectObject font(dc, GetFont());
        const UINT format =
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | ((itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0);
        g_pfnDrawThemeText(m_theme, dc, kButtonPart, static_cast<int>(state), text.c_str(), -1, format, 0,
                           &client);
    }
    else
    {
        DrawPlainText(dc, GetFont(), state, itemState);
    }

    CRect image = client.Inflated(-kImageInset, -kImageInset);
    if (!text.empty())
        image.right = image.left + image.Height();
    DrawImageFitted(dc, image, m_images.normal, EffectOf(state), m_mirror);
    DrawFocus(dc, themed ? kThemedFocusInset : kClassicFocusInset, itemState);
}

void CCustomButton::DrawToolBarLook(HDC dc, ButtonState state, UINT itemState) const
{
    CRect client = GetClientRect();
    if (!DrawThemedFace(dc, state))
    {
        if (state == ButtonState::Normal || state == ButtonState::Disabled)
            FillSolidRect(dc, client, ::GetSysColor(COLOR_BTNFACE));
        else
            ::DrawFrameControl(dc, &client, DFC_BUTTON,
                               DFCS_BUTTONPUSH | (state == ButtonState::Hot ? DFCS_HOT : DFCS_PUSHED));
    }
    DrawImageFitted(dc, client, m_images.normal, EffectOf(state), m_mirror);
    DrawFocus(dc, 1, itemState);
}

void CCustomButton::DrawSkinnedLook(HDC dc, ButtonState state, UINT itemState) const
{
    constexpr int kSkinCorner = 8;
    FillWithParentBrush(dc, this);

    const CBitmap skin = LoadImageBitmap(SkinOf(m_images, state, itemState & ODS_FOCUS));
    ApplyBitmapEffect(skin, ImageEffect::None, m_mirror);
    if (HasAlpha(skin))
        DrawBitmapSkin(dc, GetClientRect(), skin, kSkinCorner,
                       state == ButtonState::Disabled ? kHalfOpaque : kOpaque);
    else
        CopyBitmapStretched(dc, CRect({}, GetBitmapSize(skin)), skin);

    DrawPlainText(dc, CreateBoldFont(GetFont()), state, itemState);
}

/// False, with nothing drawn, without a visual style.
bool CCustomButton::DrawThemedFace(HDC dc, ButtonState state) const
{
    if (!m_theme || !g_pfnDrawThemeBackground)
        return false;
    FillWithParentBrush(dc, this);
    const CRect client = GetClientRect();
    g_pfnDrawThemeBackground(m_theme, dc, kButtonPart, static_cast<int>(state), &client, nullptr);
    return true;
}

void CCustomButton::DrawPlainText(HDC dc, HFONT font, ButtonState state, UINT itemState) const
{
    const std::wstring text = GetShownText();
    if (text.empty())
        return;
    const CSelectObject selected(dc, font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));

    CRect extent;
    ::DrawTextW(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE);
    const int shift = state == ButtonState::Pressed && !m_theme ? 1 : 0;
    const CRect place = GetClientRect().Centered(extent.Size()).Offset(shift, shift);
    const UINT flags = DST_PREFIXTEXT | (state == ButtonState::Disabled ? DSS_DISABLED : 0) |
                       ((itemState & ODS_NOACCEL) ? DSS_HIDEPREFIX : 0);
    ::DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text.c_str()), text.size(), place.left,
                 place.top, place.Width(), place.Height(), flags);
}

void CCustomButton::DrawFocus(HDC dc, int inset, UINT itemState) const
{
    if (!ShowsFocusRect(itemState))
        return;
    const CRect rect = GetClientRect().Inflated(-inset, -inset);
    ::DrawFocusRect(dc, &rect);
}

std::wstring CCustomButton::GetShownText() const
{
    return m_text == ButtonText::Shown ? GetWindowText() : std::wstring();
}
