#include "ui/UiState.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Strings.h"
#include "platform/Module.h"

#include <algorithm>
#include <array>
#include <utility>

namespace
{
UiState* g_uiState = nullptr;

constexpr std::array kTipsThatNameTheProduct{IDC_AFTER_SCAN_CLOSE, IDC_AFTER_SCAN_STAY,
                                             IDC_START_WITH_PREVIEW, IDC_START_WITH_SAVED_PREVIEW,
                                             IDC_START_WITHOUT_PREVIEW};

std::wstring Trim(const std::wstring& text)
{
    constexpr wchar_t kBlanks[] = L" \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::wstring::npos ? std::wstring()
                                       : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
/// An open list lies over its box, and its own window has the mouse. A tip would cover its items.
bool IsInOpenList(CWindow window)
{
    if (window.IsOfClass(WC_COMBOBOXW) || window.IsOfClass(WC_EDITW))
    {
        const CWindow box = window.IsOfClass(WC_EDITW) ? window.GetParent() : window;
        return box.IsOfClass(WC_COMBOBOXW) && box.SendMessage(CB_GETDROPPEDSTATE);
    }
    return window.IsOfClass(L"ComboLBox");
}
} // namespace

UiState::UiState() : m_outer(std::exchange(g_uiState, this))
{
    constexpr size_t kUsualTipLength = 256;
    m_toolTipText.reserve(kUsualTipLength);
}

UiState::~UiState()
{
    g_uiState = m_outer;
}

bool UiState::FillToolTipText(NMTTDISPINFOW& request, int stringId)
{
    if (!(request.uFlags & TTF_IDISHWND) || IsInOpenList(reinterpret_cast<HWND>(request.hdr.idFrom)))
        return false;
    const int controlId = ::GetDlgCtrlID(reinterpret_cast<HWND>(request.hdr.idFrom));
    std::wstring text = LoadResString(stringId != 0 ? stringId : controlId);
    if (std::ranges::find(kTipsThatNameTheProduct, controlId) != kTipsThatNameTheProduct.end())
        text = Format(text, GetProductTitle());

    m_toolTipText = Trim(text);
    request.lpszText = m_toolTipText.data();
    return !m_toolTipText.empty();
}

void UiState::RelayToToolTip(const MSG& msg) const
{
    if (IsInOpenList(msg.hwnd))
    {
        m_toolTip.SendMessage(TTM_POP);
        return;
    }
    m_toolTip.Activate(true);
    m_toolTip.RelayEvent(msg);
}

UiState& Ui()
{
    return *g_uiState;
}

std::wstring GetProductTitle()
{
    return LoadModuleString(GetModuleInstance(), IDS_PRODUCT_TITLE);
}
