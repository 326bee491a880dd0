#include "core/common/grandespages.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <thread>
#include <type_traits>
#include <vector>

namespace GrandesPages {

namespace {

constexpr std::size_t Page = 4096;

// Qt's layout of the block of an array: the header, then the elements from the first place after
// it on their `alignement`...
std::size_t debutElements(qsizetype alignement) {
    static_assert(std::is_trivially_destructible_v<QArrayData>);
    return (sizeof(QArrayData) + std::size_t(alignement) - 1) / std::size_t(alignement) *
           std::size_t(alignement);
}

// ... so many bytes for room for `capacite` elements of `taille` bytes, `enPlus` bytes after them.
std::size_t octetsBloc(qsizetype capacite, qsizetype taille, qsizetype alignement,
                       qsizetype enPlus) {
    return debutElements(alignement) + std::size_t(capacite) * std::size_t(taille) +
           std::size_t(enPlus);
}

// The size of the block bloc() makes for `octets`: from Seuil on, whole huge pages, each wholly
// the block's, so that the advice touches no other allocation. Its last one too: left to
// ordinary pages, the end of a block would cost a fault every 4 KB, and on a virtual machine a
// fault costs more than clearing a whole huge page.
std::size_t dimension(std::size_t octets) {
    return octets >= Seuil ? (octets + GrandePage - 1) / GrandePage * GrandePage : octets;
}

// What a block kept waits, unused, before the system is told it may take its pages back.
constexpr std::chrono::seconds Delai(1);

// The blocks given back, the oldest first, each with the place it offers (what malloc says of
// it, at least what was asked) and the dimension it was made for.
//
// A block kept is marked free for the system only once it has waited Delai unused, by a thread
// of the reserve's own: a dossier opened again right away takes its blocks back as they are,
// without the cost of the advice (each huge page's mapping changed, and the other cores told to
// forget it) nor that of the pages the system would then hand back cleared. The advice is given
// under the reserve's lock, so a block is never advised once taken; one taken after its advice
// is the owner's again page by page as it is written.
class Reserve {
public:
    Reserve() {
        std::thread([this] { conseille(); }).detach();
    }

    void garde(void* memoire, std::size_t place, std::size_t faite) {
        {
            const std::lock_guard verrou(m_verrou);
            m_blocs.push_back({memoire, place, faite, Horloge::now(), false});
            m_total += faite;
            while (m_total > Plafond) {
                m_total -= m_blocs.front().faite;
                ::free(m_blocs.front().memoire);
                m_blocs.erase(m_blocs.begin());
            }
        }
        m_reveil.notify_one();
    }
    // A block made for `voulue` or somewhat more that holds `octets`: one of the same dimension
    // when there is one, so that reopening a dossier finds each of its blocks again.
    void* prends(std::size_t octets, std::size_t voulue) {
        const std::lock_guard verrou(m_verrou);
        auto choisi = m_blocs.end();
        for (auto b = m_blocs.begin(); b != m_blocs.end(); ++b)
            if (b->place >= octets && b->faite >= voulue && b->faite <= 2 * voulue &&
                (choisi == m_blocs.end() || b->faite < choisi->faite))
                choisi = b;
        if (choisi == m_blocs.end())
            return nullptr;
        void* const memoire = choisi->memoire;
        m_total -= choisi->faite;
        m_blocs.erase(choisi);
        return memoire;
    }

private:
    using Horloge = std::chrono::steady_clock;
    // Room for every block of the largest dossier, its index included: opening a dossier over
    // another takes from what that one let go.
    static constexpr std::size_t Plafond = std::size_t(128) << 20;
    struct Bloc {
        void* memoire;
        std::size_t place;
        std::size_t faite;
        Horloge::time_point depuis;
        bool conseille;
    };

    // The advising thread: each block, once it has waited Delai, is advised, the oldest first.
    [[noreturn]] void conseille() {
        std::unique_lock verrou(m_verrou);
        for (;;) {
            const auto attend = std::find_if(m_blocs.begin(), m_blocs.end(),
                                             [](const Bloc& b) { return !b.conseille; });
            if (attend == m_blocs.end())
                m_reveil.wait(verrou);
            else if (const Horloge::time_point echeance = attend->depuis + Delai;
                     Horloge::now() < echeance)
                m_reveil.wait_until(verrou, echeance);
            else {
                rendAuSysteme(attend->memoire, attend->place);
                attend->conseille = true;
            }
        }
    }

    // The system may take back the huge pages of a block kept; one it took comes back cleared
    // when the block is filled again. Whole pages only: advice on part of one would split it.
    static void rendAuSysteme([[maybe_unused]] void* memoire, [[maybe_unused]] std::size_t place) {
#ifdef MADV_FREE
        const std::size_t avant =
            (GrandePage - reinterpret_cast<std::uintptr_t>(memoire) % GrandePage) % GrandePage;
        if (place > avant && place - avant >= GrandePage)
            ::madvise(static_cast<char*>(memoire) + avant,
                      (place - avant) / GrandePage * GrandePage, MADV_FREE);
#endif
    }

    std::mutex m_verrou;
    std::condition_variable m_reveil;
    std::vector<Bloc> m_blocs;
    std::size_t m_total = 0;
};

Reserve& reserve() {
    // Never destroyed: an array freed while the program ends still finds it.
    static Reserve* const r = new Reserve;
    return *r;
}

} // namespace

void garde(QArrayData* entete, qsizetype taille, qsizetype alignement, qsizetype enPlus) {
    // Only the blocks bloc() made, which it placed on a page boundary (malloc puts its own a few
    // bytes past one): the others come from where no kept block is asked for.
    const std::size_t place = ::malloc_usable_size(entete);
    if (reinterpret_cast<std::uintptr_t>(entete) % Page != 0 || place < SeuilReserve) {
        ::free(entete);
        return;
    }
    reserve().garde(entete, place,
                    dimension(octetsBloc(entete->alloc, taille, alignement, enPlus)));
}

void* bloc(QArrayData*& entete, qsizetype capacite, qsizetype taille, qsizetype alignement,
           qsizetype enPlus) {
    const std::size_t octets = octetsBloc(capacite, taille, alignement, enPlus);
    if (octets < SeuilReserve)
        return nullptr;
    const std::size_t voulue = dimension(octets);
    void* memoire = reserve().prends(octets, voulue);
    if (memoire == nullptr) {
        const bool grand = octets >= Seuil;
        if (::posix_memalign(&memoire, grand ? GrandePage : Page, voulue) != 0)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        if (grand)
            ::madvise(memoire, voulue, MADV_HUGEPAGE);
#endif
    }
    entete = ::new (memoire) QArrayData;
    entete->ref_.storeRelaxed(1);
    entete->flags = QArrayData::ArrayOptionDefault;
    entete->alloc = capacite;
    void* const debut = static_cast<char*>(memoire) + debutElements(alignement);
    Q_ASSERT(debut == QTypedArrayData<char>::dataStart(entete, alignement));
    return debut;
}

QByteArray octets(qsizetype taille) {
    // A QByteArray keeps a byte after its own for the zero that ends them.
    using Donnees = QTypedArrayData<char>;
    QArrayData* entete = nullptr;
    auto* debut =
        static_cast<char*>(bloc(entete, taille, 1, qsizetype(alignof(Donnees::AlignmentDummy)), 1));
    if (debut == nullptr)
        return QByteArray(taille, Qt::Uninitialized);
    debut[taille] = '\0';
    return QByteArray(QByteArray::DataPointer(static_cast<Donnees*>(entete), debut, taille));
}

} // namespace GrandesPages
