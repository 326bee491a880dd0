/*
 * Checks that GrandesPages hands out QByteArray and QList buffers that behave like ordinary Qt
 * arrays, below and above GrandesPages::Seuil: terminating zero, implicit sharing, copy on append,
 * and removal. Remplissage<T> fills a list up to its reserved room and past it, one value at a
 * time with ajoute, or through a cursor whose limit is raised by agrandi and which is handed back
 * with reprend before taille and liste are read. rends gives a block back; it is left in place
 * while another array still shares it, and otherwise goes to the next large array of a fitting
 * size.
 */
#include "core/common/grandespages.h"

#include <QTest>

// The buffers of an open dossier are Qt arrays on blocks of huge pages: whoever holds them must
// find ordinary arrays, on each side of the size from which the huge pages are used.
class TestGrandesPages : public QObject {
    Q_OBJECT

private slots:
    void bytesAreAnOrdinaryArray_data() {
        QTest::addColumn<qsizetype>("taille");
        QTest::newRow("small") << qsizetype(1000);
        QTest::newRow("just under the huge pages") << qsizetype(GrandesPages::Seuil - 100);
        QTest::newRow("several huge pages and a part")
            << qsizetype(3 * GrandesPages::GrandePage + 12345);
    }
    void bytesAreAnOrdinaryArray() {
        QFETCH(qsizetype, taille);
        QByteArray octets = GrandesPages::octets(taille);
        QCOMPARE(octets.size(), taille);
        QVERIFY(octets.capacity() >= taille);
        // The byte just past the size must be '\0', as in any QByteArray.
        QCOMPARE(octets.constData()[taille], '\0');
        for (qsizetype i = 0; i < taille; ++i)
            octets.data()[i] = char('a' + i % 26);
        // The copy shares the same block, and the append that follows must leave it whole, with
        // its size and its last byte.
        const QByteArray partage = octets;
        QCOMPARE(partage.constData(), octets.constData());
        octets.append("fin");
        QCOMPARE(octets.size(), taille + 3);
        QCOMPARE(octets.constData()[taille + 3], '\0');
        QVERIFY(octets.startsWith(partage));
        QVERIFY(octets.endsWith("fin"));
        QCOMPARE(partage.size(), taille);
        QCOMPARE(partage.at(taille - 1), char('a' + (taille - 1) % 26));
    }

    void listKeepsItsPlaceUpToItsRoom_data() {
        QTest::addColumn<qsizetype>("capacite");
        QTest::newRow("small") << qsizetype(100);
        // qint64 takes 8 bytes, so this is three huge pages' worth of values plus seven.
        QTest::newRow("huge pages") << qsizetype(GrandesPages::GrandePage / 8 * 3 + 7);
    }
    void listKeepsItsPlaceUpToItsRoom() {
        QFETCH(qsizetype, capacite);
        QList<qint64> liste = GrandesPages::Remplissage<qint64>(capacite).liste();
        QVERIFY(liste.isEmpty());
        QVERIFY(liste.capacity() >= capacite);
        liste.append(0);
        const qint64* const debut = liste.constData();
        // Filling up to the reserved capacity must not move the data.
        for (qint64 i = 1; i < capacite; ++i)
            liste.append(i);
        QCOMPARE(liste.constData(), debut);
        // Appending once the list is shared separates the two lists; partage keeps its capacite
        // values.
        const QList<qint64> partage = liste;
        for (qint64 i = 0; i < capacite; ++i)
            liste.append(-i);
        QCOMPARE(liste.size(), 2 * capacite);
        QCOMPARE(liste.at(capacite - 1), capacite - 1);
        QCOMPARE(liste.constLast(), 1 - capacite);
        QCOMPARE(partage.size(), capacite);
        liste.remove(0, capacite / 2);
        QCOMPARE(liste.constFirst(), capacite / 2);
    }

    void fillingPastTheRoomKeepsEveryValue_data() {
        QTest::addColumn<qsizetype>("capacite");
        QTest::newRow("small") << qsizetype(3);
        // One value more than a huge page holds, so the growth crosses a page.
        QTest::newRow("huge pages") << qsizetype(GrandesPages::GrandePage / 8 + 1);
    }
    void fillingPastTheRoomKeepsEveryValue() {
        // Appended one by one, then by a cursor, each time past the room there was.
        QFETCH(qsizetype, capacite);
        GrandesPages::Remplissage<qint64> remplissage(capacite);
        // The first 2·capacite + 1 values go in through ajoute, and the rest through the cursor:
        // 5·capacite + 2 in all.
        const qint64 total = 5 * capacite + 2;
        for (qint64 i = 0; i < 2 * capacite + 1; ++i)
            remplissage.ajoute() = i;
        auto c = remplissage.curseur();
        for (qint64 i = 2 * capacite + 1; i < total; ++i) {
            // When ecrit reaches limite, agrandi returns a cursor with more room and the earlier
            // values kept, so writing can go on.
            if (c.ecrit == c.limite)
                c = remplissage.agrandi(c);
            *c.ecrit++ = i;
        }
        QCOMPARE(c.ecrit - c.premier, total);
        // The cursor's writes are handed back before the size is read.
        remplissage.reprend(c);
        QCOMPARE(remplissage.taille(), total);
        QList<qint64> liste = std::move(remplissage).liste();
        QCOMPARE(liste.size(), total);
        for (qint64 i = 0; i < total; ++i)
            QCOMPARE(liste.at(i), i);
        liste.append(-1);
        QCOMPARE(liste.constLast(), -1);
    }

    void aBlockGivenBackServesTheNextLargeArray() {
        // One and a half huge pages, above the size that takes huge pages.
        const qsizetype taille = 3 * qsizetype(GrandesPages::GrandePage) / 2;
        QByteArray octets = GrandesPages::octets(taille);
        octets.fill('x');
        const char* const place = octets.constData();

        // Still read elsewhere: left to its holders.
        QByteArray partage = octets;
        // While partage still shares the block, rends leaves octets as it was.
        GrandesPages::rends(octets);
        QCOMPARE(octets.constData(), place);
        partage = QByteArray();
        QCOMPARE(octets.count('x'), taille);

        // Now sole holder: rends empties octets and gives its block back.
        GrandesPages::rends(octets);
        QVERIFY(octets.isEmpty());
        // Too large for a small array, but taken by the next one of its size: bytes, or a list.
        const QByteArray petit = GrandesPages::octets(qsizetype(GrandesPages::SeuilReserve));
        QVERIFY(petit.constData() != place);
        // A slightly smaller array of bytes gets the same block, and so, once it is given back,
        // does a list of taille / 8 qint64.
        QByteArray encore = GrandesPages::octets(taille - 10);
        QCOMPARE(encore.constData(), place);
        encore.fill('y');
        GrandesPages::rends(encore);
        QList<qint64> liste = GrandesPages::Remplissage<qint64>(taille / 8).liste();
        QCOMPARE(static_cast<const void*>(liste.constData()), static_cast<const void*>(place));
        for (qint64 i = 0; i < taille / 8; ++i)
            liste.append(i);
        QCOMPARE(liste.constLast(), taille / 8 - 1);
        GrandesPages::rends(liste);
        QVERIFY(liste.isEmpty());

        // An ordinary array is freed as Qt would.
        QByteArray ordinaire(100, 'z');
        // rends also empties an array that did not come from huge pages.
        GrandesPages::rends(ordinaire);
        QVERIFY(ordinaire.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGrandesPages)
#include "tst_grandespages.moc"
