// gen_gedcom: writes a deterministic, realistic GEDCOM tree of N people for the import
// benchmarks. Founders marry, have children and their children marry in turn, generation after
// generation; spouses marry in from outside. Names carry titles, the five events have dates and
// places, notes run on over CONT lines, some people marry more than once, some divorce.
// The same N always gives the same file, byte for byte.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

// splitmix64: small, fast and the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Adds a fixed step to the state and mixes the sum with shifts and multiplies. The state alone
    // decides the rest of the sequence.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Reduces a draw modulo n, giving a value from 0 to n - 1; n must be positive.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // True for draws 0 to percent - 1. For example, Chance(80) is true for 80 of the 100 possible
    // values.
    bool Chance(int percent) { return Below(100) < percent; }
    // N is deduced from the array's own size, so a list can grow without any count being changed.
    template <std::size_t N> const char* Pick(const char* const (&list)[N]) {
        return list[Below(static_cast<int>(N))];
    }

private:
    std::uint64_t state_;
};

const char* const kSurnames[] = {
    "Smith",        "Müller",  "García",      "Johnson",      "Østergaard", "Nguyễn",
    "Brown",        "Dvořák",  "O'Brien",     "van der Berg", "Kowalski",   "Dupont",
    "Rossi",        "Tanaka",  "Łukasiewicz", "Fernández",    "Schmidt",    "Jensen",
    "Novák",        "Lefèvre", "MacDonald",   "Andersson",    "Keller",     "Wagner",
    "Moreau",       "Costa",   "Horváth",     "Petrović",     "Björk",      "Nowak",
    "Weber",        "Fischer", "Lambert",     "Ricci",        "de la Cruz", "Walsh",
    "Hughes",       "Baker",   "Evans",       "Young",        "Ward",       "Kelly",
    "Schäfer",      "Ibáñez",  "Sørensen",    "Virtanen",     "Kovač",      "Yılmaz",
    "Papadopoulos", "Haas",    "Becker",      "Hoffmann",     "Zimmermann", "Krüger",
    "Lange",        "Vogel"};
const char* const kMale[] = {"John",   "William", "James",   "Johann",   "Pierre",  "José",
                             "Jan",    "Lars",    "Hans",    "Karl",     "Thomas",  "Henry",
                             "George", "Louis",   "Antonio", "François", "Mikael",  "Søren",
                             "Jiří",   "Łukasz",  "Andrés",  "Matteo",   "Patrick", "Émile"};
const char* const kFemale[] = {
    "Mary",  "Anna",      "Elizabeth", "Maria",   "Margaret", "Catherine", "Sarah", "Johanna",
    "Marie", "Ingrid",    "Sofia",     "Agnès",   "Zofia",    "Hélène",    "Lucía", "Greta",
    "Emma",  "Charlotte", "Birgit",    "Eleanor", "Louise",   "Dorothea",  "Åsa",   "Renée"};
// Three of the twelve entries are empty, so a quarter of people get no middle name.
const char* const kMiddle[] = {"",          "",       "",       "Henry",     "Marie", "Anne",
                               "Friedrich", "Joseph", "Louise", "Elisabeth", "Paul",  "Rose"};
const char* const kSuffixes[] = {"Jr.", "Sr.", "III", "Esq.", "Dr."};
const char* const kTitles[] = {"Sir",   "Dr.",   "Rev.",
                               "Count", "Baron", "Lady",
                               "Capt.", "Prof.", "Duchess of Lorraine and Bar",
                               "Hon.",  "Col.",  "Vicomte de la Roche-Guyon"};
const char* const kOccupations[] = {
    "Farmer",        "Miller",   "Blacksmith", "Weaver",    "Teacher",
    "Carpenter",     "Merchant", "Sailor",     "Baker",     "Shoemaker",
    "Labourer",      "Clerk",    "Physician",  "Innkeeper", "Soldier",
    "Parish priest", "Tailor",   "Fisherman",  "Cooper",    "Stonemason and bricklayer"};
