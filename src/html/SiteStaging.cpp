// The staging of a report run and its new files.
#include "html/SiteStaging.h"

#include "html/PageWriter.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace rw::html {

namespace {

// The folder inside the staging folder that takes the files a publication replaces; no page
// name can be this (page names carry an extension).
constexpr std::string_view kReplaced = "replaced";

// The identity is device and inode. It stays unknown when stat or lstat fails, for example because
// nothing is at the path.
FileIdentity IdentityOf(const std::string& path, bool followLink) {
    struct stat st {};
    const int rc = followLink ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (rc != 0) {
        return {};
    }
    return {st.st_dev, st.st_ino, true};
}

// Two unknown identities never match, so a protected file that does not exist protects nothing.
bool Same(const FileIdentity& a, const FileIdentity& b) {
    return a.known && b.known && a.device == b.device && a.inode == b.inode;
}

// A file name of the run: one name in the output folder, never a path.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

// Common errors get fixed wording. Other errors use strerror with its first letter lowered, to
// read well after ": ".
std::string CauseText(int error) {
    switch (error) {
    case ENOSPC:
        return "the disk is full";
    case EDQUOT:
        return "the disk quota is used up";
    case EFBIG:
        return "the file is larger than the system allows";
    case EACCES:
    case EPERM:
        return "permission denied";
    case EROFS:
        return "the disk is read-only";
    case ENOENT:
        return "the folder does not exist";
    case ENOTDIR:
        return "a part of the path is not a folder";
    case EISDIR:
        return "a folder has that name";
    case EIO:
        return "the disk could not be read or written (input/output error)";
    default:
        break;
    }
    std::string text = std::strerror(error);
    if (!text.empty()) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

StagedFile::StagedFile(int fd, std::string shownPath) : fd_(fd), shownPath_(std::move(shownPath)) {}

// The destructor closes without reporting errors; only Close reports a failed close.
StagedFile::~StagedFile() {
    Discard();
}

StagedFile::StagedFile(StagedFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), shownPath_(std::move(other.shownPath_)) {}

StagedFile& StagedFile::operator=(StagedFile&& other) noexcept {
    if (this != &other) {
        Discard();
        fd_ = std::exchange(other.fd_, -1);
        shownPath_ = std::move(other.shownPath_);
    }
    return *this;
}

void StagedFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // Partial writes loop until every byte is out, and EINTR retries. A write that returns 0
        // is reported as a full disk.
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            throw PageError("The file " + shownPath_ +
                            " could not be written: " + CauseText(error) + ".");
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void StagedFile::Close() {
    if (fd_ < 0) {
        return;
    }
    // The descriptor is set to -1 before closing, so a failed close is not repeated and later
    // Close or Discard calls do nothing. A close interrupted by EINTR counts as success.
    const int rc = ::close(std::exchange(fd_, -1));
    if (rc != 0 && errno != EINTR) {
        throw PageError("The file " + shownPath_ + " could not be written: " + CauseText(errno) +
                        ".");
    }
}

void StagedFile::Discard() noexcept {
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
}

SiteStaging::SiteStaging(std::string dir, const std::string& protectedFile)
    : dir_(std::move(dir)), protected_(IdentityOf(protectedFile, true)) {
    // Trailing slashes are dropped but "/" is kept: "out//" becomes "out". An empty folder name
    // means the current folder.
    while (dir_.size() > 1 && dir_.back() == '/') {
        dir_.pop_back();
    }
    if (dir_.empty()) {
        dir_ = ".";
    }
    // A hidden folder of the output folder is on the same file system as the pages, so a
    // rename moves a finished file into place in one step.
    std::string pattern = FinalPath(".rootweave-run-XXXXXX");
    // mkdtemp fills in the X's in place and creates the folder; a failure means no page can be
    // staged, so the run stops before writing anything.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw PageError("The pages cannot be created in the folder " + dir_ + ": " +
                        CauseText(errno) + ".");
    }
    staging_ = std::move(pattern);
}

SiteStaging::~SiteStaging() {
    std::error_code ec;
    // This removes the staging folder with whatever is left in it: unpublished files and, after a
    // publication, the "replaced" folder of old pages. Errors are ignored.
    std::filesystem::remove_all(staging_, ec); // never follows a link it holds
}

std::string SiteStaging::FinalPath(std::string_view fileName) const {
    // For dir_ "/" this gives "/name", not "//name".
    return dir_ + (dir_.ends_with('/') ? "" : "/") + std::string(fileName);
}

