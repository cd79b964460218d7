// The creation steps of a new database: the file, each table with its indexes, and the first
// rows of Options and StatsTbl.
#include "db/CreateFiles.h"

#include "db/Database.h"
#include "db/RecordSet.h"
#include "db/Schema.h"
#include "db/StoreError.h"
#include "text/TextProcs.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace rw::db {

namespace {

// Each step opens the file again and closes it, so every finished table stays in the file even if
// a later step fails.
void CreateTableStep(const std::string& path, const TableDef& def) {
    auto db = Database::Open(path);
    db->CreateTable(def);
    db->Close();
}

// The table is made and closed first, so the record set that adds the first row reads the table's
// definition back from the file.
void CreateSeededTable(const std::string& path, const SeededTable& table) {
    CreateTableStep(path, table.def);
    auto db = Database::Open(path);
    auto rows = db->OpenRecordSet(table.def.name);
    table.addFirstRow(*rows);
    db->Close();
}

// The single statistics row starts with DbName empty and IndiCnt and MarrCnt at 0.
void CreateStatsTbl(const std::string& path) {
    CreateTableStep(path, StatsTblDef());
    auto db = Database::Open(path);
    auto stats = db->OpenRecordSet("StatsTbl");
    stats->AddNew();
    stats->SetField("DbName", "");
    stats->SetField("IndiCnt", 0);
    stats->SetField("MarrCnt", 0);
    stats->Update();
    stats->MoveToLastModified();
    db->Close();
}

// The name appears in a failure message as "While Creating <name>"; run receives the database
// path.
struct Step {
    const char* name;
    std::function<void(const std::string&)> run;
};

// The OptionTbl lambda holds options by reference, so the steps are valid only while that
// SeededTable lives. "Main Database" must come first because every later step opens the file it
// makes.
std::vector<Step> CreationSteps(const SeededTable& options) {
    return {
        {"Main Database", [](const std::string& p) { Database::Create(p)->Close(); }},
        {"IndiTbl", [](const std::string& p) { CreateTableStep(p, IndiTblDef()); }},
        {"ChildTbl", [](const std::string& p) { CreateTableStep(p, ChildTblDef()); }},
        {"FamTbl", [](const std::string& p) { CreateTableStep(p, FamTblDef()); }},
        {"NotesTbl", [](const std::string& p) { CreateTableStep(p, NotesTblDef()); }},
        {"RegiTbl", [](const std::string& p) { CreateTableStep(p, RegiTblDef()); }},
        {"OptionTbl", [&options](const std::string& p) { CreateSeededTable(p, options); }},
        {"StatsTbl", CreateStatsTbl},
        {"AhnenTbl", [](const std::string& p) { CreateTableStep(p, AhnenTblDef()); }},
        {"XrefTbl",
         [](const std::string& p) {
             // Both cross-reference tables form one step, so progress counts them once.
             CreateTableStep(p, IndiXRefDef());
             CreateTableStep(p, FamXRefDef());
         }},
        {"ImportLog", [](const std::string& p) { CreateTableStep(p, ImportLogDef()); }},
        {"Settings", [](const std::string& p) { CreateTableStep(p, SettingsDef()); }},
        {"PersonMarks", [](const std::string& p) { CreateTableStep(p, PersonMarksDef()); }},
    };
}

} // namespace

CreateOutcome CreateFiles(const std::string& databasePath, const SeededTable& options,
                          Interaction ui) {
    const std::vector<Step> steps = CreationSteps(options);
    ui.progress.SetText("Creating " + ShortenPath(databasePath));
    // The range is one more than the step count. With 13 steps it runs 0 to 14: each step sets 1
    // to 13 as it begins, and the final 14 marks completion.
    ui.progress.SetRange(0, static_cast<std::int64_t>(steps.size()) + 1);
    ui.pump.ProcessEvents();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ui.progress.SetValue(static_cast<std::int64_t>(i) + 1);
        try {
            steps[i].run(databasePath);
        } catch (const StoreError& e) {
            // A failure returns at once and leaves the partly made file on disk; only a cancel
            // removes it.
            ui.prompter.Message(
                MessageIcon::Critical, "Contact Support",
                ErrorText(e.Number(), {std::string("While Creating ") + steps[i].name, databasePath,
                                       e.Description()}));
            return CreateOutcome::Failed;
        }
        ui.pump.ProcessEvents();
        // Cancel is seen only between steps, after events have run, so a step that has begun
        // always runs to its end.
        if (ui.pump.Cancelled()) {
            std::error_code ec;
            // An error while removing is kept in ec and does not stop the Cancelled result.
            std::filesystem::remove(databasePath, ec);
            return CreateOutcome::Cancelled;
        }
    }
    ui.progress.SetValue(static_cast<std::int64_t>(steps.size()) + 1);
    return CreateOutcome::Created;
}

} // namespace rw::db
