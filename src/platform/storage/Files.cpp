#include "platform/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace {

// While the hook is empty, WriteAtomic goes straight on to the rename.
std::function<bool(const std::filesystem::path&)>& BeforeRename() {
    static std::function<bool(const std::filesystem::path&)> hook;
    return hook;
}

std::string Why(const std::filesystem::path& path, const char* what) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Writes all bytes to an open descriptor, through short writes and interruptions.
bool WriteFully(int fd, const char* data, size_t size) {
    // If write() takes 4096 of 10000 bytes, data moves on by 4096 and the loop asks for the other
    // 5904.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

Result<std::string> Files::ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<std::string>::Failure(Why(path, "cannot read"));
    // Block reads straight into the string: the copy through a string stream was half the time
    // of reading the game's hundreds of small files at start-up.
    std::string bytes;
    // A short last block makes read() fail but still counts in gcount(): 20000 bytes arrive as
    // 16384, then 3616, and the next pass gets 0 and ends the loop.
    char block[16384];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
    // Reaching the end sets eofbit and failbit but not badbit, so this catches real read errors
    // alone.
    if (in.bad()) return Result<std::string>::Failure(Why(path, "cannot read"));
    return bytes;
}

Status Files::WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    return WriteAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Status Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Status::Failure(Why(temporary, "cannot create"));
    const bool written = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        errno = savedErrno;
        Status failure = Status::Failure(Why(temporary, "cannot write"));
        std::remove(temporary.c_str());
        return failure;
    }
    if (BeforeRename() && !BeforeRename()(temporary)) return Status::Failure("write interrupted before rename");
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Status failure = Status::Failure(Why(path, "cannot replace"));
        std::remove(temporary.c_str());
        return failure;
    }
    // Make the rename itself durable.
    const int dir = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#ifdef __EMSCRIPTEN__
    // In a web page the files live in memory and fsync keeps nothing: the page copies the data
    // folder to the browser's storage (IndexedDB) now, so a reload finds this write.
    EM_ASM({ if (Module.persistFiles) Module.persistFiles(); });
#endif
    return Status::Success();
}

bool Files::Exists(const std::filesystem::path& path) {
    // With an error_code the check does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

Status Files::EnsureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        return Status::Failure("cannot create the folder " + folder.string() + ": " + ec.message());
    }
    return Status::Success();
}

std::vector<std::string> Files::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::vector<std::string> removed;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t tmp = name.rfind(".tmp");
        if (tmp == std::string::npos || tmp == 0 || tmp + 4 == name.size() || !it->is_regular_file()) continue;
        const std::string digits = name.substr(tmp + 4);
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        // A writer that still runs (another copy of the game on the same folder) keeps its file.
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        std::error_code gone;
        if (std::filesystem::remove(it->path(), gone)) removed.push_back(name);
    }
    return removed;
}

Status Files::CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to) {
    auto bytes = ReadAll(from);
    // A failed read stops here, before the target is touched.
    if (!bytes) return Status::Failure(bytes.error());
    return WriteAtomic(to, *bytes);
}

void Files::SetBeforeRenameHook(std::function<bool(const std::filesystem::path&)> hook) {
    BeforeRename() = std::move(hook);
}

}  // namespace engine
