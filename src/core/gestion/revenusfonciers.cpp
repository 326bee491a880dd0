/*
 * Builds the year's rental income table, one row per lot. Pending page edits are written first so
 * that the bases read are current. Lots and tenants are indexed by number, the first card of a
 * number winning. Each validated receipt of the year is split into rent, charges and other amounts
 * and added to its tenant's lot, or to a row of its own that says why it could not be placed.
 * Expenses come from the validated orders of the year, read through the orders page. The total
 * adds every receipt and the orders, each sum passing through Real48.
 */
#include "core/gestion/revenusfonciers.h"

#include "core/app/tfiche.h"
#include "core/common/conversions.h"
#include "core/common/usererror.h"
#include "core/documents/descriptiondocument.h"
#include "core/documents/tpagedocument.h"
#include "core/records/locataire.h"
#include "core/records/lot.h"

#include <QHash>
#include <array>

namespace {

using C = ChampDocument;

QString ligne(const TListeBase& base, qsizetype ouverture, int decalage) {
    const qsizetype i = ouverture + decalage;
    return i < base.lineCount() ? base.line(i) : QString();
}

// The four amount columns, in the order rangee writes them; NbMontants sizes the array.
enum { Loyers, Charges, Autres, Depenses, NbMontants };
using Montants = std::array<double, NbMontants>;

// Column by column, each sum passed through Real48 as every other sum in this file is.
void ajoute(Montants& a, const Montants& b) {
    for (int i = 0; i < NbMontants; ++i)
        a[i] = Real48(a[i] + b[i]);
}

QString texte(double v) {
    return FormatFloat(QStringLiteral("0.00"), Real48(v));
}

// Net is rent plus charges plus other minus expenses: 500, 50, 10 and 0 give "560.00".
QStringList rangee(const QString& lot, const QString& designation, const Montants& m) {
    return {lot,
            designation,
            texte(m[Loyers]),
            texte(m[Charges]),
            texte(m[Autres]),
            texte(m[Depenses]),
            texte(m[Loyers] + m[Charges] + m[Autres] - m[Depenses])};
}

// The amounts of a receipt's rows, but for the allowance's; an amount that does not read
// counts nothing, as in its total.
Montants montantsQuittance(const TBlocLu& bloc, const QString& tag) {
    Montants m{};
    for (const TLigneTag& t : bloc.tags) {
        if (t.tag != tag)
            continue;
        // A row holds its designation and amount separated by the first TAB; with no TAB the whole
        // value is the designation and the amount, empty, counts 0.
        const qsizetype tab = t.valeur.indexOf(u'\t');
        const QString designation = t.valeur.left(tab < 0 ? t.valeur.size() : tab).trimmed();
        const QString montant = tab < 0 ? QString() : t.valeur.mid(tab + 1).trimmed();
        double v = 0;
        try {
            v = montant.isEmpty() ? 0 : StrToFloat(montant);
        } catch (const UserError&) {
            // An amount that does not convert drops only this row; the other rows of the receipt
            // still count.
            continue;
        }
        // The allowance is rent the allowance office pays for the tenant: the rent row
        // already counts it whole, its own row only says who paid.
        if (designation == QLatin1String("APL"))
            continue;
        // "Loyer mensuel" goes to rent, "Provision pour charges" to charges, any other designation
        // to other.
        const int colonne = designation == QLatin1String("Loyer mensuel")            ? Loyers
                            : designation == QLatin1String("Provision pour charges") ? Charges
                                                                                     : Autres;
        m[colonne] = Real48(m[colonne] + v);
    }
    return m;
}

// Reads each order through the orders page: pending edits are written first, then the base's
// current position is moved to every block in turn and the page reads it to get its validation,
// date and totals. Without an orders page the expenses are 0.
double depensesCommandes(TFiche& fiche, int annee) {
    TPageDocument* page = fiche.pageDocument(Base::Commandes);
    if (!page)
        return 0;
    fiche.EcritPage(Base::Commandes);
    TListeBase& base = fiche.base(Base::Commandes);
    // Kept so the page can show again the order it showed before the walk.
    const int courant = base.courant();
    double total = 0;
    for (const TListeBase::Position& bloc : base.blocs()) {
        base.allerA(bloc.cle);
        page->lit();
        const QDate date = page->date(ChampDocument::Date);
        if (page->validee() && date.year() == annee)
            total = Real48(total + page->totaux().ttc);
    }
    // Going back and re-reading leaves the orders page on the same record as before; without it
    // the page would show the last block walked.
    base.allerA(courant);
    page->lit();
    return total;
}

} // namespace

