// A group of radio buttons as a table of the values that they stand for.
#pragma once

#include "platform/Window.h"

#include <algorithm>
#include <array>
#include <cstddef>

template <class Value>
struct RadioChoice
{
    int controlId;
    Value value;
};

/// The first choice is also the one for a value that is not listed, and for a group with nothing checked.
template <class Value, std::size_t Count>
using RadioGroup = std::array<RadioChoice<Value>, Count>;

/// Gives the button that it has checked, which is the group's only stop in the Tab order.
template <class Value, std::size_t Count>
CWindow ShowChoice(CWindow dialog, const RadioGroup<Value, Count>& group, Value value)
{
    const auto found = std::ranges::find(group, value, &RadioChoice<Value>::value);
    const int checkedId = (found != group.end() ? *found : group.front()).controlId;
    // Unchecking a button, even one that is unchecked, takes it out of the Tab order.
    for (const auto& choice : group)
        ::CheckDlgButton(dialog, choice.controlId, choice.controlId == checkedId);
    return dialog.GetDlgItem(checkedId);
}

template <class Value, std::size_t Count>
Value GetChoice(CWindow dialog, const RadioGroup<Value, Count>& group)
{
    for (const auto& choice : group)
        if (dialog.IsDlgButtonChecked(choice.controlId))
            return choice.value;
    return group.front().value;
}
