// The folding of names, the split name index and the search script of the Modern pages.
#include "html/NameSearch.h"

#include "html/NameSearchScript.h"
#include "text/HtmlText.h"
#include "text/Utf8.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <utility>

namespace rw::html {

namespace {

// Letters that keep their look without a combining mark, so removing marks leaves them as
// they are, spelled as a reader searching in Latin letters would type them; and apostrophes,
// dropped so that "O'Brien" is one word. Keys are lower case: they are looked up after the
// lower-casing. The search script carries the same table.
constexpr std::pair<char16_t, std::string_view> kFoldedLetters[] = {
    {u'\u0027', ""},   {u'\u00DF', "ss"}, {u'\u00E6', "ae"}, {u'\u00F0', "d"},
    {u'\u00F8', "o"},  {u'\u00FE', "th"}, {u'\u0111', "d"},  {u'\u0127', "h"},
    {u'\u0131', "i"},  {u'\u0133', "ij"}, {u'\u0140', "l"},  {u'\u0142', "l"},
    {u'\u0153', "oe"}, {u'\u0167', "t"},  {u'\u02BC', ""},   {u'\u2019', ""},
};

const icu::Normalizer2& Normalizer(bool decompose) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* n = decompose ? icu::Normalizer2::getNFDInstance(status)
                                          : icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || n == nullptr) {
        throw std::runtime_error("The Unicode normalization data could not be loaded");
    }
    return *n;
}

icu::UnicodeString FromUtf8(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
}

std::string ToUtf8(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}

icu::UnicodeString Fold(std::string_view utf8) {
    icu::UnicodeString lower = FromUtf8(utf8);
    lower.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString decomposed = Normalizer(true).normalize(lower, status);
    icu::UnicodeString kept;
    for (std::int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        if ((U_GET_GC_MASK(c) & U_GC_M_MASK) != 0) {
            continue;
        }
        const auto* letter = std::find_if(std::begin(kFoldedLetters), std::end(kFoldedLetters),
                                          [c](const auto& l) { return l.first == c; });
        if (letter != std::end(kFoldedLetters)) {
            kept += icu::UnicodeString::fromUTF8(icu::StringPiece(
                letter->second.data(), static_cast<std::int32_t>(letter->second.size())));
        } else {
            kept.append(c);
        }
    }
    icu::UnicodeString folded = Normalizer(false).normalize(kept, status);
    if (U_FAILURE(status)) {
        throw std::runtime_error("A name could not be folded for the search");
    }
    return folded;
}

// Most names are plain ASCII: folding them is lower-casing and dropping apostrophes, the same
// result as the Unicode path gives, without its conversions.
bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string FoldAscii(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        if (c == '\'') {
            continue;
        }
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

bool AsciiWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool WordChar(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
}

// A JavaScript string literal in ASCII: every other character, the quotes, the backslash,
// control characters, U+2028/2029 and < > & as \u escapes, so the text can neither end the
// string nor a script element, whatever the page's or the server's character set.
std::string JsString(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    const icu::UnicodeString u = FromUtf8(utf8);
    std::string out = "\"";
    for (std::int32_t i = 0; i < u.length(); ++i) {
        const char16_t c = u.charAt(i);
        if (c == u'"' || c == u'\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != u'<' && c != u'>' && c != u'&') {
            out += static_cast<char>(c);
        } else {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) {
                out += kHex[(c >> shift) & 0xF];
            }
        }
    }
    return out + "\"";
}

// The key made file-safe, the same way the search script does.
std::string FileKey(std::string_view key) {
    const icu::UnicodeString u = FromUtf8(key);
    std::string out;
    for (std::int32_t i = 0; i < u.length();) {
        const UChar32 c = u.char32At(i);
        i += U16_LENGTH(c);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            std::string hex;
            for (auto v = static_cast<std::uint32_t>(c); v != 0 || hex.empty(); v >>= 4) {
                hex.insert(hex.begin(), kHex[v & 0xFU]);
            }
            out += "_" + hex + "_";
        }
    }
    return out;
}

std::string ChunkFile(std::string_view prefix, std::string_view key) {
    return std::string(prefix) + "names-" + FileKey(key) + ".js";
}

