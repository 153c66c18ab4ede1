#pragma once
// The closing fade of the main window: its pictures sink toward black in 64 steps of about
// 5 ms, each step painted at once.

#include <QList>

namespace vantrel {

class ImageControl;

void FadeOut(const QList<ImageControl*>& pictures);

} // namespace vantrel
