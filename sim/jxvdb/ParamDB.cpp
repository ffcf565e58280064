/*
 * Stores parameters by 16-bit id in two maps, one of number lists and one of texts, behind one
 * lock. A single number is a list of one, so the scalar overloads go through the list overloads.
 * The maps are independent: one id can have both a list and a text, and a lookup fails if its own
 * map lacks the id.
 */
#include "Monitor.h"

#include <jxvui/JXVDB.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

ParamDB g_ParamDB;

struct ParamDB::State : Monitor
{
    std::map<std::uint16_t, std::vector<std::uint32_t>> numbers;
    std::map<std::uint16_t, std::wstring> texts;
};

ParamDB::ParamDB() : m_state(std::make_unique<State>()) {}

ParamDB::~ParamDB() = default;

std::uint32_t ParamDB::GetParam(std::uint16_t id, std::uint8_t* value)
{
    // Starting from the caller's byte leaves it unchanged when the lookup fails. Larger numbers
    // lose their upper bits: 0x1FF comes back as 0xFF.
    std::uint32_t number = *value;
    const std::uint32_t result = GetParam(id, &number);
    *value = static_cast<std::uint8_t>(number);
    return result;
}

std::uint32_t ParamDB::GetParam(std::uint16_t id, std::uint32_t* value)
{
    return GetParam(id, value, 1, nullptr);
}

std::uint32_t ParamDB::GetParam(std::uint16_t id, std::uint32_t* values, int capacity, int* count)
{
    const Monitor::Lock lock(*m_state);
    const auto found = m_state->numbers.find(id);
    if (found == m_state->numbers.end() || capacity < 0)
    {
        return kFailure;
    }
    // A short buffer is no failure: of 5 numbers, a capacity of 3 gets the first 3 and a count of
    // 3.
    const int copied = std::min(capacity, static_cast<int>(found->second.size()));
    std::copy_n(found->second.begin(), copied, values);
    if (count != nullptr)
    {
        *count = copied;
    }
    return kSuccess;
}

std::uint32_t ParamDB::GetParam(std::uint16_t id, wchar_t* text, int capacity, int* count)
{
    const Monitor::Lock lock(*m_state);
    const auto found = m_state->texts.find(id);
    if (found == m_state->texts.end() || capacity < 1)
    {
        return kFailure;
    }
    // One place is kept for the terminator, which copy does not write. A capacity of 5 turns
    // "Flatbed" into "Flat", with a count of 4.
    const std::size_t copied = found->second.copy(text, static_cast<std::size_t>(capacity) - 1);
    text[copied] = L'\0';
    if (count != nullptr)
    {
        *count = static_cast<int>(copied);
    }
    return kSuccess;
}

void ParamDB::SetParam(std::uint16_t id, std::uint32_t value)
{
    // Takes no lock itself: the called overload does, and an SRW lock cannot be acquired twice by
    // one thread.
    SetParam(id, &value, 1);
}

void ParamDB::SetParam(std::uint16_t id, const std::uint32_t* values, int count)
{
    const Monitor::Lock lock(*m_state);
    m_state->numbers[id].assign(values, values + count);
}

void ParamDB::SetParam(std::uint16_t id, const wchar_t* text)
{
    const Monitor::Lock lock(*m_state);
    m_state->texts[id] = text;
}

void ParamDB::Clear()
{
    const Monitor::Lock lock(*m_state);
    m_state->numbers.clear();
    m_state->texts.clear();
}
