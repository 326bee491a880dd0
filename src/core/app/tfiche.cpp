/*
 * Holds the bases and extra files of the open dossier, builds one page per base, and sends the
 * window's commands to the page on screen, storing the page it leaves before reading another.
 * Opening reads every file aside, taking those read ahead when they did not change, and swaps them
 * in only once all were read. Saving turns each list into bytes, writes them as one set through
 * ecritDossier with a journal and dated copies, then notes each file's signature so
 * fichiersChanges can tell what changed on disk since. RepareDossier runs before any reading or
 * writing of a dossier, so a save that stopped part-way is settled first. The modified flag is
 * raised by stored pages, document pages, repaired files and deletions.
 */
#include "core/app/tfiche.h"

#include "core/app/descriptionbase.h"
#include "core/app/lecturedossier.h"
#include "core/app/pages.h"
#include "core/app/sauvegardes.h"
#include "core/app/testselection.h"
#include "core/common/clock.h"
#include "core/common/ensemblefichiers.h"
#include "core/common/textfile.h"
#include "core/common/usererror.h"
#include "core/documents/tpagedocument.h"
#include "core/records/locataire.h"

#include <QDir>
#include <QFileInfo>

TFiche::TFiche(QObject* parent) : QObject(parent) {
    // The lambda reads m_reglages at each call, so a change of the rates reaches the pages without
    // giving the context a new function.
    m_contexte.tauxTVA = [this] {
        return std::array<double, 3>{m_reglages.tauxTVA1, m_reglages.tauxTVA2, m_reglages.tauxTVA3};
    };
    // Each page is owned by m_pagesCreees while m_pages holds the pointer that setPage may
    // replace; a base without a page model keeps a null pointer, which every accessor below
    // checks.
    for (Base b : ToutesLesBases) {
        m_pagesCreees[indexOf(b)] = creePage(b, base(b), m_contexte);
        setPage(b, m_pagesCreees[indexOf(b)].get());
        if (TPageDocument* document = pageDocument(b))
            connect(document, &TPageDocument::stockee, this, [this] { m_dossierModifie = true; });
    }
    // Connected before the three lists are applied, so every later change of a list reaches the
    // pages too.
    connect(this, &TFiche::listeValeursChange, this, &TFiche::appliqueListe);
    for (ListeValeurs liste :
         {ListeValeurs::TypesLots, ListeValeurs::FamillesFournisseurs, ListeValeurs::Reglements})
        appliqueListe(liste);
    relitPages();
}

void TFiche::appliqueListe(ListeValeurs liste) {
    // The orders page is a document page, not a record card, so it takes the payment list through
    // its own setter.
    if (TPageDocument* commandes = pageDocument(Base::Commandes);
        commandes && liste == ListeValeurs::Reglements)
        commandes->setReglements(m_reglages.liste(liste));
    // On each record card, every field whose choice list is `liste` gets the new values at that
    // field's line.
    for (Base b : ToutesLesBases)
        if (TPageEnregistrement* p = pageFiche(b))
            for (const TChamp& champ : p->description().champs)
                if (champ.liste == liste)
                    p->setListe(champ.ligne, m_reglages.liste(liste));
}

TFiche::~TFiche() = default;

void TFiche::setLectureAvance(std::unique_ptr<LectureAvance> lecture) {
    m_lectureAvance = std::move(lecture);
}

TPageEnregistrement* TFiche::pageFiche(Base b) const {
    return dynamic_cast<TPageEnregistrement*>(page(b));
}

TPageDocument* TFiche::pageDocument(Base b) const {
    return dynamic_cast<TPageDocument*>(page(b));
}

void TFiche::setPageActive(Base b) {
    if (m_pageActive == b)
        return;
    m_pageActive = b;
    emit pageActiveChange(b);
}

void TFiche::AffichePage(Base b) {
    // The page left is stored before anything else, so going to the tenant page after editing lots
    // offers the lots just typed.
    EcritPage(m_pageActive);
    if (b == Base::Locataires)
        InitLots();
    setPageActive(b);
    if (TPage* p = page(b))
        p->lit();
}

