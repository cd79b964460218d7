// The stored options row and the live options.
#include "options/OptionsRecord.h"

#include "db/Individuals.h"
#include "db/RecordSet.h"
#include "db/TreeDatabase.h"
#include "options/StoredOptions.h"

#include <algorithm>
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

HtmlOptions NewRunOptions(db::TreeDatabase& tree) {
    HtmlOptions live = InitialHtmlOptions();
    tree.Options->MoveFirst();
    LoadOptions(*tree.Options, live);
    LoadStartPerson(*tree.IndiTbl, live);
    return live;
}

} // namespace rw
