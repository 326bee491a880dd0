/*
 * Checks how a dossier searches and sorts its bases. For searches, a dossier is filled by
 * dossierEssai and shown with AffichePage, then TFiche::Cherche must either move the base's
 * current key and the page to the first match, or leave both as they were and raise a UserError.
 * For sorts, bare TListeBase lists are built by baseDe and passed to trie, and each key's block is
 * then compared with the expected order. Sorts are also run through TFiche::Trie, where the page
 * must show the record now at its key and the modified flag must follow. Each test builds its own
 * dossier, so no state passes between them.
 */
#include "essaisbases.h"

#include "core/common/usererror.h"
#include "core/records/fournisseur.h"
#include "core/records/locataire.h"
#include "core/records/lot.h"
#include "core/store/recherche.h"

#include <QTest>

// Lets Recherche values sit in QTest data columns and come back through QFETCH in searches.
Q_DECLARE_METATYPE(Recherche)

namespace {

// Tenants, suppliers and lots, each base shown on its last record.
void dossierEssai(TFiche& dossier) {
    using namespace Locataire;
    // Tenant 10010 is stored first, ahead of 10001. So the prefix "100" expects key 0 rather than
    // the smallest number, and only 10003 has no telephone.
    remplit(dossier, Base::Locataires,
            {fiche(Base::Locataires, "10010", {{NomSoc, "Durand"}, {Telephone, "01 45 22 33 44"}}),
             fiche(Base::Locataires, "10001", {{NomSoc, "Dupont"}, {Telephone, "01 45 67 89 00"}}),
             fiche(Base::Locataires, "10002", {{NomSoc, "DUPUIS"}, {Telephone, "04 78 12 34 56"}}),
             fiche(Base::Locataires, "10003", {{NomSoc, "ÉCOLE DES ARTS"}})});
    // Supplier 20001 is at key 0, which the code search for "2" expects; "plomberie Gérard" is
    // stored in lower case and is found from "PLOMB".
    remplit(dossier, Base::Fournisseurs,
            {fiche(Base::Fournisseurs, "20001", {{Fournisseur::NomSoc, "Serrurerie Aubépine"}}),
             fiche(Base::Fournisseurs, "10002", {{Fournisseur::NomSoc, "plomberie Gérard"}}),
             fiche(Base::Fournisseurs, "10003", {{Fournisseur::NomSoc, "Peintures du Léman"}})});
    // "studio" at key 1 comes before "Studio" at key 2 in the list, so the search for "stu"
    // expects key 1.
    remplit(dossier, Base::Lots,
            {fiche(Base::Lots, "10001", {{Lot::Designation, "Garage rue Basse"}}),
             fiche(Base::Lots, "10002", {{Lot::Designation, "studio rue Haute"}}),
             fiche(Base::Lots, "10003", {{Lot::Designation, "Studio place Verte"}})});
}

// Blocks made of their content lines, laid out in the list under keys in reverse order, after a
// stray line that belongs to no block.
TListeBase baseDe(const QList<QStringList>& contenus) {
    TListeBase base;
    // The stray line precedes every block, so sorts can check that lines outside the blocks are
    // gone after the sort.
    base.assign({"ligne égarée"});
    // Counting down means that, with three contents, the list holds key 2, then key 1, then key 0
    // after the stray line, so file order never matches key order before the sort.
    for (qsizetype i = contenus.size() - 1; i >= 0; --i)
        base.store(int(i), contenus[i]);
    return base;
}

// Six lines: number, designation, two empty lines, then the postal code fifth and the town sixth.
QStringList lot(const QString& numero, const QString& designation, const QString& cp,
                const QString& ville) {
    return {numero, designation, QString(), QString(), cp, ville};
}

} // namespace

