// Preloaded into 32-bit Wine under QEMU 7, which gives all threads of a program one global descriptor table
// where Linux gives each its own. Wine (%fs) and the C library (%gs) keep each thread's data under the same
// entry of that table, so a thread that starts beside another, or returns from a signal, gets the other's
// data and crashes. This moves both into the local table, where every thread has entries of its own.
//
// It is built without 32-bit headers or libraries, and so declares the little that it needs.

typedef void* (*ThreadProc)(void*);
typedef int (*CreateThread)(void* thread, const void* attributes, ThreadProc procedure, void* argument);

void abort(void);
void* dlsym(void* handle, const char* name);
void free(void* block);
void* malloc(unsigned size);
int sched_yield(void);
long syscall(long number, ...);
int unsetenv(const char* name);

enum
{
    SYS_modify_ldt = 123,
    SYS_set_thread_area = 243,
    kWriteEntry = 0x11,
    kFlatData = 0x51,   // 32 bits, counted in pages, usable
    kLastEntry = 8191,  // Wine fills the table from its start.
    kMostThreads = 4096,
};

struct Descriptor
{
    unsigned entry, base, limit, flags;
};

struct Start
{
    ThreadProc procedure;
    void* argument;
};

static unsigned short g_sharedSelector;
static unsigned g_threadData[kMostThreads]; // Addresses come back as threads end, and their entries with them.
static char g_locked;

static void Lock(void)
{
    while (__atomic_test_and_set(&g_locked, __ATOMIC_ACQUIRE))
        sched_yield();
}

static void Unlock(void)
{
    __atomic_clear(&g_locked, __ATOMIC_RELEASE);
}

static struct Descriptor DescribeThisThread(unsigned entry)
{
    struct Descriptor descriptor = {entry, 0, 0xFFFFF, kFlatData};
    __asm__ volatile("mov %%gs:0, %0" : "=r"(descriptor.base));
    return descriptor;
}

static void Select(unsigned short selector)
{
    __asm__ volatile("mov %0, %%gs" : : "r"(selector) : "memory");
}

// With the lock held.
static void UseOwnEntry(void)
{
    struct Descriptor own = DescribeThisThread(0);
    unsigned n = 0;
    while (g_threadData[n] && g_threadData[n] != own.base)
    {
        if (++n == kMostThreads)
            abort();
    }
    g_threadData[n] = own.base;
    own.entry = kLastEntry - n;
    syscall(SYS_modify_ldt, kWriteEntry, &own, sizeof own);
    Select(own.entry << 3 | 7);
}

static void* RunThread(void* block)
{
    Lock();
    UseOwnEntry();
    Unlock();
    const struct Start start = *(struct Start*)block;
    free(block);
    return start.procedure(start.argument);
}

int pthread_create(void* thread, const void* attributes, ThreadProc procedure, void* argument)
{
    const CreateThread create = (CreateThread)dlsym((void*)-1 /* RTLD_NEXT */, "pthread_create");
    struct Start* const start = malloc(sizeof *start);
    *start = (struct Start){procedure, argument};

    // The C library gives a new thread its creator's entry, which must be one of the global table.
    Lock();
    struct Descriptor shared = DescribeThisThread(g_sharedSelector >> 3);
    syscall(SYS_set_thread_area, &shared);
    Select(g_sharedSelector);
    const int error = create(thread, attributes, RunThread, start);
    UseOwnEntry();
    Unlock();
    if (error)
        free(start);
    return error;
}

__attribute__((constructor)) static void SetUp(void)
{
    unsetenv("LD_PRELOAD");
    __asm__ volatile("mov %%gs, %0" : "=r"(g_sharedSelector));
    UseOwnEntry();

    // Wine turns to the local table by itself when it has no global entry and can get none.
    __asm__ volatile("mov %0, %%fs" : : "r"(0));
    struct Descriptor any;
    do
        any = DescribeThisThread(-1);
    while (syscall(SYS_set_thread_area, &any) == 0);
}
