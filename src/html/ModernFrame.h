// The frame of a Modern page: the head (charset, viewport, the run's stylesheet and search
// script), the header with the banner and the report's links, the search form, and the footer
// with the update date, the home and e-mail links and the credit line. The report's content
// goes between them, in <main>.
#pragma once

#include "options/HtmlOptions.h"

#include <string>
#include <vector>

namespace rw::html {

struct NavLink {
    std::string href;
    std::string text;
};

struct ModernFrame {
    std::string pageTitle;   // the report's name ("Descendancy List")
    std::string bannerTitle; // the user's banner title, written as they typed it
    std::vector<NavLink> nav;
    std::string searchForm;   // the search form's markup ("" for none)
    std::string searchScript; // the search script's file ("" for none)
    std::string updateDate;   // "" for none
};

std::vector<std::string> ModernHeadLines(const HtmlOptions& o, const ModernFrame& frame);
std::vector<std::string> ModernFootLines(const HtmlOptions& o, const ModernFrame& frame);

} // namespace rw::html
