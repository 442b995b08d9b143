#include "ZU_TextFile.h"

#include "ZU_Errors.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A read-only mapping of a whole file, unmapped with its last holder.
class TMapping {
public:
    TMapping(void* address, size_t size) : FAddress(address), FSize(size) {}
    ~TMapping() { ::munmap(FAddress, FSize); }
    TMapping(const TMapping&) = delete;
    TMapping& operator=(const TMapping&) = delete;

private:
    void* FAddress;
    size_t FSize;
};

[[noreturn]] void RaiseOpenError(const std::string& fileName, int error)
{
    throw EInOutError(fileName + ": " + std::strerror(error));
}

} // namespace

TTextFile::TTextFile(const std::string& fileName)
{
    const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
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
    if (S_ISREG(status.st_mode) && status.st_size > 0) {
        const auto size = static_cast<size_t>(status.st_size);
        void* address = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
        const int error = errno;
        ::close(descriptor);
        if (address == MAP_FAILED)
            RaiseOpenError(fileName, error);
        FBuffer = std::make_shared<TMapping>(address, size);
        FText = std::string_view(static_cast<const char*>(address), size);
        return;
    }
    // Empty files, pipes and devices: read what there is.
    auto text = std::make_shared<std::string>();
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(descriptor);
            RaiseOpenError(fileName, error);
        }
        if (got == 0)
            break;
        text->append(chunk, static_cast<size_t>(got));
    }
    ::close(descriptor);
    FText = *text;
    FBuffer = std::move(text);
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

// The position of the next line feed at or after start, or npos. Dictionary lines are short, so
// eight bytes at a time beat a call per line.
size_t FindLineFeed(std::string_view text, size_t start)
{
    constexpr uint64_t Ones = 0x0101010101010101ull;
    constexpr uint64_t Highs = 0x8080808080808080ull;
    constexpr uint64_t LineFeeds = Ones * '\n';
    size_t position = start;
    while (position + 8 <= text.size()) {
        uint64_t word;
        std::memcpy(&word, text.data() + position, sizeof word);
        const uint64_t x = word ^ LineFeeds;
        const uint64_t found = (x - Ones) & ~x & Highs;
        if (found != 0)
            return position + static_cast<size_t>(__builtin_ctzll(found) / 8);
        position += 8;
    }
    for (; position < text.size(); ++position)
        if (text[position] == '\n')
            return position;
    return std::string_view::npos;
}

} // namespace

std::string_view TTextFile::ReadLine()
{
    ++FLineNumber;
    if (FPosition >= FText.size())
        return {};
    const size_t newline = FindLineFeed(FText, FPosition);
    const size_t end = newline == std::string_view::npos ? FText.size() : newline;
    std::string_view line = FText.substr(FPosition, end - FPosition);
    FPosition = newline == std::string_view::npos ? FText.size() : newline + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}
