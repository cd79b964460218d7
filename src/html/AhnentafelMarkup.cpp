// The ahnentafel's markup in the two page styles.
#include "html/AhnentafelMarkup.h"

#include "text/HtmlColor.h"
#include "text/TextProcs.h"

namespace rw::html {

namespace {

class ClassicAhnentafel : public AhnentafelMarkup {
public:
    // Sizes are relative font steps one above the option: a GNFont of 2 gives SIZE='+3'.
    explicit ClassicAhnentafel(const HtmlOptions& o)
        : generationFont_("<FONT SIZE='+" + std::to_string(o.GNFont + 1) + "' COLOR='" +
                          HtmlColor(o.GNColor) + "'>"),
          nameFont_("<FONT SIZE='+" + std::to_string(o.INFont + 1) +
                    "' COLOR=" + HtmlColor(o.INColor) + ">") {}

    Lines Generation(const std::string& title) override {
        return {"<BR><BR>", "<CENTER>" + generationFont_ + title + "</FONT></CENTER>"};
    }
    // The number is padded to five places so the names line up.
    std::string Entry(std::int64_t n, const std::string& name, bool anchor, std::int64_t,
                      const std::string& facts) override {
        // The anchor is the target of the "#n" link that SeeLink writes for later places. The
        // repeatOf parameter is unused here because in Classic the link arrives in the facts.
        const std::string shown =
            anchor ? "<A NAME='" + std::to_string(n) + "'>" + name + "</A>" : name;
        return "<BR>" + PadLeft(n, 5, "&nbsp;") + " " + nameFont_ + shown + "</FONT> " + facts;
    }
    std::string SeeLink(std::int64_t first) override {
        const std::string f = std::to_string(first);
        return "<A HREF='#" + f + "'>" + f + "</A>";
    }
    // Classic leaves no element open, so nothing follows the last entry.
    Lines End() override { return {}; }

private:
    std::string generationFont_;
    std::string nameFont_;
};

// Each generation an ordered list under its heading; the items keep their numbers, which
// run with gaps where an ancestor is unknown. A later place's name links to the first.
class ModernAhnentafel : public AhnentafelMarkup {
public:
    // Calling End first closes the previous generation's list, so each heading after the first
    // ends the list before it.
    Lines Generation(const std::string& title) override {
        Lines lines = End();
        lines.push_back("<h2 class=\"generation\">" + title + "</h2>");
        lines.emplace_back("<ol class=\"ahnentafel\">");
        open_ = true;
        return lines;
    }
    std::string Entry(std::int64_t n, const std::string& name, bool anchor, std::int64_t repeatOf,
                      const std::string& facts) override {
        const std::string number = std::to_string(n);
        const std::string id = anchor ? " id=\"" + number + "\"" : "";
        const std::string shown = repeatOf != 0
                                      ? "<a class=\"person-name\" href=\"#" +
                                            std::to_string(repeatOf) + "\">" + name + "</a>"
                                      : "<span class=\"person-name\">" + name + "</span>";
        // The value attribute makes the item show its ahnentafel number, so gaps left by unknown
        // ancestors do not renumber the list.
        return "<li value=\"" + number + "\"" + id + ">" + shown + facts + "</li>";
    }
    std::string SeeLink(std::int64_t first) override {
        const std::string f = std::to_string(first);
        return "<a href=\"#" + f + "\">" + f + "</a>";
    }
    // open_ makes closing happen at most once: after a heading one "</ol>", and an empty result on
    // any later call or when no heading was written.
    Lines End() override {
        if (!open_) {
            return {};
        }
        open_ = false;
        return {"</ol>"};
    }

private:
    bool open_ = false;
};

} // namespace

// Any style other than Modern gets Classic. Modern takes no options, so the font and colour
// settings apply to Classic only.
std::unique_ptr<AhnentafelMarkup> MakeAhnentafelMarkup(const HtmlOptions& options) {
    if (options.Style == PageStyle::Modern) {
        return std::make_unique<ModernAhnentafel>();
    }
    return std::make_unique<ClassicAhnentafel>(options);
}

} // namespace rw::html
