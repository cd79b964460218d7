// bench_import: imports one GEDCOM file into a new database, end to end (file to committed
// database), and reports the time, the rate in lines per second and the peak memory. With
// --floor it then measures the floor: the same final rows (individuals, families, child links,
// notes) bulk-inserted with prepared statements in one transaction into another new database.
#include "base/Interaction.h"
#include "db/Database.h"
#include "db/Sqlite.h"
#include "db/TreeDatabase.h"
#include "gedcom/ImportGedcom.h"
#include "options/CreateTree.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Answers every question with no and prints each message to standard error, so a run never waits
// for a person and standard output holds only the report.
struct Quiet : rw::Prompter {
    void Message(rw::MessageIcon, std::string_view title, std::string_view text) override {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                     static_cast<int>(text.size()), text.data());
    }
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
};

// Counts newline bytes while reading in 1 MiB blocks, so a last line with no newline is not
// counted. Returns -1 when the file cannot be opened, and main treats that as an error before any
// timing starts.
long CountLines(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return -1;
    }
    std::vector<char> buffer(1 << 20);
    long lines = 0;
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
        // Each memchr searches only the bytes left in this block. After a hit at offset k, ++p
        // moves past it and the next search covers n - k - 1 bytes; the loop stops when no newline
        // is left.
        for (const char* p = buffer.data();
             (p = static_cast<const char*>(std::memchr(
                  p, '\n', n - static_cast<std::size_t>(p - buffer.data())))) != nullptr;
             ++p) {
            ++lines;
        }
    }
    std::fclose(f);
    return lines;
}

// User plus system processor time used by this process so far. Callers subtract two readings to
// get the time of the work in between.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The peak resident size so far. It never falls, so a reading taken after a run includes every
// earlier run.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in kilobytes on Linux
}

// Removes any earlier file so CreateTree always builds a new database. Returns true only for the
// Created outcome, so every other outcome counts as a failure.
bool MakeDatabase(const std::string& path) {
    std::filesystem::remove(path);
    Quiet prompter;
    rw::NullProgress progress;
    rw::NullPump pump;
    return rw::CreateTree(path, {prompter, progress, pump}) == rw::db::CreateOutcome::Created;
}

using Row = std::vector<rw::db::Value>;

