#include "ZU_TextFile.h"

#include "ZU_Errors.h"

#include <cerrno>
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

std::string_view TTextFile::ReadLine()
{
    ++FLineNumber;
    if (FPosition >= FText.size())
        return {};
    const size_t newline = FText.find('\n', FPosition);
    const size_t end = newline == std::string_view::npos ? FText.size() : newline;
    std::string_view line = FText.substr(FPosition, end - FPosition);
    FPosition = newline == std::string_view::npos ? FText.size() : newline + 1;
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}
