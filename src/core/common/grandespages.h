#pragma once

#include <QByteArray>

#include <cstddef>
#include <new>
#include <utility>

// The large buffers of an open dossier (the bytes of a base's file, the index of its lines) are
// filled right after they are allocated, and each page the system hands out for the first time
// costs a fault. Backed by huge pages, 2 MB each instead of 4 KB, they take a few faults instead
// of thousands. Where the system has no such pages, the buffers are ordinary memory.
namespace GrandesPages {

// From this size on, a buffer is placed on huge pages.
constexpr std::size_t Seuil = std::size_t(2) << 20;

// Memory for `octets` bytes, freed by libere, which is free(). Past Seuil the block starts on a
// huge page, takes whole ones, and the system is asked to back it with huge pages.
void* alloue(std::size_t octets);
void libere(void* bloc) noexcept;

// An array of `taille` bytes, left as they are (to be filled at once), on huge pages when it is
// large; an ordinary QByteArray for whoever holds it.
QByteArray octets(qsizetype taille);

// The allocator of a std::vector of plain values on huge pages. Growing such a vector does not
// set its new elements to zero: they are written before being read.
template <typename T> struct Allocateur {
    using value_type = T;

    Allocateur() = default;
    template <typename U> explicit Allocateur(const Allocateur<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(alloue(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t) noexcept { libere(p); }
    template <typename U, typename... Args> void construct(U* p, Args&&... args) {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(p)) U;
        else
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <typename U> bool operator==(const Allocateur<U>&) const noexcept { return true; }
};

} // namespace GrandesPages
