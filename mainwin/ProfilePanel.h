#pragma once
// The selected profile's side of the main window: the profile list (Combo1) with the birth
// date (ProfileDate1), the birth moon (MoonIm1, LabelMoon1) and the age in years and days
// (Years1, Days1) in the profile's group; the birth signs (ZodIm1, ChZodIm1, ChEIm1 in Panel3)
// and the current date's signs (ZodIm2 .. in Panel7) under the calendar; the current date's
// moon (MoonIm2, LabelMoon2) in the current-date group. Compare mode's twins live there too: the
// partner list (Combo2), its caption MP2 and the partner's age (Years2, Days2).
//
// Outside compare mode it follows the session by itself: the selected profile, the current
// date and the settings in force; moving through the list or picking in it goes to the
// session. In compare mode the comparison shows both profiles through showCompared().

#include <QObject>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace vantrel {

class BaseSession;
class ImageControl;
struct Profile;

class ProfilePanel : public QObject {
    Q_OBJECT
public:
    // The controls go onto the profile's group, the current-date group and (the sign panels)
    // upper, each at its design place.
    ProfilePanel(BaseSession& session, QWidget* upper, QGroupBox* profileGroup, QWidget* dateGroup,
                 QObject* owner);

    QComboBox* profileList() const { return Combo1; }
    QComboBox* partnerList() const { return Combo2; }
    // MoonIm1, MoonIm2 with their lunar days LabelMoon1, LabelMoon2.
    std::array<ImageControl*, 2> moons() const { return {MoonIm1, MoonIm2}; }
    std::array<QLabel*, 2> moonDays() const { return {LabelMoon1, LabelMoon2}; }
    // The pictures that open a description page: the six signs and the two moons.
    std::array<ImageControl*, 8> readingPictures() const;
    // Panel3 and Panel7, which take the second base colour.
    std::array<QWidget*, 2> signPanels() const { return {Panel3, Panel7}; }
    // What compare mode shows: the partner list, its caption and the partner's age.
    QList<QWidget*> shownInCompareMode() const;

    // The birth date, moon and signs of the selected profile, and its day: the age, the
    // current date's moon and signs.
    void showProfile();
    void showDay();
    // Compare mode: the first profile on the left, the partner on the right, both on today.
    void showCompared(Profile first, Profile partner);
    // The drop-downs as wide as the widest name of the base.
    void fitLists();
    void retranslate();

signals:
    // The "Moon phase:" caption was clicked (it closes the description viewer).
    void moonCaptionClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildProfileGroup(QWidget* group);
    void buildSignPanels(QWidget* upper);
    void buildPartnerSide(QWidget* group);
    void followLists();
    void applySettings();
    bool showing() const;

    BaseSession& m_session;
    QGroupBox* GroupBox1;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* ProfileDate1 = nullptr;
    QLabel* MP1 = nullptr;
    QLabel* MP2 = nullptr;
    ImageControl* MoonIm1 = nullptr;
    ImageControl* MoonIm2 = nullptr;
    QLabel* LabelMoon1 = nullptr;
    QLabel* LabelMoon2 = nullptr;
    // ProfAgeLabel, InYearsLabel, InDaysLabel: 0 the profile's, 1 the partner's.
    std::array<std::array<QLabel*, 3>, 2> m_ageCaptions{};
    QLabel* Years1 = nullptr;
    QLabel* Days1 = nullptr;
    QLabel* Years2 = nullptr;
    QLabel* Days2 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel7 = nullptr;
    // ZodIm, ChZodIm, ChEIm: 0 the birth's, 1 the current date's (compare mode: the partner's).
    std::array<std::array<ImageControl*, 3>, 2> m_signs{};
};

} // namespace vantrel
