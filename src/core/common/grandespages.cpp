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
    if (octets < SeuilBloc)
        return nullptr;
    // Starting on a huge page; the huge pages the block fills whole are asked for, each wholly
    // the block's, so that the advice touches no other allocation. The rest, less than one, is
    // left to ordinary pages: a huge page is cleared whole the first time it is touched.
    const std::size_t arrondi = (octets + Seuil - 1) / Seuil * Seuil;
    void* memoire = nullptr;
    if (::posix_memalign(&memoire, Seuil, arrondi) != 0)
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
