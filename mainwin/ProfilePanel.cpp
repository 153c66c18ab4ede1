#include "ProfilePanel.h"

#include "BaseSession.h"
#include "BgrColour.h"
#include "CurrentSettings.h"
#include "DateTexts.h"
#include "DesignControls.h"
#include "ImageControl.h"
#include "LanguageRefresh.h"
#include "Languages.h"
#include "Pictures.h"
#include "SkyPictures.h"
#include "Uzodiac.h"
#include "WidestName.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QListView>

namespace vantrel {

ProfilePanel::ProfilePanel(BaseSession& session, QWidget* upper, QGroupBox* profileGroup,
                           QWidget* dateGroup, QObject* owner)
    : QObject(owner), m_session(session), GroupBox1(profileGroup) {
    buildProfileGroup(profileGroup);
    buildSignPanels(upper);
    buildPartnerSide(dateGroup);
    followLists();
    connect(&m_session, &BaseSession::profileChanged, this, &ProfilePanel::showProfile);
    connect(&m_session, &BaseSession::currentDateChanged, this, &ProfilePanel::showDay);
    connect(&m_session, &BaseSession::compareModeChanged, this, &ProfilePanel::showProfile);
    connect(&m_session, &BaseSession::settingsApplied, this, [this] {
        applySettings();
        showProfile();
    });
}

void ProfilePanel::buildProfileGroup(QWidget* group) {
    Combo1 = new QComboBox(group);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(6, 16, 147, 22);
    ProfileDate1 = designLabel(QStringLiteral("ProfileDate1"), {}, group, {6, 40, 147, 15});
    MP1 = designLabel(QStringLiteral("MP1"), QStringLiteral("Moon phase:"), group, {6, 57, 84, 15});
    MP1->installEventFilter(this);
    MoonIm1 = new ImageControl(QStringLiteral("MoonIm1"), group, {93, 56, 60, 60});
    SetHint(MoonIm1, QStringLiteral("|Moon Phase for profile's Birthday"));
    LabelMoon1 = designLabel(QStringLiteral("LabelMoon1"), {}, MoonIm1, {2, 44, 20, 14});
    LabelMoon1->setStyleSheet(QStringLiteral("color: white"));
    m_ageCaptions[0][0] = designLabel(QStringLiteral("ProfAgeLabel0"),
                                      QStringLiteral("Profile's Age:"), group, {6, 73, 84, 15});
    m_ageCaptions[0][1] = designLabel(QStringLiteral("InYearsLabel0"), QStringLiteral("In years:"),
                                      group, {6, 87, 50, 15});
    Years1 = designLabel(QStringLiteral("Years1"), {}, group, {58, 87, 34, 15});
    m_ageCaptions[0][2] = designLabel(QStringLiteral("InDaysLabel0"), QStringLiteral("In days:"),
                                      group, {6, 101, 50, 15});
    Days1 = designLabel(QStringLiteral("Days1"), {}, group, {58, 101, 34, 15});
}

// Centre, under the calendar: the birth's signs and the current date's.
void ProfilePanel::buildSignPanels(QWidget* upper) {
    static const char* names[2][3] = {{"ZodIm1", "ChZodIm1", "ChEIm1"},
                                      {"ZodIm2", "ChZodIm2", "ChEIm2"}};
    for (int side = 0; side < 2; ++side) {
        QWidget* panel =
            designFrame(side == 0 ? QStringLiteral("Panel3") : QStringLiteral("Panel7"), upper,
                        {side == 0 ? 166 : 281, 130, 113, 36});
        (side == 0 ? Panel3 : Panel7) = panel;
        const QRect places[3] = {{1, 2, 32, 32}, {34, 2, 64, 32}, {98, 2, 15, 32}};
        for (int k = 0; k < 3; ++k)
            m_signs[side][k] =
                new ImageControl(QString::fromLatin1(names[side][k]), panel, places[k]);
        // The pictures open the page of their design-time picture until a date is shown.
        m_signs[side][0]->setProperty(kDescriptionPageKey, ZodiacPageName(0));
        m_signs[side][1]->setProperty(kDescriptionPageKey, AnimalPageName(0));
        m_signs[side][2]->setProperty(kDescriptionPageKey, ElementPageName(0));
    }
}

// The current date's moon, and the partner's list, caption and age of compare mode.
void ProfilePanel::buildPartnerSide(QWidget* group) {
    MoonIm2 = new ImageControl(QStringLiteral("MoonIm2"), group, {93, 56, 60, 60});
    LabelMoon2 = designLabel(QStringLiteral("LabelMoon2"), {}, MoonIm2, {2, 44, 20, 14});
    LabelMoon2->setStyleSheet(QStringLiteral("color: white"));
    Combo2 = new QComboBox(group);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setGeometry(6, 16, 147, 22);
    MP2 = designLabel(QStringLiteral("MP2"), QStringLiteral("Moon phase:"), group, {6, 57, 84, 15});
    // The partner's age, where the first profile's is on the left.
    m_ageCaptions[1][0] = designLabel(QStringLiteral("ProfAgeLabel1"),
                                      QStringLiteral("Profile's Age:"), group, {6, 73, 84, 15});
    m_ageCaptions[1][1] = designLabel(QStringLiteral("InYearsLabel1"), QStringLiteral("In years:"),
                                      group, {6, 87, 50, 15});
    Years2 = designLabel(QStringLiteral("Years2"), {}, group, {58, 87, 34, 15});
    m_ageCaptions[1][2] = designLabel(QStringLiteral("InDaysLabel1"), QStringLiteral("In days:"),
                                      group, {6, 101, 50, 15});
    Days2 = designLabel(QStringLiteral("Days2"), {}, group, {58, 101, 34, 15});
    for (QWidget* w : shownInCompareMode())
        w->hide();
}

// Both lists show the session's one list; the selections follow the session.
void ProfilePanel::followLists() {
    ProfileListModel& list = m_session.profileList();
    const qreal ratio = GroupBox1->devicePixelRatioF();
    const QIcon sexIcons[2] = {QIcon(QPixmap::fromImage(Pictures::sexImage(0, ratio))),
                               QIcon(QPixmap::fromImage(Pictures::sexImage(1, ratio)))};
    list.setDecoration([sexIcons](bool male) { return QVariant(sexIcons[male ? 0 : 1]); });
    // The partner list is drawn as the profile list is. A base may hold a million profiles:
    // nothing may measure or lay out every row, so the rows are of one height and the lists are
    // never sized to their contents. They drop down at most 16 rows, also in styles whose
    // pop-up would otherwise show every entry around the current one.
    for (QComboBox* combo : {Combo1, Combo2}) {
        combo->setIconSize(QSize(16, 16));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setModel(&list);
        if (auto* view = qobject_cast<QListView*>(combo->view()))
            view->setUniformItemSizes(true);
        combo->setMaxVisibleItems(16);
        combo->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    }
    connect(&m_session, &BaseSession::baseChanged, this, &ProfilePanel::fitLists);
    connect(&m_session, &BaseSession::profileChanged, this,
            [this] { Combo1->setCurrentIndex(m_session.profileRow()); });
    connect(&m_session, &BaseSession::partnerChanged, this,
            [this] { Combo2->setCurrentIndex(m_session.partnerRow()); });
    // Moving through the list chooses the profile; picking an entry selects it.
    connect(Combo1, &QComboBox::currentIndexChanged, this,
            [this](int row) { m_session.setProfileId(m_session.profileList().idAt(row)); });
    connect(Combo1, &QComboBox::activated, this,
            [this](int row) { m_session.selectProfile(m_session.profileList().idAt(row)); });
    connect(Combo2, &QComboBox::activated, this,
            [this](int row) { m_session.selectPartner(m_session.profileList().idAt(row)); });
}

void ProfilePanel::fitLists() {
    // The drop-down is as wide as the widest name plus room for the picture.
    const int widest =
        WidestNameWidth(m_session.table(), QFontMetrics(GroupBox1->window()->font()));
    for (QComboBox* combo : {Combo1, Combo2}) {
        combo->view()->setMinimumWidth(widest + 25);
        combo->setProperty("dropDownWidth", widest + 25);
    }
}

std::array<ImageControl*, 8> ProfilePanel::readingPictures() const {
    return {m_signs[0][0], m_signs[1][0], m_signs[0][1], m_signs[1][1],
            m_signs[0][2], m_signs[1][2], MoonIm1,       MoonIm2};
}

QList<QWidget*> ProfilePanel::shownInCompareMode() const {
    return {Combo2, m_ageCaptions[1][0], m_ageCaptions[1][1], m_ageCaptions[1][2], Years2, Days2,
            MP2};
}

// Outside compare mode, with a profile selected.
bool ProfilePanel::showing() const {
    return !m_session.compareMode() && m_session.profileRow() >= 0;
}

void ProfilePanel::showProfile() {
    if (!showing())
        return;
    const Date birth = m_session.profile().birth();
    ProfileDate1->setText(LongDateText(birth));
    ShowMoon(BirthDayNumber(m_session.profile()), MoonIm1, LabelMoon1);
    ShowSigns(birth, m_signs[0][0], m_signs[0][1], m_signs[0][2]);
    showDay();
}

void ProfilePanel::showDay() {
    if (!showing())
        return;
    Profile profile = m_session.profile(); // on the current date
    Days1->setText(QString::number(DayCount(profile)));
    Years1->setText(FormatAge(AgeInYears(profile)));
    // Ages before the birth and six-digit day counts keep clear of the moon picture.
    fitFontToWidth(Days1, Days1->text());
    fitFontToWidth(Years1, Years1->text());
    ShowMoon(TargetDayNumber(profile), MoonIm2, LabelMoon2);
    ShowSigns(m_session.currentDate(), m_signs[1][0], m_signs[1][1], m_signs[1][2]);
    SetHint(MoonIm2, QStringLiteral("|") + Txt(tx::MoonPhaseFor) + QLatin1Char(' ') +
                         LongDateText(m_session.currentDate()));
}

void ProfilePanel::showCompared(Profile first, Profile partner) {
    ShowSigns(partner.birth(), m_signs[1][0], m_signs[1][1], m_signs[1][2]);
    ShowMoon(BirthDayNumber(partner), MoonIm2, LabelMoon2);
    Days2->setText(QString::number(DayCount(partner)));
    Years2->setText(FormatAge(AgeInYears(partner)));
    ShowSigns(first.birth(), m_signs[0][0], m_signs[0][1], m_signs[0][2]);
    ProfileDate1->setText(LongDateText(first.birth()));
    ShowMoon(BirthDayNumber(first), MoonIm1, LabelMoon1);
    Days1->setText(QString::number(DayCount(first)));
    Years1->setText(FormatAge(AgeInYears(first)));
    for (QLabel* l : {Days1, Years1, Days2, Years2})
        fitFontToWidth(l, l->text());
    SetHint(MoonIm2, QStringLiteral("|") + Txt(tx::MoonPhaseForProfileBirthday));
}

void ProfilePanel::retranslate() {
    GroupBox1->setTitle(QLatin1Char(' ') + Txt(tx::Profile) + QLatin1Char(' '));
    for (const auto& captions : m_ageCaptions) {
        captions[0]->setText(Txt(tx::ProfileAge));
        captions[1]->setText(Txt(tx::Inyears));
        captions[2]->setText(Txt(tx::Indays));
    }
    for (QLabel* l : {MP1, MP2})
        l->setText(Txt(tx::MoonPhase) + QLatin1Char(':'));
    SetHint(MoonIm1, Txt(tx::MoonPhaseForProfileBirthday));
    // Translations run longer than the English texts: each caption keeps to its place.
    for (QLabel* l : {MP1, MP2})
        fitFontToWidth(l, l->text());
    // The years' and days' captions end 2 pixels before their values: with at least a space
    // between them the two read as caption and value.
    for (const auto& captions : m_ageCaptions) {
        fitFontToWidth(captions[0], captions[0]->text());
        for (QLabel* l : {captions[1], captions[2]})
            fitFontToWidth(l, l->text(), l->fontMetrics().horizontalAdvance(QLatin1Char(' ')) - 1);
    }
    Combo1->setAccessibleName(Txt(tx::ProfileList));
    Combo2->setAccessibleName(Txt(tx::PartnerList));
    if (m_session.compareMode())
        SetHint(MoonIm2, QStringLiteral("|") + Txt(tx::MoonPhaseForProfileBirthday));
    else
        showDay();
}

// The lists take the controls' colours; the moons open the lunar horoscope only when it is on.
void ProfilePanel::applySettings() {
    const CurrentSettings& s = currentSettings();
    const QColor background = bgrColour(uint32_t(s.cCND));
    const QColor text = bgrColour(uint32_t(s.cCNDTXT));
    for (QComboBox* w : {Combo1, Combo2}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::Text, text);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::ButtonText, text);
        w->setPalette(palette);
    }
    const Qt::CursorShape moonCursor = s.bLunHrsc ? Qt::PointingHandCursor : Qt::ArrowCursor;
    MoonIm1->setCursor(moonCursor);
    MoonIm2->setCursor(moonCursor);
}

bool ProfilePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MP1 && event->type() == QEvent::MouseButtonRelease)
        emit moonCaptionClicked();
    return QObject::eventFilter(watched, event);
}

} // namespace vantrel
