// The Modern stylesheet: the user's colours and sizes as custom properties, then one fixed
// layout that reads from 360 px up. Sizes of text are relative (rem, em), never pixels, so
// a reader's own text size is kept.
#include "html/ModernStyle.h"

#include "text/HtmlColor.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace rw::html {

namespace {

// A colour option as CSS; a value that is no colour falls back to the default's colour.
std::string Color(std::int32_t value, std::int32_t fallback) {
    const std::string css = HtmlColor(value);
    return css.empty() ? HtmlColor(fallback) : css;
}

// A size step of the options (0 normal to 4 largest) on a scale of relative sizes.
std::string Step(int step, const std::array<const char*, 5>& scale) {
    // The clamp keeps the index inside the five entries: step 7 reads entry 4, step -1 reads entry
    // 0.
    return scale[static_cast<std::size_t>(std::clamp(step, 0, 4))];
}

// A file name inside a CSS string in ASCII: quotes, backslashes, control and non-ASCII
// characters as CSS escapes, so the name can end neither the string nor the rule.
std::string CssString(std::string_view text) {
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = c;
        std::size_t len = 1;
        if (c >= 0x80) {
            // The lead byte's top bits give the sequence length: 110xxxxx is 2 bytes, 1110xxxx is
            // 3, 11110xxx is 4. A stray continuation byte or 0xF8 and above gives 1, which is
            // handled below as malformed.
            len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
            // The code point starts from the lead byte's payload bits. Each continuation byte then
            // shifts in six more bits. For example, "é" (C3 A9) gives 0x03, then (0x03 << 6) |
            // 0x29 = 0xE9.
            cp = len == 2 ? (c & 0x1FU) : len == 3 ? (c & 0x0FU) : (c & 0x07U);
            for (std::size_t k = 1; k < len; ++k) {
                // Reading past the end yields 0, which fails the continuation test, so a sequence
                // cut short by the end of the name is treated as malformed.
                const auto cc = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
                if ((cc & 0xC0) != 0x80) {
                    cp = 0xFFFD; // malformed: one replacement character for the lead byte
                    len = 1;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3FU);
            }
            // A length still at 1 here means the lead byte was no valid lead, or a continuation
            // byte was missing. Either way one U+FFFD is written and only that one byte is
            // consumed.
            if (len == 1) {
                cp = 0xFFFD;
            }
        }
        // Printable ASCII is copied as is, except the quote and backslash (which would end or bend
        // the string) and < > (kept out of the text).
        if (cp >= 0x20 && cp < 0x7F && cp != '"' && cp != '\\' && cp != '<' && cp != '>') {
            out += static_cast<char>(cp);
        } else {
            char escape[12];
            // A CSS escape is a backslash, hex digits and one space. The space ends the escape, so
            // a following character that is itself a hex digit is not read into it. Examples: é
            // becomes "\e9 ", and a quote becomes "\22 ". The buffer holds the longest case, six
            // hex digits.
            std::snprintf(escape, sizeof escape, "\\%x ", static_cast<unsigned>(cp));
            out += escape;
        }
        // Valid sequences advance by their full length; malformed ones advance by one byte, so the
        // next byte is examined on its own.
        i += len;
    }
    return out + "\"";
}

// The fixed layout reads every colour and size through var(--rw-...), so it never changes with the
// options. The custom properties it uses are defined in the :root block written before it.
constexpr std::string_view kLayout = R"CSS(
*, *::before, *::after { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; text-size-adjust: 100%; }
body {
  margin: 0;
  background-color: var(--rw-background);
  color: var(--rw-text);
  font-family: system-ui, -apple-system, "Segoe UI", Roboto, "Noto Sans", sans-serif;
  font-size: 100%;
  line-height: 1.5;
  overflow-wrap: anywhere;
}
a { color: var(--rw-link); }
a:visited { color: var(--rw-visited); }
a:active { color: var(--rw-active); }
a:focus-visible, button:focus-visible, input:focus-visible, summary:focus-visible {
  outline: 3px solid var(--rw-text);
  outline-offset: 2px;
}
img, svg, video { max-width: 100%; height: auto; }
table { display: block; max-width: 100%; overflow-x: auto; border-collapse: collapse; }
pre { white-space: pre-wrap; }

.skip-link {
  position: absolute;
  left: 0.5rem;
  top: -100rem;
  z-index: 10;
  padding: 0.5rem 1rem;
  background-color: var(--rw-background);
  color: var(--rw-link);
}
.skip-link:focus { top: 0.5rem; }

.site-header, .report-nav, main, .site-footer {
  max-width: 60rem;
  margin: 0 auto;
  padding: 0 0.75rem;
}
.site-header { padding-top: 0.75rem; }
.banner { display: block; margin: 0 auto 0.5rem; }
.site-title {
  margin: 0.25rem 0 0.75rem;
  color: var(--rw-title);
  font-size: var(--rw-title-size);
  line-height: 1.2;
  text-align: center;
}
.report-nav ul {
  display: flex;
  flex-wrap: wrap;
  gap: 0.25rem 1rem;
  margin: 0 0 0.75rem;
  padding: 0;
  list-style: none;
}
.report-nav a { display: inline-block; padding: 0.25rem 0; }

