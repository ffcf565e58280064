// The advanced page's fields for sizes, scale and resolution. An entry counts when its field loses the focus.
#include "mainwnd/pages/PageMain.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Images.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/PreviewCommands.h"
#include "mainwnd/pages/PercentSpin.h"
#include "mainwnd/preview/MainView2.h"
#include "model/Configuration.h"
#include "session/MainWindowSeam.h"

#include <utility>

namespace
{
// Turns a percentage into the factor that SetScale takes: 150 becomes 1.5.
constexpr double kPercent = 100;

// Writes a text into a field without disturbing someone who is typing there. Forcing is meant for
// an entry that was just accepted, whose typed form gives way to the formatted one. A text that is
// already shown is not set again, which leaves the selection alone.
void ShowInField(const CCustomEdit& edit, const std::wstring& text, bool force = false)
{
    if ((edit.IsBeingEdited() && !force) || edit.GetWindowText() == text)
        return;
    // Has to be read before SetText, which resets the selection. With the caret at 2 and the new
    // text "210.0", the characters from 2 to 5 end up selected.
    const int start = edit.GetSel().first;
    edit.SetText(text);
    // Any other field shows the start of a text that is too long for it.
    if (!edit.HasFocus())
        return;
    edit.SetSel(start, static_cast<int>(text.size()));
    edit.SendMessage(EM_SCROLLCARET);
}

/// False, and no change, for a resolution that the source cannot deliver.
bool ApplyResolution(int dpi)
{
    // Both limits are allowed values: 25 passes and 24 does not. The upper one depends on the
    // source.
    if (dpi < kMinResolution || dpi > MaxResolution(Config()))
        return false;
    Config().SetResolution(dpi);
    return true;
}

// Asked for at each use instead of being stored, because the current area's resolution can change
// between two entries.
int MaxScale()
{
    return MaxScalePercent(Config().GetArea().m_resolution);
}
} // namespace

void CPageMain::BindFields()
{
    // The flag tells the shared handler which side was edited: false for the width, true for the
    // height.
    BindCommand(IDC_FRAME_WIDTH, EN_KILLFOCUS, [this] { OnInputSizeKillFocus(false); });
    BindCommand(IDC_FRAME_HEIGHT, EN_KILLFOCUS, [this] { OnInputSizeKillFocus(true); });
    BindCommand(IDC_UNIT, CBN_SELCHANGE, &CPageMain::OnUnitChange);
    // The box takes both choices and typed numbers. A choice is applied at once, a typed number
    // when the focus leaves, and the other two notifications keep a typed number intact while the
    // list is open.
    BindCommand(IDC_RESOLUTION, CBN_SELCHANGE, &CPageMain::OnResolutionChange);
    BindCommand(IDC_RESOLUTION, CBN_KILLFOCUS, &CPageMain::OnResolutionKillFocus);
    BindCommand(IDC_RESOLUTION, CBN_DROPDOWN, &CPageMain::OnResolutionDropDown);
    BindCommand(IDC_RESOLUTION, CBN_CLOSEUP, &CPageMain::OnResolutionCloseUp);
    BindCommand(IDC_OUTPUT_WIDTH, EN_KILLFOCUS, [this] { OnOutputLengthKillFocus(false); });
    BindCommand(IDC_OUTPUT_HEIGHT, EN_KILLFOCUS, [this] { OnOutputLengthKillFocus(true); });
    BindCommand(IDC_SCALE, EN_KILLFOCUS, &CPageMain::OnScaleKillFocus);
    BindNotify<NMUPDOWN>(IDC_SCALE_SPIN, UDN_DELTAPOS, &CPageMain::OnScaleSpin);
}

void CPageMain::InitFields()
{
    constexpr int kFrameDigits = 6;
    constexpr int kOutputDigits = 8;
    constexpr int kScaleDigits = 6;
    constexpr int kResolutionDigits = 5;
    // The limits count characters, not only digits, so the decimal point in "210.0" uses one of
    // the six.
    m_frameWidth.LimitText(kFrameDigits);
    m_frameHeight.LimitText(kFrameDigits);
    m_outputWidth.LimitText(kOutputDigits);
    m_outputHeight.LimitText(kOutputDigits);

    m_scale.LimitText(kScaleDigits);
    m_scale.SetInputMode(EDIT_MODE_PERCENT);
    // The spin only reports steps: it stays in the middle of its range, and the limits follow the resolution.
    m_scaleSpin.SetRange(-1, 1);
    m_scaleSpin.SetPos(0);

    // The edit inside the combo box becomes a custom edit, so it tracks changes and filters input
    // like the plain fields. The handlers below ask it, not the box, whether something was typed.
    m_resolutionEdit.SubclassWindow(m_resolution.GetEdit());
    m_resolutionEdit.SetInputMode(EDIT_MODE_INTEGER);
    m_resolutionEdit.m_pTabTarget = this;
    m_resolution.LimitText(kResolutionDigits);
}

