// The markup inside the sentences about a person and the labelled event lines, in the run's
// page style. The words are the same in both styles; only links, breaks and labels differ.
#pragma once

#include "options/HtmlOptions.h"

#include <string>
#include <string_view>

namespace rw::html {

class SentenceMarkup {
public:
    virtual ~SentenceMarkup() = default;
    // A link to href around text (page text).
    virtual std::string Link(std::string_view href, std::string_view text) const = 0;
    // What comes before "... also married ...": underChild is the short form in a child's item.
    virtual std::string MarriageLead(bool underChild) const = 0;
    // A labelled event line of a family group record: label as the record pads it
    // ("Born.........: "), value the date and place (page text).
    virtual std::string Fact(std::string_view label, std::string_view value) const = 0;
};

// The markup of the run's style; it holds no state, so one serves every caller.
const SentenceMarkup& SentenceMarkupFor(const HtmlOptions& options);

} // namespace rw::html
