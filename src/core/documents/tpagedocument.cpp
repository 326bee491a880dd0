/*
 * TPageDocument is the page that edits one document of a base on top of TPageLignes' grid. Header
 * fields are kept as texts, and lists of choices are kept for mode, sort, month and payment.
 * Typing goes through saisitChamp, saisitDate or saisitTTC: each normalises the text, marks the
 * page as typed with saisi, and for a month or a TTC change also updates the period fields or
 * recomputes. lit resets the page and fills it from the current key's block. ecrit stores the
 * header lines in the description's order, followed by the grid's lines.
 */
#include "core/documents/tpagedocument.h"

#include "core/common/clock.h"
#include "core/common/conversions.h"
#include "core/common/montants.h"
#include "core/common/usererror.h"
#include "core/documents/documentlu.h"
#include "core/documents/enlettres.h"
#include "core/documents/lignesloyer.h"
#include "core/documents/mois.h"
#include "core/documents/numerotation.h"

namespace {

using C = ChampDocument;

bool estDate(ChampDocument champ) {
    return champ == C::Date || champ == C::Du || champ == C::Au;
}

} // namespace

TPageDocument::TPageDocument(const TDescriptionDocument& description, TListeBase& base,
                             const TContextePage& contexte, QObject* parent)
    : TPageLignes(base, contexte, description.colonnes, description.tagLigne, description.memo,
                  parent),
      m_description(description) {
    // The month list is built from today, and only when the description has a month field.
    if (m_description.a(C::Mois))
        m_mois = ListeMois(Clock::today());
    reinitialise();
}

TParametresCalcul TPageDocument::parametres(const TContextePage& contexte) {
    // TTC starts as false; each caller sets it for its own document.
    return {false, contexte.tauxTVA(), contexte.tauxEuro, contexte.fmtMontant, contexte.mesure};
}

QDate TPageDocument::date(ChampDocument champ) const {
    return DateDeTexte(this->champ(champ));
}

QStringList TPageDocument::liste(ChampDocument champ) const {
    switch (champ) {
    case C::Mode:
        return m_description.modes;
    case C::Sorte:
        return m_description.sortes;
    case C::Mois:
        return m_mois;
    case C::Reglement:
        return m_reglements;
    default:
        return {};
    }
}

void TPageDocument::setReglements(const QStringList& reglements) {
    m_reglements = reglements;
}

QString TPageDocument::statut() const {
    if (!m_description.validation())
        return QString();
    if (!validee())
        return m_description.statutNonValide;
    // statutValidation is shown while m_vientDEtreValidee is set; reinitialise clears it.
    return m_vientDEtreValidee ? m_description.statutValidation : m_description.statutValide;
}

void TPageDocument::entre(ChampDocument champ, const QString& texte) {
    // The text is put on one line first, so every field holds a single line.
    QString ligne = TListeBase::surUneLigne(texte);
    if (champ == C::Numero) {
        setChamp(champ, numeroSaisi(ligne));
    } else if (estDate(champ)) {
        // StrToDate throws UserError on an unreadable date before setChamp runs, so the field
        // keeps its value.
        setChamp(champ, DateToStr(StrToDate(ligne)));
    } else {
        // A length of 0 or less means no limit; the text is cut before verifieLigne checks it.
        if (const int longueur = m_description.longueurMax(champ); longueur > 0)
            ligne.truncate(longueur);
        TListeBase::verifieLigne(ligne);
        setChamp(champ, ligne);
    }
}

void TPageDocument::saisitChamp(ChampDocument champ, const QString& texte) {
    // The validation flag and the TTC choice are never typed as text, and fields the description
    // lacks are ignored.
    if (!m_description.a(champ) || champ == C::Valide || champ == C::PrixTTC)
        return;
    entre(champ, texte);
    saisi();
    // Choosing a month sets Du and Au to its period. Their signals are sent here because they
    // change without being typed.
    if (champ == C::Mois) {
        const TPeriode periode = PeriodeMois(this->champ(C::Mois));
        setChamp(C::Du, DateToStr(periode.du));
        setChamp(C::Au, DateToStr(periode.au));
        emit champChange(C::Du);
        emit champChange(C::Au);
    }
}

void TPageDocument::saisitDate(ChampDocument champ, const QDate& date) {
    if (!m_description.a(champ) || !estDate(champ) || !date.isValid())
        return;
    setChamp(champ, DateToStr(date));
    saisi();
}

void TPageDocument::saisitTTC(bool ttc) {
    // Nothing happens when the choice is unchanged or the grid is frozen.
    if (!m_description.a(C::PrixTTC) || this->ttc() == ttc || m_grille.figee())
        return;
    setChamp(C::PrixTTC, ttc ? PrixAvecTaxe : PrixHorsTaxe);
    saisi();
    // Column headers and amounts depend on the TTC choice, so the page is recomputed.
    Calcule();
}