void CPageMain::SetSizeEditModes(LengthUnit unit)
{
    // Pixels are whole numbers; the other units allow decimals, with 2 as the second argument for
    // inches and 1 for millimetres. The modes have to match the unit of the texts, so
    // RefreshSizeFields calls this before it shows them.
    for (CCustomEdit* edit : {&m_frameWidth, &m_frameHeight, &m_outputWidth, &m_outputHeight})
        edit->SetInputMode(unit == UNIT_PIXEL ? EDIT_MODE_INTEGER : EDIT_MODE_DECIMAL,
                           unit == UNIT_INCH ? 2 : 1);
}

void CPageMain::RefreshSizeFields(bool force)
{
    const CConfiguration& config = Config();
    const CAreaSetting& area = config.GetArea();
    // The handlers for a lost focus compare a field with the result of this same function, so
    // equal text reliably means that nothing new was typed.
    const SizeTexts texts = GetSizeTexts(config);

    SetSizeEditModes(area.m_unit);
    ShowInField(m_frameWidth, texts.frameWidth, force);
    ShowInField(m_frameHeight, texts.frameHeight, force);
    ShowInField(m_outputWidth, texts.outputWidth, force);
    ShowInField(m_outputHeight, texts.outputHeight, force);
    ShowInField(m_scale, texts.scale);
    // Forcing does not reach the scale or the resolution. The resolution also waits while its list
    // is open, since selecting an item would move the user's choice.
    if (!m_resolution.GetDroppedState() && !m_resolutionEdit.IsBeingEdited())
        ShowResolution(area.m_resolution);
    SetButtonIcon(m_keepAspect, area.m_keepAspect ? IDB_ASPECT_LOCKED : IDB_ASPECT_UNLOCKED);

    SetControlText(IDC_DATA_SIZE, texts.dataSize);
    // The exchange stores the new state and yields the old one, so this extra repaint happens only
    // when the limit is crossed, in either direction.
    if (const bool over = config.IsDataSizeOverLimit(); std::exchange(m_dataSizeOverLimit, over) != over)
        GetDlgItem(IDC_DATA_SIZE).Invalidate();
}

void CPageMain::ShowResolution(int dpi)
{
    const std::wstring text = Format(L"%d", dpi);
    if (m_resolution.GetWindowText() == text)
        return;
    // A negative result means that the list has no such item, as with a typed value between two
    // entries. It is then shown as plain text.
    if (m_resolution.SelectByData(dpi) < 0)
        m_resolution.SetWindowText(text);
    // Selecting an item selects its text, which would look as if the box had the focus.
    if (!m_resolutionEdit.HasFocus())
        m_resolutionEdit.SetSel(0, 0);
}

void CPageMain::OnUnitChange()
{
    // Without a selected item the index is negative, and there is no unit to take.
    if (m_unit.GetCurSel() >= 0)
        Config().SetUnit(static_cast<LengthUnit>(m_unit.TakeSelection()));
}

void CPageMain::OnInputSizeKillFocus(bool height)
{
    CConfiguration& config = Config();
    const CCustomEdit& edit = height ? m_frameHeight : m_frameWidth;
    if (!edit.IsChanged())
        return;
    // The shown length is rounded, so taking it as typed would move the frame.
    if (const SizeTexts shown = GetSizeTexts(config);
        edit.GetWindowText() == (height ? shown.frameHeight : shown.frameWidth))
        return;

    // The area is captured by reference, so both sides are read in its present unit and
    // resolution.
    const auto parse = [&area = config.GetArea()](const std::wstring& text) {
        return ParseFrameLength(text, area.m_unit, area.m_resolution);
    };
    const std::optional<std::wstring> widthText = m_frameWidth.GetValidText();
    const std::optional<std::wstring> heightText = m_frameHeight.GetValidText();
    // Both sides go along although only one was edited, and the flag says which. The order of the
    // tests ensures that the texts are parsed only if both are valid.
    if (!widthText || !heightText || !config.SetAreaInputSize(height, parse(*widthText), parse(*heightText)))
    {
        PostInvalidEntry(edit, kLengthEntry);
        return;
    }
    // Forced, so that the field that was just left shows the accepted length in its formatted form
    // too.
    RefreshSizeFields(true);
    ReprocessPreview();
}

