// Table, field and index definitions of the family tree database. The names are part of the
// stored format: every subsystem reads and writes by them.
#include "db/Schema.h"

namespace rw::db {

namespace {
constexpr FieldType L = FieldType::Long;
constexpr FieldType I = FieldType::Integer;
constexpr FieldType B = FieldType::YesNo;
constexpr FieldType T = FieldType::Text;
constexpr FieldType M = FieldType::Memo;
} // namespace

const TableDef& IndiTblDef() {
    static const TableDef def{"IndiTbl",
                              {{"RIN", L},
                               {"SeqNo", L},
                               {"GivenNames", T},
                               {"Surname", T},
                               {"Titl", T},
                               {"Occu", T},
                               {"Refn", T},
                               {"Sex", T, 1},
                               {"BirtDate", T},
                               {"BirtPlac", T},
                               {"AdopDate", T},
                               {"AdopPlac", T},
                               {"BapmDate", T},
                               {"BapmPlac", T},
                               {"DeatDate", T},
                               {"DeatPlac", T},
                               {"DeatAge", T},
                               {"BuriDate", T},
                               {"BuriPlac", T}},
                              {{"RIN", {"RIN"}, true, true}, {"Name", {"Surname", "GivenNames"}}}};
    return def;
}

const TableDef& ChildTblDef() {
    static const TableDef def{
        "ChildTbl", {{"MRIN", L}, {"RIN", L}}, {{"ChildMRIN", {"MRIN"}}, {"ChildRIN", {"RIN"}}}};
    return def;
}

const TableDef& FamTblDef() {
    static const TableDef def{
        "FamTbl",
        {{"MRIN", L},
         {"Husb", L},
         {"Wife", L},
         {"MarrNo", I},
         {"MarrDate", T},
         {"MarrPlac", T},
         {"Div", T, 1}},
        {{"MRIN", {"MRIN"}}, {"HRIN", {"Husb", "MarrNo"}}, {"WRIN", {"Wife", "MarrNo"}}}};
    return def;
}

const TableDef& NotesTblDef() {
    static const TableDef def{"NotesTbl", {{"RIN", L}, {"Notes", M}}, {{"Notes", {"RIN"}}}};
    return def;
}

// Gen, Marr and SeqNo are 32-bit so that a register of more than 32,767 people or
// generations does not fail; the table is rebuilt on every run, so no stored tree relies
// on a narrower type.
const TableDef& RegiTblDef() {
    static const TableDef def{"RegiTbl",
                              {{"Gen", L},
                               {"RIN", L},
                               {"Spouse", L},
                               {"Marr", L},
                               {"MarrDate", T},
                               {"MarrPlac", T},
                               {"Div", T, 1},
                               {"SeqNo", L},
                               {"MRIN", L},
                               {"Children", B}},
                              {{"Gen", {"Gen"}}, {"SeqNo", {"SeqNo"}}, {"RegRIN", {"RIN"}}}};
    return def;
}

const TableDef& StatsTblDef() {
    static const TableDef def{"StatsTbl", {{"DbName", T}, {"IndiCnt", L}, {"MarrCnt", L}}, {}};
    return def;
}

const TableDef& AhnenTblDef() {
    static const TableDef def{
        "AhnenTbl", {{"SeqNo", L}, {"RIN", L}, {"Family", L}}, {{"Seqno", {"SeqNo"}, true, true}}};
    return def;
}

const TableDef& IndiXRefDef() {
    static const TableDef def{"IndiXRef", {{"Indi", L}, {"RIN", L}}, {{"IndiXRef", {"Indi"}}}};
    return def;
}

const TableDef& FamXRefDef() {
    static const TableDef def{"FamXRef", {{"Fam", L}, {"MRIN", L}}, {{"FamXRef", {"Fam"}}}};
    return def;
}

const TableDef& ImportLogDef() {
    static const TableDef def{"ImportLog",
                              {{"FileName", T},
                               {"FileSize", T}, // digits: a file may pass 2 GB
                               {"Hash", T, 16},
                               {"ImportDate", T},
                               {"Individuals", L},
                               {"Families", L}},
                              {{"Hash", {"Hash"}}}};
    return def;
}

const TableDef& SettingsDef() {
    static const TableDef def{"Settings",
                              {{"Name", T, 64}, {"Value", FieldType::Memo}},
                              {{"SettingName", {"Name"}, true, true}}};
    return def;
}

// What decides whether a person is published as living, beyond the dates of IndiTbl: a death
// or burial the file gave with nothing IndiTbl keeps ("1 DEAT Y"), the file's restriction
// (RESN confidential or privacy), and the user's mark ("deceased" or "private"). Only people
// with one of them have a row.
const TableDef& PersonMarksDef() {
    static const TableDef def{"PersonMarks",
                              {{"RIN", L}, {"Died", B}, {"Resn", T, 16}, {"Mark", T, 16}},
                              {{"MarkRIN", {"RIN"}, true, true}}};
    return def;
}

std::vector<const TableDef*> StoreTables() {
    return {&IndiTblDef(), &ChildTblDef(),  &FamTblDef(),   &NotesTblDef(),
            &RegiTblDef(), &StatsTblDef(),  &AhnenTblDef(), &IndiXRefDef(),
            &FamXRefDef(), &ImportLogDef(), &SettingsDef(), &PersonMarksDef()};
}

} // namespace rw::db
