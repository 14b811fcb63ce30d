// A user who is not root, for the tests where file permissions are the point (root may
// read any file): the tests' own user when they do not run as root, else "nobody"
// (65534), to whom a test hands the files its child process needs and as whom the child
// runs. So such a test runs, never skips, under CI's root too.
#pragma once

#include <filesystem>
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace facetrix::testing {

struct NonRootUser {
    uid_t uid = 0;
    gid_t gid = 0;
    bool switched = false;  // the tests run as root: a child switches to the user
};

inline NonRootUser nonRootUser() {
    if (::geteuid() != 0) return {::geteuid(), ::getegid(), false};
    return {65534, 65534, true};
}

// Hands the tree (the folder itself too) to the user, when the tests run as root.
inline void handTo(const std::filesystem::path& tree, const NonRootUser& user) {
    if (!user.switched) return;
    ::lchown(tree.c_str(), user.uid, user.gid);
    for (const auto& e : std::filesystem::recursive_directory_iterator(tree))
        ::lchown(e.path().c_str(), user.uid, user.gid);
}

// In a child process before it runs the program: becomes the user; false when it cannot.
inline bool becomeUser(const NonRootUser& user) {
    if (!user.switched) return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0;
}

}  // namespace facetrix::testing
