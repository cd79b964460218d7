// What one import did, for the person who ran it: what was added, how the file was read, what
// looked wrong, and what the file holds that the tree does not keep.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rw::gedcom {

class ImportReport {
public:
    std::int64_t individuals = 0;
    std::int64_t families = 0;
    std::int64_t childLinks = 0;
    std::int64_t notes = 0; // individuals given notes or more notes
    std::string encoding;   // "UTF-8", "windows-1251", ...
    std::string encodingReason;

    // A warning of a kind ("links to records the file lacks"), with an example of it; the
    // report keeps every count and the first few examples.
    void Warn(const std::string& kind, const std::string& example);
    // A line or record of a kind the tree does not keep ("source citations").
    void NotKept(const std::string& kind, std::int64_t count = 1);
    // A level-1 line of a fact the tree does not keep, counted by its tag ("RESI lines").
    void NotKeptLine(std::string_view tag);

    struct Warning {
        std::string kind;
        std::int64_t count = 0;
        std::vector<std::string> examples;
    };
    const std::vector<Warning>& Warnings() const { return warnings_; }

    // The report as lines of text, the same for the CLI and the statistics window.
    std::vector<std::string> Lines() const;

private:
    std::vector<Warning> warnings_;
    std::map<std::string, std::int64_t> notKept_;
    std::map<std::string, std::int64_t, std::less<>> notKeptTags_; // found without a copy
};

inline constexpr std::size_t kWarningExamples = 3;

} // namespace rw::gedcom
