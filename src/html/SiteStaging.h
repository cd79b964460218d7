// The staging of a report run: every file of the run is made new in a hidden folder inside the
// output folder and moved over its final name only when the run has completed, so a failed or
// cancelled run leaves the published site as it was and no write ever goes through a link.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <unordered_set>
#include <vector>

namespace rw::html {

// One new file of a run, open for writing. Failures throw PageError naming the file by the
// name it will be published under and the cause ("the disk is full").
class StagedFile {
public:
    StagedFile() = default;
    StagedFile(int fd, std::string shownPath);
    ~StagedFile();
    StagedFile(StagedFile&& other) noexcept;
    StagedFile& operator=(StagedFile&& other) noexcept;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    void Write(std::string_view bytes);
    // Closes the file; throws PageError when the system reports that its content was lost.
    void Close();
    // Closes the file without reporting (its content is thrown away with the staging).
    void Discard() noexcept;

private:
    int fd_ = -1;
    std::string shownPath_;
};

// A file's identity on its file system (device and inode).
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool known = false;
};

class SiteStaging {
public:
    // Makes the staging folder inside dir; throws PageError naming dir when it cannot.
    // protectedFile (the open tree's file, or empty) is never replaced, moved or deleted.
    SiteStaging(std::string dir, const std::string& protectedFile);
    // Removes the staging folder with all it still holds: the new files of a run that did not
    // publish, or the old files a published run replaced.
    ~SiteStaging();
    SiteStaging(const SiteStaging&) = delete;
    SiteStaging& operator=(const SiteStaging&) = delete;

    // Creates the new file that will be published as fileName: a new regular file, never
    // opened through a link. Refuses a name that is the protected file.
    StagedFile Create(const std::string& fileName);
    // The path fileName is published under.
    std::string FinalPath(std::string_view fileName) const;
    // Whether path names the protected file, by file identity (the path itself or what a link
    // there leads to).
    bool IsProtected(const std::string& path) const;
    // Names of the files created so far, in order.
    const std::vector<std::string>& Names() const { return names_; }

    // Moves every new file over its final name (a link, FIFO or file of that name is replaced,
    // never followed) and moves the files named in retired (old pages this run did not write)
    // out of the folder. On any failure everything is put back and PageError is thrown.
    void Publish(const std::vector<std::string>& retired);
    // Puts the site back as it was before Publish (the run could not be completed after all).
    void Unpublish() noexcept;

private:
    struct Move {
        std::string from;
        std::string to;
    };
    void MoveEntry(const std::string& from, const std::string& to);

    std::string dir_;
    std::string staging_;
    FileIdentity protected_;
    std::vector<std::string> names_;
    std::unordered_set<std::string> created_; // the same names, for looking them up
    std::vector<Move> done_;                  // the moves of Publish, in order, for undoing them
};

// The cause of a failed system call in the words of a message: "the disk is full",
// "permission denied", ...
std::string CauseText(int error);

} // namespace rw::html
