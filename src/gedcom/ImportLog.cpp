// The log of the imports of a tree.
#include "gedcom/ImportLog.h"

#include "db/TreeDatabase.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace rw::gedcom {

namespace {

// A 64-bit hash eight bytes at a time: fast enough to read a file of hundreds of megabytes
// before its import, and far from any chance collision between two family files.
class ContentHash {
public:
    // Whole 8-byte words are mixed in native byte order; memcpy avoids any alignment need.
    // Leftover bytes are mixed one at a time, so the value depends on how the data is split into
    // calls. IdentifyFile's blocks are a multiple of 8, so only its last block leaves any leftover
    // bytes.
    void Add(const char* data, std::size_t size) {
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + i, 8);
            Mix(word);
        }
        for (; i < size; ++i) {
            Mix(static_cast<unsigned char>(data[i]));
        }
        length_ += size;
    }
    // Folds in the total length and spreads every bit over the result with shifts and multiplies.
    // The state is not changed, so this may be called at any time.
    std::uint64_t Value() const {
        std::uint64_t h = state_ ^ length_;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdULL;
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        return h ^ (h >> 33);
    }

private:
    void Mix(std::uint64_t word) {
        state_ ^= word * 0x9e3779b97f4a7c15ULL;
        state_ = (state_ << 31 | state_ >> 33) * 0xbf58476d1ce4e5b9ULL;
    }
    std::uint64_t state_ = 0x243f6a8885a308d3ULL;
    std::uint64_t length_ = 0;
};

// Takes the calendar date in UTC, not in local time, since system_clock is floored to whole days.
// It is written as YYYY-MM-DD.
std::string Today() {
    const std::chrono::year_month_day today{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(today.year()),
                  static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
    return text;
}

} // namespace

// Returns nothing when the file cannot be opened or a read fails. The identity is the bare file
// name, the size in decimal text and the hash as 16 hex digits.
std::optional<FileIdentity> IdentifyFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    ContentHash hash;
    std::vector<char> block(1 << 20);
    std::uint64_t size = 0;
    // The last read hits end of file and stops the loop, but its partial count is still hashed.
    // bad() then tells a read error apart from a normal end.
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        hash.Add(block.data(), got);
        size += got;
    }
    if (in.bad()) {
        return std::nullopt;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash.Value()));
    return FileIdentity{std::filesystem::path(path).filename().string(), std::to_string(size), hex};
}

// Walks every log row with an equal hash in the Hash index and returns the date of the first whose
// size also matches. The name is not compared, so a renamed copy of the same file is still found.
std::optional<std::string> ImportedOn(db::TreeDatabase& tree, const FileIdentity& file) {
    auto log = tree.Db().OpenRecordSet("ImportLog");
    log->SelectIndex("Hash");
    for (log->Seek("=", {file.hash});
         !log->NoMatch() && !log->Eof() && log->Text("Hash") == file.hash; log->MoveNext()) {
        if (log->Text("FileSize") == file.size) {
            return log->Text("ImportDate");
        }
    }
    return std::nullopt;
}

// Adds one row per import. ImportGedcom calls this from beforeCommit, so the row is committed or
// rolled back together with the imported records.
void LogImport(db::TreeDatabase& tree, const FileIdentity& file, const ImportReport& report) {
    auto log = tree.Db().OpenRecordSet("ImportLog");
    log->AddNew();
    log->SetField("FileName", file.name);
    log->SetField("FileSize", file.size);
    log->SetField("Hash", file.hash);
    log->SetField("ImportDate", Today());
    log->SetField("Individuals", report.individuals);
    log->SetField("Families", report.families);
    log->Update();
}

} // namespace rw::gedcom
