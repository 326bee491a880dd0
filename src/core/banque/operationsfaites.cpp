/*
 * Keeps the fingerprints of bank operations that have already been receipted, and stores them in
 * the Releves annex of a fiche. A set answers lookups, and a list keeps the fingerprints in
 * first-seen order. `Releves::faites` rebuilds the object from the tagged lines of every block.
 * `Releves::retient` appends one block for a batch: today's date, then one `OPER`-tagged
 * fingerprint per operation.
 */
#include "core/banque/operationsfaites.h"

#include "core/app/tfiche.h"
#include "core/common/clock.h"
#include "core/common/conversions.h"
#include "core/common/usererror.h"

namespace {

const QString Tag = QStringLiteral("OPER");

} // namespace

TOperationsFaites TOperationsFaites::depuisLignes(const QStringList& lignes) {
    TOperationsFaites faites;
    // Empty lines are skipped, and so are fingerprints already seen, so a fingerprint repeated
    // across blocks counts once.
    for (const QString& ligne : lignes)
        if (!ligne.isEmpty() && !faites.m_empreintes.contains(ligne)) {
            faites.m_empreintes.insert(ligne);
            faites.m_lignes.append(ligne);
        }
    return faites;
}

bool TOperationsFaites::contient(const TOperation& operation) const {
    return m_empreintes.contains(operation.empreinte());
}

void TOperationsFaites::ajoute(const TOperation& operation) {
    const QString empreinte = operation.empreinte();
    // Adding an operation that is already known does nothing, so repeated calls are harmless.
    if (m_empreintes.contains(empreinte))
        return;
    m_empreintes.insert(empreinte);
    m_lignes.append(empreinte);
}

namespace Releves {

TOperationsFaites faites(const TFiche& fiche) {
    const TListeBase& releves = fiche.annexe(Annexe::Releves);
    QStringList lignes;
    for (const TListeBase::Position& bloc : releves.blocs())
        for (qsizetype i = bloc.ligne + 2; i < bloc.fin; ++i)
            if (releves.line(i).startsWith(Tag))
                lignes.append(releves.line(i).mid(Tag.size()));
    return TOperationsFaites::depuisLignes(lignes);
}

void verifiePlace(const TFiche& fiche) {
    // Callers can run this check before creating anything, so a full annex stops the work while
    // nothing has been written yet.
    if (fiche.annexe(Annexe::Releves).countBlocks() >= TListeBase::MaxBlocs)
        throw UserError(QStringLiteral("Le fichier des relevés rapprochés est plein : aucune "
                                       "quittance n'a été créée."));
}

void retient(TFiche& fiche, const QList<TOperation>& operations) {
    if (operations.isEmpty())
        return;
    // The place is checked again because `retient` can be called on its own.
    verifiePlace(fiche);
    QStringList corps{DateToStr(Clock::today())};
    for (const TOperation& o : operations)
        corps.append(Tag + o.empreinte());
    TListeBase& releves = fiche.annexe(Annexe::Releves);
    // Storing at index `countBlocks()` appends a new block after the existing ones.
    releves.store(releves.countBlocks(), corps);
    fiche.SetSauve();
}

} // namespace Releves
