#pragma once

#include <QtGlobal>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The lines of a file's bytes, cut as TextFile reads them (CR LF, CR or LF ends a line, a last
// line without its end still counts), without decoding them: each line is given as the place
// and length of its bytes, line end left out.
namespace Decoupage {

namespace detail {

// Calls ligne(debut, longueur) for each line that ends in the bytes from `debut`, one at a time;
// returns where the line after the last of them begins.
template <typename Ligne>
qsizetype lignesUneAUne(const char* data, qsizetype debut, qsizetype taille, Ligne& ligne) {
    for (qsizetype i = debut; i < taille; ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        ligne(debut, i - debut);
        if (data[i] == '\r' && i + 1 < taille && data[i + 1] == '\n')
            ++i;
        debut = i + 1;
    }
    return debut;
}

} // namespace detail

// Calls ligne(debut, longueur) for each line of the bytes, in order. Every byte of a base passes
// here when it is opened: where the processor allows it, the line ends of sixty-four bytes are
// found at once, as a mask with a bit for each, so that the work goes by line, not by byte.
template <typename Ligne> void lignes(const char* data, qsizetype taille, Ligne ligne) {
    qsizetype debut = 0;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    quint64 crAvant = 0; // the byte before the sixty-four is a CR
    for (qsizetype bloc = 0; bloc + 64 <= taille; bloc += 64) {
        quint64 crs = 0;
        quint64 lfs = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i octets =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + bloc + 16 * k));
            crs |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, cr)))) << (16 * k);
            lfs |= quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, lf)))) << (16 * k);
        }
        // A line ends at each CR, and at each LF that does not follow a CR.
        quint64 fins = crs | (lfs & ~((crs << 1) | crAvant));
        crAvant = crs >> 63;
        for (; fins != 0; fins &= fins - 1) {
            const qsizetype fin = bloc + __builtin_ctzll(fins);
            ligne(debut, fin - debut);
            debut = fin + 1;
            if (data[fin] == '\r' && debut < taille && data[debut] == '\n')
                ++debut;
        }
    }
#endif
    // The bytes left, fewer than sixty-four, from the start of the line they are in.
    debut = detail::lignesUneAUne(data, debut, taille, ligne);
    if (debut < taille)
        ligne(debut, taille - debut);
}

} // namespace Decoupage
