#include "dialogs/tone/ToneDialog.h"

#include "base/Strings.h"
#include "dialogs/PreviewSeam.h"
#include "ids/Strings.h"
#include "platform/Scope.h"
#include "session/MainWindowSeam.h"
#include "ui/WindowHelpers.h"

#include <utility>

CToneDialog::CToneDialog(const ToneDialogForm& form)
    : CAppDialog(form.templateId, nullptr, DialogStyle::Parent), m_form(form)
{
    for (const ValueRowForm& rowForm : form.rows)
    {
        const int row = static_cast<int>(m_rows.size());
        m_rows.push_back(std::make_unique<ValueRow>(rowForm));
        BindCommand(rowForm.editId, EN_KILLFOCUS, [this, row] { OnKillfocusValue(row); });
    }
    if (form.resetId != 0)
        BindCommand(form.resetId, &CToneDialog::OnClickReset);
    BindCommand(form.closeId, &CToneDialog::OnCancel);
}

bool CToneDialog::OnInitDialog()
{
    m_colorKind = m_lastArea = kNotSeen;
    m_pictures.clear();

    SetTexts(m_form.titleId, m_form.texts);
    for (const auto& row : m_rows)
        row->Attach(this);
    InitControls();
    if (Config().m_stat.IsFilm() && !Config().m_stat.m_previewDone)
        Dismiss();
    AddToolTips(m_form.toolTips);
    for (const ValueRowForm& row : m_form.rows)
        AddToolTips({row.sliderId, row.editId, row.spinId});

    m_layout = CDlgLayout();
    m_layout.Init(true, this);
    ArrangeControls();
    return false;
}

void CToneDialog::AddPicture(ControlImage image, ImageMode mode)
{
    CCustomStatic& picture = m_pictures.emplace_back();
    BindControl(image.controlId, picture);
    picture.SetImage(image.imageId, mode, kToneKeyColor);
}

void CToneDialog::OnDestroy()
{
    Config().m_stat.m_toneDialogRects[m_form.dialog] = GetWindowRect();
    CAppDialog::OnDestroy();
}

void CToneDialog::ShowAndRefresh()
{
    if (!m_hWnd)
        return;
    OpenFlag() = TRUE;
    Refresh();
    GotoDlgCtrl(::GetNextDlgTabItem(m_hWnd, nullptr, FALSE));
    ClearDefaultButton(GetDlgItem(m_form.resetId));
    ClearDefaultButton(GetDlgItem(m_form.closeId));
    ShowWindow(SW_SHOW);
}

void CToneDialog::Dismiss()
{
    OpenFlag() = FALSE;
    Hide();
}

void CToneDialog::Hide()
{
    // A hidden dialog has no ticks, so what it owes the preview is rendered now.
    if (m_debounce.TakeWaiting() && IsWindowVisible())
        RenderPreview();
    ShowWindow(SW_HIDE);
}

void CToneDialog::OnCancel()
{
    m_debounce.TakeWaiting();
    Preview().ReprocessPreview();
    Dismiss();
}

void CToneDialog::OnTimerTick()
{
    if (!IsWindowVisible())
        return;
    // The open flag stays, so the dialog comes back with a colour mode that suits it.
    if (!IsToneDialogOffered(m_form.dialog, Config().GetArea().BitsPerPixel()).value_or(true))
        Hide();

    Refresh();
    // A curve point that rests is rendered in time, whichever area is current by then.
    if (IsAreaNew() && m_form.dialog != ToneDialog::Curve)
        m_debounce.Restart();
    m_lastArea = Config().ResolveArea(kCurrentArea);
    if (m_debounce.Tick())
        RenderPreview();
}

void CToneDialog::Refresh()
{
    const int colorKind = Config().GetArea().BitsPerPixel();
    if (std::exchange(m_colorKind, colorKind) != colorKind &&
        IsToneDialogOffered(m_form.dialog, colorKind).value_or(false))
        OnColorKindChanged();
    UpdateControls();
}

void CToneDialog::UpdateControls()
{
    for (int row = 0; row < std::ssize(m_rows); ++row)
        m_rows[row]->Refresh(GetValue(row));
}

bool CToneDialog::IsAreaNew() const
{
    return m_lastArea != Config().ResolveArea(kCurrentArea);
}

void CToneDialog::RenderPreview()
{
    LockTracking(true);
    const ScopeExit unlock([this] { LockTracking(false); });
    const CWindow focus = ::GetFocus();
    Preview().ReprocessPreview();
    // Only a progress window takes the focus. Giving it back selects an edit's text, so it is not done idly.
    if (focus.IsWindow() && !focus.HasFocus())
        GotoDlgCtrl(focus);
}

void CToneDialog::LockTracking(bool lock)
{
    for (const auto& row : m_rows)
        row->LockTracking(lock);
}

bool CToneDialog::SetValue(int row, int value)
{
    const bool changed = StoreValue(row, value);
    m_rows.at(row)->Show(value);
    return changed;
}

void CToneDialog::OnVScroll(UINT code, int position, CWindow sender)
{
    for (int row = 0; row < std::ssize(m_rows); ++row)
    {
        if (!m_rows[row]->IsSliderOrSpin(sender))
            continue;
        SetValue(row, position);
        OnSliderMoved(code);
    }
}

void CToneDialog::OnSliderMoved(UINT code)
{
    if (code == SB_ENDSCROLL && m_form.rendersOnRelease)
        m_debounce.AtNextTick();
    else
        m_debounce.AfterRest();
    UpdateControls();
}

void CToneDialog::OnKillfocusValue(int row)
{
    const std::optional<int> value = TakeEntry(m_rows[row]->Edit(), m_rows[row]->Range(), GetValue(row));
    if (value && SetValue(row, *value))
        m_debounce.AtNextTick();
}

std::optional<int> CToneDialog::TakeEntry(const CToneEdit& edit, ValueRange range, int stored) const
{
    // Passing through an edit must not give its value to the other selected areas.
    if (!IsWindowVisible() || (!edit.IsChanged() && edit.Shows(stored)))
        return std::nullopt;
    const std::optional<int> value = edit.GetInt();
    if (value && range.Contains(*value))
        return value;
    edit.Show(stored);
    PostInvalidEntry(edit);
    return std::nullopt;
}

void CToneDialog::OnInvalidEntry(int /*kind*/, CWindow control)
{
    if (!IsWindowVisible())
        return;
    // A tick under the box could start the render that the entry was to change.
    const RefreshPause pause;
    RefuseEntry(control, m_parent, LoadResString(IDS_INVALID_ENTRY), MB_ICONWARNING);
}

void CToneDialog::OnClickReset()
{
    Config().ForgetFavorites();
    if (ResetValues())
        m_debounce.AtNextTick();
    ResetChannel();
    // The button's mnemonic leaves the focus in an edit, which a refresh would pass over.
    for (int row = 0; row < std::ssize(m_rows); ++row)
        m_rows[row]->Show(GetValue(row));
    UpdateControls();
}
