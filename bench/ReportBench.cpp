// The reports on generated trees: family group records with surname list, name index and
// GENDEX over everybody; the register (with and without a page per generation) and the
// descendancy list for the person with the most descendants; the ahnentafel for the person
// with the deepest ancestry. Also the floor: reading the rows the reports read and writing
// the bytes they write.
//
//   bench_reports [--gen PATH-TO-gen_gedcom] [--living MODE] [--style classic|modern]
//                 [--family-only] N [N ...]
//
// --living runs every report in that mode for living people (show, omit-dates, name-only,
// living, leave-out) instead of the tree's stored one; --style in that page style (a Modern
// run includes its stylesheet, name search and front page); --family-only runs the family
// group records alone.
#include "db/TreeDatabase.h"
#include "gedcom/ImportGedcom.h"
#include "html/ReportDriver.h"
#include "options/CreateTree.h"
#include "options/OptionsRecord.h"
#include "options/PageStyleChoice.h"
#include "options/ReportChoice.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

class Quiet : public rw::Prompter {
public:
    void Message(rw::MessageIcon, std::string_view title, std::string_view text) override {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                     static_cast<int>(text.size()), text.data());
    }
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A generated tree of n people, imported once and kept in the temporary folder.
std::string Tree(const std::string& generator, long n) {
    const fs::path dir = fs::temp_directory_path();
    const std::string db = (dir / ("rootweave-reports-" + std::to_string(n) + ".rwdb")).string();
    if (fs::exists(db)) {
        return db;
    }
    const std::string ged = (dir / ("rootweave-reports-" + std::to_string(n) + ".ged")).string();
    const std::string cmd = "'" + generator + "' " + std::to_string(n) + " '" + ged + "'";
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "cannot run %s\n", cmd.c_str());
        std::exit(2);
    }
    Quiet prompter;
    rw::NullProgress progress;
    rw::NullPump pump;
    rw::CreateTree(db, {prompter, progress, pump});
    rw::db::TreeDatabase tree;
    tree.OpenTables(db);
    rw::gedcom::ImportGedcom(tree, ged, {prompter, progress, pump});
    fs::remove(ged);
    return db;
}

// The people with the most descendants and the deepest ancestry, counted in memory.
std::pair<std::int64_t, std::int64_t> StartPeople(rw::db::TreeDatabase& tree) {
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> childrenOfFamily;
    std::unordered_map<std::int64_t, std::int64_t> familyOfChild;
    for (rw::db::RecordSet& c = *tree.ChildTbl; !c.Eof(); c.MoveNext()) {
        childrenOfFamily[c.Number("MRIN")].push_back(c.Number("RIN"));
        familyOfChild.emplace(c.Number("RIN"), c.Number("MRIN"));
    }
    std::unordered_map<std::int64_t, std::vector<std::int64_t>> familiesOf;
    std::unordered_map<std::int64_t, std::pair<std::int64_t, std::int64_t>> parents;
    tree.FamTbl->MoveFirst();
    for (rw::db::RecordSet& f = *tree.FamTbl; !f.Eof(); f.MoveNext()) {
        familiesOf[f.Number("Husb")].push_back(f.Number("MRIN"));
        familiesOf[f.Number("Wife")].push_back(f.Number("MRIN"));
        parents[f.Number("MRIN")] = {f.Number("Husb"), f.Number("Wife")};
    }
    // Generations are numbered in RIN order by the generator, so children come after parents:
    // walking RINs downwards counts descendants, upwards counts ancestral depth.
    std::vector<std::int64_t> rins;
    tree.IndiTbl->SetIndex("RIN");
    for (rw::db::RecordSet& i = *tree.IndiTbl; !i.Eof(); i.MoveNext()) {
        rins.push_back(i.Number("RIN"));
    }
    std::unordered_map<std::int64_t, long> descendants;
    std::int64_t most = rins.front();
    for (auto it = rins.rbegin(); it != rins.rend(); ++it) {
        long n = 0;
        for (const std::int64_t fam : familiesOf[*it]) {
            for (const std::int64_t child : childrenOfFamily[fam]) {
                n += 1 + descendants[child];
            }
        }
        descendants[*it] = n;
        if (n > descendants[most]) {
            most = *it;
        }
    }
    std::unordered_map<std::int64_t, long> depth;
    std::int64_t deepest = rins.front();
    for (const std::int64_t rin : rins) {
        long d = 0;
        if (const auto f = familyOfChild.find(rin); f != familyOfChild.end()) {
            const auto [h, w] = parents[f->second];
            d = 1 + std::max(depth[h], depth[w]);
        }
        depth[rin] = d;
        if (d > depth[deepest]) {
            deepest = rin;
        }
    }
    std::printf("  start: RIN %lld with %ld descendants; RIN %lld with %ld generations of "
                "ancestors\n",
                static_cast<long long>(most), descendants[most], static_cast<long long>(deepest),
                depth[deepest]);
    return {most, deepest};
}

