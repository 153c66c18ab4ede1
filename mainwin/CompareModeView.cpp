#include "CompareModeView.h"

#include "BaseSession.h"
#include "CompareModeBox.h"
#include "CompareModePanel.h"
#include "Comparison.h"
#include "CurrentSettings.h"
#include "DateTexts.h"
#include "DayColourPanel.h"
#include "DayPanel.h"
#include "DesignControls.h"
#include "DiagramPanel.h"
#include "Gradfill.h"
#include "ImageControl.h"
#include "LanguageRefresh.h"
#include "Languages.h"
#include "NavigationBar.h"
#include "Pictures.h"
#include "ProfileLinkButtons.h"
#include "ProfilePanel.h"
#include "SkyPictures.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace vantrel {

CompareModeView::CompareModeView(BaseSession& session, QWidget* upper, QWidget* lower,
                                 CompareModeParts parts, QObject* owner)
    : QObject(owner), m_session(session), m_parts(std::move(parts)),
      m_diagram(m_parts.diagram->pixelRatio()) {
    // In the calendar's place; the sign panels stay visible below it.
    CompareBox1 = new QGroupBox(QStringLiteral(" Biorhythms Compatibility "), upper);
    CompareBox1->setObjectName(QStringLiteral("CompareBox1"));
    CompareBox1->setGeometry(166, 2, 228, 126);
    m_box = std::make_unique<CompareBoxView>(CompareBox1);
    m_box->bars()->showBuffer(&m_diagram.bars());
    connect(m_box->signum(), &QToolButton::clicked, this, &CompareModeView::swapProfiles);
    // The extended panel over the diagram and the strip, its heading where the week dates
    // are, and the best-fit search beside the heading.
    CompatPanel1 = new QWidget(lower);
    CompatPanel1->setObjectName(QStringLiteral("CompatPanel1"));
    CompatPanel1->setGeometry(60, 16, 402, 117);
    m_panel = std::make_unique<ComparePanelView>(CompatPanel1, lower->devicePixelRatioF());
    ExtBioLabel1 = designLabel(QStringLiteral("ExtBioLabel1"), {}, lower, {62, 1, 400, 14});
    QFont heading = ExtBioLabel1->font();
    heading.setBold(true);
    ExtBioLabel1->setFont(heading);
    btnBestFit = new QPushButton(lower);
    btnBestFit->setObjectName(QStringLiteral("btnBestFit"));
    btnBestFit->setGeometry(466, 134, 90, 17);
    connect(btnBestFit, &QPushButton::clicked, this, &CompareModeView::bestFitPressed);
    // The rating face between two gradient strips, over the state bars.
    QWidget* bars = m_parts.diagram->statePanel();
    SmileTopIm1 = new ImageControl(QStringLiteral("SmileTopIm1"), bars, {1, 1, 47, 30});
    Image3 = new ImageControl(QStringLiteral("Image3"), bars, {4, 31, 40, 40});
    SmileBottomIm1 = new ImageControl(QStringLiteral("SmileBottomIm1"), bars, {1, 71, 47, 30});

    CompareModeControls c;
    c.shown = m_parts.profile->shownInCompareMode();
    c.shown << CompareBox1 << btnBestFit << CompatPanel1 << ExtBioLabel1 << Image3 << SmileTopIm1
            << SmileBottomIm1;
    for (QToolButton* b : m_parts.links->buttons())
        c.shown << b;
    c.hidden = m_parts.day->hiddenInCompareMode() + m_parts.hidden +
               m_parts.diagram->hiddenInCompareMode();
    for (QToolButton* b : m_parts.navigation->buttons())
        c.disabled.push_back(b);
    c.actions = m_parts.actions;
    for (QWidget* w : std::as_const(c.shown))
        w->hide();
    m_switch = std::make_unique<CompareModeSwitch>(std::move(c));

    connect(&m_session, &BaseSession::compareModeChanged, this, [this](bool on) {
        if (on)
            enter();
        else
            leave();
    });
    // A partner chosen anywhere (the list, the best-fit results, the search window) is shown.
    connect(&m_session, &BaseSession::partnerChanged, this, [this] {
        if (m_session.compareMode() && !m_hold)
            refreshAndTell();
    });
}

CompareModeView::~CompareModeView() = default;

QToolButton* CompareModeView::signum() const {
    return m_box->signum();
}

ImageControl* CompareModeView::bars() const {
    return m_box->bars();
}

void CompareModeView::enter() {
    m_hold = true;
    // Nothing steps the date in compare mode.
    m_parts.navigation->releaseToggles(true, true);
    showBuffers();
    m_parts.graph->setVisible(true);
    m_parts.profile->fitLists();
    m_session.selectPartner(m_session.profileId());
    m_switch->apply(true);
    m_session.setCurrentDate(m_session.today());
    showModeTexts();
    // The partner's birth date goes under the partner list, as the first profile's does.
    QLabel* date = m_parts.day->currentDateLabel();
    date->move(date->x(), 40);
    m_hold = false;
    refreshAndTell();
}

void CompareModeView::leave() {
    m_switch->apply(false);
    m_parts.graph->setVisible(false);
    QLabel* date = m_parts.day->currentDateLabel();
    date->move(date->x(), 16);
}

// Both profiles' curves, the black strip, and a blank where the state bars were.
void CompareModeView::showBuffers() {
    m_parts.diagram->diagram()->showBuffer(&m_diagram.diagram());
    m_parts.diagram->band()->showBuffer(&m_diagram.band());
    m_parts.diagram->bars()->showBuffer(&m_diagram.blank());
    m_box->bars()->showBuffer(&m_diagram.bars());
}

