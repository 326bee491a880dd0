#include "core/store/tlistebase.h"

#include "core/common/conversions.h"
#include "core/common/cp1252.h"
#include "core/common/grandespages.h"
#include "core/common/textfile.h"
#include "core/common/usererror.h"
#include "core/store/decoupage.h"

#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace {

// Digits of a structural line as a key; -1 when they are not four plain digits.
int parseKey(QStringView digits) {
    if (digits.size() != 4)
        return -1;
    int key = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
        key = key * 10 + (c.unicode() - u'0');
    }
    return key;
}

} // namespace

TListeBase::~TListeBase() {
    rendsTampons();
}

void TListeBase::rendsTampons() {
    GrandesPages::rends(m_octets);
    GrandesPages::rends(m_lignes);
    GrandesPages::rends(m_structure.marques);
}

void TListeBase::clear() {
    rendsTampons();
    m_octets.clear();
    m_lignes.clear();
    m_textes.clear();
    m_textesOublies = 0;
    invalidate();
}

void TListeBase::assign(const QStringList& lines) {
    clear();
    m_lignes.reserve(lines.size());
    for (const QString& l : lines)
        m_lignes.append(nouvelle(l));
}

QStringList TListeBase::lines() const {
    QStringList out;
    out.reserve(lineCount());
    for (const Ligne& l : m_lignes)
        out.append(texte(l));
    return out;
}

QByteArray TListeBase::octetsFichier(const QString& path) {
    return TextFile::readBytes(path, MaxOctetsFichier);
}

template <typename Decoupe>
void TListeBase::coupe(Lecture& lecture, const char* data, Decoupe&& decoupe) const {
    // The cursor is the function's own: every line costs a few instructions, no memory traffic
    // but the line written.
    Lecture::Lignes::Curseur c = lecture.lignes.curseur();
    decoupe([&](qsizetype debut, qsizetype longueur) {
        if (c.ecrit == c.limite) [[unlikely]]
            c = lecture.lignes.agrandi(c);
        *c.ecrit++ = Ligne{quint32(debut), qint32(longueur)};
        if (longueur >= 5 && data[debut] == '<') [[unlikely]]
            noteStructurale(lecture.marques, c.ecrit - c.premier - 1, data + debut, longueur);
    });
    lecture.lignes.reprend(c);
}

void TListeBase::noteStructurale(Lecture::Marques& marques, qsizetype index, const char* octets,
                                 qsizetype longueur) const {
    if (const Analyse a = analyse(octets, longueur); a.sorte != Sorte::Contenu)
        marques.ajoute() = inscrit(index, a);
}

void TListeBase::load(const QString& path) {
    // Read aside: a file that fails part-way leaves the base as it was.
    TListeBase lue;
    Lecture lecture = lue.commenceLecture(QFileInfo(path).size());
    Decoupage::Decoupeur decoupeur;
    lue.m_octets =
        TextFile::readBytes(path, MaxOctetsFichier, {}, [&](const char* octets, qsizetype lus) {
            lue.coupe(lecture, octets, [&](auto&& ligne) { decoupeur.avance(octets, lus, ligne); });
        });
    const char* const data = lue.m_octets.constData();
    const qsizetype taille = lue.m_octets.size();
    lue.coupe(lecture, data, [&](auto&& ligne) { decoupeur.termine(data, taille, ligne); });
    lue.finitLecture(std::move(lecture));
    lue.m_courant = m_courant;
    std::swap(*this, lue);
}

TListeBase::Lecture TListeBase::commenceLecture(qsizetype taille) {
    clear();
    m_structure = Structure();
    // Room for lines of 16 bytes on average, more than the lines of a base take, and for the
    // two structural lines of every block there can be: neither grows while it is filled, and
    // the room left over is never touched.
    return {Lecture::Lignes(taille / 16 + 1),
            Lecture::Marques(std::min<qsizetype>(taille / 12 + 1, 2 * MaxBlocs + 2))};
}

void TListeBase::finitLecture(Lecture&& lecture) {
    m_lignes = std::move(lecture.lignes).liste();
    m_structure.marques = std::move(lecture.marques).liste();
    m_structureValid = true;
}

