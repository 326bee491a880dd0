/*
 * Reads a document's block from a TListeBase in two ways. LitBlocDocument reads the whole block:
 * each header line is turned by valeurChamp into the value of the field the description puts at
 * its place, the grid's rows are rebuilt from the block's tags by TPageLignes::lignesDuBloc, and
 * MEMO tags are gathered. LitDocument looks up only the header lines it needs at the block's
 * position, reads the rows, and gets the totals from the description's calcul.
 */
#include "core/documents/documentlu.h"

#include "core/common/conversions.h"
#include "core/common/montants.h"
#include "core/common/usererror.h"
#include "core/documents/tgrilledocument.h"
#include "core/documents/tpagelignes.h"
#include "core/store/tlistebase.h"

namespace {

using C = ChampDocument;

// A header line as its field takes it; nothing keeps the field's default.
std::optional<QString> valeurChamp(ChampDocument champ, const QString& texte) {
    switch (champ) {
    case C::Numero:
        // The first LongueurTagNumero characters are dropped and the spaces around the rest are
        // trimmed.
        return texte.mid(LongueurTagNumero).trimmed();
    case C::Date:
    case C::Du:
    case C::Au:
        try {
            // A date is rewritten in the form DateToStr gives; text StrToDate refuses gives no
            // value.
            return DateToStr(StrToDate(texte));
        } catch (const UserError&) {
            return std::nullopt;
        }
    case C::Mode:
    case C::Sorte:
    case C::Mois:
    case C::Reglement:
        // An empty choice gives no value.
        if (texte.isEmpty())
            return std::nullopt;
        return texte;
    case C::PrixTTC:
        // Only text that starts with "TTC" and has "Y" as its fourth character gives PrixAvecTaxe;
        // any other text, empty text included, gives PrixHorsTaxe.
        return texte.startsWith(QLatin1String("TTC")) && texte.mid(3, 1) == QLatin1String("Y")
                   ? PrixAvecTaxe
                   : PrixHorsTaxe;
    case C::Valide:
        // Only an exact "Y" stays; anything else becomes "N".
        return texte == QLatin1String("Y") ? texte : QStringLiteral("N");
    case C::Locataire:
    case C::Fournisseur:
    case C::Adresse1:
    case C::Adresse2:
    case C::Adresse3:
    case C::Adresse4:
        // The party and address lines are taken as written.
        break;
    }
    return texte;
}

} // namespace

std::optional<TBlocDocument> LitBlocDocument(const TDescriptionDocument& description,
                                             const TListeBase& base, int cle) {
    const int nbChamps = int(description.champs.size());
    const TBlocLu bloc = base.read(cle, nbChamps, nbChamps + 1);
    if (!bloc.trouve)
        return std::nullopt;
    TBlocDocument lu;
    for (int i = 0; i < nbChamps; ++i) {
        const ChampDocument champ = description.champs[i].champ;
        // Header line i goes to the field of the description's i-th entry; when a field has two
        // entries, the later line overwrites the earlier one.
        lu.champs[int(champ)] = valeurChamp(champ, bloc.champs[i]);
    }
    lu.lignes = TPageLignes::lignesDuBloc(bloc.tags, description.tagLigne,
                                          int(description.colonnes.size()));
    // MEMO tags are gathered in the block's order, and only when the description has a memo.
    if (description.memo)
        for (const TLigneTag& tag : bloc.tags)
            if (tag.tag == QLatin1String("MEMO"))
                lu.memo.append(tag.valeur);
    return lu;
}

std::optional<TDocumentLu> LitDocument(const TDescriptionDocument& description,
                                       const TListeBase& base, int cle,
                                       TParametresCalcul parametres, const QDate& dateParDefaut) {
    // Runs over a whole base read the grid's rows and only the header lines they use.
    const qsizetype ouverture = base.find(cle);
    // A negative position means the key has no block.
    if (ouverture < 0)
        return std::nullopt;
    const TListeBase::Position bloc{cle, ouverture, base.finContenu(ouverture)};
    const int nbChamps = int(description.champs.size());
    const auto champ = [&](ChampDocument c) {
        // Scanning from the last entry gives the same value as LitBlocDocument, where the later
        // line overwrites. A line valeurChamp refuses gives empty text, the same as a missing
        // field.
        for (int i = nbChamps - 1; i >= 0; --i) // the last line of a field holds, as on the page
            if (description.champs[i].champ == c)
                return valeurChamp(c, base.champ(bloc, i + 1)).value_or(QString());
        return QString();
    };
    TDocumentLu document;
    document.numero = champ(C::Numero);
    const QDate date = DateDeTexte(champ(C::Date));
    // A date that is missing or unreadable falls back to dateParDefaut.
    document.date = date.isValid() ? date : dateParDefaut;
    document.tiers = champ(description.champTiers);
    document.adresse1 = champ(C::Adresse1);
    document.valide = champ(C::Valide) == QLatin1String("Y");
    // parametres is taken by value, so this document's TTC choice stays local to this call.
    parametres.ttc = champ(C::PrixTTC) == PrixAvecTaxe;
    document.lignes =
        TPageLignes::lignesDuBloc(base.read(cle, 0, nbChamps + 1).tags, description.tagLigne,
                                  int(description.colonnes.size()));
    // The computation may rewrite the amount cells of document.lignes as it totals them.
    document.totaux = description.calcul(document.lignes, parametres);
    return document;
}
