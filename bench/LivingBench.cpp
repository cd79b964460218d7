// Working out who is living on an existing tree: the time of LivingPeople::Find (people,
// families, child links and marks read, every person decided), best of three, and the count.
//
//   bench_living DB [YEARS]
#include "db/TreeDatabase.h"
#include "privacy/LivingPeople.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_living DB [YEARS]\n");
        return 1;
    }
    const int years = argc > 2 ? std::atoi(argv[2]) : rw::kDefaultLivingYears;
    rw::db::TreeDatabase tree;
    tree.OpenTables(argv[1], rw::db::OpenFor::Reading);
    double best = 1e9;
    std::int64_t living = 0;
    std::int64_t people = 0;
    for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const rw::privacy::LivingPeople found =
            rw::privacy::LivingPeople::Find(tree.Db(), {years, rw::privacy::ThisYear()});
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        best = std::min(best, s);
        living = found.LivingCount();
        people = found.PersonCount();
    }
    std::printf("%lld people, %lld treated as living (%d years): %.3f s (best of 3)\n",
                static_cast<long long>(people), static_cast<long long>(living), years, best);
    return 0;
}