bool SiteStaging::IsProtected(const std::string& path) const {
    struct stat st {};
    if (!protected_.known || ::lstat(path.c_str(), &st) != 0) {
        return false; // nothing there (the usual case of a new page): one look suffices
    }
    // Both the entry itself and, for a link, the file it leads to are compared, so a link to the
    // tree file is refused too.
    return Same({st.st_dev, st.st_ino, true}, protected_) ||
           (S_ISLNK(st.st_mode) && Same(IdentityOf(path, true), protected_));
}

StagedFile SiteStaging::Create(const std::string& fileName) {
    const std::string final = FinalPath(fileName);
    if (!IsPlainName(fileName)) {
        throw PageError("The file name \"" + fileName + "\" is not a name in the folder " + dir_ +
                        ".");
    }
    if (IsProtected(final)) {
        throw PageError("The file " + final +
                        " is the open family tree: a page of this run would replace it. Choose "
                        "another folder or file prefix.");
    }
    const std::string staged = staging_ + "/" + fileName;
    // The first creation of a name records it once, in order. A repeat removes the earlier staged
    // copy so that the O_EXCL open below can succeed.
    if (created_.insert(fileName).second) {
        names_.push_back(fileName);
    } else {
        ::unlink(staged.c_str()); // written again in this run: the later content counts
    }
    const int fd =
        ::open(staged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw PageError("The file " + final + " cannot be created: " + CauseText(errno) + ".");
    }
    return {fd, final};
}

void SiteStaging::MoveEntry(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        // The message names the page's path in the output folder, never the hidden staging path.
        const std::string& shown = from.starts_with(staging_) ? to : from;
        throw PageError("The file " + shown + " cannot be put in place: " + CauseText(error) + ".");
    }
    // Each successful rename is recorded so that Unpublish can reverse it.
    done_.push_back({from, to});
}

void SiteStaging::Publish(const std::vector<std::string>& retired) {
    // Checks first, so that a refusal moves nothing.
    std::vector<bool> exists(names_.size(), false);
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string final = FinalPath(names_[i]);
        struct stat st {};
        if (::lstat(final.c_str(), &st) != 0) {
            continue;
        }
        exists[i] = true;
        if (S_ISDIR(st.st_mode)) {
            throw PageError("The file " + final + " cannot be put in place: " + CauseText(EISDIR) +
                            ".");
        }
        if (IsProtected(final)) {
            throw PageError("The file " + final +
                            " is the open family tree: a page of this run "
                            "would replace it.");
        }
    }
    const std::string replaced = staging_ + "/" + std::string(kReplaced);
    // The folder for old entries is created only here, so a second Publish on the same staging
    // fails at this step.
    if (::mkdir(replaced.c_str(), 0700) != 0) {
        throw PageError("The pages cannot be put in place in the folder " + dir_ + ": " +
                        CauseText(errno) + ".");
    }
    try {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const std::string final = FinalPath(names_[i]);
            // The old entry is moved aside before the new file takes its name, which lets a
            // rollback put it back.
            if (exists[i]) {
                // The old entry (file, link or FIFO) goes aside, untouched, until the run is
                // committed; rename moves a link itself, never what it leads to.
                MoveEntry(final, replaced + "/" + names_[i]);
            }
            MoveEntry(staging_ + "/" + names_[i], final);
        }
        for (const std::string& name : retired) {
            const std::string final = FinalPath(name);
            struct stat st {};
            // A retired name is skipped when it is not a plain name, was written by this run, is
            // the protected file, or is already gone.
            if (!IsPlainName(name) || created_.contains(name) || IsProtected(final) ||
                ::lstat(final.c_str(), &st) != 0) {
                continue;
            }
            MoveEntry(final, replaced + "/" + name);
        }
    } catch (...) {
        // Any failure undoes every move made so far, then rethrows, so the folder is as it was.
        Unpublish();
        throw;
    }
}

void SiteStaging::Unpublish() noexcept {
    // Undoing in reverse order matters. If an old page went to "replaced" and then the new page
    // took its name, the new page returns to staging first, then the old one comes back. Errors
    // are ignored.
    for (auto move = done_.rbegin(); move != done_.rend(); ++move) {
        ::rename(move->to.c_str(), move->from.c_str());
    }
    done_.clear();
}

} // namespace rw::html
