/*
 * Checks TListeBase, a list of text lines grouped into keyed blocks, each opened by "<BLOCnnnn>"
 * and closed by "</BLOCnnnn>". The tests cover the line grammar and storing, reading and deleting
 * blocks by key. They also cover the next number, duplicate removal, verif's rebuild, and the
 * conversion of lines to and from bytes and files. baseDe builds a base from a key order and
 * resume sums one up as key and first field, so most checks compare short lists.
 */
#include "core/common/textfile.h"
#include "core/common/usererror.h"
#include "core/store/tlistebase.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A base of blocks whose single field is "N<key>", in the given key order.
TListeBase baseDe(const QList<int>& keys) {
    QStringList lignes;
    for (int key : keys)
        lignes << TListeBase::openingLine(key) << QStringLiteral("N%1").arg(key)
               << TListeBase::closingLine(key);
    TListeBase base;
    base.assign(lignes);
    return base;
}

// The first field of every block, in list order, tagged with the block's key.
QStringList resume(const TListeBase& base) {
    QStringList out;
    for (const TListeBase::Position& bloc : base.blocs())
        out.append(QStringLiteral("%1:%2").arg(bloc.cle).arg(base.line(bloc.ligne + 1)));
    return out;
}

} // namespace

class TestTListeBase : public QObject {
    Q_OBJECT

private slots:
    void keyTexts_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::newRow("0") << 0 << "<BLOC0000>"
                           << "</BLOC0000>";
        QTest::newRow("7") << 7 << "<BLOC0007>"
                           << "</BLOC0007>";
        QTest::newRow("123") << 123 << "<BLOC0123>"
                             << "</BLOC0123>";
        QTest::newRow("9998") << 9998 << "<BLOC9998>"
                              << "</BLOC9998>";
    }
    // Keys are written as four zero-padded digits, and analyse reads the key back from both the
    // opening and the closing line.
    void keyTexts() {
        QFETCH(int, key);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        QCOMPARE(TListeBase::openingLine(key), opening);
        QCOMPARE(TListeBase::closingLine(key), closing);
        QCOMPARE(TListeBase::analyse(opening).cle, key);
        QCOMPARE(TListeBase::analyse(closing).cle, key);
    }

    // Storing an existing key rewrites its body in place and returns false, since no block is
    // added. The block grows from 3 to 4 lines, so block 3 still opens at 9 while block 4 moves
    // from 12 to 13.
    void storeKeepsTheBlockInPlace() {
        TListeBase base = baseDe({0, 1, 2, 3, 4, 5});
        QVERIFY(!base.store(3, {"nouveau", "MEMOligne"}));
        QCOMPARE(resume(base), QStringList({"0:N0", "1:N1", "2:N2", "3:nouveau", "4:N4", "5:N5"}));
        QCOMPARE(base.find(3), 9);
        QCOMPARE(base.line(10), QString("nouveau"));
        QCOMPARE(base.line(11), QString("MEMOligne"));
        QCOMPARE(base.line(12), QString("</BLOC0003>"));
        QCOMPARE(base.find(4), 13);
        QCOMPARE(base.nb(), 6);
    }

    void storeAppendsAndCountsTheFirstBlock() {
        TListeBase base;
        QVERIFY(base.store(0, {"10001"}));
        QCOMPARE(base.nb(), 1);
        QCOMPARE(base.lines(), QStringList({"<BLOC0000>", "10001", "</BLOC0000>"}));
        QVERIFY(base.store(1, {"10002"}));
        QCOMPARE(base.nb(), 2);
        QCOMPARE(base.find(1), 3);
    }

    // The unclosed last block runs to the end of the base, so all of it is replaced. Block 0's
    // three lines plus the opening line, "nouveau" and the closing line make 6.
    void storeOverAnUnclosedLastBlockReplacesItToTheEnd() {
        TListeBase base;
        base.assign({"<BLOC0000>", "N0", "</BLOC0000>", "<BLOC0001>", "ancien"});
        QVERIFY(base.store(1, {"nouveau"}));
        QCOMPARE(resume(base), QStringList({"0:N0", "1:nouveau"}));
        QCOMPARE(base.lineCount(), 6);
    }

    // Block 2 opens at 6, and supBloc(0) takes away three lines, moving it to 3. Storing the
    // absent key 0 appends that block at 6. Storing key 1 with two body lines grows it to 4 lines,
    // so block 2 then opens at 4.
    void findFollowsEveryChange() {
        TListeBase base = baseDe({0, 1, 2});
        QCOMPARE(base.find(2), 6);
        base.supBloc(0);
        QCOMPARE(base.find(0), -1);
        QCOMPARE(base.find(2), 3);
        base.store(0, {"N0"});
        QCOMPARE(base.find(0), 6);
        base.store(1, {"N1", "de plus"});
        QCOMPARE(base.find(2), 4);
        QCOMPARE(base.find(7), -1);
        // Only a sound opening line is found: the other passes read the same grammar.
        base.assign({"<bloc0002>", "N2", "</BLOC0002>"});
        QCOMPARE(base.find(2), -1);
    }

    void grammar_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("sorte");
        QTest::addColumn<int>("cle");
        QTest::addColumn<bool>("saine");
        const int contenu = int(TListeBase::Sorte::Contenu);
        const int ouvre = int(TListeBase::Sorte::Ouverture);
        const int ferme = int(TListeBase::Sorte::Fermeture);
        QTest::newRow("opening") << "<BLOC0007>" << ouvre << 7 << true;
        QTest::newRow("closing") << "</BLOC9998>" << ferme << 9998 << true;
        QTest::newRow("no >") << "<BLOC0000" << ouvre << 0 << false;
        QTest::newRow("trailing blank") << "<BLOC0000> " << ouvre << 0 << false;
        QTest::newRow("lower case") << "<bloc0001>" << contenu << -1 << false;
        QTest::newRow("mixed case closing") << "</BLOc0001>" << contenu << -1 << false;
        QTest::newRow("company name") << "<Blocage SA>" << contenu << -1 << false;
        QTest::newRow("capitals then text") << "<BLOCAGE SA>" << ouvre << -1 << false;
        QTest::newRow("no digits") << "<BLOC>" << ouvre << -1 << false;
        QTest::newRow("text after the word") << "<BLOC> société" << ouvre << -1 << false;
        QTest::newRow("five digits") << "<BLOC10000>" << ouvre << 1000 << false;
        QTest::newRow("a sign past the digits") << "<BLOC0:00>" << ouvre << -1 << false;
        QTest::newRow("closing with a letter") << "</BLOC12a4>" << ferme << -1 << false;
        QTest::newRow("short") << "<BLO" << contenu << -1 << false;
        QTest::newRow("blank first") << " <BLOC0000>" << contenu << -1 << false;
        QTest::newRow("tag") << "MEMO<BLOC0000>" << contenu << -1 << false;
    }
    // By the rows, a line is an opening or closing line only when it starts with "<BLOC" or
    // "</BLOC" in capitals. The key is the four characters that follow, or -1 when they are not
    // all digits. The line is sound only when ">" comes right after them and nothing else follows.
    void grammar() {
        QFETCH(QString, line);
        QFETCH(int, sorte);
        QFETCH(int, cle);
        QFETCH(bool, saine);
        const TListeBase::Analyse a = TListeBase::analyse(line);
        QCOMPARE(int(a.sorte), sorte);
        if (a.sorte != TListeBase::Sorte::Contenu) {
            QCOMPARE(a.cle, cle);
            QCOMPARE(a.saine, saine);
        }
        // Read from a file's bytes, the line is judged the same.
        TListeBase base;
        // Loaded from bytes, countBlocks counts every opening line, sound or not, while find
        // reaches only a sound one.
        base.assignBytes(line.toLatin1() + "\r\n");
        QCOMPARE(base.countBlocks(), sorte == int(TListeBase::Sorte::Ouverture) ? 1 : 0);
        if (cle >= 0)
            QCOMPARE(base.find(cle), sorte == int(TListeBase::Sorte::Ouverture) && saine ? 0 : -1);
    }

    // No body line may forge structure: the store refuses it and the base stays as it was.
    void storeRefusesStructuralText_data() {
        QTest::addColumn<QString>("texte");
        QTest::newRow("closing") << "</BLOC0001>";
        QTest::newRow("opening with text") << "<BLOC> société";
        QTest::newRow("opening word alone") << "<BLOC";
        QTest::newRow("line break") << "Dupont\n</BLOC0000>";
        QTest::newRow("CR") << "a\rb";
    }
    // Structure-like text and line breaks are refused both for an existing key and for a new one,
    // and the base keeps its lines and its count.
    void storeRefusesStructuralText() {
        QFETCH(QString, texte);
        TListeBase base = baseDe({0, 1});
        const QStringList avant = base.lines();
        QVERIFY_THROWS_EXCEPTION(UserError, base.store(1, {"10002", texte}));
        QVERIFY_THROWS_EXCEPTION(UserError, base.store(2, {texte}));
        QCOMPARE(base.lines(), avant);
        QCOMPARE(base.nb(), 2);
    }

    // A text that only looks like a structural line in another letter case is a field.
    void storeKeepsLookalikeText_data() {
        QTest::addColumn<QString>("texte");
        QTest::newRow("company name") << "<Blocage SA>";
        QTest::newRow("lower case") << "<bloc0001>";
        QTest::newRow("mixed case closing") << "</Bloc0000>";
    }
    // Lines that resemble structure only in another letter case are stored as fields and read back
    // unchanged. verif then finds nothing to rebuild, and the base still holds two blocks.
    void storeKeepsLookalikeText() {
        QFETCH(QString, texte);
        TListeBase base = baseDe({0, 1});
        base.store(1, {"10002", texte, "12 rue"});
        QCOMPARE(base.read(1, 3, 4).champs, QStringList({"10002", texte, "12 rue"}));
        QVERIFY(!base.verif());
        QCOMPARE(base.countBlocks(), 2);
    }

    void readFieldsMemoAndGrid() {
        TListeBase base;
        const QString longMemo(300, u'm');
        base.assign({"<BLOC0000>", "10001", "Dupont", "MEMOpremière",
                     "DATA01/01/2001\tLoyer\t 12,50", "MEMO" + longMemo, "XXXXautre", "</BLOC0000>",
                     "<BLOC0001>", "10002", "</BLOC0001>"});
        // read(0, 3, 2) returns the first three field lines as they stand, tag included, and takes
        // tags from the second field on. So "Dupont" also yields the tag "Dupo", the long memo is
        // cut to 255 characters after its tag, and the unknown "XXXX" tag is kept.
        const TBlocLu bloc = base.read(0, 3, 2);
        QVERIFY(bloc.trouve);
        QCOMPARE(bloc.champs, QStringList({"10001", "Dupont", "MEMOpremière"}));
        QCOMPARE(bloc.tags.size(), 5);
        QCOMPARE(bloc.tags[0].tag, QString("Dupo"));
        QCOMPARE(bloc.tags[1].tag, QString("MEMO"));
        QCOMPARE(bloc.tags[1].valeur, QString("première"));
        QCOMPARE(bloc.tags[2].tag, QString("DATA"));
        // cellules splits a row's value at its tabs into the asked number of cells, and the amount
        // keeps its leading blank.
        QCOMPARE(TListeBase::cellules(bloc.tags[2].valeur, 3),
                 QStringList({"01/01/2001", "Loyer", " 12,50"}));
        QCOMPARE(bloc.tags[3].valeur, QString(255, u'm'));
        QCOMPARE(bloc.tags[4].tag, QString("XXXX"));
    }

    void readStopsAtTheBlockEnd() {
        TListeBase base = baseDe({0, 1});
        // Missing fields come back as empty strings and the closing line ends the tags. A key with
        // no block gives a result whose trouve is false.
        const TBlocLu bloc = base.read(0, 3, 1);
        QCOMPARE(bloc.champs, QStringList({"N0", "", ""}));
        QCOMPARE(bloc.tags.size(), 0);
        QVERIFY(!base.read(5, 3, 1).trouve);

        // However long the block, every line up to its end is read.
        QStringList lignes = {"<BLOC0000>"};
        for (int i = 1; i <= 400; ++i)
            lignes.append(QStringLiteral("MEMO%1").arg(i));
        TListeBase longue;
        longue.assign(lignes);
        QCOMPARE(longue.read(0, 0, 3).tags.size(), 398);
        longue.assign(lignes + QStringList{"</BLOC0000>", "<BLOC0001>"});
        QCOMPARE(longue.read(0, 0, 1).tags.size(), 400);
    }

    // lignesGrille turns rows into DATA lines joined by tabs and stops at the first row whose
    // cells are all empty, so no later row is stored, even a full one. A grid that starts with an
    // empty row gives no lines.
    void gridRows() {
        QCOMPARE(TListeBase::lignesGrille({{"01/01/2001", "Loyer", "12,50"},
                                           {"", "", ""},
                                           {"02/01/2001", "Charges", "3,00"}}),
                 QStringList({"DATA01/01/2001\tLoyer\t12,50"}));
        QCOMPARE(TListeBase::lignesGrille({{"", "", ""}, {"02/01/2001", "Charges", "3,00"}}),
                 QStringList());
        QCOMPARE(TListeBase::lignesGrille({{"a", "bcdefg", "h"}}),
                 QStringList({"DATAa\tbcdefg\th"}));
        QCOMPARE(TListeBase::lignesGrille({{"a", "bcdef", "h"}}), QStringList());
        // Cells missing from the value come back empty.
        QCOMPARE(TListeBase::cellules("sans tab", 2), QStringList({"sans tab", ""}));
    }

    // A row too long for its line is fitted so that it reads back whole, the amount kept.
    void gridRowsFitTheirLine_data() {
        // The rows show a limit of 255 characters of cells and tabs. An over-long row loses
        // alignment blanks first, then label characters, then date characters, then amount digits.
        // For example, 240 + 5 + 6 for "420,00" + 2 tabs makes 253, so only two of the nine blanks
        // stay. 10 + 250 + 5 + 2 makes 267 with no blanks at all, so the label drops to 238.
        QTest::addColumn<QStringList>("ligne");
        QTest::addColumn<QStringList>("ajustee");
        const QString long240 = QString(240, u'é');
        QTest::newRow("fits") << QStringList{"01/01/2024", "Loyer", "    420,00"}
                              << QStringList{"01/01/2024", "Loyer", "    420,00"};
        QTest::newRow("alignment blanks go first")
            << QStringList{long240, "Loyer", "         420,00"}
            << QStringList{long240, "Loyer", "  420,00"};
        QTest::newRow("then the label")
            << QStringList{"01/01/2024", QString(250, u'x'), "      12,00"}
            << QStringList{"01/01/2024", QString(238, u'x'), "12,00"};
        QTest::newRow("then the date cell") << QStringList{QString(300, u'd'), "Loyer", "  1,00"}
                                            << QStringList{QString(249, u'd'), "", "1,00"};
        QTest::newRow("the amount last")
            << QStringList{"", "", QString(300, u'9')} << QStringList{"", "", QString(253, u'9')};
    }
    void gridRowsFitTheirLine() {
        QFETCH(QStringList, ligne);
        QFETCH(QStringList, ajustee);
        // The fitted row is stored as one line and reads back cell for cell.
        QCOMPARE(TListeBase::ligneGrilleAjustee(ligne), ajustee);
        // Stored, the line reads back as the fitted row.
        TListeBase base;
        base.store(0, TListeBase::lignesGrille({ligne}));
        const QList<TLigneTag> tags = base.read(0, 0, 1).tags;
        QCOMPARE(tags.size(), 1);
        QCOMPARE(TListeBase::cellules(tags[0].valeur, 3), ajustee);
    }

    void nextNumber_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("next");
        QTest::newRow("empty") << QStringList() << 10001;
        QTest::newRow("gaps and blank")
            << QStringList({"<BLOC0000>", "10001", "</BLOC0000>", "<BLOC0001>", "", "</BLOC0001>",
                            "<BLOC0002>", "10007", "</BLOC0002>"})
            << 10008;
        QTest::newRow("opening line last") << QStringList({"<BLOC0000>"}) << 10001;
        QTest::newRow("small numbers") << QStringList({"<BLOC0000>", "12", "</BLOC0000>"}) << 10001;
        QTest::newRow("not a number") << QStringList({"<BLOC0000>", "1O0", "</BLOC0000>"}) << -1;
    }
    // The next number is one above the largest block number, and at least 10001. A blank number is
    // skipped, and a base with no number gives 10001. A number that does not read throws, with the
    // text in its message.
    void nextNumber() {
        QFETCH(QStringList, lines);
        QFETCH(int, next);
        TListeBase base;
        base.assign(lines);
        try {
            QCOMPARE(base.nextNumber(), next);
        } catch (const UserError& e) {
            QCOMPARE(next, -1);
            QCOMPARE(e.message(), QString("'1O0' n'est pas une valeur entière correcte"));
        }
    }

    // A base whose largest number is the largest integer gives no next number rather than one
    // that would not read back.
    void nextNumberBeyondTheLargestInteger() {
        // The message's 2147483648 shows that the second block's number reads as 2147483647, so no
        // next number can follow it. With 2147483646 stored in its place, the next number is
        // 2147483647 itself.
        TListeBase base;
        base.assign(
            {"<BLOC0000>", "10001", "</BLOC0000>", "<BLOC0001>", "$7FFFFFFF", "</BLOC0001>"});
        try {
            base.nextNumber();
            QFAIL("a number was given");
        } catch (const UserError& e) {
            QCOMPARE(e.message(), QString("'2147483648' n'est pas une valeur entière correcte"));
        }
        base.store(1, {"2147483646"});
        QCOMPARE(base.nextNumber(), 2147483647);
    }

    void supprime_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("nb");
        QTest::addColumn<int>("courant");
        QTest::newRow("middle") << QList<int>{0, 1, 2, 3, 4} << 2
                                << QStringList({"0:N0", "1:N1", "2:N3", "3:N4"}) << 4 << 2;
        QTest::newRow("last") << QList<int>{0, 1, 2} << 2 << QStringList({"0:N0", "1:N1"}) << 2
                              << 1;
        QTest::newRow("only") << QList<int>{0} << 0 << QStringList() << 0 << 0;
        QTest::newRow("out of order")
            << QList<int>{3, 0, 2, 1} << 1 << QStringList({"2:N3", "0:N0", "1:N2"}) << 3 << 1;
        QTest::newRow("new card not stored")
            << QList<int>{0, 1} << 2 << QStringList({"0:N0", "1:N1"}) << 2 << 1;
    }
    // supprime removes the block and lowers every key above it by one, keeping the keys dense:
    // deleting key 2 of 0 to 4 leaves N3 under key 2. The current key is 2 after deleting the
    // middle block, 1 after deleting the last of three or a key with no block, and 0 once the only
    // block is gone.
    void supprime() {
        QFETCH(QList<int>, keys);
        QFETCH(int, deleted);
        QFETCH(QStringList, after);
        QFETCH(int, nb);
        QFETCH(int, courant);
        TListeBase base = baseDe(keys);
        base.allerA(deleted);
        base.supprime(deleted);
        QCOMPARE(resume(base), after);
        QCOMPARE(base.nb(), nb);
        QCOMPARE(base.courant(), courant);
    }

    // The unclosed last block ends with the base, so supprime removes it down to the last line.
    void supprimeStopsAtTheEndOfAnUnclosedBlock() {
        TListeBase base;
        base.assign({"<BLOC0000>", "N0", "</BLOC0000>", "<BLOC0001>", "N1"});
        QCOMPARE(base.nb(), 2);
        base.supprime(1);
        QCOMPARE(base.lines(), QStringList({"<BLOC0000>", "N0", "</BLOC0000>"}));
        QCOMPARE(base.nb(), 1);
    }

    // Every copy of a key but the last goes at once, and the keys stay dense.
    void doublonsKeepsTheLastCopy() {
        // Of the three copies of key 1, the first two go and b3 stays where it was, keeping the
        // order 0, 2, 1. verif finds nothing to rebuild even with duplicates present. doublons
        // gives true when it removed a copy, and false once none is left.
        TListeBase base;
        base.assign({"<BLOC0000>", "a", "</BLOC0000>", "<BLOC0001>", "b1", "</BLOC0001>",
                     "<BLOC0001>", "b2", "</BLOC0001>", "<BLOC0002>", "c", "</BLOC0002>",
                     "<BLOC0001>", "b3", "</BLOC0001>"});
        QVERIFY(!base.verif());
        QVERIFY(base.doublons());
        QCOMPARE(resume(base), QStringList({"0:a", "2:c", "1:b3"}));
        QCOMPARE(base.nb(), 3);
        QVERIFY(!base.doublons());
    }

    // A blank leading line and keys out of order still make a sound base, which verif leaves as it
    // is.
    void verifLeavesASoundBaseAlone() {
        TListeBase base;
        base.assign(QStringList{""} + baseDe({2, 0, 1}).lines());
        const QStringList before = base.lines();
        QVERIFY(!base.verif());
        QCOMPARE(base.lines(), before);
    }

    void verifRebuilds_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("rebuilt");
        QTest::newRow("closing line missing")
            << QStringList({"<BLOC0000>", "a", "<BLOC0001>", "b", "</BLOC0001>", "<BLOC0002>", "c",
                            "</BLOC0002>"})
            << QStringList({"<BLOC0000>", "a", "</BLOC0000>", "<BLOC0001>", "b", "</BLOC0001>",
                            "<BLOC0002>", "c", "</BLOC0002>"});
        QTest::newRow("last closing line missing")
            << QStringList({"<BLOC0001>", "b", "</BLOC0001>", "<BLOC0000>", "a"})
            << QStringList({"<BLOC0000>", "a", "</BLOC0000>", "<BLOC0001>", "b", "</BLOC0001>"});
        QTest::newRow("stray closing line")
            << QStringList({"x", "<BLOC0000>", "a", "</BLOC0000>", "</BLOC0004>"})
            << QStringList({"<BLOC0000>", "a", "</BLOC0000>"});
        QTest::newRow("missing key keeps the blocks above")
            << QStringList({"<BLOC0000>", "a", "</BLOC0000>", "<BLOC0002>", "c", "</BLOC0002>",
                            "<BLOC0003>", "d"})
            << QStringList({"<BLOC0000>", "a", "</BLOC0000>", "<BLOC0001>", "c", "</BLOC0001>",
                            "<BLOC0002>", "d", "</BLOC0002>"});
        QTest::newRow("balanced but with a gap")
            << QStringList({"<BLOC0000>", "a", "</BLOC0000>", "<BLOC0005>", "f", "</BLOC0005>"})
            << QStringList({"<BLOC0000>", "a", "</BLOC0000>", "<BLOC0001>", "f", "</BLOC0001>"});
        QTest::newRow("mismatched closing line")
            << QStringList({"<BLOC0000>", "a", "</BLOC0001>", "<BLOC0001>", "b", "</BLOC0000>"})
            << QStringList({"<BLOC0000>", "a", "</BLOC0000>", "<BLOC0001>", "b", "</BLOC0001>"});
    }
    // A missing closing line is added, and a rebuilt base is written in key order, so blocks 1
    // then 0 become 0 then 1. Lines outside any block and stray closing lines are dropped, gaps in
    // the keys close up in block order, and a mismatched closing line takes its block's key.
    // Afterwards nb equals countBlocks and a second verif finds nothing to do.
    void verifRebuilds() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, rebuilt);
        TListeBase base;
        base.assign(lines);
        QVERIFY(base.verif());
        QCOMPARE(base.lines(), rebuilt);
        QCOMPARE(base.nb(), base.countBlocks());
        QVERIFY(!base.verif());
    }

    void bytesWriteEveryLineEndedByCrLf_data() {
        QTest::addColumn<QByteArray>("lu");
        QTest::addColumn<int>("ligneChangee");
        QTest::addColumn<QByteArray>("ecrit");
        const QByteArray crlf("<BLOC0000>\r\nA\x80\x81\r\n\r\n</BLOC0000>\r\n");
        QTest::newRow("as read") << crlf << -1 << crlf;
        QTest::newRow("one line changed")
            << crlf << 2 << QByteArray("<BLOC0000>\r\nA\x80\x81\r\nZ\xe9\r\n</BLOC0000>\r\n");
        QTest::newRow("LF and CR ends") << QByteArray("<BLOC0000>\nA\rB\r\n</BLOC0000>") << -1
                                        << QByteArray("<BLOC0000>\r\nA\r\nB\r\n</BLOC0000>\r\n");
        QTest::newRow("empty") << QByteArray() << -1 << QByteArray();
    }
    // bytes ends every line with CR LF, the last one included, and bytes read but not changed come
    // out as they were. Reading the written bytes back gives the same lines.
    void bytesWriteEveryLineEndedByCrLf() {
        QFETCH(QByteArray, lu);
        QFETCH(int, ligneChangee);
        QFETCH(QByteArray, ecrit);
        TListeBase base;
        base.assignBytes(lu);
        if (ligneChangee >= 0) {
            QStringList corps = {base.line(1), base.line(2)};
            // Fields 1 and 2 are the block's two body lines; the chosen one gets "Zé", written as
            // its code page bytes.
            corps[ligneChangee - 1] = QStringLiteral("Zé");
            base.store(0, corps);
        }
        QCOMPARE(base.bytes(QStringLiteral("f")), ecrit);
        TListeBase relu;
        relu.assignBytes(ecrit);
        QCOMPARE(relu.lines(), base.lines());
    }

    void bytesAreCutAsTheFileIsRead() {
        // Line ends of every kind, a CR LF across any boundary of the bytes, a last line with
        // or without its end: the base's lines are those of the file as TextFile reads it.
        QRandomGenerator hasard(27);
        // Line ends are among the five byte values, so CR, LF and CR LF fall anywhere in the
        // random strings.
        const char octets[] = {'a', '<', '\r', '\n', '\xe9'};
        for (int essai = 0; essai < 3000; ++essai) {
            // bounded(300) gives 0 to 299 bytes, the empty string included.
            QByteArray lu(hasard.bounded(300), Qt::Uninitialized);
            for (char& c : lu)
                c = octets[hasard.bounded(int(sizeof octets))];
            TListeBase base;
            base.assignBytes(lu);
            QCOMPARE(base.lines(), TextFile::decodeLines(lu, [](qsizetype, const QString&) {}));
        }
    }

    void manyShortLinesOutgrowTheFirstRoom() {
        // The index is first given room for lines of a usual length; a file of line ends only
        // has many more, and every one is kept.
        QByteArray octets;
        for (int i = 0; i < 50000; ++i)
            octets += i % 1000 == 0 ? TListeBase::openingLine(i / 1000).toLatin1() + "\r\n"
                                    : QByteArray(i % 3 == 0 ? "\n" : "\r\n");
        TListeBase base;
        base.assignBytes(octets);
        // A final line end adds no empty line after it, so 50000 line ends give 50000 lines.
        QCOMPARE(base.lineCount(), 50000);
        QCOMPARE(base.countBlocks(), 50);
        QCOMPARE(base.find(49), 49000);
        QCOMPARE(base.line(49000), TListeBase::openingLine(49));
        QCOMPARE(base.line(49999), QString());
    }

    void loadReadsTheFileByPiecesOrLeavesTheBase() {
        // A file of many pieces, a CR LF across each boundary between them somewhere: the
        // base read from it is the one its bytes give, and its bytes are the file's.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("base.loc"));
        QByteArray octets;
        // Blocks are added until the bytes reach 1 MiB. Keys wrap at 10000, and name lengths vary
        // with cle % 97, so line ends fall at many offsets.
        for (int cle = 0; octets.size() < (1 << 20); ++cle)
            octets += TListeBase::openingLine(cle % 10000).toLatin1() + "\r\nNom é" +
                      QByteArray(cle % 97, 'x') + "\r\n" +
                      TListeBase::closingLine(cle % 10000).toLatin1() + "\r\n";
        QFile fichier(chemin);
        QVERIFY(fichier.open(QIODevice::WriteOnly) && fichier.write(octets) == octets.size());
        fichier.close();
        TListeBase lue;
        lue.load(chemin);
        TListeBase attendue;
        attendue.assignBytes(octets);
        // octetsLus gives back the bytes the load read, which equal the file's bytes.
        QCOMPARE(lue.octetsLus(), octets);
        QCOMPARE(lue.lines(), attendue.lines());
        QCOMPARE(lue.blocs().size(), attendue.blocs().size());

        TListeBase base = baseDe({0, 1});
        base.allerA(1);
        // Loading a directory fails with UserError, and the base keeps its blocks and its current
        // key.
        QVERIFY_THROWS_EXCEPTION(UserError, base.load(dossier.path()));
        QCOMPARE(resume(base), QStringList({"0:N0", "1:N1"}));
        QCOMPARE(base.courant(), 1);
    }

    // A character with no byte in the code page makes bytes() throw UserError.
    void bytesRefuseATextWithoutItsByte() {
        TListeBase base;
        base.assign({"<BLOC0000>", QStringLiteral("漢"), "</BLOC0000>"});
        QVERIFY_THROWS_EXCEPTION(UserError, base.bytes(QStringLiteral("f")));
    }

    // plusGrandNumero reads the number after the given prefix in each block's stored field and
    // returns the largest, or nothing when no block has the prefix. Other prefixes are ignored and
    // a blank after the prefix is accepted. Storing a block in place with a smaller number lowers
    // the result, and text after the prefix that is not a number throws.
    void plusGrandNumeroFollowsTheBase() {
        TListeBase base;
        QCOMPARE(base.plusGrandNumero(QStringLiteral("NUMQ")), std::nullopt);
        base.store(0, {QStringLiteral("NUMQ202612004")}, TListeBase::Place::EnFin);
        base.store(1, {QStringLiteral("NUMA202612009")}, TListeBase::Place::EnFin);
        QCOMPARE(base.plusGrandNumero(QStringLiteral("NUMQ")), 202612004);
        base.store(2, {QStringLiteral("NUMQ 202612007")}, TListeBase::Place::EnFin);
        QCOMPARE(base.plusGrandNumero(QStringLiteral("NUMQ")), 202612007);
        base.store(2, {QStringLiteral("NUMQ202612001")});
        QCOMPARE(base.plusGrandNumero(QStringLiteral("NUMQ")), 202612004);
        base.store(3, {QStringLiteral("NUMQ2026x")}, TListeBase::Place::EnFin);
        QVERIFY_THROWS_EXCEPTION(UserError, base.plusGrandNumero(QStringLiteral("NUMQ")));
    }

    // squize drops every line before the first opening line, so a base with no block is left
    // empty.
    void squizeDropsLeadingLines() {
        TListeBase base;
        base.assign(QStringList{"entête", ""} + baseDe({0}).lines());
        base.squize();
        QCOMPARE(base.lines(), QStringList({"<BLOC0000>", "N0", "</BLOC0000>"}));
        TListeBase sansBloc;
        sansBloc.assign({"a", "b"});
        sansBloc.squize();
        QCOMPARE(sansBloc.lineCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTListeBase)
#include "tst_tlistebase.moc"
