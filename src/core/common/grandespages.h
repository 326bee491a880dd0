#pragma once

#include <QArrayData>
#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

// The large buffers of an open dossier (the bytes of a base's file, the index of its lines) are
// filled right after they are allocated, and each page the system hands out for the first time
// costs a fault. Backed by huge pages, 2 MB each instead of 4 KB, they take a few faults instead
// of thousands. Where the system has no such pages, the buffers are ordinary memory.
namespace GrandesPages {

// The size of a huge page, and the size from which a buffer is placed on huge pages: half of one
// at least, so that the part of its last huge page a buffer leaves unused stays small beside it.
constexpr std::size_t GrandePage = std::size_t(2) << 20;
constexpr std::size_t Seuil = GrandePage / 2;
// The size from which a block let go is kept for the next array (rends): malloc hands a block that
// large back to the system when it is freed, and a new one would come as pages to fault again.
constexpr std::size_t SeuilReserve = std::size_t(128) << 10;

// The block of a Qt array (a QByteArray, a QList) of room for `capacite` elements of `taille`
// bytes, `enPlus` bytes more after them, its header set up for an array still empty: allocated
// as Qt does it, by malloc, to be freed by free(), but from Seuil on made of whole huge pages,
// the system asked to back them. A block kept (rends) serves first. Gives the place of the first
// element, or none when the block is smaller than SeuilReserve: Qt then allocates it itself.
void* bloc(QArrayData*& entete, qsizetype capacite, qsizetype taille, qsizetype alignement,
           qsizetype enPlus);

// Keeps the block of an array its holder lets go, for the next large array to take instead of
// pages the system would hand out, fault and clear again: opening a dossier reuses what the
// dossier open before let go. The array is left empty; a block others still read is left to
// them. Kept blocks left unused a moment are marked free for the system to take back when it
// needs the memory, and only so many are kept.
void rends(QByteArray& octets);
template <typename T> void rends(QList<T>& liste);

// The block whose header is `entete`, of elements of `taille` bytes on their `alignement` and
// `enPlus` bytes after them, kept or freed.
void garde(QArrayData* entete, qsizetype taille, qsizetype alignement, qsizetype enPlus);
template <typename T> void rendsDonnees(QArrayDataPointer<T>& tableau, qsizetype enPlus) {
    static_assert(std::is_trivially_destructible_v<T>);
    if (tableau.d == nullptr || tableau.d->isShared())
        return;
    QArrayData* const entete = std::exchange(tableau.d, nullptr);
    tableau.ptr = nullptr;
    tableau.size = 0;
    garde(entete, qsizetype(sizeof(T)),
          qsizetype(alignof(typename QTypedArrayData<T>::AlignmentDummy)), enPlus);
}
inline void rends(QByteArray& octets) {
    // The zero that ends the bytes, as octets() makes them.
    rendsDonnees(octets.data_ptr(), 1);
}
template <typename T> void rends(QList<T>& liste) {
    // Qt 6.4 gives no access to the data of a list; it is the list's one member, and so at the
    // list's own address.
    static_assert(std::is_standard_layout_v<QList<T>> &&
                  sizeof(QList<T>) == sizeof(QArrayDataPointer<T>));
    rendsDonnees(*reinterpret_cast<QArrayDataPointer<T>*>(&liste), 0);
}

// An array of `taille` bytes, left as they are (to be filled at once), on huge pages when it is
// large; an ordinary QByteArray for whoever holds it.
QByteArray octets(qsizetype taille);

// A list of plain values filled by appending, each written straight where it goes: the list
// itself is made, at its length, once filling is done. Room for `capacite` values at first, on
// huge pages when large; appending past it moves the values to twice the room.
template <typename T> class Remplissage {
    static_assert(std::is_trivially_copyable_v<T>);
    using Donnees = QTypedArrayData<T>;

public:
    explicit Remplissage(qsizetype capacite) { alloue(std::max<qsizetype>(capacite, 1)); }
    ~Remplissage() { Donnees::deallocate(m_entete); }
    Remplissage(const Remplissage&) = delete;
    Remplissage& operator=(const Remplissage&) = delete;

    // The place of the next value, to be written there.
    T& ajoute() {
        if (m_taille == m_capacite)
            grandit();
        return m_debut[m_taille++];
    }
    qsizetype taille() const { return m_taille; }

    // For a run of appends kept in the processor's registers: where the next value goes, the
    // end of the room and the first value; the run ends by giving the cursor back.
    struct Curseur {
        T* ecrit;
        T* limite;
        T* premier;
    };
    Curseur curseur() const { return {m_debut + m_taille, m_debut + m_capacite, m_debut}; }
    void reprend(Curseur c) { m_taille = c.ecrit - m_debut; }
    // The cursor once the room is full: the values moved to twice the room.
    Curseur agrandi(Curseur c) {
        reprend(c);
        grandit();
        return curseur();
    }

    // The values appended, as a list with the room there is left.
    QList<T> liste() && {
        return QList<T>(QArrayDataPointer<T>(
            static_cast<Donnees*>(std::exchange(m_entete, nullptr)), m_debut, m_taille));
    }

private:
    // The room set only once allocated: what it was stays to be freed when allocating fails.
    void alloue(qsizetype capacite) {
        QArrayData* entete = nullptr;
        T* debut = static_cast<T*>(bloc(entete, capacite, qsizetype(sizeof(T)),
                                        qsizetype(alignof(typename Donnees::AlignmentDummy)), 0));
        if (debut == nullptr) {
            const auto [donnees, place] = Donnees::allocate(capacite);
            if (donnees == nullptr)
                throw std::bad_alloc();
            entete = donnees;
            debut = place;
        }
        m_entete = entete;
        m_debut = debut;
        m_capacite = capacite;
    }
    void grandit() {
        QArrayData* const ancien = m_entete;
        const T* const valeurs = m_debut;
        alloue(2 * m_capacite);
        std::memcpy(static_cast<void*>(m_debut), valeurs, size_t(m_taille) * sizeof(T));
        Donnees::deallocate(ancien);
    }

    QArrayData* m_entete = nullptr;
    T* m_debut = nullptr;
    qsizetype m_capacite = 0;
    qsizetype m_taille = 0;
};

} // namespace GrandesPages