void CompareModeView::setDevicePixelRatio(int ratio) {
    m_diagram.setDevicePixelRatio(ratio);
    if (m_session.compareMode()) {
        showBuffers();
        refresh();
    }
}

void CompareModeView::showModeTexts() {
    m_parts.partnerGroup->setTitle(QLatin1Char(' ') + Txt(tx::Profile) + QLatin1Char(' '));
    m_parts.dayColour->showToday(ShortDateText(m_session.today()));
    SetHint(m_parts.diagram->diagram(), QStringLiteral("|") + Txt(tx::SinusoidsForBothProfiles));
    SetHint(m_parts.diagram->band(), QString());
    SetHint(m_parts.diagram->statePanel(), QString());
}

void CompareModeView::retranslate() {
    SetHint(btnBestFit, Txt(tx::BestCompatibilityDailog));
    btnBestFit->setText(Txt(tx::BestFit));
    fitFontToWidth(btnBestFit, btnBestFit->text(), 8);
    // This text is stored with its blanks around it already.
    CompareBox1->setTitle(Txt(tx::BiorhythmsCompatibility));
    ExtBioLabel1->setText(Txt(tx::ExtendedCompatibilityPanel));
    m_box->retranslate();
    m_panel->retranslate();
}

void CompareModeView::paintBackgrounds() {
    const CurrentSettings& s = currentSettings();
    const qreal ratio = CompatPanel1->devicePixelRatioF();
    QImage panel(CompatPanel1->size() * ratio, QImage::Format_RGB32);
    panel.setDevicePixelRatio(ratio);
    GradientFill(panel, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), false, false, true);
    m_panel->paintBackground(panel);
    // The face sits between two strips that fade from the base colour into black.
    for (ImageControl* strip : {SmileTopIm1, SmileBottomIm1}) {
        QImage image(strip->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        GradientFill(image, uint32_t(s.cBIOBK2), 0, false, strip == SmileBottomIm1, true);
        strip->setImage(image);
    }
}

void CompareModeView::swapProfiles() {
    const ProfileId first = m_session.profileId();
    const ProfileId partner = m_session.partnerId();
    if (!first.isValid() || !partner.isValid())
        return;
    m_hold = true;
    m_session.selectProfile(partner);
    m_session.selectPartner(first);
    m_hold = false;
    refreshAndTell();
}

void CompareModeView::showGraph() {
    // Only shown or hidden: the diagram beneath was drawn by the last refresh.
    const bool graph = m_parts.graph->isChecked();
    CompatPanel1->setVisible(!graph);
    ExtBioLabel1->setVisible(!graph);
}

// The partner's panel on the right and the first profile's on the left, both on today; the
// two profiles as shown.
std::pair<Profile, Profile> CompareModeView::showComparedProfiles(const Date& today) {
    m_session.reloadPartner();
    Profile partner = m_session.partner();
    SetTargetDate(partner, today);
    m_parts.links->showLinks(2);
    m_session.setCurrentDate(partner.birth());
    m_parts.day->currentDateLabel()->setText(LongDateText(partner.birth()));
    m_session.reloadProfile();
    Profile first = m_session.profile();
    SetTargetDate(first, today);
    m_parts.links->showLinks(1);
    m_session.setCurrentDate(first.birth());
    m_parts.profile->showCompared(first, partner);
    return {first, partner};
}

void CompareModeView::refresh() {
    if (!m_session.compareMode())
        return;
    const ProfileListModel& list = m_session.profileList();
    if (list.rowCount() == 0 || m_session.table().isEmpty()) {
        m_box->clear();
        m_panel->clear();
        return;
    }
    if (m_session.profileRow() < 0)
        m_session.selectProfile(list.idAt(0));
    if (m_session.partnerRow() < 0) {
        m_hold = true;
        m_session.selectPartner(m_session.profileId());
        m_hold = false;
    }
    const Date today = m_session.today();
    const CurrentSettings& s = currentSettings();
    auto [first, partner] = showComparedProfiles(today);
    // Both profiles' curves, the black strip and the compatibility bars.
    m_diagram.Draw({DayCount(first), DayCount(partner), uint32_t(s.cDIAGR), uint32_t(s.cGRID)},
                   m_parts.diagram->pictures());
    for (ImageControl* image : {m_parts.diagram->diagram(), m_parts.diagram->band(), bars()})
        image->update();
    showComparison(first, partner, today);
    showGraph();
    m_box->signum()->setFocus();
}

void CompareModeView::refreshAndTell() {
    refresh();
    if (m_session.compareMode())
        emit compared();
}

// The values, from the correlation tables as they are now.
void CompareModeView::showComparison(const Profile& first, const Profile& partner,
                                     const Date& today) {
    QString error;
    const std::optional<Comparison> c = CompareProfiles(
        {first.name, first.birth(), first.male}, {partner.name, partner.birth(), partner.male},
        today, m_parts.tables->scoringTables(), &error);
    if (!c) {
        // A birth year outside the table of Chinese years: the sign pictures said so already.
        m_box->clear();
        m_panel->clear();
        Image3->clear();
        return;
    }
    m_box->show(*c);
    CompareSignNames names;
    const Signs* signs[2] = {&c->firstSigns, &c->partnerSigns};
    for (int side = 0; side < 2; ++side) {
        names.zodiac[side] = Txt(ZodiacTextKey(signs[side]->zodiac));
        names.animal[side] = Txt(AnimalTextKey(signs[side]->animal));
        names.element[side] = Txt(ElementTextKey(signs[side]->element));
    }
    m_panel->show(*c, names);
    if (c->rating)
        Image3->setImage(Pictures::face(*c->rating, Image3->devicePixelRatioF()));
    else if (!c->summaryKnown())
        Image3->clear();
}

} // namespace vantrel
