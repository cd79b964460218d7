// Fuzz target of the GEDCOM reader and dispatcher: every input is imported into a real
// database. Whatever the bytes, the import must end with a clear outcome (completed, or an
// error shown, or a confirmed Cancel) and leave a consistent database: nothing at all after a
// failure or a Cancel, and after a completed import only rows that hang together.
#include "base/Interaction.h"
#include "db/Sqlite.h"
#include "db/TreeDatabase.h"
#include "gedcom/GedcomImport.h"
#include "options/CreateTree.h"
#include "text/Utf8.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

struct CountingPrompter : rw::Prompter {
    void Message(rw::MessageIcon, std::string_view, std::string_view) override { ++messages; }
    bool AskYesNo(std::string_view, std::string_view) override {
        ++questions;
        return answer;
    }
    int messages = 0;
    int questions = 0;
    bool answer = false;
};

// Cancels at one chosen line.
struct CancellingPump : rw::EventPump {
    void ProcessEvents() override {
        if (++calls == cancelAt) {
            SetCancelled(true);
        }
    }
    int calls = 0;
    int cancelAt = 0;
};

[[noreturn]] void Broken(const std::string& what) {
    std::fprintf(stderr, "inconsistent database after import: %s\n", what.c_str());
    std::abort();
}

std::int64_t Number(rw::db::Database& db, const std::string& sql) {
    rw::db::Statement st(db.Handle(), sql);
    return st.Step() ? st.ColumnInt(0) : -1;
}

void Expect(rw::db::Database& db, const std::string& sql, std::int64_t expected) {
    const std::int64_t n = Number(db, sql);
    if (n != expected) {
        Broken(sql + " gave " + std::to_string(n) + ", not " + std::to_string(expected));
    }
}

struct Fixture {
    std::filesystem::path dir;
    std::string database;
    std::string input;
    rw::db::TreeDatabase tree;

    Fixture() {
        // A memory file system where there is one: every input commits a transaction.
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        dir = base / ("rootweave-fuzz-" + std::to_string(static_cast<long>(getpid())));
        std::filesystem::create_directories(dir);
        database = (dir / "tree.rwdb").string();
        input = (dir / "input.ged").string();
        std::filesystem::remove(database);
        CountingPrompter prompter;
        rw::NullProgress progress;
        rw::NullPump pump;
        if (rw::CreateTree(database, {prompter, progress, pump}) !=
            rw::db::CreateOutcome::Created) {
            Broken("the database could not be created");
        }
        tree.OpenTables(database);
        tree.Db().Execute("PRAGMA synchronous=OFF"); // the database is thrown away anyway
    }
    ~Fixture() {
        tree.Close();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Every row the import leaves must hang together: consecutive record numbers, no text field
// without a value, valid UTF-8 everywhere, links only to rows that exist.
void CheckCompleted(rw::db::Database& db, const rw::gedcom::GedcomImport& engine) {
    const auto& state = engine.State();
    Expect(db, "SELECT count(*) FROM IndiTbl", state.RIN - engine.StartRIN());
    Expect(db, "SELECT count(*) FROM FamTbl", state.MRIN - engine.StartMRIN());
    Expect(db, "SELECT count(DISTINCT RIN) FROM IndiTbl", state.RIN - engine.StartRIN());
    Expect(db,
           "SELECT count(*) FROM IndiTbl WHERE GivenNames IS NULL OR Surname IS NULL OR "
           "Titl IS NULL OR Occu IS NULL OR Refn IS NULL OR Sex IS NULL OR BirtDate IS NULL OR "
           "BirtPlac IS NULL OR AdopDate IS NULL OR BapmDate IS NULL OR DeatAge IS NULL OR "
           "BuriPlac IS NULL",
           0);
    Expect(db, "SELECT count(*) FROM FamTbl WHERE MarrDate IS NULL OR Div IS NULL", 0);
    Expect(db,
           "SELECT count(*) FROM ChildTbl WHERE MRIN NOT IN (SELECT MRIN FROM FamTbl) OR "
           "RIN NOT IN (SELECT RIN FROM IndiTbl)",
           0);
    Expect(db, "SELECT count(*) FROM NotesTbl WHERE RIN NOT IN (SELECT RIN FROM IndiTbl)", 0);
    Expect(db,
           "SELECT count(*) FROM FamTbl WHERE (Husb <> 0 AND Husb NOT IN (SELECT RIN FROM "
           "IndiTbl)) OR (Wife <> 0 AND Wife NOT IN (SELECT RIN FROM IndiTbl))",
           0);
    for (const char* table : {"IndiTbl", "FamTbl", "NotesTbl"}) {
        rw::db::Statement st(db.Handle(), std::string("SELECT * FROM ") + table);
        const int columns = sqlite3_column_count(st.Get());
        while (st.Step()) {
            for (int c = 0; c < columns; ++c) {
                const rw::db::Value v = st.Column(c);
                if (v.IsText() && !rw::text::IsValidUtf8(*v.TextPtr())) {
                    Broken(std::string("invalid UTF-8 in ") + table);
                }
                if (v.IsText() && rw::text::CharCount(*v.TextPtr()) > 64436) {
                    Broken(std::string("text longer than its limit in ") + table);
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture f;
    // The first byte chooses an interruption: none, or a Cancel at one of the first lines,
    // answered Yes or No.
    CountingPrompter prompter;
    CancellingPump pump;
    if (size > 0 && (data[0] & 0x80) != 0) {
        pump.cancelAt = 1 + (data[0] & 0x3F);
        prompter.answer = (data[0] & 0x40) != 0;
    }
    {
        std::ofstream out(f.input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    rw::NullProgress progress;
    rw::gedcom::GedcomImport engine(f.tree, {prompter, progress, pump},
                                    rw::gedcom::ImportSettings::EveryLine());
    const rw::gedcom::ImportOutcome outcome = engine.ReadGed(f.input);

    rw::db::Database& db = f.tree.Db();
    if (db.InTransaction() || sqlite3_get_autocommit(db.Handle()) == 0) {
        Broken("the import left its transaction open");
    }
    Expect(db, "SELECT count(*) FROM IndiXRef", 0);
    Expect(db, "SELECT count(*) FROM FamXRef", 0);
    switch (outcome) {
    case rw::gedcom::ImportOutcome::Completed:
        if (prompter.questions > 0 && prompter.answer) {
            Broken("a confirmed Cancel completed the import");
        }
        CheckCompleted(db, engine);
        break;
    case rw::gedcom::ImportOutcome::Cancelled:
        if (!prompter.answer) {
            Broken("Cancel answered No stopped the import");
        }
        [[fallthrough]];
    case rw::gedcom::ImportOutcome::Failed:
        if (outcome == rw::gedcom::ImportOutcome::Failed && prompter.messages == 0) {
            Broken("a failed import showed no message");
        }
        for (const char* table : {"IndiTbl", "FamTbl", "ChildTbl", "NotesTbl"}) {
            Expect(db, std::string("SELECT count(*) FROM ") + table, 0);
        }
        break;
    }
    // Each input starts from an empty tree.
    for (const char* table : {"IndiTbl", "FamTbl", "ChildTbl", "NotesTbl"}) {
        db.Execute(std::string("DELETE FROM ") + table);
    }
    return 0;
}
