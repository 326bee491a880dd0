#include "../../common/fichiersessai.h"
#include "core/app/lecturedossier.h"
#include "core/app/tfiche.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Every base and extra file of an open dossier, as lines.
QList<QStringList> lignes(TFiche& fiche) {
    QList<QStringList> toutes;
    for (Base b : ToutesLesBases)
        toutes.append(fiche.base(b).lines());
    for (const TAnnexe& a : Annexes)
        toutes.append(fiche.annexe(a.annexe).lines());
    return toutes;
}

void ecrit(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin + ".nouveau");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    QFile::remove(chemin);
    QVERIFY(QFile::rename(chemin + ".nouveau", chemin));
}

const QByteArray AutreQuittance = "<BLOC0000>\r\nQuittance venue d'ailleurs\r\n</BLOC0000>\r\n";

} // namespace

// The files of the dossier named at start are read while the window is built: the opening takes
// those still on disk as they were read, and reads again any other, so that what it shows is
// always what the disk holds when it opens.
class TestLectureAvance : public QObject {
    Q_OBJECT

private slots:
    void takesTheFilesAsTheyAreOnDisk() {
        QTemporaryDir dir;
        const QString principal = copieFixture(dir);
        const std::array<QString, NbFichiers> fichiers = TFiche::cheminsDossier(principal);
        TFiche attendu;
        attendu.Charge(principal);

        LectureAvance avance(principal);
        const std::optional<TFichierLu> locataires = avance.prends(0, fichiers[0]);
        QVERIFY(locataires);
        QCOMPARE(locataires->liste.lines(), attendu.base(Base::Locataires).lines());
        QVERIFY(!avance.prends(0, fichiers[0]));
        // Read once the reading ended: a file put in another's place is no longer the one read,
        // a file written again with the same bytes still is.
        const int quittances = indexOf(Base::Quittances);
        const int lots = indexOf(Base::Lots);
        ecrit(fichiers[quittances], AutreQuittance);
        ecrit(fichiers[lots], contenu(fichiers[lots]));
        QVERIFY(!avance.prends(quittances, fichiers[quittances]));
        QVERIFY(avance.prends(lots, fichiers[lots]));
        QVERIFY(!avance.prends(indexOf(Base::Fournisseurs), dir.filePath("AUTRE.FRN")));
    }

    void readsNothingBeforeARepairOrOfAnotherFile() {
        QTemporaryDir dir;
        const QString principal = copieFixture(dir);
        for (const QString& autre : {dir.filePath("ABSENT.LOC"), principal.chopped(3) + "QTC"})
            QVERIFY(!LectureAvance(autre).prends(0, autre));
        QFile journal(TFiche::journalDe(principal));
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.close();
        QVERIFY(!LectureAvance(principal).prends(0, principal));
    }

    // Whether the reading ahead saw the file before or after it changed, the opening shows it
    // as it is now, and the same dossier as an opening without reading ahead.
    void chargeShowsWhatTheDiskHolds() {
        QTemporaryDir dir;
        const QString principal = copieFixture(dir);
        const QString quittances = TFiche::cheminsDossier(principal)[indexOf(Base::Quittances)];
        TFiche fiche;
        fiche.setLectureAvance(std::make_unique<LectureAvance>(principal));
        ecrit(quittances, AutreQuittance);
        fiche.Charge(principal);
        TFiche attendu;
        attendu.Charge(principal);
        QCOMPARE(fiche.base(Base::Quittances).lines(),
                 QStringList({"<BLOC0000>", "Quittance venue d'ailleurs", "</BLOC0000>"}));
        QCOMPARE(lignes(fiche), lignes(attendu));
        QCOMPARE(fiche.dossierModifie(), attendu.dossierModifie());

        fiche.setLectureAvance(std::make_unique<LectureAvance>(principal));
        fiche.Charge(principal);
        QCOMPARE(lignes(fiche), lignes(attendu));
    }
};

QTEST_GUILESS_MAIN(TestLectureAvance)
#include "tst_lectureavance.moc"
