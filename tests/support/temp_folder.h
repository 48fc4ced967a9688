// A folder of its own for what a test or a fuzz target writes, made fresh
// (no other test, process or build shares it) and removed with all it holds
// when the object goes. Free of the test framework, so that the fuzz targets
// use it too.
#pragma once
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

class TempFolder {
public:
    // Under `root`, the system's temporary folder when it is empty, named
    // `prefix` and six random letters. Readable and searchable by everyone, as
    // a folder made in /tmp is: tests that plant files as another user reach
    // their own folders inside it.
    explicit TempFolder(const std::string& prefix = "kelvora", std::string root = "") {
        if (root.empty()) root = std::filesystem::temp_directory_path().string();
        if (root.back() != '/') root += '/';
        std::string pattern = root + prefix + "_XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder " + pattern + ": " + std::strerror(errno));
        chmod(pattern.c_str(), 0755);
        path_ = pattern;
    }
    ~TempFolder() {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // The path of `name` in the folder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    // Leaves the folder where it is when the object goes, and says where that is.
    const std::string& Keep() {
        kept_ = path_;
        path_.clear();
        return kept_;
    }

private:
    std::string path_, kept_;
};

// Memory where the machine has it in /dev/shm: a fuzz target writes its
// inputs millions of times.
inline std::string InMemoryTempRoot() {
    const char* shm = "/dev/shm";
    return std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path().string();
}
