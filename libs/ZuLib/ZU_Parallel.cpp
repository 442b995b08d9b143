// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Splits a range of items over short-lived threads, with a process-wide thread count that can be
// overridden. This atomic holds the override, where 0 means that the machine's count applies.
// ParallelParts turns an item count into a number of parts within that limit, and ParallelRanges
// runs the parts, waits for them and passes on a failure.
std::atomic<int> GL_ThreadCount{0};

int MachineThreadCount()
{
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1.
    static const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
    return count;
}

} // namespace

int ParallelThreadCount()
{
    const int count = GL_ThreadCount.load(std::memory_order_relaxed);
    return count > 0 ? count : MachineThreadCount();
}

void SetParallelThreadCount(int count)
{
    GL_ThreadCount.store(std::max(count, 0), std::memory_order_relaxed);
}

bool ParallelThreadCountForced()
{
    return GL_ThreadCount.load(std::memory_order_relaxed) > 0;
}

int ParallelParts(size_t count, size_t grain)
{
    if (ParallelThreadCountForced())
        grain = 1;
    // Rounding down keeps parts at least grain long: 1000 items with grain 300 make 3 parts, while
    // 100 items make 0, raised to 1.
    const size_t wanted = count / std::max<size_t>(grain, 1);
    return static_cast<int>(std::clamp<size_t>(wanted, 1, static_cast<size_t>(ParallelThreadCount())));
}

void ParallelRanges(size_t count, int parts, const std::function<void(int, size_t, size_t)>& work)
{
    parts = std::max(parts, 1);
    const auto bound = [&](int part) {
        // Neighbours share a bound, so no item is lost or done twice: 10 items in 3 parts split at
        // 0, 3, 6 and 10.
        return count * static_cast<size_t>(part) / static_cast<size_t>(parts);
    };
    if (parts == 1) {
        work(0, 0, count);
        return;
    }
    // One slot per part lets the threads store errors without a lock. An exception that left a
    // thread's function would end the program.
    std::vector<std::exception_ptr> errors(static_cast<size_t>(parts));
    const auto run = [&](int part) {
        try {
            work(part, bound(part), bound(part + 1));
        } catch (...) {
            errors[static_cast<size_t>(part)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<size_t>(parts - 1));
    for (int part = 1; part < parts; ++part) {
        try {
            threads.emplace_back(run, part);
        } catch (const std::system_error&) {
            run(part); // no thread to be had: this one does the part
        }
    }
    run(0);
    // Joining comes before rethrowing, since the threads use this call's local variables and
    // destroying a joinable std::thread terminates the program.
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}