int TPageDocument::numero() const {
    return ProchainNumero(m_base, m_description.tagNumero, Clock::today());
}

QString TPageDocument::raisonInvalide() const {
    const QString numero = champ(C::Numero);
    // A number that starts with a space counts as missing.
    if (numero.isEmpty() || numero[0] == u' ')
        return QStringLiteral("il n'a pas de numéro");
    if (!m_description.sansTiers.isEmpty() && champ(m_description.champTiers).isEmpty())
        return m_description.sansTiers;
    // One row with a designation among the first m_lignes rows is enough for the document to be
    // valid.
    for (int ligne = 0; ligne < m_lignes; ++ligne)
        if (!m_grille.cellule(ligne, m_description.colonneDesignation).isEmpty())
            return QString();
    return QStringLiteral("aucune ligne n'a de désignation");
}

void TPageDocument::Calcule() {
    for (int c = 0; c < m_grille.columnCount(); ++c) {
        const TColonneGrille& colonne = m_description.colonnes[c];
        // Only columns with a TTC header switch between their two headers.
        if (!colonne.enteteTTC.isEmpty())
            m_grille.setEntete(c, ttc() ? colonne.enteteTTC : colonne.entete);
    }
    const int nbLignes = m_grille.rowCount();
    const int colonnes = m_grille.columnCount();
    QList<QStringList> lignes;
    lignes.reserve(nbLignes);
    for (int ligne = 0; ligne < nbLignes; ++ligne)
        lignes.append(m_grille.ligne(ligne));
    TParametresCalcul p = parametres(m_contexte);
    p.ttc = ttc();
    m_totaux = m_description.calcul(lignes, p);
    for (int ligne = 0; ligne < lignes.size(); ++ligne) {
        // A row the computation did not write still shares the grid's cells.
        const QStringList& calculee = lignes.at(ligne);
        // A row whose data pointer is still the grid's was not written and is skipped; in the
        // other rows, only cells whose text differs are set.
        if (calculee.constData() == m_grille.ligne(ligne).constData())
            continue;
        for (int c = 0; c < colonnes; ++c)
            if (calculee.at(c) != m_grille.cellule(ligne, c))
                m_grille.setCellule(ligne, c, calculee.at(c));
    }
    // The words are cleared first, so a total that cannot be put into words leaves none.
    m_enLettres.clear();
    if (m_description.enLettres) {
        try {
            m_enLettres = MontantEnLettres(m_totaux.ttc);
        } catch (const UserError&) {
            // A total beyond the words is shown in figures only.
        }
    }
    emit totauxChange();
}

void TPageDocument::reinitialise() {
    const QDate today = Clock::today();
    // Every field is cleared, then given its default. A choice list that is empty leaves its field
    // empty, because value(0) gives an empty text.
    m_champs.fill(QString());
    setChamp(C::Date, DateToStr(today));
    setChamp(C::Mode, m_description.modes.value(0));
    setChamp(C::Sorte, m_description.sortes.value(0));
    setChamp(C::Reglement, m_reglements.value(0));
    setChamp(C::Mois, TexteMois(today));
    setChamp(C::Du, DateToStr(PremierJour(today)));
    setChamp(C::Au, DateToStr(DernierJour(today)));
    setChamp(C::PrixTTC, PrixHorsTaxe);
    setChamp(C::Valide, QStringLiteral("N"));
    m_vientDEtreValidee = false;
    videLignes();
}

void TPageDocument::lit() {
    // A key without block shows a blank document, not validated, whatever was shown before.
    reinitialise();
    if (const std::optional<TBlocDocument> bloc =
            LitBlocDocument(m_description, m_base, m_base.courant())) {
        for (int c = 0; c < NbChampsDocument; ++c)
            if (bloc->champs[c])
                setChamp(ChampDocument(c), *bloc->champs[c]);
        // When numbering follows the key, a block with no number shows its key as the number.
        if (m_description.numeroSelonCle && champ(C::Numero).isEmpty())
            setChamp(C::Numero, QString::number(m_base.courant()));
        litLignes(bloc->lignes, bloc->memo);
    }
    finLecture(validee());
    // A document still without a number is given the proposed one.
    if (champ(C::Numero).isEmpty())
        setChamp(C::Numero, numeroPropose());
    emit relue();
}

bool TPageDocument::ecrit() {
    if (!aEnregistrer())
        return false;
    QStringList corps;
    for (const TChampDocument& c : m_description.champs)
        corps.append(c.champ == C::Numero
                         ? m_description.tagDuNumero(champ(C::Sorte)) + champ(C::Numero)
                         : champ(c.champ));
    // The grid's lines follow the header lines, since reading takes the header lines by their
    // place in the block.
    corps.append(lignesBloc());
    stocke(corps);
    return true;
}
