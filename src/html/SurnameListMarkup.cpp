// The surname list's and the name index's markup in the two page styles.
#include "html/SurnameListMarkup.h"

#include "text/HtmlText.h"
#include "text/Utf8.h"

namespace rw::html {

namespace {

// Gathers surname links into one line and hands it back only once adding the next surname would
// make it 80 visible characters or more. Only the surname's characters plus two spaces are
// counted, not the markup.
class ClassicSurnameList : public SurnameListMarkup {
public:
    Lines SurnamesBegin() override {
        return {"<CENTER><FONT SIZE='+3'>List of Surnames</FONT></CENTER>", "<UL><BR>"};
    }
    // The surnames run on in lines of under 80 characters.
    Lines Surname(const std::string& indexPage, std::int64_t rin,
                  const std::string& surname) override {
        Lines done;
        const std::size_t length = text::CharCount(surname);
        // With width_ at 70, a 10-character surname gives 80, so the held line is returned and the
        // new link starts a line of width 12. On the first call a surname of 80 or more characters
        // returns an empty line.
        if (width_ + length >= 80) {
            done.push_back(std::move(buffer_));
            buffer_.clear();
            width_ = 0;
        }
        buffer_ += "<A HREF='" + indexPage + "#I" + std::to_string(rin) + "'>" +
                   text::EscapeHtml(surname) + "</A>  ";
        width_ += length + 2;
        return done;
    }
    // The unfinished line is given even when it is empty, as when no surname was listed.
    Lines SurnamesEnd() override { return {std::move(buffer_), "</UL>"}; }

    Lines NamesBegin() override {
        return {"<CENTER><FONT SIZE='+3'>Index of Names</FONT></CENTER>", "<UL><BR>"};
    }
    // The name arrives as page text, since NameIndexPage escapes it, and is inserted as given. The
    // anchor I<rin> is what the surname list's "#I<rin>" links target.
    std::string Name(std::int64_t rin, const std::string& page, const std::string& name,
                     const std::string& dates) override {
        const std::string r = std::to_string(rin);
        return "<A NAME='I" + r + "'></A><A HREF='" + page + "#I" + r + "'>" + name + "</A>" +
               dates + "<BR>";
    }
    Lines NamesEnd(const std::string& surnamePage) override {
        return {"</UL>", "<BR><BR><CENTER>Back to the <A HREF='" + surnamePage +
                             "'>Surname List</A></CENTER>"};
    }

private:
    std::string buffer_;
    std::size_t width_ = 0;
};

// One list item per surname and per name; the name index's items carry the ids the surname
// list links to.
class ModernSurnameList : public SurnameListMarkup {
public:
    Lines SurnamesBegin() override {
        return {"<h2>List of Surnames</h2>", "<ul class=\"surname-list\">"};
    }
    Lines Surname(const std::string& indexPage, std::int64_t rin,
                  const std::string& surname) override {
        // An empty surname shows as "(no surname)" so that the link has visible text.
        return {"<li><a href=\"" + indexPage + "#I" + std::to_string(rin) + "\">" +
                (surname.empty() ? std::string("(no surname)") : text::EscapeHtml(surname)) +
                "</a></li>"};
    }
    Lines SurnamesEnd() override { return {"</ul>"}; }

    Lines NamesBegin() override { return {"<h2>Index of Names</h2>", "<ul class=\"name-index\">"}; }
    std::string Name(std::int64_t rin, const std::string& page, const std::string& name,
                     const std::string& dates) override {
        const std::string r = std::to_string(rin);
        // The id on the list item is the target of the surname list's "#I<rin>" links.
        return "<li id=\"I" + r + "\"><a href=\"" + page + "#I" + r + "\">" + name + "</a>" +
               dates + "</li>";
    }
    Lines NamesEnd(const std::string& surnamePage) override {
        return {"</ul>", "<p class=\"back-link\">Back to the <a href=\"" + surnamePage +
                             "\">Surname List</a></p>"};
    }
};

} // namespace

// Any style other than Modern gets the Classic markup.
std::unique_ptr<SurnameListMarkup> MakeSurnameListMarkup(const HtmlOptions& options) {
    if (options.Style == PageStyle::Modern) {
        return std::make_unique<ModernSurnameList>();
    }
    return std::make_unique<ClassicSurnameList>();
}

} // namespace rw::html
