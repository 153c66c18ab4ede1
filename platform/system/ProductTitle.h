#pragma once
// The product's title as windows, message boxes, the settings key and the application name show
// it. Kept in one place so that a new version changes one line.

namespace vantrel {

inline constexpr char kProductTitle[] = "Vantrel 5.07";

} // namespace vantrel
