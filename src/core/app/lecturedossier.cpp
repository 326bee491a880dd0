#include "core/app/lecturedossier.h"

#include "core/app/cheminsdossier.h"
#include "core/app/tfiche.h"
#include "core/common/textfile.h"
#include "core/common/usererror.h"

#include <QDir>
#include <QFileInfo>

TFichierLu LitFichierDossier(const QString& fichier) {
    TFichierLu lu;
    // Only a file that is truly absent is an empty list: anything else there that cannot be
    // read stops the opening with its message.
    if (!TextFile::absent(fichier)) {
        lu.signature = SignatureFichier::etat(fichier);
        lu.liste.load(fichier);
        lu.signature.octets = lu.liste.octetsLus();
    }
    if (lu.liste.countBlocks() > TListeBase::MaxBlocs)
        throw UserError(
            QStringLiteral("Le fichier %1 contient plus de %2 fiches : il ne peut pas être ouvert")
                .arg(QDir::toNativeSeparators(fichier))
                .arg(TListeBase::MaxBlocs));
    lu.repare = lu.liste.verif();
    lu.repare = lu.liste.doublons() || lu.repare;
    return lu;
}

LectureAvance::LectureAvance(const QString& chemin) {
    // The files the opening of `chemin` reads, and only those.
    const QString principal = resolveFileName(chemin);
    if (!estFichierLoc(principal) || !TextFile::exists(principal) ||
        QFileInfo::exists(TFiche::journalDe(principal)))
        return;
    m_fichiers = TFiche::cheminsDossier(principal);
    m_lecture = std::async(std::launch::async, [fichiers = m_fichiers] {
        Lus lus;
        for (int f = 0; f < NbFichiers; ++f) {
            // A file that cannot be read is read again by the opening, which says why.
            try {
                lus[f] = LitFichierDossier(fichiers[f]);
            } catch (...) {
                lus[f].reset();
            }
        }
        return lus;
    });
}

LectureAvance::~LectureAvance() {
    if (m_lecture.valid())
        m_lecture.wait();
}

std::optional<TFichierLu> LectureAvance::prends(int rang, const QString& fichier) {
    if (m_lecture.valid())
        m_lus = m_lecture.get();
    if (!m_lus || fichier != m_fichiers[rang] || !(*m_lus)[rang])
        return std::nullopt;
    std::optional<TFichierLu> lu = std::move((*m_lus)[rang]);
    (*m_lus)[rang].reset();
    if (!lu->signature.decrit(fichier))
        return std::nullopt;
    return lu;
}
