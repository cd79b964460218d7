// A fresh family tree database with the import engine on it, for tests that import real files
// and look at the rows they leave.
#pragma once

#include "db/TreeDatabase.h"
#include "gedcom/GedcomImport.h"
#include "support/TestSupport.h"

#include <map>
#include <string>
#include <vector>

namespace rw::test {

class ImportFixture {
public:
    ImportFixture();

    // Writes text to a file of the test's directory and imports it, servicing the interface
    // before every line.
    gedcom::ImportOutcome ImportText(const std::string& text, const std::string& name = "in.ged");
    gedcom::ImportOutcome ImportFile(const std::string& path);

    // A field of the IndiTbl row with that RIN / the FamTbl row with that MRIN, as text; "<none>"
    // for a missing row, "<null>" for a field without a value.
    std::string Indi(int rin, const std::string& field);
    std::string Fam(int mrin, const std::string& field);
    // The notes text of an individual, "<none>" when it has no notes row.
    std::string Notes(int rin);
    // (MRIN, RIN) of every ChildTbl row, in stored order.
    std::vector<std::pair<int, int>> Children();
    std::int64_t Count(const std::string& table);

    TempDir dir;
    std::string dbPath;
    db::TreeDatabase tree;
    ScriptedPrompter prompter;
    RecordingProgress progress;
    ScriptedPump pump;
    gedcom::ImportState lastState;
    gedcom::ImportReport lastReport;
};

// Every row of every table, with rowid and value types, in stored order: two dumps are equal
// when the databases hold the same rows.
std::vector<std::string> DumpTables(db::TreeDatabase& tree);

// The shared file's path; the test skips itself when the shared data is absent.
#define RW_SHARED_FILE_OR_SKIP(var, name)                                                          \
    const std::optional<std::string> var##Opt = SharedDataFile(name);                              \
    if (!var##Opt) {                                                                               \
        GTEST_SKIP() << "shared data file " << name << " is absent";                               \
    }                                                                                              \
    const std::string& var = *var##Opt

} // namespace rw::test
