#include "UserInfoFile.h"

#include "AtomicSave.h"
#include "IcqFiles.h"
#include "MessageTexts.h"
#include "WholeFile.h"

#include <QHash>

namespace vantrel::icq {

namespace {

// 4 times 2^20, or 4194304 bytes, the limit handed to readWholeFile.
constexpr qint64 kMaxCacheFileBytes = qint64(4) << 20;

// Appends to one byte buffer in call order, so a section must be started before its keys. It keeps
// only a reference to the code page, which has to outlive it.
class IniWriter {
public:
    explicit IniWriter(const CodePage& codePage) : m_codePage(codePage) {}
    void section(const char* name) {
        // No blank line in front of the first section.
        if (!m_out.isEmpty())
            m_out += "\r\n";
        m_out += '[' + QByteArray(name) + "]\r\n";
    }
    void text(const QString& key, QString value) {
        // A line break within a value would start a new entry on reading. The pair goes first so
        // that it becomes one blank, not two.
        value.replace(QLatin1String("\r\n"), QLatin1String(" "));
        value.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // These are replaced so that the value can be encoded; should encoding fail all the same,
        // the key is written with an empty value.
        for (const QString& c : m_codePage.unstorableCharacters(value))
            value.replace(c, QStringLiteral("?"));
        m_out += key.toLatin1() + '=' + m_codePage.encode(value).value_or(QByteArray()) + "\r\n";
    }
    void text(const char* key, const QString& value) { text(QLatin1String(key), value); }
    void number(const char* key, qint64 value) { text(key, QString::number(value)); }
    // Two lines a and b give Lines=2, 0=a and 1=b; an empty list still writes its section with
    // Lines=0.
    void lines(const char* name, const QStringList& lines) {
        section(name);
        number("Lines", lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            text(QString::number(i), lines[i]);
    }
    const QByteArray& bytes() const { return m_out; }

private:
    const CodePage& m_codePage;
    QByteArray m_out;
};

// Sections and keys without regard to letter case, as INI files are read.
class IniReader {
public:
    IniReader(const QByteArray& bytes, const CodePage& codePage) {
        QString section;
        for (QByteArray line : bytes.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            // The trimmed copy serves only to recognise headers and comments; values are cut from
            // the untrimmed text and keep their blanks.
            const QString text = codePage.decode(line);
            const QString trimmed = text.trimmed();
            if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
                section = trimmed.mid(1, trimmed.size() - 2).trimmed().toLower();
                continue;
            }
            const qsizetype eq = text.indexOf(QLatin1Char('='));
            // Drops lines without "=" and those with nothing in front of it.
            if (eq <= 0 || trimmed.startsWith(QLatin1Char(';')))
                continue;
            auto& keys = m_sections[section];
            const QString key = text.left(eq).trimmed().toLower();
            if (!keys.contains(key)) // the first of repeated keys counts
                keys.insert(key, text.mid(eq + 1));
        }
    }
    // A missing section or key reads as an empty string, so callers cannot tell it from an empty
    // value.
    QString text(const char* section, const QString& key) const {
        return m_sections.value(QLatin1String(section).toString().toLower()).value(key.toLower());
    }
    QString text(const char* section, const char* key) const {
        return text(section, QLatin1String(key).toString());
    }
    // Text that is no number, or is missing, gives 0.
    qint64 number(const char* section, const char* key) const {
        return text(section, key).trimmed().toLongLong();
    }
    QStringList lines(const char* section) const {
        const qint64 count = number(section, "Lines");
        // A count beyond the last numbered key is believed only as far as the keys go.
        qint64 keys = 0;
        // The "lines" key is no number and is passed over. With Lines=1000 but only the keys 0 and
        // 2, keys becomes 3 and the result has three texts, the middle one empty.
        const auto entries = m_sections.value(QLatin1String(section).toString().toLower());
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            bool isNumber = false;
            const qint64 index = it.key().toLongLong(&isNumber);
            if (isNumber && index >= 0)
                keys = qMax(keys, index + 1);
        }
        QStringList out;
        for (qint64 i = 0; i < count && i < keys; ++i)
            out << text(section, QString::number(i));
        return out;
    }

private:
    QHash<QString, QHash<QString, QString>> m_sections;
};

} // namespace

QStringList aboutLines(const QString& about) {
    // An empty text gives no lines, where split would give one empty line.
    if (about.isEmpty())
        return {};
    QString text = about;
    // Makes a text with CR LF and one with LF alone come out as the same lines, without a stray CR
    // at the end of each.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(QLatin1Char('\n'));
}

