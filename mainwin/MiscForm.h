#pragma once
// The image holder: a window that is never shown and holds the small pictures other windows
// copy from (state bars, man and woman icons, the ten faces, the colour scale).

#include "ImageControl.h"
#include "Ugraph.h"

#include <QWidget>

#include <array>

namespace vantrel {

class TMiscForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TMiscForm1(QWidget* parent = nullptr);
    // The holder of this run (the last one created), or null.
    static TMiscForm1* instance();
    ~TMiscForm1() override;

    ImageControl* GrnBarImage1 = nullptr; // physical (red)
    ImageControl* BluBarImage1 = nullptr; // emotional (blue)
    ImageControl* RedBarImage1 = nullptr; // intellectual (green)
    ImageControl* Image_Male1 = nullptr;
    ImageControl* Image_Female1 = nullptr;
    std::array<ImageControl*, 10> Image_Smile{}; // Image_Smile1 .. Image_Smile10
    ImageControl* ImgRegYellowGreen1 = nullptr;
};

} // namespace vantrel
