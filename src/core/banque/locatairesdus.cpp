/*
 * Builds, from the tenant base, one entry per tenant that has a number: its key, number, name,
 * entry and exit dates, total rent in cents and the words of its name without civilities. Entries
 * are indexed by amount and by upper-case number, so a transfer can be matched either by the
 * tenants owing exactly that amount in a month or by a tenant number. The pointers given back
 * point into the entries held by the object.
 */
#include "core/banque/locatairesdus.h"

#include "core/common/pli.h"
#include "core/documents/cartetiers.h"
#include "core/documents/lignesloyer.h"
#include "core/records/locataire.h"
#include "core/store/selections.h"
#include "core/store/tlistebase.h"

#include <QSet>

namespace {

// Words of a name that a transfer's label need not carry.
const QSet<QString>& civilites() {
    // Compared with words from MotsPlies, so the words are listed in the folded form.
    static const QSet<QString> mots{"m",        "mme",    "mlle",         "mr", "mrs",
                                    "monsieur", "madame", "mademoiselle", "et", "ou"};
    return mots;
}

} // namespace

bool TLocataireDu::actuelPour(const QDate& premierJour) const {
    return estLocataireActuel(entre, sorti, premierJour);
}

QStringList MotsPlies(const QString& texte) {
    // Any character that is neither a letter nor a digit ends a word, and runs of such characters
    // give no empty word: a name like "M. Dupont-Durand" gives three words.
    QStringList mots;
    QString mot;
    for (const QChar c : PliTexte(texte)) {
        if (c.isLetterOrNumber()) {
            mot += c;
        } else if (!mot.isEmpty()) {
            mots.append(mot);
            mot.clear();
        }
    }
    if (!mot.isEmpty())
        mots.append(mot);
    return mots;
}

TLocatairesDus::TLocatairesDus(const TListeBase& locataires, const QString& fmtMontant) {
    for (const TListeBase::Position& bloc : locataires.blocs()) {
        const TCarteTiers carte = TCarteTiers::depuisBloc(Base::Locataires, locataires, bloc.cle);
        TLocataireDu du;
        du.cle = bloc.cle;
        du.numero = carte.numero.trimmed();
        du.nom = locataires.champ(bloc, Locataire::NomSoc).trimmed();
        du.entre = locataires.champ(bloc, Locataire::Entre);
        du.sorti = locataires.champ(bloc, Locataire::Sorti);
        // qRound64 rounds to the nearest cent, so a total of 650.5 gives 65050 even when the
        // double is a hair below it.
        du.centimes = qRound64(TotalLoyer(carte.montants, fmtMontant) * 100);
        for (const QString& mot : MotsPlies(du.nom))
            if (!civilites().contains(mot))
                du.mots.append(mot);
        // A tenant without a number goes in neither index nor the list.
        if (du.numero.isEmpty())
            continue;
        const qsizetype i = m_locataires.size();
        m_locataires.append(du);
        // Only a positive total with a rent entered can match by amount; every numbered tenant can
        // match by number, the last of two equal numbers winning.
        if (du.centimes > 0 && !carte.montants.loyer.trimmed().isEmpty())
            m_parMontant[du.centimes].append(i);
        m_parNumero.insert(du.numero.toUpper(), i);
    }
}

QList<const TLocataireDu*> TLocatairesDus::pour(qint64 centimes, const QDate& premierJour) const {
    QList<const TLocataireDu*> trouves;
    // An amount held by no tenant gives an empty list; the others are kept only when current for
    // the month starting at `premierJour`.
    for (const qsizetype i : m_parMontant.value(centimes))
        if (m_locataires[i].actuelPour(premierJour))
            trouves.append(&m_locataires[i]);
    return trouves;
}

const TLocataireDu* TLocatairesDus::numero(const QString& numero) const {
    // The number is matched trimmed and in upper case, as it was indexed; none gives a null
    // pointer.
    const auto i = m_parNumero.constFind(numero.trimmed().toUpper());
    return i == m_parNumero.cend() ? nullptr : &m_locataires[*i];
}
