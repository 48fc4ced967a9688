// The file operations a save is made of, done so that no other user, planted
// link or odd file can turn them against us: new files are created new and
// exclusive, never through a link; a name is only replaced when it is
// missing or a regular file of this user that the user may write; what was
// written is on the disk before anything is renamed. Every failure says why,
// with the system's reason.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace plat {
// Empty when `path` may be replaced by a new file of ours: it does not exist,
// or it is a regular file of this user with the owner's write permission.
// Otherwise why not ("... is a folder", "... is read-only", ...).
std::string ReplaceRefusal(const std::string& path);

// Creates a new file beside `near` named near + ".part-" + six random
// characters, exclusively and never through a link, with the permissions
// the umask gives (or those of `near` when it is a file already). Its
// descriptor, or -1 with *why said.
int CreateTemporary(const std::string& near, std::string* made, std::string* why);
// Writes all of `size` bytes and closes fd.
bool WriteAndClose(int fd, const void* bytes, size_t size, const std::string& name, std::string* why);
// Flushes the written files to the disk, side by side (one flush costs the
// disk's round trip, several at once cost little more). A failure is said
// of the file's name in `names` (the file it is to replace).
bool FlushToDisk(const std::vector<std::string>& paths, const std::vector<std::string>& names, std::string* why);
// Moves `from` over `to` when ReplaceRefusal(to) allows it.
bool RenameOver(const std::string& from, const std::string& to, std::string* why);
// Makes the renames and removals in the folder of `path` durable.
bool SyncFolderOf(const std::string& path);
// Removes `path` if it is a regular file of this user; true when it is gone.
bool RemoveOwnFile(const std::string& path);
bool IsOwnRegularFile(const std::string& path);
// The names in the folder of `path` (not paths), empty when it cannot be read.
std::vector<std::string> NamesBeside(const std::string& path);
// The folder part of a path, with its slash ("" for a bare name).
std::string FolderPart(const std::string& path);
// `path` from the root, without "." and ".." steps: a relative one is taken
// from the working folder (only the name is formed; the file need not
// exist). Empty when the working folder cannot be found.
std::string AbsolutePath(const std::string& path);
// Makes the folder `path` and any missing parents, each private to the
// user (mode 0700); true when it is a folder now.
bool MakePrivateFolders(const std::string& path);
// Creates `path` as a new empty file, exclusively; false when it exists or
// cannot be made. A name reserved so cannot be taken by anyone else.
bool ReserveName(const std::string& path);

// An exclusive lock on the folder that holds a world, taken while the world
// is saved or read, so that saves and loads in one folder take turns; the
// system releases it when its holder dies, and it leaves no file behind.
// A lock held by another program is waited for a few seconds.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }
    // Locks the folder of `path`; false with *why when it cannot be opened
    // or stays locked.
    bool Acquire(const std::string& path, std::string* why);
    void Release();

private:
    int fd = -1;
};
}  // namespace plat
