/*
 * Moves tagged items between memory and a settings file through one buffer, which holds either
 * unwritten bytes or bytes read ahead, depending on the direction. Serialize and SerializePath go
 * through Header and Bytes, and Bytes passes on to Write or Read, or does nothing when only
 * checking. All steps share m_good, which stays false once a step has failed. A store must end
 * with Close: it flushes the buffer, closes the new file and moves it over the old one, while a
 * stream destroyed before that discards the new file.
 */
#include "model/DatStream.h"

#include <algorithm>
#include <array>
#include <functional>
#include <new>
#include <utility>

namespace
{
constexpr uint32_t kFormatTag = 0;
constexpr int32_t kFormatVersion = 3;

// Takes several thumbnails at a time and still fits the processor's cache. Larger images go past it.
constexpr size_t kBufferSize = size_t{256} * 1024;

// Turns a failed allocation into null, so that the constructor reports it through m_good instead
// of throwing.
std::unique_ptr<std::byte[]> NewBuffer() noexcept
{
    try
    {
        return std::make_unique_for_overwrite<std::byte[]>(kBufferSize);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
} // namespace

DAT_STREAM::DAT_STREAM(std::wstring path, bool store, decltype(&::WriteFile) write)
    : m_direction(store ? Direction::Store : Direction::Load), m_path(std::move(path)), m_write(write),
      m_buffer(NewBuffer())
{
    m_file.Reset(store ? ::CreateFileW(NewFilePath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr)
                       : ::CreateFileW(m_path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    // The host may have used up the memory; the files then stay as they are.
    m_good = m_buffer && m_file.Get() != nullptr;
    int32_t version = kFormatVersion;
    // Storing writes the version; loading overwrites the variable with the one in the file, which
    // the next line tests.
    SerializeInt(kFormatTag, version);
    Require(version == kFormatVersion); // Another format would be read as wrong items.
}

DAT_STREAM::~DAT_STREAM()
{
    // After an earlier Close this has no effect on the files, because the handle is gone and Close
    // finds nothing to replace.
    m_good = false; // A file that was not closed is not complete.
    Close();
}

bool DAT_STREAM::Close()
{
    const bool replacing = IsStoring() && m_file;
    if (replacing)
        Flush();
    // The handle was opened without sharing, so it has to be closed before the file can be moved
    // or deleted.
    m_file.Reset();
    if (replacing)
    {
        // After a failure the move is not even tried, and the old file stays. A failed move also
        // clears m_good, so the new file is deleted in both cases.
        m_good = m_good && ::MoveFileExW(NewFilePath().c_str(), m_path.c_str(), MOVEFILE_REPLACE_EXISTING);
        if (!m_good)
            ::DeleteFileW(NewFilePath().c_str());
    }
    return m_good;
}

bool DAT_STREAM::Require(bool condition)
{
    // Cannot make a failed stream good again. A storing stream ignores the condition.
    m_good = m_good && (condition || IsStoring());
    return m_good;
}

void DAT_STREAM::Refuse(std::span<std::byte> field)
{
    if (IsStoring())
        return;
    if (!IsLoading())
    {
        m_good = false;
        return;
    }
    // Loading goes on after a refusal; only the count tells the caller that something was
    // replaced.
    ++m_refusals;
    // The field must lie wholly inside the record. std::less is used because the plain operators
    // give no dependable order for pointers into different objects.
    const auto holds = [&](const RecordDefaults& each) {
        const std::less<const std::byte*> before;
        return !field.empty() && !before(field.data(), each.record.data()) &&
               !before(each.record.data() + each.record.size(), field.data() + field.size());
    };
    // Searches from the back, so the innermost record that holds the field supplies the default.
    const auto found = std::ranges::find_if(m_defaults.rbegin(), m_defaults.rend(), holds);
    if (found != m_defaults.rend())
    {
        // A field of 4 bytes at offset 8 of the record takes bytes 8 to 11 of the defaults.
        const size_t offset = static_cast<size_t>(field.data() - found->record.data());
        std::ranges::copy(found->defaults.subspan(offset, field.size()), field.begin());
    }
}

void DAT_STREAM::SerializePath(uint32_t tag, std::span<wchar_t, MAX_PATH> path)
{
    // Bytes are read into this copy, so a refused path never reaches the caller's field. It starts
    // with the present path because a shorter item overwrites only the beginning.
    std::array<wchar_t, MAX_PATH> value{};
    std::ranges::copy(path, value.begin());
    const uint32_t length = Header(tag, path.size_bytes());
    if (Require(length <= path.size_bytes()))
        Bytes(std::as_writable_bytes(std::span(value)).first(length));
    if (!m_good || IsStoring())
        return;
    if (std::ranges::find(value, L'\0') == value.end())
        Refuse(std::as_writable_bytes(path));
    else if (IsLoading())
        std::ranges::copy(value, path.begin());
}

uint32_t DAT_STREAM::Header(uint32_t tag, size_t length)
{
    std::array<uint32_t, 2> header{tag, static_cast<uint32_t>(length)};
    Bytes(std::as_writable_bytes(std::span(header)));
    // A checking stream leaves the array untouched and so gets its own length back. After a
    // failure the result is 0.
    return Require(header[0] == tag) ? header[1] : 0;
}

void DAT_STREAM::Item(uint32_t tag, std::span<std::byte> bytes)
{
    Require(Header(tag, bytes.size()) == bytes.size());
    Bytes(bytes);
}

void DAT_STREAM::Bytes(std::span<std::byte> bytes)
{
    if (m_good && IsStoring())
        Write(bytes);
    else if (m_good && IsLoading())
        Read(bytes);
}

void DAT_STREAM::Skip(uint32_t tag, size_t length)
{
    if (!IsLoading())
        return;
    Require(Header(tag, length) == length);
    if (!m_good)
        return;
    // Bytes read ahead are used up first, and the file pointer moves by the rest: for a length of
    // 1000 with 300 unread, by 700.
    const size_t buffered = std::min(length, m_unread.size());
    m_unread = m_unread.subspan(buffered);
    LARGE_INTEGER distance{};
    distance.QuadPart = static_cast<LONGLONG>(length - buffered);
    LARGE_INTEGER at{};
    LARGE_INTEGER size{};
    // A file that ends inside the item fails here, as reading its bytes would.
    m_good = ::SetFilePointerEx(m_file, distance, &at, FILE_CURRENT) && ::GetFileSizeEx(m_file, &size) &&
             at.QuadPart <= size.QuadPart;
}

std::wstring DAT_STREAM::NewFilePath() const
{
    return m_path + L".new";
}

void DAT_STREAM::Read(std::span<std::byte> bytes)
{
    while (m_good && !bytes.empty())
    {
        // Reading directly is right only when nothing is left in the buffer, as those bytes come
        // first. The loop also copes with a read that returns less than was asked for.
        if (m_unread.empty() && bytes.size() >= kBufferSize)
        {
            bytes = bytes.subspan(ReadFromFile(bytes));
            continue;
        }
        if (m_unread.empty())
            m_unread = {m_buffer.get(), ReadFromFile({m_buffer.get(), kBufferSize})};
        const size_t count = std::min(bytes.size(), m_unread.size());
        std::ranges::copy(m_unread.first(count), bytes.begin());
        m_unread = m_unread.subspan(count);
        bytes = bytes.subspan(count);
    }
}

size_t DAT_STREAM::ReadFromFile(std::span<std::byte> bytes)
{
    DWORD read = 0;
    // Reading 0 bytes means the end of the file, which is a failure here because an item still
    // expects data. It also ends the loop in Read.
    m_good = ::ReadFile(m_file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read > 0;
    return read;
}

void DAT_STREAM::Write(std::span<const std::byte> bytes)
{
    // Flushing first keeps the bytes in order. A block as large as the buffer always gets here
    // with the buffer emptied, so it can be written directly.
    if (m_unwritten + bytes.size() > kBufferSize)
        Flush();
    if (bytes.size() >= kBufferSize)
    {
        WriteToFile(bytes);
        return;
    }
    std::ranges::copy(bytes, m_buffer.get() + m_unwritten);
    m_unwritten += bytes.size();
}

void DAT_STREAM::WriteToFile(std::span<const std::byte> bytes)
{
    DWORD written = 0;
    m_good = m_good && m_write(m_file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
             written == bytes.size();
}

void DAT_STREAM::Flush()
{
    // The count is set to 0 even if the write fails, so the same bytes are not written again.
    if (m_unwritten > 0)
        WriteToFile({m_buffer.get(), std::exchange(m_unwritten, 0)});
}
