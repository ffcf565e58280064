// The settings files are sequences of items: a 32-bit tag, a 32-bit length and that many bytes. One list of
// calls on a stream writes a file, reads it, or only checks the values in memory.
#pragma once

#include "platform/Handles.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

/// The rule that accepts every value.
struct AnyValue
{
    bool operator()(const auto&) const { return true; }
};

/// The rule that accepts a number or an enumerator from the first to the last.
template <class Value>
struct Within
{
    Value first;
    Value last;

    bool operator()(const auto& value) const { return value >= first && value <= last; }
};

template <class Value>
Within(Value, Value) -> Within<Value>;

/// After the first failure a stream does nothing more, so callers need not test each item. A wrong tag,
/// length or count is a failure; an impossible value in an item that is otherwise right is only refused.
class DAT_STREAM
{
public:
    /// A stream without a file, which applies each item's rule to its field and fails at the first refusal.
    DAT_STREAM() = default;
    /// Opens the file and handles the format item. Writing goes to a new file beside it, until Close.
    DAT_STREAM(std::wstring path, bool store, decltype(&::WriteFile) write = &::WriteFile);
    ~DAT_STREAM();
    DAT_STREAM(const DAT_STREAM&) = delete;
    DAT_STREAM& operator=(const DAT_STREAM&) = delete;

    /// Whether all went well. Only then does a written file replace the old one.
    bool Close();

    bool IsStoring() const { return m_direction == Direction::Store; }
    bool IsLoading() const { return m_direction == Direction::Load; }
    bool IsGood() const { return m_good; }

    /// Fails a stream that reads or checks unless the condition holds. Gives IsGood().
    bool Require(bool condition);

    /// While it lives, a value that is refused in the record takes the one at its place in the defaults.
    class Defaults
    {
    public:
        template <class Record>
        Defaults(DAT_STREAM& stream, Record& record, const Record& defaults) : m_stream(stream)
        {
            static_assert(std::is_trivially_copyable_v<Record>);
            stream.m_defaults.push_back(
                {std::as_writable_bytes(std::span(&record, 1)), std::as_bytes(std::span(&defaults, 1))});
        }
        ~Defaults() { m_stream.m_defaults.pop_back(); }
        Defaults(const Defaults&) = delete;
        Defaults& operator=(const Defaults&) = delete;

    private:
        DAT_STREAM& m_stream;
    };

    /// A value that a reading stream does not take: the field gets its default, or else keeps its value. A
    /// checking stream fails.
    void Refuse(std::span<std::byte> field = {});
    /// How many values and entries reading has refused so far.
    int Refusals() const { return m_refusals; }

    /// An item of the field's size, whose value the rule must accept.
    template <class Field, class Rule = AnyValue>
    void Serialize(uint32_t tag, Field& field, Rule rule = {})
    {
        static_assert(std::is_trivially_copyable_v<Field>);
        Field value = field;
        Item(tag, std::as_writable_bytes(std::span(&value, 1)));
        if (!m_good || IsStoring())
            return;
        if (!rule(value))
            Refuse(std::as_writable_bytes(std::span(&field, 1)));
        else if (IsLoading())
            field = value;
    }

    // The same, for a field whose size the file format fixes.
    template <class Field, class Rule = AnyValue>
    requires(sizeof(Field) == 1) void SerializeByte(uint32_t tag, Field& field, Rule rule = {})
    {
        Serialize(tag, field, rule);
    }
    template <class Field, class Rule = AnyValue>
    requires(sizeof(Field) == 2) void SerializeShort(uint32_t tag, Field& field, Rule rule = {})
    {
        Serialize(tag, field, rule);
    }
    template <class Field, class Rule = AnyValue>
    requires(sizeof(Field) == 4) void SerializeInt(uint32_t tag, Field& field, Rule rule = {})
    {
        Serialize(tag, field, rule);
    }

    /// Written whole; a shorter item replaces the start of the field. The result must be terminated.
    void SerializePath(uint32_t tag, std::span<wchar_t, MAX_PATH> path);

    /// A tag with its length or count: the one given when storing, else the one read.
    uint32_t Header(uint32_t tag, size_t length);
    /// A header that must give this length, and the bytes.
    void Item(uint32_t tag, std::span<std::byte> bytes);
    /// Bytes without a header.
    void Bytes(std::span<std::byte> bytes);
    /// Reading only: a header that must give this length, and the bytes passed over without holding them.
    void Skip(uint32_t tag, size_t length);

private:
    enum class Direction
    {
        Check,
        Load,
        Store
    };

    std::wstring NewFilePath() const;
    void Read(std::span<std::byte> bytes);
    size_t ReadFromFile(std::span<std::byte> bytes);
    void Write(std::span<const std::byte> bytes);
    void WriteToFile(std::span<const std::byte> bytes);
    void Flush();

    Direction m_direction = Direction::Check;
    bool m_good = true;
    std::wstring m_path;
    CHandle m_file;
    decltype(&::WriteFile) m_write = nullptr;
    std::unique_ptr<std::byte[]> m_buffer; ///< Gathers the many small items into few system calls.
    size_t m_unwritten = 0;                ///< At the start of the buffer.
    std::span<const std::byte> m_unread;
    struct RecordDefaults
    {
        std::span<std::byte> record;
        std::span<const std::byte> defaults;
    };
    std::vector<RecordDefaults> m_defaults; ///< The innermost last.
    int m_refusals = 0;
};