// One word of one entry, waiting for its chunk.
struct Listing {
    std::string word;
    std::size_t chars;
    std::size_t entry;
};

// The entries of each chunk key (indexes into the sorted entries, so in name order), the
// split keys and the full words.
struct Chunking {
    std::map<std::string, std::set<std::size_t>> chunks;
    std::set<std::string> split;
    std::set<std::string> full;
};

std::size_t Bytes(const std::set<std::size_t>& entries, const std::vector<std::string>& rows) {
    std::size_t bytes = 0;
    for (const std::size_t e : entries) {
        bytes += rows[e].size() + 2;
    }
    return bytes;
}

// Puts every listing in a chunk. A key whose people do not fit one chunk keeps the first of
// them (enough for the matches shown, in name order) and its words of exactly the key; its
// longer words go to the keys one character longer. Where the people of one word alone do
// not fit, the word is full: its chunk keeps only the first people, and each other word of
// their names leads to a chunk of its own, word + "~" + that word's first two characters.
Chunking ChunkListings(std::vector<Listing> listings, const std::vector<std::string>& rows,
                       const std::vector<std::vector<std::string>>& words) {
    std::map<std::string, std::vector<Listing>> pending;
    for (Listing& l : listings) {
        pending[std::string(text::CharSlice(l.word, 0, 2))].push_back(std::move(l));
    }
    Chunking result;
    // A split key's longer words go to keys that sort after it, so taking the first pending
    // key each time handles every key once.
    while (!pending.empty()) {
        auto node = pending.extract(pending.begin());
        const std::string& key = node.key();
        std::vector<Listing>& group = node.mapped();
        const std::size_t keyChars = text::CharCount(key);
        std::set<std::size_t> entries;
        std::set<std::size_t> exact;
        bool longer = false;
        for (const Listing& l : group) {
            entries.insert(l.entry);
            if (l.chars == keyChars) {
                exact.insert(l.entry);
            } else {
                longer = true;
            }
        }
        std::set<std::size_t>& chunk = result.chunks[key];
        if (Bytes(entries, rows) <= kChunkBytes) {
            chunk = std::move(entries);
            continue;
        }
        for (auto e = entries.begin(); e != entries.end() && chunk.size() <= kShownMatches; ++e) {
            chunk.insert(*e);
        }
        if (longer) {
            result.split.insert(key);
            for (Listing& l : group) {
                if (l.chars > keyChars) {
                    pending[std::string(text::CharSlice(l.word, 0, keyChars + 1))].push_back(
                        std::move(l));
                }
            }
        }
        if (Bytes(exact, rows) <= kChunkBytes) {
            chunk.insert(exact.begin(), exact.end());
            continue;
        }
        result.full.insert(key);
        for (const std::size_t e : exact) {
            for (const std::string& other : words[e]) {
                if (other != key) {
                    result.chunks[key + "~" + std::string(text::CharSlice(other, 0, 2))].insert(e);
                }
            }
        }
    }
    return result;
}

std::string JsList(const std::set<std::string>& texts) {
    std::string out = "[";
    for (const std::string& t : texts) {
        out += (out.size() > 1 ? "," : "") + JsString(t);
    }
    return out + "]";
}

std::string JsCounts(const std::map<std::string, std::size_t>& counts) {
    std::string out = "{";
    for (const auto& [key, count] : counts) {
        out += (out.size() > 1 ? "," : "") + JsString(key) + ":" + std::to_string(count);
    }
    return out + "}";
}

} // namespace

std::string FoldForSearch(std::string_view utf8) {
    return IsAscii(utf8) ? FoldAscii(utf8) : ToUtf8(Fold(utf8));
}

std::vector<std::string> SearchWords(std::string_view utf8) {
    std::vector<std::string> words;
    if (IsAscii(utf8)) {
        const std::string folded = FoldAscii(utf8);
        std::string word;
        for (const char c : folded) {
            if (AsciiWordChar(c)) {
                word += c;
            } else if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        }
        if (!word.empty()) {
            words.push_back(std::move(word));
        }
        return words;
    }
    const icu::UnicodeString folded = Fold(utf8);
    icu::UnicodeString word;
    for (std::int32_t i = 0; i <= folded.length();) {
        const UChar32 c = i < folded.length() ? folded.char32At(i) : U_SENTINEL;
        i += c == U_SENTINEL ? 1 : U16_LENGTH(c);
        if (c != U_SENTINEL && WordChar(c)) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.push_back(ToUtf8(word));
            word.remove();
        }
    }
    return words;
}

