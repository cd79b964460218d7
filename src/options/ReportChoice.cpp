// What choosing a report type or a start person does to the live options. A name from the
// tree put into the banner title is escaped: the banner title is written into pages as the
// user's own markup, and a name must not become markup there.
#include "options/ReportChoice.h"

#include "db/RecordSet.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

namespace rw {

namespace {
std::string Named(std::string_view lead, const std::string& name) {
    return std::string(lead) + text::EscapeHtml(name);
}

// The banner title follows the report type and the start person only while it is empty or
// still the text the program filled in: a title the user typed is never replaced.
void FillTitle(HtmlOptions& o, std::string title) {
    if (o.BannTitle.empty() || o.BannTitle == o.FilledBannTitle) {
        o.BannTitle = title;
        o.FilledBannTitle = std::move(title);
    }
}
} // namespace

void ChooseReportType(HtmlOptions& o, ReportType type) {
    if (o.FileExtension.empty()) {
        o.FileExtension = "html";
    }
    o.RepType = type;
    switch (type) {
    case ReportType::None:
        return;
    case ReportType::DescendancyList:
        FillTitle(o, Named("Descendants of ", o.StartName));
        o.FilePrefix = "dl";
        o.FileMax.clear();
        return;
    case ReportType::ModifiedRegister:
        FillTitle(o, Named("Descendants of ", o.StartName));
        o.FilePrefix = "mr";
        o.FileMax.clear();
        return;
    case ReportType::FamilyGroupRecords:
        FillTitle(o, "Family Group Records for ");
        o.FilePrefix = "fr";
        o.FileMax = "10";
        o.UseTitle = true;
        o.GenSurnameList = true;
        o.InclNotes = true;
        return; // the report covers everyone; the start person stays for the other reports
    case ReportType::Ahnentafel:
        FillTitle(o, Named("Ascendants of ", o.StartName));
        o.FilePrefix = "ah";
        o.FileMax.clear();
        return;
    }
}

std::string StartPersonCaption(const db::RecordSet& indi) {
    return std::string(text::TrimBlanks(indi.Text("GivenNames"))) + " " +
           std::string(text::TrimBlanks(indi.Text("Surname")));
}

void ChooseStartPerson(HtmlOptions& o, const db::RecordSet& indi) {
    o.StartRIN = static_cast<std::int32_t>(indi.Number("RIN"));
    o.StartName = StartPersonCaption(indi);
    switch (o.RepType) {
    case ReportType::None:
        break;
    case ReportType::DescendancyList:
    case ReportType::ModifiedRegister:
        FillTitle(o, Named("Descendants of ", o.StartName));
        break;
    case ReportType::FamilyGroupRecords:
        FillTitle(o, "Family Group Records of ");
        break;
    case ReportType::Ahnentafel:
        FillTitle(o, Named("Ascendants of ", o.StartName));
        break;
    }
}

} // namespace rw
