// The treatment of living people on the pages, and the row filters that apply it.
#include "html/PrivacyView.h"

#include <array>

namespace rw::html {

namespace {

// The fields blanked for a person shown NameOnly or less; RIN and the names are not among them.
constexpr std::array kWithheldFields = {"Titl",     "Occu",     "Refn",     "BirtDate", "BirtPlac",
                                        "AdopDate", "AdopPlac", "BapmDate", "BapmPlac", "DeatDate",
                                        "DeatPlac", "DeatAge",  "BuriDate", "BuriPlac"};

} // namespace

// Past the first test the person is living and the mode is not ShowAll, so each remaining mode
// maps to its own Shown value.
Shown ShownAs(const privacy::LivingPeople& living, LivingMode mode, std::int64_t rin) {
    if (mode == LivingMode::ShowAll || !living.IsLiving(rin)) {
        return Shown::InFull;
    }
    switch (mode) {
    case LivingMode::OmitDates:
        return Shown::WithoutDates;
    case LivingMode::NameOnly:
        return Shown::NameOnly;
    case LivingMode::AsLiving:
        return Shown::AsLiving;
    case LivingMode::LeaveOut:
        return Shown::LeftOut;
    case LivingMode::ShowAll:
        break;
    }
    return Shown::InFull;
}

// The field indexes are looked up once, when the filter is made, not for each row. living is
// captured by reference and must outlive the filter.
db::RecordSet::RowFilter IndividualsFilter(const db::RecordSet& indi,
                                           const privacy::LivingPeople& living, LivingMode mode) {
    std::array<int, kWithheldFields.size()> withheld{};
    for (std::size_t i = 0; i < withheld.size(); ++i) {
        withheld[i] = indi.FieldIndex(kWithheldFields[i]);
    }
    const int rin = indi.FieldIndex("RIN");
    const int given = indi.FieldIndex("GivenNames");
    const int surname = indi.FieldIndex("Surname");
    return [&living, mode, withheld, rin, given, surname](std::vector<db::Value>& row) {
        const Shown shown = ShownAs(living, mode, row[static_cast<std::size_t>(rin)].AsNumber());
        // Relies on the order of Shown: InFull and WithoutDates come before NameOnly and pass
        // unchanged.
        if (shown < Shown::NameOnly) {
            return;
        }
        for (const int field : withheld) {
            row[static_cast<std::size_t>(field)].AssignText("", 0);
        }
        // AsLiving keeps the surname; LeftOut clears it as well.
        if (shown == Shown::AsLiving) {
            row[static_cast<std::size_t>(given)].AssignText("Living", 6);
        } else if (shown == Shown::LeftOut) {
            row[static_cast<std::size_t>(given)].AssignText("Private", 7);
            row[static_cast<std::size_t>(surname)].AssignText("", 0);
        }
    };
}

db::RecordSet::RowFilter FamiliesFilter(const db::RecordSet& fam,
                                        const privacy::LivingPeople& living, LivingMode mode) {
    const int husband = fam.FieldIndex("Husb");
    const int wife = fam.FieldIndex("Wife");
    const int date = fam.FieldIndex("MarrDate");
    const int place = fam.FieldIndex("MarrPlac");
    return [&living, mode, husband, wife, date, place](std::vector<db::Value>& row) {
        // The marriage is kept only when both spouses are InFull. A spouse shown WithoutDates also
        // blanks it.
        if (ShownAs(living, mode, row[static_cast<std::size_t>(husband)].AsNumber()) ==
                Shown::InFull &&
            ShownAs(living, mode, row[static_cast<std::size_t>(wife)].AsNumber()) ==
                Shown::InFull) {
            return;
        }
        row[static_cast<std::size_t>(date)].AssignText("", 0);
        row[static_cast<std::size_t>(place)].AssignText("", 0);
    };
}

} // namespace rw::html
