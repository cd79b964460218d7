// The name search: folding, the split name index files and the search script's fills.
#include "html/NameSearch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

using namespace rw::html;

namespace {

// Each pair folds to the same text in the browser (tests/browser checks the script on it).
const std::pair<const char*, const char*> kFoldCases[] = {
    {"MÜLLER", "muller"},
    {"Müller", "muller"},
    {"Mu\xCC\x88ller", "muller"}, // u + combining diaeresis
    {"Ærø", "aero"},
    {"Œuvre", "oeuvre"},
    {"STRAẞE Straße", "strasse strasse"},
    {"Łukasz Wałęsa", "lukasz walesa"},
    {"Þórður", "thordur"},
    {"İzmir Iğdır", "izmir igdir"},
    {"O'Brien O\xE2\x80\x99Neil", "obrien oneil"},
    {"José-María  de la Cruz", "jose-maria  de la cruz"},
    {"ΣΟΦΊΑ", "σοφια"},
    {"Ходжаев", "ходжаев"},
    {"김민준", "김민준"},
    {"A\xFF"
     "b",
     "a\xEF\xBF\xBD"
     "b"}, // a malformed byte
};

std::string ChunkOf(const std::map<std::string, std::string>& files, const std::string& name) {
    const auto it = files.find(name);
    return it == files.end() ? std::string("(no file " + name + ")") : it->second;
}

} // namespace

TEST(NameSearch, FoldsCaseAccentsAndLettersWithoutMarks) {
    for (const auto& [text, folded] : kFoldCases) {
        EXPECT_EQ(FoldForSearch(text), folded) << text;
    }
    EXPECT_EQ(SearchWords(" Anna-Maria  MÜLLER (1850) O'Brien "),
              (std::vector<std::string>{"anna", "maria", "muller", "1850", "obrien"}));
    EXPECT_TRUE(SearchWords("-- ?").empty());
}

TEST(NameSearch, ListsEachPersonUnderEveryWordOfTheName) {
    const std::vector<SearchEntry> entries = {
        {"Zoe Keller",
         "1900\xE2\x80\x93"
         "1980",
         "fr0002.html", "i7"},
        {"Anna Keller", "", "fr0001.html", "i3"},
        {"Jörg Müller", "1850", "fr0001.html", ""},
        {"Kelly Kennedy", "", "fr0003.html", "i9"}, // two words under "ke": listed once
    };
    auto files = SearchIndexFiles(entries, "fr");
    EXPECT_EQ(ChunkOf(files, "frnames.js"), "rwNameKeys({\"split\":[],\"full\":[],\"keys\":{\"an\":"
                                            "1,\"jo\":1,\"ke\":3,\"mu\":1,\"zo\":1}});\n");
    // Sorted by folded name, ASCII only, the dash escaped.
    EXPECT_EQ(ChunkOf(files, "frnames-ke.js"),
              "rwNames(\"ke\",[\n"
              "[\"Anna Keller\",\"\",\"fr0001.html\",\"i3\"],\n"
              "[\"Kelly Kennedy\",\"\",\"fr0003.html\",\"i9\"],\n"
              "[\"Zoe Keller\",\"1900\\u20131980\",\"fr0002.html\",\"i7\"]\n"
              "]);\n");
    EXPECT_EQ(
        ChunkOf(files, "frnames-mu.js"),
        "rwNames(\"mu\",[\n[\"J\\u00f6rg M\\u00fcller\",\"1850\",\"fr0001.html\",\"\"]\n]);\n");
    EXPECT_EQ(files.size(), 6U);

    // The same entries in another order give the same files.
    const std::vector<SearchEntry> reversed(entries.rbegin(), entries.rend());
    EXPECT_EQ(SearchIndexFiles(reversed, "fr"), files);
}

