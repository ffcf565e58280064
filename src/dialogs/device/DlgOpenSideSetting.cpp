#include "dialogs/device/DlgOpenSideSetting.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "ui/DlgLayout.h"
#include "ui/RadioGroup.h"

namespace
{
constexpr int kBackSideControls[] = {IDC_BINDING_GROUP, IDC_BINDING_LONG_EDGE, IDC_BINDING_SHORT_EDGE,
                                     IDC_BINDING_LONG_EDGE_PICTURE, IDC_BINDING_SHORT_EDGE_PICTURE};

constexpr RadioGroup<bool, 2> kFrontUpright{{{IDC_SHEET_LANDSCAPE, false}, {IDC_SHEET_PORTRAIT, true}}};
constexpr RadioGroup<bool, 2> kBackTurned{{{IDC_BINDING_SHORT_EDGE, true}, {IDC_BINDING_LONG_EDGE, false}}};

struct Picture
{
    int enabled;
    int disabled;
};

constexpr Picture kPortraitSide{IDB_BINDING_PORTRAIT_SIDE, IDB_BINDING_PORTRAIT_SIDE_DISABLED};
constexpr Picture kPortraitTop{IDB_BINDING_PORTRAIT_TOP, IDB_BINDING_PORTRAIT_TOP_DISABLED};
constexpr Picture kLandscapeSide{IDB_BINDING_LANDSCAPE_SIDE, IDB_BINDING_LANDSCAPE_SIDE_DISABLED};
constexpr Picture kLandscapeTop{IDB_BINDING_LANDSCAPE_TOP, IDB_BINDING_LANDSCAPE_TOP_DISABLED};

void Show(CCustomStatic& label, Picture picture)
{
    label.SetImage(label.IsWindowEnabled() ? picture.enabled : picture.disabled, ImageMode::Scaled);
}
} // namespace

CDlgOpenSideSetting::CDlgOpenSideSetting(CWindow parent) : CAppDialog(IDD_OPEN_SIDE_SETTING, parent)
{
    for (const auto& choice : kFrontUpright)
        BindCommand(choice.controlId, &CDlgOpenSideSetting::OnClickSide);
}

void CDlgOpenSideSetting::DoDataExchange()
{
    BindControl(IDC_SHEET_PORTRAIT_PICTURE, m_portraitPicture);
    BindControl(IDC_SHEET_LANDSCAPE_PICTURE, m_landscapePicture);
    BindControl(IDC_BINDING_LONG_EDGE_PICTURE, m_longEdgePicture);
    BindControl(IDC_BINDING_SHORT_EDGE_PICTURE, m_shortEdgePicture);
}

bool CDlgOpenSideSetting::OnInitDialog()
{
    SetTexts(IDS_OPEN_SIDE_TITLE, {{IDC_SHEET_GROUP, IDS_SHEET_GROUP},
                                   {IDC_SHEET_PORTRAIT, IDS_SHEET_PORTRAIT},
                                   {IDC_SHEET_LANDSCAPE, IDS_SHEET_LANDSCAPE},
                                   {IDC_BINDING_GROUP, IDS_BINDING_GROUP},
                                   {IDC_BINDING_LONG_EDGE, IDS_BINDING_LONG_EDGE},
                                   {IDC_BINDING_SHORT_EDGE, IDS_BINDING_SHORT_EDGE},
                                   {IDOK, IDS_OK},
                                   {IDCANCEL, IDS_CANCEL}});

    const CConfiguration& config = Config();
    const bool hasBack = !config.m_stat.IsOneSidedFeeder();
    const bool frontUpright = (config.GetArea().m_orientation & kOrientationQuarterTurn) == 0;
    const bool backTurned = hasBack && config.GetArea().m_backSideTurn != kBackSideUpright;
    const CWindow front = ShowChoice(this, kFrontUpright, frontUpright);
    ShowChoice(this, kBackTurned, backTurned);
    for (const int id : kBackSideControls)
        EnableControl(id, hasBack);

    m_portraitPicture.SetImage(IDB_SHEET_PORTRAIT, ImageMode::Scaled);
    m_landscapePicture.SetImage(IDB_SHEET_LANDSCAPE, ImageMode::Scaled);
    UpdatePictures(frontUpright);

    CDlgLayout layout;
    layout.Init(true, this);
    if (!config.m_deviceInfo.HasTwoSidedFeeder())
        layout.CollapseHidden(kBackSideControls, true);

    AddToolTips({IDC_SHEET_PORTRAIT, IDC_SHEET_LANDSCAPE, IDC_BINDING_LONG_EDGE, IDC_BINDING_SHORT_EDGE});
    DisableFloatingDialogs();
    GotoDlgCtrl(front);
    return false;
}

void CDlgOpenSideSetting::UpdatePictures(bool frontUpright)
{
    Show(m_longEdgePicture, frontUpright ? kPortraitSide : kLandscapeTop);
    Show(m_shortEdgePicture, frontUpright ? kPortraitTop : kLandscapeSide);
}

void CDlgOpenSideSetting::OnClickSide()
{
    UpdatePictures(GetChoice(this, kFrontUpright));
}

void CDlgOpenSideSetting::OnOK()
{
    for (CAreaSetting& area : Config().Areas())
    {
        area.m_orientation = GetChoice(this, kFrontUpright) ? kOrientationUpright : kOrientationQuarterTurn;
        area.m_backSideTurn = GetChoice(this, kBackTurned) ? kBackSideTurned : kBackSideUpright;
    }
    Config().ForgetFavorites();
    CAppDialog::OnOK();
}
