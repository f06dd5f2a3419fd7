#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reads a draw feed: the root element's child elements, each as its attribute values in
// document order. Names of elements and attributes are never looked at.
class FeedDocument
{
public:
    using Row = QStringList;

    // The first maxRows children of the root. Empty when the document is not well-formed XML,
    // carries a document type declaration (no entities are expanded or fetched) or has no root.
    static std::optional<QList<Row>> readRows(const QByteArray& xml, int maxRows, QString* error = nullptr);
};
