/*
 * Computes the yearly charge regularisation for each tenant. `Calcule` walks the tenant cards,
 * keeps those with a lot (optionally only one given lot), clips each stay to the year, reads the
 * lot's actual charges from the charges annex and sums the charge provisions on that year's valid
 * receipts. `TRegularisation` prorates the total charges by days and sets the result against the
 * provisions. `Tableau` lays the results out as a table. Computed amounts are rounded to two
 * decimals by formatting them and parsing them back.
 */
#include "core/charges/regularisation.h"

#include "core/common/conversions.h"
#include "core/documents/descriptiondocument.h"
#include "core/documents/documentlu.h"
#include "core/documents/tgrilledocument.h"
#include "core/gestion/ttableau.h"
#include "core/records/locataire.h"
#include "core/records/lot.h"
#include "core/store/tlistebase.h"

#include <algorithm>

namespace {

QDate dateDe(const QString& texte) {
    return DateDeTexte(texte.trimmed());
}

QString montant(double valeur) {
    return FormatFloat(QStringLiteral("0.00"), valeur);
}

// The lot number a tenant card names: its "N° lot" field holds the number, then the
// designation the list offered.
QString numeroLot(const QString& champ) {
    // The first space-separated word is the lot number: "12 Studio" gives "12", and an empty field
    // gives an empty number.
    return champ.trimmed().section(u' ', 0, 0);
}

double provisions(const TListeBase& quittances, const QString& locataire, int annee) {
    double somme = 0;
    for (const TListeBase::Position& bloc : quittances.blocs()) {
        const std::optional<TDocumentLu> document =
            LitDocument(Documents::quittance(), quittances, bloc.cle, {}, {});
        // Only valid receipts dated in the year and issued to this tenant count.
        if (!document || !document->valide || document->date.year() != annee ||
            document->tiers.trimmed() != locataire)
            continue;
        for (const QStringList& ligne : document->lignes)
            if (ligne[TGrilleDocument::Designation].trimmed() == Regularisation::provision())
                if (const std::optional<double> valeur =
                        ValeurMontant(ligne[TGrilleDocument::Montant]))
                    somme = Real48(somme + *valeur);
    }
    return somme;
}

} // namespace

double TRegularisation::quotePart() const {
    // A total of 1200 with `jours()` 146 and `joursAnnee()` 365 gives 1200·146/365 = 480.00,
    // rounded to two decimals through text.
    return StrToFloat(montant(Real48(total() * jours() / joursAnnee())));
}

double TRegularisation::solde() const {
    // A positive balance is owed by the tenant, and a negative one is due back to them.
    return StrToFloat(montant(Real48(quotePart() - provisions)));
}

QString TRegularisation::libelle() const {
    return Regularisation::libelle(annee);
}

namespace Regularisation {

QStringList adresse(const TListeBase& locataires, qsizetype ouverture) {
    namespace L = Locataire;
    const auto champ = [&](int ligne) { return locataires.champ(ouverture, ligne).trimmed(); };
    QStringList lignes;
    // Blank address lines are left out, but the postcode and town line is always added, even when
    // it is empty.
    for (int ligne : {int(L::Adresse), int(L::Adresse2)})
        if (!champ(ligne).isEmpty())
            lignes.append(champ(ligne));
    lignes.append((champ(L::CodePostal) + u' ' + champ(L::Ville)).trimmed());
    return lignes;
}

QString provision() {
    return QStringLiteral("Provision pour charges");
}

QString libelle(int annee) {
    return QStringLiteral("Régularisation des charges %1").arg(annee);
}

QList<TRegularisation> Calcule(const TListeBase& locataires, const TListeBase& lots,
                               const TListeBase& quittances, const TListeBase& charges, int annee,
                               const QString& lot) {
    namespace L = Locataire;
    const QDate debut(annee, 1, 1);
    const QDate fin(annee, 12, 31);
    QList<TRegularisation> resultats;
    for (const TListeBase::Position& bloc : locataires.blocs()) {
        const QString numLot = numeroLot(locataires.champ(bloc, L::NumLot));
        // Cards with no lot are skipped, and so are cards for another lot when a lot filter is
        // given.
        if (numLot.isEmpty() || (!lot.trimmed().isEmpty() && numLot != lot.trimmed()))
            continue;
        QDate entree = dateDe(locataires.champ(bloc, L::Entre));
        // When the card has no entry date, the lease start date is used instead.
        if (!entree.isValid())
            entree = dateDe(locataires.champ(bloc, L::DebutBail));
        const QDate sortie = dateDe(locataires.champ(bloc, L::Sorti));
        // A card with neither an entry nor an exit date is not regularised.
        if (!entree.isValid() && !sortie.isValid())
            continue;
        TRegularisation r;
        // The stay is clipped to the year: with no exit date, an entry in an earlier year gives 1
        // January to 31 December.
        r.du = entree.isValid() ? std::max(entree, debut) : debut;
        r.au = sortie.isValid() ? std::min(sortie, fin) : fin;
        // A tenant who left before the year began, or entered after it ended, is skipped.
        if (r.du > r.au)
            continue;
        r.locataire = locataires.champ(bloc, L::Numero).trimmed();
        r.nom = locataires.champ(bloc, L::NomSoc).trimmed();
        r.adresse = Regularisation::adresse(locataires, bloc.ligne);
        r.lot = numLot;
        for (const TListeBase::Position& l : lots.blocs())
            if (lots.champ(l, Lot::Numero).trimmed() == numLot)
                r.nomLot = lots.champ(l, Lot::Designation).trimmed();
        r.annee = annee;
        const std::optional<TChargesLot> reelles = ChargesReelles::Lit(charges, numLot, annee);
        r.chargesSaisies = reelles.has_value();
        // When no charges are stored, an empty lot is used and `chargesSaisies` stays false; the
        // table then shows "Non saisies" and `Reporter` refuses to post.
        r.charges = reelles.value_or(TChargesLot{numLot, annee, {}});
        r.provisions = provisions(quittances, r.locataire, annee);
        resultats.append(r);
    }
    return resultats;
}

TTableau Tableau(const QList<TRegularisation>& regularisations) {
    TTableau t;
    t.titres = {QStringLiteral("N° locataire"), QStringLiteral("Nom/Soc"),
                QStringLiteral("N° lot"),       QStringLiteral("Période"),
                QStringLiteral("Jours"),        QStringLiteral("Charges réelles"),
                QStringLiteral("Quote-part"),   QStringLiteral("Provisions"),
                QStringLiteral("Solde")};
    // Columns 4 to 8, from the days to the balance, are marked as numeric.
    t.colonnesNombres = {4, 5, 6, 7, 8};
    for (const TRegularisation& r : regularisations)
        t.lignes.append({r.locataire, r.nom, r.lot,
                         DateToStr(r.du) + QStringLiteral(" au ") + DateToStr(r.au),
                         QString::number(r.jours()),
                         r.chargesSaisies ? montant(r.total()) : QStringLiteral("Non saisies"),
                         montant(r.quotePart()), montant(r.provisions), montant(r.solde())});
    return t;
}

} // namespace Regularisation