TTableau RevenusFonciers(TFiche& fiche, int annee) {
    TTableau t;
    t.titres = {QStringLiteral("N° lot"), QStringLiteral("Désignation"),
                QStringLiteral("Loyers"), QStringLiteral("Charges"),
                QStringLiteral("Autres"), QStringLiteral("Dépenses"),
                QStringLiteral("Net")};
    t.colonnesNombres = {2, 3, 4, 5, 6};
    fiche.EcritPage(Base::Locataires);
    fiche.EcritPage(Base::Lots);
    fiche.EcritPage(Base::Quittances);

    const TListeBase& lots = fiche.base(Base::Lots);
    QHash<QString, QString> designations;
    QStringList ordreLots;
    // A lot number seen twice keeps its first card's designation; ordreLots keeps the base's order
    // for the output rows.
    for (const TListeBase::Position& bloc : lots.blocs()) {
        const QString numero = ligne(lots, bloc.ligne, Lot::Numero).trimmed();
        if (!designations.contains(numero)) {
            designations.insert(numero, ligne(lots, bloc.ligne, Lot::Designation));
            ordreLots.append(numero);
        }
    }
    const TListeBase& locataires = fiche.base(Base::Locataires);
    QHash<QString, QString> lotDuLocataire;
    // The first card of a tenant number gives its lot, trimmed; an empty lot is kept and reported
    // below.
    for (const TListeBase::Position& bloc : locataires.blocs()) {
        const QString numero = ligne(locataires, bloc.ligne, Locataire::Numero).trimmed();
        if (!lotDuLocataire.contains(numero))
            lotDuLocataire.insert(numero,
                                  ligne(locataires, bloc.ligne, Locataire::NumLot).trimmed());
    }

    const TDescriptionDocument& d = Documents::quittance();
    const TListeBase& quittances = fiche.base(Base::Quittances);
    QHash<QString, Montants> parLot;
    QList<QStringList> aPart;
    Montants total{};
    for (const TListeBase::Position& bloc : quittances.blocs()) {
        const TBlocLu lu = quittances.read(bloc.cle, d.ligne(C::Valide), d.ligne(C::Valide) + 1);
        // QList::value gives an empty string for an index it lacks, so a missing date reads as an
        // invalid date, whose year does not match and skips the receipt.
        const QDate date = DateDeTexte(lu.champs.value(d.ligne(C::Date) - 1));
        if (lu.champs.value(d.ligne(C::Valide) - 1) != QLatin1String("Y") || date.year() != annee)
            continue;
        const Montants m = montantsQuittance(lu, d.tagLigne);
        // Every counted receipt reaches the total, whether or not it is placed in a lot.
        ajoute(total, m);
        const QString locataire = lu.champs.value(d.ligne(C::Locataire) - 1).trimmed();
        // The receipt number's tag prefix is cut off by its length.
        const QString numero =
            lu.champs.value(d.ligne(C::Numero) - 1).mid(d.tagNumero.size()).trimmed();
        QString raison;
        // Reasons are tried in order: unknown tenant, tenant without a lot, lot absent from the
        // lot base.
        if (!lotDuLocataire.contains(locataire))
            raison = QStringLiteral("locataire %1 inconnu").arg(locataire);
        else if (lotDuLocataire.value(locataire).isEmpty())
            raison = QStringLiteral("locataire %1 sans lot").arg(locataire);
        else if (!designations.contains(lotDuLocataire.value(locataire)))
            raison = QStringLiteral("lot %1 inconnu").arg(lotDuLocataire.value(locataire));
        if (raison.isEmpty())
            ajoute(parLot[lotDuLocataire.value(locataire)], m);
        else
            aPart.append(rangee(QStringLiteral("?"),
                                QStringLiteral("Quittance %1 : %2").arg(numero, raison), m));
    }

    // Only lots that received at least one receipt get a row, in lot base order.
    for (const QString& lot : ordreLots)
        if (parLot.contains(lot))
            t.lignes.append(rangee(lot, designations.value(lot), parLot.value(lot)));
    // Only the expenses column is filled, so the orders row's net is minus its expenses.
    Montants commandes{};
    commandes[Depenses] = depensesCommandes(fiche, annee);
    ajoute(total, commandes);
    t.lignes.append(rangee(QString(), QStringLiteral("Commandes validées (TTC)"), commandes));
    // The unplaced receipts come after the orders row and before the total, which already counts
    // them.
    t.lignes.append(aPart);
    t.lignes.append(rangee(QStringLiteral("Total"), QString(), total));
    return t;
}