class TestRechercheTri : public QObject {
    Q_OBJECT

private slots:
    // A search shows the first record of the base, in the order of the list, whose field
    // begins with the text typed; without one, the record shown stays and the message names the
    // text as compared.
    void searches_data() {
        // cle is the key expected to be current afterwards; message is the UserError text
        // expected, or empty when nothing is raised.
        QTest::addColumn<Base>("base");
        QTest::addColumn<Recherche>("recherche");
        QTest::addColumn<QString>("debut");
        QTest::addColumn<int>("cle");
        QTest::addColumn<QString>("message");
        const Base T = Base::Locataires, F = Base::Fournisseurs, L = Base::Lots;
        QTest::newRow("name in lower case") << T << Recherche::RechNom << "dup" << 1 << "";
        QTest::newRow("name in upper case") << T << Recherche::RechNom << "DUPU" << 2 << "";
        QTest::newRow("name in mixed case") << T << Recherche::RechNom << "dUrAn" << 0 << "";
        QTest::newRow("accented capital as stored") << T << Recherche::RechNom << "Éco" << 3 << "";
        // The lower-case "é" is not upcased, so "école" does not match "ÉCOLE DES ARTS", and the
        // message shows the text as compared, "éCOLE".
        QTest::newRow("only a to z change case")
            << T << Recherche::RechNom << "école" << 3 << "Fiche éCOLE non trouvée";
        // Each base starts on its last record, here key 3, so a miss expects key 3 unchanged.
        QTest::newRow("name not found")
            << T << Recherche::RechNom << "xyz" << 3 << "Fiche XYZ non trouvée";
        QTest::newRow("number prefix in base order") << T << Recherche::RechNum << "100" << 0 << "";
        QTest::newRow("whole number") << T << Recherche::RechNum << "10001" << 1 << "";
        QTest::newRow("number not found")
            << T << Recherche::RechNum << "2" << 3 << "Fiche 2 non trouvée";
        QTest::newRow("telephone with blanks") << T << Recherche::RechTel << "01 45 6" << 1 << "";
        QTest::newRow("telephone prefix") << T << Recherche::RechTel << "04" << 2 << "";
        QTest::newRow("supplier name") << F << Recherche::RechNom << "PLOMB" << 1 << "";
        QTest::newRow("supplier code") << F << Recherche::RechNum << "2" << 0 << "";
        // A telephone search on suppliers raises nothing and leaves key 2, the last supplier.
        QTest::newRow("no telephone search on suppliers")
            << F << Recherche::RechTel << "01" << 2 << "";
        QTest::newRow("lot designation") << L << Recherche::RechLot << "stu" << 1 << "";
        QTest::newRow("lot number") << L << Recherche::RechNumLot << "10001" << 0 << "";
        QTest::newRow("lot not found")
            << L << Recherche::RechLot << "cave" << 2 << "Fiche CAVE non trouvée";
        // Search kinds that do not belong to the page shown leave the record in place without a
        // message, here and in the next row.
        QTest::newRow("tenant search on lots") << L << Recherche::RechNom << "Garage" << 2 << "";
        QTest::newRow("lot search on tenants") << T << Recherche::RechLot << "Dur" << 3 << "";
        // An empty text also leaves key 3, with no message.
        QTest::newRow("empty text") << T << Recherche::RechNom << "" << 3 << "";
    }
    void searches() {
        QFETCH(Base, base);
        QFETCH(Recherche, recherche);
        QFETCH(QString, debut);
        QFETCH(int, cle);
        QFETCH(QString, message);
        TFiche dossier;
        dossierEssai(dossier);
        // The searches act on the page shown, so the base must be shown before Cherche.
        dossier.AffichePage(base);
        QString dit;
        // dit stays empty when nothing is thrown, which is what the rows with an empty message
        // compare against.
        try {
            dossier.Cherche(recherche, debut);
        } catch (const UserError& erreur) {
            dit = erreur.message();
        }
        QCOMPARE(dit, message);
        QCOMPARE(dossier.base(base).courant(), cle);
        const TPageEnregistrement* page = dossier.pageFiche(base);
        // Compares the page's field 1 with the record at key cle, so the page itself must have
        // moved to the record found, not only the key.
        QCOMPARE(page->champ(1), dossier.base(base).read(cle, 1, 2).champs.value(0));
    }

