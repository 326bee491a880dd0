/*
 * Reads and writes whole text files in Windows-1252 and splits text into lines. readBytes refuses
 * anything but a regular file, checks the bound against the file's size before opening it, then
 * reads into one buffer sized from that size, handing the bytes read so far to an optional
 * callback after each piece. read gives those bytes to decodeLines. Writing encodes each line
 * followed by CR LF and hands the bytes to an AtomicFileSet, which is committed at once.
 * resolveFileName looks in a path's folder for an entry whose name matches without regard to case.
 */
#include "core/common/textfile.h"

#include "core/common/bornefichier.h"
#include "core/common/cp1252.h"
#include "core/common/ensemblefichiers.h"
#include "core/common/grandespages.h"
#include "core/common/usererror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

UserError unencodable(const QString& line, const QString& pathForMessages) {
    return UserError(Cp1252::refus(line, QStringLiteral("le fichier ") + pathForMessages));
}

} // namespace

namespace TextFile {

bool exists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    qsizetype start = 0;
    // A CR, an LF or a CR LF pair each end one line: "a\r\nb\rc" gives "a", "b", "c", and "a\n\n"
    // gives "a" and "". Empty text gives no line.
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != u'\r' && data[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (data[i] == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A last line with no end of its own is kept; an end at the very end adds no empty line after
    // it.
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

bool absent(const QString& path) {
    struct stat info;
    // lstat does not follow a link, so a broken link or a loop still counts as present. Only
    // ENOENT and ENOTDIR mean nothing is there; any other failure counts as present, and the file
    // is then read. An empty path counts as absent.
    return path.isEmpty() || (::lstat(QFile::encodeName(path).constData(), &info) != 0 &&
                              (errno == ENOENT || errno == ENOTDIR));
}

QByteArray readBytes(const QString& path, qint64 octetsMax, const QString& pour) {
    return readBytes(path, octetsMax, pour, {});
}

QByteArray readBytes(const QString& path, qint64 octetsMax, const QString& pour,
                     const Suite& suite) {
    const UserError unreadable(QStringLiteral("Impossible de lire le fichier %1").arg(path));
    // A pipe or a device is never opened: reading it could wait for ever.
    const QFileInfo info(path);
    if (!info.isFile())
        throw unreadable;
    // The bound is checked against the size on disk before the file is opened.
    if (octetsMax != SansBorne)
        BorneFichier::verifie(path, info.size(), octetsMax, pour);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw unreadable;
    if (octetsMax == SansBorne)
        return file.readAll();
    // Read straight into one buffer of the size found, with a byte more to see a file that grew
    // since its size was checked; such a file is read further by pieces, never past its bound
    // (asking for the bound at once would reserve it whole).
    constexpr qint64 Morceau = 1 << 20;
    constexpr qint64 PieceEnCache = 128 << 10;
    // A 1000-byte file under a 5000-byte bound gets a buffer of 1001 bytes; the first read returns
    // 1000 and the next returns 0. If the file grew and filled all 1001 bytes, the buffer becomes
    // min(5001, 1001 + Morceau) bytes.
    QByteArray bytes = GrandesPages::octets(qsizetype(std::min(info.size(), octetsMax) + 1));
    qint64 lus = 0;
    for (;;) {
        // Growth is capped at octetsMax + 1, so at most one byte past the bound is ever asked for.
        if (lus == bytes.size())
            bytes.resize(qsizetype(std::min(octetsMax + 1, lus + Morceau)));
        const qint64 voulus = bytes.size() - lus;
        const qint64 morceau =
            file.read(bytes.data() + lus, suite ? std::min(voulus, PieceEnCache) : voulus);
        if (morceau < 0)
            throw unreadable;
        if (morceau == 0)
            break;
        lus += morceau;
        // The bound is checked again on the count actually read, after each piece.
        BorneFichier::verifie(path, lus, octetsMax, pour);
        if (suite)
            suite(bytes.constData(), qsizetype(lus));
    }
    // The unused room, including the extra byte, is dropped.
    bytes.truncate(qsizetype(lus));
    return bytes;
}

QStringList read(const QString& path, qint64 octetsMax, const QString& pour) {
    return decodeLines(readBytes(path, octetsMax, pour), [](qsizetype, const QString&) {});
}

QByteArray encodeLines(const QStringList& lines, const QString& pathForMessages) {
    qsizetype total = 0;
    for (const QString& line : lines)
        total += line.size() + 2;
    QByteArray bytes(total, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QString& line : lines) {
        const qsizetype bad = Cp1252::encodeTo(line, out);
        // A non-negative result marks a character Windows-1252 cannot hold, and the whole line is
        // refused.
        if (bad >= 0)
            throw unencodable(line, pathForMessages);
        out += line.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}

void write(const QString& path, const QStringList& lines) {
    AtomicFileSet files;
    files.add(path, encodeLines(lines, path));
    files.commit();
}

} // namespace TextFile

QString resolveFileName(const QString& path) {
    // A path that exists, or an empty one, is returned without listing its folder.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QDir dir = info.dir();
    const QString wanted = info.fileName();
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return path;
}
