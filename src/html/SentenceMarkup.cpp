// The sentence markup in the two page styles.
#include "html/SentenceMarkup.h"

namespace rw::html {

namespace {

class ClassicSentences : public SentenceMarkup {
public:
    std::string Link(std::string_view href, std::string_view text) const override {
        return "<A HREF='" + std::string(href) + "'>" + std::string(text) + "</A>";
    }
    std::string MarriageLead(bool underChild) const override { return underChild ? "<BR>" : "<P>"; }
    std::string Fact(std::string_view label, std::string_view value) const override {
        return "<I>" + std::string(label) + "</I>" + std::string(value) + "<BR>";
    }
};

// Each marriage is a paragraph of its own, so a further marriage needs no lead; an event line
// is a term and its description, the padding of the label left off.
class ModernSentences : public SentenceMarkup {
public:
    std::string Link(std::string_view href, std::string_view text) const override {
        return "<a href=\"" + std::string(href) + "\">" + std::string(text) + "</a>";
    }
    std::string MarriageLead(bool) const override { return {}; }
    std::string Fact(std::string_view label, std::string_view value) const override {
        const std::size_t end = label.find_last_not_of(".: ");
        label = end == std::string_view::npos ? std::string_view() : label.substr(0, end + 1);
        const std::size_t begin = label.find_first_not_of(' ');
        label = begin == std::string_view::npos ? std::string_view() : label.substr(begin);
        return "<dt>" + std::string(label) + "</dt><dd>" + std::string(value) + "</dd>";
    }
};

} // namespace

const SentenceMarkup& SentenceMarkupFor(const HtmlOptions& options) {
    static const ClassicSentences classic;
    static const ModernSentences modern;
    if (options.Style == PageStyle::Modern) {
        return modern;
    }
    return classic;
}

} // namespace rw::html
