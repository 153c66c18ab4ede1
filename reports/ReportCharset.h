#pragma once
// The character set a report page is written in, by the name the user gives ("Windows-1251",
// "UTF-8", "ISO-8859-5"), through ICU's converters. A character the set cannot hold is
// written as an HTML numeric character reference (&#1046;), so every name comes out right.

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct UConverter;

namespace vantrel {

class ReportCharset {
public:
    // Fails for a name ICU does not know, and for a set that does not write the ASCII
    // characters as themselves (UTF-16, EBCDIC): the page's markup is written as ASCII.
    static Result<ReportCharset> open(const QString& name);

    QByteArray encode(QStringView text) const;

private:
    explicit ReportCharset(std::shared_ptr<UConverter> converter)
        : m_converter(std::move(converter)) {}
    std::shared_ptr<UConverter> m_converter;
};

} // namespace vantrel