void TListeBase::assignBytes(const QByteArray& bytes) {
    // The very bytes the base stands on, its lines being those bytes as read (what saving a
    // base left unchanged writes): the lines stay, only texts no line uses any more go.
    if (bytes.constData() == m_octets.constData() && bytes.size() == m_octets.size() &&
        telQueLu()) {
        m_textes.clear();
        m_textesOublies = 0;
        return;
    }
    Lecture lecture = commenceLecture(bytes.size());
    m_octets = bytes;
    const char* const data = m_octets.constData();
    const qsizetype taille = m_octets.size();
    coupe(lecture, data, [&](auto&& ligne) { Decoupage::lignes(data, taille, ligne); });
    finitLecture(std::move(lecture));
}

QByteArray TListeBase::bytes(const QString& pathForMessages) const {
    // Runs of lines that lie one after the other in the file read, each ended there by CR LF,
    // are copied as they were; a base left as it was read is its file's bytes themselves.
    if (telQueLu())
        return m_octets;
    const char* const source = m_octets.constData();
    qsizetype total = 0;
    for (const Ligne& l : m_lignes)
        total += taille(l) + 2;
    QByteArray out(total, Qt::Uninitialized);
    char* o = out.data();
    qsizetype debut = 0;
    qsizetype fin = 0;
    const auto copie = [&] {
        std::memcpy(o, source + debut, size_t(fin - debut));
        o += fin - debut;
        debut = fin = 0;
    };
    for (const Ligne& l : m_lignes) {
        if (finieParCrLf(l)) {
            if (fin != qsizetype(l.valeur))
                copie();
            if (fin == 0)
                debut = l.valeur;
            fin = qsizetype(l.valeur) + l.longueur + 2;
            continue;
        }
        copie();
        const QString t = texte(l);
        if (Cp1252::encodeTo(t, o) >= 0)
            throw UserError(Cp1252::refus(t, QStringLiteral("le fichier ") + pathForMessages));
        o += t.size();
        *o++ = '\r';
        *o++ = '\n';
    }
    copie();
    return out;
}

bool TListeBase::finieParCrLf(const Ligne& l) const {
    const qsizetype fin = qsizetype(l.valeur) + l.longueur;
    return l.longueur >= 0 && fin + 1 < m_octets.size() && m_octets.at(fin) == '\r' &&
           m_octets.at(fin + 1) == '\n';
}

bool TListeBase::telQueLu() const {
    qsizetype suite = 0;
    for (const Ligne& l : m_lignes) {
        if (qsizetype(l.valeur) != suite || !finieParCrLf(l))
            return false;
        suite += l.longueur + 2;
    }
    return suite == m_octets.size();
}

TListeBase::Ligne TListeBase::nouvelle(const QString& text) {
    if (const Analyse a = analyse(text); a.saine)
        return structurale(a.cle, a.sorte == Sorte::Ouverture);
    m_textes.append(text);
    return {quint32(m_textes.size() - 1), Texte};
}

TListeBase::Ligne TListeBase::structurale(int key, bool ouvre) {
    return {quint32(key), ouvre ? Ouvrante : Fermante};
}

QString TListeBase::texte(const Ligne& l) const {
    switch (l.longueur) {
    case Texte:
        return m_textes[l.valeur];
    case Ouvrante:
        return openingLine(int(l.valeur));
    case Fermante:
        return closingLine(int(l.valeur));
    default:
        return Cp1252::decode(m_octets.constData() + l.valeur, l.longueur);
    }
}

qsizetype TListeBase::taille(const Ligne& l) const {
    switch (l.longueur) {
    case Texte:
        return m_textes[l.valeur].size();
    case Ouvrante:
        return 10;
    case Fermante:
        return 11;
    default:
        return l.longueur;
    }
}

TListeBase::Analyse TListeBase::analyse(const Ligne& l) const {
    if (l.longueur == Ouvrante || l.longueur == Fermante)
        return {l.longueur == Ouvrante ? Sorte::Ouverture : Sorte::Fermeture, int(l.valeur), true};
    if (l.longueur == Texte)
        return analyse(m_textes[l.valeur]);
    return analyse(m_octets.constData() + l.valeur, l.longueur);
}

