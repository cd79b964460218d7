// Name values split into given names, surname (in capitals) and title.
#include "gedcom/NameParts.h"

#include <gtest/gtest.h>

using rw::gedcom::SplitName;
using rw::gedcom::UpperCase;

namespace {

// The title is only the text after the last comma ("the Elder, Sir" gives "Sir"). Without slashes,
// the whole value is given names. With no closing slash, everything after the opening one is the
// surname. Blanks around the surname are dropped and an empty value gives three empty parts.
TEST(SplitName, GivenNamesSurnameAndTitle) {
    const struct {
        const char* name;
        const char* given;
        const char* surname;
        const char* title;
    } cases[] = {
        {"John /Smith/", "John ", "SMITH", ""},
        {"John Henry /van Dyke/, Jr.", "John Henry ", "VAN DYKE", "Jr."},
        {"Vincent /Ferreira/ Jr", "Vincent ", "FERREIRA", "Jr"}, // a suffix without a comma
        {"/Kamanawa/ II", "", "KAMANAWA", "II"},
        {"John Smith", "John Smith", "", ""},
        {"John /Smith/ the Elder, Sir", "John ", "SMITH", "Sir"},
        {"John / Smith /", "John ", "SMITH", ""},
        {"John /Smith", "John ", "SMITH", ""}, // no closing slash: the rest is the surname
        {"John /  Smith  ", "John ", "SMITH", ""},
        {"Anne-Marie /Müller/", "Anne-Marie ", "MÜLLER", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        const auto parts = SplitName(c.name);
        EXPECT_EQ(parts.GivenNames, c.given) << c.name;
        EXPECT_EQ(parts.Surname, c.surname) << c.name;
        EXPECT_EQ(parts.Titl, c.title) << c.name;
    }
}

// This is full Unicode upper-casing, not byte-wise: ß becomes the two letters SS, so the result
// can be longer than the input, and the digraph ǆ maps to its single capital form.
TEST(UpperCase, FullUnicodeCaseMapping) {
    EXPECT_EQ(UpperCase("van dyke"), "VAN DYKE");
    EXPECT_EQ(UpperCase("Øster-Ærø"), "ØSTER-ÆRØ");
    EXPECT_EQ(UpperCase("Straße"), "STRASSE");
    EXPECT_EQ(UpperCase("ǆuro ijssel"), "ǄURO IJSSEL");
}

} // namespace
