// The record store adapter on a table of 1,000,000 individuals: seek by RIN, seek ">=" on
// Name, move next, insert, update of one field, each inside a transaction.
#include "db/TreeDatabase.h"
#include "options/CreateTree.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <random>

namespace {

// This is also the highest RIN the tree holds. BM_Insert numbers its rows from above twice this
// value.
constexpr int kIndividuals = 1'000'000;

const char* const kSurnames[] = {"SMITH",  "MÜLLER", "GARCÍA",   "JONES",  "LEE",   "ØSTERGAARD",
                                 "NGUYEN", "BROWN",  "KOWALSKI", "DUPONT", "ROSSI", "TANAKA"};

// Pairs one of the 12 surnames with a number below 9973. Because 12 and 9973 share no factor, the
// same string recurs only every 119,676 people. For example, i = 25 gives "MÜLLER25".
std::string SurnameOf(int i) {
    return std::string(kSurnames[i % 12]) + std::to_string(i % 9973);
}

// One database for the whole run, built on first use in the system's temporary folder.
rw::db::TreeDatabase& Tree() {
    // A static local's initializer builds the tree, so the million rows are inserted only once.
    // The work falls on whichever benchmark calls Tree first, before its timed loop starts.
    static std::unique_ptr<rw::db::TreeDatabase> tree = [] {
        const auto path = std::filesystem::temp_directory_path() / "rootweave-bench.rwdb";
        std::filesystem::remove(path);
        rw::SilentPrompter prompter;
        rw::NullProgress progress;
        rw::NullPump pump;
        rw::CreateTree(path.string(), {prompter, progress, pump});
        auto t = std::make_unique<rw::db::TreeDatabase>();
        t->OpenTables(path.string());
        t->Db().BeginTrans();
        rw::db::RecordSet& indi = *t->IndiTbl;
        for (int i = 1; i <= kIndividuals; ++i) {
            indi.AddNew();
            indi.SetField("RIN", i);
            indi.SetField("Surname", SurnameOf(i));
            indi.SetField("GivenNames", "Given " + std::to_string(i));
            indi.SetField("Sex", i % 2 ? "M" : "F");
            // Birth years cycle through 1800 to 1999, and the sex alternates with each RIN.
            indi.SetField("BirtDate", "1 JAN " + std::to_string(1800 + i % 200));
            indi.SetField("BirtPlac", "Springfield");
            indi.Update();
        }
        t->Db().CommitTrans();
        t->Db().BeginTrans(); // every measurement runs inside one transaction
        return t;
    }();
    return *tree;
}

void BM_SeekByRin(benchmark::State& state) {
    rw::db::RecordSet& indi = *Tree().IndiTbl;
    // Every benchmark sets its own index, because they all share one record set and an earlier
    // benchmark may have left another index chosen.
    indi.SetIndex("RIN");
    // The fixed seed makes every run seek the same sequence of RINs.
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> rin(1, kIndividuals);
    for (auto _ : state) {
        indi.Seek("=", {rin(rng)});
        // A field is read after each seek so that fetching the row is part of the measurement.
        benchmark::DoNotOptimize(indi.Number("RIN"));
    }
}
BENCHMARK(BM_SeekByRin);

// Seeks that follow the tree's numbering, as a report walking families does: nearby pages.
void BM_SeekByRinNearby(benchmark::State& state) {
    rw::db::RecordSet& indi = *Tree().IndiTbl;
    indi.SetIndex("RIN");
    std::mt19937 rng(3);
    // Steps of 1 to 40 (20.5 on average) keep each seek close to the last one. Past the last RIN
    // the walk starts again at 1.
    std::uniform_int_distribution<int> step(1, 40);
    int rin = 1;
    for (auto _ : state) {
        rin += step(rng);
        if (rin > kIndividuals) {
            rin = 1;
        }
        indi.Seek("=", {rin});
        benchmark::DoNotOptimize(indi.Number("RIN"));
    }
}
BENCHMARK(BM_SeekByRinNearby);

void BM_SeekGeOnName(benchmark::State& state) {
    rw::db::RecordSet& indi = *Tree().IndiTbl;
    indi.SetIndex("Name");
    std::mt19937 rng(2);
    std::uniform_int_distribution<int> pick(1, kIndividuals);
    for (auto _ : state) {
        // Each probe is a generated surname string, looked up with ">=" on the Name index.
        indi.Seek(">=", {SurnameOf(pick(rng))});
        benchmark::DoNotOptimize(indi.Text("Surname"));
    }
}
BENCHMARK(BM_SeekGeOnName);

void BM_MoveNextOnName(benchmark::State& state) {
    rw::db::RecordSet& indi = *Tree().IndiTbl;
    indi.SetIndex("Name");
    // The position carries over from one iteration, and one run, to the next. At the end of the
    // table it goes back to the first row.
    for (auto _ : state) {
        indi.MoveNext();
        if (indi.Eof()) {
            indi.MoveFirst();
        }
        benchmark::DoNotOptimize(indi.Text("Surname"));
    }
}
BENCHMARK(BM_MoveNextOnName);

void BM_Insert(benchmark::State& state) {
    rw::db::RecordSet& indi = *Tree().IndiTbl;
    // Starts above every RIN that Tree created, so an insert never reuses one. The new rows stay
    // in the open transaction.
    static int rin = 2 * kIndividuals; // kept over the benchmark's repeated runs
    for (auto _ : state) {
        indi.AddNew();
        indi.SetField("RIN", ++rin);
        indi.SetField("Surname", SurnameOf(rin));
        indi.SetField("GivenNames", "New");
        indi.Update();
    }
}
BENCHMARK(BM_Insert);

void BM_UpdateOneField(benchmark::State& state) {
    rw::db::RecordSet& indi = *Tree().IndiTbl;
    indi.SetIndex("RIN");
    // The row with RIN 500,000 is edited on every iteration. Incrementing n gives each update a
    // different value.
    indi.Seek("=", {kIndividuals / 2});
    int n = 0;
    for (auto _ : state) {
        indi.Edit();
        indi.SetField("SeqNo", ++n);
        indi.Update();
    }
}
BENCHMARK(BM_UpdateOneField);

} // namespace

BENCHMARK_MAIN();