TListeBase::Analyse TListeBase::analyse(const char* p, qsizetype n) {
    // Bytes: the structural words, the digits and ">" are ASCII, one byte each.
    Analyse a;
    const bool ferme = n >= 2 && p[1] == '/';
    const qsizetype chiffres = ferme ? 6 : 5;
    if (n < chiffres || p[0] != '<' || std::memcmp(p + chiffres - 4, "BLOC", 4) != 0)
        return a;
    a.sorte = ferme ? Sorte::Fermeture : Sorte::Ouverture;
    if (n < chiffres + 4)
        return a;
    // The four digits at once, without a branch for each.
    const unsigned d0 = uchar(p[chiffres]) - unsigned('0');
    const unsigned d1 = uchar(p[chiffres + 1]) - unsigned('0');
    const unsigned d2 = uchar(p[chiffres + 2]) - unsigned('0');
    const unsigned d3 = uchar(p[chiffres + 3]) - unsigned('0');
    if ((d0 > 9) | (d1 > 9) | (d2 > 9) | (d3 > 9))
        return a;
    a.cle = int(d0 * 1000 + d1 * 100 + d2 * 10 + d3);
    a.saine = n == chiffres + 5 && p[chiffres + 4] == '>';
    return a;
}

void TListeBase::retire(qsizetype index, qsizetype count) {
    for (qsizetype i = index; i < index + count; ++i)
        oublie(m_lignes[i]);
    m_lignes.remove(index, count);
}

void TListeBase::oublie(const Ligne& l) {
    if (l.longueur == Texte)
        ++m_textesOublies;
}

void TListeBase::ramasse() {
    if (m_textesOublies < 1024 || m_textesOublies * 2 < m_textes.size())
        return;
    QStringList gardes;
    gardes.reserve(m_textes.size() - m_textesOublies);
    for (Ligne& l : m_lignes)
        if (l.longueur == Texte) {
            gardes.append(m_textes[l.valeur]);
            l.valeur = quint32(gardes.size() - 1);
        }
    m_textes = gardes;
    m_textesOublies = 0;
}

QString TListeBase::keyText(int key) {
    if (key < 0)
        return (QStringLiteral("000") + QString::number(key)).right(4);
    // The last four digits, without going through a number text: every pass over a base asks.
    const char16_t digits[4] = {char16_t(u'0' + key / 1000 % 10), char16_t(u'0' + key / 100 % 10),
                                char16_t(u'0' + key / 10 % 10), char16_t(u'0' + key % 10)};
    return QString(reinterpret_cast<const QChar*>(digits), 4);
}

QString TListeBase::openingLine(int key) {
    return QStringLiteral("<BLOC") + keyText(key) + u'>';
}

QString TListeBase::closingLine(int key) {
    return QStringLiteral("</BLOC") + keyText(key) + u'>';
}

TListeBase::Analyse TListeBase::analyse(const QString& line) {
    Analyse a;
    const bool ferme = line.startsWith(QLatin1String("</BLOC"));
    if (!ferme && !line.startsWith(QLatin1String("<BLOC")))
        return a;
    a.sorte = ferme ? Sorte::Fermeture : Sorte::Ouverture;
    const qsizetype chiffres = ferme ? 6 : 5;
    a.cle = parseKey(QStringView(line).mid(chiffres, 4));
    a.saine = a.cle >= 0 && line.size() == chiffres + 5 && line[chiffres + 4] == u'>';
    return a;
}

void TListeBase::verifieLigne(const QString& line) {
    if (line.contains(u'\r') || line.contains(u'\n'))
        throw UserError(QStringLiteral("Un champ ne peut pas contenir de retour à la ligne"));
    if (analyse(line).sorte != Sorte::Contenu)
        throw UserError(
            QStringLiteral(
                "Un champ ne peut pas commencer par « <BLOC » ni par « </BLOC » : « %1 »")
                .arg(line));
    if (const QString message = Cp1252::refus(line, QStringLiteral("le dossier"));
        !message.isEmpty())
        throw UserError(message);
}

