#include "session/notices/DlgAskRemoveGutterShadow.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "ui/DlgLayout.h"
#include "ui/Drawing.h"

CDlgAskRemoveGutterShadow::CDlgAskRemoveGutterShadow(CWindow parent)
    : CNoticeDialog(IDD_ASK_GUTTER_SHADOW, parent, IDC_GUTTER_NOTICE_DONT_SHOW)
{
}

void CDlgAskRemoveGutterShadow::DoDataExchange()
{
    BindControl(IDC_GUTTER_NOTICE_PICTURE, m_picture);
}

bool CDlgAskRemoveGutterShadow::OnInitDialog()
{
    SetTexts(IDS_GUTTER_NOTICE_TITLE, {{IDOK, IDS_OK},
                                       {IDC_GUTTER_NOTICE_PURPOSE, IDS_GUTTER_NOTICE_PURPOSE},
                                       {IDC_GUTTER_NOTICE_ADVICE, IDS_GUTTER_NOTICE_ADVICE},
                                       {IDC_GUTTER_NOTICE_DONT_SHOW, IDS_GUTTER_NOTICE_DONT_SHOW}});
    m_picture.SetImage(IDB_GUTTER_SHADOW_NOTICE, ImageMode::Scaled);

    CDlgLayout layout(GetPictureWidthFactor());
    layout.Init(false, m_hWnd);
    layout.FitTextAbove(IDC_GUTTER_NOTICE_PURPOSE, {IDC_GUTTER_NOTICE_ADVICE, IDC_GUTTER_NOTICE_DONT_SHOW,
                                                    IDC_GUTTER_NOTICE_LINE, IDOK});
    layout.FitTextAbove(IDC_GUTTER_NOTICE_ADVICE,
                        {IDC_GUTTER_NOTICE_DONT_SHOW, IDC_GUTTER_NOTICE_LINE, IDOK});
    CenterOnMessageOwner();
    DisableFloatingDialogs();
    return true;
}

/// The widening at which the picture is shown at its own width; none when it is missing.
double CDlgAskRemoveGutterShadow::GetPictureWidthFactor() const
{
    const int bitmapWidth = GetBitmapSize(LoadImageBitmap(IDB_GUTTER_SHADOW_NOTICE)).cx;
    const int controlWidth = m_picture.GetClientRect().Width();
    return bitmapWidth > 0 && controlWidth > 0 ? static_cast<double>(bitmapWidth) / controlWidth : 1.0;
}
