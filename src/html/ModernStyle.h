// The stylesheet of the Modern pages: one CSS file per run that carries the user's look
// options (colours, title, name and heading sizes, background image) and lays every page out
// to read on a 360 px wide phone as well as on a desktop, and on paper.
//
// The class contract between this stylesheet and the Modern pages:
//   a.skip-link          the first element of body, href="#content": hidden until focused
//   header.site-header   the page's header
//     img.banner         the banner image (UseBanner), alt=""
//     h1.site-title      the report title (BTColor, BTFont)
//   nav.report-nav       the links between the site's pages, as ul > li > a
//   form.search          the search form and div#search-results (NameSearch.h)
//   main#content         the page's content, target of the skip link
//   .person              one person's block (article, section or li)
//   .person-name         a person's name (INColor, INFont)
//   .years               the years of a life, beside a name
//   dl.facts             labelled facts of a person: dt the label, dd the value
//   .generation          the heading of a generation (GNColor, GNFont)
//   ol.descendants       the descendancy list; each generation is a list nested in the li
//                        of its parent, indented a little and marked by a line on its left,
//                        so twenty generations still fit 360 px
//   .notes               a person's notes
//   ul.name-index        the name index: li > a + .years
//   ul.surname-list      the surname list: li > a
//   footer.site-footer   home and e-mail links, update date, credit line
// Long words and addresses wrap anywhere, images and tables never widen the page, every
// link, button and field shows a visible outline when focused, and print leaves out the
// navigation and the search and prints black on white, links as their text.
#pragma once

#include "options/HtmlOptions.h"

#include <string>
#include <string_view>

namespace rw::html {

std::string ModernStylesheet(const HtmlOptions& o);
// The stylesheet's file name for a run with the given file prefix.
std::string StylesheetFile(std::string_view prefix);

} // namespace rw::html