QString TListeBase::surUneLigne(QString texte) {
    texte.replace(QLatin1String("\r\n"), QLatin1String(" "));
    texte.replace(u'\r', u' ');
    texte.replace(u'\n', u' ');
    return texte;
}

QString TListeBase::celluleGrille(QString texte) {
    return surUneLigne(std::move(texte)).replace(u'\t', u' ');
}

const TListeBase::Structure& TListeBase::structure() const {
    if (!m_structureValid) {
        m_structure = Structure();
        for (qsizetype i = 0; i < lineCount(); ++i)
            marque(i, analyse(m_lignes[i]));
        m_structureValid = true;
    }
    return m_structure;
}

void TListeBase::marque(qsizetype index, const Analyse& a) const {
    if (a.sorte != Sorte::Contenu)
        m_structure.marques.append(inscrit(index, a));
}

TListeBase::Marque TListeBase::inscrit(qsizetype index, const Analyse& a) const {
    const bool ouvre = a.sorte == Sorte::Ouverture;
    if (ouvre && a.saine) {
        if (m_structure.parCle[a.cle] < 0)
            m_structure.parCle[a.cle] = index;
        m_structure.finCles = std::max(m_structure.finCles, a.cle + 1);
    }
    return {index, a.cle, ouvre, a.saine};
}

qsizetype TListeBase::find(int key) const {
    if (key < 0 || key > 9999)
        return -1;
    return structure().parCle[key];
}

QList<TListeBase::Position> TListeBase::blocs() const {
    const QList<Marque>& marques = structure().marques;
    QList<Position> positions;
    positions.reserve(nb());
    for (auto m = marques.begin(); m != marques.end(); ++m)
        if (m->ouvre && m->saine)
            positions.append({m->cle, m->ligne, m + 1 == marques.end() ? lineCount() : m[1].ligne});
    return positions;
}

QString TListeBase::champ(qsizetype ouverture, int ligne) const {
    return champ(Position{-1, ouverture, finContenu(ouverture)}, ligne);
}

QString TListeBase::champsJoints(const Position& bloc, int premiere, QChar entre,
                                 int seconde) const {
    const Ligne* const avant = ligneDuBloc(bloc, premiere);
    const Ligne* const apres = ligneDuBloc(bloc, seconde);
    QString joints;
    joints.reserve(1 + (avant ? taille(*avant) : 0) + (apres ? taille(*apres) : 0));
    const auto ajoute = [&](const Ligne* l) {
        if (l == nullptr)
            return;
        if (l->longueur >= 0)
            Cp1252::decodeAppend(joints, m_octets.constData() + l->valeur, l->longueur);
        else
            joints.append(texte(*l));
    };
    ajoute(avant);
    joints.append(entre);
    ajoute(apres);
    return joints;
}

qsizetype TListeBase::rangMarque(qsizetype ligne) const {
    const QList<Marque>& marques = structure().marques;
    return std::lower_bound(marques.begin(), marques.end(), ligne,
                            [](const Marque& m, qsizetype i) { return m.ligne < i; }) -
           marques.begin();
}

TListeBase::Etendue TListeBase::etendue(qsizetype index) const {
    const QList<Marque>& marques = structure().marques;
    const auto ouverture = marques.begin() + rangMarque(index);
    if (ouverture == marques.end() || ouverture->ligne != index)
        return {index + 1, index + 1};
    const auto suivante = ouverture + 1;
    if (suivante == marques.end())
        return {lineCount(), lineCount()};
    const bool fermePropre =
        !suivante->ouvre && suivante->cle >= 0 && suivante->cle == ouverture->cle;
    return {suivante->ligne, suivante->ligne + (fermePropre ? 1 : 0)};
}

