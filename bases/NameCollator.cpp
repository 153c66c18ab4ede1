/*
 * Turns names into byte strings whose plain byte order is the locale's sorting order, using ICU.
 * The collator is opened in the constructor and closed in the destructor, so each object owns
 * exactly one. sortKey wraps appendSortKey, which can also pack many keys into one buffer.
 */
#include "NameCollator.h"

#include <QLocale>

#include <unicode/ucol.h>

namespace vantrel {

NameCollator::NameCollator(const QString& locale) {
    QString name = locale.isEmpty() ? QLocale::system().name() : locale;
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        name.clear(); // the root collation
    UErrorCode status = U_ZERO_ERROR;
    m_collator = ucol_open(name.toLatin1().constData(), &status);
    if (U_FAILURE(status) || !m_collator) {
        // ICU functions return at once when handed a failed status, so it is cleared before the
        // second attempt.
        status = U_ZERO_ERROR;
        m_collator = ucol_open("", &status);
    }
    // Secondary strength: letter case is ignored, accents still count.
    ucol_setStrength(m_collator, UCOL_SECONDARY);
}

NameCollator::~NameCollator() {
    ucol_close(m_collator);
}

uint32_t NameCollator::appendSortKey(const char16_t* text, int32_t length,
                                     std::vector<uint8_t>& keys) const {
    const size_t start = keys.size();
    // A first guess: 10 UTF-16 units get 56 bytes. ICU returns the size it needs even when the
    // room is too small, so a second round with that size fits.
    int32_t room = length * 4 + 16;
    for (;;) {
        keys.resize(start + room);
        const int32_t needed = ucol_getSortKey(m_collator, reinterpret_cast<const UChar*>(text),
                                               length, keys.data() + start, room);
        if (needed <= room) {
            // Cuts off the unused room, so the next key starts right after this one. The length
            // returned counts the key's closing zero byte.
            keys.resize(start + needed);
            return static_cast<uint32_t>(needed);
        }
        room = needed;
    }
}

QByteArray NameCollator::sortKey(QStringView text) const {
    std::vector<uint8_t> key;
    appendSortKey(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()), key);
    return QByteArray(reinterpret_cast<const char*>(key.data()), qsizetype(key.size()));
}

std::shared_ptr<const NameCollator> NameCollator::forUserLocale() {
    // Made on the first call and then shared, so a later change of the system locale has no effect
    // on it.
    static const auto collator = std::make_shared<const NameCollator>();
    return collator;
}

} // namespace vantrel
