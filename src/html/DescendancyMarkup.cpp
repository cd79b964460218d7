// The descendancy list's markup in the two page styles.
#include "html/DescendancyMarkup.h"

#include "text/HtmlColor.h"

namespace rw::html {

namespace {

// Classic style: every person opens a definition list that Close ends, so a person's descendants
// sit inside it and indent; names are wrapped in the font built from the options.
class ClassicDescendancy : public DescendancyMarkup {
public:
    // The font tag is built once: for example INFont 2 gives SIZE='+3', with the colour as
    // HtmlColor writes o.INColor.
    explicit ClassicDescendancy(const HtmlOptions& o)
        : font_("<FONT SIZE='+" + std::to_string(o.INFont + 1) + "' COLOR=" + HtmlColor(o.INColor) +
                ">") {}

    std::string Begin() override { return "<DL>"; }
    std::string End() override { return "</DL>"; }
    std::string Person(long gen, const std::string& name, std::int64_t rin, bool linked,
                       const std::string& dates) override {
        // Only a linked person gets the I<rin> anchor; passing 0 to Name writes the name with no
        // anchor.
        return "<DL><DT>" + std::to_string(gen) + ". " + Name(name, linked ? rin : 0) + dates;
    }
    std::string Missing(long gen) override { return "<DL><DT>" + std::to_string(gen) + ". "; }
    std::string Repeat(long gen, const std::string& name, std::int64_t rin,
                       std::int64_t firstGen) override {
        // Points back to the anchor of the full line, with the first generation number as the link
        // text; that target exists only if the full line was written with linked set.
        return "<DL><DT>" + std::to_string(gen) + ". " + Name(name, 0) + " - see <A HREF='#I" +
               std::to_string(rin) + "'>" + std::to_string(firstGen) + "</A>";
    }
    // Classic spouses are never linked: the RIN is ignored.
    std::string Spouse(const std::string& name, const std::string& dates, std::int64_t) override {
        return "<DT>+" + Name(name, 0) + dates;
    }
    std::string UnknownSpouse() override { return "<DT>" + font_ + "+Unknown</FONT>"; }
    // Opens a list with no term, so the following Close still has a list to end and the
    // descendants still indent.
    std::string Hidden() override { return "<DL>"; }
    std::string Close() override { return "</DL>"; }

private:
    // An anchor of 0 means none, so a record whose RIN is 0 cannot get an anchor here.
    std::string Name(const std::string& name, std::int64_t anchor) const {
        if (anchor == 0) {
            return font_ + name + "</FONT>";
        }
        return font_ + "<A NAME='I" + std::to_string(anchor) + "'>" + name + "</A></FONT>";
    }
    std::string font_;
};

// Every person is an item of a list of their own, inside the item of their parent, so the
// generations indent; the list of the first person is closed by End.
class ModernDescendancy : public DescendancyMarkup {
public:
    std::string Begin() override { return "<div class=\"descendancy\">"; }
    // Closes every list still open, innermost first: after Person for generation 1, Person for
    // generation 2 and one Close, open_ is 1 and End writes one "</li></ol>" and then "</div>".
    std::string End() override {
        std::string closing;
        for (; open_ > 0; --open_) {
            closing += "</li></ol>";
        }
        return closing + "</div>";
    }
    // Every person written in full has an id: the search and the other reports link to it.
    std::string Person(long gen, const std::string& name, std::int64_t rin, bool,
                       const std::string& dates) override {
        // Person, Missing, Repeat and Hidden each open a list item that Close or End must end.
        ++open_;
        const std::string id = " id=\"I" + std::to_string(rin) + "\"";
        return "<ol class=\"descendants\"><li><p class=\"person\"" + id +
               "><span class=\"generation-number\">" + std::to_string(gen) +
               ".</span> <span class=\"person-name\">" + name + "</span>" + dates + "</p>";
    }
    std::string Missing(long gen) override {
        ++open_;
        return "<ol class=\"descendants\"><li><p class=\"person\">" + std::to_string(gen) + ".</p>";
    }
    std::string Repeat(long gen, const std::string& name, std::int64_t rin,
                       std::int64_t firstGen) override {
        ++open_;
        return "<ol class=\"descendants\"><li><p class=\"person\"><span "
               "class=\"generation-number\">" +
               std::to_string(gen) + ".</span> <a class=\"person-name\" href=\"#I" +
               std::to_string(rin) + "\">" + name + "</a> - see generation " +
               std::to_string(firstGen) + "</p>";
    }
    std::string Spouse(const std::string& name, const std::string& dates,
                       std::int64_t linkTo) override {
        // Only a spouse with a full line in this list gets a link, to its id.
        const std::string shown =
            linkTo != 0 ? "<a href=\"#I" + std::to_string(linkTo) + "\">" + name + "</a>" : name;
        return "<p class=\"spouse\">+ <span class=\"person-name\">" + shown + "</span>" + dates +
               "</p>";
    }
    std::string UnknownSpouse() override {
        return "<p class=\"spouse\">+ <span class=\"person-name\">Unknown</span></p>";
    }
    std::string Hidden() override {
        ++open_;
        return "<ol class=\"descendants\"><li>";
    }
    std::string Close() override {
        // A Close with nothing open writes nothing, so the closing tags never outnumber the
        // opening ones.
        if (open_ == 0) {
            return {};
        }
        --open_;
        return "</li></ol>";
    }

private:
    // The number of "<ol><li>" pairs opened and not yet closed.
    long open_ = 0;
};

} // namespace

// Modern takes no options, so its look comes only from the page's classes; any other style gets
// Classic.
std::unique_ptr<DescendancyMarkup> MakeDescendancyMarkup(const HtmlOptions& options) {
    if (options.Style == PageStyle::Modern) {
        return std::make_unique<ModernDescendancy>();
    }
    return std::make_unique<ClassicDescendancy>(options);
}

} // namespace rw::html
