// The stored options row and the live options.
#include "options/OptionsRecord.h"

#include "db/Individuals.h"
#include "db/RecordSet.h"
#include "db/StoreError.h"
#include "db/TreeDatabase.h"
#include "db/TreeSettings.h"
#include "options/PageStyleChoice.h"
#include "options/ReportChoice.h"
#include "options/StoredOptions.h"
#include "privacy/PrivacyChoice.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>
#include <vector>

namespace rw {

namespace {

// The value a stored option holds in the live options, as its field takes it.
db::Value FieldValue(const HtmlOptions& o, const StoredOption& option) {
    return std::visit(
        [&](auto member) -> db::Value {
            const auto& value = o.*member;
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
                return db::Value(value); // a bool is 1 or 0, a flag and a Yes/No field alike
            } else {
                return db::Value(static_cast<std::int64_t>(value));
            }
        },
        option.member);
}

} // namespace

void WriteDefaultOptions(db::RecordSet& row) {
    // A new tree's row holds the default of every option but the texts, which stay empty.
    const HtmlOptions defaults;
    row.AddNew();
    for (const StoredOption& option : StoredOptions()) {
        if (option.kind != StoredKind::Text) {
            row.SetField(option.name, FieldValue(defaults, option));
        }
    }
    row.Update();
    row.MoveToLastModified();
}

void LoadOptions(const db::RecordSet& row, HtmlOptions& o, TextsLoaded texts) {
    for (const StoredOption& option : StoredOptions()) {
        std::visit(
            [&](auto member) {
                auto& value = o.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::string>) {
                    if (texts == TextsLoaded::All || option.loadedWhen == nullptr ||
                        row.Number(option.loadedWhen) == 1) {
                        value = row.Text(option.name);
                    }
                } else if constexpr (std::is_same_v<T, bool>) {
                    value = option.kind == StoredKind::YesNo ? row.YesNo(option.name)
                                                             : row.Number(option.name) == 1;
                } else {
                    // A number the options cannot take (a tree written by another program)
                    // reads as the nearest one they can.
                    const OptionRange range = RangeOf(option.kind);
                    value = static_cast<T>(
                        std::clamp<std::int64_t>(row.Number(option.name), range.low, range.high));
                }
            },
            option.member);
    }
    o.StoredBGColor = o.BGColor;
}

void SaveOptions(const HtmlOptions& o, db::RecordSet& row, TextsLoaded texts) {
    // Which texts were loaded, by the flags the row holds before this save changes them. A
    // text that was not loaded was not shown, so its empty live text says nothing of it.
    std::vector<bool> loaded;
    for (const StoredOption& option : StoredOptions()) {
        loaded.push_back(texts == TextsLoaded::All || option.loadedWhen == nullptr ||
                         row.Number(option.loadedWhen) == 1);
    }
    row.Edit();
    const auto& options = StoredOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const StoredOption& option = options[i];
        db::Value value = FieldValue(o, option);
        if (option.kind == StoredKind::Text && value.AsText().empty()) {
            if (!loaded[i]) {
                continue;
            }
            // A text the user cleared is stored as no value, as in a new tree: an address the
            // user removed must not stay in a tree that is shared.
            value = db::Value::Null();
        }
        row.SetField(option.name, std::move(value));
    }
    row.Update();
}

void LoadStartPerson(db::RecordSet& indiTbl, HtmlOptions& live) {
    indiTbl.SetIndex("Name");
    if (indiTbl.Eof()) {
        live.StartName.clear();
        live.StartRIN = 0;
        return;
    }
    live.StartName = db::IndiName(indiTbl);
    live.StartRIN = static_cast<std::int32_t>(indiTbl.Number("RIN"));
}