const char* const kPlaces[] = {"Boston, Suffolk, Massachusetts, USA",
                               "Zürich, Zürich, Switzerland",
                               "Lyon, Rhône, France",
                               "Kraków, Małopolskie, Poland",
                               "Bergen, Hordaland, Norway",
                               "Cork, County Cork, Ireland",
                               "Sevilla, Andalucía, Spain",
                               "München, Bayern, Germany",
                               "Göteborg, Västra Götaland, Sweden",
                               "Brno, Jihomoravský kraj, Czech Republic",
                               "Napoli, Campania, Italy",
                               "Århus, Midtjylland, Denmark",
                               "Leeds, Yorkshire, England",
                               "Québec, Québec, Canada",
                               "Porto, Porto, Portugal",
                               "Debrecen, Hajdú-Bihar, Hungary",
                               "Turku, Varsinais-Suomi, Finland",
                               "Hà Nội, Vietnam",
                               "Springfield, Sangamon, Illinois, USA",
                               "Dunedin, Otago, New Zealand"};
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kNoteWords[] = {
    "emigrated", "with",   "his",      "her",      "family",  "in",      "the",   "spring", "of",
    "settled",   "near",   "river",    "mill",     "church",  "records", "show",  "that",   "a",
    "letter",    "from",   "brother",  "mentions", "farm",    "sold",    "after", "war",    "years",
    "village",   "parish", "register", "baptised", "witness", "uncle",   "later", "moved"};

// famc 0 means no parent family, as for founders and married-in spouses. fams holds up to three
// marriages, the most Grow ever gives one person. born is a year, and surname indexes kSurnames.
struct Person {
    std::int32_t famc = 0;
    std::int32_t fams[3] = {0, 0, 0};
    std::uint8_t famsCount = 0;
    bool male = false;
    bool marriedIn = false;
    std::int16_t born = 0;
    std::uint16_t surname = 0;
};

// The children have consecutive ids starting at firstChild, because Grow adds all of a family's
// children in one unbroken run.
struct Family {
    std::int32_t husb = 0;
    std::int32_t wife = 0;
    std::int32_t firstChild = 0;
    std::int32_t children = 0;
};

class Writer {
public:
    // Output is gathered in memory and written in large pieces rather than a line at a time.
    explicit Writer(std::FILE* out) : out_(out) { buffer_.reserve(1 << 20); }
    // Writes the last, partly filled buffer when the Writer goes out of scope.
    ~Writer() { Flush(); }
    Writer& operator<<(const char* s) {
        buffer_ += s;
        return *this;
    }
    Writer& operator<<(const std::string& s) {
        buffer_ += s;
        return *this;
    }
    Writer& operator<<(long n) {
        buffer_ += std::to_string(n);
        return *this;
    }
    void EndLine() {
        buffer_ += '\n';
        ++lines_;
        // Flushes only at the end of a line, once more than 1 MiB has built up.
        if (buffer_.size() > (1 << 20)) {
            Flush();
        }
    }
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
        buffer_.clear();
    }
    long Lines() const { return lines_; }

private:
    std::FILE* out_;
    std::string buffer_;
    long lines_ = 0;
};

std::string Date(Random& rng, int year) {
    // kind runs from 0 to 19. ABT, BEF with a day, BET and a bare year each take 1 of the 20
    // values, and a full date takes the other 16. Days stop at 28, which fits every month.
    const int kind = rng.Below(20);
    const std::string y = std::to_string(year);
    if (kind == 0) {
        return "ABT " + y;
    }
    if (kind == 1) {
        return "BEF " + std::to_string(rng.Below(28) + 1) + " " + rng.Pick(kMonths) + " " + y;
    }
    if (kind == 2) {
        // For example, year 1820 with a draw of 2 gives "BET 1820 AND 1823".
        return "BET " + y + " AND " + std::to_string(year + 1 + rng.Below(5));
    }
    if (kind == 3) {
        return y;
    }
    return std::to_string(rng.Below(28) + 1) + " " + rng.Pick(kMonths) + " " + y;
}

struct Tree {
    std::vector<Person> people{1}; // index 0 unused: cross-references count from 1
    std::vector<Family> families{1};
};