bool TListeBase::store(int key, const QStringList& body, Place place) {
    for (const QString& l : body)
        verifieLigne(l);
    const qsizetype at = find(key);
    if (at >= 0)
        retireBloc(at);
    QList<Ligne> block;
    block.reserve(body.size() + 2);
    block.append(nouvelle(openingLine(key)));
    for (const QString& l : body)
        block.append(nouvelle(l));
    block.append(nouvelle(closingLine(key)));
    if (at < 0 || at >= lineCount() || place == Place::EnFin) {
        // No reserve of the exact size here: the list must grow by steps, or a run of blocks
        // added one after the other (an import) would copy the whole base at each one.
        const qsizetype ouverture = lineCount();
        m_lignes.append(block);
        // A block added after the others, none of its body lines structural, leaves the rest
        // where it was: its two lines are marked instead of working the whole structure out
        // again, so that a run of new blocks (an import) stays one pass.
        if (m_structureValid) {
            marque(ouverture, analyse(m_lignes[ouverture]));
            marque(lineCount() - 1, analyse(m_lignes.constLast()));
            noteNumero(ouverture);
        } else {
            m_numeros.valide = false;
        }
        ramasse();
        return true;
    }
    m_lignes.insert(at, block.size(), Ligne{});
    std::copy(block.begin(), block.end(), m_lignes.begin() + at);
    if (m_structureValid)
        inscritBloc(at, block.size(), key);
    ramasse();
    return false;
}

void TListeBase::retireBloc(qsizetype at) {
    const qsizetype fin = etendue(at).fin;
    retire(at, fin - at);
    m_numeros.valide = false;
    if (!m_structureValid)
        return;
    // The structure follows instead of being worked out again: the block's own lines leave it,
    // the lines after move up, and the block's key goes to a later copy of it, if any.
    QList<Marque>& marques = m_structure.marques;
    const qsizetype premier = rangMarque(at);
    const int cle = marques[premier].cle;
    marques.remove(premier, rangMarque(fin) - premier);
    const qsizetype retirees = fin - at;
    for (auto m = marques.begin() + premier; m != marques.end(); ++m)
        m->ligne -= retirees;
    QList<qsizetype>& parCle = m_structure.parCle;
    for (qsizetype& ligne : parCle)
        if (ligne >= fin)
            ligne -= retirees;
    parCle[cle] = -1;
    for (const Marque& m : std::as_const(marques))
        if (m.ouvre && m.saine && m.cle == cle) {
            parCle[cle] = m.ligne;
            break;
        }
    if (parCle[cle] < 0 && cle + 1 == m_structure.finCles) {
        int finCles = cle;
        while (finCles > 0 && parCle[finCles - 1] < 0)
            --finCles;
        m_structure.finCles = finCles;
    }
}

void TListeBase::inscritBloc(qsizetype at, qsizetype taille, int key) const {
    // A block of `taille` lines put at `at`: its opening and closing lines, the lines after it
    // moved down. None of its body lines is structural, store having refused such a line.
    QList<Marque>& marques = m_structure.marques;
    const qsizetype premier = rangMarque(at);
    for (auto m = marques.begin() + premier; m != marques.end(); ++m)
        m->ligne += taille;
    marques.insert(premier, {at + taille - 1, key, false, true});
    marques.insert(premier, {at, key, true, true});
    for (qsizetype& ligne : m_structure.parCle)
        if (ligne >= at)
            ligne += taille;
    if (m_structure.parCle[key] < 0 || m_structure.parCle[key] > at)
        m_structure.parCle[key] = at;
    m_structure.finCles = std::max(m_structure.finCles, key + 1);
}

TBlocLu TListeBase::read(int key, int fieldCount, int walkFrom) const {
    TBlocLu bloc;
    const qsizetype at = find(key);
    if (at < 0)
        return bloc;
    bloc.trouve = true;
    const qsizetype fin = etendue(at).finContenu;
    for (int offset = 1; offset <= fieldCount; ++offset) {
        const qsizetype i = at + offset;
        bloc.champs.append(i < fin ? line(i) : QString());
    }
    for (qsizetype i = at + std::max(walkFrom, 1); i < fin; ++i) {
        const QString l = line(i);
        if (l.size() >= 4)
            bloc.tags.append({l.left(4), l.mid(4, MaxTag)});
    }
    return bloc;
}

