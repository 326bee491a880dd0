/*
 * Builds the final settlement for a departing tenant: the deposit minus deductions, unpaid months
 * at the monthly rent, and any regularisation not yet posted for the year of exit. `Calcule`
 * gathers these from the tenant card, the unpaid-rent table and `Regularisation::Calcule`.
 * `TSoldeToutCompte::solde` combines them, and `Poste` writes the result to the tenant's history.
 * Amounts go through `arrondi`, which keeps two decimals.
 */
#include "core/charges/soldetoutcompte.h"

#include "core/app/tfiche.h"
#include "core/common/clock.h"
#include "core/common/conversions.h"
#include "core/common/usererror.h"
#include "core/documents/documentlu.h"
#include "core/gestion/loyersimpayes.h"
#include "core/records/locataire.h"

namespace {

double valeur(const QString& texte) {
    return ValeurMontant(texte).value_or(0);
}

double arrondi(double v) {
    // `Real48` is applied first, then the value is formatted to two decimals and parsed back.
    return StrToFloat(FormatFloat(QStringLiteral("0.00"), Real48(v)));
}

} // namespace

double TSoldeToutCompte::totalDeductions() const {
    double somme = 0;
    for (const TDeduction& d : deductions)
        somme = Real48(somme + valeur(d.montant));
    return arrondi(somme);
}

double TSoldeToutCompte::impayes() const {
    // Each unpaid month costs one monthly rent: 650 for two months gives 1300.00.
    return arrondi(loyerMensuel * moisImpayes.size());
}

double TSoldeToutCompte::solde() const {
    // A deposit of 1300, deductions of 150, one unpaid month of 650 and a charge balance of 40
    // give 460, to be returned; a negative result is claimed from the tenant.
    return arrondi(caution - totalDeductions() - impayes() - (charges ? charges->solde() : 0));
}

QString TSoldeToutCompte::phraseDelai() const {
    const QString jour = DateToStr(echeance());
    // The deadline wording depends on whether the exit inventory matched the entry inventory.
    return etatsConformes
               ? QStringLiteral("L'état des lieux de sortie étant conforme à l'état des lieux "
                                "d'entrée, le dépôt de garantie est restitué dans un délai d'un "
                                "mois, soit au plus tard le %1.")
                     .arg(jour)
               : QStringLiteral("L'état des lieux de sortie différant de l'état des lieux "
                                "d'entrée, le dépôt de garantie est restitué dans un délai de "
                                "deux mois, soit au plus tard le %1.")
                     .arg(jour);
}

namespace SoldeToutCompte {

TSoldeToutCompte Calcule(const TFiche& fiche, const QString& numero, const QDate& jour) {
    namespace L = Locataire;
    const TListeBase& locataires = fiche.base(Base::Locataires);
    TSoldeToutCompte s;
    s.locataire = numero.trimmed();
    qsizetype ouverture = -1;
    for (const TListeBase::Position& bloc : locataires.blocs())
        if (locataires.champ(bloc, L::Numero).trimmed() == s.locataire)
            ouverture = bloc.ligne;
    if (ouverture < 0)
        throw UserError(QStringLiteral("Fiche locataire %1 non trouvée").arg(s.locataire));
    const auto champ = [&](int ligne) { return locataires.champ(ouverture, ligne).trimmed(); };
    s.nom = champ(L::NomSoc);
    s.adresse = Regularisation::adresse(locataires, ouverture);
    s.sortie = DateDeTexte(champ(L::Sorti));
    if (!s.sortie.isValid())
        s.sortie = jour;
    s.caution = valeur(champ(L::Caution));
    // A card without "Total dû" owes its rent and charges a month.
    s.loyerMensuel =
        champ(L::TotalDu).isEmpty()
            ? arrondi(valeur(champ(L::LoyerActuel)) + valeur(champ(L::ChargesActuelles)))
            : valeur(champ(L::TotalDu));

    const TTableau impayes =
        LoyersImpayes(locataires, fiche.base(Base::Quittances), std::max(jour, s.sortie));
    for (const QStringList& ligne : impayes.lignes)
        if (ligne.value(0).trimmed() == s.locataire && !ligne.value(4).isEmpty())
            s.moisImpayes = ligne.value(4).split(QStringLiteral(", "));

    const QList<TRegularisation> regularisations =
        Regularisation::Calcule(locataires, fiche.base(Base::Lots), fiche.base(Base::Quittances),
                                fiche.annexe(Annexe::Charges), s.sortie.year());
    for (const TRegularisation& r : regularisations) {
        if (r.locataire != s.locataire)
            continue;
        s.lot = r.lot;
        s.nomLot = r.nomLot;
        bool reporte = false;
        for (qsizetype i = ouverture + 1; i < locataires.finContenu(ouverture); ++i)
            reporte = reporte || locataires.line(i).contains(r.libelle());
        // Only charges that are entered and not yet posted are charged in the settlement.
        if (r.chargesSaisies && !reporte)
            s.charges = r;
    }
    return s;
}

void Poste(TFiche& fiche, const TSoldeToutCompte& solde) {
    TPageEnregistrement* locataires = fiche.pageFiche(Base::Locataires);
    if (!locataires)
        return;
    fiche.AffichePage(Base::Locataires);
    if (!fiche.LitLoc(solde.locataire))
        throw UserError(QStringLiteral("Fiche locataire %1 non trouvée").arg(solde.locataire));
    // Room in the history is checked before anything is written.
    if (locataires->grille().premiereLigneLibre() < 0)
        throw UserError(
            QStringLiteral("L'historique du locataire %1 est plein").arg(solde.locataire));
    locataires->dateHistorique = Clock::today();
    locataires->libelleHistorique = QStringLiteral("Solde de tout compte");
    locataires->montantHistorique = FormatFloat(QStringLiteral("0.00"), solde.solde());
    locataires->ajouteHistorique();
    fiche.EcritPage(Base::Locataires);
}

} // namespace SoldeToutCompte
