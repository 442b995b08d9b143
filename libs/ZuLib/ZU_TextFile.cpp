// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_TextFile.h"

#include "ZU_Errors.h"
#include "ZU_Parallel.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void RaiseOpenError(const std::string& fileName, int error)
{
    throw EInOutError(fileName + ": " + std::strerror(error));
}

// Memory for a file's bytes, not cleared first; large ones in 2 MB pages, which the kernel can
// back with huge pages (a large dictionary then takes far fewer page faults).
class TFileBytes {
public:
    explicit TFileBytes(size_t capacity) { Reserve(capacity); }
    ~TFileBytes() { std::free(FData); }
    TFileBytes(const TFileBytes&) = delete;
    TFileBytes& operator=(const TFileBytes&) = delete;

    char* Data() const { return FData; }
    size_t Capacity() const { return FCapacity; }
    void Reserve(size_t capacity)
    {
        constexpr size_t Page = size_t(1) << 21;
        const bool large = capacity >= Page;
        const size_t rounded = large ? (capacity + Page - 1) / Page * Page : std::max<size_t>(capacity, 1);
        char* data = static_cast<char*>(large ? std::aligned_alloc(Page, rounded) : std::malloc(rounded));
        if (data == nullptr)
            throw std::bad_alloc();
        if (large)
            ::madvise(data, rounded, MADV_HUGEPAGE);
        if (FData != nullptr)
            std::memcpy(data, FData, FCapacity);
        std::free(FData);
        FData = data;
        FCapacity = rounded;
    }

private:
    char* FData = nullptr;
    size_t FCapacity = 0;
};

// The first size bytes of a large file on several threads, each reading (and first touching) its
// own part; returns size, or 0 when a part came short (the file changed) and the plain loop is
// to read it all.
size_t ReadInParallel(int descriptor, char* data, size_t size)
{
    const int parts = ParallelParts(size, size_t(8) << 20);
    if (parts < 2)
        return 0;
    std::atomic<bool> complete{true};
    ParallelRanges(size, parts, [&](int, size_t begin, size_t end) {
        while (begin < end) {
            const ssize_t got = ::pread(descriptor, data + begin, end - begin, static_cast<off_t>(begin));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                complete = false;
                return;
            }
            begin += static_cast<size_t>(got);
        }
    });
    return complete ? size : 0;
}

} // namespace

TTextFile::TTextFile(const std::string& fileName)
{
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        RaiseOpenError(fileName, errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        RaiseOpenError(fileName, error);
    }
    if (S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        RaiseOpenError(fileName, EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw EInOutError(fileName + ": not a regular file");
    }
    // A copy of the bytes, owned here: the lines must not change when the file changes later.
    // One byte more than the size, so that a file that did not grow is read to its end at once.
    auto bytes = std::make_shared<TFileBytes>(static_cast<size_t>(status.st_size) + 1);
    size_t filled = ReadInParallel(descriptor, bytes->Data(), static_cast<size_t>(status.st_size));
    if (::lseek(descriptor, static_cast<off_t>(filled), SEEK_SET) < 0)
        filled = 0; // read from the start below, as if nothing had been read
    for (;;) {
        if (filled == bytes->Capacity())
            bytes->Reserve(filled + std::max<size_t>(filled / 2, 65536));
        const ssize_t got = ::read(descriptor, bytes->Data() + filled, bytes->Capacity() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(descriptor);
            RaiseOpenError(fileName, error);
        }
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    ::close(descriptor);
    FText = std::string_view(bytes->Data(), filled);
    FBuffer = std::move(bytes);
}

TTextFile TTextFile::FromText(std::string text)
{
    TTextFile file;
    auto buffer = std::make_shared<const std::string>(std::move(text));
    file.FText = *buffer;
    file.FBuffer = std::move(buffer);
    return file;
}

namespace {

// The position of the next line feed or carriage return at or after start, or npos. Dictionary
// lines are short, so sixteen (or eight) bytes at a time beat a call per line.
size_t FindLineEnd(std::string_view text, size_t start)
{
    size_t position = start;
#if defined(__SSE2__)
    const __m128i feeds = _mm_set1_epi8('\n');
    const __m128i returns = _mm_set1_epi8('\r');
    while (position + 16 <= text.size()) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + position));
        const auto found = static_cast<uint32_t>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, feeds), _mm_cmpeq_epi8(chunk, returns))));
        if (found != 0)
            return position + static_cast<size_t>(__builtin_ctz(found));
        position += 16;
    }
#else
    constexpr uint64_t Ones = 0x0101010101010101ull;
    constexpr uint64_t Highs = 0x8080808080808080ull;
    constexpr uint64_t LineFeeds = Ones * '\n';
    constexpr uint64_t Returns = Ones * '\r';
    while (position + 8 <= text.size()) {
        uint64_t word;
        std::memcpy(&word, text.data() + position, sizeof word);
        const uint64_t x = word ^ LineFeeds;
        const uint64_t y = word ^ Returns;
        const uint64_t found = (((x - Ones) & ~x) | ((y - Ones) & ~y)) & Highs;
        if (found != 0)
            return position + static_cast<size_t>(__builtin_ctzll(found) / 8);
        position += 8;
    }
#endif
    for (; position < text.size(); ++position)
        if (text[position] == '\n' || text[position] == '\r')
            return position;
    return std::string_view::npos;
}

} // namespace

std::string_view TTextFile::ReadLine()
{
    ++FLineNumber;
    if (FPosition >= FText.size())
        return {};
    const size_t end = std::min(FindLineEnd(FText, FPosition), FText.size());
    const std::string_view line = FText.substr(FPosition, end - FPosition);
    FPosition = end;
    if (FPosition < FText.size() && FText[FPosition++] == '\r' && FPosition < FText.size() &&
        FText[FPosition] == '\n')
        ++FPosition;
    return line;
}