QString TFiche::locataireAffiche(Base b) const {
    const TListeBase& liste = base(b);
    // value(2) gives an empty text when the block read yields fewer than three fields.
    return liste.read(liste.courant(), 3, 4).champs.value(2);
}

void TFiche::InitLots() {
    EcritPage(Base::Lots);
    offreLots(Locataire::listeLots(base(Base::Lots)));
}

void TFiche::offreLots(const QStringList& lots) {
    if (TPageEnregistrement* locataires = pageFiche(Base::Locataires))
        locataires->setListe(Locataire::NumLot, lots);
}

void TFiche::Copier() {
    if (TPage* p = page(m_pageActive))
        p->Copier();
}

void TFiche::Coller() {
    if (TPage* p = page(m_pageActive))
        p->Coller();
}

void TFiche::setTitre(const QString& path) {
    // For example a path /d/Paris.x gives the title Paris.x; titreChange is sent only when the
    // title really differs.
    const QString titre = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    if (titre == m_titre)
        return;
    m_titre = titre;
    emit titreChange(m_titre);
}

TListeBase& TFiche::liste(int fichier) {
    // Ranks below NbBases are the bases; rank NbBases is the first extra file, and so on, so
    // `fichier` must lie in 0..NbFichiers-1.
    return fichier < NbBases ? m_bases[fichier] : m_annexes[fichier - NbBases];
}

void TFiche::retablit(const TEtatDossier& etat) {
    m_bases = etat.bases;
    m_annexes = etat.annexes;
    m_dossierModifie = etat.modifie;
    relitPages();
}

void TFiche::relitPages() {
    for (TPage* page : m_pages)
        if (page)
            page->lit();
}

// Every list is emptied and put at key 0, and paths and signatures are forgotten, so
// fichiersChanges then lists nothing and the tenant page is shown with an empty lot list.
void TFiche::Nouveau() {
    for (int f = 0; f < NbFichiers; ++f) {
        TListeBase& b = liste(f);
        b.clear();
        b.allerA(0);
    }
    m_dossierModifie = false;
    m_lectureSeule = false;
    m_fichiers.fill(QString());
    m_signatures.fill({});
    setTitre(QString());
    InitLots();
    relitPages();
    setPageActive(Base::Locataires);
}

void TFiche::Synchro() {
    m_fichiers = cheminsDossier(ficLoc());
}

std::array<QString, NbFichiers> TFiche::cheminsDossier(const QString& principal) {
    std::array<QString, NbFichiers> chemins;
    chemins[indexOf(Base::Locataires)] = principal;
    if (principal.isEmpty())
        return chemins;
    // The last three characters of the main path are replaced by each file's extension; qMin keeps
    // a main path shorter than three characters from being chopped past its start.
    const QString stem = principal.chopped(qMin<qsizetype>(3, principal.size()));
    for (int f = 0; f < NbFichiers; ++f)
        if (f != indexOf(Base::Locataires))
            chemins[f] = resolveFileName(stem + extensionFichier(f));
    return chemins;
}

