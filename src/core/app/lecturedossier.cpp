/*
 * Reads the files of a dossier into memory, checking and repairing each list. The files can be
 * read in parallel, largest first. LectureAvance starts this reading on a background task as soon
 * as a path is known. The opening later takes each file through prends, and only if that file is
 * unchanged since it was read; a file it refuses is read again in the usual way.
 */
#include "core/app/lecturedossier.h"

#include "core/app/cheminsdossier.h"
#include "core/app/tfiche.h"
#include "core/common/enparallele.h"
#include "core/common/textfile.h"
#include "core/common/usererror.h"
#include "core/records/locataire.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

TFichierLu LitFichierDossier(const QString& fichier) {
    TFichierLu lu;
    // Only a file that is truly absent is an empty list: anything else there that cannot be
    // read stops the opening with its message.
    if (!TextFile::absent(fichier)) {
        // The signature is taken before loading, and its byte count after, so a file that changes
        // in between no longer matches it.
        lu.signature = SignatureFichier::etat(fichier);
        lu.liste.load(fichier);
        lu.signature.octets = lu.liste.octetsLus();
    }
    if (lu.liste.countBlocks() > TListeBase::MaxBlocs)
        throw UserError(
            QStringLiteral("Le fichier %1 contient plus de %2 fiches : il ne peut pas être ouvert")
                .arg(QDir::toNativeSeparators(fichier))
                .arg(TListeBase::MaxBlocs));
    // Both checks always run: doublons comes first in the expression, so a repair found by verif
    // does not skip it.
    lu.repare = lu.liste.verif();
    lu.repare = lu.liste.doublons() || lu.repare;
    return lu;
}

void LitFichiersDossier(const std::array<QString, NbFichiers>& fichiers, FichiersLus& lus,
                        Lecture lecture) {
    std::vector<std::pair<qint64, int>> aLire;
    for (int f = 0; f < NbFichiers; ++f)
        if (!lus[f])
            aLire.emplace_back(QFileInfo(fichiers[f]).size(), f);
    // Sorting by size, descending, starts the largest files first, so they do not finish last on
    // their own.
    std::sort(aLire.begin(), aLire.end(), std::greater<>());
    std::array<std::exception_ptr, NbFichiers> erreurs;
    const bool enAvance = lecture == Lecture::EnAvance;
    const auto lit = [&](int i) {
        const int f = aLire[size_t(i)].second;
        try {
            // Each file writes only its own slot of lus and erreurs, so the tasks share no entry.
            lus[f] = LitFichierDossier(fichiers[f]);
            if (f == indexOf(Base::Lots))
                lus[f]->lots = Locataire::listeLots(lus[f]->liste);
        } catch (...) {
            erreurs[f] = std::current_exception();
        }
    };
    EnParallele(int(aLire.size()), lit, enAvance ? 1 : 0);
    for (const std::exception_ptr& erreur : erreurs)
        if (erreur && !enAvance)
            std::rethrow_exception(erreur);
}

LectureAvance::LectureAvance(const QString& chemin) {
    // The files the opening of `chemin` reads, and only those.
    const QString principal = resolveFileName(chemin);
    // No reading ahead for a path that is not a .loc file, does not exist, or has a journal beside
    // it.
    if (!estFichierLoc(principal) || !TextFile::exists(principal) ||
        QFileInfo::exists(TFiche::journalDe(principal)))
        return;
    m_fichiers = TFiche::cheminsDossier(principal);
    m_lecture = std::async(std::launch::async, [fichiers = m_fichiers] {
        FichiersLus lus;
        LitFichiersDossier(fichiers, lus, Lecture::EnAvance);
        return lus;
    });
}

LectureAvance::~LectureAvance() {
    // Waits for the background read, so that it never outlives the object.
    if (m_lecture.valid())
        m_lecture.wait();
}

std::optional<TFichierLu> LectureAvance::prends(int rang, const QString& fichier) {
    // The first call collects the result. After that the future is no longer valid, and later
    // calls use m_lus.
    if (m_lecture.valid())
        m_lus = m_lecture.get();
    if (!m_lus || fichier != m_fichiers[rang] || !(*m_lus)[rang])
        return std::nullopt;
    // The result is moved out and its slot cleared, so each file is handed over at most once.
    std::optional<TFichierLu> lu = std::move((*m_lus)[rang]);
    (*m_lus)[rang].reset();
    if (!lu->signature.decrit(fichier))
        return std::nullopt;
    return lu;
}
