// The markup of the surname list and the name index in the run's page style: Classic as
// centred titles over runs of links, Modern as headed lists whose names link to the records.
#pragma once

#include "options/HtmlOptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rw::html {

class SurnameListMarkup {
public:
    using Lines = std::vector<std::string>;
    virtual ~SurnameListMarkup() = default;

    // The surname list: its title and list, then each surname once, linking to the name
    // index entry of its first bearer (RIN rin); a call gives the lines that are complete.
    virtual Lines SurnamesBegin() = 0;
    virtual Lines Surname(const std::string& indexPage, std::int64_t rin,
                          const std::string& surname) = 0;
    virtual Lines SurnamesEnd() = 0;

    // The name index: its title and list, an entry per person (the anchor the surname list
    // links to, a link to their record on page, the indexed name and the dates, both page
    // text), then the link back to the surname list.
    virtual Lines NamesBegin() = 0;
    virtual std::string Name(std::int64_t rin, const std::string& page, const std::string& name,
                             const std::string& dates) = 0;
    virtual Lines NamesEnd(const std::string& surnamePage) = 0;
};

std::unique_ptr<SurnameListMarkup> MakeSurnameListMarkup(const HtmlOptions& options);

} // namespace rw::html