void TFiche::Charge(const QString& path, bool lectureSeule) {
    // Opening is all or nothing: the seven bases and the extra files are read, decoded and repaired
    // aside, and the open dossier is replaced only once all of that succeeded. A missing file gives
    // an empty base: nothing of the dossier open before can leak into this one. A save that stopped
    // part-way is finished or undone first.
    // Files read ahead serve this opening only, and only those still as they were read.
    const std::unique_ptr<LectureAvance> avance = std::move(m_lectureAvance);
    // A dossier held by another program is left as it is: its stopped save belongs to that
    // program.
    if (!lectureSeule)
        RepareDossier(path);
    // A path that does not exist gives empty paths for every file, so nothing is read from disk
    // and ficLoc stays empty while the title still shows the name.
    const std::array<QString, NbFichiers> fichiers =
        cheminsDossier(TextFile::exists(path) ? path : QString());
    FichiersLus lus;
    if (avance)
        for (int f = 0; f < NbFichiers; ++f)
            lus[f] = avance->prends(f, fichiers[f]);
    // When a file cannot be read the opening stops here, before any list, path or flag of the open
    // dossier is touched.
    LitFichiersDossier(fichiers, lus);

    bool modifie = false;
    for (int f = 0; f < NbFichiers; ++f) {
        // After LitFichiersDossier every slot is filled; the swap moves the new list in and lets
        // the old one go with `lus`.
        std::swap(liste(f), lus[f]->liste);
        m_signatures[f] = lus[f]->signature;
        // A file repaired while read differs from its bytes on disk, so the dossier counts as
        // modified and asks to be saved.
        modifie = modifie || lus[f]->repare;
    }
    m_fichiers = fichiers;
    m_dossierModifie = modifie;
    m_lectureSeule = lectureSeule;
    setTitre(path);
    relitPages();
    // The lots worked out while the file was read are offered as they are, without listing the lot
    // base again.
    offreLots(lus[indexOf(Base::Lots)]->lots);
    Premier();
}

QString TFiche::journalDe(const QString& principal) {
    // For example /d/Paris.x has its journal at /d/Paris.x.journal~.
    return principal + QStringLiteral(".journal~");
}

void TFiche::RepareDossier(const QString& principal) {
    if (principal.isEmpty())
        return;
    const std::array<QString, NbFichiers> fichiers = cheminsDossier(principal);
    // recover is given the journal, every path of the dossier and the path of the copy in
    // progress; an empty main path returns earlier, with nothing to repair.
    AtomicFileSet::recover(journalDe(principal), QStringList(fichiers.begin(), fichiers.end()),
                           Sauvegardes::enCours(principal));
    // A save finished here keeps no more copies than a save that finished itself.
    Sauvegardes::elague(principal);
}

void TFiche::ecritDossier(const std::array<QString, NbFichiers>& fichiers,
                          const std::function<void(AtomicFileSet&, int)>& contenu) {
    const QString& principal = fichiers[indexOf(Base::Locataires)];
    // A save that stopped part-way is settled before this one writes, so two journals never meet.
    RepareDossier(principal);
    AtomicFileSet files;
    // The bases go in OrdreEcriture, then the extra files in the order of Annexes, each by the
    // rank of its file.
    for (Base b : OrdreEcriture)
        contenu(files, indexOf(b));
    for (const TAnnexe& a : Annexes)
        contenu(files, fichierOf(a.annexe));
    // Nothing replaces the dossier's files before commit; the files it replaces go to the new
    // dated copy, and elague then trims the copies.
    files.commit(journalDe(principal),
                 {Sauvegardes::nouvelle(principal, Clock::now()), Sauvegardes::enCours(principal)});
    Sauvegardes::elague(principal);
}

void TFiche::noteSignatures(const std::array<QByteArray, NbFichiers>& ecrits) {
    for (int f = 0; f < NbFichiers; ++f) {
        SignatureFichier& signature = m_signatures[f];
        // Uses m_fichiers, so it must follow the update of the paths, as in Sauve; the bytes
        // written are kept with the disk state they were compared against.
        signature = SignatureFichier::etat(m_fichiers[f]);
        signature.octets = ecrits[f];
    }
}

QStringList TFiche::fichiersChanges() const {
    QStringList changes;
    // With no dossier opened or saved there is nothing on disk to compare against.
    if (ficLoc().isEmpty())
        return changes;
    for (int f = 0; f < NbFichiers; ++f)
        if (!m_signatures[f].decrit(m_fichiers[f]))
            changes.append(m_fichiers[f]);
    return changes;
}