// Every row of a table, in stored order, with its column names.
std::vector<Row> ReadRows(rw::db::Database& db, const std::string& table,
                          std::vector<std::string>& columns) {
    // The table name is double-quoted as an identifier. The column names are read from the
    // prepared statement before the first step.
    rw::db::Statement st(db.Handle(), "SELECT * FROM \"" + table + "\" ORDER BY rowid");
    const int n = sqlite3_column_count(st.Get());
    columns.clear();
    for (int i = 0; i < n; ++i) {
        columns.emplace_back(sqlite3_column_name(st.Get(), i));
    }
    std::vector<Row> rows;
    while (st.Step()) {
        Row row;
        for (int i = 0; i < n; ++i) {
            row.push_back(st.Column(i));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The floor: the final rows inserted with one prepared statement per table, in one transaction.
double BulkInsertSeconds(const std::string& from, const std::string& to) {
    const char* tables[] = {"IndiTbl", "FamTbl", "ChildTbl", "NotesTbl"};
    struct Table {
        std::string name;
        std::vector<std::string> columns;
        std::vector<Row> rows;
    };
    std::vector<Table> data;
    {
        auto source = rw::db::Database::Open(from);
        for (const char* t : tables) {
            Table table{t, {}, {}};
            table.rows = ReadRows(*source, t, table.columns);
            data.push_back(std::move(table));
        }
    }
    if (!MakeDatabase(to)) {
        return -1;
    }
    auto target = rw::db::Database::Open(to);
    // The clock starts after the rows are read and the database is created, so only the inserts
    // and the commit are measured.
    const auto start = Clock::now();
    target->BeginTrans();
    for (const Table& table : data) {
        std::string sql = "INSERT INTO \"" + table.name + "\" (";
        std::string values;
        // For the columns RIN and Surname this builds INSERT INTO "IndiTbl" ("RIN", "Surname")
        // VALUES (?, ?), with one placeholder for each column that was read.
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            sql += (i ? ", \"" : "\"") + table.columns[i] + "\"";
            values += (i ? ", ?" : "?");
        }
        rw::db::Statement insert(target->Handle(), sql + ") VALUES (" + values + ")");
        for (const Row& row : table.rows) {
            // Restart readies the statement for the next row. Binding is 1-based, so value i goes
            // to placeholder i + 1.
            insert.Restart();
            for (std::size_t i = 0; i < row.size(); ++i) {
                insert.Bind(static_cast<int>(i + 1), row[i]);
            }
            insert.Step();
        }
    }
    target->CommitTrans();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_import FILE.ged [--floor] [--repeat N] [--dir DIR]\n");
        return 1;
    }
    const std::string gedcom = argv[1];
    bool floor = false;
    int repeat = 1;
    std::filesystem::path dir = std::filesystem::temp_directory_path();
    // Options may follow the file name in any order. An unknown argument, or a flag with no value
    // after it, is ignored.
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--floor") == 0) {
            floor = true;
        } else if (std::strcmp(argv[i], "--repeat") == 0 && i + 1 < argc) {
            // A count that is not a number, or is below 1, becomes 1, because atoi gives 0 for
            // text.
            repeat = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
            dir = argv[++i];
        }
    }
    const long lines = CountLines(gedcom);
    if (lines < 0) {
        std::perror(gedcom.c_str());
        return 2;
    }
    const std::string imported = (dir / "rootweave-bench-import.rwdb").string();
    const std::string floorDb = (dir / "rootweave-bench-floor.rwdb").string();
    // Each run starts from a new database; the best of the runs is reported, as the machine
    // may be busy with other work during any one of them.
    double best = 0;
    double bestCpu = 0;
    double peak = 0;
    double baseline = 0;
    rw::gedcom::ImportResult r;
    for (int run = 0; run < repeat; ++run) {
        if (!MakeDatabase(imported)) {
            return 2;
        }
        // The baseline is taken once, after the first database is created and before anything is
        // imported.
        baseline = run == 0 ? PeakMegabytes() : baseline;
        const auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        // Opening the tables and closing them fall inside the timed span, so the figure covers the
        // whole path from file to committed database.
        rw::db::TreeDatabase tree;
        tree.OpenTables(imported);
        Quiet prompter;
        rw::NullProgress progress;
        rw::NullPump pump;
        r = rw::gedcom::ImportGedcom(tree, gedcom, {prompter, progress, pump});
        tree.Close();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = CpuSeconds() - cpuStart;
        // The wall-clock and processor-time minima are kept separately, so they may come from
        // different runs.
        best = run == 0 ? seconds : std::min(best, seconds);
        bestCpu = run == 0 ? cpu : std::min(bestCpu, cpu);
        peak = run == 0 ? PeakMegabytes() : peak; // the first run's peak: a later one only adds
        // Any run that does not complete stops the program with code 2. The counts printed below
        // come from the last run.
        if (r.outcome != rw::gedcom::ImportOutcome::Completed) {
            std::fprintf(stderr, "import failed\n");
            return 2;
        }
    }
    std::printf("file          %s (%ld lines, %.1f MB)\n", gedcom.c_str(), lines,
                static_cast<double>(std::filesystem::file_size(gedcom)) / 1e6);
    std::printf("imported      %d individuals, %d families\n", r.individualsAdded, r.familiesAdded);
    std::printf("import        %.3f s, %.0f lines/s (best of %d; %.3f s of processor time)\n", best,
                static_cast<double>(lines) / best, repeat, bestCpu);
    std::printf("peak memory   %.1f MB (%.1f MB before the import)\n", peak, baseline);
    if (floor) {
        double bulk = 0;
        for (int run = 0; run < repeat; ++run) {
            // Each floor run reads the imported database, which is removed only at the end, and
            // rebuilds the floor database from scratch through MakeDatabase.
            const double seconds = BulkInsertSeconds(imported, floorDb);
            bulk = run == 0 ? seconds : std::min(bulk, seconds);
        }
        std::printf("floor         %.3f s (bulk insert of the same rows, best of %d)\n", bulk,
                    repeat);
        // For example, an import of 3.0 s against a floor of 0.6 s prints 5.00.
        std::printf("import/floor  %.2f\n", best / bulk);
        std::filesystem::remove(floorDb);
    }
    std::filesystem::remove(imported);
    return 0;
}
