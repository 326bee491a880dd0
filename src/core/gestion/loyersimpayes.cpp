/*
 * Builds the table of months for which a tenant has no validated receipt. moisQuittances first
 * gathers, by trimmed tenant number, the set of months of every receipt marked "Y". LoyersImpayes
 * then walks each tenant card, spans the months from entry (or lease start) to departure, capped
 * at the current month, and lists each month missing from that set. moisDe encodes card dates as
 * year * 100 + month, and those integers are the ones looked up in the receipt months.
 */
#include "core/gestion/loyersimpayes.h"

#include "core/common/conversions.h"
#include "core/documents/descriptiondocument.h"
#include "core/gestion/moisquittances.h"
#include "core/records/locataire.h"
#include "core/store/selections.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

using C = ChampDocument;

// Reads the line at `decalage` past a block's opening line; an index past the end of the base
// gives an empty string instead of reading out of range.
QString ligne(const TListeBase& base, qsizetype ouverture, int decalage) {
    const qsizetype i = ouverture + decalage;
    return i < base.lineCount() ? base.line(i) : QString();
}

// The months of the validated receipts, by tenant number.
QHash<QString, QSet<int>> moisQuittances(const TListeBase& quittances) {
    const TDescriptionDocument& d = Documents::quittance();
    QHash<QString, QSet<int>> mois;
    for (const TListeBase::Position& bloc : quittances.blocs()) {
        // Only a validity line that is exactly "Y" counts; any other text, including the empty
        // string of a missing line, skips the receipt.
        if (ligne(quittances, bloc.ligne, d.ligne(C::Valide)) != QLatin1String("Y"))
            continue;
        // A month that does not parse leaves the receipt out; the tenant number is trimmed so it
        // matches the trimmed number looked up in LoyersImpayes.
        if (const auto m = MoisAnnee(ligne(quittances, bloc.ligne, d.ligne(C::Mois))))
            mois[ligne(quittances, bloc.ligne, d.ligne(C::Locataire)).trimmed()].insert(*m);
    }
    return mois;
}

// A date of the card as year * 100 + month; 0 when the field holds none.
int moisDe(const QString& date) {
    const QDate d = DateDeTexte(date);
    return d.isValid() ? d.year() * 100 + d.month() : 0;
}

} // namespace

TTableau LoyersImpayes(const TListeBase& locataires, const TListeBase& quittances,
                       const QDate& jour) {
    TTableau t;
    t.titres = {QStringLiteral("N° locataire"), QStringLiteral("Nom/Soc"),
                QStringLiteral("Dernière quittance"), QStringLiteral("Nombre"),
                QStringLiteral("Mois sans quittance")};
    t.colonnesNombres = {3};
    const QHash<QString, QSet<int>> payes = moisQuittances(quittances);
    // Same encoding as moisDe, and the upper bound of every tenant's range.
    const int ceMois = jour.year() * 100 + jour.month();
    for (const TListeBase::Position& bloc : locataires.blocs()) {
        const QString entree = ligne(locataires, bloc.ligne, Locataire::Entre);
        const QString sortie = ligne(locataires, bloc.ligne, Locataire::Sorti);
        const bool actuel = estLocataireActuel(entree, sortie, jour);
        const QString numero = ligne(locataires, bloc.ligne, Locataire::Numero);
        const QSet<int> mois = payes.value(numero.trimmed());
        // With no entry date the lease start is used; with neither, premier stays 0 and the loop
        // below runs no month.
        int premier = moisDe(entree);
        if (!premier)
            premier = moisDe(ligne(locataires, bloc.ligne, Locataire::DebutBail));
        int dernier = moisDe(sortie);
        // No departure date, or one still to come, stops the range at the current month; a range
        // whose start is past its end lists nothing.
        if (!dernier || dernier > ceMois)
            dernier = ceMois;
        QStringList impayes;
        for (int m = premier; premier && m <= dernier; m = MoisSuivant(m))
            if (!mois.contains(m))
                impayes.append(TexteMoisAnnee(m));
        // A tenant who has left is listed only while he owes a month.
        if (!actuel && impayes.isEmpty())
            continue;
        // year * 100 + month orders months as time does, so the largest is the latest receipt;
        // "Aucune" when the tenant has no validated receipt.
        const auto derniere = std::max_element(mois.cbegin(), mois.cend());
        t.lignes.append(
            {numero, ligne(locataires, bloc.ligne, Locataire::NomSoc),
             derniere != mois.cend() ? TexteMoisAnnee(*derniere) : QStringLiteral("Aucune"),
             QString::number(impayes.size()), impayes.join(QStringLiteral(", "))});
    }
    return t;
}