namespace {

// The per-run ticks, by the names the tree keeps them under, in the order they are written.
constexpr std::array<std::pair<std::string_view, bool HtmlOptions::*>, 6> kRunTicks = {{
    {"IncludeDate", &HtmlOptions::IncludeDate},
    {"GENDEXList", &HtmlOptions::GENDEXList},
    {"OmitDates", &HtmlOptions::OmitDates},
    {"NewPage", &HtmlOptions::NewPage},
    {"GenSurnameList", &HtmlOptions::GenSurnameList},
    {"InclNotes", &HtmlOptions::InclNotes},
}};

bool AllDigits(const std::string& s) {
    return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

std::string RunTicksText(const HtmlOptions& o) {
    std::string text;
    for (const auto& [name, member] : kRunTicks) {
        text += (text.empty() ? "" : ";") + std::string(name) + "=" + (o.*member ? "1" : "0");
    }
    return text;
}

void RememberRun(db::Database& database, const HtmlOptions& o) {
    std::string report;
    for (const auto& [type, name] : kReportKeywords) {
        if (type == o.RepType) {
            report = name;
        }
    }
    const std::pair<std::string_view, std::string> values[] = {
        {"LastRun.Report", report},
        {"LastRun.StartRIN", o.StartRIN > 0 ? std::to_string(o.StartRIN) : std::string()},
        {"LastRun.DirName", o.DirName},
        {"LastRun.FilePrefix", o.FilePrefix},
        {"LastRun.FileExtension", o.FileExtension},
        {"LastRun.Ticks", RunTicksText(o)},
        {"LastRun.AftYear", o.AftYear},
        {"LastRun.FileMax", o.FileMax},
        {"LastRun.FilledBannTitle", o.FilledBannTitle},
    };
    std::vector<const std::pair<std::string_view, std::string>*> changed;
    for (const auto& value : values) {
        if (db::ReadSetting(database, value.first) != value.second) {
            changed.push_back(&value);
        }
    }
    if (changed.empty()) {
        return;
    }
    const bool own = !database.InTransaction();
    if (own) {
        database.BeginTrans();
    }
    try {
        for (const auto* value : changed) {
            db::WriteSetting(database, value->first, value->second);
        }
        if (own) {
            database.CommitTrans();
        }
    } catch (...) {
        if (own && database.InTransaction()) {
            try {
                database.Rollback();
            } catch (const db::StoreError&) {
                // a failed COMMIT may have ended the transaction already
            }
        }
        throw;
    }
}

std::int32_t RememberedStartRIN(db::Database& database) {
    const auto rin = db::ReadSetting(database, "LastRun.StartRIN");
    return rin && AllDigits(*rin) ? static_cast<std::int32_t>(std::stol(*rin)) : 0;
}

void RestoreLastRun(db::TreeDatabase& tree, HtmlOptions& o, LastRunChoices choices) {
    db::Database& database = tree.Db();
    // The look-up uses a record set of its own: the shared ones stay where the windows left
    // them.
    if (const std::int32_t rin = RememberedStartRIN(database); rin > 0) {
        const auto indi = database.OpenRecordSet("IndiTbl");
        if (db::FindIndividual(*indi, rin)) {
            o.StartRIN = rin;
            o.StartName = StartPersonCaption(*indi);
        }
    }
    if (choices == LastRunChoices::StartPerson) {
        return;
    }
    const auto read = [&](std::string_view name) { return db::ReadSetting(database, name); };
    if (const auto report = read("LastRun.Report")) {
        for (const auto& [type, name] : kReportKeywords) {
            if (*report == name) {
                o.RepType = type;
            }
        }
    }
    if (const auto dir = read("LastRun.DirName"); dir && !dir->empty()) {
        o.DirName = *dir;
    }
    if (const auto prefix = read("LastRun.FilePrefix")) {
        o.FilePrefix = *prefix;
    }
    if (const auto ext = read("LastRun.FileExtension"); ext && (*ext == "html" || *ext == "htm")) {
        o.FileExtension = *ext;
    }
    if (const auto ticks = read("LastRun.Ticks")) {
        std::string_view rest = *ticks;
        while (!rest.empty()) {
            const std::size_t end = std::min(rest.find(';'), rest.size());
            const std::string_view item = rest.substr(0, end);
            rest.remove_prefix(std::min(end + 1, rest.size()));
            for (const auto& [name, member] : kRunTicks) {
                if (item.size() == name.size() + 2 && item.starts_with(name) &&
                    item[name.size()] == '=' && (item.back() == '0' || item.back() == '1')) {
                    o.*member = item.back() == '1';
                }
            }
        }
    }
    if (const auto year = read("LastRun.AftYear"); year && AllDigits(*year)) {
        o.AftYear = *year;
    }
    if (const auto perFile = read("LastRun.FileMax")) {
        o.FileMax = *perFile;
    }
    if (const auto title = read("LastRun.FilledBannTitle")) {
        // The title the program filled in comes back with the choices it followed; one the
        // user typed and applied stays, and keeps being left alone.
        o.FilledBannTitle = *title;
        if (o.BannTitle.empty()) {
            o.BannTitle = *title;
        }
    }
}

HtmlOptions NewRunOptions(db::TreeDatabase& tree, LastRunChoices choices) {
    HtmlOptions live = InitialHtmlOptions();
    tree.Options->MoveFirst();
    LoadOptions(*tree.Options, live);
    const privacy::PrivacyChoice privacy = privacy::ReadPrivacyChoice(tree.Db());
    live.Living = privacy.mode;
    live.LivingYears = privacy.years;
    live.Style = ReadPageStyle(tree.Db());
    RestoreLastRun(tree, live, choices);
    return live;
}

} // namespace rw
