#include "session/notices/DlgAskMultiPageExplain.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/DlgLayout.h"
#include "ui/WindowHelpers.h"

#include <algorithm>
#include <array>

namespace
{
constexpr std::array kKeyNames{IDC_MULTI_PAGE_FIRST_NAME, IDC_MULTI_PAGE_BLACK_NAME,
                               IDC_MULTI_PAGE_PHOTO_NAME, IDC_MULTI_PAGE_FINISH_NAME};
/// What a scanner with a single Start key lacks.
constexpr std::array kFurtherKeys{IDC_MULTI_PAGE_BLACK_KEY, IDC_MULTI_PAGE_BLACK_NAME,
                                  IDC_MULTI_PAGE_PHOTO_KEY, IDC_MULTI_PAGE_PHOTO_NAME};
} // namespace

CDlgAskMultiPageExplain::CDlgAskMultiPageExplain(CWindow parent)
    : CNoticeDialog(IDD_ASK_MULTI_PAGE, parent, IDC_MULTI_PAGE_DONT_SHOW)
{
}

void CDlgAskMultiPageExplain::DoDataExchange()
{
    BindControl(IDC_MULTI_PAGE_FIRST_KEY, m_firstKey);
    BindControl(IDC_MULTI_PAGE_BLACK_KEY, m_blackKey);
    BindControl(IDC_MULTI_PAGE_PHOTO_KEY, m_photoKey);
    BindControl(IDC_MULTI_PAGE_FINISH_KEY, m_finishKey);
}

bool CDlgAskMultiPageExplain::OnInitDialog()
{
    const bool threeKeys = Config().m_deviceInfo.HasAlternateGuide();
    SetTexts(IDS_DIALOG_TITLE,
             {{IDC_MULTI_PAGE_HEADING, IDS_MULTI_PAGE_HEADING},
              {IDC_MULTI_PAGE_NEXT_TEXT, threeKeys ? IDS_MULTI_PAGE_NEXT_KEYS : IDS_MULTI_PAGE_NEXT_START},
              {IDC_MULTI_PAGE_FIRST_NAME, threeKeys ? IDS_KEY_COLOR : IDS_KEY_START},
              {IDC_MULTI_PAGE_BLACK_NAME, IDS_KEY_BLACK},
              {IDC_MULTI_PAGE_PHOTO_NAME, IDS_KEY_PHOTO},
              {IDC_MULTI_PAGE_FINISH_NAME, IDS_KEY_FINISH},
              {IDC_MULTI_PAGE_FINISH_TEXT, IDS_MULTI_PAGE_FINISH},
              {IDC_MULTI_PAGE_DONT_SHOW, IDS_DONT_SHOW_AGAIN},
              {IDOK, IDS_OK}});
    m_firstKey.SetImage(threeKeys ? IDB_KEY_COLOR : IDB_KEY_START, ImageMode::Scaled);
    m_blackKey.SetImage(IDB_KEY_BLACK, ImageMode::Scaled);
    m_photoKey.SetImage(IDB_KEY_PHOTO, ImageMode::Scaled);
    m_finishKey.SetImage(IDB_KEY_FINISH, ImageMode::Scaled);

    CDlgLayout layout;
    layout.Init(false, m_hWnd);
    if (!threeKeys)
        layout.CollapseHidden(kFurtherKeys, true);
    WidenForKeyNames(layout);
    layout.FitTextAbove(IDC_MULTI_PAGE_NEXT_TEXT,
                        {IDC_MULTI_PAGE_LINE, IDC_MULTI_PAGE_FINISH_KEY, IDC_MULTI_PAGE_FINISH_NAME,
                         IDC_MULTI_PAGE_FINISH_TEXT, IDC_MULTI_PAGE_DONT_SHOW, IDOK});
    layout.FitTextAbove(IDC_MULTI_PAGE_FINISH_TEXT, {IDC_MULTI_PAGE_DONT_SHOW, IDOK});
    ForceForeground();
    return true;
}

void CDlgAskMultiPageExplain::WidenForKeyNames(CDlgLayout& layout) const
{
    int shortfall = 0;
    for (const int id : kKeyNames)
    {
        const CWindow name = GetDlgItem(id);
        if (name.GetStyle() & WS_VISIBLE)
            shortfall = std::max<int>(shortfall, MeasureText(m_hWnd, name.GetWindowText()).cx -
                                                     name.GetWindowRect().Width());
    }
    for (const int id : kKeyNames)
        layout.GrowWidth(id, shortfall);
    for (const int id : {IDC_MULTI_PAGE_HEADING, IDC_MULTI_PAGE_LINE})
        layout.GrowWidth(id, shortfall);
    for (const int id : {IDC_MULTI_PAGE_NEXT_TEXT, IDC_MULTI_PAGE_FINISH_TEXT, IDOK, CDlgLayout::kDialog})
        layout.OffsetHorizontally(id, shortfall);
}