void CPageMain::OnOutputLengthKillFocus(bool height)
{
    const CCustomEdit& edit = height ? m_outputHeight : m_outputWidth;
    if (!edit.IsChanged())
        return;
    const std::optional<std::wstring> text = edit.GetValidText();
    // The text goes on as typed, without the parsing that a frame side needs here. An accepted
    // length can change the other fields, so all of them are refreshed, but the preview is not
    // rendered again.
    if (text && Config().SetOutputLength(*text, height))
        RefreshSizeFields(true);
    else
        PostInvalidEntry(edit, kLengthEntry);
}

void CPageMain::OnScaleKillFocus()
{
    if (!m_scale.IsChanged())
        return;
    // The entry counts as dealt with before its outcome is known, so a second loss of focus does
    // not apply or refuse it again.
    m_scale.m_changeState = EditState::Idle;
    if (m_scale.GetWindowText() == GetSizeTexts(Config()).scale)
        return;
    const std::optional<int> percent = m_scale.GetInt();
    if (!percent || !Config().SetScale(*percent / kPercent))
        PostInvalidEntry(m_scale, kScaleEntry);
}

bool CPageMain::OnScaleSpin(NMUPDOWN& step)
{
    StepPercent(m_scale, step.iDelta, kMinScalePercent, MaxScale());
    // The step was not typed, so the field is marked by hand. Otherwise the next call would return
    // at its first test and the step would be shown but never applied.
    m_scale.m_changeState = EditState::Changed;
    OnScaleKillFocus();
    // A nonzero answer to UDN_DELTAPOS stops the spin from moving, which keeps it in the middle
    // and able to report steps both ways.
    return true;
}

void CPageMain::OnResolutionChange()
{
    if (m_resolution.GetCurSel() < 0)
        return;
    const int dpi = m_resolution.GetSelectedData();
    m_resolution.SelectByData(dpi);
    ApplyResolution(dpi);
}

void CPageMain::OnResolutionKillFocus()
{
    if (!m_resolutionEdit.IsChanged())
        return;
    const std::optional<int> typed = m_resolutionEdit.GetInt();
    // Rounding comes before the range check, so the limits apply to the value that will be used.
    // Text that is no number is rounded as 0, but the next test refuses it.
    const int dpi = Config().RoundScanResolution(typed.value_or(0));
    if (typed && ApplyResolution(dpi))
        ShowResolution(dpi);
    else
        PostInvalidEntry(m_resolution, kResolutionEntry);
}

void CPageMain::OnResolutionDropDown()
{
    const int dpi = m_resolutionEdit.GetInt().value_or(Config().GetArea().m_resolution);
    const std::wstring text = Format(L"%d", dpi);
    if (m_resolution.SelectByData(dpi) < 0)
    {
        // The blank keeps the box from taking "120" for the start of "1200".
        m_resolution.m_lastSel = -1;
        m_resolution.SetWindowText(text + L' ');
    }
    // The length is that of the number without the added blank: for "437 " the selection runs from
    // 0 to 3.
    m_resolutionEdit.SetSel(0, static_cast<int>(text.size()));
}

void CPageMain::OnResolutionCloseUp()
{
    // A chosen item brings its own text, and would lose its selection to one that is set here.
    if (m_resolution.GetCurSel() < 0)
    {
        // Writes the number back without the blank that OnResolutionDropDown added. Zero, a
        // negative number or unreadable text gives way to the current area's resolution.
        const int typed = ReadInteger(m_resolution.GetWindowText()).value_or(0);
        m_resolution.SetWindowText(Format(L"%d", typed > 0 ? typed : Config().GetArea().m_resolution));
    }
    // Only if the edit still has the focus, so closing the list by a click elsewhere does not pull
    // the focus back.
    if (m_resolutionEdit.HasFocus())
        GotoDlgCtrl(m_resolution);
}

void CPageMain::OnInvalidEntry(int kind, CWindow control)
{
    std::wstring text = LoadResString(kind == kLengthEntry ? IDS_INVALID_ENTRY : IDS_ENTRY_OUT_OF_RANGE);
    // A refused length gets a fixed text, while the scale and the resolution get one with their
    // upper limit, worked out at the time of the message.
    if (kind != kLengthEntry)
        text = Format(text, kind == kScaleEntry ? MaxScale() : MaxResolution(Config()));

    // The click that ended the entry may have begun a drag, whose end the box would swallow.
    if (::GetCapture() == MainView().GetPicture())
        ::ReleaseCapture();
    // Lives until the function returns, so it covers the whole time that the message is open.
    const RefreshPause pause;
    RefuseEntry(control, GetMessageOwner(), text, MB_ICONERROR);
}
