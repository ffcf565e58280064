#include "session/WorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace
{
/// An owner that gives up on a worker must do so well within this.
constexpr ULONGLONG kWideMargin = 5000;

struct Worker
{
    CEvent entered{CEvent::Kind::ManualReset};
    CEvent release{CEvent::Kind::ManualReset};
    std::atomic<bool> ranOn = false;
    std::unique_ptr<WorkerThread> thread = std::make_unique<WorkerThread>();

    /// Starts a thread that changes the setting to 2 while it waits inside a foreign call until it is
    /// released, and then runs on.
    void StartInHungCall(int& setting)
    {
        ASSERT_TRUE(thread->Start([this, &setting] {
            const CUndoScope changed = KeepValue(setting, 2);
            {
                const CForeignCall call;
                entered.SetEvent();
                release.Wait(INFINITE);
            }
            ranOn = true;
            return 0U;
        }));
        ASSERT_TRUE(entered.Wait(kWideMargin));
    }

    /// Keeps the thread's id, so that its end can be seen after its owner has gone.
    HANDLE OpenThread() const
    {
        return ::OpenThread(SYNCHRONIZE | THREAD_QUERY_LIMITED_INFORMATION, FALSE,
                            ::GetThreadId(thread->GetHandle()));
    }
};

ULONGLONG TimeToStop(WorkerThread& thread)
{
    const ULONGLONG start = ::GetTickCount64();
    thread.Stop();
    return ::GetTickCount64() - start;
}
} // namespace

TEST(WorkerThread, StopLetsGoOfAWorkerInsideACallThatDoesNotReturn)
{
    Worker worker;
    int setting = 1;
    worker.StartInHungCall(setting);
    const CHandle thread(worker.OpenThread());

    EXPECT_LT(TimeToStop(*worker.thread), kWideMargin);
    EXPECT_TRUE(worker.thread->WasLetGo());
    EXPECT_FALSE(worker.thread->IsRunning());
    EXPECT_EQ(worker.thread->GetExitCode(), CWinThread::kFailed);
    EXPECT_TRUE(CWinThread::IsAnyLetGo());

    // The owner goes, and then the call comes back: the worker ends without running on.
    worker.thread.reset();
    worker.release.SetEvent();
    ASSERT_EQ(::WaitForSingleObject(thread, kWideMargin), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    ::GetExitCodeThread(thread, &exitCode);
    EXPECT_EQ(exitCode, CWinThread::kFailed);
    EXPECT_FALSE(worker.ranOn);
    EXPECT_FALSE(CWinThread::IsAnyLetGo());
}

TEST(WorkerThread, StopWaitsForAWorkerThatIsOnItsWayOut)
{
    // Outside the module's calls, a worker is never let go: it may be writing what its owner reads.
    Worker worker;
    ASSERT_TRUE(worker.thread->Start([&worker] {
        worker.entered.SetEvent();
        while (!worker.thread->IsAbandoned())
            worker.thread->Sleep(10);
        ::Sleep(1500);
        worker.ranOn = true;
        return 0U;
    }));
    ASSERT_TRUE(worker.entered.Wait(kWideMargin));
    worker.thread->Stop();
    EXPECT_FALSE(worker.thread->WasLetGo());
    EXPECT_TRUE(worker.ranOn);
    EXPECT_EQ(worker.thread->GetExitCode(), 0U);
}

TEST(WorkerThread, TheOwnerPutsBackWhatAWorkerThatItLetsGoHadChanged)
{
    Worker worker;
    int setting = 1;
    worker.StartInHungCall(setting);
    const CHandle thread(worker.OpenThread());
    EXPECT_EQ(setting, 2);

    worker.thread->Stop();
    EXPECT_TRUE(worker.thread->WasLetGo());
    EXPECT_EQ(setting, 1);
    setting = 3;
    worker.release.SetEvent();
    ASSERT_EQ(::WaitForSingleObject(thread, kWideMargin), WAIT_OBJECT_0);
    EXPECT_EQ(setting, 3) << "The worker put it back a second time";
}

TEST(WorkerThread, WhatAProcedureHoldsMayCallOutOfTheModuleAsTheWorkerEnds)
{
    // Released as the thread ends, as a guard that ends a device operation would be.
    struct CallsOutAsItGoes
    {
        ~CallsOutAsItGoes() { const CForeignCall call; }
    };
    auto thread = std::make_unique<WorkerThread>();
    ASSERT_TRUE(thread->Start([held = std::make_shared<CallsOutAsItGoes>()] { return 0U; }));
    const bool ended = thread->Join(kWideMargin);
    EXPECT_TRUE(ended) << "The worker is stuck on its way out";
    if (!ended)
        static_cast<void>(thread.release()); // Its owner would wait for it for ever.
}
