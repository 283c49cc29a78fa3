#pragma once
// Test helper shared by the test folders: a small file system of its own (tmpfs) mounted on a
// new temporary folder, which can be filled up or made read-only, to show how code behaves on
// a full disk or a read-only data folder. Mounting needs root (or CAP_SYS_ADMIN); where it is
// refused, Mounted() is false and Why() says so, for the test's skip message.

#include "support/TempDir.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace wp::test {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes = 1024 * 1024) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (mount("tmpfs", dir_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            why_ = std::string("cannot mount a small file system (") + std::strerror(errno) +
                   "); this test needs root";
        }
    }
    ~SmallDisk() {
        if (mounted_) umount2(dir_.Path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    // The mounted folder.
    const std::filesystem::path& Path() const { return dir_.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return dir_.Path() / name; }

    // Fills every free byte with one file; Free() undoes it.
    void Fill() {
        const int fd = open((dir_.Path() / FILLER).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const std::vector<char> block(4096, 'x');
        // Whole blocks first, then single bytes into the last partial block.
        while (write(fd, block.data(), block.size()) > 0) {
        }
        while (write(fd, block.data(), 1) > 0) {
        }
        close(fd);
    }
    // Gives the space taken by Fill() back.
    void Free() { std::filesystem::remove(dir_.Path() / FILLER); }

    // Mounts the file system again, read-only (true) or writable (false).
    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        return mounted_ && mount("tmpfs", dir_.Path().c_str(), "tmpfs", flags, nullptr) == 0;
    }

private:
    static constexpr const char* FILLER = "filler";
    TempDir dir_{"wp-disk-"};
    bool mounted_ = false;
    std::string why_;
};

}  // namespace wp::test
