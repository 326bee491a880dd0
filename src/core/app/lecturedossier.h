#pragma once

#include "core/common/signaturefichier.h"
#include "core/store/bases.h"
#include "core/store/tlistebase.h"

#include <QString>
#include <QStringList>

#include <array>
#include <future>
#include <optional>

// A file of a dossier as opening reads it: its base, repaired aside when it needs it, and what
// the file was when read. An absent file is an empty base; a file that cannot be read stops the
// opening with its message.
struct TFichierLu {
    TListeBase liste;
    SignatureFichier signature;
    bool repare = false;
    // Of the lots' file, the lots the tenants' page offers: worked out where the file was read,
    // beside the reading of the others, while its bytes are still in the processor's cache.
    QStringList lots;
};
TFichierLu LitFichierDossier(const QString& fichier);

// The files of a dossier that `lus` does not hold yet, read several at once, the largest first.
// A file that cannot be read stops the reading with its message, that of the first such file in
// dossier order. Reading ahead, while the window is being built, leaves that a core, and a file
// that cannot be read only left out, for the opening to read it again.
using FichiersLus = std::array<std::optional<TFichierLu>, NbFichiers>;
enum class Lecture { Ouverture, EnAvance };
void LitFichiersDossier(const std::array<QString, NbFichiers>& fichiers, FichiersLus& lus,
                        Lecture lecture = Lecture::Ouverture);

// The files of a dossier read ahead on a thread of their own, from the moment the program knows
// which dossier it opens, while its window is still being built. The opening then takes each
// file that is still on disk as it was read, and reads again any other.
class LectureAvance {
public:
    // Starts reading the files of the dossier whose main file is `chemin`, a full path; nothing
    // when it is no dossier, or when a save of it stopped part-way: opening repairs that first,
    // and reads the files after.
    explicit LectureAvance(const QString& chemin);
    // Waits for the reading to end.
    ~LectureAvance();
    LectureAvance(const LectureAvance&) = delete;
    LectureAvance& operator=(const LectureAvance&) = delete;

    // File `fichier` (of rank `rang` in the dossier) as read ahead, when it is still what is on
    // disk; none when it was not read, could not be, or changed since.
    std::optional<TFichierLu> prends(int rang, const QString& fichier);

private:
    std::array<QString, NbFichiers> m_fichiers;
    std::future<FichiersLus> m_lecture;
    std::optional<FichiersLus> m_lus;
};
