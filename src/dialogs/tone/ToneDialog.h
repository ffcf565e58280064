// What the six floating tone dialogs share: they follow the current area at every tick of the settings panel,
// hide when its colour mode has no use for them, and have the preview rendered again after a change. Closing
// only hides them.
#pragma once

#include "dialogs/tone/ToneRules.h"
#include "dialogs/tone/ValueRow.h"
#include "ui/AppDialog.h"
#include "ui/DlgLayout.h"

#include <list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

/// The tables that it refers to must outlive the dialog.
struct ToneDialogForm
{
    ToneDialog dialog;
    int templateId;
    int titleId;
    std::span<const ControlText> texts;
    std::span<const int> toolTips; ///< Besides those of the rows.
    std::span<const ValueRowForm> rows;
    int resetId; ///< 0 for a dialog that changes nothing.
    int closeId;
    bool rendersOnRelease = true; ///< Else a slider that is let go still waits out its rest.
};

class CToneDialog : public CAppDialog
{
public:
    /// Shows the dialog up to date, and notes that it is meant to be open.
    void ShowAndRefresh();
    /// Hides it, and notes that it is meant to be closed. A change that waits is rendered first.
    void Dismiss();
    /// Does nothing while the dialog is hidden.
    void OnTimerTick();
    /// Back to the master channel, for a dialog that has channels.
    virtual void ResetChannel() {}

protected:
    explicit CToneDialog(const ToneDialogForm& form);

    static const TONE_SETTING& Tone() { return Config().GetArea().m_tone; }

    // Making the window

    /// Sets up the controls that are in no row, before the dialog is fitted to its texts.
    virtual void InitControls() {}
    /// Afterwards.
    virtual void ArrangeControls() {}
    void AddPicture(ControlImage image, ImageMode mode);

    // Following the current area

    virtual void OnColorKindChanged() {}
    /// Changes only what differs, and no edit in which the user is at work.
    virtual void UpdateControls();
    /// Whether the current area is another one than at the last tick.
    bool IsAreaNew() const;

    // Changing it

    /// The value of a row, as it is shown.
    virtual int GetValue(int /*row*/) const { return 0; }
    /// Gives it to the selected areas. True when any changed, as for the next.
    virtual bool StoreValue(int /*row*/, int /*value*/) { return false; }
    virtual bool ResetValues() { return false; }
    /// Keeps a drag from changing anything while the preview is being rendered.
    virtual void LockTracking(bool lock);

    /// For an edit that loses the focus: the number to store, if any. A bad entry is refused.
    std::optional<int> TakeEntry(const CToneEdit& edit, ValueRange range, int stored) const;
    void OnSliderMoved(UINT code);

    bool OnInitDialog() final;
    void OnVScroll(UINT code, int position, CWindow sender) override;
    void OnOK() override {}
    void OnCancel() override;
    void OnDestroy() override;

    CDlgLayout m_layout;
    Debounce m_debounce;

private:
    static constexpr int kNotSeen = -1;

    BOOL& OpenFlag() const { return Config().m_stat.m_toneDialogOpen[m_form.dialog]; }
    /// Renders first what the preview still waits for.
    void Hide();
    void Refresh();
    bool SetValue(int row, int value);
    void RenderPreview();
    void OnKillfocusValue(int row);
    void OnClickReset();
    void OnInvalidEntry(int kind, CWindow control) override;

    ToneDialogForm m_form;
    std::vector<std::unique_ptr<ValueRow>> m_rows;
    std::list<CCustomStatic> m_pictures;
    int m_colorKind = kNotSeen; ///< Bits per pixel.
    int m_lastArea = kNotSeen;
};
