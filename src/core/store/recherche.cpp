/*
 * Finds a block by the start of one of its lines, and sorts a base's blocks by one line, using
 * French collation that ignores case. trie builds collation keys per block, sorts block indices,
 * then hands the opening lines in the new order to ordonne, which renumbers the blocks 0, 1, 2...
 */
#include "core/store/recherche.h"

#include "core/store/selections.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

// Gives the key of the first block, in list order, whose line `ligne` starts with `debut`, or -1
// when none does. With `majuscules`, both sides are uppercased first.
int cherche(const TListeBase& base, int ligne, const QString& debut, bool majuscules) {
    const QString cle = majuscules ? majusculesAscii(debut) : debut;
    for (const TListeBase::Position& bloc : base.blocs()) {
        const QString champ = base.champ(bloc, ligne);
        if ((majuscules ? majusculesAscii(champ) : champ).startsWith(cle))
            return bloc.cle;
    }
    return -1;
}

void trie(TListeBase& base, int ligne) {
    QCollator collation{QLocale(QLocale::French, QLocale::France)};
    collation.setCaseSensitivity(Qt::CaseInsensitive);

    // The sorted line and the number line of each block as collation keys, worked out once:
    // they decide nearly every comparison. The other lines are compared only between blocks
    // equal on both.
    struct Bloc {
        qsizetype debut; // first content line
        qsizetype fin;
    };
    const QList<TListeBase::Position> positions = base.blocs();
    std::vector<Bloc> blocs;
    std::vector<QCollatorSortKey> cles, numeros;
    blocs.reserve(size_t(positions.size()));
    cles.reserve(size_t(positions.size()));
    numeros.reserve(size_t(positions.size()));
    for (const TListeBase::Position& p : positions) {
        blocs.push_back({p.ligne + 1, p.fin});
        cles.push_back(collation.sortKey(base.champ(p, ligne)));
        numeros.push_back(collation.sortKey(base.champ(p, 1)));
    }
    auto avant = [&](size_t a, size_t b) {
        if (const int c = cles[a].compare(cles[b]))
            return c < 0;
        if (const int c = numeros[a].compare(numeros[b]))
            return c < 0;
        const Bloc& x = blocs[a];
        const Bloc& y = blocs[b];
        // Lines from the second content line onward are compared in step, the number line having
        // been compared already.
        for (qsizetype i = 1;; ++i) {
            const bool finX = x.debut + i >= x.fin;
            const bool finY = y.debut + i >= y.fin;
            if (finX || finY)
                return finX && !finY;
            if (const int c = collation.compare(base.line(x.debut + i), base.line(y.debut + i)))
                return c < 0;
        }
    };
    std::vector<size_t> ordre(blocs.size());
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    // Indices are sorted stably, so blocks equal on every line keep their list order.
    std::stable_sort(ordre.begin(), ordre.end(), avant);

    QList<qsizetype> ouvertures;
    ouvertures.reserve(qsizetype(ordre.size()));
    for (size_t i : ordre)
        ouvertures.append(positions[qsizetype(i)].ligne);
    base.ordonne(ouvertures);
}
