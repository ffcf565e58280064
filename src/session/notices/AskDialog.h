// The numbered notices and questions, each with its text, icon, buttons and do-not-show flag.
#pragma once

#include "platform/Window.h"

/// The gallery shows them by these numbers.
enum class Question
{
    ReplaceThumbnails = 0,
    LargeImage = 1,
    LargeImageNoUi = 2,
    SixteenBit = 3,
    SixteenBitHostReduces = 4,
    FavoriteFromThumbnails = 5,
    ToneFavoriteFromFrames = 6,
    ToneFavoriteFromThumbnails = 7,
    FavoriteFromFrames = 8,
    ModeChange = 9,
    ModeChangeDiscardsPreview = 10,
    ScanMoreOrFinish = 57,
};

/// IDOK or IDCANCEL; IDOK at once when the user has asked not to see it again.
int ShowAskDialog(Question question, CWindow owner);
