// The public GEDCOM files of ../shared/data: every individual and family record lands, line-end
// forms give identical tables, and every encoding arrives as valid UTF-8.
#include "gedcom/ImportFixture.h"
#include "text/Utf8.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace rw::test;
using rw::gedcom::ImportOutcome;

namespace {

// These are the expected totals, taken from the file's text and compared with the table row counts
// after import.
struct RecordCounts {
    std::int64_t individuals = 0;
    std::int64_t families = 0;
};

// Counted from the file's own lines, without the importer: level-0 INDI records, and the
// families named by level-0 FAM records or FAMS lines.
RecordCounts CountRecords(const std::string& path) {
    std::string text = ReadFile(path);
    // Turning every CR into LF lets CR-only, CRLF and LF files split the same way. The empty lines
    // that CRLF leaves match neither pattern.
    std::replace(text.begin(), text.end(), '\r', '\n');
    const std::regex indi(R"(^\s*0 @[^@]+@ INDI\s*$)");
    // Group 2 captures the id of a FAM record and group 3 the id in a FAMS line. Collecting ids in
    // a set counts a family once, whether it is defined, pointed at, or both.
    const std::regex fam(R"(^\s*(0 @([^@]+)@ FAM|1 FAMS @([^@]+)@)\s*$)");
    RecordCounts counts;
    std::set<std::string> families;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(start, end - start);
        std::smatch m;
        if (std::regex_match(line, indi)) {
            ++counts.individuals;
        } else if (std::regex_match(line, m, fam)) {
            families.insert(m[2].matched ? m[2].str() : m[3].str());
        }
        // A last line without a newline sets end to the size, so start moves past the size and the
        // loop ends.
        start = end + 1;
    }
    counts.families = static_cast<std::int64_t>(families.size());
    return counts;
}

// For each file the checks are: the import completes with no prompts, the table counts match the
// counts taken from the text, the cross-reference tables end empty, and every dumped row is valid
// UTF-8.
TEST(SharedData, EveryIndividualAndFamilyLands) {
    for (const char* name :
         {"gramps-sample.ged", "TGC551.ged", "TGC551LF.ged", "ANSEL.GED", "bourbon.ged"}) {
        RW_SHARED_FILE_OR_SKIP(path, name);
        ImportFixture f;
        ASSERT_EQ(f.ImportFile(path), ImportOutcome::Completed) << name;
        EXPECT_TRUE(f.prompter.messages.empty()) << name;
        const RecordCounts expected = CountRecords(path);
        // This guards against the patterns matching nothing, where an empty tree would pass with 0
        // equal to 0.
        EXPECT_GT(expected.individuals, 0) << name;
        EXPECT_EQ(f.Count("IndiTbl"), expected.individuals) << name;
        EXPECT_EQ(f.Count("FamTbl"), expected.families) << name;
        EXPECT_EQ(f.Count("IndiXRef") + f.Count("FamXRef"), 0) << name;
        for (const std::string& row : DumpTables(f.tree)) {
            EXPECT_TRUE(rw::text::IsValidUtf8(row)) << name << ": " << row;
        }
    }
}

std::vector<std::string> ImportedTables(const std::string& path) {
    // A fresh fixture per call means each dump comes from one import into an empty tree.
    ImportFixture f;
    EXPECT_EQ(f.ImportFile(path), ImportOutcome::Completed) << path;
    return DumpTables(f.tree);
}

// The TGC551 pair exists in both CR and CRLF forms. The gramps sample is rewritten here from LF
// into CR-only and CRLF copies, and all three imports must dump identical tables.
TEST(SharedData, LineEndFormsGiveIdenticalTables) {
    RW_SHARED_FILE_OR_SKIP(crForm, "TGC551.ged");
    RW_SHARED_FILE_OR_SKIP(crLfForm, "TGC551LF.ged");
    EXPECT_EQ(ImportedTables(crForm), ImportedTables(crLfForm));

    RW_SHARED_FILE_OR_SKIP(lfForm, "gramps-sample.ged");
    const std::string lf = ReadFile(lfForm);
    TempDir dir;
    std::string cr = lf;
    std::replace(cr.begin(), cr.end(), '\n', '\r');
    std::string crLf;
    for (const char c : lf) {
        crLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    WriteFile(dir.File("cr.ged"), cr);
    WriteFile(dir.File("crlf.ged"), crLf);
    const auto expected = ImportedTables(lfForm);
    EXPECT_EQ(ImportedTables(dir.File("cr.ged")), expected);
    EXPECT_EQ(ImportedTables(dir.File("crlf.ged")), expected);
}

// Each case looks up an individual by an upper-cased surname through the Name index, then checks
// one field for a text that only arrives intact if the file's encoding was decoded.
TEST(SharedData, EncodingsArriveAsUnicode) {
    const struct {
        const char* file;
        const char* surname; // of an individual
        const char* field;
        const char* part; // found in that field of that individual
    } cases[] = {
        {"gramps-sample.ged", "HANSDOTTER", "BirtPlac", "Löderup, Malmöhus Län"},
        {"bourbon.ged", "DE MÉDICIS", "GivenNames", "Catherine"},
        {"bourbon.ged", "HABSBOURG", "GivenNames", "Marie-Thérèse"},
        {"ANSEL.GED", "SPECIAL CHARACTERS 0", "BirtPlac", "slash l - uppercase (Ł)"},
        {"ANSEL.GED", "ACUTE ACCENT", "BirtPlac", "ÁB́ĆD́É"},
        {"ANSEL.GED", "SPECIAL CHARACTERS 3", "DeatPlac", "es zet (ß)"},
    };
    for (const auto& c : cases) {
        RW_SHARED_FILE_OR_SKIP(path, c.file);
        ImportFixture f;
        ASSERT_EQ(f.ImportFile(path), ImportOutcome::Completed);
        rw::db::RecordSet& indi = *f.tree.IndiTbl;
        indi.SetIndex("Name");
        indi.Seek("=", {std::string(c.surname)});
        ASSERT_FALSE(indi.NoMatch()) << c.file << ": " << c.surname;
        bool found = false;
        // Several individuals can share a surname, so the scan runs forward from the first match
        // while the surname is equal. One matching field is enough.
        for (; !indi.Eof() && indi.Text("Surname") == c.surname; indi.MoveNext()) {
            found = found || indi.Text(c.field).find(c.part) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.file << ": " << c.surname << " " << c.field;
    }
}

} // namespace
