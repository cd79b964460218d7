// A family tree built by hand, and readers of the pages made from it.
#include "support/TreeFixture.h"

#include "db/RecordSet.h"

#include <regex>
#include <set>

namespace rw::test {

// The database is made with the real creation steps before its tables are opened, and the output
// folder is made last.
TreeFixture::TreeFixture() {
    const std::string path = dir.File("tree.rwdb");
    MakeDatabase(path);
    tree.OpenTables(path);
    std::filesystem::create_directories(OutDir());
}

void TreeFixture::Indi(int rin, const std::string& given, const std::string& surname,
                       const std::string& sex, const std::map<std::string, std::string>& fields) {
    db::RecordSet& t = *tree.IndiTbl;
    t.AddNew();
    t.SetField("RIN", rin);
    // Every text field starts empty, as the import leaves them; fields of other types are left as
    // AddNew set them.
    for (const db::FieldDef& f : t.Fields()) {
        if (f.type == db::FieldType::Text) {
            t.SetField(f.name, "");
        }
    }
    t.SetField("GivenNames", given);
    t.SetField("Surname", surname);
    t.SetField("Sex", sex);
    // The given fields are applied last, so they can override any earlier value, names and sex
    // included.
    for (const auto& [name, value] : fields) {
        t.SetField(name, value);
    }
    t.Update();
}

// A family starts with an empty marriage date and place and Div "N"; the given fields then
// override them.
void TreeFixture::Fam(int mrin, int husb, int wife, int marrNo,
                      const std::map<std::string, std::string>& fields) {
    db::RecordSet& f = *tree.FamTbl;
    f.AddNew();
    f.SetField("MRIN", mrin);
    f.SetField("Husb", husb);
    f.SetField("Wife", wife);
    f.SetField("MarrNo", marrNo);
    f.SetField("MarrDate", "");
    f.SetField("MarrPlac", "");
    f.SetField("Div", "N");
    for (const auto& [name, value] : fields) {
        f.SetField(name, value);
    }
    f.Update();
}

// Makes rin a child of family mrin.
void TreeFixture::Child(int mrin, int rin) {
    db::RecordSet& c = *tree.ChildTbl;
    c.AddNew();
    c.SetField("MRIN", mrin);
    c.SetField("RIN", rin);
    c.Update();
}

void TreeFixture::Note(int rin, const std::string& text) {
    db::RecordSet& n = *tree.NotesTbl;
    n.AddNew();
    n.SetField("RIN", rin);
    n.SetField("Notes", text);
    n.Update();
}

void TreeFixture::Current(int rin) {
    tree.IndiTbl->SetIndex("RIN");
    tree.IndiTbl->Seek("=", {rin});
    // On a missing RIN, ASSERT_FALSE fails the test but returns only from Current.
    ASSERT_FALSE(tree.IndiTbl->NoMatch());
}

std::vector<std::string> PageLines(const std::string& path) {
    const std::string content = ReadFile(path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const auto end = content.find("\r\n", start);
        // A last line with no CR LF is kept and marked "<no CR LF>"; content that ends in CR LF
        // adds no empty line, and a bare LF stays inside its line.
        if (end == std::string::npos) {
            lines.push_back(content.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> BrokenLinks(const std::string& dir) {
    std::map<std::string, std::set<std::string>> anchors;
    std::map<std::string, std::string> contents;
    // The anchors of every .html and .htm page are gathered first, so links between pages can be
    // checked in any order.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".html") || name.ends_with(".htm")) {
            contents[name] = ReadFile(entry.path().string());
            auto& set = anchors[name];
            // Classic pages name their anchors, Modern pages give elements ids.
            static const std::regex anchor("NAME *= *'([^']*)'| id=\"([^\"]*)\"");
            for (std::sregex_iterator it(contents[name].begin(), contents[name].end(), anchor), end;
                 it != end; ++it) {
                // Group 1 holds a NAME value and group 2 an id value; only one of them matched.
                set.insert((*it)[1].matched ? (*it)[1] : (*it)[2]);
            }
        }
    }
    std::vector<std::string> broken;
    // The links of both styles; a Modern page's stylesheet link is not a link of the report.
    static const std::regex href("HREF='([^']*)'|<a [^>]*href=\"([^\"]*)\"");
    for (const auto& [name, content] : contents) {
        for (std::sregex_iterator it(content.begin(), content.end(), href), end; it != end; ++it) {
            const std::string target = (*it)[1].matched ? (*it)[1] : (*it)[2];
            // Mail links and links with a scheme leave the folder and are not checked.
            if (target.starts_with("mailto:") || target.find("://") != std::string::npos) {
                continue;
            }
            const auto hash = target.find('#');
            std::string page = hash == std::string::npos ? target : target.substr(0, hash);
            if (page.empty()) {
                page = name; // "#12" is an anchor of the same page
            }
            const auto found = anchors.find(page);
            // A link is broken when its page is not among the files, or when it names an anchor
            // that page lacks; for example, "fr0001.html#12" needs that page to have anchor 12.
            if (found == anchors.end() ||
                (hash != std::string::npos && !found->second.contains(target.substr(hash + 1)))) {
                broken.push_back(name + " -> " + target);
            }
        }
    }
    return broken;
}

} // namespace rw::test