// Grows the tree breadth first: each person born into it marries (sometimes more than once) a
// spouse from outside, and each marriage has children who come up in turn.
Tree Grow(std::int32_t count, Random& rng) {
    Tree t;
    t.people.reserve(static_cast<std::size_t>(count) + 1);
    // Appends a person and returns that person's id, which is the new last index.
    const auto add = [&](bool male, int born, std::uint16_t surname, std::int32_t famc) {
        Person p;
        p.male = male;
        p.born = static_cast<std::int16_t>(born);
        p.surname = surname;
        p.famc = famc;
        t.people.push_back(p);
        return static_cast<std::int32_t>(t.people.size() - 1);
    };
    const auto surnames = static_cast<int>(std::size(kSurnames));
    // cursor visits people in the order they were added, so each is handled once and the tree
    // grows breadth first.
    std::size_t cursor = 1;
    // The loop ends when people.size() reaches count + 1, which is exactly count people besides
    // the unused slot 0.
    while (static_cast<std::int32_t>(t.people.size()) <= count) {
        // A founder is born between 1500 and 1539, with a random surname and no parent family.
        if (cursor >= t.people.size()) { // a new founder when every line has ended
            add(rng.Chance(50), 1500 + rng.Below(40),
                static_cast<std::uint16_t>(rng.Below(surnames)), 0);
        }
        const std::int32_t id = static_cast<std::int32_t>(cursor++);
        // Married-in spouses never start marriages of their own, and 20% of the others stay
        // unmarried, which ends their line.
        if (t.people[id].marriedIn || !rng.Chance(80)) {
            continue;
        }
        // A person marries once 85% of the time, twice 12% of the time (80% of the remaining 15%),
        // and three times 3% of the time.
        const int marriages = rng.Chance(85) ? 1 : (rng.Chance(80) ? 2 : 3);
        for (int m = 0; m < marriages; ++m) {
            if (static_cast<std::int32_t>(t.people.size()) > count) {
                break;
            }
            const Person self = t.people[id];
            // The spouse is of the other sex and is born within three years either way of this
            // person.
            const std::int32_t spouse = add(!self.male, self.born - 3 + rng.Below(7),
                                            static_cast<std::uint16_t>(rng.Below(surnames)), 0);
            t.people[spouse].marriedIn = true;
            Family fam;
            fam.husb = self.male ? id : spouse;
            fam.wife = self.male ? spouse : id;
            t.families.push_back(fam);
            const auto f = static_cast<std::int32_t>(t.families.size() - 1);
            for (const std::int32_t p : {id, spouse}) {
                Person& q = t.people[p];
                q.fams[q.famsCount++] = f;
            }
            // The smaller of a draw from 0 to 5 and a draw from 1 to 6, so 0 to 5 children, with
            // small families more likely.
            const int kids = std::min(rng.Below(6), rng.Below(6) + 1);
            const auto father = t.people[fam.husb].surname;
            const int motherBorn = t.people[fam.wife].born;
            // firstChild is set even when no child follows. In that case children stays 0 and the
            // value is never used.
            t.families[f].firstChild = static_cast<std::int32_t>(t.people.size());
            // Stops at count people, so the last family can end up with fewer children than were
            // drawn.
            for (int k = 0; k < kids && static_cast<std::int32_t>(t.people.size()) <= count; ++k) {
                // Children take the father's surname. They are born two years apart, plus 0 to 2
                // years, starting 20 years after the mother's birth.
                add(rng.Chance(50), motherBorn + 20 + 2 * k + rng.Below(3), father, f);
                ++t.families[f].children;
            }
        }
    }
    return t;
}

void WriteEvent(Writer& w, Random& rng, const char* tag, int year) {
    w << "1 " << tag;
    w.EndLine();
    w << "2 DATE " << Date(rng, year);
    w.EndLine();
    w << "2 PLAC " << rng.Pick(kPlaces);
    w.EndLine();
}

// Draws from rng in a fixed order. Adding, removing or moving any draw changes every later byte of
// the output.
void WritePerson(Writer& w, Random& rng, const Tree& t, std::int32_t id) {
    const Person& p = t.people[id];
    w << "0 @I" << static_cast<long>(id) << "@ INDI";
    w.EndLine();
    std::string middle = rng.Pick(kMiddle);
    w << "1 NAME " << (p.male ? rng.Pick(kMale) : rng.Pick(kFemale))
      << (middle.empty() ? "" : " " + middle) << " /" << kSurnames[p.surname] << "/";
    // 8% of names get a suffix after a comma.
    if (rng.Chance(8)) {
        w << ", " << rng.Pick(kSuffixes);
    }
    w.EndLine();
    w << "1 SEX " << (p.male ? "M" : "F");
    w.EndLine();
    if (rng.Chance(5)) {
        w << "1 TITL " << rng.Pick(kTitles);
        w.EndLine();
    }
    if (rng.Chance(60)) {
        w << "1 OCCU " << rng.Pick(kOccupations);
        w.EndLine();
    }
    if (rng.Chance(20)) {
        w << "1 REFN R-" << static_cast<long>(id);
        w.EndLine();
    }
    if (rng.Chance(95)) {
        WriteEvent(w, rng, "BIRT", p.born);
    }
    if (rng.Chance(50)) {
        WriteEvent(w, rng, "BAPM", p.born);
    }
    // 70% of people die, aged 1 to 90, with an AGE line after the death's date and place. Half of
    // those also get a burial in the same year.
    if (rng.Chance(70)) {
        const int age = 1 + rng.Below(90);
        WriteEvent(w, rng, "DEAT", p.born + age);
        w << "2 AGE " << static_cast<long>(age);
        w.EndLine();
        if (rng.Chance(50)) {
            WriteEvent(w, rng, "BURI", p.born + age);
        }
    }
    // 30% of people get a note of 1 to 4 lines, each of 6 to 13 words. The first line is the NOTE
    // itself and the rest are level-2 CONT lines.
    if (rng.Chance(30)) {
        const int pieces = 1 + rng.Below(4);
        for (int i = 0; i < pieces; ++i) {
            w << (i == 0 ? "1 NOTE" : "2 CONT");
            for (int k = 0, n = 6 + rng.Below(8); k < n; ++k) {
                w << " " << rng.Pick(kNoteWords);
            }
            w.EndLine();
        }
    }
    // Founders and married-in spouses have no FAMC line.
    if (p.famc != 0) {
        w << "1 FAMC @F" << static_cast<long>(p.famc) << "@";
        w.EndLine();
    }
    for (int i = 0; i < p.famsCount; ++i) {
        w << "1 FAMS @F" << static_cast<long>(p.fams[i]) << "@";
        w.EndLine();
    }
}