QStringList TListeBase::ligneGrilleAjustee(QStringList cellules) {
    qsizetype longueur = std::max<qsizetype>(cellules.size() - 1, 0);
    for (const QString& c : cellules)
        longueur += c.size();
    if (longueur <= MaxTag)
        return cellules;
    QString& derniere = cellules.last();
    qsizetype blancs = 0;
    while (blancs < derniere.size() && derniere[blancs] == u' ')
        ++blancs;
    const qsizetype otes = std::min(longueur - MaxTag, blancs);
    derniere.remove(0, otes);
    longueur -= otes;
    for (qsizetype i = cellules.size() - 2; i >= 0 && longueur > MaxTag; --i) {
        const qsizetype coupe = std::min(longueur - MaxTag, cellules[i].size());
        cellules[i].chop(coupe);
        longueur -= coupe;
    }
    if (longueur > MaxTag)
        derniere.chop(longueur - MaxTag);
    return cellules;
}

QStringList TListeBase::lignesGrille(const QList<QStringList>& rows) {
    QStringList lines;
    for (const QStringList& row : rows) {
        const QString joined = ligneGrilleAjustee(row).join(u'\t');
        if (joined.size() < 10)
            break;
        lines.append(QStringLiteral("DATA") + joined);
    }
    return lines;
}

QStringList TListeBase::lignesMemo(const QStringList& memo) {
    QStringList lines;
    for (const QString& ligne : memo) {
        qsizetype debut = 0;
        do {
            lines.append(QStringLiteral("MEMO") + ligne.mid(debut, MaxTag));
            debut += MaxTag;
        } while (debut < ligne.size());
    }
    return lines;
}

QStringList TListeBase::cellules(const QString& valeur, int cellCount) {
    QStringList cells;
    qsizetype start = 0;
    for (int c = 0; c + 1 < cellCount; ++c) {
        const qsizetype tab = valeur.indexOf(u'\t', start);
        if (tab < 0) {
            cells.append(valeur.mid(start));
            start = valeur.size();
            continue;
        }
        cells.append(valeur.mid(start, tab - start));
        start = tab + 1;
    }
    cells.append(valeur.mid(start));
    return cells;
}

int TListeBase::countBlocks() const {
    const QList<Marque>& marques = structure().marques;
    return int(
        std::count_if(marques.begin(), marques.end(), [](const Marque& m) { return m.ouvre; }));
}

int TListeBase::nextNumber() const {
    int largest = 10000;
    for (const Marque& m : structure().marques) {
        const qsizetype premier = m.ligne + 1;
        if (!m.ouvre || premier >= lineCount() || taille(m_lignes[premier]) == 0 ||
            analyse(m_lignes[premier]).sorte != Sorte::Contenu)
            continue;
        largest = std::max(largest, StrToInt(line(premier)));
    }
    // Past the largest integer there is no number to give: it would not read back.
    if (largest == INT_MAX)
        throw UserError(
            QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(qint64(largest) + 1));
    return largest + 1;
}

std::optional<int> TListeBase::plusGrandNumero(const QString& tag) const {
    if (m_numeros.valide && m_numeros.tag == tag)
        return m_numeros.plusGrand;
    m_numeros = {false, tag, std::nullopt};
    for (const Marque& m : structure().marques)
        if (m.ouvre && m.saine && m.ligne + 1 < lineCount()) {
            const QString ligne = line(m.ligne + 1);
            if (!ligne.startsWith(tag))
                continue;
            const QString numero = ligne.mid(tag.size()).trimmed();
            if (!numero.isEmpty())
                m_numeros.plusGrand =
                    std::max(m_numeros.plusGrand.value_or(INT_MIN), StrToInt(numero));
        }
    m_numeros.valide = true;
    return m_numeros.plusGrand;
}

void TListeBase::noteNumero(qsizetype ouverture) const {
    if (!m_numeros.valide)
        return;
    const QString ligne = ouverture + 1 < lineCount() ? line(ouverture + 1) : QString();
    if (!ligne.startsWith(m_numeros.tag))
        return;
    const QString numero = ligne.mid(m_numeros.tag.size()).trimmed();
    if (numero.isEmpty())
        return;
    // A number that does not convert is left to the next call, which gives its message.
    try {
        m_numeros.plusGrand = std::max(m_numeros.plusGrand.value_or(INT_MIN), StrToInt(numero));
    } catch (const UserError&) {
        m_numeros.valide = false;
    }
}

