// The markup of the family group records in the run's page style. The report says what each
// part holds — a person's heading, a labelled fact, a family, a child, the notes, the links
// back to the indexes — and the markup writes it: Classic as the italic labels and rules of
// the old pages, Modern as a section per person with its facts in definition lists.
#pragma once

#include "html/ReportRun.h"
#include "options/HtmlOptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rw::html {

// The labelled facts of a family group record.
enum class FamilyFact {
    Born,
    Christened,
    Died,
    Buried,
    Occupation,
    Reference,
    Father,
    Mother,
    Spouse,
    Married,
    Divorced
};

class FamilyGroupMarkup {
public:
    using Lines = std::vector<std::string>;
    virtual ~FamilyGroupMarkup() = default;

    // The start of a person's record: their RIN (the anchor the links and the name index
    // use), their name (page text); firstOnPage when no record precedes it on the page.
    virtual Lines PersonBegin(std::int64_t rin, const std::string& name, bool firstOnPage) = 0;
    // Writes the line of a dated event (a person's or a marriage's) unless the dates of indi
    // are withheld or both parts are blank; date and place as stored.
    virtual void EventLine(ReportRun& run, const db::RecordSet& indi, FamilyFact fact,
                           std::string_view date, std::string_view place) = 0;
    // A fact that is not an event: value is page text or a link.
    virtual std::string Fact(FamilyFact fact, const std::string& value) = 0;
    // Before the parents and after them (also when there are none): the end of the facts.
    virtual std::string ParentsBegin() = 0;
    virtual std::string PersonFactsEnd() = 0;
    // A link to where the person with RIN rin is written in full, on page.
    virtual std::string PersonLink(const std::string& page, std::int64_t rin,
                                   const std::string& name) = 0;

    // A family of the person: its number among their families, then Spouse, Married and
    // Divorced facts, then FamilyFactsEnd and the children.
    virtual Lines FamilyBegin(long marrNo) = 0;
    virtual std::string FamilyFactsEnd() = 0;
    virtual std::string ChildrenBegin() = 0;
    // A child: the link and their dates ("(1880  - 1950)", "" when withheld).
    virtual std::string Child(const std::string& link, const std::string& dates) = 0;
    // A child link naming no stored individual.
    virtual std::string UnknownChild() = 0;
    virtual std::string FamilyEnd(bool hadChildren) = 0;

    // The notes of a person, cut into lines (an empty line parts paragraphs).
    virtual Lines Notes(const std::vector<std::string>& lines) = 0;
    virtual std::string PersonEnd() = 0;
    // The end of every page: the links back to the name index and the surname list.
    virtual Lines ClosingLinks(const std::string& indexPage, const std::string& surnamePage) = 0;
};

std::unique_ptr<FamilyGroupMarkup> MakeFamilyGroupMarkup(const HtmlOptions& options);

} // namespace rw::html