    // The blocks follow their sorted line without regard to case in the French collation;
    // equal lines follow the number line as text, then the next lines. Every block keeps its
    // lines under its new key; lines outside the blocks go.
    void sorts_data() {
        // ligne is the line sorted on; ordre[k] is the index in blocs of the block expected at key
        // k.
        QTest::addColumn<QList<QStringList>>("blocs");
        QTest::addColumn<int>("ligne");
        QTest::addColumn<QList<int>>("ordre");
        const QList<QStringList> villes = {
            lot("10003", "A", "75001", "Paris"), lot("10002", "B", "69001", "lyon"),
            lot("9", "C", "69002", "Lyon"), lot("10001", "D", "69003", "LYON"),
            lot("10004", "E", "74000", "Annecy")};
        // Annecy (4) comes first. The three Lyons tie once case is put aside and are ordered by
        // their number as text: "10001" < "10002" < "9" gives 3, 1, 2. Paris (0) comes last.
        QTest::newRow("town, case aside, ties by number as text")
            << villes << int(Lot::Ville) << QList<int>{4, 3, 1, 2, 0};
        // As text, "08000" < "69001" < "7500" < "75005", which gives indexes 3, 2, 1, 0; as
        // numbers, 7500 would come ahead of 69001.
        QTest::newRow("postal code as text")
            << QList<QStringList>{lot("1", "", "75005", ""), lot("2", "", "7500", ""),
                                  lot("3", "", "69001", ""), lot("4", "", "08000", "")}
            << int(Lot::CodePostal) << QList<int>{3, 2, 1, 0};
        // The French order is Ébène, Émile, eric, Eve, Zoé, that is indexes 4, 1, 2, 3, 0: accents
        // and case count only after the base letters.
        QTest::newRow("accented names in French order")
            << QList<QStringList>{lot("1", "Zoé", "", ""), lot("2", "Émile", "", ""),
                                  lot("3", "eric", "", ""), lot("4", "Eve", "", ""),
                                  lot("5", "Ébène", "", "")}
            << int(Lot::Designation) << QList<int>{4, 1, 2, 3, 0};
        // All three tie on number and designation. The two-line block comes first, then "rue a"
        // before "rue B", which holds only if case is put aside.
        QTest::newRow("same line and number: the next lines decide")
            << QList<QStringList>{{"10001", "Studio", "rue B"},
                                  {"10001", "Studio", "rue a"},
                                  {"10001", "Studio"}}
            << int(Lot::Designation) << QList<int>{2, 1, 0};
        QTest::newRow("one block") << QList<QStringList>{lot("10001", "Studio", "", "")}
                                   << int(Lot::Ville) << QList<int>{0};
    }
    void sorts() {
        QFETCH(QList<QStringList>, blocs);
        QFETCH(int, ligne);
        QFETCH(QList<int>, ordre);
        TListeBase base = baseDe(blocs);
        // The same base read from its file's bytes sorts to the same file.
        TListeBase lue;
        // A second list is parsed from the file form of the first, and sorting both must give
        // byte-identical files.
        lue.assignBytes(base.bytes(QString()));
        trie(base, ligne);
        trie(lue, ligne);
        QCOMPARE(lue.bytes(QString()), base.bytes(QString()));
        QCOMPARE(base.nb(), int(blocs.size()));
        qsizetype lignes = 0;
        // For each new key, the leading lines read back must equal the content of the block
        // expected there.
        for (int cle = 0; cle < ordre.size(); ++cle) {
            QCOMPARE(base.read(cle, 20, 99).champs.mid(0, blocs[ordre[cle]].size()),
                     blocs[ordre[cle]]);
            // Each block takes its own lines plus two, its opening and closing lines. The stray
            // line is not counted, so the total only matches once it is gone.
            lignes += blocs[ordre[cle]].size() + 2;
        }
        QCOMPARE(base.lineCount(), lignes);
        // The list must now begin directly with key 0's opening line, with nothing left before it.
        QCOMPARE(base.line(0), TListeBase::openingLine(0));
        QVERIFY(!base.verif());
    }

