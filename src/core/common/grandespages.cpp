#include "core/common/grandespages.h"

#include <QArrayData>

#include <cstdlib>
#include <sys/mman.h>
#include <type_traits>

namespace GrandesPages {

namespace {

std::size_t pagesEntieres(std::size_t octets) {
    return (octets + Seuil - 1) / Seuil * Seuil;
}

} // namespace

void* alloue(std::size_t octets) {
    void* bloc = nullptr;
    if (octets < Seuil) {
        bloc = std::malloc(octets == 0 ? 1 : octets);
        if (bloc == nullptr)
            throw std::bad_alloc();
        return bloc;
    }
    // Whole huge pages, each wholly the block's: the advice touches no other allocation.
    const std::size_t taille = pagesEntieres(octets);
    if (::posix_memalign(&bloc, Seuil, taille) != 0)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(bloc, taille, MADV_HUGEPAGE);
#endif
    return bloc;
}

void libere(void* bloc) noexcept {
    std::free(bloc);
}

QByteArray octets(qsizetype taille) {
    // A QByteArray's block is its header, then its bytes and the zero that ends them, allocated
    // by malloc and freed by free(): the same block, taken from alloue, is one of its own.
    using Donnees = QTypedArrayData<char>;
    static_assert(std::is_trivially_destructible_v<QArrayData>);
    const std::size_t avecEntete = sizeof(QArrayData) + std::size_t(taille) + 1;
    if (avecEntete < Seuil)
        return QByteArray(taille, Qt::Uninitialized);
    auto* entete = ::new (alloue(avecEntete)) QArrayData;
    char* const debut = Donnees::dataStart(entete, alignof(QArrayData));
    entete->ref_.storeRelaxed(1);
    entete->flags = QArrayData::ArrayOptionDefault;
    entete->alloc =
        qsizetype(pagesEntieres(avecEntete)) - (debut - reinterpret_cast<char*>(entete)) - 1;
    debut[taille] = '\0';
    return QByteArray(QByteArray::DataPointer(static_cast<Donnees*>(entete), debut, taille));
}

} // namespace GrandesPages
