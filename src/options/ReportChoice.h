// What choosing a report type or a start person does to the live options.
#pragma once

#include "options/HtmlOptions.h"

#include <array>
#include <string_view>
#include <utility>

namespace rw {
namespace db {
class RecordSet;
}

// The report types by the one-word names the tree keeps them under and the CLI's --report takes.
inline constexpr std::array<std::pair<ReportType, std::string_view>, 4> kReportKeywords = {{
    {ReportType::DescendancyList, "descendancy"},
    {ReportType::ModifiedRegister, "register"},
    {ReportType::FamilyGroupRecords, "family"},
    {ReportType::Ahnentafel, "ahnentafel"},
}};

// Choosing an entry of the report list: banner title (unless the user typed one), file prefix,
// individuals per file, and for family group records the ticks it sets. The start person
// stays: family group records show "All" in its place, but a later report type uses it.
void ChooseReportType(HtmlOptions& options, ReportType type);
// The database browser's OK on the current individual of indi: it becomes the start person
// (caption: given names and surname) and the banner title follows the report type, unless
// the user typed one.
void ChooseStartPerson(HtmlOptions& options, const db::RecordSet& indi);
// The start-person label of the current individual of indi: given names and surname.
std::string StartPersonCaption(const db::RecordSet& indi);

} // namespace rw
