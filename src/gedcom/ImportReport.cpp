// The report of one import.
#include "gedcom/ImportReport.h"

#include <algorithm>

namespace rw::gedcom {

namespace {

// 36869 as "36,869": counts of a large file stay readable.
std::string Count(std::int64_t n) {
    // Commas go in every three digits, counted from the right. For "36869" (size 5) the first
    // insert is at 2, giving "36,869". The next position, -1, ends the loop.
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

// Only a count of exactly 1 takes the singular, so 0 reads "0 individuals".
std::string Counted(std::int64_t n, const std::string& one, const std::string& many) {
    return Count(n) + " " + (n == 1 ? one : many);
}

} // namespace

// Warnings keep the order in which their kind first appeared, and a linear search over the kinds
// finds them. Every call raises the count, but only the first kWarningExamples examples that are
// not empty are kept.
void ImportReport::Warn(const std::string& kind, const std::string& example) {
    auto it = std::find_if(warnings_.begin(), warnings_.end(),
                           [&](const Warning& w) { return w.kind == kind; });
    if (it == warnings_.end()) {
        it = warnings_.insert(warnings_.end(), Warning{kind, 0, {}});
    }
    ++it->count;
    // An empty example counts the warning without giving one, as the missing-trailer warning in
    // ReadGed does.
    if (it->examples.size() < kWarningExamples && !example.empty()) {
        it->examples.push_back(example);
    }
}

void ImportReport::NotKept(const std::string& kind, std::int64_t count) {
    notKept_[kind] += count;
}

// The std::less<> comparator finds the tag from the string_view, so a std::string is built only
// the first time a tag is seen.
void ImportReport::NotKeptLine(std::string_view tag) {
    auto it = notKeptTags_.find(tag);
    if (it == notKeptTags_.end()) {
        it = notKeptTags_.emplace(std::string(tag), 0).first;
    }
    ++it->second;
}

// The lines come in a fixed order: the totals, the encoding when one is known, one line per
// warning kind, and one "Not kept" line.
std::vector<std::string> ImportReport::Lines() const {
    std::vector<std::string> lines;
    lines.push_back("Added: " + Counted(individuals, "individual", "individuals") + ", " +
                    Counted(families, "family", "families") + ", " +
                    Counted(childLinks, "child link", "child links") + ", notes for " +
                    Counted(notes, "individual", "individuals") + ".");
    if (!encoding.empty()) {
        lines.push_back("Read as " + encoding +
                        (encodingReason.empty() ? "." : " (" + encodingReason + ")."));
    }
    for (const Warning& w : warnings_) {
        std::string line = "Warning: " + Count(w.count) + " " + w.kind;
        if (!w.examples.empty()) {
            line += ", for example ";
            for (std::size_t i = 0; i < w.examples.size(); ++i) {
                line += (i == 0 ? "" : "; ") + w.examples[i];
            }
        }
        lines.push_back(line + ".");
    }
    // Kinds from NotKept and tags from NotKeptLine merge into one list; the tag "RESI" becomes
    // "RESI lines".
    std::vector<std::pair<std::string, std::int64_t>> kinds(notKept_.begin(), notKept_.end());
    for (const auto& [tag, count] : notKeptTags_) {
        kinds.emplace_back(tag + " lines", count);
    }
    if (!kinds.empty()) {
        // The largest first: what the tree misses most.
        std::sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) {
            // Equal counts fall back to alphabetical order, so the same report gives the same line
            // on every run.
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        std::string line = "Not kept: ";
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            line += (i == 0 ? "" : ", ") + Count(kinds[i].second) + " " + kinds[i].first;
        }
        lines.push_back(line + ".");
    }
    return lines;
}

} // namespace rw::gedcom
