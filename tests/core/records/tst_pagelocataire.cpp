/*
 * Checks the record page that shows and edits one tenant block of a TListeBase. Each test builds a
 * base, opens a TPageEnregistrement on Locataire::description() with the shared contexte, and
 * calls lit(). That loads the block at the base's current key into fields, memo lines and a
 * three-column history grid, or shows a new card when the key holds no block. Edits go through
 * saisitChamp, the enter and leave calls and ajouteHistorique, and ecrit() writes the whole block
 * back, whose lines the tests then read directly. A field's number is also its line offset from
 * the block's opening line, so one index serves both page and base, and the class's fixed clock
 * gives the day that history dates are checked against.
 */
#include "core/common/clock.h"
#include "core/common/usererror.h"
#include "core/records/locataire.h"
#include "core/records/tpageenregistrement.h"
#include "core/store/selections.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Six pixels a character: "12,50" is 30 pixels wide.
const TContextePage contexte;

// Lays out a block as the page reads it: the opening line at index 0, then number and name at 1
// and 2. Fields 3 to 26 hold "champ N" so a field's source is visible, except 10 and 11, which
// hold a date. One memo line, one history row and the closing line end it, 30 lines in all.
QStringList blocLocataire(int key, const QString& numero, const QString& nom) {
    QStringList lines{TListeBase::openingLine(key), numero, nom};
    for (int ligne = 3; ligne <= 26; ++ligne)
        lines.append(ligne == 10 || ligne == 11 ? QStringLiteral("01/02/2003")
                                                : QStringLiteral("champ %1").arg(ligne));
    lines << "MEMOpremière ligne"
          << "DATA05/01/2001\tLoyer Janvier\t450,00" << TListeBase::closingLine(key);
    return lines;
}

} // namespace

class TestPageLocataire : public QObject {
    Q_OBJECT

    Clock::Fixed m_clock{QDateTime(QDate(2026, 12, 10), QTime(9, 0))};

private slots:
    // A base with no block at the current key gives a new card. Its number is the base's next one,
    // 10001 when the base is empty, its text fields are blank, and its date fields, field 19 among
    // them, show the blank date picture. A card just read is not modified.
    void emptyBaseShowsAnEmptyCard() {
        TListeBase base;
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        QCOMPARE(page.champ(Locataire::Numero), QString("10001"));
        QCOMPARE(page.champ(Locataire::NomSoc), QString());
        QCOMPARE(page.champ(Locataire::Entre), QString("  /  /    "));
        QCOMPARE(page.champ(Locataire::Sorti), QString("  /  /    "));
        QCOMPARE(page.champ(19), QString("  /  /    "));
        QCOMPARE(page.dateHistorique, QDate(2026, 12, 10));
        QVERIFY(!page.modifie());
    }

    // After one card is read, reading a key that holds no block must carry nothing over from the
    // first card.
    void readingANewKeyClearsEveryField() {
        TListeBase base;
        base.assign(blocLocataire(0, "10004", "Dupré"));
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        QCOMPARE(page.champ(Locataire::NomSoc), QString("Dupré"));
        // TotalDu is read from the block's 26th line, the last field.
        QCOMPARE(page.champ(Locataire::TotalDu), QString("champ 26"));
        // Memo lines come back without their MEMO tag.
        QCOMPARE(page.lignesMemo(), QStringList({"première ligne"}));
        QCOMPARE(page.grille().cellule(0, 1), QString("Loyer Janvier"));
        // The amount cell is right-aligned: the value at its end, a blank before it.
        QVERIFY(page.grille().cellule(0, 2).endsWith("450,00"));
        QVERIFY(page.grille().cellule(0, 2).startsWith(" "));

        // Key 1 holds no block, so lit() shows a new card numbered after 10004. Fields 10, 11, 19
        // and 20 are skipped because, as date fields, they show the blank picture rather than
        // empty text.
        base.allerA(1);
        page.lit();
        QCOMPARE(page.champ(Locataire::Numero), QString("10005"));
        for (int ligne = 2; ligne <= 26; ++ligne)
            if (ligne != 10 && ligne != 11 && ligne != 19 && ligne != 20)
                QVERIFY2(page.champ(ligne).isEmpty(), qPrintable(QString::number(ligne)));
        QCOMPARE(page.lignesMemo(), QStringList());
        QCOMPARE(page.grille().cellule(0, 1), QString());
    }

