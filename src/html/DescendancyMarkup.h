// The markup of the descendancy list, in the run's page style. The walk says what each line
// holds — a person written in full, a person reached again, a spouse, the end of a person's
// descendants — and the markup writes it: Classic as definition lists in the name font, Modern
// as nested ordered lists whose names link to where a person is written in full.
#pragma once

#include "options/HtmlOptions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace rw::html {

class DescendancyMarkup {
public:
    virtual ~DescendancyMarkup() = default;
    // Before the first person and after the last: the whole list.
    virtual std::string Begin() = 0;
    virtual std::string End() = 0;
    // A person written in full: generation, name (page text), RIN, whether later lines link
    // to this one, the dates (" - b. 1900, d. 1970" or "").
    virtual std::string Person(long gen, const std::string& name, std::int64_t rin, bool linked,
                               const std::string& dates) = 0;
    // A child link naming no stored individual: the generation number alone.
    virtual std::string Missing(long gen) = 0;
    // A person written in full before, at generation firstGen, under anchor rin.
    virtual std::string Repeat(long gen, const std::string& name, std::int64_t rin,
                               std::int64_t firstGen) = 0;
    // A spouse line; linkTo is the RIN of the spouse's full line in this list, 0 for none.
    virtual std::string Spouse(const std::string& name, const std::string& dates,
                               std::int64_t linkTo) = 0;
    virtual std::string UnknownSpouse() = 0;
    // A person left out: the list goes on to their descendants without their line.
    virtual std::string Hidden() = 0;
    // The end of the descendants of a person (every person but the first has one).
    virtual std::string Close() = 0;
};

std::unique_ptr<DescendancyMarkup> MakeDescendancyMarkup(const HtmlOptions& options);

} // namespace rw::html
