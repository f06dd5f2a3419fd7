#pragma once

#include <cstdio>
#include <cstdlib>

// A property a fuzz target checks: a failure aborts with its line, so the fuzzer keeps the input.
inline void fuzzCheck(bool condition, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "check at line %d failed\n", line);
    std::abort();
}
#define require(condition) fuzzCheck((condition), __LINE__)
