#include "core/common/grandespages.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <type_traits>

namespace GrandesPages {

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
    void* memoire = nullptr;
    if (::posix_memalign(&memoire, GrandePage, arrondi) != 0)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(memoire, arrondi, MADV_HUGEPAGE);
#endif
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
