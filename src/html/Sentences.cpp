// Sentences about an individual, built from the trimmed fields of its row. Every value from
// the GEDCOM file is escaped on its way into the sentence.
#include "html/Sentences.h"

#include "db/Individuals.h"
#include "html/SentenceMarkup.h"
#include "text/Dates.h"
#include "text/HtmlText.h"
#include "text/TextProcs.h"
#include "text/Utf8.h"

namespace rw::html {

// A text value is trimmed, then escaped. Any other value is converted by AsText and escaped
// without trimming.
std::string PageText(const db::RecordSet& rs, std::string_view field) {
    const db::Value& v = rs.FieldRef(field);
    const std::string* s = v.TextPtr();
    return s != nullptr ? text::EscapeHtml(text::TrimBlanks(*s)) : text::EscapeHtml(v.AsText());
}

std::string PageName(const db::RecordSet& indi) {
    return text::EscapeHtml(db::IndiName(indi));
}

namespace {

bool IsMale(const db::RecordSet& indi) {
    return text::TrimBlanks(indi.Text("Sex")) == "M";
}

bool Withheld(ReportRun& run, const db::RecordSet& indi) {
    return run.DatesWithheld(indi);
}

} // namespace

// ChildTbl and FamTbl are left on the indexes chosen here. IndiTbl moves to each parent and then
// back to its bookmark and index, so callers find the same person current afterwards.
void Sentences::ParInfo() {
    db::RecordSet& indi = *run_.tree.IndiTbl;
    std::string name = PageText(indi, "GivenNames");
    if (const std::string title = PageText(indi, "Titl"); !title.empty()) {
        name += ", " + title;
    }
    // The verb is "was" when any death or burial field is filled, and "is" otherwise.
    const bool gone = !PageText(indi, "DeatDate").empty() || !PageText(indi, "DeatPlac").empty() ||
                      !PageText(indi, "BuriDate").empty() || !PageText(indi, "BuriPlac").empty();
    const std::string verb = gone ? " was " : " is ";
    const bool male = IsMale(indi);
    NoParentInfo = false;

    db::RecordSet& child = *run_.tree.ChildTbl;
    db::RecordSet& fam = *run_.tree.FamTbl;
    child.SelectIndex("ChildRIN");
    // The first ChildTbl row for the person gives the family (MRIN) whose Husb and Wife are taken
    // as the parents.
    child.Seek("=", {indi.Number("RIN")});
    bool found = !child.NoMatch();
    if (found) {
        fam.SelectIndex("MRIN");
        fam.Seek("=", {child.Number("MRIN")});
        found = !fam.NoMatch();
    }
    // With no child row, or no family row for its MRIN, NoParentInfo is set. BirtInfo then names
    // the person instead of using "He" or "She".
    if (!found) {
        NoParentInfo = true;
        ParentInformation = "The parents of " + name + " are unknown. ";
        return;
    }
    const std::int64_t husb = fam.Number("Husb");
    const std::int64_t wife = fam.Number("Wife");
    const db::Bookmark self = indi.GetBookmark();
    const std::string index = indi.CurrentIndex();
    // Returns false when rin is not in the tree. A left-out parent still counts as found but is
    // written as "Private".
    auto parentText = [&](std::int64_t rin, std::string& out) {
        if (!db::FindIndividual(indi, rin)) {
            return false;
        }
        if (run_.LeftOut(rin)) {
            out = "Private"; // no name and no link: the person is on no page
            return true;
        }
        out = PageName(indi);
        // A link only to an entry the register writes: a descendant with children. Their
        // entry is in the section of their generation: page 1, or with a page for each
        // generation the page of that generation (an anchor of this page needs no page name).
        db::RecordSet& regi = run_.RegisterRows();
        regi.Seek("=", {rin});
        if (!regi.NoMatch() && regi.YesNo("Children")) {
            const std::string page =
                run_.options.NewPage ? run_.pages.PageName(static_cast<long>(regi.Number("Gen")))
                                     : std::string();
            out = SentenceMarkupFor(run_.options).Link(page + "#" + regi.Text("SeqNo"), out);
        }
        return true;
    };
    std::string father;
    std::string mother;
    const bool hasFather = parentText(husb, father);
    const bool hasMother = parentText(wife, mother);
    indi.GotoBookmark(self);
    // An empty index name means none was selected, so there is nothing to restore.
    if (!index.empty()) {
        indi.SelectIndex(index);
    }

    ParentInformation = name + verb + "the " + (male ? "son of " : "daughter of ");
    // With the father found and the mother left out, the text is "<name> was the son of John and
    // Private. ".
    if (hasFather && hasMother) {
        ParentInformation += father + " and " + mother + ". ";
    } else if (hasFather || hasMother) {
        ParentInformation += (hasFather ? father : mother) + ". ";
    } else {
        // When the family exists but neither parent is in the tree, no sentence is written and
        // NoParentInfo stays false, so BirtInfo still says "He" or "She".
        ParentInformation.clear();
    }
}

void Sentences::BirtInfo() {
    const db::RecordSet& indi = *run_.tree.IndiTbl;
    const std::string subject =
        NoParentInfo ? PageText(indi, "GivenNames") : (IsMale(indi) ? "He" : "She");
    const std::string date = PageText(indi, "BirtDate");
    const std::string place = PageText(indi, "BirtPlac");
    const std::string bapmDate = PageText(indi, "BapmDate");
    const std::string bapmPlace = PageText(indi, "BapmPlac");
    NoBirthInfo = false;
    NoBaptismInfo = false;
    std::string s;
    if (!date.empty()) {
        s = subject + " was born " + date + (place.empty() ? "" : " at " + place);
    } else if (!place.empty()) {
        s = subject + " was born at " + place;
    } else {
        NoBirthInfo = true;
    }
    if (!bapmDate.empty()) {
        // With birth date "1850", no birth place and christening "1850" at "Leeds", the result is
        // "He was born 1850 and was christened 1850 at Leeds. ".
        s = NoBirthInfo ? subject + " was christened " + bapmDate
                        : s + " and was christened " + bapmDate;
        s += bapmPlace.empty() ? ". " : " at " + bapmPlace + ". ";
    } else if (!bapmPlace.empty()) {
        s += " at " + bapmPlace + ". ";
    } else {
        NoBaptismInfo = true;
        if (!NoBirthInfo) {
            s += ". ";
        }
    }
    // The sentence is built and then dropped when dates are withheld. NoBirthInfo and
    // NoBaptismInfo still report the fields, not what was written.
    BirthInformation = Withheld(run_, indi) ? std::string() : s;
}

void Sentences::DeatInfo() {
    const db::RecordSet& indi = *run_.tree.IndiTbl;
    const std::string subject = IsMale(indi) ? "He" : "She";
    const std::string date = PageText(indi, "DeatDate");
    const std::string age = PageText(indi, "DeatAge");
    const std::string place = PageText(indi, "DeatPlac");
    const std::string buriDate = PageText(indi, "BuriDate");
    const std::string buriPlace = PageText(indi, "BuriPlac");
    NoDeathInfo = false;
    NoBurialInfo = false;
    std::string clause;
    if (!date.empty()) {
        // "DECEASED" or "DEAD" in the date field means a death with no date. Age and place are
        // appended in that order, each only when filled.
        clause = date == "DECEASED" || date == "DEAD" ? " died, date unknown" : " died " + date;
        clause += age.empty() ? "" : " aged " + age;
        clause += place.empty() ? "" : " at " + place;
    } else if (!age.empty()) {
        clause = " died aged " + age + (place.empty() ? "" : " at " + place);
    } else if (!place.empty()) {
        clause = " died at " + place;
    } else {
        NoDeathInfo = true;
    }
    std::string s;
    // The clause is empty only when there is no death date, age or place, which is the NoDeathInfo
    // case.
    if (!text::TrimBlanks(clause).empty()) {
        s = subject + clause;
    }
    if (!buriDate.empty()) {
        s = NoDeathInfo ? subject + " was buried " + buriDate : s + " and was buried " + buriDate;
        s += buriPlace.empty() ? ". " : " at " + buriPlace + ". ";
    } else if (!buriPlace.empty()) {
        s += " and was buried at " + buriPlace + ". ";
    } else {
        NoBurialInfo = true;
        if (!NoDeathInfo) {
            s += ". ";
        }
    }
    // As for birth: withheld dates empty the text, while NoDeathInfo and NoBurialInfo keep what
    // the fields hold.
    DeathInformation = Withheld(run_, indi) ? std::string() : s;
}

// IndiTbl moves to the spouse named by the current RegiTbl row. BirtInfo, DeatInfo and ParInfo
// then describe the spouse, not the person. The row and index are restored at the end.
void Sentences::MarrInfo(bool doDetail) {
    db::RecordSet& indi = *run_.tree.IndiTbl;
    const db::RecordSet& regi = *run_.tree.RegiTbl;
    MarriageInformation.clear();
    const std::string given = PageText(indi, "GivenNames");
    const bool male = IsMale(indi);
    const db::Bookmark self = indi.GetBookmark();
    const std::string index = indi.CurrentIndex();

    // NoSpouse is set when the Spouse RIN is not in the tree; the sentence then reads "his spouse"
    // or "her spouse".
    NoSpouse = !db::FindIndividual(indi, regi.Number("Spouse"));
    const bool spouseLeftOut = !NoSpouse && run_.LeftOut(regi.Number("Spouse"));
    const std::string spouse = NoSpouse ? (male ? "his spouse" : "her spouse") : PageName(indi);
    // Marr 1 is the first marriage. Later ones start with the style's MarriageLead: in Classic
    // "<BR>" under a child and "<P>" otherwise, in Modern nothing.
    std::string s = regi.Number("Marr") == 1
                        ? given + " married " + spouse
                        : SentenceMarkupFor(run_.options).MarriageLead(doDetail) + given +
                              " also married " + spouse;
    const std::string date = PageText(regi, "MarrDate");
    const std::string place = PageText(regi, "MarrPlac");
    // IndiTbl is on the spouse here, so it is the spouse's withheld dates that hide the marriage
    // date and place.
    if (!NoSpouse && Withheld(run_, indi)) {
        s += ". ";
    } else {
        s += " ";
        if (!date.empty()) {
            s += date + (place.empty() ? ". " : " at " + place + ". ");
        } else if (!place.empty()) {
            s += " at " + place + ". ";
        } else if (NoSpouse) {
            s.clear();
        } else {
            s += ". ";
        }
    }
    if (text::TrimBlanks(regi.Text("Div")) == "Y") {
        s += "The marriage ended in divorce.";
    }
    MarriageInformation = s;
    // A missing or left-out spouse gets no birth, death or parent text. This keeps the previous
    // marriage's sentences from being reused.
    if (!NoSpouse && !spouseLeftOut) {
        BirtInfo();
        DeatInfo();
        ParInfo();
    } else {
        BirthInformation.clear();
        DeathInformation.clear();
        ParentInformation.clear();
    }
    indi.GotoBookmark(self);
    if (!index.empty()) {
        indi.SelectIndex(index);
    }
}

void FamRecDatePlace(ReportRun& run, const db::RecordSet& indi, std::string_view event,
                     std::string_view date, std::string_view place) {
    if (Withheld(run, indi)) {
        return;
    }
    const std::string d = text::EscapeHtml(text::TrimBlanks(date));
    const std::string p = text::EscapeHtml(text::TrimBlanks(place));
    const SentenceMarkup& markup = SentenceMarkupFor(run.options);
    // Date " 1850 " and place "York" give Fact(event, "1850, York"). A date alone gives
    // Fact(event, "1850").
    if (!d.empty() && !p.empty()) {
        run.pages.WriteHTMLLine(markup.Fact(event, d + ", " + p));
    } else if (!d.empty() || !p.empty()) {
        run.pages.WriteHTMLLine(markup.Fact(event, d + p));
    }
}

} // namespace rw::html