std::uintmax_t BytesIn(const fs::path& dir) {
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        bytes += e.file_size();
    }
    return bytes;
}

struct Choices {
    std::optional<rw::LivingMode> living;
    rw::PageStyle style = rw::PageStyle::Classic;
    bool familyOnly = false;
};

void Bench(const std::string& generator, long n, const Choices& choices) {
    const std::string db = Tree(generator, n);
    rw::db::TreeDatabase tree;
    tree.OpenTables(db);
    std::printf("%ld people (%lld individuals, %lld families)\n", n,
                static_cast<long long>(tree.IndiTbl->RecordCount()),
                static_cast<long long>(tree.FamTbl->RecordCount()));
    const auto [most, deepest] = StartPeople(tree);
    const fs::path out = fs::temp_directory_path() / "rootweave-report-pages";

    Quiet prompter;
    rw::NullProgress progress;
    rw::NullPump pump;
    const struct {
        const char* name;
        rw::ReportType type;
        std::int64_t start;
        bool newPage;
    } runs[] = {{"family group records + surnames + index + GENDEX",
                 rw::ReportType::FamilyGroupRecords, 0, false},
                {"register", rw::ReportType::ModifiedRegister, most, false},
                {"register, page per generation", rw::ReportType::ModifiedRegister, most, true},
                {"descendancy list", rw::ReportType::DescendancyList, most, false},
                {"ahnentafel", rw::ReportType::Ahnentafel, deepest, false}};
    for (const auto& r : runs) {
        if (choices.familyOnly && r.type != rw::ReportType::FamilyGroupRecords) {
            continue;
        }
        fs::remove_all(out);
        fs::create_directories(out);
        rw::HtmlOptions o = rw::InitialHtmlOptions(2026, out.string());
        tree.Options->MoveFirst();
        rw::LoadOptions(*tree.Options, o);
        rw::ChooseReportType(o, r.type);
        o.GENDEXList = true;
        o.NewPage = r.newPage;
        o.InclNotes = true;
        o.StartRIN = static_cast<std::int32_t>(r.start);
        if (choices.living) {
            o.Living = *choices.living;
        }
        o.Style = choices.style;
        bool completed = false;
        const double s = Seconds([&] {
            completed = rw::html::GenerateReport(tree, o, {prompter, progress, pump},
                                                 "Saturday, December 12, 2026")
                            .completed;
        });
        if (!completed) {
            // A figure of a run that did not complete would measure nothing.
            std::fprintf(stderr, "bench_reports: the %s did not complete\n", r.name);
            std::exit(1);
        }
        const std::uintmax_t bytes = BytesIn(out);
        // The floor of writing: the same bytes written in one go.
        std::string blob(bytes, 'x');
        const double write = Seconds([&] {
            std::ofstream f(out / "floor.bin", std::ios::binary);
            f.write(blob.data(), static_cast<std::streamsize>(blob.size()));
        });
        std::printf("  %-50s %7.2f s  (%.1f MB written; writing them alone: %.2f s)\n", r.name, s,
                    static_cast<double>(bytes) / 1e6, write);
    }
    // The floor of reading: every row of the four tables the family group records read.
    const double read = Seconds([&] {
        long rows = 0;
        for (auto* rs :
             {tree.IndiTbl.get(), tree.FamTbl.get(), tree.ChildTbl.get(), tree.NotesTbl.get()}) {
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
                ++rows;
            }
        }
        std::printf("  reading every row of IndiTbl, FamTbl, ChildTbl and NotesTbl once: %ld rows",
                    rows);
    });
    std::printf(" in %.2f s\n", read);
    fs::remove_all(out);
}

} // namespace

int main(int argc, char** argv) {
    std::string generator = RW_GEN_GEDCOM;
    std::vector<long> sizes;
    Choices choices;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--gen" && i + 1 < argc) {
            generator = argv[++i];
        } else if (a == "--living" && i + 1 < argc) {
            choices.living = rw::LivingModeFromKeyword(argv[++i]);
            if (!choices.living) {
                std::fprintf(stderr, "bench_reports: no mode for living people is called %s\n",
                             argv[i]);
                return 1;
            }
        } else if (a == "--style" && i + 1 < argc) {
            const std::optional<rw::PageStyle> style = rw::PageStyleFromKeyword(argv[++i]);
            if (!style) {
                std::fprintf(stderr, "bench_reports: no page style is called %s\n", argv[i]);
                return 1;
            }
            choices.style = *style;
        } else if (a == "--family-only") {
            choices.familyOnly = true;
        } else {
            sizes.push_back(std::atol(a.c_str()));
        }
    }
    if (sizes.empty()) {
        sizes = {10000, 100000};
    }
    for (const long n : sizes) {
        Bench(generator, n, choices);
    }
    return 0;
}
