#pragma once
// A widget whose natural size is the one its window was drawn for, in place of the style's
// general guess (256 by 192 for any list or table). A window whose layout takes its natural size
// comes out as designed, and the layout still gives the widget more room when the texts around
// it need it.

#include <QSize>

#include <utility>

namespace vantrel {

template <class Widget> class SizeHinted : public Widget {
public:
    template <class... Args>
    explicit SizeHinted(QSize hint, Args&&... args)
        : Widget(std::forward<Args>(args)...), m_hint(hint) {}

    QSize sizeHint() const override { return m_hint.expandedTo(this->minimumSizeHint()); }

private:
    QSize m_hint;
};

} // namespace vantrel
