/*
 * Describes the tenant card and lists the lots offered in its lot choice. description() builds the
 * field table once, on its first call, and returns the same object each time after. It gives 26
 * lines in two column groups, "Locataire" and "Location", each with its label, width and type. It
 * also names the lines for the card number, the focus, the copied fields, the lot choice and the
 * chosen lot's name. listeLots gives one entry per lot block that has lines of its own.
 */
#include "core/records/locataire.h"

#include "core/store/tlistebase.h"

namespace Locataire {

const TDescriptionFiche& description() {
    // A function-local static is initialised once, even with several threads, and every caller
    // shares the returned reference.
    static const TDescriptionFiche fiche = [] {
        const QString loc = QStringLiteral("Locataire");
        const QString bail = QStringLiteral("Location");
        TDescriptionFiche d;
        // Line numbers run from 1 to 26 without a gap; the amount fields carry an alignment of 90
        // or 80 and a true flag that the other types leave false, and the E.mail entry sets one
        // more flag.
        d.champs = {
            {1, QStringLiteral("N° locataire"), 57, TypeChamp::Texte, 0, false, loc},
            {2, QStringLiteral("Nom/Soc"), 257, TypeChamp::Texte, 0, false, loc},
            {3, QStringLiteral("Adresse"), 257, TypeChamp::Texte, 0, false, loc},
            {4, QStringLiteral("Adresse"), 257, TypeChamp::Texte, 0, false, loc},
            {5, QStringLiteral("Code postal"), 65, TypeChamp::Texte, 0, false, loc},
            {6, QStringLiteral("Ville"), 257, TypeChamp::Texte, 0, false, loc},
            {7, QStringLiteral("Téléphone"), 129, TypeChamp::Texte, 0, false, loc},
            {8, QStringLiteral("Fax"), 129, TypeChamp::Texte, 0, false, loc},
            {9, QStringLiteral("E.mail"), 257, TypeChamp::Texte, 0, false, loc, {}, {}, true},
            {10, QStringLiteral("Entré"), 97, TypeChamp::DateMasque, 0, false, loc},
            {11, QStringLiteral("Sorti"), 97, TypeChamp::DateMasque, 0, false, loc},
            {12, QStringLiteral("N° lot"), 89, TypeChamp::Choix, 0, false, bail},
            {13, QStringLiteral("Nom lot"), 250, TypeChamp::Texte, 0, false, bail},
            {14, QStringLiteral("Loyer départ"), 97, TypeChamp::Montant, 90, true, bail},
            {15, QStringLiteral("Charges départ"), 97, TypeChamp::Montant, 90, true, bail},
            {16, QStringLiteral("Loyer actuel"), 97, TypeChamp::Montant, 90, true, bail},
            {17, QStringLiteral("Charges act."), 97, TypeChamp::Montant, 90, true, bail},
            {18, QStringLiteral("Caution"), 97, TypeChamp::Montant, 90, true, bail},
            {19, QStringLiteral("Début bail"), 97, TypeChamp::DateMasque, 0, false, bail},
            {20, QStringLiteral("Fin bail"), 97, TypeChamp::DateMasque, 0, false, bail},
            {21, QStringLiteral("Assurance"), 250, TypeChamp::Texte, 0, false, bail},
            {22, QStringLiteral("Ind. départ"), 80, TypeChamp::Montant, 80, true, bail},
            {23, QStringLiteral("Ind. actuel"), 80, TypeChamp::Montant, 80, true, bail},
            {24, QStringLiteral("Taxes"), 80, TypeChamp::Montant, 80, true, bail},
            {25, QStringLiteral("APL"), 80, TypeChamp::Montant, 80, true, bail},
            {26, QStringLiteral("Total dû"), 80, TypeChamp::Montant, 80, true, bail},
        };
        // TPageEnregistrement fills this line with a proposed number when it reads empty, and sets
        // it anew on Coller.
        d.ligneNumero = Numero;
        d.ligneFocus = NomSoc;
        d.colonnes = {{loc}, {bail}};
        // The history grid starts with 127 rows, more when a block holds more history lines; its
        // amounts are right-set to 95.
        d.lignesHistorique = 127;
        d.alignementHistorique = 95;
        // Copier and Coller carry the name, address, contact and entry and departure lines only;
        // the number and the lease lines are not copied.
        d.lignesCopiees = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        // On leaving the lot choice, a "number name" entry is split: the number stays on this line
        // and the name goes to the lot name line.
        d.ligneChoixNumero = NumLot;
        d.ligneNomChoisi = NomLot;
        return d;
    }();
    return fiche;
}

QStringList listeLots(const TListeBase& lots) {
    QStringList items;
    const QList<TListeBase::Position> blocs = lots.blocs();
    // Reserved for one entry per block; blocks without lines of their own give fewer entries.
    items.reserve(blocs.size());
    // Only the block's own lines: an empty block offers nothing.
    for (const TListeBase::Position& bloc : blocs)
        if (bloc.ligne + 1 < bloc.fin)
            items.append(lots.champsJoints(bloc, 1, u' ', 2));
    // Entries follow the order of the lot base's blocks.
    return items;
}

} // namespace Locataire
