// Finding anyone by name on a Modern site with no server: a name index split into small
// script files, and the script that searches them from a form on every page.
//
// Folding. Names and queries are compared folded: lower case, accents and other combining
// marks removed, a few letters that carry no mark spelled in Latin letters (æ ae, ø o, ß ss,
// þ th, ...), apostrophes dropped, so "MÜLLER", "Müller" and "muller" are one name and
// "O'Brien" is "obrien". The words of a name are its runs of letters and digits after folding.
// SearchScript folds in the browser the same way (the same steps, the same letter table).
//
// Files, for a run with file prefix P (all in the site's folder, all ASCII):
//   P + "search.js"       SearchScript(P): loaded by every Modern page
//   P + "names.js"        the manifest:
//                         rwNameKeys({"split":[...],"full":[...],"keys":{"key":N,...}});
//   P + "names-K.js"      one chunk: rwNames("key",[["Name","Years","page","anchor"],...]);
// A person is listed in the chunk of each word of their name, under the word's first two
// characters, in name order. A key whose chunk would exceed kChunkBytes is split: its chunk
// keeps the first kShownMatches + 1 of its people (all a query of those characters alone
// shows) and those whose word is exactly the key; longer words go to the keys of their first
// three characters (then four, ...). A word too common for one chunk even alone is full: its
// chunk keeps only its first people, and each other word of their names leads to a chunk
// "word~xy" (xy: that word's first two characters), which answers two-word queries such as
// "john sm". "keys" gives every chunk with the number of people it lists, so the script
// reads the smallest chunk that answers a query.
// K is the key made file-safe: a-z and 0-9 stay, any other character is written "_" + its
// code point in lower-case hex + "_" ("жо" is "_436__43e_"), so every key has its own file.
// Chunks are loaded by script elements, so the search works from file:// as from any host.
//
// The markup the Modern pages carry (SearchFormHtml writes it):
//   <form class="search" role="search" action="NAME-INDEX-PAGE">
//     <label for="q">Find a person</label>
//     <input id="q" name="q" type="search" autocomplete="off" spellcheck="false">
//     <button type="submit">Search</button>
//   </form>
//   <div id="search-results"><div class="search-status" role="status"></div></div>
// and in the head: <script src="P search.js" defer></script>. Without script the form goes to
// the name index page (or the front page where no index is made). With script, typing fills
// the status (a polite live region: "3 people found.") and adds after it up to kShownMatches
// links:
//   <ul class="search-list"><li><a href="page#anchor">Name</a> <span class="years">Y</span></li>
// Enter moves the focus to the first result. A page opened with ?q=TEXT searches at once.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rw::html {

struct SearchEntry {
    std::string name;   // as shown, e.g. "Anna Müller"
    std::string years;  // e.g. "1850–1920"; may be empty
    std::string page;   // the page file of the person's entry
    std::string anchor; // the anchor there, without "#"; may be empty
};

// Chunks are split beyond this size, so a browser loads little for any query.
inline constexpr std::size_t kChunkBytes = std::size_t{192} * 1024;
// Matches shown for one query.
inline constexpr std::size_t kShownMatches = 50;

// utf8 folded for comparison (see above); malformed bytes become U+FFFD.
std::string FoldForSearch(std::string_view utf8);
// The folded words of utf8, in order.
std::vector<std::string> SearchWords(std::string_view utf8);

// File name -> content of the manifest and every chunk for entries. Deterministic: the same
// entries in any order give the same files.
std::map<std::string, std::string> SearchIndexFiles(const std::vector<SearchEntry>& entries,
                                                    std::string_view prefix);
// The search script of a run with the given file prefix.
std::string SearchScript(std::string_view prefix);
// The form and result area above; actionPage is the name index page (or the front page).
std::string SearchFormHtml(std::string_view actionPage);

std::string SearchScriptFile(std::string_view prefix);
std::string SearchManifestFile(std::string_view prefix);

} // namespace rw::html