void TListeBase::supprime(int key) {
    // A new card not stored yet has no block and is not counted: nothing to renumber.
    const qsizetype at = find(key);
    if (at >= 0) {
        retireBloc(at);
        renum(key);
        ramasse();
    }
    m_courant = std::clamp(m_courant, 0, std::max(nb() - 1, 0));
}

void TListeBase::renum(int deletedKey) {
    for (const Marque& m : structure().marques)
        if (m.cle > deletedKey)
            m_lignes[m.ligne] = structurale(m.cle - 1, m.ouvre);
    invalidate();
}

void TListeBase::supBloc(int key) {
    const qsizetype at = find(key);
    if (at >= 0) {
        retireBloc(at);
        ramasse();
    }
}

bool TListeBase::doublons() {
    QList<int> copies(10000, 0);
    for (const Marque& m : structure().marques)
        if (m.ouvre && m.saine)
            ++copies[m.cle];
    bool retire = false;
    for (int key = 0; key < copies.size(); ++key)
        for (; copies[key] >= 2; --copies[key]) {
            supBloc(key);
            retire = true;
        }
    return retire;
}

bool TListeBase::verif() {
    // A sound base: every structural line is sound, every opening line is closed by its own
    // closing line before anything else structural, and its keys are 0 to n - 1 (copies of a
    // key are left to doublons).
    bool sound = true;
    int open = -1;
    QList<bool> seen;
    for (const Marque& m : structure().marques) {
        if (!m.saine) {
            sound = false;
            break;
        }
        if (m.ouvre) {
            if (open != -1) {
                sound = false;
                break;
            }
            open = m.cle;
            if (m.cle >= seen.size())
                seen.resize(m.cle + 1, false);
            seen[m.cle] = true;
        } else {
            if (m.cle != open) {
                sound = false;
                break;
            }
            open = -1;
        }
    }
    if (sound && open == -1 && !seen.contains(false))
        return false;

    // Rebuild: every opening line, sound or damaged, starts a block that runs to its closing
    // line or to the next structural line; the blocks are put in key order (unreadable keys
    // last) and renumbered 0, 1, 2... so that no record is lost and the keys are dense again.
    struct Start {
        int key;
        qsizetype index;
    };
    QList<Start> starts;
    for (const Marque& m : structure().marques)
        if (m.ouvre)
            starts.append({m.cle < 0 ? INT_MAX : m.cle, m.ligne});
    if (starts.size() > MaxBlocs)
        throw UserError(QStringLiteral("Le fichier contient plus de %1 fiches").arg(MaxBlocs));
    std::stable_sort(starts.begin(), starts.end(),
                     [](const Start& a, const Start& b) { return a.key < b.key; });
    QList<qsizetype> ouvertures;
    ouvertures.reserve(starts.size());
    for (const Start& s : starts)
        ouvertures.append(s.index);
    ordonne(ouvertures);
    return true;
}

void TListeBase::ordonne(const QList<qsizetype>& ouvertures) {
    // A block appears once at most: the lines there are, and two lines more a block.
    GrandesPages::Remplissage<Ligne> rebuilt(m_lignes.size() + 2 * ouvertures.size());
    for (int newKey = 0; newKey < ouvertures.size(); ++newKey) {
        const qsizetype first = ouvertures[newKey];
        rebuilt.ajoute() = structurale(newKey, true);
        const qsizetype fin = etendue(first).finContenu;
        for (qsizetype i = first + 1; i < fin; ++i)
            rebuilt.ajoute() = m_lignes[i];
        rebuilt.ajoute() = structurale(newKey, false);
    }
    GrandesPages::rends(m_lignes);
    m_lignes = std::move(rebuilt).liste();
    invalidate();
}

void TListeBase::squize() {
    const QList<Marque>& marques = structure().marques;
    const auto premiere =
        std::find_if(marques.begin(), marques.end(), [](const Marque& m) { return m.ouvre; });
    const qsizetype first = premiere == marques.end() ? lineCount() : premiere->ligne;
    if (first > 0) {
        retire(0, first);
        invalidate();
        ramasse();
    }
}
