// Compare mode of the main window: entering and leaving it, the compare refresh, the partner
// list, the swap of the two profiles, the graph toggle and the caption.
#include "CompareMode.h"

#include "BgrColour.h"
#include "CompareModeBox.h"
#include "CompareModePanel.h"
#include "Comparison.h"
#include "CorrTables.h"
#include "CurrentSettings.h"
#include "DateTexts.h"
#include "DayColourPanel.h"
#include "DayPanel.h"
#include "DiagramPanel.h"
#include "Gradfill.h"
#include "HexagramView.h"
#include "LanguageRefresh.h"
#include "MainForm.h"
#include "NavigationBar.h"
#include "Pictures.h"
#include "ProfileLinkButtons.h"
#include "ProfilePanel.h"
#include "SkyPictures.h"
#include "Uconstants.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace vantrel {

namespace {

// The photo button's picture: a framed landscape; the description button's: a written page.
QIcon linkIcon(bool photo, qreal ratio) {
    QImage image(QSize(20, 20) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    if (photo) {
        p.setBrush(QColor(150, 200, 255));
        p.drawRect(QRectF(2.5, 4.5, 15, 11));
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(QPolygonF({{3, 15}, {8, 9}, {11, 12}, {13, 10}, {17, 15}}));
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(QPointF(14, 7.5), 1.5, 1.5);
    } else {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 2.5, 11, 15));
        for (int y = 6; y <= 14; y += 3)
            p.drawLine(QPointF(6.5, y + 0.5), QPointF(13.5, y + 0.5));
    }
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

QString groupCaption(const QString& text) {
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

} // namespace

void TMainForm1::buildCompareMode() {
    m_compareBox = std::make_unique<CompareBoxView>(CompareBox1);
    ImageBarsCompat = m_compareBox->bars();
    connect(m_compareBox->signum(), &QToolButton::clicked, this, &TMainForm1::btnSignum1Click);
    m_comparePanel = std::make_unique<ComparePanelView>(CompatPanel1, devicePixelRatioF());
    m_compareDiagram.setDevicePixelRatio(m_diagram->pixelRatio());
    ImageBarsCompat->showBuffer(&m_compareDiagram.bars());

    for (QToolButton* b : m_links->buttons())
        b->setIcon(
            linkIcon(b->objectName().startsWith(QLatin1String("btnFoto")), devicePixelRatioF()));

    CompareModeControls c;
    c.shown = m_profile->shownInCompareMode();
    c.shown << CompareBox1 << btnBestFit << CompatPanel1 << ExtBioLabel1 << Image3 << SmileTopIm1
            << SmileBottomIm1;
    for (QToolButton* b : m_links->buttons())
        c.shown << b;
    c.hidden = m_day->hiddenInCompareMode();
    c.hidden << m_hexagram->panel();
    c.hidden << m_diagram->hiddenInCompareMode();
    for (QToolButton* b : m_navigation->buttons())
        c.disabled.push_back(b);
    c.actions = {command(Command::AddProfile), command(Command::EditProfile),
                 command(Command::DeleteProfile), command(Command::ThisDayInHistory),
                 command(Command::DatabaseManager)};
    for (const auto& [menu, key] : m_menus)
        if (menu->objectName() == QLatin1String("Search1"))
            c.actions << menu->menuAction();
    m_compareSwitch = std::make_unique<CompareModeSwitch>(std::move(c));

    connect(&m_session, &BaseSession::compareModeChanged, this, [this](bool on) {
        if (on)
            enterCompareMode();
        else
            leaveCompareMode();
    });
    // A partner chosen anywhere (the list, the best-fit results, the search window) is shown.
    connect(&m_session, &BaseSession::partnerChanged, this, [this] {
        if (m_session.compareMode() && !m_holdCompareRefresh)
            Combo2Change();
    });
}

void TMainForm1::btnCompare1Click() {
    m_session.setCompareMode(command(Command::Compare)->isChecked());
}

void TMainForm1::Compare1Click() {
    command(Command::Compare)->toggle();
    btnCompare1Click();
}

void TMainForm1::enterCompareMode() {
    m_holdCompareRefresh = true;
    HideDescriptionViewer();
    // Nothing steps the date in compare mode.
    m_navigation->releaseToggles(true, true);
    showCompareBuffers();
    command(Command::CompareGraph)->setVisible(true);
    m_profile->fitLists();
    m_session.selectPartner(m_session.profileId());
    m_compareSwitch->apply(true);
    setCalendarDate(m_session.today());
    applyCompareTexts();
    // The partner's birth date goes under the partner list, as the first profile's does.
    m_day->currentDateLabel()->move(m_day->currentDateLabel()->x(), 40);
    m_holdCompareRefresh = false;
    CompareRefresh();
    ShowTitle(2);
}

void TMainForm1::leaveCompareMode() {
    m_compareSwitch->apply(false);
    command(Command::CompareGraph)->setVisible(false);
    m_day->currentDateLabel()->move(m_day->currentDateLabel()->x(), 16);
    applyModeTexts();
    Combo1Click();
    m_links->showLinks();
}

// Both profiles' curves, the black strip, and a blank where the state bars were.
void TMainForm1::showCompareBuffers() {
    m_diagram->diagram()->showBuffer(&m_compareDiagram.diagram());
    m_diagram->band()->showBuffer(&m_compareDiagram.band());
    m_diagram->bars()->showBuffer(&m_compareDiagram.blank());
    ImageBarsCompat->showBuffer(&m_compareDiagram.bars());
}

void TMainForm1::applyCompareTexts() {
    GroupBox2->setTitle(groupCaption(Txt(tx::Profile)));
    m_dayColour->showToday(ShortDateText(m_session.today()));
    SetHint(m_diagram->diagram(), QStringLiteral("|") + Txt(tx::SinusoidsForBothProfiles));
    SetHint(m_diagram->band(), QString());
    SetHint(m_diagram->statePanel(), QString());
}

void TMainForm1::paintCompareBackgrounds() {
    const CurrentSettings& s = currentSettings();
    const qreal ratio = devicePixelRatioF();
    QImage panel(CompatPanel1->size() * ratio, QImage::Format_RGB32);
    panel.setDevicePixelRatio(ratio);
    GradientFill(panel, uint32_t(s.cBIOBK1), uint32_t(s.cBIOBK2), false, false, true);
    m_comparePanel->paintBackground(panel);
    // The face sits between two strips that fade from the base colour into black.
    for (ImageControl* strip : {SmileTopIm1, SmileBottomIm1}) {
        QImage image(strip->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        GradientFill(image, uint32_t(s.cBIOBK2), 0, false, strip == SmileBottomIm1, true);
        strip->setImage(image);
    }
}

// The partner's panel on the right and the first profile's on the left, both on today; the
// two profiles as shown.
std::pair<Profile, Profile> TMainForm1::showComparedProfiles(const Date& today) {
    // The partner's panel on the right.
    m_session.reloadPartner();
    Profile partner = m_session.partner();
    SetTargetDate(partner, today);
    m_links->showLinks(2);
    setCalendarDate(partner.birth());
    m_day->currentDateLabel()->setText(LongDateText(partner.birth()));

    // The first profile's panel on the left.
    m_session.reloadProfile();
    Profile first = m_session.profile();
    SetTargetDate(first, today);
    m_links->showLinks(1);
    setCalendarDate(first.birth());
    m_profile->showCompared(first, partner);
    return {first, partner};
}

void TMainForm1::CompareRefresh() {
    if (!m_session.compareMode())
        return;
    const ProfileListModel& list = m_session.profileList();
    if (list.rowCount() == 0 || m_session.table().isEmpty()) {
        m_compareBox->clear();
        m_comparePanel->clear();
        return;
    }
    if (m_session.profileRow() < 0)
        m_session.selectProfile(list.idAt(0));
    if (m_session.partnerRow() < 0) {
        m_holdCompareRefresh = true;
        m_session.selectPartner(m_session.profileId());
        m_holdCompareRefresh = false;
    }
    const Date today = m_session.today();
    const CurrentSettings& s = currentSettings();
    auto [first, partner] = showComparedProfiles(today);

    // Both profiles' curves, the black strip and the compatibility bars.
    m_compareDiagram.Draw(
        {DayCount(first), DayCount(partner), uint32_t(s.cDIAGR), uint32_t(s.cGRID)},
        m_diagram->pictures());
    m_diagram->diagram()->update();
    m_diagram->band()->update();
    ImageBarsCompat->update();

    // The values, from the correlation tables as they are now.
    QString error;
    const std::optional<Comparison> c = CompareProfiles(
        {first.name, first.birth(), first.male}, {partner.name, partner.birth(), partner.male},
        today, correlationTables().tables(), &error);
    if (c) {
        m_compareBox->show(*c);
        CompareSignNames names;
        const Signs* signs[2] = {&c->firstSigns, &c->partnerSigns};
        for (int side = 0; side < 2; ++side) {
            names.zodiac[side] = Txt(ZodiacTextKey(signs[side]->zodiac));
            names.animal[side] = Txt(AnimalTextKey(signs[side]->animal));
            names.element[side] = Txt(ElementTextKey(signs[side]->element));
        }
        m_comparePanel->show(*c, names);
        if (c->rating)
            Image3->setImage(Pictures::face(*c->rating, devicePixelRatioF()));
        else if (!c->summaryKnown())
            Image3->clear();
    } else {
        // A birth year outside the table of Chinese years: the sign pictures said so already.
        m_compareBox->clear();
        m_comparePanel->clear();
        Image3->clear();
    }

    const bool graph = command(Command::CompareGraph)->isChecked();
    CompatPanel1->setVisible(!graph);
    ExtBioLabel1->setVisible(!graph);
    m_compareBox->signum()->setFocus();
}

void TMainForm1::Combo2Change() {
    HideDescriptionViewer();
    if (m_session.compareMode())
        CompareRefresh();
    ShowTitle(2);
}

void TMainForm1::btnSignum1Click() {
    const ProfileId first = m_session.profileId();
    const ProfileId partner = m_session.partnerId();
    if (!first.isValid() || !partner.isValid())
        return;
    m_holdCompareRefresh = true;
    m_session.selectProfile(partner);
    m_session.selectPartner(first);
    m_holdCompareRefresh = false;
    CompareRefresh();
    ShowTitle(2);
}

void TMainForm1::btnCompGraph1Click() {
    if (!m_session.compareMode())
        return;
    // Only shown or hidden: the diagram beneath was drawn by the last refresh.
    const bool graph = command(Command::CompareGraph)->isChecked();
    CompatPanel1->setVisible(!graph);
    ExtBioLabel1->setVisible(!graph);
}

void TMainForm1::ShowTitle(int mode) {
    const QString& first = m_session.profile().name;
    if (first.isEmpty())
        return;
    if (mode == 1)
        setWindowTitle(mainWindowCaption(first));
    else if (mode == 2)
        setWindowTitle(mainWindowCaption(first) + QStringLiteral(" & ") + m_session.partner().name);
}

} // namespace vantrel
