/*
 * Builds a widget whose child controls each hold one small picture, drawn for this widget's pixel
 * ratio at construction. The constructor registers the widget in a file-wide pointer, which
 * instance() hands out and the destructor clears. Callers must therefore expect null before a
 * holder is created and after it is destroyed.
 */
#include "MiscForm.h"

#include "Pictures.h"

namespace vantrel {

static TMiscForm1* s_instance = nullptr;

TMiscForm1::TMiscForm1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MiscForm1"));
    const qreal ratio = devicePixelRatioF();
    auto holder = [this](const char* name, const QRect& r, const QImage& image) {
        auto* c = new ImageControl(QString::fromLatin1(name), this, r);
        c->setImage(image);
        return c;
    };
    GrnBarImage1 = holder("GrnBarImage1", {0, 0, 13, 50},
                          Pictures::stateBar(Pictures::BarCycle::Physical, ratio));
    BluBarImage1 = holder("BluBarImage1", {16, 0, 13, 50},
                          Pictures::stateBar(Pictures::BarCycle::Emotional, ratio));
    RedBarImage1 = holder("RedBarImage1", {32, 0, 13, 50},
                          Pictures::stateBar(Pictures::BarCycle::Intellectual, ratio));
    Image_Male1 = holder("Image_Male1", {0, 60, 40, 41}, Pictures::maleIcon(ratio));
    Image_Female1 = holder("Image_Female1", {44, 60, 40, 41}, Pictures::femaleIcon(ratio));
    // Names and faces count from 1, the array from 0: k = 3 puts Image_Smile4 at x = 132.
    for (int k = 0; k < 10; ++k) {
        const QByteArray name = "Image_Smile" + QByteArray::number(k + 1);
        Image_Smile[k] =
            holder(name.constData(), {44 * k, 110, 40, 40}, Pictures::face(k + 1, ratio));
    }
    ImgRegYellowGreen1 =
        holder("ImgRegYellowGreen1", {0, 160, 100, 10}, Pictures::matchScale(ratio));
    s_instance = this;
}

TMiscForm1::~TMiscForm1() {
    // A later holder may have replaced this one, and its registration must survive.
    if (s_instance == this)
        s_instance = nullptr;
}

TMiscForm1* TMiscForm1::instance() {
    return s_instance;
}

} // namespace vantrel
