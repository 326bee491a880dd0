#include "core/common/enparallele.h"

#include <QTest>

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

// Tasks shared among the processor's cores: each runs once, and a failing one neither stops the
// others nor hides which failed first.
class TestEnParallele : public QObject {
    Q_OBJECT

private slots:
    void everyTaskRunsOnce() {
        for (int n : {0, 1, 7, 200}) {
            std::array<std::atomic<int>, 200> fois{};
            EnParallele(n, [&](int i) { ++fois[size_t(i)]; });
            for (int i = 0; i < 200; ++i)
                QCOMPARE(fois[size_t(i)].load(), i < n ? 1 : 0);
        }
    }

    // Leaving every core to others still runs the tasks: on the caller's thread alone.
    void leavingEveryCoreRunsOnTheCaller() {
        const std::thread::id appelant = std::this_thread::get_id();
        std::atomic<int> ailleurs{0};
        std::atomic<int> faites{0};
        EnParallele(
            20,
            [&](int) {
                ++faites;
                if (std::this_thread::get_id() != appelant)
                    ++ailleurs;
            },
            int(std::thread::hardware_concurrency()));
        QCOMPARE(faites.load(), 20);
        QCOMPARE(ailleurs.load(), 0);
    }

    void theFirstFailureInOrderIsThrownOnceAllRan() {
        std::atomic<int> faites{0};
        try {
            EnParallele(50, [&](int i) {
                ++faites;
                if (i == 31 || i == 4)
                    throw std::runtime_error(std::to_string(i));
            });
            QFAIL("no exception");
        } catch (const std::runtime_error& e) {
            QCOMPARE(std::string(e.what()), std::string("4"));
        }
        QCOMPARE(faites.load(), 50);
    }
};

QTEST_GUILESS_MAIN(TestEnParallele)
#include "tst_enparallele.moc"
