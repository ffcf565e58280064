// A lock with a condition to wait for. The system's own, because they need no tearing down and so survive
// the unloading of the library.
#pragma once

#include <windows.h>

class Monitor
{
public:
    class Lock
    {
    public:
        explicit Lock(Monitor& monitor) : m_monitor(monitor) { AcquireSRWLockExclusive(&m_monitor.m_lock); }

        ~Lock() { ReleaseSRWLockExclusive(&m_monitor.m_lock); }

        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

        // Returns false when the time ran out first.
        template <typename Condition>
        bool Wait(Condition condition, DWORD milliseconds = INFINITE) const
        {
            const ULONGLONG start = GetTickCount64();
            while (!condition())
            {
                const ULONGLONG spent = milliseconds == INFINITE ? 0 : GetTickCount64() - start;
                if (spent >= milliseconds)
                {
                    return false;
                }
                SleepConditionVariableSRW(&m_monitor.m_changed, &m_monitor.m_lock,
                                          milliseconds - static_cast<DWORD>(spent), 0);
            }
            return true;
        }

        void WakeAll() const { WakeAllConditionVariable(&m_monitor.m_changed); }

    private:
        Monitor& m_monitor;
    };

private:
    SRWLOCK m_lock = SRWLOCK_INIT;
    CONDITION_VARIABLE m_changed = CONDITION_VARIABLE_INIT;
};

inline constexpr unsigned kSuccess = 0;
inline constexpr unsigned kFailure = 1;
