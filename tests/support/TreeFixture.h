// A family tree built by hand, row by row, for report tests: the rows the import would
// have stored, without going through a GEDCOM file.
#pragma once

#include "db/TreeDatabase.h"
#include "support/TestSupport.h"

#include <map>
#include <string>

namespace rw::test {

class TreeFixture {
public:
    TreeFixture();
    db::TreeDatabase tree;
    TempDir dir;

    // An individual: every text field empty as the import leaves them, then the fields given.
    void Indi(int rin, const std::string& given, const std::string& surname, const std::string& sex,
              const std::map<std::string, std::string>& fields = {});
    void Fam(int mrin, int husb, int wife, int marrNo,
             const std::map<std::string, std::string>& fields = {});
    void Child(int mrin, int rin);
    void Note(int rin, const std::string& text);
    // Positions the shared IndiTbl on rin (index RIN).
    void Current(int rin);
    std::string OutDir() const { return (dir.Path() / "out").string(); }
};

// The lines of a page file as written (split at CR LF).
std::vector<std::string> PageLines(const std::string& path);

// Every link to a local page ("page#anchor" or "page") in the pages of dir that names a
// missing page or a missing anchor; empty when every link resolves. Links are HREF='...' or
// <a href="...">, anchors NAME='...' or id="...", so pages of either style are checked.
std::vector<std::string> BrokenLinks(const std::string& dir);

} // namespace rw::test
