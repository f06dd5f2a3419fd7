/*
 * Streams the XML once, with a depth counter picking out the root's children. Rows stop being
 * collected at the limit, but reading goes on to the end, so an error further down still voids the
 * whole result.
 */
#include "feed/FeedDocument.h"

#include <QXmlStreamReader>

namespace {

// nullopt_t converts to any optional, so a caller can set the text and return in one statement;
// error may be null.
std::nullopt_t fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return std::nullopt;
}

} // namespace

std::optional<QList<FeedDocument::Row>> FeedDocument::readRows(const QByteArray& xml, int maxRows,
                                                               QString* error)
{
    QXmlStreamReader reader(xml);
    QList<Row> rows;
    int depth = 0;
    bool sawRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // A feed has no use for a DTD; refusing it keeps entity tricks out entirely.
            return fail(error, QStringLiteral("document type declaration not accepted"));
        case QXmlStreamReader::EntityReference:
            return fail(error, QStringLiteral("unknown entity"));
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1)
                sawRoot = true;
            // An element without attributes still adds an empty row and counts towards maxRows.
            if (depth == 2 && rows.size() < maxRows) {
                Row row;
                const QXmlStreamAttributes attributes = reader.attributes();
                row.reserve(attributes.size());
                for (const QXmlStreamAttribute& attribute : attributes)
                    row.append(attribute.value().toString());
                rows.append(row);
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // The loop also ends on a parse error, so the rows count only after this test.
    if (reader.hasError())
        return fail(error, QStringLiteral("not well-formed XML: %1").arg(reader.errorString()));
    if (!sawRoot)
        return fail(error, QStringLiteral("no root element"));
    return rows;
}
