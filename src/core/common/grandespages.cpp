#include "core/common/grandespages.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <type_traits>
#include <vector>

namespace GrandesPages {

namespace {

// The blocks given back, each with the place it offers (what malloc gave, at least what was asked
// for it), the oldest first.
class Reserve {
public:
    void garde(void* memoire, std::size_t place) {
        const std::lock_guard verrou(m_verrou);
        m_blocs.push_back({memoire, place});
        m_total += place;
        while (m_total > Plafond) {
            m_total -= m_blocs.front().place;
            ::free(m_blocs.front().memoire);
            m_blocs.erase(m_blocs.begin());
        }
    }
    // The smallest block kept that holds `octets` without leaving much more unused.
    void* prends(std::size_t octets, std::size_t arrondi) {
        const std::lock_guard verrou(m_verrou);
        auto choisi = m_blocs.end();
        for (auto b = m_blocs.begin(); b != m_blocs.end(); ++b)
            if (b->place >= octets && b->place <= arrondi + arrondi / 2 &&
                (choisi == m_blocs.end() || b->place < choisi->place))
                choisi = b;
        if (choisi == m_blocs.end())
            return nullptr;
        void* const memoire = choisi->memoire;
        m_total -= choisi->place;
        m_blocs.erase(choisi);
        return memoire;
    }

private:
    // Room for every block of the largest dossier, its index included: opening a dossier over
    // another takes from what that one let go.
    static constexpr std::size_t Plafond = std::size_t(128) << 20;
    struct Bloc {
        void* memoire;
        std::size_t place;
    };
    std::mutex m_verrou;
    std::vector<Bloc> m_blocs;
    std::size_t m_total = 0;
};

Reserve& reserve() {
    // Never destroyed: an array freed while the program ends still finds it.
    static Reserve* const r = new Reserve;
    return *r;
}

} // namespace

void garde(QArrayData* entete) {
    // The blocks bloc() makes, known by their place on a huge page boundary; another block there
    // serves as well, its place being what malloc says of it.
    const std::size_t place = ::malloc_usable_size(entete);
    if (reinterpret_cast<std::uintptr_t>(entete) % GrandePage != 0 || place < Seuil) {
        ::free(entete);
        return;
    }
#ifdef MADV_FREE
    // The system may take back the huge pages of a block kept; one it took comes back cleared
    // when the block is filled again. Whole pages only: advice on part of one would split it.
    ::madvise(entete, place / GrandePage * GrandePage, MADV_FREE);
#endif
    reserve().garde(entete, place);
}

void* bloc(QArrayData*& entete, qsizetype capacite, qsizetype taille, qsizetype alignement,
           qsizetype enPlus) {
    // Qt's own layout: the header, then the elements from the first place after it on their
    // alignment.
    static_assert(std::is_trivially_destructible_v<QArrayData>);
    const std::size_t debutElements = (sizeof(QArrayData) + std::size_t(alignement) - 1) /
                                      std::size_t(alignement) * std::size_t(alignement);
    const std::size_t octets =
        debutElements + std::size_t(capacite) * std::size_t(taille) + std::size_t(enPlus);
    if (octets < Seuil)
        return nullptr;
    // Whole huge pages, each wholly the block's, so that the advice touches no other allocation.
    // Its last one too: left to ordinary pages, the end of a block would cost a fault every
    // 4 KB, and on a virtual machine a fault costs more than clearing a whole huge page.
    const std::size_t arrondi = (octets + GrandePage - 1) / GrandePage * GrandePage;
    void* memoire = reserve().prends(octets, arrondi);
    if (memoire == nullptr) {
        if (::posix_memalign(&memoire, GrandePage, arrondi) != 0)
            throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        ::madvise(memoire, arrondi, MADV_HUGEPAGE);
#endif
    }
    entete = ::new (memoire) QArrayData;
    entete->ref_.storeRelaxed(1);
    entete->flags = QArrayData::ArrayOptionDefault;
    entete->alloc = capacite;
    void* const debut = static_cast<char*>(memoire) + debutElements;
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
