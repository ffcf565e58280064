// Locks and events, straight on the system's own: unlike the standard library's, they leave nothing behind
// when the module is unloaded.
#pragma once

#include "platform/Handles.h"

/// Not recursive.
class CLock
{
public:
    CLock() = default;
    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

private:
    friend class CAutoLock;
    SRWLOCK m_lock = SRWLOCK_INIT;
};

class [[nodiscard]] CAutoLock
{
public:
    explicit CAutoLock(CLock& lock) : m_lock(lock.m_lock) { ::AcquireSRWLockExclusive(&m_lock); }
    ~CAutoLock() { ::ReleaseSRWLockExclusive(&m_lock); }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

private:
    SRWLOCK& m_lock;
};

class CEvent : public CHandle
{
public:
    enum class Kind
    {
        AutoReset,
        ManualReset,
    };

    explicit CEvent(Kind kind = Kind::AutoReset)
        : CHandle(::CreateEventW(nullptr, kind == Kind::ManualReset, FALSE, nullptr))
    {
    }

    void SetEvent() const { ::SetEvent(*this); }
    void ResetEvent() const { ::ResetEvent(*this); }
    /// False when the time ran out.
    bool Wait(DWORD milliseconds) const
    {
        return ::WaitForSingleObject(*this, milliseconds) == WAIT_OBJECT_0;
    }
};
