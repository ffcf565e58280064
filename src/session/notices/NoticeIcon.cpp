#include "session/notices/NoticeIcon.h"

#include "ids/Controls.h"
#include "platform/Gdi.h"
#include "ui/ImageGeometry.h"

#include <shellapi.h>

namespace
{
/// In dialog units.
constexpr CRect kIconSquare{0, 0, 22, 22};

CIcon LoadStockIcon(SHSTOCKICONID id)
{
    const CLibrary shell(L"shell32.dll");
    const auto getInfo = shell.Find<decltype(&::SHGetStockIconInfo)>("SHGetStockIconInfo");
    SHSTOCKICONINFO info{};
    info.cbSize = sizeof info;
    return getInfo && SUCCEEDED(getInfo(id, SHGSI_ICON, &info)) ? CIcon(info.hIcon) : CIcon();
}
} // namespace

NoticeIcon::NoticeIcon(Kind kind)
    : m_stockIcon(LoadStockIcon(kind == Kind::Information ? SIID_INFO : SIID_WARNING)),
      m_hIcon(m_stockIcon ? m_stockIcon.Get()
                          : ::LoadIconW(nullptr, kind == Kind::Information ? IDI_ASTERISK : IDI_EXCLAMATION))
{
}

void NoticeIcon::Paint(const CDialog& dialog) const
{
    const CPaintDC dc(dialog);
    const int side = dialog.MapDialogRect(kIconSquare).Width();
    const CRect square = FitIcon(dialog.GetDlgItem(IDC_NOTICE_ICON).GetRectInParent(), {side, side});

    // The shell's icon stays crisp at its own size; the system's grows with the square.
    const auto scaled = [&](int metric) {
        const int size = ::GetSystemMetrics(metric);
        return m_stockIcon ? size : ::MulDiv(size, square.Width(), side);
    };
    const CRect icon(square.TopLeft(), CSize(scaled(SM_CXICON), scaled(SM_CYICON)));
    const auto background = reinterpret_cast<HBRUSH>(dialog.SendMessage(
        WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(HDC(dc)), reinterpret_cast<LPARAM>(dialog.m_hWnd)));
    // Given a brush, the system draws off screen.
    ::DrawIconEx(dc, icon.left, icon.top, m_hIcon, icon.Width(), icon.Height(), 0, background, DI_NORMAL);
}
