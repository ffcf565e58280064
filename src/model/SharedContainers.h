// The standard containers at the sizes that the layout shared with the data-source module gives them: in a
// 32-bit process, each is one word longer than the standard library's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

template <class Container>
struct WithSpareWord : Container
{
    using Container::Container;
    using Container::operator=;

    uint32_t m_spare = 0;
};

template <class Element>
using SharedList = WithSpareWord<std::vector<Element>>;
using SharedString = WithSpareWord<std::wstring>;
