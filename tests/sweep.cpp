// SPDX-FileCopyrightText: 2026 The Huevane developers
// SPDX-License-Identifier: MIT

// Every 32-bit value, both ways through the number texts, and every six-digit
// hex text through the pair rearrangements. Plain C++ on purpose: it also
// proves the command core builds and links without Qt.

#include "Commands.h"
#include "CommonEx.h"
#include "NumberText.h"

#include <algorithm>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Shared by the worker threads, hence atomic.
std::atomic<int> failures{0};

void fail(const char *what, std::uint64_t v)
{
    // Counts every failure but prints only the first 20, whichever threads they come from.
    if (failures++ < 20)
        std::fprintf(stderr, "FAIL %s at %08" PRIx64 "\n", what, v);
}

// Checks from up to but not including to. The counter has 64 bits because the end, 2^32, does not
// fit in 32; a 32-bit one would wrap to 0 and never finish.
void numbersRoundTrip(std::uint64_t from, std::uint64_t to)
{
    for (std::uint64_t i = from; i < to; ++i) {
        const auto v = static_cast<std::uint32_t>(i);
        const std::string hex = numbertext::IntToHex(v, 6);
        if (HexToInt(hex) != v || hex.size() < 6)
            fail("hex text does not parse back", i);
        const auto read = numbertext::StrToInt(numbertext::IntToStr(v));
        if (!read || static_cast<std::uint32_t>(*read) != v)
            fail("unsigned decimal text does not read back", i);
    }
}

void pairsPermute(std::uint32_t from, std::uint32_t to)
{
    for (std::uint32_t v = from; v < to; ++v) {
        FormState start;
        start.hex = numbertext::IntToHex(v, 6);
        FormState a = start, b = start, c = start;
        // Three turns of three pairs come full circle: 123456, 561234, 345612, 123456.
        rotateRight(a), rotateRight(a), rotateRight(a);
        rotateRight(b), rotateLeft(b);
        swapRedBlue(c), swapRedBlue(c);
        if (a != start || b != start || c != start)
            fail("rearrangements do not permute", v);
    }
}

template <typename Work, typename T> void inParallel(Work work, T total)
{
    // hardware_concurrency may return 0, which would leave no thread and a division by zero.
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    // Dividing before multiplying keeps the bounds within T. The last thread ends at total itself
    // to take the remainder: 2^24 over 6 threads is 2796202 each, with 4 left over.
    for (unsigned k = 0; k < n; ++k)
        threads.emplace_back(work, static_cast<T>(total / n * k),
                             k + 1 == n ? total : static_cast<T>(total / n * (k + 1)));
    // Destroying a thread not yet joined would end the program, and main reads the count only
    // after all work is done.
    for (auto &t : threads)
        t.join();
}

} // namespace

int main()
{
    inParallel(numbersRoundTrip, std::uint64_t{1} << 32);
    inParallel(pairsPermute, std::uint32_t{1} << 24);
    if (failures != 0) {
        std::fprintf(stderr, "%d failures\n", failures.load());
        return 1;
    }
    std::puts("every 32-bit value and every six-digit hex text checked");
    return 0;
}
