// Fits a dialog to its texts, which are set at run time in any language: widens it, grows wrapped labels,
// closes the rows of hidden controls and keeps anchored controls in place.
#pragma once

#include "platform/Window.h"
#include "ui/LayoutItems.h"
#include "ui/WindowHelpers.h"

#include <initializer_list>
#include <span>
#include <vector>

class CDlgLayout
{
public:
    /// Stands for the dialog itself in the functions that move or grow a control.
    static constexpr int kDialog = 0;
    /// Stands for the dialog in the first call of AddAnchor.
    static constexpr int kStartAnchors = -1;
    static constexpr int kNoMinimumHeight = -1;

    /// Init widens the dialog by at least `widthFactor`.
    explicit CDlgLayout(double widthFactor = 1.0) : m_widthFactor(widthFactor) {}

    /// Records the controls, once their texts are set. With `fit`, the dialog and every control widen by the
    /// largest shortfall of a button or label. Labels are measured without wrapping, so a dialog with running
    /// text does without `fit` and calls FitTextHeight.
    void Init(bool fit, CWindow dialog);

    /// The widening so far, relative to the template.
    double WidthFactor() const { return m_widthFactor; }
    /// Makes the widening `factor`, relative to the template.
    void ScaleWidth(double factor);

    /// Resizes a label to its wrapped text and gives the height that it gained, never less than 0.
    int FitTextHeight(int controlId);
    /// FitTextHeight; the controls below the label move down, and the dialog grows, by what it gained.
    void FitTextAbove(int controlId, std::initializer_list<int> controlsBelow);
    /// Moves a control; kDialog grows instead.
    void OffsetVertically(int controlId, int dy);
    void OffsetHorizontally(int controlId, int dx);
    void GrowWidth(int controlId, int dx);

    /// Hides the listed controls (see HiddenIds), shows all others and closes the gaps. Gives the window
    /// rectangle that fits what remains, and with `resize` applies it.
    CRect CollapseHidden(std::span<const int> hiddenIds, bool resize, int minimumHeight = kNoMinimumHeight);

    /// The controls as recorded and widened, all visible. Every collapse starts from these.
    const std::vector<LAYOUT_ITEM>& ReferenceItems() const { return m_referenceItems; }
    /// Shows, hides and moves the controls as the items say.
    void ApplyItems(std::span<const LAYOUT_ITEM> items);

    /// Call with kStartAnchors once the layout is final, then for each control with its AnchorFlags.
    void AddAnchor(int controlId, unsigned anchors = 0);
    /// For OnSize, with the new client size.
    void ApplyAnchors(int width, int height);

private:
    void MeasureChild(const CTextMeter& meter, CWindow child, bool fit);
    void ReadClientHeight();
    void Adjust(int controlId, const RECT& change);
    void MoveCorrectionsFrame(CWindow frame, const RECT& from, const RECT& to);
    void StretchWithoutFlicker(CWindow control, const RECT& from, const RECT& to);

    CWindow m_dialog;
    double m_widthFactor;
    int m_contentTop = 0; ///< Of the controls and their measured texts.
    int m_contentBottom = 0;
    int m_clientHeight = 0;
    std::vector<LAYOUT_ITEM> m_referenceItems;
    std::vector<LAYOUT_ITEM> m_anchors;
    SIZE m_anchoredSize{}; ///< The client size for which m_anchors hold.
};

/// Sizes the two columns of a form to the labels' texts and to the widest of the values that it may show, and
/// the dialog to match. Labels start in the first sixth of the dialog and end in its middle third; values
/// start in the middle third and end in the last sixth.
void ArrangeTwoColumnForm(CWindow dialog, std::span<const int> valueStringIds);