void WriteFamily(Writer& w, Random& rng, const Tree& t, std::int32_t id) {
    const Family& f = t.families[id];
    w << "0 @F" << static_cast<long>(id) << "@ FAM";
    w.EndLine();
    w << "1 HUSB @I" << static_cast<long>(f.husb) << "@";
    w.EndLine();
    w << "1 WIFE @I" << static_cast<long>(f.wife) << "@";
    w.EndLine();
    if (rng.Chance(90)) {
        // The marriage year is 18 to 27 years after the wife's birth.
        WriteEvent(w, rng, "MARR", t.people[f.wife].born + 18 + rng.Below(10));
    }
    if (rng.Chance(5)) {
        w << "1 DIV Y";
        w.EndLine();
    }
    // Lists the family's children as consecutive ids counted from firstChild.
    for (std::int32_t c = 0; c < f.children; ++c) {
        w << "1 CHIL @I" << static_cast<long>(f.firstChild + c) << "@";
        w.EndLine();
    }
}

} // namespace

int main(int argc, char** argv) {
    // Requires one or two arguments, and a person count of at least 1.
    if (argc < 2 || argc > 3 || std::atol(argv[1]) < 1) {
        std::fprintf(stderr, "usage: gen_gedcom PEOPLE [OUT.ged]\n");
        return 1;
    }
    const auto count = static_cast<std::int32_t>(std::atol(argv[1]));
    // With no output path the file goes to standard output.
    std::FILE* out = argc == 3 ? std::fopen(argv[2], "wb") : stdout;
    if (out == nullptr) {
        std::perror(argv[2]);
        return 2;
    }
    // The fixed seed, together with the fixed order of draws, makes the same count always give the
    // same file.
    Random rng(20261212);
    const Tree tree = Grow(count, rng);
    long lines = 0;
    {
        Writer w(out);
        for (const char* line : {"0 HEAD", "1 SOUR ROOTWEAVE-GEN", "1 GEDC", "2 VERS 5.5.1",
                                 "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8"}) {
            w << line;
            w.EndLine();
        }
        // Every individual is written first and then every family, which keeps the draws from rng
        // in one fixed order.
        for (std::int32_t id = 1; id < static_cast<std::int32_t>(tree.people.size()); ++id) {
            WritePerson(w, rng, tree, id);
        }
        for (std::int32_t id = 1; id < static_cast<std::int32_t>(tree.families.size()); ++id) {
            WriteFamily(w, rng, tree, id);
        }
        w << "0 TRLR";
        w.EndLine();
        // The line count is read inside the block, before the Writer is destroyed.
        lines = w.Lines();
    }
    // This check runs after the Writer's destructor has written the last buffer, so an error in
    // that final write is caught too.
    const bool failed = std::ferror(out) != 0;
    if (out != stdout) {
        std::fclose(out);
    }
    // One is subtracted from each count for the unused slot 0.
    std::fprintf(stderr, "%ld people, %ld families, %ld lines\n",
                 static_cast<long>(tree.people.size() - 1),
                 static_cast<long>(tree.families.size() - 1), lines);
    return failed ? 2 : 0;
}
