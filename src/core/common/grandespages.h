#pragma once

#include <QArrayData>
#include <QByteArray>
#include <QList>

#include <cstddef>

// The large buffers of an open dossier (the bytes of a base's file, the index of its lines) are
// filled right after they are allocated, and each page the system hands out for the first time
// costs a fault. Backed by huge pages, 2 MB each instead of 4 KB, they take a few faults instead
// of thousands. Where the system has no such pages, the buffers are ordinary memory.
namespace GrandesPages {

// From this size on, a buffer is placed on huge pages.
constexpr std::size_t Seuil = std::size_t(2) << 20;

// The block of a Qt array (a QByteArray, a QList) of room for `capacite` elements of `taille`
// bytes, `enPlus` bytes more after them, its header set up for an array still empty: allocated
// as Qt does it, by malloc, to be freed by free(), but past Seuil starting on a huge page, the
// system asked to back the huge pages it fills whole. Gives the place of the first element, or
// none when the block is small: Qt then allocates it itself.
void* bloc(QArrayData*& entete, qsizetype capacite, qsizetype taille, qsizetype alignement,
           qsizetype enPlus);

// An array of `taille` bytes, left as they are (to be filled at once), on huge pages when it is
// large; an ordinary QByteArray for whoever holds it.
QByteArray octets(qsizetype taille);

// An empty list with room for `capacite` plain values, on huge pages when it is large: appending
// up to that many never moves it.
template <typename T> QList<T> liste(qsizetype capacite) {
    using Donnees = QTypedArrayData<T>;
    QArrayData* entete = nullptr;
    void* debut = bloc(entete, capacite, qsizetype(sizeof(T)),
                       qsizetype(alignof(typename Donnees::AlignmentDummy)), 0);
    if (debut == nullptr) {
        QList<T> liste;
        liste.reserve(capacite);
        return liste;
    }
    return QList<T>(QArrayDataPointer<T>(static_cast<Donnees*>(entete), static_cast<T*>(debut), 0));
}

} // namespace GrandesPages
