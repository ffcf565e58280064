// The dialogs that the session opens through its seam.
#pragma once

#include "session/DialogSeam.h"

/// For SetDialogSeam. It lasts as long as the library.
DialogSeam& GetSessionDialogs();