void TFiche::refuseLectureSeule(const QString& path) const {
    // Paths are compared after case resolution and made absolute, so another spelling of the open
    // dossier's path is refused too.
    if (m_lectureSeule && !ficLoc().isEmpty() &&
        QFileInfo(resolveFileName(path)).absoluteFilePath() ==
            QFileInfo(ficLoc()).absoluteFilePath())
        throw UserError(QStringLiteral("Le dossier %1 est ouvert en lecture seule : enregistrez "
                                       "vos changements sous un autre nom")
                            .arg(QFileInfo(ficLoc()).fileName()));
}

void TFiche::Sauve(const QString& path) {
    // Nothing is written when nothing changed, whatever `path` is.
    if (!m_dossierModifie)
        return;
    refuseLectureSeule(path);
    for (int f = 0; f < NbFichiers; ++f)
        liste(f).squize();
    // All bytes are built before any file is written, so an error while building them leaves the
    // disk as it was.
    const std::array<QString, NbFichiers> fichiers = cheminsDossier(resolveFileName(path));
    std::array<QByteArray, NbFichiers> ecrits;
    for (int f = 0; f < NbFichiers; ++f)
        ecrits[f] = liste(f).bytes(fichiers[f]);
    // When the write throws, the lists, paths and flags stay as they were, since everything after
    // this call is skipped.
    ecritDossier(fichiers, [&](AtomicFileSet& files, int f) { files.add(fichiers[f], ecrits[f]); });
    // Each base now stands on the bytes of its file, as if it had just been opened: the texts
    // of the lines changed since are let go.
    for (int f = 0; f < NbFichiers; ++f)
        liste(f).assignBytes(ecrits[f]);
    m_fichiers = fichiers;
    noteSignatures(ecrits);
    m_dossierModifie = false;
    // The dossier now lives at `path` and was written there, so it is no longer read-only.
    m_lectureSeule = false;
    setTitre(path);
}

void TFiche::Restaure(const QString& copie) {
    const QString principal = ficLoc();
    refuseLectureSeule(principal);
    // A copy that lacks one of its files is refused: restoring it would empty that base.
    if (const QString manque = Sauvegardes::manquant(resolveFileName(copie)); !manque.isEmpty())
        throw UserError(QStringLiteral("La sauvegarde est incomplète : le fichier %1 manque")
                            .arg(QDir::toNativeSeparators(manque)));
    // A copy made before the dossier had an extra file gives it back empty.
    const std::array<QString, NbFichiers> sources =
        Sauvegardes::fichiersCopie(resolveFileName(copie));
    std::array<QByteArray, NbFichiers> contenus;
    for (int f = 0; f < NbFichiers; ++f)
        if (f < NbBases || !TextFile::absent(sources[f]))
            contenus[f] = TListeBase::octetsFichier(sources[f]);
    const std::array<QString, NbFichiers> fichiers = cheminsDossier(principal);
    // Writing over the open dossier through ecritDossier keeps its present files as a dated copy
    // before Charge opens what was restored.
    ecritDossier(fichiers,
                 [&](AtomicFileSet& files, int f) { files.add(fichiers[f], contenus[f]); });
    Charge(principal);
}

bool TFiche::TestModif() {
    for (Base b : ToutesLesBases)
        EcritPage(b);
    return m_dossierModifie;
}

void TFiche::EcritPage(Base b) {
    if (TPage* p = page(b); p && p->ecrit())
        m_dossierModifie = true;
}

void TFiche::Deplace(Mouvement mouvement) {
    const Base b = m_pageActive;
    TListeBase& liste = base(b);
    // The test combines the selections of the page with today's date; an empty test means the
    // moves use every key.
    const TTestBloc test = testSelection(b, m_selections, Clock::today());
    if (!test) {
        // With fewer than two blocks the moves to the end do nothing at all, except that the
        // payment-receipt page is stored first and the supplier page moves to the next key.
        const bool gardee = mouvement == Mouvement::Dernier ||
                            (mouvement == Mouvement::Suivant && b != Base::Fournisseurs);
        if (gardee && liste.nb() < 2) {
            if (b == Base::Recus)
                EcritPage(b);
            return;
        }
    }
    EcritPage(b);
    // With a selection, the key comes from the blocks that pass the test; without one, from the
    // key count alone.
    liste.allerA(test ? cleSelection(mouvement, liste.courant(), liste, test)
                      : cleLibre(mouvement, liste.courant(), liste.nb()));
    if (TPage* p = page(b))
        p->lit();
}

