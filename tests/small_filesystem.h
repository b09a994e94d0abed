// A small file system of a test's own: a tmpfs of a few kilobytes (or a few files, or read
// only) mounted on an empty folder, in a mount namespace private to the test process so that
// no mount outlives it and no other process sees it. Mounting needs the right to (root, as the
// tests run in CI); without it Mounted() is false and the test takes its other way.
#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <string>

namespace zirvan::test {

class SmallFilesystem {
  public:
    // options as tmpfs takes them, "size=64k" or "nr_inodes=3".
    SmallFilesystem(const std::string& folder, const std::string& options, bool readOnly = false)
        : folder_(folder) {
        if (!PrivateMounts()) {
            return;
        }
        mounted_ =
            mount("tmpfs", folder.c_str(), "tmpfs",
                  readOnly ? static_cast<unsigned long>(MS_RDONLY) : 0UL, options.c_str()) == 0;
    }
    ~SmallFilesystem() {
        if (mounted_) {
            umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    bool Mounted() const { return mounted_; }

  private:
    // The process leaves the namespace it shares for one of its own, once.
    static bool PrivateMounts() {
        static const bool done = unshare(CLONE_NEWNS) == 0 &&
                                 mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return done;
    }

    std::string folder_;
    bool mounted_ = false;
};

}  // namespace zirvan::test
