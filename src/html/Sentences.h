// Sentences about an individual: parents, birth and christening, death and burial, one
// marriage; and the labelled event line of a family group record.
#pragma once

#include "html/ReportRun.h"

#include <string>
#include <string_view>

namespace rw::html {

class Sentences {
public:
    explicit Sentences(ReportRun& run) : run_(run) {}

    // Each works on the current row of the shared IndiTbl and leaves it there.
    void ParInfo();
    void BirtInfo();
    void DeatInfo();
    // One marriage of the current individual: the current row of RegiTbl. doDetail is the
    // short form under a child.
    void MarrInfo(bool doDetail);

    std::string ParentInformation;
    std::string BirthInformation;
    std::string DeathInformation;
    std::string MarriageInformation;
    bool NoParentInfo = false;
    bool NoBirthInfo = false;
    bool NoBaptismInfo = false;
    bool NoDeathInfo = false;
    bool NoBurialInfo = false;
    bool NoSpouse = false;

    // The register page of the previous generation (its Previous Generation link).
    std::string LastFile;

private:
    ReportRun& run_;
};

// The event line of a family group record: label, then date + ", " + place (either part may
// be missing; nothing when both are, or the dates are withheld for indi), written as the
// run's SentenceMarkup writes a Fact: in a Modern page a dt and dd for the record's dl.
void FamRecDatePlace(ReportRun& run, const db::RecordSet& indi, std::string_view event,
                     std::string_view date, std::string_view place);

// A field of the current row, trimmed and escaped for a page.
std::string PageText(const db::RecordSet& rs, std::string_view field);
// FormatName, escaped for a page.
std::string PageName(const db::RecordSet& indi);

} // namespace rw::html