    // A sort carries every line of a block: a history of three rows and a memo longer than a
    // tag still read back whole on the page, which shows the record now at its key.
    void sortKeepsHistoryAndMemo() {
        TFiche dossier;
        TListeBase& lots = dossier.base(Base::Lots);
        // 300 x's followed by "fin", so a cut memo would lose the end that is compared later.
        const QString longue = QString(300, u'x') + "fin";
        QStringList avecHistorique = fiche(Base::Lots, "10001", {{Lot::Ville, "Rouen"}});
        // The memo lines come first, then three DATA rows that form the history grid.
        avecHistorique << TListeBase::lignesMemo({"Première ligne", longue})
                       << "DATA01/01/2024\tLoyer\t 500,00"
                       << "DATA01/02/2024\tLoyer\t 500,00"
                       << "DATA01/03/2024\tRégularisation\t 42,10";
        remplit(dossier, Base::Lots,
                {avecHistorique, fiche(Base::Lots, "10002", {{Lot::Ville, "Annecy"}})});
        // Key 1, Annecy's 10002, is made current and read onto the page, and the dossier counts as
        // unmodified before the sort.
        lots.allerA(1);
        dossier.page(Base::Lots)->lit();
        QVERIFY(!dossier.dossierModifie());

        // Sorting by town puts Annecy ahead of Rouen, so the two records swap keys.
        dossier.Trie(Tri::Trier3, 2);
        QVERIFY(dossier.dossierModifie());
        // 10002 (Annecy) is now at key 0.
        QCOMPARE(lots.read(0, 1, 2).champs, QStringList("10002"));
        TPageEnregistrement* page = dossier.pageFiche(Base::Lots);
        // The page stays on key 1, which now holds 10001 with its memo and history.
        QCOMPARE(page->champ(Lot::Numero), QString("10001"));
        QCOMPARE(page->lignesMemo().join(""), "Première ligne" + longue);
        // Grid row 2 is the third DATA line, whose second column is "Régularisation".
        QCOMPARE(page->grille().lignes().value(2).value(1), QString("Régularisation"));
        // Row 3 is blank because the block holds only three history rows.
        QVERIFY(page->grille().lignes().value(3).join("").isEmpty());
        // The block under key 1 must hold exactly the lines it was filled with, followed at once
        // by its closing line.
        const qsizetype at = lots.find(1);
        QCOMPARE(lots.lines().mid(at + 1, avecHistorique.size()), avecHistorique);
        QCOMPARE(lots.line(at + 1 + avecHistorique.size()), TListeBase::closingLine(1));
    }

    // "OK" with no criterion chosen, or a sort asked on a page it does not act on, changes
    // nothing.
    void sortWithoutChoice() {
        TFiche dossier;
        dossierEssai(dossier);
        dossier.AffichePage(Base::Locataires);
        dossier.base(Base::Locataires).allerA(0);
        dossier.page(Base::Locataires)->lit();
        const QStringList avant = dossier.base(Base::Locataires).lines();
        // -1 stands for no criterion chosen; the next call asks for Trier3 on the tenants page.
        dossier.Trie(Tri::Trier, -1);
        dossier.Trie(Tri::Trier3, 0);
        QCOMPARE(dossier.base(Base::Locataires).lines(), avant);
        QVERIFY(!dossier.dossierModifie());
        // Sorting tenants by name gives Dupont, DUPUIS, Durand, ÉCOLE, so DUPUIS lands at key 1.
        dossier.Trie(Tri::Trier, 0);
        QCOMPARE(dossier.base(Base::Locataires).read(1, 2, 3).champs.value(1), QString("DUPUIS"));
        // The page was on key 0, Durand, and now shows Dupont, the record that has moved to key 0.
        QCOMPARE(dossier.pageFiche(Base::Locataires)->champ(Locataire::NomSoc), QString("Dupont"));
    }
};

QTEST_GUILESS_MAIN(TestRechercheTri)
#include "tst_recherchetri.moc"