std::map<std::string, std::string> SearchIndexFiles(const std::vector<SearchEntry>& entries,
                                                    std::string_view prefix) {
    // Sorted by folded name first, so each chunk lists its people in name order, and the
    // files do not depend on the order the entries came in.
    struct Sorted {
        std::string folded;
        const SearchEntry* entry;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(entries.size());
    for (const SearchEntry& e : entries) {
        sorted.push_back({FoldForSearch(e.name), &e});
    }
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.folded, a.entry->name, a.entry->years, a.entry->page, a.entry->anchor) <
               std::tie(b.folded, b.entry->name, b.entry->years, b.entry->page, b.entry->anchor);
    });
    std::vector<std::string> rows;
    std::vector<std::vector<std::string>> entryWords;
    std::vector<Listing> listings;
    rows.reserve(sorted.size());
    entryWords.reserve(sorted.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const SearchEntry& e = *sorted[i].entry;
        rows.push_back("[" + JsString(e.name) + "," + JsString(e.years) + "," + JsString(e.page) +
                       "," + JsString(e.anchor) + "]");
        std::vector<std::string> words = SearchWords(e.name);
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        for (const std::string& w : words) {
            listings.push_back({w, text::CharCount(w), i});
        }
        entryWords.push_back(std::move(words));
    }
    const Chunking chunking = ChunkListings(std::move(listings), rows, entryWords);

    std::map<std::string, std::string> files;
    std::map<std::string, std::size_t> keys; // chunk key -> people listed
    for (const auto& [key, chunkEntries] : chunking.chunks) {
        std::string content = "rwNames(" + JsString(key) + ",[";
        for (const std::size_t e : chunkEntries) {
            content += (e == *chunkEntries.begin() ? "\n" : ",\n") + rows[e];
        }
        files[ChunkFile(prefix, key)] = content + "\n]);\n";
        keys[key] = chunkEntries.size();
    }
    files[SearchManifestFile(prefix)] = "rwNameKeys({\"split\":" + JsList(chunking.split) +
                                        ",\"full\":" + JsList(chunking.full) +
                                        ",\"keys\":" + JsCounts(keys) + "});\n";
    return files;
}

std::string SearchScriptFile(std::string_view prefix) {
    return std::string(prefix) + "search.js";
}

std::string SearchManifestFile(std::string_view prefix) {
    return std::string(prefix) + "names.js";
}

std::string SearchFormHtml(std::string_view actionPage) {
    return "<form class=\"search\" role=\"search\" action=\"" + text::EscapeHtml(actionPage) +
           "\">\n"
           "<label for=\"q\">Find a person</label>\n"
           "<input id=\"q\" name=\"q\" type=\"search\" autocomplete=\"off\" "
           "spellcheck=\"false\">\n"
           "<button type=\"submit\">Search</button>\n"
           "</form>\n"
           "<div id=\"search-results\"><div class=\"search-status\" role=\"status\"></div>"
           "</div>\n";
}

std::string SearchScript(std::string_view prefix) {
    std::string letters = "{";
    std::string letterClass;
    for (const auto& [letter, spelling] : kFoldedLetters) {
        const std::string asJs = JsString(ToUtf8(icu::UnicodeString(letter)));
        letters += (letters.size() > 1 ? "," : "") + asJs + ":" + JsString(spelling);
        letterClass += asJs.substr(1, asJs.size() - 2);
    }
    letters += "}";
    std::string script(SearchScriptTemplate());
    const std::pair<std::string_view, std::string> fills[] = {
        {"@PREFIX@", JsString(prefix)},
        {"@SHOWN@", std::to_string(kShownMatches)},
        {"@LETTERS@", letters},
        {"@LETTER_CLASS@", letterClass},
    };
    for (const auto& [mark, value] : fills) {
        for (auto at = script.find(mark); at != std::string::npos;
             at = script.find(mark, at + value.size())) {
            script.replace(at, mark.size(), value);
        }
    }
    return script;
}

} // namespace rw::html