TEST(NameSearch, EscapesTextThatCouldEndTheStringOrTheScript) {
    const std::vector<SearchEntry> entries = {
        {"Ann \"</script><script>alert(1)</script>\\ & \xE2\x80\xA8 \xF0\x9F\x8C\xB3", "", "p.html",
         "a"}};
    const std::string chunk = ChunkOf(SearchIndexFiles(entries, "x"), "xnames-an.js");
    EXPECT_NE(chunk.find("\"Ann \\\"\\u003c/script\\u003e\\u003cscript\\u003ealert(1)"
                         "\\u003c/script\\u003e\\\\ \\u0026 \\u2028 \\ud83c\\udf33\""),
              std::string::npos)
        << chunk;
    for (const char c : chunk) {
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    }
}

TEST(NameSearch, SplitsLargeChunksByLongerPrefixesAndNamesEveryKeySafely) {
    std::vector<SearchEntry> entries;
    // Enough "Smith" and "Smyth" to pass the chunk size: "sm" splits by three characters,
    // then four, down to "smith" and "smyth", each too common for one chunk: they are full,
    // and their people are found with their other word ("smith 12" in "smith~12").
    for (int i = 0; i < 8000; ++i) {
        const std::string n = std::to_string(i);
        entries.push_back({"Smith " + n, "", "fr" + n + ".html", "i" + n});
        entries.push_back({"Smyth " + n, "", "fr" + n + ".html", "j" + n});
    }
    entries.push_back({"Sm", "", "fr1.html", "s"});
    entries.push_back({"Жора Ёлкин", "", "fr1.html", "r"});
    const auto files = SearchIndexFiles(entries, "fr");
    const std::string manifest = "rwNameKeys({\"split\":[\"sm\",\"smi\",\"smit\",\"smy\","
                                 "\"smyt\"],\"full\":[\"smith\",\"smyth\"],\"keys\":{";
    EXPECT_EQ(ChunkOf(files, "frnames.js").substr(0, manifest.size()), manifest);
    for (const char* name :
         {"frnames-smi.js", "frnames-smith.js", "frnames-smith_7e_0.js", "frnames-smyth_7e_79.js",
          "frnames-_436__43e_.js", "frnames-_435__43b_.js"}) {
        EXPECT_TRUE(files.count(name)) << name;
    }
    // A split or full key keeps the first people of its words, in name order; "sm" keeps
    // its one word "Sm" too.
    for (const char* name : {"frnames-sm.js", "frnames-smith.js"}) {
        const std::string chunk = ChunkOf(files, name);
        EXPECT_EQ(std::count(chunk.begin(), chunk.end(), '\n'), 51 + 2) << name; // a line each
    }
    const std::string head = "rwNames(\"sm\",[\n[\"Sm\",\"\",\"fr1.html\",\"s\"],\n[\"Smith 0\"";
    EXPECT_EQ(ChunkOf(files, "frnames-sm.js").substr(0, head.size()), head);
    const std::string smith12 = ChunkOf(files, "frnames-smith_7e_12.js");
    EXPECT_NE(smith12.find("[\"Smith 1299\",\"\",\"fr1299.html\",\"i1299\"]"), std::string::npos);
    EXPECT_EQ(smith12.find("Smith 13"), std::string::npos);
    for (const auto& [name, content] : files) {
        EXPECT_TRUE(std::regex_match(name, std::regex("frnames(-[a-z0-9_]+)?\\.js"))) << name;
        EXPECT_LE(content.size(), kChunkBytes) << name;
    }
}

TEST(NameSearch, ScriptCarriesThePrefixAndTheFoldingTable) {
    const std::string script = SearchScript("fr");
    EXPECT_EQ(script.find('@'), std::string::npos); // every mark filled
    EXPECT_NE(script.find("const PREFIX = \"fr\";"), std::string::npos);
    EXPECT_NE(script.find("\"\\u00e6\":\"ae\""), std::string::npos);
    EXPECT_NE(script.find("const LETTER_RE = /['\\u00df\\u00e6"), std::string::npos);
    for (const char c : script) {
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    }
    const std::string form = "<form class=\"search\" role=\"search\" action=\"a&quot;b.html\">";
    EXPECT_EQ(SearchFormHtml("a\"b.html").substr(0, form.size()), form);
}
