// The markup of the descendants register, in the run's page style. The pages say what comes —
// the links to the generations, a generation, a person's entry, their sentences, the list of
// their children — and the markup writes it: Classic in the name fonts with centred headings,
// Modern as sections with headings, paragraphs and ordered lists of children.
#pragma once

#include "options/HtmlOptions.h"

#include <memory>
#include <string>
#include <vector>

namespace rw::html {

class RegisterMarkup {
public:
    using Lines = std::vector<std::string>;
    virtual ~RegisterMarkup() = default;

    // The links to the sections of the generations: pages[i] is the page of generation i + 1.
    virtual std::string GenerationLinks(const std::vector<std::string>& pages) = 0;
    // The heading of generation g ("First Generation"); EndGeneration ends its section.
    virtual Lines BeginGeneration(long g, const std::string& title) = 0;
    virtual std::string EndGeneration() = 0;
    // The links to the next and previous generation's pages ("" where there is none).
    virtual Lines PageLinks(const std::string& next, const std::string& previous) = 0;

    // A person's entry under their number and name (page text); EndPerson ends it.
    virtual Lines BeginPerson(const std::string& seqNo, const std::string& name) = 0;
    // The entry of a person left out: "Private", no number and nothing to link to.
    virtual Lines BeginPrivate() = 0;
    virtual std::string EndPerson() = 0;

    // Sentences, each part a sentence or "" (page text): the person's own parents, birth and
    // death; a marriage and the spouse's sentences; a child's birth and death; a child's
    // marriage and the spouse's sentences.
    virtual Lines PersonSentences(const Lines& parts) = 0;
    virtual Lines MarriageSentences(const Lines& parts) = 0;
    virtual Lines ChildSentences(const Lines& parts) = 0;
    virtual Lines ChildMarriageSentences(const Lines& parts) = 0;

    // "They had the following children:" and their list; EndChildren ends the list.
    virtual Lines BeginChildren(const std::string& words) = 0;
    virtual std::string EndChildren() = 0;
    // The whole item of a child left out.
    virtual std::string PrivateChild() = 0;
    // A child's item: sex (as stored, escaped), number ("" when the child has none) and name.
    // href: the child's entry, or ""; anchored: the item is where a child without an entry is
    // written in full, which later items link to. EndChild ends the item.
    virtual std::string BeginChild(const std::string& sex, const std::string& seqNo,
                                   const std::string& name, const std::string& href,
                                   bool anchored) = 0;
    virtual std::string EndChild() = 0;
    // The whole item of a child written in full before: href is that place, or "" for none.
    virtual std::string ChildAgain(const std::string& sex, const std::string& seqNo,
                                   const std::string& name, const std::string& href) = 0;
};

std::unique_ptr<RegisterMarkup> MakeRegisterMarkup(const HtmlOptions& options);

} // namespace rw::html
