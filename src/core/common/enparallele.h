#pragma once

#include <functional>

// Runs tache(0) .. tache(n - 1), each once, on as many threads as the processor has cores but
// `coeursLaisses` (at least one), the caller's among them, each thread taking the next task as
// it is free: tasks given largest first keep the threads busy alike. Returns once every task
// ran; a task that throws does not stop the others, and its exception is thrown again here,
// that of the first task in order when several throw.
void EnParallele(int n, const std::function<void(int)>& tache, int coeursLaisses = 0);
