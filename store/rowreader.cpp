/*
 * Reads a query's rows through one of two paths, chosen in the constructor: a Qt query on a
 * server, or SQLite's C API on the handle behind the table's Qt connection. Every accessor
 * branches on serverQuery_. For SQLite the constructor prepares and binds, next steps through the
 * rows, and text, integer, real and isNull read columns of the current row, with text decoded from
 * UTF-8 and cached per column while the column keeps repeating itself. Any failure sets ok_ to
 * false and error_ to the server's description or SQLite's message.
 */
#include "rowreader.h"

#include "serverconnection.h"
#include "tablefile.h"

#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>

namespace {

// The distinct texts a column keeps before it is checked for repeats.
constexpr qsizetype keptTextsBeforeCheck = 1024;

sqlite3* handleOf(const TableFile& table) {
    // The Qt SQLite driver exposes its connection as a QVariant holding a sqlite3*. Another
    // driver, or none, gives nullptr, which the constructor reports as a table that is not open.
    const QVariant handle = table.database().driver() ? table.database().driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

bool bind(sqlite3_stmt* statement, int place, const QVariant& value) {
    // A null is bound as SQL NULL, whatever type the variant carries.
    if (value.isNull())
        return sqlite3_bind_null(statement, place) == SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        // Booleans and every integer width listed are bound as 64-bit integers, so true binds 1.
        return sqlite3_bind_int64(statement, place, value.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
        return sqlite3_bind_double(statement, place, value.toDouble()) == SQLITE_OK;
    default: {
        // Any other type is bound as its text. The length is in bytes, two per UTF-16 unit, and
        // SQLITE_TRANSIENT makes SQLite copy the text, which is destroyed on return.
        const QString text = value.toString();
        return sqlite3_bind_text16(statement, place, text.utf16(), int(text.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT) == SQLITE_OK;
    }
    }
}

} // namespace

RowReader::RowReader(const TableFile& table, const QString& sql, const QVariantList& values) {
    if (table.isServer()) {
        // Not forward-only: the whole result is fetched at once, so other
        // statements may run on the table while its rows are read.
        serverQuery_ = std::make_unique<QSqlQuery>(table.database());
        // Without values the statement runs at once; with values it is prepared here, its values
        // are bound in order, and it runs below.
        ok_ = values.isEmpty() ? serverQuery_->exec(sql) : serverQuery_->prepare(sql);
        for (const QVariant& value : values)
            serverQuery_->addBindValue(value);
        ok_ = ok_ && (values.isEmpty() || serverQuery_->exec());
        if (!ok_)
            error_ = serverconnection::describe(serverQuery_->lastError());
        return;
    }
    connection_ = handleOf(table);
    if (!connection_) {
        error_ = QStringLiteral("tabulka není otevřena");
        return;
    }
    // On failure statement_ is left null, and finalising it in the destructor does nothing.
    if (sqlite3_prepare16_v2(connection_, sql.utf16(), int(sql.size() * sizeof(char16_t)), &statement_,
                             nullptr) != SQLITE_OK) {
        fail();
        return;
    }
    ok_ = true;
    for (int i = 0; ok_ && i < values.size(); ++i)
        ok_ = bind(statement_, i + 1, values.at(i)) || fail();
}

RowReader::~RowReader() {
    sqlite3_finalize(statement_);
}

bool RowReader::fail() {
    ok_ = false;
    // sqlite3_errmsg gives the connection's latest error, so fail must follow the failing call
    // directly.
    error_ = QString::fromUtf8(sqlite3_errmsg(connection_));
    return false;
}

bool RowReader::next() {
    if (!ok_)
        return false;
    if (serverQuery_)
        return serverQuery_->next();
    // SQLITE_DONE is a normal end and leaves ok_ true; any other result marks failure.
    const int step = sqlite3_step(statement_);
    if (step == SQLITE_ROW)
        return true;
    if (step != SQLITE_DONE)
        fail();
    return false;
}

// What the Qt driver hands out for the column's stored type.
QVariant RowReader::variant(int column) const {
    if (serverQuery_)
        return serverQuery_->value(column);
    // The type is that of this row's value, not the column's declaration: SQLite may store
    // different types in one column.
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement_, column);
    case SQLITE_NULL:
        return {};
    default:
        return text(column);
    }
}

QString RowReader::text(int column) const {
    if (serverQuery_) {
        // The server's NULL number is a null of its type, which writes as 0.
        const QVariant value = serverQuery_->value(column);
        return value.isNull() ? QString() : value.toString();
    }
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_TEXT: {
        const QByteArrayView bytes(reinterpret_cast<const char*>(sqlite3_column_text(statement_, column)),
                                   sqlite3_column_bytes(statement_, column));
        // columnTexts_ grows on demand up to the highest column read.
        if (column >= columnTexts_.size())
            columnTexts_.resize(column + 1);
        ColumnTexts& texts = columnTexts_[column];
        if (!texts.keeping)
            return QString::fromUtf8(bytes);
        ++texts.reads;
        // fromRawData wraps SQLite's bytes for the lookup without copying them; they are copied
        // only when stored as a key, because the buffer is valid only until the next step.
        const auto known = texts.known.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
        if (known != texts.known.cend())
            return *known;
        const QString text = QString::fromUtf8(bytes);
        texts.known.insert(bytes.toByteArray(), text);
        // Keeping stops once more than 1024 texts are held and they are more than half the reads:
        // 1025 texts after 2000 reads stops it (2050 > 2000), while after 3000 reads it goes on.
        if (texts.known.size() > keptTextsBeforeCheck && texts.known.size() * 2 > texts.reads) {
            texts.keeping = false;
            texts.known.clear();
        }
        return text;
    }
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        // As QVariant writes a number, without making one (a vintage, a code).
        return QString::number(sqlite3_column_int64(statement_, column));
    case SQLITE_BLOB:
        return QString::fromUtf8(static_cast<const char*>(sqlite3_column_blob(statement_, column)),
                                 sqlite3_column_bytes(statement_, column));
    default:
        // A real goes through variant, so it is written as QVariant writes a double.
        return variant(column).toString();
    }
}

qint64 RowReader::integer(int column) const {
    if (serverQuery_)
        return serverQuery_->value(column).toLongLong();
    const int type = sqlite3_column_type(statement_, column);
    if (type == SQLITE_INTEGER)
        return sqlite3_column_int64(statement_, column);
    // Text or a blob converts through QVariant: the text "12" gives 12, and a text that is not a
    // number gives 0.
    return type == SQLITE_NULL ? 0 : variant(column).toLongLong();
}

double RowReader::real(int column) const {
    if (serverQuery_)
        return serverQuery_->value(column).toDouble();
    const int type = sqlite3_column_type(statement_, column);
    // An integer value is widened to a double by SQLite itself.
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
        return sqlite3_column_double(statement_, column);
    return type == SQLITE_NULL ? 0 : variant(column).toDouble();
}

bool RowReader::isNull(int column) const {
    if (serverQuery_)
        return serverQuery_->value(column).isNull();
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}
