/*
 * Hands out task indices from one atomic counter to helper threads and the calling thread alike,
 * each storing a thrown exception in its task's slot; once all threads are joined, the first
 * stored exception in index order is rethrown.
 */
#include "core/common/enparallele.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

void EnParallele(int n, const std::function<void(int)>& tache, int coeursLaisses) {
    std::vector<std::exception_ptr> erreurs(size_t(std::max(n, 0)));
    std::atomic<int> suivante{0};
    const auto travaille = [&] {
        for (int i = suivante++; i < n; i = suivante++) {
            try {
                tache(i);
            } catch (...) {
                erreurs[size_t(i)] = std::current_exception();
            }
        }
    };
    const int coeurs =
        std::max(1, int(std::thread::hardware_concurrency()) - std::max(coeursLaisses, 0));
    std::vector<std::jthread> aides;
    for (int t = 1; t < std::min(n, coeurs); ++t)
        aides.emplace_back(travaille);
    travaille();
    // Destroying the jthreads joins them, so every task has finished before the errors are read.
    aides.clear();
    for (const std::exception_ptr& erreur : erreurs)
        if (erreur)
            std::rethrow_exception(erreur);
}