    // Stores a new card and checks the block line by line: the opening line, 26 fields, three memo
    // lines, one history row and the closing line make 1 + 26 + 3 + 1 + 1 = 32 lines.
    void storeWritesTheBlockInLineOrder() {
        TListeBase base;
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        // A line break inside a field is stored as a blank, so "Martin\r\nSA" becomes "Martin SA".
        page.saisitChamp(Locataire::NomSoc, "Martin\r\nSA");
        page.saisitChamp(16, "450");
        page.quitteMontant(16);
        // The memo's 300 x are split into lines of at most 255 characters after the tag, here 255
        // then 45.
        page.saisitMemo("ligne 1\n" + QString(300, u'x'));
        // The tab inside the label is stored as a blank, since a history row separates its cells
        // with tabs.
        page.libelleHistorique = "Caution\tversée";
        page.montantHistorique = "800";
        page.ajouteHistorique();
        // ecrit() gives true when it stored something; nothing has changed before the second call,
        // so that call stores nothing and gives false.
        QVERIFY(page.ecrit());
        QVERIFY(!page.ecrit());
        QCOMPARE(base.nb(), 1);
        QCOMPARE(base.lineCount(), 1 + 26 + 3 + 1 + 1);
        QCOMPARE(base.line(1), QString("10001"));
        QCOMPARE(base.line(2), QString("Martin SA"));
        // Field 10 was never typed, so the date picture itself is stored.
        QCOMPARE(base.line(10), QString("  /  /    "));
        QCOMPARE(base.line(16).trimmed(), QString("450,00"));
        QVERIFY(base.line(16).startsWith(" "));
        QCOMPARE(base.line(27), QString("MEMOligne 1"));
        QCOMPARE(base.line(28), "MEMO" + QString(255, u'x'));
        QCOMPARE(base.line(29), "MEMO" + QString(45, u'x'));
        QVERIFY(base.line(30).startsWith("DATA10/12/2026\tCaution versée\t "));
        QCOMPARE(base.line(31), QString("</BLOC0000>"));

        // Reading back keeps the 255-character split as a line break in the memo.
        page.lit();
        QCOMPARE(page.memo(), "ligne 1\n" + QString(255, u'x') + "\n" + QString(45, u'x'));
    }

