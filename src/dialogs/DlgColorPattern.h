// Corrects a colour cast by eye: the user picks the best of 19 tinted copies of the current area, and its
// tint becomes the colour balance of the selected areas.
#pragma once

#include "dialogs/ColorPatterns.h"
#include "platform/Gdi.h"
#include "ui/AppDialog.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/CustomPicture.h"
#include "ui/controls/CustomStatic.h"

#include <jxvui/Settings.h>

#include <array>

class CDlgColorPattern : public CAppDialog
{
public:
    explicit CDlgColorPattern(CWindow parent);

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnEraseBkgnd(HDC dc) override;
    HBRUSH OnCtlColor(HDC dc, CWindow control, UINT message) override;

private:
    void ShrinkToWorkArea() const;
    void SetLabelsAndImages();
    void MakeTintedBitmaps();
    void UndoMirroring() const;
    CRect MeasureHexagonPanel() const;

    void OnClickDirection(PatternStep step);
    void OnClickThumbnail(int entry) { Select(entry); }
    void Select(int entry);
    void ShowSelection();

    std::array<CBitmap, kColorPatternCount> m_bitmaps;
    std::array<CCustomPicture, kColorPatternCount> m_thumbnails;
    CCustomPicture m_largePicture;
    std::array<CCustomButton, 6> m_directionButtons;
    std::array<CCustomStatic, 3> m_swatches;
    int m_selectedEntry = kNeutralColorPattern;
    int m_startEntry = kNeutralColorPattern;
    CRect m_hexagonPanel; ///< A neutral grey, against which tints can be judged.
    CBrush m_background;  ///< Of the rest.
    CIcon m_icon;
};
