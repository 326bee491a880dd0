/*
 * Totals receipts and orders by month, tenant, lot or supplier, and turns the totals into the rows
 * and headers of a statistics table. CumuleQuittances and CumuleCommandes read each key of a base
 * in turn and feed each document's total into a TCumul. TLotsLocataires builds two text indexes
 * once, so that a receipt's tenant leads to his lot's address without a search. EntetesStats and
 * LignesStats then lay out the table from a TDescriptionStats.
 */
#include "core/accounting/statistiques.h"

#include "core/documents/documentlu.h"
#include "core/documents/mois.h"
#include "core/purchasing/descriptioncommande.h"
#include "core/records/locataire.h"
#include "core/records/lot.h"
#include "core/store/tlistebase.h"

namespace {

// The line `decalage` lines after each block's opening line, by the text of the line right
// after it; the first block of a text wins. Only those two lines of a block are read.
QHash<QString, QString> indexe(const TListeBase& base, int decalage) {
    // Each block is visited once, so the two indexes cost one pass over each base rather than one
    // search per receipt.
    const QList<TListeBase::Position> blocs = base.blocs();
    QHash<QString, QString> index;
    index.reserve(blocs.size());
    for (const TListeBase::Position& p : blocs) {
        const QString cle = base.champ(p, 1);
        // A duplicate key keeps the first block's line; later blocks with the same text are
        // ignored.
        if (!index.contains(cle))
            index.insert(cle, base.champ(p, decalage));
    }
    return index;
}

// The first address line of a lot: the third line of its block.
constexpr int LigneAdresseLot = 3;

} // namespace

// Built once per statistics run; it copies its lines out and keeps no reference to either base.
TLotsLocataires::TLotsLocataires(const TListeBase& locataires, const TListeBase& lots)
    : m_lotDuLocataire(indexe(locataires, Locataire::NumLot)),
      m_adresseDuLot(indexe(lots, LigneAdresseLot)) {}

// A tenant with no lot gives an empty label, and LumuleQuittances then leaves his receipt out of
// the lot totals.
QString TLotsLocataires::libelle(const QString& numeroLocataire) const {
    const QString lot = m_lotDuLocataire.value(numeroLocataire);
    if (lot.isEmpty())
        return {};
    const auto adresse = m_adresseDuLot.constFind(lot);
    // A lot number that names no block in the lot base is shown as the number itself, not dropped.
    return adresse == m_adresseDuLot.cend() ? lot : *adresse;
}

TCumul CumuleQuittances(SorteStats sorte, const TDescriptionDocument& description,
                        TListeBase& quittances, const QString& fmtMontant,
                        const TLotsLocataires* lots, const QDate& aujourdhui,
                        const TProgressionTexte& progression) {
    TCumul cumul(fmtMontant, descriptionStats(sorte).avecNom);
    const int nb = quittances.nb();
    // Keys run from 0 to nb - 1. Keys that have no block are skipped by LitDocument's empty
    // result.
    for (int i = 0; i < nb; ++i) {
        if (progression)
            progression(QStringLiteral("Quittance ") + QString::number(i));
        // A key without block has no total: nothing to count.
        const std::optional<TDocumentLu> quittance =
            LitDocument(description, quittances, i, {.fmtMontant = fmtMontant}, aujourdhui);
        if (!quittance)
            continue;
        const QString& total = quittance->totaux.texteTTC;
        switch (sorte) {
        case SorteStats::Mois:
            cumul.cumule(TexteMois(quittance->date), {}, total);
            break;
        case SorteStats::Locataires:
            cumul.cumule(quittance->tiers, quittance->adresse1, total);
            break;
        case SorteStats::Lots:
            // Without a TLotsLocataires, or for a tenant whose lot is unknown, the receipt is not
            // counted at all.
            if (const QString libelle = lots ? lots->libelle(quittance->tiers) : QString();
                !libelle.isEmpty())
                cumul.cumule(libelle, {}, total);
            break;
        // Receipts never count towards suppliers, so this kind gives an empty total.
        case SorteStats::Fournisseurs:
            break;
        }
    }
    // Reading moves the base's current block. The base is left on its last key, and an empty base
    // is not moved.
    if (nb > 0)
        quittances.allerA(nb - 1);
    return cumul;
}

TCumul CumuleCommandes(TListeBase& commandes, const TParametresCalcul& parametres,
                       const TProgressionTexte& progression) {
    TCumul cumul(parametres.fmtMontant, true);
    const int nb = commandes.nb();
    for (int i = 0; i < nb; ++i) {
        if (progression)
            progression(QStringLiteral("Commande ") + QString::number(i));
        // Orders are always totalled by supplier and address. The date argument is left empty
        // here.
        if (const std::optional<TDocumentLu> commande =
                LitDocument(Documents::commande(), commandes, i, parametres, {}))
            cumul.cumule(commande->tiers, commande->adresse1, commande->totaux.texteTTC);
    }
    if (nb > 0)
        commandes.allerA(nb - 1);
    return cumul;
}

// Only the amount column's header is aligned like the amounts below it. colonneMontant must index
// into entetes.
QStringList EntetesStats(const TDescriptionStats& description, const TMesureTexte& mesure) {
    QStringList entetes = description.entetes;
    entetes[description.colonneMontant] =
        Rset(entetes[description.colonneMontant], description.alignement, mesure);
    return entetes;
}

QList<QStringList> LignesStats(const TDescriptionStats& description, const TCumul& cumul,
                               const TMesureTexte& mesure) {
    const QList<TLigneCumul> lignes = description.trie ? cumul.triees() : cumul.lignes();
    QList<QStringList> grille;
    grille.reserve(lignes.size());
    for (const TLigneCumul& l : lignes) {
        // Rows are numbered from 1 in display order, so after sorting, the numbers follow the
        // sorted order.
        QStringList cellules{QString::number(grille.size() + 1), l.cle};
        if (cumul.avecNom())
            cellules.append(l.nom);
        cellules.append(Rset(l.montant, description.alignement, mesure));
        grille.append(cellules);
    }
    return grille;
}
