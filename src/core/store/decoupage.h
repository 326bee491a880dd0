#pragma once

#include <QtGlobal>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The lines of a file's bytes, cut as TextFile reads them (CR LF, CR or LF ends a line, a last
// line without its end still counts), without decoding them: each line is given as the place
// and length of its bytes, line end left out.
namespace Decoupage {

// Cuts the bytes as they come: avance() with the bytes read so far, as many times as they grow,
// then termine() with all of them. Every byte of a base passes here when it is opened, each
// piece right after it is read, while it is still in the processor's cache. Where the
// processor allows it, the line ends of sixty-four bytes are found at once, as a mask with a
// bit for each, so that the work goes by line, not by byte.
class Decoupeur {
public:
    // Calls ligne(debut, longueur) for each line that ends in data[0, lus) and was not given yet.
    template <typename Ligne> void avance(const char* data, qsizetype lus, Ligne&& ligne) {
#ifdef __SSE2__
        // Kept in registers for the whole run, whatever the lines given do with memory.
        qsizetype bloc = m_bloc;
        qsizetype debut = m_debut;
        quint64 crAvant = m_crAvant;
        for (; bloc + 64 <= lus; bloc += 64) {
            const char* const p = data + bloc;
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
            const quint64 crs = masque(a, b, c, d, '\r');
            const quint64 lfs = masque(a, b, c, d, '\n');
            // The LF of a CR LF that the sixty-four bytes before ended with: the line after it
            // starts past it.
            if ((crAvant & lfs) != 0)
                ++debut;
            // A line ends at each CR, and at each LF that does not follow a CR; the one after
            // a CR LF starts past its LF.
            quint64 fins = crs | (lfs & ~((crs << 1) | crAvant));
            const quint64 crLf = crs & (lfs >> 1);
            crAvant = crs >> 63;
            for (; fins != 0; fins &= fins - 1) {
                const int bit = __builtin_ctzll(fins);
                const qsizetype fin = bloc + bit;
                ligne(debut, fin - debut);
                debut = fin + 1 + qsizetype((crLf >> bit) & 1);
            }
        }
        m_bloc = bloc;
        m_debut = debut;
        m_crAvant = crAvant;
#else
        Q_UNUSED(data);
        Q_UNUSED(lus);
        Q_UNUSED(ligne);
#endif
    }

    // Calls ligne(debut, longueur) for each line of data[0, taille) not given yet: the bytes that
    // avance() left, fewer than sixty-four, and the last line even without its end.
    template <typename Ligne> void termine(const char* data, qsizetype taille, Ligne&& ligne) {
        if (m_crAvant != 0 && m_debut == m_bloc && m_debut < taille && data[m_debut] == '\n')
            ++m_debut;
        for (qsizetype i = m_debut; i < taille; ++i) {
            if (data[i] != '\r' && data[i] != '\n')
                continue;
            ligne(m_debut, i - m_debut);
            if (data[i] == '\r' && i + 1 < taille && data[i + 1] == '\n')
                ++i;
            m_debut = i + 1;
        }
        if (m_debut < taille)
            ligne(m_debut, taille - m_debut);
        m_debut = m_bloc = taille;
        m_crAvant = 0;
    }

private:
#ifdef __SSE2__
    // A bit for each of the sixty-four bytes a, b, c, d that is `octet`.
    static quint64 masque(__m128i a, __m128i b, __m128i c, __m128i d, char octet) {
        const __m128i o = _mm_set1_epi8(octet);
        const auto bits = [o](__m128i v) {
            return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, o))));
        };
        return bits(a) | bits(b) << 16 | bits(c) << 32 | bits(d) << 48;
    }
#endif

    qsizetype m_debut = 0; // where the line being cut starts
    qsizetype m_bloc = 0;  // the next sixty-four bytes to look at
    quint64 m_crAvant = 0; // 1 when the byte before them is a CR
};

// Calls ligne(debut, longueur) for each line of the bytes, in order.
template <typename Ligne> void lignes(const char* data, qsizetype taille, Ligne&& ligne) {
    Decoupeur decoupeur;
    decoupeur.avance(data, taille, ligne);
    decoupeur.termine(data, taille, ligne);
}

} // namespace Decoupage