    // Field 14 is an amount. Leaving it formats the value with two decimals after a comma, and
    // "2,675" rounds half away from zero to "2,68". A blank entry stays blank rather than becoming
    // zero, and text that is not a number is refused.
    void amountFields_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("integer") << "1250"
                                 << "1250,00";
        QTest::newRow("rounded half away") << "2,675"
                                           << "2,68";
        QTest::newRow("blank") << "   "
                               << "";
        QTest::newRow("not a number") << ",,"
                                      << "error";
    }
    // After leaving, the amount is padded to the field's 14 characters, which is 84 pixels at six
    // a character. Entering again strips the padding so the bare value is edited. A refusal raises
    // UserError naming the text and leaves the typed text in the field.
    void amountFields() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TListeBase base;
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.saisitChamp(14, typed);
        try {
            page.quitteMontant(14);
            QCOMPARE(page.champ(14).trimmed(), shown);
            if (!shown.isEmpty())
                QCOMPARE(contexte.mesure(page.champ(14)), 6 * 14);
            page.entreMontant(14);
            QCOMPARE(page.champ(14), shown);
        } catch (const UserError& e) {
            QCOMPARE(shown, QString("error"));
            QCOMPARE(e.message(), QString("',,' n'est pas une valeur flottante correcte"));
            QCOMPARE(page.champ(14), typed);
        }
    }

    // A history row needs a non-blank label, a non-blank amount and a label the code page can
    // encode. A refusal may come as a UserError or simply as no row added.
    void historyEntry_data() {
        QTest::addColumn<QString>("libelle");
        QTest::addColumn<QString>("montant");
        QTest::addColumn<bool>("added");
        QTest::newRow("both") << "Loyer"
                              << "450" << true;
        QTest::newRow("blank label") << "  "
                                     << "450" << false;
        QTest::newRow("blank amount") << "Loyer"
                                      << " " << false;
        QTest::newRow("label outside the code page") << "Łódź"
                                                     << "450" << false;
    }
    // On success the row lands in the grid's first free row, the card counts as modified and the
    // label is cleared for the next entry. On refusal the label stays and the card is unchanged.
    void historyEntry() {
        QFETCH(QString, libelle);
        QFETCH(QString, montant);
        QFETCH(bool, added);
        TListeBase base;
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.libelleHistorique = libelle;
        page.montantHistorique = montant;
        try {
            page.ajouteHistorique();
        } catch (const UserError&) {
            QVERIFY(!added);
        }
        QCOMPARE(page.grille().premiereLigneLibre(), added ? 1 : 0);
        QCOMPARE(page.modifie(), added);
        QCOMPARE(page.libelleHistorique.isEmpty(), added);
    }

    // A label too long for the line of its row is cut when the row is added, in sight; the
    // amount is kept, and the record reads back as the page shows it.
    void historyLabelTooLongIsCutTheAmountKept() {
        TListeBase base;
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        page.libelleHistorique = QString(300, u'é');
        page.montantHistorique = "800";
        page.ajouteHistorique();
        // The label is cut to what remains of MaxTag once the date's 10 characters, the 6 of
        // "800,00" and the two tabs are counted.
        const QStringList ligne = page.grille().lignes().constFirst();
        QCOMPARE(ligne[1], QString(TListeBase::MaxTag - 10 - 6 - 2, u'é'));
        QCOMPARE(ligne[2].trimmed(), QString("800,00"));
        QVERIFY(page.ecrit());
        // A second page on the same base reads the stored row exactly as the first page showed it.
        TPageEnregistrement relue(Locataire::description(), base, contexte);
        relue.lit();
        QCOMPARE(relue.grille().lignes().constFirst(), ligne);
    }

    // With rows 0 to 126 already filled, ajouteHistorique adds nothing and throws nothing. The
    // label stays for another try and row 126 keeps its content.
    void historyFullAddsNothing() {
        TListeBase base;
        TPageEnregistrement page(Locataire::description(), base, contexte);
        for (int i = 0; i < 127; ++i)
            page.grille().setLigne(i, {"01/01/2001", "x", "1,00"});
        page.libelleHistorique = "Loyer";
        page.montantHistorique = "450";
        page.ajouteHistorique();
        QCOMPARE(page.libelleHistorique, QString("Loyer"));
        QCOMPARE(page.grille().cellule(126, 1), QString("x"));
    }

    // Copier takes the shown card's fields, and Coller on the new card at key 1 emits relue once
    // and marks the card modified. The number stays the new card's 10005, and the name and dates
    // come from the copy. The lot number and field 16 stay empty even though the source block held
    // text there.
    void copierColler() {
        TListeBase base;
        base.assign(blocLocataire(0, "10004", "Dupré"));
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        page.Copier();
        base.allerA(1);
        page.lit();
        // The spy starts after lit(), so only the paste's emission is counted.
        QSignalSpy relue(&page, &TPageEnregistrement::relue);
        page.Coller();
        QCOMPARE(relue.size(), 1);
        QVERIFY(page.modifie());
        QCOMPARE(page.champ(Locataire::Numero), QString("10005"));
        QCOMPARE(page.champ(Locataire::NomSoc), QString("Dupré"));
        QCOMPARE(page.champ(Locataire::Sorti), QString("01/02/2003"));
        QCOMPARE(page.champ(Locataire::NumLot), QString());
        QCOMPARE(page.champ(16), QString());
    }

    // listeLots gives one item per block of the lot base: its number and its name joined by a
    // blank.
    void lotList() {
        TListeBase lots;
        lots.assign({"<BLOC0000>", "30001", "Studio", "</BLOC0000>", "<BLOC0001>", "30002",
                     "Garage du bas", "</BLOC0001>"});
        QCOMPARE(Locataire::listeLots(lots), QStringList({"30001 Studio", "30002 Garage du bas"}));
        // separeNumeroNom does not split a street-like text or a bare number.
        QVERIFY(!separeNumeroNom("12 rue").separe);
        QVERIFY(!separeNumeroNom("30002").separe);

        // A block's lines alone make its item: an empty block offers nothing, a block with a
        // number only offers that number.
        lots.assign({"<BLOC0000>", "</BLOC0000>", "<BLOC0001>", "30002", "</BLOC0001>",
                     "<BLOC0002>", "30003", "Cave", "</BLOC0002>"});
        // The empty block offers no item, and the number-only block keeps the joining blank,
        // giving "30002 ".
        QCOMPARE(Locataire::listeLots(lots), QStringList({"30002 ", "30003 Cave"}));

        TListeBase base;
        TPageEnregistrement page(Locataire::description(), base, contexte);
        // Leaving the choice splits the chosen item into the lot number and the lot name.
        page.saisitChamp(Locataire::NumLot, "30002 Garage du bas");
        page.quitteChoix(Locataire::NumLot);
        QCOMPARE(page.champ(Locataire::NumLot), QString("30002"));
        QCOMPARE(page.champ(Locataire::NomLot), QString("Garage du bas"));
    }

    // A date the block does not hold, or that a paste from an empty clipboard leaves, is the
    // blank picture: the tenant stays current.
    void missingDatesAreBlank() {
        TListeBase base;
        base.assign({"<BLOC0000>", "10004", "Dupré", "</BLOC0000>"});
        TPageEnregistrement page(Locataire::description(), base, contexte);
        // The block ends after its name, so every later field reads as missing: the dates show
        // ImageDateVide and NomLot is empty.
        page.lit();
        QCOMPARE(page.champ(Locataire::Entre), ImageDateVide);
        QCOMPARE(page.champ(20), ImageDateVide);
        QCOMPARE(page.champ(Locataire::NomLot), QString());

        base.allerA(1);
        page.lit();
        // This page copied nothing, so the paste leaves the new card's dates blank. The stored
        // lines hold the picture, and estLocataireActuel counts a tenant with blank entry and exit
        // dates as current on the clock's day.
        page.Coller();
        QVERIFY(page.ecrit());
        // find() gives the opening line of key 1, and adding a field's number to it gives that
        // field's line.
        const qsizetype at = base.find(1);
        QCOMPARE(base.line(at + Locataire::Entre), ImageDateVide);
        QCOMPARE(base.line(at + Locataire::Sorti), ImageDateVide);
        QVERIFY(estLocataireActuel(base.line(at + Locataire::Entre),
                                   base.line(at + Locataire::Sorti), QDate(2026, 12, 10)));
    }

    // Every store of the page ends the field being edited first: an amount reaches the block
    // formatted, a bad one stops the store with its message and the block stays as it was.
    void storeEndsTheEdit() {
        TListeBase base;
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        // Field 16 is still being edited when ecrit() runs. The store ends the edit first, so the
        // raw "1250" reaches the block as "1250,00", right-aligned.
        page.entreChamp(16);
        page.saisitChamp(16, "1250");
        QVERIFY(page.ecrit());
        QCOMPARE(base.line(16).trimmed(), QString("1250,00"));
        QVERIFY(base.line(16).startsWith(u' '));

        page.entreChamp(18);
        page.saisitChamp(18, ",,");
        QVERIFY_THROWS_EXCEPTION(UserError, page.ecrit());
        QVERIFY_THROWS_EXCEPTION(UserError, page.ecrit());
        QCOMPARE(base.line(18), QString());
        page.saisitChamp(18, "3");
        QVERIFY(page.ecrit());
        QCOMPARE(base.line(18).trimmed(), QString("3,00"));

        // An amount only formatted on leaving is an edit too.
        QStringList lignes = base.lines();
        // Index 17 is field 17 of block 0, whose opening line is at index 0; "12" is put there
        // unformatted.
        lignes[17] = "12";
        base.assign(lignes);
        page.lit();
        // Entering and leaving without typing formats "12" as "12,00". That counts as a change, so
        // ecrit() stores it.
        page.entreChamp(17);
        page.quitteChamp(17);
        QVERIFY(page.ecrit());
        QCOMPARE(base.line(17).trimmed(), QString("12,00"));
    }

    // A text the files cannot hold never enters the page. A memo line is stored behind its
    // tag, so only the code page limits it.
    void refusedTexts_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<bool>("memoRefuse");
        QTest::newRow("closing line") << "</BLOC0001>" << false;
        QTest::newRow("opening line and text") << "<BLOC> société" << false;
        QTest::newRow("outside the code page") << "Łódź" << true;
    }
    // The name field refuses both kinds of text and keeps "Dupré", unmodified. The memo refuses
    // only text outside the code page; it takes a structure-like line because that line is stored
    // behind its MEMO tag.
    void refusedTexts() {
        QFETCH(QString, texte);
        QFETCH(bool, memoRefuse);
        TListeBase base;
        base.assign(blocLocataire(0, "10004", "Dupré"));
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        QVERIFY_THROWS_EXCEPTION(UserError, page.saisitChamp(Locataire::NomSoc, texte));
        QCOMPARE(page.champ(Locataire::NomSoc), QString("Dupré"));
        QVERIFY(!page.modifie());
        if (memoRefuse) {
            QVERIFY_THROWS_EXCEPTION(UserError, page.saisitMemo("ligne\n" + texte));
            QCOMPARE(page.lignesMemo(), QStringList({"première ligne"}));
        } else {
            page.saisitMemo("ligne\n" + texte);
            QVERIFY(page.ecrit());
            page.lit();
            QCOMPARE(page.lignesMemo(), QStringList({"ligne", texte}));
        }
    }

    // "E.mail" takes a plain address or nothing, checked on leaving the field: any other text
    // is refused and the field gets back what it held.
    void emailField_data() {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("garde");
        QTest::newRow("plain") << " paul.arnaud+loyer@exemple.fr "
                               << "paul.arnaud+loyer@exemple.fr";
        QTest::newRow("emptied") << "   "
                                 << "";
        QTest::newRow("query part") << "loc@exemple.fr?attach=/etc/passwd"
                                    << "ancien@exemple.fr";
        QTest::newRow("mailto") << "mailto:loc@exemple.fr"
                                << "ancien@exemple.fr";
        QTest::newRow("no domain") << "loc@"
                                   << "ancien@exemple.fr";
        QTest::newRow("an option") << "-loc@exemple.fr"
                                   << "ancien@exemple.fr";
    }
    // Blanks around an address are trimmed, and a blank-only entry empties the field. Any other
    // refused text throws on leaving and brings back the old address, and the stored line equals
    // the kept value.
    void emailField() {
        QFETCH(QString, tape);
        QFETCH(QString, garde);
        QStringList bloc = blocLocataire(0, "10004", "Dupré");
        // Locataire::Email indexes the block's list directly, since the opening line is at index
        // 0.
        bloc[Locataire::Email] = "ancien@exemple.fr";
        TListeBase base;
        base.assign(bloc);
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        page.entreChamp(Locataire::Email);
        page.saisitChamp(Locataire::Email, tape);
        if (garde == "ancien@exemple.fr")
            QVERIFY_THROWS_EXCEPTION(UserError, page.quitteChamp(Locataire::Email));
        else
            page.quitteChamp(Locataire::Email);
        QCOMPARE(page.champ(Locataire::Email), garde);
        QVERIFY(page.ecrit());
        QCOMPARE(base.line(Locataire::Email), garde);
    }

    // However long the history, nothing of it is lost by reading and storing the card.
    void longHistoryKept() {
        // The 300 rows and 100 memo lines go in before the closing line, after the block's own
        // memo line and row. That gives 101 memo lines, with row 300 holding "Ligne 299".
        TListeBase base;
        QStringList lignes = blocLocataire(0, "10004", "Dupré");
        for (int i = 0; i < 300; ++i)
            lignes.insert(lignes.size() - 1,
                          QStringLiteral("DATA01/01/2001\tLigne %1\t1,00").arg(i));
        for (int i = 0; i < 100; ++i)
            lignes.insert(lignes.size() - 1, QStringLiteral("MEMOnote %1").arg(i));
        base.assign(lignes);
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        QCOMPARE(page.lignesMemo().size(), 101);
        QCOMPARE(page.grille().cellule(300, 1), QString("Ligne 299"));
        // Changing the name makes ecrit() rewrite the whole block, and every row and memo line
        // must survive the rewrite.
        page.saisitChamp(Locataire::NomSoc, "Dupont");
        QVERIFY(page.ecrit());
        page.lit();
        QCOMPARE(page.lignesMemo().size(), 101);
        QCOMPARE(page.grille().cellule(300, 1), QString("Ligne 299"));
    }

    // "1O0" holds a letter O, so it is not a number, yet the card holding it still reads.
    void badNumberStillShowsTheRecord() {
        TListeBase base;
        base.assign(blocLocataire(0, "1O0", "Dupré"));
        TPageEnregistrement page(Locataire::description(), base, contexte);
        page.lit();
        QCOMPARE(page.champ(Locataire::NomSoc), QString("Dupré"));
        // The message comes when a new number is needed, not when a card is shown.
        base.allerA(1);
        // A new card needs the next number, which cannot be worked out while "1O0" is in the base.
        // lit() leaves the number empty instead of failing, and Nouvelle throws UserError.
        page.lit();
        QCOMPARE(page.champ(Locataire::Numero), QString());
        QVERIFY_THROWS_EXCEPTION(UserError, page.Nouvelle());
    }
};

QTEST_GUILESS_MAIN(TestPageLocataire)
#include "tst_pagelocataire.moc"
