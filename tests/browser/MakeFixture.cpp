// Writes a small Modern site for the browser checks: the hand-written pages of a fixture
// folder with the search form filled in, and the front page, stylesheet, search script and
// name index made by the program's own code. With --people N it writes a site of N made-up
// people instead (front page and name index only), to time the search on a large site.
//
//   rw_browser_fixture FIXTURE_DIR OUT_DIR
//   rw_browser_fixture --people N OUT_DIR
#include "html/FrontPage.h"
#include "html/ModernStyle.h"
#include "html/NameSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using namespace rw::html;

namespace {

constexpr std::string_view kPrefix = "fx";

void Write(const fs::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files every Modern site has: front page, stylesheet, search script and name index.
void WriteSiteFiles(const fs::path& out, const std::vector<SearchEntry>& people) {
    FrontPageContent front;
    front.title = "Descendants of Anna Müller";
    front.stylesheet = StylesheetFile(kPrefix);
    front.searchScript = SearchScriptFile(kPrefix);
    front.searchAction = "fxindx.html";
    front.bannerImage = "banner.svg";
    front.firstPage = {"Generations 1 to 20", "fx0001.html"};
    front.surnamePage = "fxsurn.html";
    front.indexPage = "fxindx.html";
    front.footerLinks = {{"Back to the family home page", "https://example.org/"}};
    front.updated = "Friday, December 11, 2026";
    const std::string name = FrontPageName(out, kPrefix, "html");
    if (name.empty()) {
        throw std::runtime_error("index.html and fxindex.html in " + out.string() +
                                 " are not Rootweave's");
    }
    Write(out / name, FrontPageHtml(front));
    Write(out / StylesheetFile(kPrefix), ModernStylesheet(rw::HtmlOptions{}));
    Write(out / SearchScriptFile(kPrefix), SearchScript(kPrefix));
    for (const auto& [file, content] : SearchIndexFiles(people, kPrefix)) {
        Write(out / file, content);
    }
}

// Texts the browser must fold as FoldForSearch does, as a JSON list of [text, folded].
std::string FoldCases() {
    const char* texts[] = {
        "MÜLLER",         "Mu\u0308ller",  "Ærø",         "Œuvre",          "STRAẞE Straße",
        "Łukasz Wałęsa",  "Þórður",        "İzmir Iğdır", "O'Brien O’Neil", "Ðuro Đorđe",
        "ΣΟΦΊΑ ΟΔΥΣΣΕΎΣ", "Ходжаев Йосиф", "김민준",      "Nguyễn Thị",     "Ĳsselmeer ŀl",
        "ǅemal ǈuba"};
    std::string json = "[\n";
    auto quoted = [](std::string_view s) {
        std::string q = "\"";
        for (const char c : s) {
            q += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
        }
        return q + "\"";
    };
    for (const char* text : texts) {
        json += (json.size() > 2 ? ",\n" : "") + std::string("[") + quoted(text) + ", " +
                quoted(FoldForSearch(text)) + "]";
    }
    return json + "\n]\n";
}

// The fixture folder's pages, the search form put where each says, and the people of the
// name index read from its links.
void WriteFixture(const fs::path& fixture, const fs::path& out) {
    std::vector<SearchEntry> people;
    for (const auto& item : fs::directory_iterator(fixture)) {
        const fs::path file = item.path();
        std::string content = Read(file);
        if (file.extension() == ".html") {
            const std::string mark = "<!--search-form-->\n";
            if (const auto at = content.find(mark); at != std::string::npos) {
                content.replace(at, mark.size(), SearchFormHtml("fxindx.html"));
            }
        }
        Write(out / file.filename(), content);
    }
    // The name index page lists everyone: <li><a href="PAGE#ANCHOR">NAME</a>
    // <span class="years">YEARS</span></li>.
    const std::string index = Read(fixture / "fxindx.html");
    for (auto at = index.find("<li><a href=\"", index.find("class=\"name-index\""));
         at != std::string::npos; at = index.find("<li><a href=\"", at + 1)) {
        const auto href = at + 13;
        const auto hash = index.find('#', href);
        const auto quote = index.find('"', href);
        const auto nameEnd = index.find("</a>", quote);
        SearchEntry e;
        e.page = index.substr(href, hash - href);
        e.anchor = index.substr(hash + 1, quote - hash - 1);
        e.name = index.substr(quote + 2, nameEnd - quote - 2);
        const std::string years = "<span class=\"years\">";
        if (index.compare(nameEnd + 4, years.size() + 1, " " + years) == 0) {
            const auto start = nameEnd + 5 + years.size();
            e.years = index.substr(start, index.find('<', start) - start);
        }
        people.push_back(e);
    }
    WriteSiteFiles(out, people);
    Write(out / "fold-cases.json", FoldCases());
}

// N made-up people whose names are spread as real ones are: a few surnames and given names
// very common, most rare.
std::vector<SearchEntry> MadeUpPeople(long count) {
    const char* syllables[] = {"ka",  "lo",  "mer", "sch", "ber",   "ti", "an",  "wei",
                               "ros", "ne",  "har", "di",  "ul",    "vo", "gen", "sa",
                               "mi",  "tor", "el",  "bu",  "ström", "ić", "ová", "sen",
                               "ez",  "ski", "ler", "man", "ton",   "yu"};
    const char* given[] = {"John",  "Mary",      "William", "Anna",     "James",  "Elizabeth",
                           "Jörg",  "Margaret",  "Thomas",  "Sarah",    "Johann", "Maria",
                           "Søren", "Catherine", "Henry",   "Ingrid",   "Pierre", "Zoë",
                           "Łucja", "Ahmed",     "Wei",     "Giovanni", "Ines",   "Dmitri"};
    std::mt19937 random(12345);
    auto rank = [&](int n, double head) {
        // Zipf-like: rank r is chosen in proportion to 1 / (r + head).
        std::uniform_real_distribution<double> u(0.0, 1.0);
        return static_cast<int>((n + head) * std::pow(head / (n + head), u(random)) - head);
    };
    std::vector<std::string> surnames;
    for (int i = 0; i < 20000; ++i) {
        std::string s;
        for (int k = i, parts = 2 + i % 2; parts > 0; --parts, k /= 30) {
            s += syllables[(k * 7 + parts) % 30];
        }
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
        surnames.push_back(s);
    }
    // Beyond the common given names, rarer ones made of the same syllables.
    std::vector<std::string> givenNames(std::begin(given), std::end(given));
    for (int i = 0; givenNames.size() < 2000; ++i) {
        std::string g = std::string(syllables[(i * 11 + 3) % 30]) + syllables[(i / 30 + 5) % 30];
        g[0] = static_cast<char>(g[0] - 'a' + 'A');
        givenNames.push_back(g + (i % 3 == 0 ? "a" : ""));
    }
    const int givenCount = static_cast<int>(givenNames.size());
    std::vector<SearchEntry> people;
    people.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        const int born = 1600 + static_cast<int>(i % 400);
        const std::string page = "fx" + std::to_string(10000 + i / 50) + ".html";
        people.push_back(
            {givenNames[static_cast<std::size_t>(
                 std::clamp(rank(givenCount, 3), 0, givenCount - 1))] +
                 " " + surnames[static_cast<std::size_t>(std::clamp(rank(20000, 10), 0, 19999))],
             std::to_string(born) + "\u2013" + std::to_string(born + 60), page,
             "i" + std::to_string(i)});
    }
    return people;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::string_view(argv[1]) == "--people") {
            fs::create_directories(argv[3]);
            WriteSiteFiles(argv[3], MadeUpPeople(std::atol(argv[2])));
        } else if (argc == 3) {
            fs::create_directories(argv[2]);
            WriteFixture(argv[1], argv[2]);
        } else {
            std::cerr << "usage: rw_browser_fixture FIXTURE_DIR OUT_DIR | --people N OUT_DIR\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "rw_browser_fixture: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