QByteArray userInfoFileText(const IcqUserInfo& info, const CodePage& codePage) {
    const IcqGeneralInfo& g = info.general;
    const IcqMoreInfo& m = info.more;
    const IcqWorkInfo& w = info.work;
    IniWriter ini(codePage);
    ini.section("General");
    ini.number("UIN", info.uin);
    ini.text("NickName", g.NickName);
    ini.text("FirstName", g.FirstName);
    ini.text("LastName", g.LastName);
    ini.text("Email", g.Email);
    ini.section("ContactInfo");
    ini.text("Country", g.Country);
    ini.text("State", g.State);
    ini.text("City", g.City);
    ini.text("Street", g.Street);
    ini.text("Phone", g.Phone);
    ini.text("Fax", g.Fax);
    ini.text("Cellular", g.Cellular);
    ini.text("Zip", g.Zip);
    ini.section("Misc");
    ini.number("TimeZone", g.TimeZone);
    ini.text("PublishEmail", g.PublishEmail ? QStringLiteral("1") : QStringLiteral("0"));
    ini.number("Age", m.Age);
    ini.number("Gender", m.Gender);
    ini.text("HomePage", m.HomePage);
    ini.number("BirthYear", m.BirthYear);
    ini.number("BirthMonth", m.BirthMonth);
    ini.number("BirthDay", m.BirthDay);
    ini.text("Lang1", m.Lang1);
    ini.text("Lang2", m.Lang2);
    ini.text("Lang3", m.Lang3);
    ini.section("Work");
    // Some short keys are the same as under ContactInfo; the section alone keeps the two addresses
    // apart.
    ini.text("City", w.WCity);
    ini.text("State", w.WState);
    ini.text("Phone", w.WPhone);
    ini.text("Fax", w.WFax);
    ini.text("Address", w.FAddress);
    ini.text("Zip", w.WZip);
    ini.text("Country", w.WCountry);
    ini.text("Company", w.WCompany);
    ini.text("Department", w.WDepartment);
    ini.text("Position", w.WPosition);
    ini.text("Occupation", w.WOccupation);
    ini.text("HomePage", w.WHomePage);
    ini.lines("About", aboutLines(info.about));
    ini.lines("Interests", info.interests);
    ini.lines("Emails", info.emails);
    ini.lines("Pasts", info.pasts);
    ini.lines("Affiliations", info.affiliations);
    return ini.bytes();
}

// Fields whose entries are missing stay empty or 0; nothing here fails, and judging the result is
// left to loadUserInfoFile.
IcqUserInfo parseUserInfoFile(const QByteArray& bytes, const CodePage& codePage) {
    const IniReader ini(bytes, codePage);
    IcqUserInfo info;
    const qint64 uin = ini.number("General", "UIN");
    // Checked before the cast, which would turn 4294967297 into user 1. The 0 left for such a
    // value is what loadUserInfoFile takes as damage.
    info.uin = uin > 0 && uin <= 0xFFFFFFFF ? quint32(uin) : 0;
    // Out-of-range numbers become 0 instead of being wrapped by the casts: an Age of 65537 would
    // otherwise read as 1.
    auto small = [](qint64 value, qint64 max) { return value >= 0 && value <= max ? value : 0; };
    IcqGeneralInfo& g = info.general;
    g.UIN = info.uin;
    g.NickName = ini.text("General", "NickName");
    g.FirstName = ini.text("General", "FirstName");
    g.LastName = ini.text("General", "LastName");
    g.Email = ini.text("General", "Email");
    g.Country = ini.text("ContactInfo", "Country");
    g.State = ini.text("ContactInfo", "State");
    g.City = ini.text("ContactInfo", "City");
    g.Street = ini.text("ContactInfo", "Street");
    g.Phone = ini.text("ContactInfo", "Phone");
    g.Fax = ini.text("ContactInfo", "Fax");
    g.Cellular = ini.text("ContactInfo", "Cellular");
    g.Zip = ini.text("ContactInfo", "Zip");
    g.TimeZone = quint8(small(ini.number("Misc", "TimeZone"), 255));
    g.PublishEmail = ini.number("Misc", "PublishEmail") != 0;
    IcqMoreInfo& m = info.more;
    m.UIN = info.uin;
    m.Age = quint16(small(ini.number("Misc", "Age"), 65535));
    m.Gender = quint8(small(ini.number("Misc", "Gender"), 255));
    m.HomePage = ini.text("Misc", "HomePage");
    m.BirthYear = quint16(small(ini.number("Misc", "BirthYear"), 65535));
    m.BirthMonth = quint16(small(ini.number("Misc", "BirthMonth"), 65535));
    m.BirthDay = quint16(small(ini.number("Misc", "BirthDay"), 65535));
    m.Lang1 = ini.text("Misc", "Lang1");
    m.Lang2 = ini.text("Misc", "Lang2");
    m.Lang3 = ini.text("Misc", "Lang3");
    IcqWorkInfo& w = info.work;
    w.UIN = info.uin;
    w.WCity = ini.text("Work", "City");
    w.WState = ini.text("Work", "State");
    w.WPhone = ini.text("Work", "Phone");
    w.WFax = ini.text("Work", "Fax");
    w.FAddress = ini.text("Work", "Address");
    w.WZip = ini.text("Work", "Zip");
    w.WCountry = ini.text("Work", "Country");
    w.WCompany = ini.text("Work", "Company");
    w.WDepartment = ini.text("Work", "Department");
    w.WPosition = ini.text("Work", "Position");
    w.WOccupation = ini.text("Work", "Occupation");
    w.WHomePage = ini.text("Work", "HomePage");
    // Line ends come back as LF alone, even where the text had CR LF before it was stored.
    info.about = ini.lines("About").join(QLatin1Char('\n'));
    info.interests = ini.lines("Interests");
    info.emails = ini.lines("Emails");
    info.pasts = ini.lines("Pasts");
    info.affiliations = ini.lines("Affiliations");
    return info;
}

Status saveUserInfoFile(const QString& path, const IcqUserInfo& info, const CodePage& codePage) {
    return saveIcqFile(path, userInfoFileText(info, codePage));
}

Result<IcqUserInfo> loadUserInfoFile(const QString& path, const CodePage& codePage) {
    const Result<QByteArray> bytes = readWholeFile(path, kMaxCacheFileBytes);
    if (!bytes)
        return bytes.status();
    IcqUserInfo info = parseUserInfoFile(*bytes, codePage);
    // Every file the program writes names its user; one that does not is damaged, and showing
    // it would present an empty user and store a score for nobody.
    if (info.uin == 0)
        return Status::failure(msg::CacheFileNamesNoUser, {path});
    return info;
}

} // namespace vantrel::icq
