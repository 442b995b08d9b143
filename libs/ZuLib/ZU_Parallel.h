// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

// Work split over a few threads of the machine. Each call starts its threads and joins them before
// it returns; an exception of a part is raised again in the caller (the first part's first).

// The threads a call may use: the machine's cores (at most 16), or what SetParallelThreadCount set.
int ParallelThreadCount();
// 0 goes back to the machine's count; 1 runs everything on the calling thread.
void SetParallelThreadCount(int count);
// Whether SetParallelThreadCount chose the count: small work is then split as well, so that tests
// reach the parallel paths with small inputs.
bool ParallelThreadCountForced();

// The number of parts for count items when each part should hold at least grain of them.
int ParallelParts(size_t count, size_t grain);

// Calls work(part, begin, end) for parts contiguous ranges that cover [0, count), part 0 on the
// calling thread.
void ParallelRanges(size_t count, int parts, const std::function<void(int, size_t, size_t)>& work);