.search { display: flex; flex-wrap: wrap; align-items: center; gap: 0.5rem; margin: 0.75rem 0; }
.search label { flex: 0 0 100%; font-weight: 600; }
.search input {
  flex: 1 1 10rem;
  min-width: 0;
  padding: 0.375rem 0.5rem;
  border: 1px solid var(--rw-text);
  border-radius: 0.25rem;
  background-color: var(--rw-background);
  color: var(--rw-text);
  font: inherit;
}
.search button {
  padding: 0.375rem 1rem;
  border: 1px solid var(--rw-text);
  border-radius: 0.25rem;
  background-color: var(--rw-text);
  color: var(--rw-background);
  font: inherit;
  cursor: pointer;
}
.search-status:empty { display: none; }
.search-status { margin: 0.25rem 0; }
.search-list, .name-index, .surname-list { margin: 0.5rem 0; padding: 0; list-style: none; }
.search-list li, .name-index li, .surname-list li { padding: 0.125rem 0; }
.search-list a, .name-index a, .surname-list a { display: inline-block; padding: 0.125rem 0; }
.surname-list { columns: 12rem; column-gap: 1.5rem; }
.years { white-space: nowrap; }

.person { margin: 0.75rem 0; }
.person-name { color: var(--rw-name); font-size: var(--rw-name-size); font-weight: 600; }
.generation {
  margin: 1.25rem 0 0.5rem;
  color: var(--rw-generation);
  font-size: var(--rw-generation-size);
  line-height: 1.25;
}
.facts { margin: 0.25rem 0; }
.facts dt { font-weight: 600; }
.facts dd { margin: 0 0 0.25rem; }
@media (min-width: 40rem) {
  .facts { display: grid; grid-template-columns: fit-content(40%) minmax(0, 1fr); gap: 0 1rem; }
  .facts dd { margin: 0; }
}
.notes { margin: 0.5rem 0; }
.notes p { margin: 0.25rem 0; }

.descendants { margin: 0; padding: 0; list-style: none; }
.descendants .descendants {
  margin: 0.25rem 0 0.25rem 0.25rem;
  padding-left: 0.5rem;
  border-left: 1px solid var(--rw-text);
}
@media (max-width: 30rem) {
  .descendants .descendants { margin-left: 0.125rem; padding-left: 0.3125rem; }
}

.site-footer {
  margin-top: 2rem;
  padding-top: 0.75rem;
  padding-bottom: 1.5rem;
  border-top: 1px solid var(--rw-text);
  font-size: 0.875rem;
  text-align: center;
}
.site-footer p { margin: 0.25rem 0; }

@media print {
  .skip-link, .report-nav, .search, #search-results { display: none; }
  body { background: #fff none; color: #000; }
  a, a:visited, .site-title, .person-name, .generation { color: #000; }
  a { text-decoration: none; }
  .descendants .descendants, .site-footer { border-color: #000; }
  .site-header, main, .site-footer { max-width: none; }
  .person, .facts { break-inside: avoid; }
}
)CSS";

} // namespace

std::string ModernStylesheet(const HtmlOptions& o) {
    // A default-constructed options object supplies the fallback colour for each of the eight
    // colour options.
    const HtmlOptions defaults;
    std::string css = "/* Rootweave: the Modern pages' stylesheet, with the look chosen in the "
                      "options. */\n:root {\n";
    // Each pair becomes a custom property "--rw-" + name, the names that kLayout reads. There are
    // eight colours, then the three size steps, each picked from its own five-entry scale. Title
    // and generation sizes are in rem; name sizes are in em, so they scale with the surrounding
    // text.
    const std::pair<const char*, std::string> properties[] = {
        {"background", Color(o.BGColor, defaults.BGColor)},
        {"text", Color(o.FGColor, defaults.FGColor)},
        {"link", Color(o.LKColor, defaults.LKColor)},
        {"visited", Color(o.VLColor, defaults.VLColor)},
        {"active", Color(o.ALColor, defaults.ALColor)},
        {"title", Color(o.BTColor, defaults.BTColor)},
        {"name", Color(o.INColor, defaults.INColor)},
        {"generation", Color(o.GNColor, defaults.GNColor)},
        {"title-size", Step(o.BTFont, {"1.5rem", "1.75rem", "2rem", "2.5rem", "3rem"})},
        {"name-size", Step(o.INFont, {"1em", "1.125em", "1.25em", "1.5em", "1.75em"})},
        {"generation-size", Step(o.GNFont, {"1.25rem", "1.375rem", "1.5rem", "1.75rem", "2rem"})},
    };
    // For example, the pair ("text", "#000000") is written as "  --rw-text: #000000;".
    for (const auto& [name, value] : properties) {
        css += "  --rw-" + std::string(name) + ": " + value + ";\n";
    }
    css += "}\n";
    css += kLayout;
    // The background image is added only when it is switched on and a file is named. It is written
    // after kLayout inside @media screen, so print keeps the plain white background set in the
    // layout's print rules. The file name is escaped into a quoted CSS string inside url().
    if (o.UseBkgnd && !o.BkgndFile.empty()) {
        css += "\n@media screen {\n  body { background-image: url(" + CssString(o.BkgndFile) +
               "); }\n}\n";
    }
    return css;
}

// The prefix is prepended unchanged: prefix "smith_" gives "smith_style.css", and an empty prefix
// gives "style.css".
std::string StylesheetFile(std::string_view prefix) {
    return std::string(prefix) + "style.css";
}

} // namespace rw::html
