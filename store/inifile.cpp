/*
 * Reads and edits a settings file as a list of text lines. Each public call decodes the whole file
 * through readLines and finds the first section of the given name with sectionRange. A write edits
 * that list and saves all of it through writeLines. Lines the code does not parse, such as
 * comments, stay as they are unless they fall in a section that writeSection or removeSection
 * replaces. Decoding and encoding depend on the Kind given to the constructor.
 */
#include "inifile.h"

#include "codepage.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

QString sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return {};
}

bool isSection(const QString& line) {
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'));
}

// Key of a "key=value" line; empty for comments and other lines.
QString keyOf(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char(';')))
        return {};
    // The '=' is looked for in the untrimmed line, so a line starting with '=' has no key, and for
    // a=b=c the key is a.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return eq <= 0 ? QString() : line.left(eq).trimmed();
}

QString valueOf(const QString& line) {
    // Takes everything after the first '=', trimmed, and removes one pair of enclosing double
    // quotes: "x" gives x, while a lone quote stays.
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index range [begin, end) of the section's body lines; begin = -1 when missing.
std::pair<qsizetype, qsizetype> sectionRange(const QStringList& lines, const QString& section) {
    // Only the first section of the name counts, so a later one with the same name is never read
    // or written. The body runs to the next section line and includes comments and blank lines.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isSection(lines[i]) && same(sectionName(lines[i]), section)) {
            qsizetype end = i + 1;
            while (end < lines.size() && !isSection(lines[end]))
                ++end;
            return {i + 1, end};
        }
    }
    return {-1, -1};
}

} // namespace

IniFile::IniFile(QString path, Kind kind) : path_(std::move(path)), kind_(kind) {}

QStringList IniFile::readLines() const {
    QFile file(path_);
    // A missing or unreadable file reads as no lines, so every reader returns its default.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QString text;
    if (kind_ == Kind::MachineSettings) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(bytes);
        // A machine settings file that is not valid UTF-8 is decoded with the code page instead.
        if (utf8.hasError())
            text = codepage::decode(bytes);
    } else {
        text = codepage::decode(bytes);
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break would leave an empty last element: "a\r\nb\r\n" gives a and b, with no
    // empty third line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool IniFile::writeLines(const QStringList& lines) const {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool machine = kind_ == Kind::MachineSettings;
    if (machine)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += (machine ? line.toUtf8() : codepage::encode(line)) + "\r\n";
    file.write(bytes);
    return file.commit() &&
           (!machine || QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const {
    const QStringList lines = readLines();
    const auto [begin, end] = sectionRange(lines, section);
    for (qsizetype i = begin; i >= 0 && i < end; ++i) {
        if (same(keyOf(lines[i]), key))
            return valueOf(lines[i]);
    }
    return defaultValue;
}

int IniFile::readInt(const QString& section, const QString& key, int defaultValue) const {
    const QString text = readString(section, key, QString());
    // Like the system's reader: leading digits count, anything else gives the default.
    qsizetype length = 0;
    // Takes one sign and the digits after it: 12abc gives 12 and +5 gives 5. A lone sign, text
    // with no digits, or a number beyond int range fails toInt and gives the default.
    if (length < text.size() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')))
        ++length;
    while (length < text.size() && text[length].isDigit())
        ++length;
    bool ok = false;
    const int value = text.left(length).toInt(&ok);
    return ok ? value : defaultValue;
}

bool IniFile::hasKey(const QString& section, const QString& key) const {
    // Goes through keys, so the match ignores case like every other lookup.
    return keys(section).contains(key, Qt::CaseInsensitive);
}

bool IniFile::hasSection(const QString& section) const {
    return sectionRange(readLines(), section).first >= 0;
}

QStringList IniFile::keys(const QString& section) const {
    const QStringList lines = readLines();
    const auto [begin, end] = sectionRange(lines, section);
    QStringList result;
    for (qsizetype i = begin; i >= 0 && i < end; ++i) {
        const QString key = keyOf(lines[i]);
        if (!key.isEmpty())
            result.append(key);
    }
    return result;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    QStringList lines = readLines();
    const auto [begin, end] = sectionRange(lines, section);
    if (begin < 0) {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(key + QLatin1Char('=') + value);
        return writeLines(lines);
    }
    for (qsizetype i = begin; i < end; ++i) {
        const QString existing = keyOf(lines[i]);
        if (same(existing, key)) {
            // The existing key keeps its spelling, and only its value changes.
            lines[i] = existing + QLatin1Char('=') + value;
            return writeLines(lines);
        }
    }
    // New keys follow the last key of the section, before any blank lines.
    qsizetype at = end;
    while (at > begin && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, key + QLatin1Char('=') + value);
    return writeLines(lines);
}

bool IniFile::writeInt(const QString& section, const QString& key, int value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeSection(const QString& section, const QList<std::pair<QString, QString>>& values) {
    QStringList lines = readLines();
    auto [begin, end] = sectionRange(lines, section);
    QStringList body;
    for (const auto& [key, value] : values)
        body.append(key + QLatin1Char('=') + value);
    if (begin < 0) {
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(body);
        return writeLines(lines);
    }
    // Trailing blank lines stay, so the new body keeps its gap before the next section. Everything
    // else in the old body, comments included, is dropped.
    while (end > begin && lines[end - 1].trimmed().isEmpty())
        --end;
    lines.remove(begin, end - begin);
    for (qsizetype i = 0; i < body.size(); ++i)
        lines.insert(begin + i, body[i]);
    return writeLines(lines);
}

bool IniFile::removeSection(const QString& section) {
    QStringList lines = readLines();
    const auto [begin, end] = sectionRange(lines, section);
    if (begin < 0)
        return true;
    // begin - 1 is the header line, so the header goes with the whole body, trailing blank lines
    // included.
    lines.remove(begin - 1, end - begin + 1);
    return writeLines(lines);
}
