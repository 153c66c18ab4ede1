#pragma once
// The width of the widest name of a base in a font, for the profile lists' drop-down width.
//
//   every name: sum of its bytes' character widths (one table of 256 widths per code page)
//   --> the names within reach of the widest sum: measured exactly --> the widest
//
// A base of a million names is measured in milliseconds; measuring each name as text would
// take most of a second.

class QFontMetrics;

namespace vantrel {

class ProfileTable;

int WidestNameWidth(const ProfileTable& table, const QFontMetrics& metrics);

} // namespace vantrel