void TFiche::Ajout() {
    const Base b = m_pageActive;
    if (b != Base::Locataires && b != Base::Fournisseurs && b != Base::Lots)
        return;
    EcritPage(b);
    TListeBase& liste = base(b);
    // A full base is refused before the page moves, so the record on screen stays shown.
    if (liste.nb() >= TListeBase::MaxBlocs)
        throw UserError(QStringLiteral("Le fichier est plein"));
    // Key nb is one past the last block: no block holds it yet, so the new record takes the next
    // dense key when the page is stored.
    liste.allerA(liste.nb());
    if (TPage* p = page(b))
        p->Nouvelle();
}

bool TFiche::listeDisponible() const {
    return pageFiche(m_pageActive) && base(m_pageActive).lineCount() >= 21;
}

void TFiche::AfficheChoix(int key) {
    TListeBase& liste = base(m_pageActive);
    TPage* p = page(m_pageActive);
    // Key nb is accepted: it is the empty position past the last block, where a new record would
    // go.
    if (!p || key < 0 || key > liste.nb())
        return;
    liste.allerA(key);
    p->lit();
}

void TFiche::Supprime() {
    // Only the record a page shows is ever deleted; a page that shows none deletes nothing.
    const Base b = m_pageActive;
    TPage* p = page(b);
    if (!p)
        return;
    TListeBase& liste = base(b);
    // The page is not stored first, so edits on screen not yet stored are dropped with the record.
    liste.supprime(liste.courant());
    m_dossierModifie = true;
    p->lit();
}

TCarteTiers TFiche::carteTiers(Base b) const {
    const TPageEnregistrement* tiers = pageFiche(b);
    // A base without a record card gives an empty card.
    return tiers ? TCarteTiers::depuisPage(*tiers) : TCarteTiers{};
}

void TFiche::NouvDocument(Base b) {
    TPageDocument* document = pageDocument(b);
    if (!document)
        return;
    // The card is taken from the tenant or supplier page before the document page is shown, with
    // the edits it shows.
    const TCarteTiers carte = carteTiers(document->description().baseTiers);
    AffichePage(b);
    document->CreePour(carte);
}

void TFiche::ChoisitTiers(Base b, const QString& numero) {
    if (TPageDocument* document = pageDocument(b)) {
        const Base tiers = document->description().baseTiers;
        // The card page is stored before the choice, so the base the document reads holds its last
        // edits.
        EcritPage(tiers);
        document->choisitTiers(numero, base(tiers));
    }
}

bool TFiche::ValideDocument(Base b) {
    TPageDocument* document = pageDocument(b);
    TPageEnregistrement* tiers = document ? pageFiche(document->description().baseTiers) : nullptr;
    // False when `b` shows no documents or its tenant or supplier base has no record card.
    return tiers && document->Valider(*tiers);
}

bool TFiche::LitLoc(const QString& numero) {
    TPageEnregistrement* locataires = pageFiche(Base::Locataires);
    if (!locataires)
        return false;
    // Stored first, so leaving the record shown keeps its edits.
    EcritPage(Base::Locataires);
    return locataires->litNumero(numero);
}

void TFiche::Arrivee(const TMontantsLoyer& montants) {
    TPageDocument* quittances = pageDocument(Base::Quittances);
    if (!quittances || montants.loyer.trimmed().isEmpty())
        return;
    TCarteTiers carte = carteTiers(Base::Locataires);
    // The fourth amount of the card is set empty; the card's other fields come as the tenant page
    // shows them.
    carte.montants = {montants.loyer, montants.charges, montants.taxes, QString()};
    AffichePage(Base::Quittances);
    quittances->CreePour(carte);
}
