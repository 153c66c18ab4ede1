// Feeds arbitrary bytes to the base file reader. Whatever a load or a salvage keeps must write
// and read back unchanged, and a salvage keeps only profiles with a name and a valid birth date;
// the general table reads the same bytes against a schema of every kind.
#include "DatasetTable.h"
#include "ProfileTable.h"

#include <cstdlib>

using namespace vantrel;

namespace {

const DatasetSchema& everyKind() {
    static const DatasetSchema schema = [] {
        DatasetSchema s;
        for (uint16_t code = 1; code <= 21; ++code)
            s << FieldDef{QStringLiteral("F%1").arg(code), FieldKind(code), code == 8 ? 34 : 20};
        s << FieldDef{QStringLiteral("FirstLast"), FieldKind::String, 40};
        return s;
    }();
    return schema;
}

bool sameRecord(ProfileRecord a, ProfileRecord b) {
    // An empty name is written as a null one.
    if (a.firstLast.isEmpty())
        a.firstLast = QString();
    if (b.firstLast.isEmpty())
        b.firstLast = QString();
    a.recId = b.recId = 0;
    return a == b;
}

// The table written out and read again gives the same records and the same bytes.
void checkRoundTrip(const ProfileTable& table) {
    const QByteArray saved = table.toBytes();
    ProfileTable again;
    if (!again.loadFromBytes(saved) || again.isDamaged() || again.count() != table.count())
        std::abort();
    for (int i = 0; i < table.count(); ++i)
        if (!sameRecord(table.at(i), again.at(i)))
            std::abort();
    if (again.toBytes() != saved)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    ProfileTable table;
    if (table.loadFromBytes(bytes))
        checkRoundTrip(table);

    ProfileTable salvaged;
    if (salvaged.salvageFromBytes(bytes)) {
        for (int i = 0; i < salvaged.count(); ++i) {
            const ProfileRecord r = salvaged.at(i);
            if (r.firstLast.isEmpty() || !r.day || !r.month || !r.year ||
                !Date{*r.day, *r.month, *r.year}.isAccepted())
                std::abort();
        }
        checkRoundTrip(salvaged);
    }

    DatasetTable general;
    general.schema = everyKind();
    readDatasetTable(bytes, CodePage::defaultCodePage(), general);
    return 0;
}
