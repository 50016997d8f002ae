/*
 * Turns a CSV file's bytes into a header and rows. read decodes the bytes, as UTF-8 if they decode
 * without error and otherwise as Windows-1250. It picks the separator from the first record and
 * parses every record with a quote-aware state machine. Blank records are then dropped, the first
 * non-blank record becomes the header, and each later row keeps its 1-based record number.
 */
#include "csvtext.h"

#include "codepage.h"

#include <QStringDecoder>

namespace csv {

namespace {

const QChar quote = QLatin1Char('"');

// An empty line parses as a record holding one empty field.
bool isBlankRecord(const QStringList& record) {
    return record.size() == 1 && record.first().isEmpty();
}

} // namespace

QString decode(const QByteArray& bytes, Encoding* encoding) {
    // Stateless, so nothing carries over between calls; hasError is read after the whole buffer is
    // decoded.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    const bool isUtf8 = !utf8.hasError();
    if (encoding)
        *encoding = isUtf8 ? Encoding::Utf8 : Encoding::Windows1250;
    // The UTF-8 attempt is discarded here. Plain ASCII is valid UTF-8, so it is reported as Utf8.
    if (!isUtf8)
        return codepage::decode(bytes);
    // A leading byte order mark is dropped only on the UTF-8 path.
    if (text.startsWith(QChar(QChar::ByteOrderMark)))
        text.remove(0, 1);
    return text;
}

QChar detectSeparator(QStringView text) {
    int semicolons = 0;
    int commas = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // Every quote toggles the state, so a doubled quote inside a quoted field toggles twice
        // and changes nothing. A line break inside quotes does not end the first record.
        if (c == quote)
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
    }
    // A tie, including none of either, goes to the semicolon: "a;b,c" counts one of each and
    // yields ';'.
    return commas > semicolons ? QLatin1Char(',') : QLatin1Char(';');
}

QList<QStringList> parse(QStringView text, QChar separator) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool wasQuoted = false; // the field began with a quote
    const auto endRecord = [&] {
        record.append(field);
        records.append(record);
        record.clear();
        field.clear();
        wasQuoted = false;
    };
    // Runs of plain characters are taken whole, not a character at a time.
    const auto isBreak = [separator](QChar c) {
        return c == separator || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, everything up to the next quote is appended in one step; an unclosed
            // quote takes the rest of the text.
            qsizetype end = text.indexOf(quote, i);
            if (end < 0)
                end = text.size();
            if (end > i)
                field.append(text.sliced(i, end - i));
            i = end;
            // A doubled quote appends one quote and stays quoted. A single quote ends the quoting,
            // and any plain characters after it join the same field.
            if (i + 1 < text.size() && text.at(i + 1) == quote)
                field.append(text.at(++i));
            else
                quoted = false;
        } else if (c == quote && field.isEmpty() && !wasQuoted) {
            // A quote starts quoting only at a field's start. wasQuoted stops a second start after
            // "" has left the field empty, so a following quote is literal.
            quoted = wasQuoted = true;
        } else if (c == separator) {
            record.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CRLF counts as one break, so Windows line endings give no empty records between
            // lines.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRecord();
        } else {
            // A quote within the field is one of its characters.
            qsizetype end = i + 1;
            while (end < text.size() && !isBreak(text.at(end)))
                ++end;
            field.append(text.sliced(i, end - i));
            // i stops on the last plain character, so the loop's ++i lands on the break or
            // separator.
            i = end - 1;
        }
    }
    // A text that does not end in a line break still yields its last record, and wasQuoted keeps a
    // trailing "" field. An empty text gives no records.
    if (!field.isEmpty() || !record.isEmpty() || wasQuoted)
        endRecord();
    return records;
}

Table read(const QByteArray& bytes) {
    Table table;
    const QString text = decode(bytes, &table.encoding);
    table.separator = detectSeparator(text);
    const QList<QStringList> records = parse(text, table.separator);
    // The numbers count blank records too, so they match the spreadsheet's record count; a quoted
    // multi-line field counts as one record.
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (isBlankRecord(records.at(i)))
            continue;
        // The first non-blank record becomes the header, even when blank records come before it.
        if (table.header.isEmpty()) {
            table.header = records.at(i);
            continue;
        }
        table.rows.append(records.at(i));
        table.rowNumbers.append(static_cast<int>(i) + 1);
    }
    return table;
}

} // namespace csv
