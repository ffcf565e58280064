// The operations on the preview that the pages, the tool bar, the pictures and the dialogs share. Any of them
// may run a progress window.
#pragma once

#include "session/notices/AskDialog.h"
#include "ui/MessageBox.h"

/// Fetches the processed images of the areas marked as changed, and repaints. A nested call does nothing:
/// the marks wait for the next one.
void ReprocessPreview();

/// Takes a new preview and rebuilds the areas from it.
void RunPreviewCommand();

/// After a new preview of the platen in whole-image view.
void ResetAreasAfterPreview(bool applyToAllAreas);

/// Scans the preview anew under the progress window: the current frame alone, or the whole document again.
/// Before the whole document it waits for a busy scanner, under a window that offers Cancel, 30 s at most;
/// false when it gave up, with nothing changed. False too when either pass was cancelled or failed, and then
/// the whole document is shown without a preview.
bool ToggleZoom(bool reprocess);
/// Back to the whole document; without a preview when the scanner would not take one.
void LeaveZoom();

/// A single thumbnail is enlarged or, in whole-image view, the preview is zoomed.
bool IsZoomedIn();
/// The Zoom button: ToggleZoom, or in thumbnail view between the grid and the current thumbnail alone.
void ToggleZoomedView();

/// Throws the preview away with its areas, and shows that.
void DiscardShownPreview();
/// The same; film has no tones to adjust without a preview, so its tone dialogs close too.
void ClearPreviewAndFilmTones();

/// Frees the areas' processed images and keeps the preview beneath them.
void ReleaseImagesOfAllAreas();

/// Puts a question to the user, over the main window. True for OK, also when it is not to be asked again.
bool Ask(Question question);
/// A numbered box over the main window. The refresh timer stops while it is up, so that no tick starts a
/// render, and with it a progress window, under the box.
int ShowMainWindowMessage(MessageNumber number, const MessageArgument& first = {},
                          const MessageArgument& second = {});

/// Asks whether the preview may go; true without a question when there is none.
bool ConfirmPreviewLoss();

/// Explains how to lay a book on the glass, unless the user has asked not to be told again.
void ExplainGutterShadow();
