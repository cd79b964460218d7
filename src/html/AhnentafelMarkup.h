// The markup of the ahnentafel in the run's page style: Classic as centred generation titles
// over lines led by padded numbers, Modern as a numbered list under each generation's heading.
#pragma once

#include "options/HtmlOptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rw::html {

class AhnentafelMarkup {
public:
    using Lines = std::vector<std::string>;
    virtual ~AhnentafelMarkup() = default;

    // The heading of a generation ("Third Generation"), before its first entry.
    virtual Lines Generation(const std::string& title) = 0;
    // The entry of number n: the person's name (page text), whether later numbers link to
    // it, the number of their first place when this is a later one (0 otherwise), and the
    // facts (" - b. 1850, d. 1900" or " - see " and the link).
    virtual std::string Entry(std::int64_t n, const std::string& name, bool anchor,
                              std::int64_t repeatOf, const std::string& facts) = 0;
    // The link from a later number to the first place, number first.
    virtual std::string SeeLink(std::int64_t first) = 0;
    // After the last entry.
    virtual Lines End() = 0;
};

std::unique_ptr<AhnentafelMarkup> MakeAhnentafelMarkup(const HtmlOptions& options);

} // namespace rw::html
