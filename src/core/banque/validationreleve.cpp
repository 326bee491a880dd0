/*
 * Turns the ticked reconciliation lines into validated rent receipts. `ValideReleve` first checks
 * for room in the Releves annex, writes the tenant and receipt pages, and collects the
 * tenant-month keys of existing receipts. Each ticked line is looked up among the tenants, checked
 * by `raisonSans`, then created, filled, written and validated on the receipt page. Lines that
 * obtain a receipt number go to `creees`, and their operations are recorded through
 * `Releves::retient`; the other lines go to `refusees` with a reason. `TBilanReleve` then turns
 * this outcome into a one-sentence summary and a table.
 */
#include "core/banque/validationreleve.h"

#include "core/app/tfiche.h"
#include "core/banque/operationsfaites.h"
#include "core/banque/rapprochement.h"
#include "core/common/conversions.h"
#include "core/common/usererror.h"
#include "core/documents/cartetiers.h"
#include "core/documents/lignesloyer.h"
#include "core/documents/mois.h"
#include "core/documents/tpagedocument.h"
#include "core/records/locataire.h"

#include <QSet>

namespace {

using C = ChampDocument;

// "10001 Janvier 2027": a tenant's month.
QString moisDe(const QString& locataire, const QString& mois) {
    // Trimming and upper-casing the tenant number lets keys built from receipts and from
    // reconciliation lines match despite spacing or case.
    return locataire.trimmed().toUpper() + u'\n' + mois;
}

// The tenants' months that already have a receipt.
QSet<QString> moisQuittances(const TListeBase& quittances) {
    // The field positions come from the receipt description, so the scan follows the receipt
    // layout.
    const int ligneLocataire = Documents::quittance().ligne(C::Locataire);
    const int ligneMois = Documents::quittance().ligne(C::Mois);
    QSet<QString> faits;
    for (const TListeBase::Position& bloc : quittances.blocs())
        faits.insert(
            moisDe(quittances.champ(bloc, ligneLocataire), quittances.champ(bloc, ligneMois)));
    return faits;
}

// Why the line gets no receipt, before any is made; empty when it gets one.
QString raisonSans(const TQuittanceReleve& q, qint64 du, const QSet<QString>& faits) {
    // The checks run in order (amount, existing receipt, readable month) and the first failure
    // gives the reason. The amount must match to the centime: 650,00 paid against 700,00 due is
    // refused.
    if (du != q.operation.centimes)
        return QStringLiteral("montant payé %1, dû %2 : pas de quittance pour un autre montant "
                              "que celui du mois")
            .arg(TexteCentimes(q.operation.centimes), TexteCentimes(du));
    if (faits.contains(moisDe(q.locataire, q.mois)))
        return QStringLiteral("quittance déjà faite pour ce mois");
    try {
        // `PeriodeMois` is called only for its exception, which rejects a month that cannot be
        // read.
        PeriodeMois(q.mois);
    } catch (const UserError& erreur) {
        return erreur.message();
    }
    return {};
}

} // namespace

TBilanReleve ValideReleve(TFiche& fiche, const TRapprochement& rapprochement) {
    TBilanReleve bilan;
    TPageDocument* page = fiche.pageDocument(Base::Quittances);
    TPageEnregistrement* fiches = fiche.pageFiche(Base::Locataires);
    // Without either page no receipt can be made, and the report comes back empty.
    if (!page || !fiches)
        return bilan;
    // This check runs before any receipt is created, which matches the message saying no receipt
    // was made.
    Releves::verifiePlace(fiche);
    // Both pages are written before the bases are read below.
    fiche.EcritPage(Base::Locataires);
    fiche.EcritPage(Base::Quittances);
    // `faits` grows as receipts are made, so a second ticked line for the same tenant and month is
    // refused.
    QSet<QString> faits = moisQuittances(fiche.base(Base::Quittances));
    bool affichee = false;
    for (const TLigneRapprochee& ligne : rapprochement.lignes()) {
        if (!ligne.cochee)
            continue;
        TQuittanceReleve q{ligne.operation, ligne.locataire, ligne.nom, ligne.mois, {}, {}};
        const TListeBase& locataires = fiche.base(Base::Locataires);
        // A negative key means no tenant card has this number.
        const int cle = Locataire::description().cle(locataires, ligne.locataire);
        if (cle < 0) {
            q.raison = QStringLiteral("locataire introuvable");
            bilan.refusees.append(q);
            continue;
        }
        const TCarteTiers carte = TCarteTiers::depuisBloc(Base::Locataires, locataires, cle);
        q.raison = raisonSans(
            q, qRound64(TotalLoyer(carte.montants, fiche.contexte().fmtMontant) * 100), faits);
        if (!q.raison.isEmpty()) {
            bilan.refusees.append(q);
            continue;
        }
        // The receipt page is shown once, and only when a first receipt is about to be made.
        if (!affichee) {
            fiche.AffichePage(Base::Quittances);
            affichee = true;
        }
        try {
            page->CreePour(carte);
            page->saisitChamp(C::Mois, q.mois);
            page->saisitChamp(C::Mode, QStringLiteral("Virement"));
            page->ecrit();
            // The number is read before validation, so an error that comes later still shows that
            // the receipt exists.
            q.numero = page->champ(C::Numero);
            page->Valider(*fiches);
        } catch (const UserError& erreur) {
            q.raison = erreur.message();
            // An error before the number was read means no receipt exists, so the line is refused.
            // An error after it leaves a created receipt whose reason records the failure.
            if (q.numero.isEmpty()) {
                bilan.refusees.append(q);
                continue;
            }
        }
        faits.insert(moisDe(q.locataire, q.mois));
        bilan.creees.append(q);
    }
    QList<TOperation> receptionnees;
    for (const TQuittanceReleve& q : std::as_const(bilan.creees))
        receptionnees.append(q.operation);
    // Only the operations of created receipts are recorded; `retient` does nothing when there are
    // none.
    Releves::retient(fiche, receptionnees);
    if (!bilan.creees.isEmpty())
        fiche.SetSauve();
    return bilan;
}

QString TBilanReleve::resume() const {
    return QStringLiteral("%1 quittance(s) créée(s), %2 ligne(s) sans quittance.")
        .arg(creees.size())
        .arg(refusees.size());
}

TTableau TBilanReleve::tableau() const {
    TTableau t;
    t.titres = {QStringLiteral("Date"),    QStringLiteral("Libellé"),
                QStringLiteral("Montant"), QStringLiteral("N° locataire"),
                QStringLiteral("Mois"),    QStringLiteral("Quittance"),
                QStringLiteral("Résultat")};
    // Column 2, the amount, is marked as numeric.
    t.colonnesNombres = {2};
    const auto ligne = [](const TQuittanceReleve& q, const QString& resultat) {
        return QStringList{DateToStr(q.operation.date),
                           q.operation.libelle,
                           TexteCentimes(q.operation.centimes),
                           q.locataire,
                           q.mois,
                           q.numero,
                           resultat};
    };
    for (const TQuittanceReleve& q : creees)
        t.lignes.append(ligne(q, q.raison.isEmpty() ? QStringLiteral("créée et validée")
                                                    : QStringLiteral("créée, ") + q.raison));
    for (const TQuittanceReleve& q : refusees)
        t.lignes.append(ligne(q, QStringLiteral("sans quittance : ") + q.raison));
    return t;
}
