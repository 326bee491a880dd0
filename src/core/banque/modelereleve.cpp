/*
 * Shows a bank reconciliation (`m_rapprochement`) as a flat Qt table with one row per reconciled
 * operation and one column per field. `data` gives display text, raw sort keys under
 * `Qt::UserRole` and the tick box on the Date column. `setData` passes ticks, tenant choices and
 * month choices to the reconciliation, then reports the whole row and the totals as changed.
 * `flags` and `revisable` decide which rows may be ticked or have their month edited, and `totaux`
 * summarises the ticked lines for the view.
 */
#include "core/banque/modelereleve.h"

#include "core/common/conversions.h"
#include "core/documents/mois.h"

namespace {

// "Février 2027" as 202702, for sorting.
int rangMois(const QString& mois) {
    // `PeriodeMois` throws on a month it cannot read, and such a month ranks 0, so in ascending
    // order it sorts before every valid one.
    try {
        const QDate du = PeriodeMois(mois).du;
        return du.year() * 100 + du.month();
    } catch (...) {
        return 0;
    }
}

} // namespace

QString TModeleReleve::totaux() const {
    return QStringLiteral("À quittancer : %1 ligne(s), %2")
        .arg(m_rapprochement.nombreCoches())
        .arg(TexteCentimes(m_rapprochement.totalCoches()));
}

int TModeleReleve::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has children, so the model stays a flat table.
    return parent.isValid() ? 0 : int(m_rapprochement.lignes().size());
}

int TModeleReleve::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : NbColonnes;
}

QVariant TModeleReleve::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const TLigneRapprochee& l = m_rapprochement.ligne(index.row());
    const TOperation& o = l.operation;
    // Debits and lines already receipted show no tick box: they are never receipted.
    if (role == Qt::CheckStateRole && index.column() == Date && revisable(index.row()))
        return l.cochee ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && index.column() == Montant)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // Editing the tenant starts from the bare tenant number, not from the number-and-name text
    // shown for display.
    if (role == Qt::EditRole && index.column() == Locataire)
        return l.locataire;
    // These sort keys keep the order right: `yyyyMMdd` text sorts chronologically, amounts compare
    // as integer centimes and months compare by their rank.
    if (role == Qt::UserRole) {
        switch (index.column()) {
        case Date:
            return o.date.toString(QStringLiteral("yyyyMMdd"));
        case Montant:
            return o.centimes;
        case Mois:
            return rangMois(l.mois);
        default:
            break;
        }
    }
    // Columns with no raw key under `Qt::UserRole` fall through and sort by their display text.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::UserRole)
        return {};
    switch (index.column()) {
    case Date:
        return DateToStr(o.date);
    case Libelle:
        return o.libelle;
    case Montant:
        return TexteCentimes(o.centimes);
    case Locataire:
        // A row with no chosen tenant shows an empty cell rather than a lone space.
        return l.locataire.isEmpty() ? QString() : l.locataire + u' ' + l.nom;
    case Mois:
        return l.mois;
    case Etat:
        return TLigneRapprochee::texte(l.etat());
    default:
        return {};
    }
}

bool TModeleReleve::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid())
        return false;
    const int i = index.row();
    const bool coche = role == Qt::CheckStateRole && index.column() == Date;
    // Editing the tenant or month through `Qt::EditRole` is accepted here, whatever the flags say.
    const bool edite =
        role == Qt::EditRole && (index.column() == Locataire || index.column() == Mois);
    if (!coche && !edite)
        return false;
    if (coche) {
        m_rapprochement.coche(i, value.toInt() == Qt::Checked);
    } else if (index.column() == Locataire) {
        m_rapprochement.choisitLocataire(i, value.toString());
    } else {
        m_rapprochement.choisitMois(i, value.toString());
    }
    // The whole row is refreshed because a tick or a new tenant or month can change other columns,
    // such as Etat.
    emit dataChanged(this->index(i, 0), this->index(i, NbColonnes - 1));
    // The totals count only ticked lines, so any accepted change can alter them.
    emit totauxChange();
    return true;
}

Qt::ItemFlags TModeleReleve::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return f;
    const TLigneRapprochee& l = m_rapprochement.ligne(index.row());
    // A row can be ticked only when it is revisable and a tenant has been chosen, since a receipt
    // needs a tenant.
    if (index.column() == Date && revisable(index.row()) && !l.locataire.isEmpty())
        f |= Qt::ItemIsUserCheckable;
    // The month can be edited on any revisable row; this function never makes the Locataire column
    // editable.
    if (index.column() == Mois && revisable(index.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TModeleReleve::revisable(int ligne) const {
    const TLigneRapprochee& l = m_rapprochement.ligne(ligne);
    // Only credits not yet receipted can be revised; debits and already-done lines stay read-only.
    return l.operation.credit() && !l.dejaFaite;
}

QVariant TModeleReleve::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList titres{QStringLiteral("Date"),    QStringLiteral("Libellé"),
                                    QStringLiteral("Montant"), QStringLiteral("Locataire"),
                                    QStringLiteral("Mois"),    QStringLiteral("État")};
    // A section outside the six titles gives an empty string.
    return titres.value(section);
}
