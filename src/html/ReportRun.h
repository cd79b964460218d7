// The state of one report run: the open tree, the live options, the page writer, the
// person watching (progress, cancel, messages).
#pragma once

#include "base/Interaction.h"
#include "db/TreeDatabase.h"
#include "html/PageWriter.h"
#include "html/PrivacyView.h"
#include "options/HtmlOptions.h"
#include "privacy/LivingPeople.h"

#include <memory>
#include <string>
#include <vector>

namespace rw::html {

class ReportRun {
public:
    ReportRun(db::TreeDatabase& tree, const HtmlOptions& options, Interaction ui,
              std::string updateDate, privacy::LivingPeople living = {});
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    db::TreeDatabase& tree;
    const HtmlOptions& options;
    // Who is treated as living; options.Living says how the pages show them.
    const privacy::LivingPeople living;
    Interaction ui;
    PageWriter pages;

    // Lets pending events run and tells whether Cancel was pressed (the pump decides how
    // often it really services the window).
    bool CheckCancel();
    // Progress text "Creating " + the path of the page being written (shortened for long
    // paths where the report shows it so).
    void ShowCreating(bool shortened = true);
    // The bar of the progress window: units done of units expected, each report counting its
    // own (family group records their pages, the walks the people or rows they reach). The
    // expected number is set once, at most the units a run can have; the number done only
    // grows and stops at the expected one, and a completed run fills the bar, so the bar
    // never goes backwards or past its end.
    void ExpectProgress(std::int64_t expected);
    void AddProgress(std::int64_t units = 1);
    void FinishProgress();
    // How the pages show the person rin under the run's mode for living people.
    Shown ShownAs(std::int64_t rin) const { return html::ShownAs(living, options.Living, rin); }
    bool LeftOut(std::int64_t rin) const { return ShownAs(rin) == Shown::LeftOut; }
    // True when the dates of the current row of indi must not be written: "Omit Dates if born
    // after" withholds them, or the person is treated as living in a mode that shows no dates.
    bool DatesWithheld(const db::RecordSet& indi) const;
    // The same for gendex.txt, which never carries the dates of a person treated as living.
    bool GendexDatesWithheld(const db::RecordSet& indi) const;
    // Gives a record set of IndiTbl the filter of the run's mode for living people.
    void ShowThroughPrivacy(db::RecordSet& indi) const;

    // The person of the current row of person, written in full at page#anchor: the Modern
    // search finds them there, by their name and years as the pages show them.
    void Listed(const db::RecordSet& person, std::string page, std::string anchor);
    struct ListedPerson {
        std::int64_t rin;
        std::string name;
        std::string years; // "1850–1920", "1850–", "–1920" or ""
        std::string page;
        std::string anchor;
    };
    std::vector<ListedPerson> listed;
    // The front page of a Modern run ("" for none).
    std::string frontPage;

    // Puts IndiTbl (index RIN) on the start person, StartRIN; false when it is not in the tree.
    bool FindStartPerson();
    // A record set of individuals of its own, on index RIN, for looking up the people a
    // section links to without moving the shared walk.
    db::RecordSet& People();
    // The same for the register's working table, on index RegRIN.
    db::RecordSet& RegisterRows();

private:
    std::int64_t expected_ = 0;
    std::int64_t done_ = 0;
    std::unique_ptr<db::RecordSet> people_;
    std::unique_ptr<db::RecordSet> registerRows_;
};

} // namespace rw::html
